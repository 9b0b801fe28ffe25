// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recordingscreen.h"

namespace plv::test {

void RecordingScreen::movePiece(qint16 startCol, qint16 startRow, qint16 endCol, qint16 endRow,
                                QChar piece)
{
    calls << QStringLiteral("movePiece %1,%2 %3,%4 %5")
                 .arg(startCol)
                 .arg(startRow)
                 .arg(endCol)
                 .arg(endRow)
                 .arg(piece);
    if (onMovePiece)
        onMovePiece();
    if (state)
        state->PieceMoving = false;
}

void RecordingScreen::drawBox(qint16 col, qint16 row)
{
    calls << QStringLiteral("drawBox %1,%2").arg(col).arg(row);
}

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
