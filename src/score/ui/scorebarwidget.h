// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace plv {
class ScorePanel;
}

// The score bar: red for missed puzzles, green for the other unsolved ones, black for
// the solved ones, drawn from the panel's boxes.
class ScoreBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScoreBarWidget(QWidget *parent = nullptr);

    void showPanel(const plv::ScorePanel &panel);
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
