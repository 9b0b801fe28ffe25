// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The face every window of the program was laid out for: a narrow sans serif 11 pixels
// high, with the proportions of the 8-point Windows sans the places and sizes were
// measured in. Liberation Sans has those proportions (it is metric-compatible with Arial);
// fontconfig finds it, or a face it names as Arial's substitute.
class DesignFont
{
public:
    // The regular face; windows make it bold where they need it.
    static QFont font();
    // Makes font() the application's font, so that every window, dialog and message box
    // takes it. Says on standard error when none of the narrow faces is installed, since
    // texts may then overrun their boxes.
    static void install();
    // Whether `font` resolves to one of the narrow faces.
    static bool isNarrowFace(const QFont &font);
};
