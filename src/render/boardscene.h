// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QString>
#include <array>
#include <functional>

class QPainter;

namespace plv {

class BoardScale;

// What one of the board's surfaces shows, kept as the drawing steps that made it rather
// than as pixels, so that it can be drawn again for any number of device pixels: the
// squares (and on the empty board the dotted grid), pieces, filled boxes and banner text,
// in the order they were drawn, on the light grey ground of a new surface. The renderer
// keeps one beside each surface and makes the same changes to both; copying a whole
// surface copies its scene.
class BoardScene
{
public:
    // The 64 square shades, column by column from the left and each column from the top.
    using Shades = std::array<QRgb, 64>;
    // The picture of a piece letter in a named set for `scale` device pixels per board
    // pixel (see PieceOutlines::render), or a null image when there is none.
    using PieceImages = std::function<QImage(const QString &set, QChar letter)>;

    // The squares over x and y 0..192, each one 25 pixels wide, a later one covering the
    // line it shares with an earlier one; with `grid`, the dots of the empty board.
    void addSquares(const Shades &shades, bool grid);
    // The board pixels from (x1, y1) to (x2, y2), both included, in one colour.
    void addBox(int x1, int y1, int x2, int y2, QRgb color);
    // The piece `letter` of `set`, its picture's pixel (0, 0) at board pixel `origin`,
    // showing only inside `clip` (board pixels).
    void addPiece(const QString &set, QChar letter, QPoint origin, const QRect &clip);
    // `text` in `font` (sized in pixels) with its cell's top-left corner at `cell`.
    void addText(const QString &text, QPoint cell, QRgb color, const QFont &font);

    // Draws the scene at `scale` into device pixels, only what meets `deviceClip`, the
    // painter set up so that one unit is one device pixel.
    void paint(QPainter &painter, const BoardScale &scale, const QRect &deviceClip,
               const PieceImages &pieces) const;

private:
    struct Step
    {
        enum Kind
        {
            Squares,
            Box,
            Piece,
            Text
        } kind = Squares;
        QRect area;        // board pixels it may change
        QRgb color = 0;    // Box, Text
        QString text;      // Piece: the set; Text: the text
        QFont font;        // Text
        QChar letter;      // Piece
        QPoint origin;     // Piece: picture origin; Text: cell
        bool grid = false; // Squares
        Shades shades{};   // Squares
    };

    // Adds a step; a step that paints all of its area hides every earlier one inside it,
    // which then goes, so that redrawing the board again and again does not grow the list.
    void add(Step step, bool opaque);

    QList<Step> m_steps;
};

} // namespace plv
