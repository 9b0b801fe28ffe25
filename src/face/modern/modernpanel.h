// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>

class MarkGridWidget;
class QGridLayout;
class QAction;
class QLabel;
class QToolButton;
class TallyBarWidget;

namespace plv {
class ScorePanel;
struct GameState;
} // namespace plv

// The modern window's panel, in words: where the user is ("Ploverly I · Book 2 · Puzzle 3
// of 10"), what to do now, the counters under their captions ("Hits", "Attempts", "Hit
// rate"), the score grid with its legend, and the score bar. It shows what the game state
// and the score panel hold (PlaySummary) and changes neither. Its texts take the panel's
// font, so that a larger font makes all of it larger.
class ModernPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ModernPanel(QWidget *parent = nullptr);

    void showGame(const plv::GameState &state, const plv::ScorePanel &panel);
    void setScoreBarVisible(bool visible);
    // "Reviews due today: N"; without a count (not read yet, or no history to read) the
    // line is hidden.
    void showDueReviews(std::optional<int> count);

    MarkGridWidget *grid() const { return m_grid; }
    TallyBarWidget *scoreBar() const { return m_scoreBar; }
    QLabel *statusLabel() const { return m_statusLabel; }
    // The button under the status line that gives a hint: it shows and triggers `hint`.
    void setHintAction(QAction *hint);
    QToolButton *hintButton() const { return m_hintButton; }

    // As wide as its widest line that cannot wrap (the score grid, as a rule), and as high
    // as its texts need at that width.
    QSize sizeHint() const override;

Q_SIGNALS:
    void bookPressed(int book);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The place in a font a little larger than the panel's.
    void showPlaceLarger();

    QLabel *m_placeLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QToolButton *m_hintButton = nullptr;
    // The figures under their captions; further lines of figures go into this grid.
    QGridLayout *m_figures = nullptr;
    QLabel *m_hitsValue = nullptr;
    QLabel *m_attemptsValue = nullptr;
    QLabel *m_hitRateValue = nullptr;
    QLabel *m_dueLabel = nullptr;
    MarkGridWidget *m_grid = nullptr;
    TallyBarWidget *m_scoreBar = nullptr;
};
