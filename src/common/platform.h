// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace plv {

// Everything the game needs from the desktop besides drawing: the event loop, the
// clock, message boxes and the notification area. The main window implements it with
// Qt; tests implement it with a virtual clock and scripted answers.
class Platform
{
public:
    virtual ~Platform() = default;

    // Runs the window and input events that are waiting, then returns.
    virtual void processPendingEvents() = 0;

    // Handles events as they arrive, for at most `seconds`, without spinning the CPU.
    // May return early; callers loop on the clock.
    virtual void waitForEvents(double seconds) = 0;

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
void Delay(Platform &platform, float seconds);

} // namespace plv
