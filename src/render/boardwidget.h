// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/boardgeometry.h"
#include "render/pieceoutlines.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace plv {
class BoardRenderer;
class BoardScale;
} // namespace plv
class QPainter;

// The visible board: shows the renderer's boardSurface at 369 x 367 board pixels, without a
// border, and reports mouse presses in board pixels. At a zoom of 1 on a screen of one
// device pixel per logical pixel it paints boardSurface's pixels as they are; at any other
// size it draws what boardSurface shows (its BoardScene) for the device pixels it covers, the
// pieces from their outlines. Fitted to its squares it shows only the 64 squares, as large as
// its layout makes it. The renderer must outlive the widget.
//
// Over the board, and no part of boardSurface, it can frame squares in colours (marks) and
// show a banner of its own across the top of the squares.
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
    // A square framed over the board.
    struct Mark
    {
        plv::GridSquare square;
        QColor color;
        friend bool operator==(const Mark &, const Mark &) = default;
    };

    explicit BoardWidget(const plv::BoardRenderer &renderer, QWidget *parent = nullptr);

    // Shows the board `zoom` times as large (1 to 4), in logical pixels, at a fixed size.
    void setZoom(qreal zoom);
    // Shows the 64 squares with their edge lines (board pixels 0 to 192) and nothing beside
    // them, scaled to the widget's width; its height should match it. The widget takes any
    // size from 193 x 193 logical pixels up.
    void fitSquares();
    // Board pixels per logical pixel.
    qreal zoom() const { return m_zoom; }

    // Frames these squares until the marks are set again: a band inside each square's
    // edge, a tenth of a square thick (two device pixels at least).
    void setMarks(const QList<Mark> &marks);
    const QList<Mark> &marks() const { return m_marks; }
    // Shows `text` on a light cyan panel across the top of the squares, wrapped to their
    // width, until the banner is set to the empty text.
    void setBanner(const QString &text);
    const QString &banner() const { return m_banner; }

    // The board pixel shown under a press at `position` (logical pixels of the widget) at
    // a zoom of 1 on a screen with `devicePixelRatio` device pixels per logical one.
    static QPointF boardPixelAt(QPointF position, qreal devicePixelRatio);

    // The board pixel (column or row) that device pixel `device` shows at a zoom of 1:
    // the one under the device pixel's centre.
    static int boardPixelOf(int device, qreal devicePixelRatio);

    // Says `words` to a screen reader: they follow the board's name until the next ones.
    void announce(const QString &words);

    // While set, Enter and Space press the cursor's square at once, even before the cursor
    // shows: for a moment when any press does the same, wherever it lands.
    void setPressAnywhere(bool anywhere) { m_pressAnywhere = anywhere; }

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
    // The second press of a double click: no move click.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Asks for a repaint of what the renderer's last change touched.
    void onChanged();
    // The picture of a piece for the scale last painted, drawn once and kept.
    QImage pieceImage(const QString &set, QChar letter);

    // Corner marks around the cursor's square, clear of the pieces and of the middle of
    // the square's edges: board pixels placed by `scale`, on a painter in device pixels.
    void paintCursor(QPainter &painter, const plv::BoardScale &scale) const;
    void paintMarks(QPainter &painter, const plv::BoardScale &scale) const;
    void paintBanner(QPainter &painter, const plv::BoardScale &scale) const;
    void moveCursor(int columns, int rows);

    const plv::BoardRenderer &m_renderer;
    qreal m_zoom = 1.0;
    bool m_fitted = false;
    QList<Mark> m_marks;
    QString m_banner;
    qreal m_imageScale = 0.0;
    QHash<QString, QImage> m_pieceImages;
    std::optional<plv::PieceOutlines> m_standardOutlines;
    std::optional<plv::PieceOutlines> m_vistaglenOutlines;
    plv::GridSquare m_cursor{1, 1};
    bool m_cursorShown = false;
    bool m_pressAnywhere = false;
};
