// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/puzzletext.h"

namespace plv::test {

// Square names index as 8 × rank + file, so "e1" is 4 and "e8" is 60; names are not checked.
QString positionText(std::initializer_list<std::pair<const char *, char>> pieces)
{
    QString text(64, u'*');
    for (const auto &[square, piece] : pieces) {
        const int file = square[0] - 'a';
        const int rank = square[1] - '1';
        text[8 * rank + file] = QChar::fromLatin1(piece);
    }
    return text;
}

// Padding never truncates, so an entry over five characters shifts every later slot.
QString moveText(std::initializer_list<const char *> entries)
{
    QString text;
    for (const char *entry : entries)
        text += QString::fromLatin1(entry).leftJustified(5, u' ');
    return text;
}

} // namespace plv::test
