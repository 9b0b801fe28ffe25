// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <vector>

namespace plv::test {

// A playable position: white king e1, queen d1, pawn e2; black king e8, pawn e7.
extern const QByteArray SamplePosition;
// e2-e4, e7-e5, Qd1-h5, then the entry that ends the line.
extern const QByteArray SampleMoves;

// The columns of one record as a test wants them; the widths are filled in by recordLine.
struct RecordText
{
    QByteArray book = "1";
    QByteArray puzzle = "1";
    char score = 'x';
    QByteArray position = SamplePosition;
    QByteArray moves = SampleMoves;
};

// The record's 648 characters as the trainer writes them, without the line end.
QByteArray recordLine(const RecordText &record);

// A whole book file: the target line and the records, every line ending in CR LF.
QByteArray bookText(const QByteArray &target, const std::vector<RecordText> &records);

} // namespace plv::test
