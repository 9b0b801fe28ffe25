// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "score/playsummary.h"

#include <QWidget>

// The modern score bar: the file's puzzles from the left, missed, then open, then solved,
// each in the score grid legend's colour and as long as its share, and the same in words
// for its tool tip and for screen readers.
class TallyBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TallyBarWidget(QWidget *parent = nullptr);

    void showTally(const plv::PlaySummary::Tally &tally);
    const plv::PlaySummary::Tally &tally() const { return m_tally; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    plv::PlaySummary::Tally m_tally;
};
