// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pieceset.h"

#include "render/raster.h"

#include <QRect>

namespace plv {

namespace {

constexpr std::array<char, 12> Letters = {'c', 'q', 'r', 'b', 'k', 'p',
                                          'C', 'Q', 'R', 'B', 'K', 'P'};
constexpr std::array<const char *, 6> Kinds = {"king", "queen", "rook", "bishop", "knight", "pawn"};

// A framed picture's piece lies within pixels 8..38 both ways; it becomes the 22 x 22 box
// in which a standard picture's piece lies: columns 2..23 and rows 5..26.
const QRect FramedPieceBox(8, 8, 31, 31);
const QRect StandardPieceBox(2, 5, 22, 22);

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
    // squares are drawn in. Shrunk into the standard layout, it is drawn by the standard
    // transfers inside its own square, and moves like a standard piece; the frame, which
    // only marks the picture's edge, goes. Done once per set, not per frame.
    PieceSet fitted;
    for (int slot = 0; slot < int(m_pictures.size()); ++slot) {
        const PiecePicture &framed = m_pictures[slot];
        const QSize framedSize(FramedSize, FramedSize);
        if (framed.mask.size() != framedSize || framed.image.size() != framedSize)
            continue;

        // Scaled as one premultiplied picture whose alpha is the silhouette: each pixel's
        // colour is then the mean of the piece's own pixels under it, so the black
        // background does not darken the piece's edge.
        QImage piece(FramedPieceBox.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < piece.height(); ++y) {
            for (int x = 0; x < piece.width(); ++x) {
                const QPoint from = FramedPieceBox.topLeft() + QPoint(x, y);
                piece.setPixel(x, y,
                               isSilhouette(framed.mask.pixel(from))
                                   ? framed.image.pixel(from) | 0xff000000u
                                   : 0u);
            }
        }
        const QImage shrunk =
            piece.scaled(StandardPieceBox.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32);

        // Half covered or more is silhouette, so the mask stays pure black and white and
        // the image never reaches outside it.
        QImage mask = makeSurface({StandardWidth, StandardHeight}, qRgb(255, 255, 255));
        QImage image = makeSurface({StandardWidth, StandardHeight}, qRgb(0, 0, 0));
        for (int y = 0; y < shrunk.height(); ++y) {
            for (int x = 0; x < shrunk.width(); ++x) {
                const QRgb pixel = shrunk.pixel(x, y);
                if (qAlpha(pixel) < 128)
                    continue;
                const QPoint to = StandardPieceBox.topLeft() + QPoint(x, y);
                mask.setPixel(to, qRgb(0, 0, 0));
                image.setPixel(to, qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            }
        }
        fitted.m_pictures[slot] = {mask, image};
    }
    return fitted;
}

} // namespace plv
