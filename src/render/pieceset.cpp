// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pieceset.h"

#include "render/raster.h"

namespace plv {

namespace {

constexpr std::array<char, 12> Letters = {'c', 'q', 'r', 'b', 'k', 'p',
                                          'C', 'Q', 'R', 'B', 'K', 'P'};
constexpr std::array<const char *, 6> Kinds = {"king", "queen", "rook", "bishop", "knight", "pawn"};

// The inside of a framed picture, halved: pixels 1..46 become 0..22.
constexpr int FittedSize = (PieceSet::FramedSize - 2) / 2;
// Where the halved picture sits in the standard layout. The standard transfers show
// picture pixel (u, v) at (u, v - 4) of the square, so this puts it at 1..23 both ways:
// between the square's own edge lines, never on a neighbour's.
constexpr int FittedLeft = 1;
constexpr int FittedTop = 5;

bool isSilhouette(QRgb maskPixel)
{
    return qGray(maskPixel) < 128;
}

} // namespace

QString PieceSet::pictureName(QChar letter)
{
    const int slot = slotOf(letter);
    if (slot < 0)
        return {};
    return QLatin1String(slot < 6 ? "white-" : "black-") + QLatin1String(Kinds[slot % 6]);
}

int PieceSet::slotOf(QChar letter)
{
    for (int slot = 0; slot < int(Letters.size()); ++slot) {
        if (letter == QLatin1Char(Letters[slot]))
            return slot;
    }
    return -1;
}

PieceSet PieceSet::load(const QString &folder)
{
    PieceSet set;
    for (const char letter : Letters) {
        const QString stem = folder + QLatin1Char('/') + pictureName(QLatin1Char(letter));
        set.setPicture(QLatin1Char(letter), {QImage(stem + QLatin1String("-mask.png")),
                                             QImage(stem + QLatin1String("-image.png"))});
    }
    return set;
}

const PiecePicture *PieceSet::picture(QChar letter) const
{
    const int slot = slotOf(letter);
    return slot < 0 ? nullptr : &m_pictures[slot];
}

void PieceSet::setPicture(QChar letter, const PiecePicture &picture)
{
    const int slot = slotOf(letter);
    if (slot < 0)
        return;
    m_pictures[slot] = {picture.mask.convertToFormat(QImage::Format_RGB32),
                        picture.image.convertToFormat(QImage::Format_RGB32)};
}

PieceSet PieceSet::fittedToSquare() const
{
    // A framed picture is twice a square: drawn as it is, it would spill over three
    // neighbouring squares, and which of them shows it would depend on the order the
    // squares are drawn in. Halving the inside of the frame (2 x 2 pixels to one) keeps
    // the mask-then-image drawing and every square's own pixels, and the frame, which
    // only marks the picture's edge, goes. Done once per set, not per frame.
    PieceSet fitted;
    for (int slot = 0; slot < int(m_pictures.size()); ++slot) {
        const PiecePicture &framed = m_pictures[slot];
        const QSize framedSize(FramedSize, FramedSize);
        if (framed.mask.size() != framedSize || framed.image.size() != framedSize)
            continue;
        QImage mask = MakeSurface({StandardWidth, StandardHeight}, qRgb(255, 255, 255));
        QImage image = MakeSurface({StandardWidth, StandardHeight}, qRgb(0, 0, 0));
        for (int ty = 0; ty < FittedSize; ++ty) {
            for (int tx = 0; tx < FittedSize; ++tx) {
                int covered = 0, red = 0, green = 0, blue = 0;
                for (int b = 0; b < 2; ++b) {
                    for (int a = 0; a < 2; ++a) {
                        const int x = 1 + 2 * tx + a, y = 1 + 2 * ty + b;
                        if (!isSilhouette(framed.mask.pixel(x, y)))
                            continue;
                        const QRgb colour = framed.image.pixel(x, y);
                        ++covered;
                        red += qRed(colour);
                        green += qGreen(colour);
                        blue += qBlue(colour);
                    }
                }
                // Half covered or more is silhouette; its colour is the mean of the piece's
                // own pixels only, so the black background does not darken the edge and the
                // image never reaches outside the mask.
                if (covered < 2)
                    continue;
                const int x = FittedLeft + tx, y = FittedTop + ty;
                mask.setPixel(x, y, qRgb(0, 0, 0));
                image.setPixel(x, y, qRgb(red / covered, green / covered, blue / covered));
            }
        }
        fitted.m_pictures[slot] = {mask, image};
    }
    return fitted;
}

} // namespace plv
