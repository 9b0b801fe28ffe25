// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace plv {

// The stored texts of "color", "speed" and "talk" as the values they give at start-up.
// Any text is accepted; none of these raises.

// "color" read leniently ("&H" and "&O" accepted) and rounded halves to even; a text that
// does not begin with a number, or a number outside 32 bits, gives DefaultBoardColor.
qint32 boardColorFromText(QStringView text);

// "speed" read leniently ("&H" and "&O" accepted), in single precision; nothing when the
// number lies beyond single precision.
std::optional<float> dragSpeedFromText(QStringView text);

// "talk" read strictly as a whole number, halves to even; 0 when the text is not a number
// of 16 bits.
qint16 talkFlagFromText(QStringView text);

} // namespace plv
