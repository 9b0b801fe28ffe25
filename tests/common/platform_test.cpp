// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakeplatform.h"

#include <gtest/gtest.h>

using namespace plv;

// The fake clock must advance at least the requested second, and a callback posted before the call
// must run during the wait.
TEST(Delay, WaitsItsTimeWhileEventsAreHandled)
{
    test::FakePlatform platform;
    bool handled = false;
    platform.post([&] { handled = true; });
    const double start = platform.clockSeconds();
    delay(platform, 1.0f);
    EXPECT_GE(platform.clockSeconds() - start, 1.0);
    EXPECT_TRUE(handled);
}

TEST(Delay, ZeroOrLessHandlesNoEvents)
{
    // Zero and negative times return at once, with no wait and no posted callback run.
    for (float seconds : {0.0f, -0.5f}) {
        test::FakePlatform platform;
        bool handled = false;
        platform.post([&] { handled = true; });
        delay(platform, seconds);
        EXPECT_FALSE(handled) << seconds;
        EXPECT_EQ(platform.waitedSeconds, 0.0);
    }
}
