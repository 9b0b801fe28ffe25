// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recordingscreen.h"

namespace plv::test {

// Appends before running onCall, so a hook that throws still leaves its call in calls.
void RecordingScreen::record(const QString &call)
{
    calls << call;
    if (onCall)
        onCall(call);
}

void RecordingScreen::movePiece(qint16 startCol, qint16 startRow, qint16 endCol, qint16 endRow,
                                QChar piece)
{
    record(QStringLiteral("movePiece %1,%2 %3,%4 %5")
               .arg(startCol)
               .arg(startRow)
               .arg(endCol)
               .arg(endRow)
               .arg(piece));
    if (onMovePiece)
        onMovePiece();
    // Cleared after onMovePiece runs, so that hook still sees pieceMoving as it was at the call.
    if (state)
        state->pieceMoving = false;
}

void RecordingScreen::drawBox(qint16 col, qint16 row)
{
    record(QStringLiteral("drawBox %1,%2").arg(col).arg(row));
}

void RecordingScreen::setScoreBarVisible(bool visible)
{
    // The flag is set before record, so an onCall hook already sees the new value.
    scoreBarVisible = visible;
    record(visible ? QStringLiteral("setScoreBarVisible(true)")
                   : QStringLiteral("setScoreBarVisible(false)"));
}

// Filters by the "movePiece" prefix, so it relies on the wording movePiece records.
QStringList RecordingScreen::moves() const
{
    QStringList result;
    for (const QString &call : calls) {
        if (call.startsWith(u"movePiece"))
            result << call;
    }
    return result;
}

} // namespace plv::test
