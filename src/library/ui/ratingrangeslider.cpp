// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/ratingrangeslider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The track is inset by this width on both sides, so a handle centred on either end is still drawn
// whole.
constexpr int HandleWidth = 8;

} // namespace

// StrongFocus lets the slider take focus by tab or click, which keyPressEvent() and the focus
// frame in paintEvent() need.
RatingRangeSlider::RatingRangeSlider(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Rating range"));
}

QSize RatingRangeSlider::sizeHint() const
{
    return {360, 80};
}

QSize RatingRangeSlider::minimumSizeHint() const
{
    return {160, 48};
}

// The scale is rounded out to whole steps, one bar per step. For ratings from 412 to 3187, lowest
// = 400 and highest = (127 + 1) × 25 = 3200, giving 112 bars; 3187 lands in bar (3187 − 400) / 25
// = 111. The counts must come in rising order of rating. An empty list gives 0–3000 with no bars.
// The range is always reset to the whole scale, and rangeChanged is emitted.
void RatingRangeSlider::setDistribution(const QList<QPair<int, qint64>> &counts)
{
    m_bars.clear();
    if (counts.isEmpty()) {
        m_lowest = 0;
        m_highest = 3000;
    } else {
        m_lowest = counts.constFirst().first / Step * Step;
        m_highest = (counts.constLast().first / Step + 1) * Step;
        m_bars.fill(0, (m_highest - m_lowest) / Step);
        for (const auto &[rating, count] : counts)
            m_bars[(rating - m_lowest) / Step] += count;
    }
    m_minimum = m_lowest;
    m_maximum = m_highest;
    update();
    Q_EMIT rangeChanged(m_minimum, m_maximum);
}

// The minimum is clamped first, then the maximum to at least that minimum, so the handles never
// cross: setRange(2000, 1500) gives 2000–2000. Nothing is emitted when the range is unchanged,
// which ends the round trip between the slider and the dialog's spin boxes.
void RatingRangeSlider::setRange(int minimum, int maximum)
{
    minimum = std::clamp(minimum, m_lowest, m_highest);
    maximum = std::clamp(maximum, minimum, m_highest);
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    update();
    Q_EMIT rangeChanged(m_minimum, m_maximum);
}

QRect RatingRangeSlider::track() const
{
    return rect().adjusted(HandleWidth, 2, -HandleWidth, -2);
}

// The product is taken in 64 bits so that a wide track times a wide span cannot overflow. The span
// is kept at least 1 to avoid dividing by zero.
int RatingRangeSlider::xOf(int rating) const
{
    const QRect area = track();
    const int span = std::max(1, m_highest - m_lowest);
    return area.left() + int(qint64(rating - m_lowest) * area.width() / span);
}

// The inverse of xOf(), not rounded to a step. A press in the margins or beyond clamps to the
// nearer end of the scale.
int RatingRangeSlider::ratingAt(int x) const
{
    const QRect area = track();
    const int span = m_highest - m_lowest;
    const int rating = m_lowest + int(qint64(x - area.left()) * span / std::max(1, area.width()));
    return std::clamp(rating, m_lowest, m_highest);
}

// Remembers the handle for the arrow keys and the focus frame. A handle pushed past the other
// stops where the other stands.
void RatingRangeSlider::moveHandle(bool upper, int rating)
{
    m_upperActive = upper;
    if (upper)
        setRange(m_minimum, std::max(rating, m_minimum));
    else
        setRange(std::min(rating, m_maximum), m_maximum);
}

// Bar heights scale against the tallest bar, which counts as at least 1, so all-zero bars cannot
// divide by zero. Each bar is at least one pixel wide.
void RatingRangeSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = track();
    const QPalette colours = palette();
    painter.fillRect(rect(), colours.base());
    const qint64 tallest =
        m_bars.isEmpty() ? 1
                         : std::max<qint64>(1, *std::max_element(m_bars.cbegin(), m_bars.cend()));
    for (qsizetype i = 0; i < m_bars.size(); ++i) {
        const int from = m_lowest + int(i) * Step;
        const int left = xOf(from);
        const int right = std::max(left + 1, xOf(from + Step) - 1);
        const int height = int(m_bars[i] * (area.height() - 4) / tallest);
        // A bar counts as chosen when any part of its step overlaps the range. With a range of
        // 1510–1600, the bar for 1500–1525 counts because 1525 > 1510, and so does the bar from
        // 1600.
        const bool chosen = from + Step > m_minimum && from <= m_maximum;
        painter.fillRect(QRect(QPoint(left, area.bottom() - height), QPoint(right, area.bottom())),
                         chosen ? colours.highlight() : colours.mid());
    }
    painter.setPen(colours.color(QPalette::WindowText));
    for (const int rating : {m_minimum, m_maximum}) {
        const int x = xOf(rating);
        painter.setBrush(colours.button());
        painter.drawRect(QRect(x - HandleWidth / 2, area.top(), HandleWidth, area.height()));
    }
    // The focus frame marks the handle that the arrow keys move.
    if (hasFocus()) {
        const int x = xOf(m_upperActive ? m_maximum : m_minimum);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRect(x - HandleWidth / 2 - 2, area.top() - 2, HandleWidth + 4, area.height() + 4));
    }
}

// With the handles together at 1000, a press at 1200 is equally far from both, so it takes the
// upper handle. Without that rule the lower handle would be chosen, and it cannot pass the upper
// one.
void RatingRangeSlider::mousePressEvent(QMouseEvent *event)
{
    const int rating = ratingAt(event->position().toPoint().x());
    // The nearer handle; between them at the same distance, the one the press is beyond.
    const bool upper = std::abs(rating - m_maximum) < std::abs(rating - m_minimum) ||
                       (m_minimum == m_maximum && rating > m_maximum);
    moveHandle(upper, rating);
}

// A drag keeps moving the handle chosen at the press, even after it passes the other handle's
// position.
void RatingRangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        moveHandle(m_upperActive, ratingAt(event->position().toPoint().x()));
}

// Left and Right move the active handle by 25, or 250 with Shift; setRange() keeps it on the
// scale. Keys not handled here go to QWidget.
void RatingRangeSlider::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? Step * 10 : Step;
    const int at = m_upperActive ? m_maximum : m_minimum;
    switch (event->key()) {
    case Qt::Key_Left:
        moveHandle(m_upperActive, at - step);
        break;
    case Qt::Key_Right:
        moveHandle(m_upperActive, at + step);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down choose the handle the arrows move.
        m_upperActive = event->key() == Qt::Key_Up;
        update();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
