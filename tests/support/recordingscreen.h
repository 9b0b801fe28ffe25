// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/gamestate.h"
#include "common/screen.h"

#include <QStringList>
#include <functional>

namespace plv::test {

// A screen that draws nothing and writes every call into `calls` ("showBoard",
// "movePiece 5,7 5,5 p", "drawBox 5,5", "showBanner text", "setScoreBarVisible(false)", ...).
// Score refreshes are counted, not logged, since nearly every step makes one.
class RecordingScreen : public Screen
{
public:
    void showBoard() override { record(QStringLiteral("showBoard")); }
    void redrawBoard() override { record(QStringLiteral("redrawBoard")); }
    void setBoardSize() override { record(QStringLiteral("setBoardSize")); }
    void drawEmptyBoard() override { record(QStringLiteral("drawEmptyBoard")); }
    void movePiece(qint16 startColumn, qint16 startRow, qint16 endColumn, qint16 endRow,
                   QChar piece) override;
    void drawBox(qint16 col, qint16 row) override;
    void showBanner(const QString &text) override { record(QStringLiteral("showBanner ") + text); }
    void bookFileFinished() override { record(QStringLiteral("bookFileFinished")); }
    void showScores() override { ++scoreRefreshes; }
    void setScoreBarVisible(bool visible) override;

    // Only the moves, in order.
    QStringList moves() const;

    QStringList calls;
    int scoreRefreshes = 0;
    bool scoreBarVisible = true;
    // Runs at every logged call, after it is recorded: to look at the state the call
    // sees, or to make it fail by throwing.
    std::function<void(const QString &call)> onCall;
    // Runs inside every movePiece, e.g. to let time pass or to post a click.
    std::function<void()> onMovePiece;
    // When set, movePiece keeps the renderer's promise to clear pieceMoving at its end.
    GameState *state = nullptr;

private:
    void record(const QString &call);
};

} // namespace plv::test
