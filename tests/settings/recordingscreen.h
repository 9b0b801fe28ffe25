// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/screen.h"

#include <QStringList>
#include <functional>

namespace plv::test {

// A screen that draws nothing and records every call by name, with its argument where
// the order of calls alone would not tell ("setScoreBarVisible(false)").
class RecordingScreen : public Screen
{
public:
    void showCBoard() override;
    void redrawBoard() override;
    void setBoardSize() override;
    void drawRollUpBoard() override;
    void movePiece(qint16 startCol, qint16 startRow, qint16 endCol, qint16 endRow,
                   QChar piece) override;
    void drawBox(qint16 col, qint16 row) override;
    void bSay(const QString &text) override;
    void showScores() override;
    void setScoreBarVisible(bool visible) override;

    QStringList calls;
    // Runs at every call, after it is recorded: to look at the state the call sees, or to
    // make it fail by throwing.
    std::function<void(const QString &call)> onCall;

private:
    void record(const QString &call);
};

} // namespace plv::test
