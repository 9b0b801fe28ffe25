// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/error.h"
#include "common/numbers.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

using namespace plv;

namespace {

// A text and the number it should read as.
struct NumberCase
{
    const char *text;
    double expected;
};

TEST(ParseLeadingNumber, ReadsTheNumberAtTheStart)
{
    // Blanks are skipped anywhere, and reading stops at the first character that cannot continue
    // the number, so "12abc34" gives 12 and "1,5" gives 1. An exponent with no digits is dropped,
    // as in "5e-" giving 5, and text with no number gives 0.
    const NumberCase cases[] = {
        {"", 0},         {"abc", 0},         {"80", 80},
        {"80   ", 80},   {"1          ", 1}, {"          1", 1},
        {"1 2", 12}, // blanks are skipped wherever they stand
        {"\t-3\n", -3},  {"+4.5x", 4.5},     {".25", 0.25},
        {"2.", 2},       {"1e3", 1000},      {"1E+2kg", 100},
        {"5e", 5},       {"5e-", 5},         {"-", 0},
        {".", 0},        {"0.0025", 0.0025}, {"1,5", 1},
        {"&H10", 0}, // prefixes only where asked for
        {"12abc34", 12},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(parseLeadingNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(ParseLeadingNumber, ReadsRadixPrefixesWhenAsked)
{
    // "&H" reads hex and "&O" octal: "&O17" is 1×8+7 = 15. "&o8" is 0 because 8 is no octal digit,
    // and the blank in "& H1F" is skipped, giving 31.
    const NumberCase cases[] = {
        {"&H10", 16}, {"&hff", 255}, {"&O17", 15}, {"&o8", 0}, {"&Hxyz", 0}, {"& H1F", 31},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(parseLeadingNumber(QString::fromLatin1(c.text), RadixPrefixes::Accepted),
                         c.expected)
            << c.text;
}

TEST(LeadingNumber, TellsATextWithoutANumberFromZero)
{
    // leadingNumber returns nullopt when no digit is read, so "0" and "abc" differ, while
    // parseLeadingNumber gives 0 for both.
    const struct
    {
        const char *text;
        RadixPrefixes prefixes;
        std::optional<double> expected;
    } cases[] = {
        {"0", RadixPrefixes::Ignored, 0.0},
        {" 12abc", RadixPrefixes::Ignored, 12.0},
        {".5", RadixPrefixes::Ignored, 0.5},
        {"abc", RadixPrefixes::Ignored, std::nullopt},
        {"", RadixPrefixes::Ignored, std::nullopt},
        {"-", RadixPrefixes::Ignored, std::nullopt},
        {"a1", RadixPrefixes::Ignored, std::nullopt},
        {"&H1", RadixPrefixes::Ignored, std::nullopt},
        {"&H1", RadixPrefixes::Accepted, 1.0},
        {"&H0", RadixPrefixes::Accepted, 0.0},
        {"&H", RadixPrefixes::Accepted, std::nullopt},
        {"&Hx", RadixPrefixes::Accepted, std::nullopt},
        {"&O8", RadixPrefixes::Accepted, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text), c.prefixes), c.expected) << c.text;
        // parseLeadingNumber must equal leadingNumber's value, with 0 in place of none.
        EXPECT_EQ(parseLeadingNumber(QString::fromLatin1(c.text), c.prefixes),
                  c.expected.value_or(0.0))
            << c.text;
    }
}

TEST(ParseLeadingNumber, NumbersBeyondADoubleAreInfiniteOrZero)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // Four hundred nines, about 1e400, far above the largest double near 1.8e308.
    const std::string manyDigits(400, '9');
    // With "1" added this is 1e-401, below the smallest double, so it reads as 0.
    const std::string manyZeros = "0." + std::string(400, '0');
    const struct
    {
        std::string text;
        double expected;
    } cases[] = {
        {"1e400", Infinity},
        {"-1e400", -Infinity},
        {"1e-400", 0.0},
        {"1e99999999999999999999999", Infinity},
        {"1e-99999999999999999999999", 0.0},
        {manyDigits, Infinity},
        // The exponent's sign alone does not say which way a number leaves the range.
        {manyDigits + "E-57", Infinity},
        {"-" + manyDigits + "e-57", -Infinity},
        {manyZeros + "1", 0.0},
        {manyZeros + "1E+50", 0.0},
        {"0." + manyDigits + "e+400", Infinity},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromStdString(c.text);
        EXPECT_EQ(parseLeadingNumber(text), c.expected) << c.text;
        // The strict parser must overflow to infinity and underflow to zero in the same way.
        EXPECT_EQ(parseNumberStrict(text), c.expected) << c.text;
    }
}

TEST(ParseNumberStrict, AcceptsWholeNumbersWithBlanksAround)
{
    // The whole text must be one number; blanks are allowed only before and after it.
    const NumberCase cases[] = {{"1", 1},       {" 1 ", 1},   {"1          ", 1},
                                {"-2.5", -2.5}, {"3e2", 300}, {"+7", 7}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(parseNumberStrict(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(ParseNumberStrict, RaisesTypeMismatchForAnythingElse)
{
    // A blank text, an inner blank as in "1 2" (which the leading parser reads as 12), trailing
    // letters, or a sign, point or exponent with no digits.
    for (const char *text : {"", "           ", "1 2", "1x", "x", "-", ".", "1e"}) {
        try {
            parseNumberStrict(QString::fromLatin1(text));
            // Reached only if the call returns instead of throwing.
            ADD_FAILURE() << "no error for \"" << text << '"';
        } catch (const Error &e) {
            EXPECT_EQ(e.kind(), Error::Kind::TypeMismatch) << text;
        }
    }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // Exact halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14, and -0.5 gives 0.
    // Other values round to the nearest.
    const std::pair<double, double> cases[] = {
        {12.5, 12}, {13.5, 14}, {37.5, 38}, {62.5, 62}, {87.5, 88}, {0.5, 0},
        {-0.5, 0},  {-1.5, -2}, {2.4, 2},   {2.6, 3},   {-2.6, -3}, {7, 7},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(roundHalfEven(value), expected) << value;
}

TEST(NumberText, HasALeadingBlankUnlessNegative)
{
    // Non-negative numbers get a leading blank. Fractions show 15 significant digits, as in
    // 66.6666666666667, and large numbers switch to "E+" notation.
    const std::pair<double, const char *> cases[] = {
        {3, " 3"},
        {0, " 0"},
        {-3, "-3"},
        {50, " 50"},
        {200.0 / 3.0, " 66.6666666666667"},
        {100.0 / 3.0, " 33.3333333333333"},
        {12.5, " 12.5"},
        {-0.25, "-0.25"},
        {1e20, " 1E+20"},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(numberText(value), QString::fromLatin1(expected)) << value;
}

TEST(IntegerText, IsPlainDecimal)
{
    // Plain decimal with no leading blank, unlike numberText.
    EXPECT_EQ(integerText(75), u"75");
    EXPECT_EQ(integerText(-3), u"-3");
    EXPECT_EQ(integerText(0), u"0");
}

TEST(VisibleText, WritesOutControlCharacters)
{
    const struct
    {
        // Text as given, with C0 controls, DEL, C1 controls and U+2028 among it.
        const char16_t *text;
        const char16_t *shown;
    } cases[] = {
        {u"plain e2e4 \\ kept", u"plain e2e4 \\ kept"},
        {u"\x1b]0;title\x07", u"\\x1b]0;title\\x07"},
        {u"a\tb\rc\nd\x7f", u"a\\tb\\rc\\nd\\x7f"},
        {u"\u009b2J\u2028\u00e9", u"\\u009b2J\\u2028\u00e9"},
    };
    for (const auto &c : cases) {
        const QString shown = visibleText(c.text);
        EXPECT_EQ(shown, QStringView(c.shown));
        // Escaped output holds no control characters and backslashes are not doubled, so a second
        // pass changes nothing.
        EXPECT_EQ(visibleText(shown), shown) << "twice changes nothing more";
    }
}

TEST(FixedText, PadsAndCuts)
{
    // Short text is padded with blanks and long text is cut, always to exactly the width given.
    EXPECT_EQ(fixedText(u"ab", 4), u"ab  ");
    EXPECT_EQ(fixedText(u"abcdef", 4), u"abcd");
    EXPECT_EQ(fixedText(u"", 3), u"   ");
    EXPECT_EQ(fixedText(u"abc", 3), u"abc");
}

} // namespace
