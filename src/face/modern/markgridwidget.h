// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

namespace plv {
class ScorePanel;
}

// The modern score grid: one row per book headed "Book 1" to "Book 5", one column per
// puzzle headed 1 to 10, each cell the puzzle's state as a mark (PuzzleMarks) and in words
// for screen readers and tool tips. The puzzle being played is the current cell. A press
// on a row, or Enter on it, asks for that book. It is as large as its cells at the font it
// has, never scrolled and never cut.
class MarkGridWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit MarkGridWidget(QWidget *parent = nullptr);

    // Shows the marks of the panel's score grid and its current cell.
    void showPanel(const plv::ScorePanel &panel);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // A press or Enter on a book's row (1..5).
    void bookPressed(int book);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Cells as large as the font asks for.
    void fitCells();
};
