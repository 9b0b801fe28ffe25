// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/modern/puzzlemarks.h"

#include "common/palette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

const QColor SolvedGreen(46, 125, 50);
const QColor OpenGrey(96, 125, 139);
const QColor MissedRed(198, 40, 40);
const QColor NoPuzzleGrey(176, 176, 176);
const QColor AfterMissBlue(21, 101, 192);

} // namespace

QString PuzzleMarks::name(Mark mark)
{
    switch (mark) {
    case Mark::Solved:
        return QCoreApplication::translate("PuzzleMarks", "Solved");
    case Mark::Open:
        return QCoreApplication::translate("PuzzleMarks", "Open");
    case Mark::Missed:
        return QCoreApplication::translate("PuzzleMarks", "Missed");
    case Mark::NoPuzzle:
        break;
    }
    return QCoreApplication::translate("PuzzleMarks", "No puzzle");
}

QColor PuzzleMarks::color(Mark mark)
{
    switch (mark) {
    case Mark::Solved:
        return SolvedGreen;
    case Mark::Open:
        return OpenGrey;
    case Mark::Missed:
        return MissedRed;
    case Mark::NoPuzzle:
        break;
    }
    return NoPuzzleGrey;
}

void PuzzleMarks::paint(QPainter &painter, const QRectF &cell, Mark mark)
{
    // The sign takes 70 % of the cell's shorter side and is centred in it. A 40 × 30 cell gives a
    // 21-pixel square with a stroke of 21 / 7 = 3; the stroke never drops below 1.5, so signs in
    // tiny cells still show.
    const qreal size = std::min(cell.width(), cell.height()) * 0.7;
    const QRectF disc(cell.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
    const qreal line = std::max<qreal>(1.5, size / 7);
    // Saving and restoring keeps the pen, brush and antialiasing set here out of the caller's
    // painter, which draws on after this call.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = color(mark);
    switch (mark) {
    case Mark::Solved: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(disc);
        // The tick's points are fractions of the disc size, so the tick scales with the cell.
        QPainterPath tick;
        tick.moveTo(disc.left() + size * 0.26, disc.top() + size * 0.52);
        tick.lineTo(disc.left() + size * 0.43, disc.top() + size * 0.70);
        tick.lineTo(disc.left() + size * 0.75, disc.top() + size * 0.32);
        painter.strokePath(tick, QPen(Qt::white, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    case Mark::Open:
        painter.setPen(QPen(colour, line));
        painter.setBrush(Qt::NoBrush);
        // The ring is inset by half its stroke, so its outer edge meets the same square as the
        // filled discs and all the signs look the same size.
        painter.drawEllipse(disc.adjusted(line / 2, line / 2, -line / 2, -line / 2));
        break;
    case Mark::Missed: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(disc);
        // Each end of the cross sits 30 % of the disc size in from a corner of the disc's square,
        // so the arms stay inside the circle.
        const qreal in = size * 0.3;
        painter.setPen(QPen(Qt::white, line, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(disc.topLeft() + QPointF(in, in), disc.bottomRight() - QPointF(in, in));
        painter.drawLine(disc.topRight() + QPointF(-in, in), disc.bottomLeft() + QPointF(in, -in));
        break;
    }
    case Mark::NoPuzzle:
        painter.setPen(QPen(colour, line, Qt::SolidLine, Qt::RoundCap));
        // The dash runs across the middle 40 % of the disc's width, at the cell's vertical centre.
        // It is drawn without a disc.
        painter.drawLine(QPointF(disc.left() + size * 0.3, cell.center().y()),
                         QPointF(disc.right() - size * 0.3, cell.center().y()));
        break;
    }
    painter.restore();
}

// Only Good and Bad get a colour of their own. Plain text keeps the caller's colour.
QColor PuzzleMarks::toneColor(plv::PlaySummary::Tone tone, const QColor &plain)
{
    switch (tone) {
    case plv::PlaySummary::Tone::Good:
        return SolvedGreen;
    case plv::PlaySummary::Tone::Bad:
        return MissedRed;
    case plv::PlaySummary::Tone::Plain:
        break;
    }
    return plain;
}

// Indexes other than the three light colours keep the caller's colour unchanged.
QColor PuzzleMarks::readableColor(int paletteIndex, const QColor &plain)
{
    switch (paletteIndex) {
    case plv::LightRed:
        return MissedRed;
    case plv::LightGreen:
        return SolvedGreen;
    case plv::LightBlue:
        return AfterMissBlue;
    default:
        return plain;
    }
}
