// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace plv {

// The animation delay is kept in single precision and edited in double precision; these
// turn it into text and back between the two.

// The shortest decimal text that reads back (as a double, then rounded to single
// precision) to exactly `value`: 0.0025f gives "0.0025", 0.001f gives "0.001".
QString floatText(float value);

// Decimal text of `value` rounded to 15 significant digits, without trailing zeros, so
// that sums such as 0.0025 - 0.0005 show as "0.002".
//
// Both texts are plain decimals for magnitudes from 0.000001 up to below 1E+15 and
// otherwise a mantissa with an exponent ("1E-07", "2.5E+20"); zero is "0", never "-0".
// Infinities and NaN give "inf", "-inf" and "nan", which read back as 0.
QString doubleText(double value);

// `value` in single precision, rounded to nearest; nothing when it lies outside the range
// of single precision (it would become infinite) or is not a number.
std::optional<float> toFloat(double value);

} // namespace plv
