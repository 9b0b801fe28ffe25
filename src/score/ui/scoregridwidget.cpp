// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/ui/scoregridwidget.h"

#include "score/scorepanel.h"

#include <QHeaderView>

namespace {

// Column widths in pixels: 240, 180 and 210 twips at 15 twips a pixel.
constexpr int BookColumnWidth = 16;
constexpr int PuzzleColumnWidth = 12;
constexpr int LastColumnWidth = 14;

} // namespace

ScoreGridWidget::ScoreGridWidget(QWidget *parent)
    : QTableWidget(plv::ScorePanel::GridRows, plv::ScorePanel::GridCols, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(16);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setToolTip(QStringLiteral("click to change"));
    // Columns of 12 pixels hold one character; an elided header ("1 ", "10 ") would show
    // as nothing at all, a clipped one still shows its number.
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setColumnWidth(0, BookColumnWidth);
    for (int col = 1; col <= 9; ++col)
        setColumnWidth(col, PuzzleColumnWidth);
    setColumnWidth(10, LastColumnWidth);
    setFixedSize(163, 98);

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
    connect(this, &QTableWidget::cellPressed, this,
            [this](int row, int) { Q_EMIT bookPressed(row == 0 ? currentRow() : row); });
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
