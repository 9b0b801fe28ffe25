// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <array>

namespace plv {

// The pieces of one set as vector outlines, for drawing the board larger than its
// pictures: at any scale the pieces are drawn for the device pixels they cover. The
// outlines are in the coordinates of a standard picture (26 x 32, the piece within
// columns 2..23 and rows 5..26), so a piece drawn from them sits where its picture would.
class PieceOutlines
{
public:
    // How a set colours its pieces (the same looks as its pictures).
    enum class Look
    {
        Flat,   // the "Standard" set: white bodies with black lines, black with light lines
        Shaded, // the "Vistaglen" set: bodies lit from the upper left
    };

    // Reads "<folder>/outlines.dat" (written by tools/make-pictures). A file that cannot be
    // read gives a set without outlines, which draws nothing.
    static PieceOutlines load(const QString &folder, Look look);

    // The piece of `letter` ("c" king, "q", "r", "b", "k" knight, "p"; lower case white,
    // upper case black) drawn for `scale` device pixels per picture pixel: a transparent
    // image of ceil(26 scale) x ceil(32 scale) device pixels whose pixel (0, 0) is the
    // picture's pixel (0, 0). A null image for a letter without a piece.
    QImage render(QChar letter, qreal scale) const;

private:
    Look m_look = Look::Flat;
    std::array<QPainterPath, 6> m_silhouettes;
    std::array<QPainterPath, 6> m_ink;
};

} // namespace plv
