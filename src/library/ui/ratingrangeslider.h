// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

// A rating range chosen with two handles over the library's rating distribution, drawn as
// bars behind them: the bars inside the range stand out. A press moves the nearer handle
// there and a drag moves it on; Left and Right (with Shift, ten times as far) move the
// handle last used by one step.
class RatingRangeSlider : public QWidget
{
    Q_OBJECT

public:
    explicit RatingRangeSlider(QWidget *parent = nullptr);

    // Puzzles per rating, in order of rating; sets the ends of the scale to the lowest and
    // highest rating, and the range to all of it.
    void setDistribution(const QList<QPair<int, qint64>> &counts);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int lowest() const { return m_lowest; }
    int highest() const { return m_highest; }
    // Moves the handles, kept within the scale and in order.
    void setRange(int minimum, int maximum);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void rangeChanged(int minimum, int maximum);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The step of the bars and of the keys.
    static constexpr int Step = 25;

    QRect track() const;
    int ratingAt(int x) const;
    int xOf(int rating) const;
    void moveHandle(bool upper, int rating);

    QList<qint64> m_bars;
    int m_lowest = 0;
    int m_highest = 3000;
    int m_minimum = 0;
    int m_maximum = 3000;
    bool m_upperActive = false;
};
