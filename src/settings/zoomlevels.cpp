// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/zoomlevels.h"

#include <array>

namespace plv {

namespace {

// Ascending order matters: larger() scans forward for the first step above, smaller() scans
// backward for the first step below, so larger(130) gives 150 and smaller(130) gives 125.
constexpr std::array<int, 9> Steps = {100, 125, 150, 175, 200, 250, 300, 350, 400};

} // namespace

int ZoomLevels::larger(int percent)
{
    for (const int step : Steps) {
        if (step > percent)
            return step;
    }
    return percent;
}

int ZoomLevels::smaller(int percent)
{
    for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
        if (*step < percent)
            return *step;
    }
    return percent;
}

int ZoomLevels::fromText(const QString &text)
{
    bool ok = false;
    const int percent = text.trimmed().toInt(&ok);
    // toInt() fails on anything but a plain integer after trimming, so " 150 " gives 150, while
    // "450", "99" and "abc" all give 100.
    return ok && percent >= Normal && percent <= Largest ? percent : Normal;
}

} // namespace plv
