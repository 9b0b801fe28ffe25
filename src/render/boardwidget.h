// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    // a screen with `devicePixelRatio` device pixels per logical one: the pixel whose
    // scaled copy covers the centre of the device pixel pressed. Whole numbers.
    static QPointF boardPixelAt(QPointF position, qreal devicePixelRatio);

Q_SIGNALS:
    // A mouse press, any button, at board pixel (x, y).
    void pressed(double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const plv::BoardRenderer &m_renderer;
};
