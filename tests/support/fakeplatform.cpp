// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakeplatform.h"

namespace plv::test {

void FakePlatform::stopWhenEnding() const
{
    if (quitCalled)
        throw ProgramEnding();
}

void FakePlatform::runPosted()
{
    // As in Qt, an event posted while events are handled waits for the next round, so an
    // event may post itself again to look at every later round.
    std::deque<std::function<void()>> round;
    round.swap(m_events);
    while (!round.empty() && !quitCalled) {
        auto event = std::move(round.front());
        round.pop_front();
        event();
    }
    // Whatever was left when the program began ending is never handled.
}

void FakePlatform::processPendingEvents()
{
    stopWhenEnding();
    ++pendingEventCalls;
    runPosted();
    stopWhenEnding();
}

void FakePlatform::waitForEvents(double seconds)
{
    stopWhenEnding();
    runPosted();
    stopWhenEnding();
    m_now += seconds;
    waitedSeconds += seconds;
}

void FakePlatform::showMessage(const QString &text)
{
    messages << text;
}

bool FakePlatform::confirm(const QString &text)
{
    messages << text;
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace plv::test
