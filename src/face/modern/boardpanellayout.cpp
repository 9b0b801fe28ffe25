// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/modern/boardpanellayout.h"

#include <QWidget>
#include <algorithm>

BoardPanelLayout::BoardPanelLayout(QWidget *parent) : QLayout(parent) {}

BoardPanelLayout::~BoardPanelLayout() = default;

void BoardPanelLayout::addItem(QLayoutItem *item)
{
    // The board comes first, then the panel; a third item has no place and goes at once.
    std::unique_ptr<QLayoutItem> taken(item);
    if (!m_board)
        m_board = std::move(taken);
    else if (!m_panel)
        m_panel = std::move(taken);
}

// Index 0 is always the board slot and 1 the panel slot, whichever of them is filled.
QLayoutItem *BoardPanelLayout::itemAt(int index) const
{
    if (index == 0)
        return m_board.get();
    if (index == 1)
        return m_panel.get();
    return nullptr;
}

QLayoutItem *BoardPanelLayout::takeAt(int index)
{
    // takeAt() hands ownership of the item to the caller and leaves its slot empty.
    if (index == 0)
        return m_board.release();
    if (index == 1)
        return m_panel.release();
    return nullptr;
}

int BoardPanelLayout::count() const
{
    return int(bool(m_board)) + int(bool(m_panel));
}

// A missing or empty panel has width 0, which also drops the gap beside it. Otherwise the panel
// gets the larger of its hint and its minimum, so a hint below the minimum cannot squeeze it.
int BoardPanelLayout::panelWidth() const
{
    if (!m_panel || m_panel->isEmpty())
        return 0;
    return std::max(m_panel->sizeHint().width(), m_panel->minimumSize().width());
}

int BoardPanelLayout::panelHeight(int width) const
{
    if (!m_panel || m_panel->isEmpty())
        return 0;
    // A panel whose height depends on its width gets the height for the width given. Below the
    // board this is the full space width; beside it, the panel's own width.
    if (m_panel->hasHeightForWidth())
        return std::max(m_panel->heightForWidth(width), m_panel->minimumSize().height());
    return std::max(m_panel->sizeHint().height(), m_panel->minimumSize().height());
}

QSize BoardPanelLayout::sizeForBoard(int side) const
{
    const QMargins margins = contentsMargins();
    // For example, with side 300, panel 200, spacing 6 and margins of 9 on each side, the width is
    // 300 + 6 + 200 + 18 = 524. The height is max(300, panelHeight(200)) + 18.
    const int panel = panelWidth();
    const int gap = panel > 0 ? spacing() : 0;
    return QSize(side + gap + panel, std::max(side, panelHeight(panel))) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize BoardPanelLayout::minimumSize() const
{
    return sizeForBoard(m_board ? m_board->minimumSize().width() : 0);
}

QSize BoardPanelLayout::sizeHint() const
{
    return sizeForBoard(
        m_board ? std::max(m_board->sizeHint().width(), m_board->minimumSize().width()) : 0);
}

void BoardPanelLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (!m_board)
        return;
    const QRect space = rect.marginsRemoved(contentsMargins());
    const int least = m_board->minimumSize().width();
    const int panel = panelWidth();
    const int gap = panel > 0 ? spacing() : 0;
    // Two candidates are compared. `beside` is the largest square left of the panel; `below` is
    // the largest square above a full-width panel. For a 400 x 700 space, a panel 150 wide needing
    // 100 height, and a gap of 6: beside = min(244, 700) = 244, below = min(400, 594) = 400, so
    // the panel goes below.
    const int beside = std::min(space.width() - panel - gap, space.height());
    const int belowHeight = panel > 0 ? panelHeight(space.width()) : 0;
    const int below = std::min(space.width(), space.height() - belowHeight - gap);
    // The strict comparison keeps the panel beside on a tie. Putting the panel below also needs
    // the space to be at least the panel's width.
    m_panelBelow = panel > 0 && below > beside && space.width() >= panel;
    if (m_panelBelow) {
        // The board never drops under its minimum, even if the square then takes more than the
        // free height. The panel gets whatever height remains under the board and the gap.
        const int side = std::max(least, below);
        m_board->setGeometry(QRect(space.x() + (space.width() - side) / 2, space.y(), side, side));
        m_panel->setGeometry(
            QRect(space.x(), space.y() + side + gap, space.width(), space.height() - side - gap));
        return;
    }
    const int side = std::max(least, beside);
    // Board and panel side by side in the middle of the space, the board in the middle of
    // its height; the panel takes the whole height, its contents from the top.
    const int left = space.x() + std::max(0, (space.width() - side - gap - panel) / 2);
    m_board->setGeometry(
        QRect(left, space.y() + std::max(0, (space.height() - side) / 2), side, side));
    // The panel may not have been added, and the board is then laid out alone.
    if (m_panel)
        m_panel->setGeometry(QRect(left + side + gap, space.y(), panel, space.height()));
}
