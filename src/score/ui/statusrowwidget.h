// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

namespace plv {
class ScorePanel;
}

// The status row: the score characters of the current book's ten puzzles.
class StatusRowWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit StatusRowWidget(QWidget *parent = nullptr);

    // Column widths of 320 twips each.
    void setDesignedColumnWidths();
    void showPanel(const plv::ScorePanel &panel);
};
