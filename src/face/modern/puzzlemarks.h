// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "score/playsummary.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// How the modern window shows a puzzle's state, the same in the score grid, its legend and
// the score bar: a colour and a small sign each, so that the states differ in shape as well
// as in colour.
class PuzzleMarks
{
public:
    using Mark = plv::PlaySummary::Mark;

    // "Solved", "Open", "Missed", "No puzzle".
    static QString name(Mark mark);
    static QColor color(Mark mark);
    // The mark centred in `cell`: a green disc with a tick, a ring, a red disc with a cross,
    // or a short grey dash.
    static void paint(QPainter &painter, const QRectF &cell, Mark mark);
    // The colour a tone is written in beside the board.
    static QColor toneColor(plv::PlaySummary::Tone tone, const QColor &plain);
    // A colour of the 16-colour table as text on the panel: the light red, green and blue the
    // classic labels use, darkened where they could not be read on a light ground.
    static QColor readableColor(int paletteIndex, const QColor &plain);
};
