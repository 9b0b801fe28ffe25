// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace plv {

// Raised by Platform::processPendingEvents() and waitForEvents() once the program is
// ending. It is no Error, so no error handler of the game stops it: every handler that
// was waiting in the middle of a sequence unwinds without another step. Whoever calls the
// game from the event loop catches it there.
struct ProgramEnding
{
};

// Everything the game needs from the desktop besides drawing: the event loop, the
// clock, message boxes and the notification area. The main window implements it with
// Qt; tests implement it with a virtual clock and scripted answers.
class Platform
{
public:
    virtual ~Platform() = default;

    // Runs the window and input events that are waiting, then returns. Raises
    // ProgramEnding once quit() was called, also when quit() runs among those events.
    virtual void processPendingEvents() = 0;

    // Handles events as they arrive, for at most `seconds`, without spinning the CPU.
    // May return early; callers loop on the clock. Raises ProgramEnding as above.
    virtual void waitForEvents(double seconds) = 0;

    // The user chose to end the program: the event loop stops, and from now on the two
    // calls above raise ProgramEnding instead of handling events.
    virtual void quit() = 0;

    // Monotonic seconds from an arbitrary origin, so a wait across midnight still ends.
    virtual double clockSeconds() const = 0;

    // A message box with an OK button, titled "Ploverly".
    virtual void showMessage(const QString &text) = 0;

    // A Yes/No question with the stop icon, "No" the default, titled "Ploverly".
    // Returns true for "Yes".
    virtual bool confirm(const QString &text) = 0;

    virtual bool isSystemTrayAvailable() const = 0;
};

// Waits `seconds` on the platform clock while events keep being handled. A wait of 0
// or less returns at once without handling any event.
void delay(Platform &platform, float seconds);

} // namespace plv
