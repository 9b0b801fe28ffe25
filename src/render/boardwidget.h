// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/pieceoutlines.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace plv {
class BoardRenderer;
}

// The visible board: shows the renderer's PicBoard at 369 x 367 board pixels, without a
// border, and reports mouse presses in board pixels. At a zoom of 1 on a screen of one
// device pixel per logical pixel it paints PicBoard's pixels as they are; at any other
// size it draws what PicBoard shows (its BoardScene) for the device pixels it covers, the
// pieces from their outlines. The renderer must outlive the widget.
class BoardWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BoardWidget(const plv::BoardRenderer &renderer, QWidget *parent = nullptr);

    // Shows the board `zoom` times as large (1 to 4), in logical pixels.
    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }

    // The board pixel shown under a press at `position` (logical pixels of the widget) at
    // a zoom of 1 on a screen with `devicePixelRatio` device pixels per logical one.
    static QPointF boardPixelAt(QPointF position, qreal devicePixelRatio);

    // The board pixel (column or row) that device pixel `device` shows at a zoom of 1:
    // the one under the device pixel's centre.
    static int boardPixelOf(int device, qreal devicePixelRatio);

Q_SIGNALS:
    // A mouse press, any button, at board pixel (x, y).
    void pressed(double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Asks for a repaint of what the renderer's last change touched.
    void onChanged();
    // The picture of a piece for the scale last painted, drawn once and kept.
    QImage pieceImage(const QString &set, QChar letter);

    const plv::BoardRenderer &m_renderer;
    qreal m_zoom = 1.0;
    qreal m_imageScale = 0.0;
    QHash<QString, QImage> m_pieceImages;
    std::optional<plv::PieceOutlines> m_standardOutlines;
    std::optional<plv::PieceOutlines> m_vistaglenOutlines;
};
