// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/boardgeometry.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace plv {
class BoardRenderer;
}
class QPainter;

// The visible board: shows the renderer's PicBoard at 369 x 367 logical pixels, without
// a border, scaled as a whole and without smoothing on high-density screens, and reports
// mouse presses in board pixels. The renderer must outlive the widget.
//
// It can also be played from the keyboard: the arrow keys move a square cursor, and Enter
// or Space (with or without Shift) press the square under it, reported like a mouse press
// in its middle. The cursor starts on the square of the last press and shows only once one
// of those keys has been used, while the board has the keyboard focus; a mouse press hides
// it again. Screen readers find the board by its accessible name and read the position
// from its description.
class BoardWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BoardWidget(const plv::BoardRenderer &renderer, QWidget *parent = nullptr);

    // The board pixel shown under a press at `position` (logical pixels of the widget) on
    // a screen with `devicePixelRatio` device pixels per logical one: the one the board's
    // scaled copy shows in the device pixel pressed. Whole numbers.
    static QPointF boardPixelAt(QPointF position, qreal devicePixelRatio);

    // The board pixel (column or row) that device pixel `device` shows: the one under the
    // device pixel's centre.
    static int boardPixelOf(int device, qreal devicePixelRatio);

    // Says `words` to a screen reader: they follow the board's name until the next ones.
    void announce(const QString &words);

    bool isCursorShown() const { return m_cursorShown; }
    plv::GridSquare cursorSquare() const { return m_cursor; }

Q_SIGNALS:
    // A mouse press, any button, at board pixel (x, y).
    void pressed(double x, double y);
    // The keyboard cursor was shown or moved onto square (col, row).
    void cursorMoved(qint16 col, qint16 row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The board scaled to device pixels by boardPixelOf, with the ratio set.
    static QImage scaledBoard(const QImage &board, qreal devicePixelRatio);

    // Corner marks around the cursor's square, in board pixels, clear of the pieces and of
    // the middle of the square's edges.
    void paintCursor(QPainter &painter) const;
    void moveCursor(int columns, int rows);

    const plv::BoardRenderer &m_renderer;
    plv::GridSquare m_cursor{1, 1};
    bool m_cursorShown = false;
};
