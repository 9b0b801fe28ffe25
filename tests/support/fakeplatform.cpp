// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakeplatform.h"

namespace plv::test {

void FakePlatform::runPosted()
{
    while (!m_events.empty()) {
        auto event = std::move(m_events.front());
        m_events.pop_front();
        event();
    }
}

void FakePlatform::processPendingEvents()
{
    ++pendingEventCalls;
    runPosted();
}

void FakePlatform::waitForEvents(double seconds)
{
    runPosted();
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
