// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace plv {

enum class RadixPrefixes
{
    Ignored,
    Accepted
};

// Lenient reading of a number at the start of a text. Blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign, digits, an optional decimal point
// with digits and an optional exponent are read up to the first other character. A text
// without digits reads as 0. With RadixPrefixes::Accepted, "&H" and "&O" introduce a
// hexadecimal or octal integer. A value too large for a double reads as +/- infinity.
double parseLeadingNumber(QStringView text, RadixPrefixes prefixes = RadixPrefixes::Ignored);

// The same reading, but nothing when the text does not begin with a number (no digit
// where the number would stand), so that callers can tell "0" from a text such as "abc".
std::optional<double> leadingNumber(QStringView text,
                                    RadixPrefixes prefixes = RadixPrefixes::Ignored);

// Strict reading: the whole text, blanks around it allowed, must be a decimal number.
// Raises Error::Kind::TypeMismatch otherwise.
double parseNumberStrict(QStringView text);

// Rounds to the nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double value);

// Plain decimal text of an integer: "75", "-3".
QString integerText(qint64 value);

// Decimal text with a leading blank for values that are not negative (" 3", "-3");
// fractions with up to 15 significant digits and no trailing zeros (" 66.6666666666667").
QString numberText(double value);

// Left-justified fixed-width text: padded with blanks on the right, cut at the width.
QString fixedText(QStringView text, qsizetype width);

// `text` with its control characters written out, for quoting input to a terminal, which
// would act on them (ESC starts a sequence that can retitle or clear it, BEL rings): tab,
// carriage return and line feed as "\t", "\r" and "\n", the other C0 controls and DEL as
// "\x1b", the C1 controls and the line and paragraph separators as "\u009b". The rest,
// backslashes too, stays as it is, so writing out a text twice changes nothing more.
QString visibleText(QStringView text);

} // namespace plv
