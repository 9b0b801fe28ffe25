// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/classic/clientzoom.h"

#include "render/boardwidget.h"

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <cmath>

namespace {

// Rounds to the nearest pixel instead of truncating: a design width of 25 at zoom 1.5 gives 37.5,
// which lround makes 38.
int scaled(int value, qreal zoom)
{
    return int(std::lround(value * zoom));
}

// The font comes by value, so the stored design font is never changed. A pixel-sized font scales
// in pixels and never falls below 1; 11 px at 1.25 gives 13.75, stored as 14 px. A point-sized
// font scales its point size without rounding.
QFont scaledFont(QFont font, qreal zoom)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), zoom)));
    else
        font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

} // namespace

// The client's font as built is kept, so each apply() scales from the design and not from the last
// zoomed font, where rounding would build up.
ClientZoom::ClientZoom(QWidget *client) : m_client(client), m_clientFont(client->font()) {}

ClientZoom::Design ClientZoom::designOf(QWidget *widget) const
{
    Design design;
    design.geometry = widget->geometry();
    design.font = widget->font();
    // WA_SetFont marks a font set on the widget itself. Widgets without it follow the client's
    // font, which apply() already scales.
    design.ownFont = widget->testAttribute(Qt::WA_SetFont);
    // Equal minimum and maximum sizes mean a fixed size. apply() fixes such a widget again at the
    // zoomed size, because setGeometry alone cannot move it off the size it is held at.
    design.fixedSize = widget->minimumSize() == widget->maximumSize();
    design.minimumWidth = widget->minimumWidth();
    if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        for (int col = 0; col < table->columnCount(); ++col)
            design.columns.append(table->columnWidth(col));
        for (int row = 0; row < table->rowCount(); ++row)
            design.rows.append(table->rowHeight(row));
    }
    return design;
}

void ClientZoom::apply(qreal zoom)
{
    // Nothing was ever zoomed: everything still stands as built.
    if (zoom == 1.0 && m_zoom == 1.0)
        return;
    // The zoom is stored before the loop. Once any zoom other than 1 has run, a later call at 1
    // passes the early return and puts everything back at its design size.
    m_zoom = zoom;
    m_client->setFont(scaledFont(m_clientFont, zoom));
    const auto children = m_client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *widget : children) {
        if (!m_design.contains(widget)) {
            // Built since the last time, at its design size; tables have their columns set
            // by now (the status row sets its widths at every activation, before this).
            m_design.insert(widget, designOf(widget));
        }
        // Every value below comes from the design and never from the widget's current state.
        // Zooming to 2 and then to 1.5 therefore ends exactly where zooming straight to 1.5 would.
        const Design &design = m_design[widget];
        if (design.ownFont)
            widget->setFont(scaledFont(design.font, zoom));
        const QPoint place(scaled(design.geometry.x(), zoom), scaled(design.geometry.y(), zoom));
        const QSize size(scaled(design.geometry.width(), zoom),
                         scaled(design.geometry.height(), zoom));

        // The board sizes its own drawing through setZoom. Here it only gets its zoomed place.
        if (auto *board = qobject_cast<BoardWidget *>(widget)) {
            board->setZoom(zoom);
            board->move(place);
            continue;
        }
        // Tables get their zoomed columns and rows here, then fall through to take their zoomed
        // geometry below.
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int col = 0; col < design.columns.size(); ++col)
                table->setColumnWidth(col, scaled(design.columns[col], zoom));
            for (int row = 0; row < design.rows.size(); ++row)
                table->setRowHeight(row, scaled(design.rows[row], zoom));
        }
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->pixmap().isNull()) {
            // A text label takes the size of its text in the zoomed font.
            label->move(place);
            label->setMinimumWidth(scaled(design.minimumWidth, zoom));
            label->adjustSize();
            continue;
        }
        // A label with a pixmap is a picture label. It falls through to the geometry step, and
        // scaled contents stretch the picture over its zoomed rectangle.
        if (label)
            label->setScaledContents(true);
        if (design.fixedSize)
            widget->setFixedSize(size);
        widget->setGeometry(QRect(place, size));
    }
}
