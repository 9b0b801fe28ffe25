// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace plv {

// The sizes the window's client area can be shown at, in percent of its designed size:
// 100, 125, 150, 175, 200, 250, 300, 350 and 400.
class ZoomLevels
{
public:
    static constexpr int Normal = 100;
    static constexpr int Largest = 400;

    // The next size up from `percent`, or `percent` when nothing is larger. A size between
    // two steps goes to the next step.
    static int larger(int percent);
    // The next size down, or `percent` when nothing is smaller.
    static int smaller(int percent);
    // The percent a stored text names: a whole number from 100 to 400, blanks around it
    // allowed. Any other text, the empty one included, gives 100.
    static int fromText(const QString &text);
};

} // namespace plv
