// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"

#include "common/error.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace plv {

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the longest prefix of `s` that forms a decimal number, or 0 when none does.
std::size_t decimalPrefix(const std::string &s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it; "1e" is the number 1.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Whether an unsigned decimal number is 1 or more, told by the power of ten at which its
// first significant digit stands. from_chars leaves the value alone on overflow and
// underflow alike, and the sign of the exponent does not tell them apart: 400 digits
// overflow even with "E-50", and a fraction with 400 zeros underflows with "E+50".
bool isBeyondOne(const std::string &text)
{
    const std::size_t e = std::min(text.find_first_of("eE"), text.size());
    const std::size_t point = std::min(text.find('.'), e);
    const std::size_t first = text.find_first_of("123456789");
    if (first >= e)
        return false; // all zeros
    qint64 power = first < point ? qint64(point - first) - 1 : -qint64(first - point);
    if (e < text.size()) {
        // Held far beyond any power the mantissa could make up for, so that it cannot wrap.
        constexpr qint64 Largest = 1'000'000'000'000'000;
        qint64 exponent = 0;
        std::size_t i = e + 1;
        const bool negativeExponent = text[i] == '-';
        if (text[i] == '+' || text[i] == '-')
            ++i;
        for (; i < text.size(); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), Largest);
        power += negativeExponent ? -exponent : exponent;
    }
    return power >= 0;
}

// Converts a complete decimal number. std::from_chars is used because the C library's
// strtod follows the user's locale, which Qt switches on, and would read "0,5" instead.
double convertDecimal(std::string text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.erase(0, 1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    Q_UNUSED(end);
    if (error == std::errc::result_out_of_range)
        value = isBeyondOne(text) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

// The value of a digit of any radix up to 16, or -1 for a character that is none.
int digitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

double radixInteger(const std::string &s, int radix)
{
    double value = 0.0;
    for (char c : s) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
    }
    return value;
}

} // namespace

double parseLeadingNumber(QStringView text, RadixPrefixes prefixes)
{
    return leadingNumber(text, prefixes).value_or(0.0);
}

std::optional<double> leadingNumber(QStringView text, RadixPrefixes prefixes)
{
    std::string s;
    s.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        if (isSkipped(c))
            continue;
        // Anything outside ASCII ends a number anyway; keep a stand-in that is no digit.
        s.push_back(c.unicode() < 128 ? char(c.unicode()) : '?');
    }
    if (prefixes == RadixPrefixes::Accepted && s.size() >= 2 && s[0] == '&') {
        const bool hex = s[1] == 'h' || s[1] == 'H';
        if (hex || s[1] == 'o' || s[1] == 'O') {
            const int radix = hex ? 16 : 8;
            if (s.size() < 3 || digitValue(s[2]) < 0 || digitValue(s[2]) >= radix)
                return std::nullopt;
            return radixInteger(s.substr(2), radix);
        }
    }
    const std::size_t length = decimalPrefix(s);
    if (length == 0)
        return std::nullopt;
    return convertDecimal(s.substr(0, length));
}

double parseNumberStrict(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    const std::string s = trimmed.toStdString();
    const std::size_t length = decimalPrefix(s);
    if (s.empty() || length != s.size())
        throw Error(Error::Kind::TypeMismatch,
                    QCoreApplication::translate("Numbers", "Type mismatch: \"%1\" is not a number")
                        .arg(text.toString()));
    return convertDecimal(s);
}

double roundHalfEven(double value)
{
    const double nearest = std::round(value); // halves away from zero
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

QString integerText(qint64 value)
{
    return QString::number(value);
}

QString numberText(double value)
{
    const QString sign = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    const double magnitude = std::abs(value);
    if (magnitude == std::trunc(magnitude) && magnitude < 1e15)
        return sign + QString::number(qint64(magnitude));
    // 'g' with 15 significant digits already drops trailing zeros.
    return sign + QString::number(magnitude, 'g', 15).toUpper();
}

QString fixedText(QStringView text, qsizetype width)
{
    return text.left(width).toString().leftJustified(width, u' ');
}

QString visibleText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\t') {
            shown += QStringLiteral("\\t");
        } else if (code == u'\r') {
            shown += QStringLiteral("\\r");
        } else if (code == u'\n') {
            shown += QStringLiteral("\\n");
        } else if (code < 0x20 || code == 0x7f) {
            shown += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        } else if ((code >= 0x80 && code < 0xa0) || code == 0x2028 || code == 0x2029) {
            shown += QStringLiteral("\\u%1").arg(int(code), 4, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace plv
