// The two piece sets. Every piece is a pair of pictures: a mask (white ground,
// black silhouette) and an image (black ground, the piece in its colours).
#pragma once

#include "art.h"

#include <QSize>
#include <vector>

enum class Side
{
    White,
    Black
};

struct PiecePicture
{
    QString side; // "white" or "black"
    QString kind; // "king", "queen", ...
    QImage mask;
    QImage image;
};

// Where a set's pictures live and what the program expects of them.
struct PieceLayout
{
    QSize canvas;
    QRect box;     // every piece pixel stays inside this rectangle
    bool redFrame; // one-pixel pure red border in mask and image alike
};

enum class PieceStyle
{
    Standard,
    Vistaglen
};

PieceLayout layoutFor(PieceStyle style);
QString directoryFor(PieceStyle style);

// Draws all twelve pieces, white first, in the order king, queen, rook,
// bishop, knight, pawn. Sized so the largest fits the box, or, with fitKind,
// so that piece does.
std::vector<PiecePicture> drawSet(PieceStyle style, const PieceLayout &layout,
                                  const QString &fitKind = {});
// One piece, as large as the box allows.
PiecePicture drawPiece(PieceStyle style, const PieceLayout &layout, const QString &kind, Side side);

// Throws unless the pair keeps the conventions the board drawing relies on.
void checkPiece(const PiecePicture &piece, const PieceLayout &layout);
