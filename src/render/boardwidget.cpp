// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boardwidget.h"

#include "render/boardrenderer.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

BoardWidget::BoardWidget(const plv::BoardRenderer &renderer, QWidget *parent)
    : QWidget(parent), m_renderer(renderer)
{
    setFixedSize(plv::BoardRenderer::BoardWidth, plv::BoardRenderer::BoardHeight);
    // The image covers the whole widget; nothing underneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&renderer, &plv::BoardRenderer::picBoardChanged, this, qOverload<>(&QWidget::update));
}

QPointF BoardWidget::boardPixelAt(QPointF position, qreal devicePixelRatio)
{
    // Positions arrive as device pixels divided by the ratio; the nearest-neighbour
    // scaling shows in each device pixel the board pixel under its centre, half a device
    // pixel further on. Taking the same pixel keeps a press on a grid line on that line.
    const qreal half = 0.5 / devicePixelRatio;
    return {std::floor(position.x() + half), std::floor(position.y() + half)};
}

void BoardWidget::paintEvent(QPaintEvent *)
{
    // Paints the kept PicBoard image and does not compose the board again. PicBoard keeps
    // its pixels, so an uncovered window shows what it showed; composing here instead would
    // wipe a banner, a framed square or an animation frame at every update() we ask for.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_renderer.picBoard());
}

void BoardWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointF pixel = boardPixelAt(event->position(), devicePixelRatioF());
    Q_EMIT pressed(pixel.x(), pixel.y());
}
