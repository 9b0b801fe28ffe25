// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "settings/speednumbers.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

using namespace plv;

namespace {

// A value together with the exact text expected for it.
template<typename Number> struct TextCase
{
    Number value;
    const char *text;
};

TEST(FloatText, IsTheShortestTextOfTheFloat)
{
    // floatText gives the fewest significant digits that identify the float. It switches to E
    // notation at 1E-07 and below and at 1E+15 and above. Negative zero prints as "0", and
    // 123456792 needs only eight digits, so it prints as 123456790.
    const TextCase<float> cases[] = {
        {0.0025f, "0.0025"},
        {0.001f, "0.001"},
        {0.0001f, "0.0001"},
        {0.0315f, "0.0315"},
        {0.000001f, "0.000001"},
        {0.0000001f, "1E-07"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-5.0f, "-5"},
        {2.5f, "2.5"},
        {123456792.0f, "123456790"},
        {1e14f, "100000000000000"},
        {1e15f, "1E+15"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        // Read through a double, the shortest digits of this one give its neighbour.
        {7.038531e-26f, "7.03853069E-26"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(floatText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(FloatText, ReadsBackToTheSameFloat)
{
    // A sweep over the whole positive range and over the delays a user meets.
    auto readsBack = [](float value) {
        // The same parse and narrowing that loadDragSpeed uses, so a saved speed comes back as the
        // identical float.
        const std::optional<float> back =
            toFloat(parseLeadingNumber(floatText(value), RadixPrefixes::Accepted));
        return back == value;
    };
    std::uint32_t failures = 0;
    // Steps through float bit patterns below 0x7f800000, the pattern of positive infinity. This
    // covers subnormals and every exponent, and both signs are tried. The loop stops after ten
    // failures to keep the output short.
    for (std::uint64_t bits = 0; bits < 0x7f800000u; bits += 32771) {
        float value;
        const auto pattern = std::uint32_t(bits);
        // memcpy turns the integer pattern into a float without breaking aliasing rules.
        std::memcpy(&value, &pattern, sizeof value);
        if (!readsBack(value) || !readsBack(-value))
            ADD_FAILURE() << "no round trip for " << value << " (" << ++failures << ")";
        if (failures > 10)
            break;
    }
    // Adding 0.0005 over and over drifts off the decimal grid, which gives floats that have no
    // short text.
    for (float value = 0.0f; value < 0.1f; value += 0.0005f)
        EXPECT_TRUE(readsBack(value)) << value;
}

TEST(DoubleText, RoundsToFifteenDigits)
{
    // doubleText rounds to fifteen significant digits, so the binary noise in 0.0025 - 0.0005
    // disappears. Rounding can carry: 999999999999999.9 becomes 1E+15 and takes E notation.
    const TextCase<double> cases[] = {
        {0.0025 - 0.0005, "0.002"},
        {0.001 + 4 * 0.0005, "0.003"},
        {0.0005 - 0.0005, "0"},
        {-0.0002, "-0.0002"},
        {0.000001, "0.000001"},
        {0.0000015, "0.0000015"},
        {0.00000015, "1.5E-07"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.0000099999999999999999, "0.00001"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {-2.5e20, "-2.5E+20"},
        {12.0, "12"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(doubleText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(ToFloat, RefusesWhatWouldOverflow)
{
    // toFloat returns nothing for any double that would round to float infinity, and for infinity
    // and NaN. A value too small for a float is accepted and becomes 0.
    constexpr float Largest = std::numeric_limits<float>::max();
    const struct
    {
        double value;
        std::optional<float> expected;
    } cases[] = {
        {0.0025, 0.0025f},
        {-0.0025, -0.0025f},
        {1e-50, 0.0f},
        {double(Largest), Largest},
        {3.4028235e38, Largest},          // the text of the largest float, read as a double
        {0x1.fffffefffffffp127, Largest}, // just below half an ulp above it
        {0x1.ffffffp127, std::nullopt},   // the half ulp itself rounds to infinity
        {1e39, std::nullopt},
        {-1e39, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toFloat(c.value), c.expected) << c.value;
}

} // namespace
