// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/puzzlekey.h"

#include <QString>
#include <gtest/gtest.h>

using namespace plv;

namespace {

const QString Position =
    QStringLiteral("**k*c**r************PCP*****PPP*********************************");

// Pads a move line with spaces to the 512 characters of a record's moves column, so each case
// passes the whole column as a record holds it.
QString moves(const QString &line)
{
    return line.leftJustified(512, u' ');
}

TEST(PuzzleKey, DependsOnPositionAndLineOnly)
{
    // The key every case below is compared against: the same position with the line "1517 1816 0".
    const quint64 key = puzzleKey(Position, moves(QStringLiteral("1517 1816 0")));
    struct Case
    {
        const char *name;
        QString position;
        QString moves;
        bool same;
    };
    QString otherPosition = Position;
    // The other position differs from Position in one character only, on the first square.
    otherPosition[0] = u'r';
    const Case cases[] = {
        {"same line, what follows its end differs", Position,
         moves(QStringLiteral("1517 1816 0    4444 ")), true},
        {"same line, blanks inside a slot", Position, moves(QStringLiteral("1517 1816  0   ")),
         true},
        {"another move", Position, moves(QStringLiteral("1517 1815 0")), false},
        {"a shorter line", Position, moves(QStringLiteral("1517 0")), false},
        {"another position", otherPosition, moves(QStringLiteral("1517 1816 0")), false},
    };
    // A case passes when its key equals the reference key exactly when `same` is true.
    for (const Case &c : cases)
        EXPECT_EQ(puzzleKey(c.position, c.moves) == key, c.same) << c.name;
}

TEST(PuzzleKey, TextRoundTrips)
{
    const quint64 key = puzzleKey(Position, moves(QStringLiteral("1517 1816 0")));
    const QString text = puzzleKeyText(key);
    EXPECT_EQ(text.size(), 16);
    EXPECT_EQ(puzzleKeyFromText(text), key);
    // The text is padded with zeros to its fixed 16 characters, so a key of 1 gets fifteen leading
    // zeros.
    EXPECT_EQ(puzzleKeyText(1), QStringLiteral("0000000000000001"));
    // Empty, too short, non-digit and 17-character text all read back as 0 instead of as a key.
    for (const char *bad : {"", "123", "zzzzzzzzzzzzzzzz", "00000000000000001"})
        EXPECT_EQ(puzzleKeyFromText(QString::fromLatin1(bad)), 0u) << bad;
}

} // namespace
