// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/speednumbers.h"

#include "common/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace plv {

namespace {

// Plain decimals from the sixth place after the point up to 15 integer digits; the box
// then shows one millionth, the smallest delay "&Faster" leaves, as 0.000001.
constexpr int SmallestPlainExponent = -6;
constexpr int LargestPlainExponent = 14;

// Lays out a number given in std::to_chars' scientific form ("-2.50e-03").
QString layOut(const char *first, const char *last)
{
    const std::string scientific(first, last);
    const std::size_t e = scientific.find('e');
    if (e == std::string::npos)
        return QString::fromLatin1(scientific); // "inf", "nan"
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.')
            digits.push_back(scientific[i]);
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return QStringLiteral("0");
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    std::string text = negative ? "-" : "";
    if (exponent < SmallestPlainExponent || exponent > LargestPlainExponent) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += '.' + digits.substr(1);
        text += exponent < 0 ? "E-" : "E+";
        const std::string magnitude = std::to_string(std::abs(exponent));
        text += (magnitude.size() < 2 ? "0" : "") + magnitude;
    } else if (exponent < 0) {
        text += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else if (digits.size() <= std::size_t(exponent) + 1) {
        text += digits + std::string(std::size_t(exponent) + 1 - digits.size(), '0');
    } else {
        text += digits.substr(0, std::size_t(exponent) + 1) + '.' +
                digits.substr(std::size_t(exponent) + 1);
    }
    return QString::fromLatin1(text);
}

} // namespace

QString floatText(float value)
{
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    QString text = layOut(buffer, result.ptr);
    // The store is read in double precision and only then rounded to single, and for a
    // handful of values (7.038531e-26 is one) the shortest digits land on the wrong float
    // that way. More digits bring the text closer; 17 give the value exactly.
    for (int precision = 8; toFloat(parseLeadingNumber(text)) != value && precision <= 16;
         ++precision) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                               precision);
        text = layOut(buffer, result.ptr);
    }
    return text;
}

QString doubleText(double value)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return layOut(buffer, result.ptr);
}

std::optional<float> toFloat(double value)
{
    // Half an ulp above the largest float: from here on, rounding to nearest (ties to
    // even) gives infinity, while everything below still rounds to a finite value, so that
    // the text of the largest float reads back without an overflow.
    constexpr double Overflow = 0x1.ffffffp127;
    if (!(std::abs(value) < Overflow))
        return std::nullopt;
    return float(value);
}

} // namespace plv
