// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/ui/scoregridwidget.h"

#include "score/scorepanel.h"
#include "score/ui/scorecelldelegate.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {

// Column widths in pixels: 240, 180 and 210 twips at 15 twips a pixel.
constexpr int BookColumnWidth = 16;
constexpr int PuzzleColumnWidth = 12;
constexpr int LastColumnWidth = 14;
// Rows of 13 pixels hold the 12-pixel face, and the six of them end above the status row
// (136 − 52 = 84 pixels down): rows of the style's usual height put book 5 under it.
constexpr int RowHeight = 13;
constexpr int GridWidth = 163;
constexpr int GridHeight = 6 * RowHeight + 2;

} // namespace

ScoreGridWidget::ScoreGridWidget(QWidget *parent)
    : QTableWidget(plv::ScorePanel::GridRows, plv::ScorePanel::GridColumns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    setItemDelegate(new ScoreCellDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setToolTip(tr("click to change"));
    // Columns of 12 pixels hold one character; an elided header ("1 ", "10 ") would show
    // as nothing at all, a clipped one still shows its number.
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setColumnWidth(0, BookColumnWidth);
    for (int col = 1; col <= 9; ++col)
        setColumnWidth(col, PuzzleColumnWidth);
    setColumnWidth(10, LastColumnWidth);
    setFixedSize(GridWidth, GridHeight);

    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (row == 0 || col == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
            }
            setItem(row, col, item);
        }
    }
    connect(this, &QTableWidget::cellPressed, this, [this](int row, int) {
        if (row > 0)
            Q_EMIT bookPressed(row);
    });
}

QModelIndex ScoreGridWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Nor do the arrow keys make the header row current.
    const QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
    return next.row() == 0 ? currentIndex() : next;
}

void ScoreGridWidget::mousePressEvent(QMouseEvent *event)
{
    // The header row is never current: a press there leaves the current cell where it is
    // and counts as a press on its row.
    if (rowAt(event->position().toPoint().y()) == 0) {
        event->accept();
        if (currentRow() > 0)
            Q_EMIT bookPressed(currentRow());
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void ScoreGridWidget::showPanel(const plv::ScorePanel &panel)
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            QTableWidgetItem *cell = item(row, col);
            if (cell->text() != panel.grid[row][col])
                cell->setText(panel.grid[row][col]);
        }
    }
    if (currentRow() != panel.gridCurrentRow || currentColumn() != panel.gridCurrentCol)
        setCurrentCell(panel.gridCurrentRow, panel.gridCurrentCol);
    if (panel.gridFocusRequests != m_focusRequestsSeen) {
        m_focusRequestsSeen = panel.gridFocusRequests;
        setFocus();
    }
}
