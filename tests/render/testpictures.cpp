// SPDX-License-Identifier: GPL-3.0-or-later
#include "testpictures.h"

#include "render/raster.h"

namespace plv::test {

namespace {
// A white mask pixel lies outside the piece; the black Silhouette marks piece pixels in a mask and
// is also the image's fill around the piece.
const QRgb MaskBackground = qRgb(255, 255, 255);
const QRgb Silhouette = qRgb(0, 0, 0);
} // namespace

PiecePicture solidPiece(QRgb colour)
{
    // The mask starts all white and the image all black, so only the box filled below becomes
    // piece, in both surfaces alike.
    PiecePicture picture{makeSurface({26, 32}, MaskBackground), makeSurface({26, 32}, Silhouette)};
    fillBox(picture.mask, 2, 5, 23, 26, Silhouette);
    fillBox(picture.image, 2, 5, 23, 26, colour);
    return picture;
}

QRgb numberedColour(int u, int v)
{
    // Red grows by 9 per column and green by 8 per row, so each pixel of the 26 x 32 picture gets
    // its own colour without passing 255: (25, 31) gives qRgb(228, 251, 0x55).
    return qRgb(3 + 9 * u, 3 + 8 * v, 0x55);
}

PiecePicture numberedPiece()
{
    // The mask is black everywhere, so every pixel of the image counts as piece.
    PiecePicture picture{makeSurface({26, 32}, Silhouette), makeSurface({26, 32}, Silhouette)};
    for (int v = 0; v < 32; ++v) {
        for (int u = 0; u < 26; ++u)
            picture.image.setPixel(u, v, numberedColour(u, v));
    }
    return picture;
}

PiecePicture dotPiece(QSize size, QPoint point, QRgb colour)
{
    // The mask stays white except at `point`, so that single pixel is the whole piece.
    PiecePicture picture{makeSurface(size, MaskBackground), makeSurface(size, Silhouette)};
    picture.mask.setPixel(point, Silhouette);
    picture.image.setPixel(point, colour);
    return picture;
}

PiecePicture framedPiece(QRgb colour)
{
    const QRgb red = qRgb(255, 0, 0);
    // Both surfaces start red; the fills below leave only the outer one-pixel ring red, then lay
    // white mask and black image inside it, then the piece box.
    PiecePicture picture{makeSurface({48, 48}, red), makeSurface({48, 48}, red)};
    fillBox(picture.mask, 1, 1, 46, 46, MaskBackground);
    fillBox(picture.image, 1, 1, 46, 46, Silhouette);
    fillBox(picture.mask, 8, 8, 38, 38, Silhouette);
    fillBox(picture.image, 8, 8, 38, 38, colour);
    return picture;
}

PieceSet uniformSet(const PiecePicture &picture)
{
    PieceSet set;
    // Walks the letters up to the string's terminating null, so each of the twelve gets the same
    // picture.
    for (const char *letter = PieceLetters; *letter; ++letter)
        set.setPicture(QLatin1Char(*letter), picture);
    return set;
}

void clearBoard(GameState &state)
{
    // '*' marks an empty square.
    for (auto &file : state.board)
        file.fill(QLatin1Char('*'));
}

} // namespace plv::test
