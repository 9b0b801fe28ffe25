// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace plv {
class BoardRenderer;
}

// The visible board: shows the renderer's PicBoard at 369 x 367 logical pixels, without
// a border, scaled as a whole and without smoothing on high-density screens, and reports
// mouse presses in board pixels. The renderer must outlive the widget.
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

Q_SIGNALS:
    // A mouse press, any button, at board pixel (x, y).
    void pressed(double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // The second press of a double click: no move click.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The board scaled to device pixels by boardPixelOf, with the ratio set.
    static QImage scaledBoard(const QImage &board, qreal devicePixelRatio);

    const plv::BoardRenderer &m_renderer;
};
