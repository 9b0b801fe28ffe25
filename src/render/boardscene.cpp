// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boardscene.h"

#include "render/boardscale.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace plv {

namespace {

constexpr int SquareSize = 24;
// The squares take x and y 0..192: eight squares of 24 pixels plus the line that closes the last
// one, since each square is painted 25 pixels wide.
const QRect SquaresArea(0, 0, 8 * SquareSize + 1, 8 * SquareSize + 1);

} // namespace

void BoardScene::add(Step step, bool opaque)
{
    // An opaque step drops every earlier step whose area lies inside its own. A new addSquares
    // therefore replaces the previous squares step over the same 193 x 193 area, and the list
    // stays short over many redraws.
    if (opaque) {
        m_steps.removeIf([&step](const Step &earlier) { return step.area.contains(earlier.area); });
    }
    m_steps.append(std::move(step));
}

void BoardScene::addSquares(const Shades &shades, bool grid)
{
    Step step;
    step.kind = Step::Squares;
    step.area = SquaresArea;
    step.shades = shades;
    step.grid = grid;
    add(std::move(step), true);
}

void BoardScene::addBox(int x1, int y1, int x2, int y2, QRgb color)
{
    Step step;
    step.kind = Step::Box;
    // QRect(QPoint, QPoint) includes both corners, and normalized() swaps reversed corners. For
    // example, addBox(5, 20, 5, 20) gives a 1 x 1 area.
    step.area = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    step.color = color;
    add(std::move(step), true);
}

void BoardScene::addPiece(const QString &set, QChar letter, QPoint origin, const QRect &clip)
{
    // A picture is 26 x 32 pixels, the Vistaglen set's fitted to the same size.
    Step step;
    step.kind = Step::Piece;
    // The area is only where the clip block and the 26 x 32 picture meet. The step is added as not
    // opaque, so earlier steps under it stay in the list.
    step.area = clip & QRect(origin, QSize(26, 32));
    step.text = set;
    step.letter = letter;
    step.origin = origin;
    add(std::move(step), false);
}

void BoardScene::addText(const QString &text, QPoint cell, QRgb color, const QFont &font)
{
    const QFontMetrics metrics(font);
    // Generous by a few pixels: the area only decides what a later box hides.
    Step step;
    step.kind = Step::Text;
    // The area is widened by 2 pixels on each side of the advance and line height.
    step.area = QRect(cell - QPoint(2, 2),
                      QSize(metrics.horizontalAdvance(text) + 4, metrics.height() + 4));
    step.color = color;
    step.text = text;
    step.origin = cell;
    step.font = font;
    add(std::move(step), false);
}

void BoardScene::paint(QPainter &painter, const BoardScale &scale, const QRect &deviceClip,
                       const PieceImages &pieces) const
{
    for (const Step &step : m_steps) {
        // Steps whose area, in device pixels, misses the clip are skipped whole.
        if (!scale.toDevice(step.area).intersects(deviceClip))
            continue;
        switch (step.kind) {
        case Step::Squares:
            for (int column = 0; column < 8; ++column) {
                for (int row = 0; row < 8; ++row) {
                    // Each square is 25 board pixels wide, so a later square paints over the line
                    // it shares with the one before. Column 0 covers 0..24 and column 1 starts at
                    // 24.
                    const QRect square = scale.toDevice(QRect(SquareSize * column, SquareSize * row,
                                                              SquareSize + 1, SquareSize + 1));
                    if (square.intersects(deviceClip))
                        painter.fillRect(square, QColor(step.shades[size_t(column * 8 + row)]));
                }
            }
            if (step.grid) {
                // The dots of each square's top and left edge, every second pixel.
                for (int x = 0; x <= 8 * SquareSize; x += 2) {
                    for (int line = 0; line < 8; ++line) {
                        const int y = SquareSize * line;
                        const QRect along = scale.toDevice(QRect(x, y, 1, 1));
                        const QRect down = scale.toDevice(QRect(y, x, 1, 1));
                        if (along.intersects(deviceClip))
                            painter.fillRect(along, Qt::black);
                        if (down.intersects(deviceClip))
                            painter.fillRect(down, Qt::black);
                    }
                }
            }
            break;
        case Step::Box:
            painter.fillRect(scale.toDevice(step.area), QColor(step.color));
            break;
        case Step::Piece: {
            const QImage image = pieces(step.text, step.letter);
            if (image.isNull())
                break;
            painter.save();
            // Only the part of the picture inside the step's area, and inside the clip, is drawn.
            painter.setClipRect(scale.toDevice(step.area) & deviceClip);
            painter.drawImage(
                QPoint(scale.toDevice(step.origin.x()), scale.toDevice(step.origin.y())), image);
            painter.restore();
            break;
        }
        case Step::Text: {
            QFont font = step.font;
            // A pixel size is scaled, rounded and kept at least 1. For example, 13 at scale 1.5
            // gives 19.5, which rounds to 20.
            if (font.pixelSize() > 0)
                font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale.scale()))));
            else
                font.setPointSizeF(font.pointSizeF() * scale.scale());
            painter.setFont(font);
            painter.setPen(QColor(step.color));
            // The baseline is the cell's top plus the scaled font's ascent, so the cell's top-left
            // lands on the scaled origin.
            painter.drawText(QPoint(scale.toDevice(step.origin.x()),
                                    scale.toDevice(step.origin.y()) + QFontMetrics(font).ascent()),
                             step.text);
            break;
        }
        }
    }
}

} // namespace plv
