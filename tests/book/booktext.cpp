// SPDX-License-Identifier: GPL-3.0-or-later
#include "booktext.h"

#include <QStringBuilder>

namespace plv::test {

// Eight rows of eight squares, 64 bytes, exactly the position column's width, so recordLine
// neither pads nor cuts it.
const QByteArray SamplePosition = "***qc***"
                                  "****p***"
                                  "********"
                                  "********"
                                  "********"
                                  "********"
                                  "****P***"
                                  "****C***";
const QByteArray SampleMoves = "2545 7555 1458 0";

QByteArray recordLine(const RecordText &record)
{
    // Each column is space-padded to its width and cut if longer: 11+11+64+512, one score byte and
    // 49 spaces make 648.
    return record.book.leftJustified(11, ' ', true) + record.puzzle.leftJustified(11, ' ', true) +
           record.position.leftJustified(64, ' ', true) +
           record.moves.leftJustified(512, ' ', true) + record.score + QByteArray(49, ' ');
}

QByteArray bookText(const QByteArray &target, const std::vector<RecordText> &records)
{
    // The target line comes first, so with no records the text is that line alone.
    QByteArray text = target + "\r\n";
    for (const RecordText &record : records)
        text += recordLine(record) + "\r\n";
    return text;
}

} // namespace plv::test
