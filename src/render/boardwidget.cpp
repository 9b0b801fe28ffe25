// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boardwidget.h"

#include "common/palette.h"
#include "render/boardrenderer.h"
#include "render/raster.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString BoardName = QStringLiteral("Chess board");

} // namespace

BoardWidget::BoardWidget(const plv::BoardRenderer &renderer, QWidget *parent)
    : QWidget(parent), m_renderer(renderer)
{
    setFixedSize(plv::BoardRenderer::BoardWidth, plv::BoardRenderer::BoardHeight);
    // The image covers the whole widget; nothing underneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(BoardName);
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
    // Over the image, not on PicBoard: the cursor is no part of what the game draws and
    // must not stay behind in a banner or an animation frame.
    if (m_cursorShown && hasFocus())
        paintCursor(painter);
}

void BoardWidget::paintCursor(QPainter &painter) const
{
    // The marks lie on the square's outer edge lines and the lines just outside them,
    // where no piece draws, and stop short of the middle of each edge.
    constexpr int Thick = 2;
    constexpr int Arm = 8;
    const QRect square = plv::BoardGeometry::squareRect(m_cursor);
    const QRect outer = square.adjusted(-1, -1, 0, 0);
    const QColor colour(plv::ToRgb(plv::Palette16[plv::LightBlue]));
    for (const QPoint corner :
         {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
        const int x = corner.x() == outer.left() ? outer.left() : outer.right() - Arm + 1;
        const int y = corner.y() == outer.top() ? outer.top() : outer.bottom() - Arm + 1;
        const int edgeX = corner.x() == outer.left() ? outer.left() : outer.right() - Thick + 1;
        const int edgeY = corner.y() == outer.top() ? outer.top() : outer.bottom() - Thick + 1;
        painter.fillRect(QRect(x, edgeY, Arm, Thick), colour);
        painter.fillRect(QRect(edgeX, y, Thick, Arm), colour);
    }
}

void BoardWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointF pixel = boardPixelAt(event->position(), devicePixelRatioF());
    if (const auto square = plv::BoardGeometry::squareAt(pixel.x(), pixel.y()))
        m_cursor = *square;
    if (std::exchange(m_cursorShown, false))
        update();
    Q_EMIT pressed(pixel.x(), pixel.y());
}

void BoardWidget::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool press = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                        event->key() == Qt::Key_Space) &&
                       (plain || modifiers == Qt::ShiftModifier);
    int columns = 0;
    int rows = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        columns = -1;
        break;
    case Qt::Key_Right:
        columns = 1;
        break;
    case Qt::Key_Up:
        rows = -1;
        break;
    case Qt::Key_Down:
        rows = 1;
        break;
    default:
        break;
    }
    const bool arrow = plain && (columns != 0 || rows != 0);
    if (!press && !arrow) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!m_cursorShown) {
        // The first key only shows where the cursor is, so that nothing is pressed on a
        // square the user has not seen.
        m_cursorShown = true;
        update();
        Q_EMIT cursorMoved(m_cursor.col, m_cursor.row);
        return;
    }
    if (arrow) {
        moveCursor(columns, rows);
        return;
    }
    // Every mouse button acts the same on the board, so Shift+Enter presses like Enter.
    const QPoint middle = plv::BoardGeometry::squareMiddle(m_cursor);
    Q_EMIT pressed(middle.x(), middle.y());
    // Moving on to the next puzzle hands the focus to the score grid; someone playing from
    // the keyboard keeps it on the board.
    setFocus(Qt::OtherFocusReason);
}

void BoardWidget::moveCursor(int columns, int rows)
{
    const plv::GridSquare moved{qint16(std::clamp(m_cursor.col + columns, 1, 8)),
                                qint16(std::clamp(m_cursor.row + rows, 1, 8))};
    if (moved == m_cursor)
        return;
    m_cursor = moved;
    update();
    Q_EMIT cursorMoved(m_cursor.col, m_cursor.row);
}

void BoardWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_cursorShown)
        update();
}

void BoardWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_cursorShown)
        update();
}

void BoardWidget::announce(const QString &words)
{
    // Screen readers speak a change of the focused widget's name; the description, which
    // holds the whole position, is read on request.
    setAccessibleName(BoardName + QStringLiteral(": ") + words);
}
