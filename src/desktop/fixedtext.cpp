// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/fixedtext.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// `text` as it fits in `width` pixels of `widget`'s font; the tooltip tells the whole of it
// when it does not.
QString fitted(QWidget *widget, const QString &text, int width, int flags)
{
    const QFontMetrics metrics(widget->font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, width, flags);
    widget->setToolTip(shown == text ? QString() : QString(text).remove(u'&'));
    return shown;
}

} // namespace

void FixedText::set(QLabel *label, const QString &text)
{
    label->setText(fitted(label, text, label->contentsRect().width(), 0));
}

void FixedText::set(QAbstractButton *button, const QString &text)
{
    // What the button's frame and margins take from its width.
    QStyleOptionButton option;
    option.initFrom(button);
    const int frame =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(), button).width();
    button->setText(fitted(button, text, button->width() - frame, Qt::TextShowMnemonic));
}
