// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry point: any bytes as the stored text of "color", "speed" and "talk", and as
// the text of the Options dialog's speed box. Whatever the reading gives, writing it back
// the way the program stores it must read back to the same value.
#include "common/error.h"
#include "common/numbers.h"
#include "settings/settingtext.h"
#include "settings/speednumbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void require(bool holds, const char *what, const QString &text)
{
    if (holds)
        return;
    std::fprintf(stderr, "settings_fuzz: %s for \"%s\"\n", what, qUtf8Printable(text));
    std::abort();
}

// The next start must find the speed that was stored.
void checkStoredSpeed(float speed, const QString &text)
{
    require(std::isfinite(speed), "a speed that is not finite", text);
    require(plv::dragSpeedFromText(plv::floatText(speed)) == speed,
            "a stored speed that reads back otherwise", text);
}

std::optional<double> readStrictly(const QString &text)
{
    try {
        return plv::parseNumberStrict(text);
    } catch (const plv::Error &) {
        return std::nullopt;
    }
}

// The speed box: "&Close" stores its number in single precision, "&Faster" and "&Slower"
// write their result back into it for the next click to read.
void checkSpeedBox(const QString &text)
{
    const std::optional<double> number = readStrictly(text);
    if (!number)
        return;
    // Nothing here sets a locale, so strtod reads the C locale's decimals: a second opinion
    // on the value, including numbers too large or too small for a double.
    const std::string trimmed = text.trimmed().toStdString();
    char *end = nullptr;
    const double expected = std::strtod(trimmed.c_str(), &end);
    require(end == trimmed.c_str() + trimmed.size(), "a number the C library does not read", text);
    require(*number == expected, "a number that differs from the C library's", text);

    if (!std::isfinite(*number))
        return;
    if (const std::optional<float> pause = plv::toFloat(*number))
        checkStoredSpeed(*pause, text);
    const QString shown = plv::doubleText(*number);
    const std::optional<double> back = readStrictly(shown);
    require(back.has_value(), "box text that the box does not read", shown);
    // Fifteen significant digits; only a number next to the largest double can round up
    // beyond it.
    require(!std::isfinite(*back) || std::abs(*back - *number) <= std::abs(*number) * 1e-14,
            "box text that reads back too far off", shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const qint32 color = plv::boardColorFromText(text);
    require(plv::boardColorFromText(plv::integerText(color)) == color,
            "a stored colour that reads back otherwise", text);

    if (const std::optional<float> speed = plv::dragSpeedFromText(text))
        checkStoredSpeed(*speed, text);

    const qint16 flag = plv::talkFlagFromText(text);
    require(plv::talkFlagFromText(plv::integerText(flag)) == flag,
            "a stored talk flag that reads back otherwise", text);

    checkSpeedBox(text);
    return 0;
}
