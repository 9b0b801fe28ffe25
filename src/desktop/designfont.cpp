// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/designfont.h"

#include <QApplication>
#include <QFontInfo>
#include <QStringList>
#include <cstdio>

namespace {

// Arimo is the same drawing under its Chrome OS name; Arial is what fontconfig maps to
// either where neither is installed under its own name.
const QStringList NarrowFaces{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                              QStringLiteral("Arial")};

} // namespace

QFont DesignFont::font()
{
    QFont font;
    font.setFamilies(NarrowFaces);
    font.setStyleHint(QFont::SansSerif);
    // 8.25 points at 96 dots per inch. In pixels, so that a desktop set to another
    // resolution keeps the texts in the boxes measured for them.
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    return font;
}

void DesignFont::install()
{
    const QFont narrow = font();
    QApplication::setFont(narrow);
    if (!isNarrowFace(narrow))
        std::fprintf(stderr, "ploverly: the font Liberation Sans is not installed (Debian: "
                             "fonts-liberation2); some texts may not fit their boxes\n");
}

bool DesignFont::isNarrowFace(const QFont &font)
{
    return NarrowFaces.contains(QFontInfo(font).family(), Qt::CaseInsensitive);
}
