// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boardwidget.h"

#include "render/boardrenderer.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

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
    // A press arrives as its device pixel divided by the ratio; multiplying back may fall
    // a hair short of the whole number.
    const auto device = [devicePixelRatio](qreal logical) {
        return int(std::floor(logical * devicePixelRatio + 1e-6));
    };
    return {qreal(boardPixelOf(device(position.x()), devicePixelRatio)),
            qreal(boardPixelOf(device(position.y()), devicePixelRatio))};
}

int BoardWidget::boardPixelOf(int device, qreal devicePixelRatio)
{
    return int(std::floor((device + 0.5) / devicePixelRatio));
}

QImage BoardWidget::scaledBoard(const QImage &board, qreal devicePixelRatio)
{
    // Scaled here rather than by QPainter so that the pixel shown and the pixel a press
    // names come from the same function; Qt's own nearest-neighbour sampling rounds the
    // ties of a ratio such as 1.5 its own way.
    const int width = int(std::ceil(board.width() * devicePixelRatio));
    const int height = int(std::ceil(board.height() * devicePixelRatio));
    QImage scaled(width, height, QImage::Format_RGB32);
    std::vector<int> columns(size_t(width), 0);
    for (int x = 0; x < width; ++x)
        columns[size_t(x)] = std::min(boardPixelOf(x, devicePixelRatio), board.width() - 1);
    for (int y = 0; y < height; ++y) {
        const int row = std::min(boardPixelOf(y, devicePixelRatio), board.height() - 1);
        const auto *from = reinterpret_cast<const QRgb *>(board.constScanLine(row));
        auto *to = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = from[columns[size_t(x)]];
    }
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

void BoardWidget::paintEvent(QPaintEvent *)
{
    // Paints the kept PicBoard image and does not compose the board again. PicBoard keeps
    // its pixels, so an uncovered window shows what it showed; composing here instead would
    // wipe a banner, a framed square or an animation frame at every update() we ask for.
    QPainter painter(this);
    // The painter's own scale is the device pixel ratio of what is painted on: the
    // screen's, or that of an image the widget is rendered into.
    const qreal ratio = painter.deviceTransform().m11();
    if (ratio == 1.0)
        painter.drawImage(0, 0, m_renderer.picBoard());
    else
        painter.drawImage(QPointF(0, 0), scaledBoard(m_renderer.picBoard(), ratio));
}

void BoardWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointF pixel = boardPixelAt(event->position(), devicePixelRatioF());
    Q_EMIT pressed(pixel.x(), pixel.y());
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as this event alone, and QWidget's
    // own handler would pass it on as a press. A quick second click after a finished
    // puzzle would then be judged on the next puzzle before the user has seen it.
    event->accept();
}
