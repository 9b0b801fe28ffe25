// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boardwidget.h"

#include "common/palette.h"
#include "render/boardgeometry.h"
#include "render/boardrenderer.h"
#include "render/raster.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

BoardWidget::BoardWidget(const plv::BoardRenderer &renderer, QWidget *parent)
    : QWidget(parent), m_renderer(renderer)
{
    setZoom(1.0);
    // The board covers the whole widget; nothing underneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&renderer, &plv::BoardRenderer::picBoardChanged, this, &BoardWidget::onChanged);
}

void BoardWidget::setZoom(qreal zoom)
{
    m_zoom = zoom;
    setFixedSize(int(std::lround(plv::BoardRenderer::BoardWidth * zoom)),
                 int(std::lround(plv::BoardRenderer::BoardHeight * zoom)));
    update();
}

QPointF BoardWidget::boardPixelAt(QPointF position, qreal devicePixelRatio)
{
    return plv::BoardGeometry(devicePixelRatio).boardPixelAt(position, devicePixelRatio);
}

int BoardWidget::boardPixelOf(int device, qreal devicePixelRatio)
{
    return plv::BoardGeometry(devicePixelRatio).boardPixelOf(device);
}

void BoardWidget::onChanged()
{
    const QRect area = m_renderer.changedArea();
    if (area.isEmpty())
        return;
    // A piece drawn from its outline may reach a little past its picture's pixels; two
    // board pixels around, and logical pixels rounded outwards, cover that.
    const QRect around = area.adjusted(-2, -2, 2, 2);
    update(QRectF(around.x() * m_zoom, around.y() * m_zoom, around.width() * m_zoom,
                  around.height() * m_zoom)
               .toAlignedRect());
}

QImage BoardWidget::pieceImage(const QString &set, QChar letter)
{
    using plv::PieceOutlines;
    const PieceOutlines *outlines = nullptr;
    // Loaded on first use: a board shown pixel for pixel never needs them.
    if (set == QLatin1String("Standard")) {
        if (!m_standardOutlines)
            m_standardOutlines =
                PieceOutlines::load(QStringLiteral(":/pieces/standard"), PieceOutlines::Look::Flat);
        outlines = &*m_standardOutlines;
    } else if (set == QLatin1String("Vistaglen")) {
        if (!m_vistaglenOutlines)
            m_vistaglenOutlines = PieceOutlines::load(QStringLiteral(":/pieces/vistaglen"),
                                                      PieceOutlines::Look::Shaded);
        outlines = &*m_vistaglenOutlines;
    }
    if (!outlines)
        return {};
    const QString key = set + letter;
    auto found = m_pieceImages.constFind(key);
    if (found == m_pieceImages.constEnd())
        found = m_pieceImages.insert(key, outlines->render(letter, m_imageScale));
    return *found;
}

void BoardWidget::paintEvent(QPaintEvent *event)
{
    // Paints the kept PicBoard and does not compose the board again. PicBoard keeps its
    // pixels, so an uncovered window shows what it showed; composing here instead would
    // wipe a banner, a framed square or an animation frame at every update() we ask for.
    QPainter painter(this);
    // The painter's own scale is the device pixel ratio of what is painted on: the
    // screen's, or that of an image the widget is rendered into.
    const qreal ratio = painter.deviceTransform().m11();
    const qreal scale = m_zoom * ratio;
    if (scale == 1.0) {
        painter.drawImage(0, 0, m_renderer.picBoard());
        return;
    }

    if (scale != m_imageScale) {
        m_imageScale = scale;
        m_pieceImages.clear();
    }
    const plv::BoardGeometry geometry(scale);
    const QRect clip =
        QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio)
            .toAlignedRect();
    // From here on one unit is one device pixel, so that edges land where the geometry
    // puts them and piece pictures are copied without resampling.
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.fillRect(clip, QColor(plv::ToRgb(plv::Palette16[plv::LightGrey])));
    m_renderer.boardScene().paint(
        painter, geometry, clip,
        [this](const QString &set, QChar letter) { return pieceImage(set, letter); });
}

void BoardWidget::mousePressEvent(QMouseEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    const QPointF pixel = plv::BoardGeometry(m_zoom * ratio).boardPixelAt(event->position(), ratio);
    Q_EMIT pressed(pixel.x(), pixel.y());
}
