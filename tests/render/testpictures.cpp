// SPDX-License-Identifier: GPL-3.0-or-later
#include "testpictures.h"

#include "render/raster.h"

namespace plv::test {

namespace {
const QRgb MaskBackground = qRgb(255, 255, 255);
const QRgb Silhouette = qRgb(0, 0, 0);
} // namespace

PiecePicture solidPiece(QRgb colour)
{
    PiecePicture picture{MakeSurface({26, 32}, MaskBackground), MakeSurface({26, 32}, Silhouette)};
    FillBox(picture.mask, 2, 5, 23, 26, Silhouette);
    FillBox(picture.image, 2, 5, 23, 26, colour);
    return picture;
}

QRgb numberedColour(int u, int v)
{
    return qRgb(3 + 9 * u, 3 + 8 * v, 0x55);
}

PiecePicture numberedPiece()
{
    PiecePicture picture{MakeSurface({26, 32}, Silhouette), MakeSurface({26, 32}, Silhouette)};
    for (int v = 0; v < 32; ++v) {
        for (int u = 0; u < 26; ++u)
            picture.image.setPixel(u, v, numberedColour(u, v));
    }
    return picture;
}

PiecePicture dotPiece(QSize size, QPoint point, QRgb colour)
{
    PiecePicture picture{MakeSurface(size, MaskBackground), MakeSurface(size, Silhouette)};
    picture.mask.setPixel(point, Silhouette);
    picture.image.setPixel(point, colour);
    return picture;
}

PiecePicture framedPiece(QRgb colour)
{
    const QRgb red = qRgb(255, 0, 0);
    PiecePicture picture{MakeSurface({48, 48}, red), MakeSurface({48, 48}, red)};
    FillBox(picture.mask, 1, 1, 46, 46, MaskBackground);
    FillBox(picture.image, 1, 1, 46, 46, Silhouette);
    FillBox(picture.mask, 8, 8, 38, 38, Silhouette);
    FillBox(picture.image, 8, 8, 38, 38, colour);
    return picture;
}

PieceSet uniformSet(const PiecePicture &picture)
{
    PieceSet set;
    for (const char *letter = PieceLetters; *letter; ++letter)
        set.setPicture(QLatin1Char(*letter), picture);
    return set;
}

void clearBoard(GameState &state)
{
    for (auto &file : state.Board)
        file.fill(QLatin1Char('*'));
}

} // namespace plv::test
