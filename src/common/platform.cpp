// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform.h"

namespace plv {

void delay(Platform &platform, float seconds)
{
    const double deadline = platform.clockSeconds() + double(seconds);
    // Each pass waits only the time still left, because waitForEvents may return early.
    for (double now = platform.clockSeconds(); now < deadline; now = platform.clockSeconds())
        platform.waitForEvents(deadline - now);
}

} // namespace plv
