// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingtext.h"

#include "common/error.h"
#include "common/numbers.h"
#include "common/palette.h"
#include "settings/speednumbers.h"

#include <limits>

namespace plv {

namespace {

template<typename Integer> bool fits(double value)
{
    // NaN and the infinities fail both comparisons.
    return value >= double(std::numeric_limits<Integer>::min()) &&
           value <= double(std::numeric_limits<Integer>::max());
}

} // namespace

qint32 boardColorFromText(QStringView text)
{
    // Only a hand-edited setting can hold a text that is no number or a number beyond 32
    // bits; neither names a colour, so the board gets the colour a new user starts with.
    // Read as 0, a text such as "abc" would paint the dark squares black, and the black
    // pieces would vanish on them.
    const std::optional<double> read = leadingNumber(text, RadixPrefixes::Accepted);
    if (!read)
        return DefaultBoardColor;
    const double number = roundHalfEven(*read);
    return fits<qint32>(number) ? qint32(number) : DefaultBoardColor;
}

std::optional<float> dragSpeedFromText(QStringView text)
{
    return toFloat(parseLeadingNumber(text, RadixPrefixes::Accepted));
}

qint16 talkFlagFromText(QStringView text)
{
    // Only a hand-edited setting can hold anything but "0" or "1". Reading it as 0 keeps
    // the score bar in view, where the user can hide it again from the Options dialog.
    try {
        const double number = roundHalfEven(parseNumberStrict(text));
        return fits<qint16>(number) ? qint16(number) : 0;
    } catch (const Error &) {
        return 0;
    }
}

} // namespace plv
