// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace plv::test {

// A platform with a virtual clock: time passes only when the code waits, so waits and
// animations run in no real time and give the same result every run. Message boxes are
// recorded and questions answered from a script.
class FakePlatform : public Platform
{
public:
    void processPendingEvents() override;
    void waitForEvents(double seconds) override;
    // Stops running posted events; later waits raise ProgramEnding, as on the desktop.
    void quit() override { quitCalled = true; }
    double clockSeconds() const override { return m_now; }
    void showMessage(const QString &text) override;
    bool confirm(const QString &text) override;
    bool isSystemTrayAvailable() const override { return trayAvailable; }

    // Runs `event` at the next processPendingEvents() or waitForEvents(), as a queued
    // click or menu command would run on a real event loop. Posted while events run, it
    // runs at the call after.
    void post(std::function<void()> event) { m_events.push_back(std::move(event)); }
    // Moves the virtual clock without waiting.
    void advance(double seconds) { m_now += seconds; }

    QStringList messages;     // every text shown or asked, in order
    std::deque<bool> answers; // answers to confirm(); "No" when the script runs out
    bool trayAvailable = true;
    bool quitCalled = false;
    int pendingEventCalls = 0;  // calls of processPendingEvents()
    double waitedSeconds = 0.0; // total virtual time spent in waitForEvents()

private:
    void runPosted();
    void stopWhenEnding() const;

    double m_now = 1000.0;
    std::deque<std::function<void()>> m_events;
};

} // namespace plv::test
