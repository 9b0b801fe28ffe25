// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/modern/tallybarwidget.h"

#include "face/modern/puzzlemarks.h"

#include <QPainter>
#include <cmath>

TallyBarWidget::TallyBarWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tallyBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This first call always runs, even though the tally equals the default: the tool tip is still
    // empty, so the early return in showTally() does not apply. That is how the bar gets its "0
    // missed, 0 open, 0 solved" words from the start.
    showTally({});
}

void TallyBarWidget::showTally(const plv::PlaySummary::Tally &tally)
{
    // An unchanged tally skips the repaint. The empty-tool-tip check lets the constructor's first
    // call through.
    if (tally == m_tally && !toolTip().isEmpty())
        return;
    m_tally = tally;
    const QString words =
        tr("%1 missed, %2 open, %3 solved").arg(tally.missed).arg(tally.open).arg(tally.solved);
    setToolTip(words);
    setAccessibleName(tr("Score bar: %1").arg(words));
    update();
}

QSize TallyBarWidget::sizeHint() const
{
    // About twenty average characters wide and half a text line high, but never lower than 8
    // pixels.
    return {fontMetrics().averageCharWidth() * 20, std::max(8, fontMetrics().height() / 2)};
}

QSize TallyBarWidget::minimumSizeHint() const
{
    return {40, sizeHint().height()};
}

void TallyBarWidget::paintEvent(QPaintEvent *)
{
    using Mark = plv::PlaySummary::Mark;
    QPainter painter(this);
    const int total = m_tally.missed + m_tally.open + m_tally.solved;
    // A file without puzzles shows the whole bar in the no-puzzle grey. This also keeps the
    // division below from seeing a zero total.
    if (total == 0) {
        painter.fillRect(rect(), PuzzleMarks::color(Mark::NoPuzzle));
        return;
    }
    const struct
    {
        int count;
        Mark mark;
    } parts[] = {
        {m_tally.missed, Mark::Missed}, {m_tally.open, Mark::Open}, {m_tally.solved, Mark::Solved}};
    // With width 100 and one puzzle in each state, the edges come out at 33, 67 and 100. A state
    // with no puzzles adds no width.
    int counted = 0;
    int left = 0;
    for (const auto &part : parts) {
        counted += part.count;
        // Each edge from the running count, so that the parts always end at the right edge.
        const int right = int(std::lround(double(width()) * counted / total));
        painter.fillRect(QRect(left, 0, right - left, height()), PuzzleMarks::color(part.mark));
        left = right;
    }
}
