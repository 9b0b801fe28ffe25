// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>

namespace plv {

// Colours are stored as 32-bit values with red in the lowest byte, green in the second
// and blue in the third, the form in which they are kept in the settings.
constexpr qint32 colorValue(int red, int green, int blue)
{
    return qint32(red | (green << 8) | (blue << 16));
}

constexpr int redOf(qint32 color)
{
    return color & 0xff;
}
constexpr int greenOf(qint32 color)
{
    return (color >> 8) & 0xff;
}
constexpr int blueOf(qint32 color)
{
    return (color >> 16) & 0xff;
}

// The fixed 16-colour table, by index.
enum PaletteIndex
{
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    DarkYellow = 6,
    LightGrey = 7,
    Grey = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15,
};

constexpr std::array<qint32, 16> Palette16 = {
    colorValue(0, 0, 0),       colorValue(0, 0, 128),     colorValue(0, 128, 0),
    colorValue(0, 128, 128),   colorValue(128, 0, 0),     colorValue(128, 0, 128),
    colorValue(128, 128, 0),   colorValue(192, 192, 192), colorValue(128, 128, 128),
    colorValue(0, 0, 255),     colorValue(0, 255, 0),     colorValue(0, 255, 255),
    colorValue(255, 0, 0),     colorValue(255, 0, 255),   colorValue(255, 255, 0),
    colorValue(255, 255, 255),
};

// The board colour a new user starts with: a pale khaki (red 204, green 204, blue 153).
constexpr qint32 DefaultBoardColor = 10079436;

} // namespace plv
