// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

namespace plv {

// Where board pixels land on the screen, and back (squares to board pixels and back is
// plv::BoardGeometry's). The board is drawn in board pixels (24
// a square, origin at the top-left of boardSurface); on the screen each board pixel covers
// `scale` device pixels, the zoom times the screen's device pixel ratio. A device pixel
// shows the board pixel under its centre; so board pixel b covers the device pixels from
// toDevice(b) up to toDevice(b + 1), every edge falls on a whole device pixel, and
// neighbouring board pixels never overlap or leave a gap.
//
// Everything that draws the board or reads a press on it goes through here, so what is
// shown and what a press names cannot drift apart.
class BoardScale
{
public:
    // `scale` > 0: device pixels per board pixel.
    explicit BoardScale(qreal scale = 1.0) : m_scale(scale) {}

    qreal scale() const { return m_scale; }

    // The first device pixel (column or row) of board pixel `boardPixel`.
    int toDevice(int boardPixel) const;
    // The board pixel that device pixel `device` shows: the b with
    // toDevice(b) <= device < toDevice(b + 1).
    int boardPixelOf(int device) const;
    // The device pixels a rectangle of board pixels covers, edges on whole device pixels.
    QRect toDevice(const QRect &board) const;
    // The board pixel shown under `logical`, a position in logical pixels of a widget
    // that shows the board at its top-left on a screen with `devicePixelRatio`. Whole
    // numbers.
    QPointF boardPixelAt(QPointF logical, qreal devicePixelRatio) const;

private:
    qreal m_scale;
};

} // namespace plv
