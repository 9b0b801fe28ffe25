// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Draws the score grid's cells as the style does, but writes their text from the cell's
// left edge: the columns, 12 to 16 pixels wide, were measured for "On" and "10" without
// the margin of 3 pixels a side that the style keeps, which would cut both.
class ScoreCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where a cell's text is written, for a cell that covers `cell`.
    static QRect textRect(const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
