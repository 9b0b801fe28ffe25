// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingscreen.h"

namespace plv::test {

// The call is appended before onCall runs, so a call whose hook throws is still in the list. The
// failure test for saveDragSpeed relies on this.
void RecordingScreen::record(const QString &call)
{
    calls << call;
    if (onCall)
        onCall(call);
}

void RecordingScreen::showCBoard()
{
    record(QStringLiteral("showCBoard"));
}

void RecordingScreen::redrawBoard()
{
    record(QStringLiteral("redrawBoard"));
}

void RecordingScreen::setBoardSize()
{
    record(QStringLiteral("setBoardSize"));
}

void RecordingScreen::drawRollUpBoard()
{
    record(QStringLiteral("drawRollUpBoard"));
}

void RecordingScreen::movePiece(qint16, qint16, qint16, qint16, QChar)
{
    record(QStringLiteral("movePiece"));
}

void RecordingScreen::drawBox(qint16, qint16)
{
    record(QStringLiteral("drawBox"));
}

// The spoken text goes into the record, so a test can check what was said and not only that
// something was said.
void RecordingScreen::bSay(const QString &text)
{
    record(QStringLiteral("bSay(%1)").arg(text));
}

void RecordingScreen::showScores()
{
    record(QStringLiteral("showScores"));
}

// The argument is kept because showing and hiding the bar would otherwise record the same name.
void RecordingScreen::setScoreBarVisible(bool visible)
{
    record(visible ? QStringLiteral("setScoreBarVisible(true)")
                   : QStringLiteral("setScoreBarVisible(false)"));
}

} // namespace plv::test
