// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "score/playsummary.h"

#include <QWidget>
#include <array>

namespace plv {
class ScorePanel;
}

// The modern score grid: one row per book headed "Book 1" to "Book 5", one column per
// puzzle headed 1 to 10, each cell the puzzle's state as a mark (PuzzleMarks), in words in
// its tool tip and, book by book, for screen readers. The puzzle being played is framed. A
// press on a book's row, or Enter on the row the Up and Down keys chose, asks for that book.
// It is drawn by itself, as large as its cells need at its font, so that it costs nothing of
// the item views at start-up and is never scrolled or cut.
class MarkGridWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Books = 5;
    static constexpr int Puzzles = 10;

    explicit MarkGridWidget(QWidget *parent = nullptr);

    // Shows the marks of the panel's score grid and its current cell.
    void showPanel(const plv::ScorePanel &panel);

    plv::PlaySummary::Mark mark(int book, int puzzle) const;
    // "Book 2, puzzle 3: missed".
    QString cellText(int book, int puzzle) const;
    // Where the cell of a puzzle lies, in the widget's pixels.
    QRect cellRect(int book, int puzzle) const;
    // The book and puzzle framed as being played (0 for none).
    int currentBook() const { return m_currentBook; }
    int currentPuzzle() const { return m_currentPuzzle; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // A press or Enter on a book's row (1..5).
    void bookPressed(int book);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int headerWidth() const;
    int headerHeight() const;
    int cellSide() const;
    // The book whose row holds `y`, or 0.
    int bookAt(int y) const;
    void describe();

    std::array<std::array<plv::PlaySummary::Mark, Puzzles>, Books> m_marks{};
    int m_currentBook = 0;
    int m_currentPuzzle = 0;
    // The row the keys have chosen, 1..5.
    int m_keyBook = 1;
};
