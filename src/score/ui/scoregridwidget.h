// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

namespace plv {
class ScorePanel;
}

// The score grid: one row per book, one cell per puzzle, with a fixed header row and a
// fixed book-number column drawn as ordinary cells in the header colour.
class ScoreGridWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit ScoreGridWidget(QWidget *parent = nullptr);

    // Shows the panel's grid texts and current cell; takes the keyboard focus when the
    // panel asks for it.
    void showPanel(const plv::ScorePanel &panel);

Q_SIGNALS:
    // A mouse press on a book's row (1..5). A press on the header row leaves the current
    // cell as it was and reports the current row.
    void bookPressed(int row);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_focusRequestsSeen = 0;
};
