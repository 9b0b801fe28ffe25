// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/puzzlekey.h"

#include "common/gamestate.h"
#include "common/numbers.h"

#include <QCryptographicHash>

namespace plv {

quint64 puzzleKey(QStringView position, QStringView moves)
{
    QByteArray text = position.left(PositionWidth).toLatin1();
    text.append('|');
    for (qsizetype at = 0; at + 1 <= moves.size(); at += MoveSlotWidth) {
        const QString slot = moves.mid(at, MoveSlotWidth).trimmed().toString();
        // The game stops at the first entry whose number is 0; so does the key.
        if (parseLeadingNumber(slot) == 0)
            break;
        text.append(slot.toLatin1()).append(' ');
    }
    // The first eight bytes of SHA-256: 64 bits keep a collision among millions of
    // puzzles at odds of about one in a million, and fit an SQLite integer.
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    quint64 key = 0;
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | quint8(digest[i]);
    return key;
}

QString puzzleKeyText(quint64 key)
{
    return QStringLiteral("%1").arg(key, 16, 16, QLatin1Char('0'));
}

quint64 puzzleKeyFromText(QStringView text)
{
    if (text.size() != 16)
        return 0;
    bool ok = false;
    const quint64 key = text.toULongLong(&ok, 16);
    return ok ? key : 0;
}

} // namespace plv
