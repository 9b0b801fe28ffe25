// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boardwidget.h"

#include "common/palette.h"
#include "render/boardrenderer.h"
#include "render/boardscale.h"
#include "render/raster.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The squares with the edge line after the last one.
constexpr int SquaresSide = 8 * plv::BoardGeometry::SquareSize + 1;

} // namespace

BoardWidget::BoardWidget(const plv::BoardRenderer &renderer, QWidget *parent)
    : QWidget(parent), m_renderer(renderer)
{
    setZoom(1.0);
    // The board covers the whole widget; nothing underneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Chess board"));
    connect(&renderer, &plv::BoardRenderer::boardSurfaceChanged, this, &BoardWidget::onChanged);
}

void BoardWidget::setZoom(qreal zoom)
{
    m_fitted = false;
    m_zoom = zoom;
    setFixedSize(int(std::lround(plv::BoardRenderer::BoardWidth * zoom)),
                 int(std::lround(plv::BoardRenderer::BoardHeight * zoom)));
    update();
}

void BoardWidget::fitSquares()
{
    m_fitted = true;
    setMinimumSize(SquaresSide, SquaresSide);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_zoom = qreal(width()) / SquaresSide;
    update();
}

void BoardWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_fitted)
        m_zoom = qreal(width()) / SquaresSide;
}

void BoardWidget::setMarks(const QList<Mark> &marks)
{
    if (marks == m_marks)
        return;
    m_marks = marks;
    update();
}

void BoardWidget::setBanner(const QString &text)
{
    if (text == m_banner)
        return;
    m_banner = text;
    update();
}

QPointF BoardWidget::boardPixelAt(QPointF position, qreal devicePixelRatio)
{
    return plv::BoardScale(devicePixelRatio).boardPixelAt(position, devicePixelRatio);
}

int BoardWidget::boardPixelOf(int device, qreal devicePixelRatio)
{
    return plv::BoardScale(devicePixelRatio).boardPixelOf(device);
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
    // Paints the kept boardSurface and does not compose the board again. boardSurface keeps its
    // pixels, so an uncovered window shows what it showed; composing here instead would
    // wipe a banner, a framed square or an animation frame at every update() we ask for.
    QPainter painter(this);
    // The painter's own scale is the device pixel ratio of what is painted on: the
    // screen's, or that of an image the widget is rendered into.
    const qreal ratio = painter.deviceTransform().m11();
    const plv::BoardScale scale(m_zoom * ratio);
    if (scale.scale() == 1.0) {
        painter.drawImage(0, 0, m_renderer.boardSurface());
    } else {
        if (scale.scale() != m_imageScale) {
            m_imageScale = scale.scale();
            m_pieceImages.clear();
        }
        const QRect clip =
            QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio)
                .toAlignedRect();
        // From here on one unit is one device pixel, so that edges land where the scale
        // puts them and piece pictures are copied without resampling.
        painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.fillRect(clip, QColor(plv::toRgb(plv::Palette16[plv::LightGrey])));
        m_renderer.boardScene().paint(
            painter, scale, clip,
            [this](const QString &set, QChar letter) { return pieceImage(set, letter); });
    }
    // Over the board, not on boardSurface: the cursor is no part of what the game draws and
    // must not stay behind in a banner or an animation frame.
    if (!m_marks.isEmpty())
        paintMarks(painter, scale);
    if (!m_banner.isEmpty())
        paintBanner(painter, scale);
    if (m_cursorShown && hasFocus())
        paintCursor(painter, scale);
}

void BoardWidget::paintMarks(QPainter &painter, const plv::BoardScale &scale) const
{
    for (const Mark &mark : m_marks) {
        const QRect square = scale.toDevice(plv::BoardGeometry::squareRect(mark.square));
        const int thick = std::max(2, square.width() / 10);
        painter.fillRect(square.x(), square.y(), square.width(), thick, mark.color);
        painter.fillRect(square.x(), square.bottom() - thick + 1, square.width(), thick,
                         mark.color);
        painter.fillRect(square.x(), square.y(), thick, square.height(), mark.color);
        painter.fillRect(square.right() - thick + 1, square.y(), thick, square.height(),
                         mark.color);
    }
}

void BoardWidget::paintBanner(QPainter &painter, const plv::BoardScale &scale) const
{
    // The look of the renderer's banner, with its shadow below, but wrapped to the squares
    // instead of running on past them.
    const QColor cyan(plv::toRgb(plv::Palette16[plv::LightCyan]));
    const QRect panel = scale.toDevice(QRect(0, 0, SquaresSide, 51));
    painter.fillRect(scale.toDevice(QRect(5, 51, SquaresSide - 5, 5)), Qt::black);
    painter.fillRect(panel, cyan);
    QFont font = m_renderer.boardFont();
    font.setPixelSize(std::max(1, int(std::lround(11 * scale.scale()))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int margin = scale.toDevice(5);
    painter.drawText(panel.adjusted(margin, 0, -margin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_banner);
}

void BoardWidget::paintCursor(QPainter &painter, const plv::BoardScale &scale) const
{
    // The marks lie on the square's outer edge lines and the lines just outside them,
    // where no piece draws, and stop short of the middle of each edge.
    constexpr int Thick = 2;
    constexpr int Arm = 8;
    const QRect square = plv::BoardGeometry::squareRect(m_cursor);
    const QRect outer = square.adjusted(-1, -1, 0, 0);
    const QColor colour(plv::toRgb(plv::Palette16[plv::LightBlue]));
    for (const QPoint corner :
         {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
        const int x = corner.x() == outer.left() ? outer.left() : outer.right() - Arm + 1;
        const int y = corner.y() == outer.top() ? outer.top() : outer.bottom() - Arm + 1;
        const int edgeX = corner.x() == outer.left() ? outer.left() : outer.right() - Thick + 1;
        const int edgeY = corner.y() == outer.top() ? outer.top() : outer.bottom() - Thick + 1;
        painter.fillRect(scale.toDevice(QRect(x, edgeY, Arm, Thick)), colour);
        painter.fillRect(scale.toDevice(QRect(edgeX, y, Thick, Arm)), colour);
    }
}

void BoardWidget::mousePressEvent(QMouseEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    const QPointF pixel = plv::BoardScale(m_zoom * ratio).boardPixelAt(event->position(), ratio);
    if (const auto square = plv::BoardGeometry::squareAt(pixel.x(), pixel.y()))
        m_cursor = *square;
    if (std::exchange(m_cursorShown, false))
        update();
    Q_EMIT pressed(pixel.x(), pixel.y());
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as this event alone, and QWidget's
    // own handler would pass it on as a press. A quick second click after a finished
    // puzzle would then be judged on the next puzzle before the user has seen it.
    event->accept();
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
    // A held Enter repeats; like the second press of a double click, a repeat must not be
    // judged on the puzzle that the first press moved on to.
    if (press && event->isAutoRepeat())
        return;
    if (!m_cursorShown && !(press && m_pressAnywhere)) {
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
    setAccessibleName(tr("Chess board: %1").arg(words));
}
