// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/ui/statusrowwidget.h"

#include "score/scorepanel.h"

#include <QHeaderView>

// Items are created for every cell so that showPanel can read each item's text; the focus and
// selection are turned off because the row only displays.
StatusRowWidget::StatusRowWidget(QWidget *parent) : QTableWidget(1, 10, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    setRowHeight(0, 13);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setFixedSize(209, 13);
    for (int col = 0; col < 10; ++col)
        setItem(0, col, new QTableWidgetItem);
}

// 320 / 15 is about 21.3, which becomes 21 pixels per column.
void StatusRowWidget::setDesignedColumnWidths()
{
    // 320 twips at 15 twips a pixel.
    for (int col = 0; col < 10; ++col)
        setColumnWidth(col, 21);
}

void StatusRowWidget::showPanel(const plv::ScorePanel &panel)
{
    for (int col = 0; col < 10; ++col) {
        // Texts are set only when they differ, which avoids needless item updates.
        if (item(0, col)->text() != panel.statusRow[col])
            item(0, col)->setText(panel.statusRow[col]);
    }
}
