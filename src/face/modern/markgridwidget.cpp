// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/modern/markgridwidget.h"

#include "face/modern/puzzlemarks.h"
#include "score/scorepanel.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>

using Mark = plv::PlaySummary::Mark;

MarkGridWidget::MarkGridWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("markGrid"));
    setAccessibleName(tr("Puzzles"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Reached with Tab; a click plays its book and leaves the keys with the board, where
    // Enter goes on to the next puzzle.
    setFocusPolicy(Qt::TabFocus);
    // Every cell starts as NoPuzzle, so the description and the painting are valid before the
    // first showPanel().
    for (auto &book : m_marks)
        book.fill(Mark::NoPuzzle);
    describe();
}

int MarkGridWidget::headerWidth() const
{
    // The header column fits the widest label, "Book N" with N = Books, plus one line height of
    // room.
    return fontMetrics().horizontalAdvance(tr("Book %1").arg(Books)) + fontMetrics().height();
}

int MarkGridWidget::headerHeight() const
{
    return fontMetrics().height() + 6;
}

int MarkGridWidget::cellSide() const
{
    // The cells are square. A cell is the larger of a line height plus 8 and the width of "10"
    // plus 12, so two-digit puzzle numbers fit.
    return std::max(fontMetrics().height() + 8,
                    fontMetrics().horizontalAdvance(QStringLiteral("10")) + 12);
}

QRect MarkGridWidget::cellRect(int book, int puzzle) const
{
    const int side = cellSide();
    // Book and puzzle are 1-based: book 1, puzzle 1 starts right at the corner of the two headers.
    return {headerWidth() + (puzzle - 1) * side, headerHeight() + (book - 1) * side, side, side};
}

int MarkGridWidget::bookAt(int y) const
{
    // The y test is needed because integer division truncates toward zero. With a header height of
    // 20, a cell side of 24 and y = 10, the sum gives (10 − 20) / 24 + 1 = 1, so without the test
    // the header would map to book 1. Outside the book rows the result is 0.
    const int book = (y - headerHeight()) / cellSide() + 1;
    return y >= headerHeight() && book >= 1 && book <= Books ? book : 0;
}

QSize MarkGridWidget::sizeHint() const
{
    // The extra pixel gives room for the last grid line at the right and bottom edges.
    return {headerWidth() + Puzzles * cellSide() + 1, headerHeight() + Books * cellSide() + 1};
}

QSize MarkGridWidget::minimumSizeHint() const
{
    // With the fixed size policy, the minimum equals the hint, so the grid is never squeezed.
    return sizeHint();
}

Mark MarkGridWidget::mark(int book, int puzzle) const
{
    // Indices are 1-based and shifted to the 0-based arrays without a range check; every caller
    // here stays within 1..Books and 1..Puzzles.
    return m_marks[size_t(book - 1)][size_t(puzzle - 1)];
}

QString MarkGridWidget::cellText(int book, int puzzle) const
{
    return tr("Book %1, puzzle %2: %3")
        .arg(book)
        .arg(puzzle)
        .arg(PuzzleMarks::name(mark(book, puzzle)).toLower());
}

void MarkGridWidget::showPanel(const plv::ScorePanel &panel)
{
    bool changed = false;
    // The panel's grid is read with 1-based indices and stored shifted by one. Each shown mark is
    // replaced, and `changed` notes whether any differed.
    for (int book = 1; book <= Books; ++book) {
        for (int puzzle = 1; puzzle <= Puzzles; ++puzzle) {
            const Mark now = plv::PlaySummary::markOf(panel.grid[book][puzzle]);
            Mark &shown = m_marks[size_t(book - 1)][size_t(puzzle - 1)];
            changed = changed || shown != now;
            shown = now;
        }
    }
    const bool moved =
        panel.gridCurrentRow != m_currentBook || panel.gridCurrentCol != m_currentPuzzle;
    m_currentBook = panel.gridCurrentRow;
    m_currentPuzzle = panel.gridCurrentCol;
    // The key row follows the current book only when the current cell moves to a valid book.
    // Otherwise a book chosen with the arrow keys stays where the user left it.
    if (moved && m_currentBook >= 1 && m_currentBook <= Books)
        m_keyBook = m_currentBook;
    // The description is rebuilt only when a mark changed, and a repaint happens only when a mark
    // or the current cell changed.
    if (changed)
        describe();
    if (changed || moved)
        update();
}

void MarkGridWidget::describe()
{
    // Book by book, what a screen reader says of the grid: the state of each puzzle.
    QStringList books;
    for (int book = 1; book <= Books; ++book) {
        QStringList puzzles;
        for (int puzzle = 1; puzzle <= Puzzles; ++puzzle) {
            // Cells with NoPuzzle are left out, so the numbers read can skip, e.g. "Book 1: 1 …, 3
            // …". A book with none at all reads "no puzzles".
            if (mark(book, puzzle) != Mark::NoPuzzle)
                puzzles << QStringLiteral("%1 %2").arg(puzzle).arg(
                    PuzzleMarks::name(mark(book, puzzle)).toLower());
        }
        books << tr("Book %1: %2")
                     .arg(book)
                     .arg(puzzles.isEmpty() ? tr("no puzzles")
                                            : puzzles.join(QStringLiteral(", ")));
    }
    setAccessibleDescription(books.join(QStringLiteral(". ")) + u'.');
}

void MarkGridWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = cellSide();
    // The outline is one pixel smaller than the hint, because drawRect with a one-pixel pen
    // reaches one pixel past the right and bottom edges.
    const QRect grid(0, 0, sizeHint().width() - 1, sizeHint().height() - 1);
    painter.fillRect(rect(), palette().base());
    painter.fillRect(QRect(0, 0, grid.width(), headerHeight()), palette().button());
    painter.fillRect(QRect(0, 0, headerWidth(), grid.height()), palette().button());
    painter.setPen(palette().color(QPalette::Mid));
    // Books + 1 horizontal and Puzzles + 1 vertical lines enclose every cell, including the
    // header's inner edges.
    for (int book = 0; book <= Books; ++book) {
        const int y = headerHeight() + book * side;
        painter.drawLine(0, y, grid.right(), y);
    }
    for (int puzzle = 0; puzzle <= Puzzles; ++puzzle) {
        const int x = headerWidth() + puzzle * side;
        painter.drawLine(x, 0, x, grid.bottom());
    }
    painter.drawRect(grid);

    painter.setPen(palette().color(QPalette::ButtonText));
    for (int puzzle = 1; puzzle <= Puzzles; ++puzzle)
        painter.drawText(QRect(headerWidth() + (puzzle - 1) * side, 0, side, headerHeight()),
                         Qt::AlignCenter, QString::number(puzzle));
    for (int book = 1; book <= Books; ++book)
        painter.drawText(
            QRect(0, headerHeight() + (book - 1) * side, headerWidth(), side).adjusted(6, 0, 0, 0),
            Qt::AlignLeft | Qt::AlignVCenter, tr("Book %1").arg(book));

    for (int book = 1; book <= Books; ++book) {
        for (int puzzle = 1; puzzle <= Puzzles; ++puzzle)
            PuzzleMarks::paint(painter, QRectF(cellRect(book, puzzle)), mark(book, puzzle));
    }
    // The current cell is framed only when it lies in the grid; showPanel() stores whatever the
    // panel gives, even values outside it.
    if (m_currentBook >= 1 && m_currentBook <= Books && m_currentPuzzle >= 1 &&
        m_currentPuzzle <= Puzzles) {
        // The pen grows with the cell but is at least 2: a side of 36 gives 3. Insetting the
        // rectangle by half the pen keeps the whole frame inside the cell.
        const int frame = std::max(2, side / 12);
        painter.setPen(QPen(palette().color(QPalette::Highlight), frame));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(cellRect(m_currentBook, m_currentPuzzle))
                             .adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame spans the whole row of the key book, header included, since the keys
        // choose a book, not a puzzle.
        focus.rect =
            QRect(1, headerHeight() + (m_keyBook - 1) * side + 1, grid.width() - 1, side - 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void MarkGridWidget::mousePressEvent(QMouseEvent *event)
{
    const int book = bookAt(event->position().toPoint().y());
    // A press outside the book rows goes to the base class. A press on a row moves the key row
    // there and plays that book, without taking focus.
    if (book == 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    m_keyBook = book;
    Q_EMIT bookPressed(book);
}

void MarkGridWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down stay within 1..Books: Up on book 1 leaves it at 1.
        m_keyBook = std::clamp(m_keyBook + (event->key() == Qt::Key_Up ? -1 : 1), 1, Books);
        update();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT bookPressed(m_keyBook);
        break;
    default:
        // Other keys go to the base class and return before the accept, so they travel on as
        // usual.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool MarkGridWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int book = bookAt(help->pos().y());
        // The puzzle is found by the same division as the book, and the x test guards against the
        // same truncation. Passing the cell's rectangle keeps the tip up while the pointer stays
        // in that cell. Every tooltip event is handled here, and the tip is hidden outside the
        // cells.
        const int puzzle = (help->pos().x() - headerWidth()) / cellSide() + 1;
        if (book >= 1 && help->pos().x() >= headerWidth() && puzzle <= Puzzles)
            QToolTip::showText(help->globalPos(), cellText(book, puzzle), this,
                               cellRect(book, puzzle));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
