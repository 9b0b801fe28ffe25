// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>

class QWidget;

// Shows a client area of controls placed at fixed pixel positions at a zoom: every direct
// child keeps its designed place, size, font, column widths and row heights, multiplied
// by the zoom, so that the layout looks as designed at any size. The board scales itself
// (BoardWidget::setZoom); picture labels stretch their pictures. Children built later are
// taken at the design size they are built with, the next time apply() runs. The children
// must live as long as the client (none is removed while the window lives).
class ClientZoom
{
public:
    explicit ClientZoom(QWidget *client);

    // Shows the client area `zoom` times its designed size (1 = as designed).
    void apply(qreal zoom);

private:
    struct Design
    {
        QRect geometry;
        QFont font;
        bool ownFont = false;
        bool fixedSize = false;
        int minimumWidth = 0;
        QList<int> columns;
        QList<int> rows;
    };

    Design designOf(QWidget *widget) const;

    QWidget *m_client;
    QFont m_clientFont;
    QHash<QWidget *, Design> m_design;
    qreal m_zoom = 1.0;
};
