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

// A piece's glyph as vector outlines, for drawing at any size. Coordinates are those of
// a standard picture (26 x 32, the piece within columns 2..23 and rows 5..26), whatever
// the set: the program draws both sets inside one square.
struct PieceOutline
{
    QString kind;
    QPainterPath silhouette; // the outer contours, filled: where the piece covers the square
    QPainterPath ink;        // the glyph itself: outline band and inner lines
};

// The six outlines of a set, in the order king, queen, rook, bishop, knight, pawn.
std::vector<PieceOutline> outlineSet(PieceStyle style);
// Writes the outlines as a Qt data stream (Qt 6.0 format): the count, then per piece its
// kind and the two paths. The program reads this file back.
void writeOutlines(const std::vector<PieceOutline> &outlines, const QString &path);

// Throws unless the pair keeps the conventions the board drawing relies on.
void checkPiece(const PiecePicture &piece, const PieceLayout &layout);
