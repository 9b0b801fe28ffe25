// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/ui/scorebarwidget.h"

#include "render/raster.h"
#include "score/scorepanel.h"

#include <QPainter>

ScoreBarWidget::ScoreBarWidget(QWidget *parent)
    : QWidget(parent),
      m_image(plv::ScorePanel::ScoreBarWidth, plv::ScorePanel::ScoreBarHeight, QImage::Format_RGB32)
{
    m_image.fill(palette().window().color());
    setFixedSize(m_image.size());
}

void ScoreBarWidget::showPanel(const plv::ScorePanel &panel)
{
    QPainter painter(&m_image);
    for (const plv::ScoreBox &box : panel.scoreBar) {
        // Boxes include neither their right nor their bottom edge: the widths are the
        // differences of the corners, so 4 pixels a puzzle.
        painter.fillRect(QRect(QPoint(box.x1, box.y1), QPoint(box.x2 - 1, box.y2 - 1)),
                         QColor(plv::toRgb(plv::Palette16[box.color])));
    }
    update();
}

void ScoreBarWidget::paintEvent(QPaintEvent *)
{
    // Stretched when the window is zoomed; the boxes are plain rectangles, so nearest
    // pixels keep their edges sharp.
    QPainter(this).drawImage(rect(), m_image);
}
