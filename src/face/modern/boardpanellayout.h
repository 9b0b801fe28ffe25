// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <memory>

// Lays out a square board and a panel: the board as the largest square the space allows,
// the panel beside it to the right, or below it where that gives the board more room (a
// window taller than wide). The panel always gets the height its width needs, so nothing in
// it is cut; the board never gets less than its minimum size. The space's minimum is the
// board's minimum beside the panel.
class BoardPanelLayout : public QLayout
{
    Q_OBJECT
public:
    explicit BoardPanelLayout(QWidget *parent = nullptr);
    ~BoardPanelLayout() override;

    // Add the board first (addWidget), then the panel.
    // Where the panel went at the last layout.
    bool panelBelow() const { return m_panelBelow; }
    // The space a board of `side` pixels needs with the panel beside it.
    QSize sizeForBoard(int side) const;

    // QLayout
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // The panel's width beside the board, and its height for a width.
    int panelWidth() const;
    int panelHeight(int width) const;

    std::unique_ptr<QLayoutItem> m_board;
    std::unique_ptr<QLayoutItem> m_panel;
    bool m_panelBelow = false;
};
