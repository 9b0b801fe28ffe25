// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "benchclock.h"
#include "common/gamestate.h"
#include "common/platform.h"
#include "common/screen.h"

#include <QString>
#include <cstdio>

// The game's seams with nothing behind them, so that a click costs only the game's own work
// (and what a benchmark switches on beside it).
namespace bench {

class QuietPlatform : public plv::Platform
{
public:
    void processPendingEvents() override {}
    void waitForEvents(double) override {}
    // Nothing here ends the program.
    void quit() override {}
    double clockSeconds() const override { return secondsSince(m_start); }
    void showMessage(const QString &text) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool confirm(const QString &) override { return false; }
    bool isSystemTrayAvailable() const override { return true; }

private:
    Clock::time_point m_start = Clock::now();
};

class QuietScreen : public plv::Screen
{
public:
    explicit QuietScreen(plv::GameState &state) : m_state(state) {}
    void showBoard() override {}
    void redrawBoard() override {}
    void setBoardSize() override {}
    void drawEmptyBoard() override {}
    // A move is over at once; like the renderer, it leaves no piece floating.
    void movePiece(qint16, qint16, qint16, qint16, QChar) override
    {
        m_state.floating = false;
        m_state.pieceMoving = false;
    }
    void drawBox(qint16, qint16) override {}
    void showBanner(const QString &) override {}
    void announce(const QString &) override {}
    void showScores() override {}
    void setScoreBarVisible(bool) override {}

private:
    plv::GameState &m_state;
};

} // namespace bench
