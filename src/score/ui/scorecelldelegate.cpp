// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/ui/scorecelldelegate.h"

#include <QApplication>
#include <QPainter>

QRect ScoreCellDelegate::textRect(const QRect &cell)
{
    // One pixel off the top so that the text sits like the style's on rows of 13 pixels.
    return cell.adjusted(0, 1, 0, 0);
}

void ScoreCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget *view = cell.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    // Background, selection and focus frame as the style draws them; the text below.
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(
        group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect(cell.rect), int(cell.displayAlignment) | Qt::TextSingleLine, text);
    painter->restore();
}
