// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookreader.h"
#include "booktool/bookchecker.h"
#include "booktool/puzzleimporter.h"
#include "qtprinters.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using namespace plv;

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(PLOVERLY_TEST_DATA "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList texts(const QList<PuzzleImporter::Message> &messages)
{
    QStringList lines;
    for (const auto &message : messages)
        lines << QStringLiteral("%1: %2").arg(message.line).arg(message.text);
    return lines;
}

// Ranks given from 8 down to 1, as a board is drawn; the position column runs from rank 1.
QString position(std::initializer_list<const char *> ranksFromTop)
{
    QString text;
    for (const char *rank : ranksFromTop)
        text.prepend(QString::fromLatin1(rank));
    return text;
}

struct Expected
{
    QString position;
    QString moves;
};

// Reads the book the way the trainer does and compares each record's position and moves.
void expectRecords(const QByteArray &book, const std::vector<Expected> &expected)
{
    BookReader reader(book, QStringLiteral("imported"));
    EXPECT_EQ(reader.readTargetLine(), QStringLiteral("80"));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_FALSE(reader.atEnd());
        const BookRecord record = reader.readRecord();
        EXPECT_EQ(record.bookNo, QStringLiteral("1").leftJustified(11));
        EXPECT_EQ(record.puzzleNo, QString::number(i + 1).leftJustified(11));
        EXPECT_EQ(record.position, expected[i].position);
        EXPECT_EQ(record.moves, expected[i].moves.leftJustified(512));
        EXPECT_EQ(record.score, u'x');
        EXPECT_EQ(record.rest, QString(49, u' '));
    }
    EXPECT_TRUE(reader.atEnd());
    // Lines may end without mate; nothing else may be wrong.
    for (const BookProblem &problem : BookChecker::check(book, QStringLiteral("imported"))) {
        if (!problem.note)
            ADD_FAILURE() << problem.at.line << ":" << problem.at.column << ": "
                          << problem.message.toStdString();
    }
}

const QString BackRankMate = position({"******C*", "*****PPP", "********", "********", "********",
                                       "********", "*****ppp", "***r**c*"});

TEST(PuzzleImporter, FenLines)
{
    PuzzleImporter importer;
    importer.read(fixture("import-fen.txt"));
    EXPECT_EQ(texts(importer.errors()), QStringList());
    EXPECT_EQ(texts(importer.notes()),
              QStringList({"9: puzzle left out: move 1 (e7e8n): a promotion to a knight cannot be "
                           "stored: the trainer always makes a queen",
                           "0: book 1 holds 5 of ten puzzles; the trainer shows the missing ones "
                           "as empty boards"}));
    expectRecords(importer.bookText(),
                  {
                      {BackRankMate, "1484 0"},
                      {position({"R*BQCBKR", "PPPP*PPP", "**K*****", "****P***", "****p***",
                                 "*****k**", "pppp*ppp", "rkbqcb*r"}),
                       "1643 8766 1517 1816 0"},
                      // Black's mate, turned over, is white's.
                      {BackRankMate, "1484 0"},
                      // Black castles long: white's king goes to c1, then its rook to d1.
                      {position({"****C***", "********", "********", "********", "********",
                                 "********", "********", "r***c**r"}),
                       "1513 1114 0"},
                      {position({"C*******", "****p***", "********", "********", "********",
                                 "********", "********", "c*******"}),
                       "7585 0"},
                  });
}

TEST(PuzzleImporter, LichessRows)
{
    PuzzleImporter importer;
    importer.read(fixture("import-lichess.csv"));
    EXPECT_EQ(texts(importer.errors()), QStringList());
    EXPECT_EQ(texts(importer.notes()),
              QStringList({"6: puzzle un001 left out: move 2 (e7e8n): a promotion to a knight "
                           "cannot be stored: the trainer always makes a queen",
                           "8: puzzle ep002 left out: move 1 (e5d6): it takes en passant, which "
                           "the FEN's en passant field does not allow",
                           "9: puzzle ep003 left out: move 2 (e5d6): an en passant capture cannot "
                           "be stored: the trainer would leave the taken pawn on the board",
                           "0: book 1 holds 5 of ten puzzles; the trainer shows the missing ones "
                           "as empty boards"}));
    expectRecords(importer.bookText(),
                  {
                      // Black's king went to d7 first; white solves.
                      {position({"Q*****KR", "*PPCKqPP", "***P****", "*p**P***", "****p***",
                                 "b*pp*B**", "b*****pp", "*****c**"}),
                       "2165 7484 7686 0"},
                      // White's rook stepped aside; black mates on d1, turned over.
                      {position({"******C*", "****RPPP", "********", "********", "********",
                                 "********", "*****ppp", "***r**c*"}),
                       "1484 0"},
                      {position({"R***C**R", "*PP**PPP", "P*******", "********", "********",
                                 "********", "ppp**ppp", "r***c**r"}),
                       "1513 1114 0"},
                      {position({"C*******", "****p***", "********", "********", "********",
                                 "********", "*******R", "c*******"}),
                       "7585 0"},
                      // White took en passant to set the puzzle up: the pawn taken is gone.
                      {position({"****C***", "********", "********", "********", "********",
                                 "***P****", "********", "****c***"}),
                       "1524 0"},
                  });
}

TEST(PuzzleImporter, InputItCannotUse)
{
    const QString k = QStringLiteral("k7/8/8/8/8/8/8/K7 w - - 0 1 ");
    const struct
    {
        QString input;
        QString error;
    } cases[] = {
        {"not a fen w e2e4", "1: the piece placement \"not\" does not have 8 ranks"},
        {"9/8/8/8/8/8/8/8 w a1a2", "1: \"9\" in the piece placement is no piece"},
        {"7/8/8/8/8/8/8/8 w a1a2",
         "1: rank 8 of the piece placement, \"7\", does not hold 8 squares"},
        {"k7/8/8/8/8/8/8/K7 x a1a2", "1: the side to move must be \"w\" or \"b\", not \"x\""},
        {"k7/8/8/8/8/8/8/K7 w - e4 0 1 a1a2", "1: \"e4\" is no en passant field of a FEN"},
        {k + "a1a9", "1: \"a1a9\" is no move in coordinate notation such as e2e4 or e7e8q"},
        {k, "1: there is no move for the solver"},
        {k + "b1b2",
         "1: move 1 (b1b2): the square it starts from holds no piece of the side to move"},
        {k + "a1a2 a8b8",
         "1: the solution has 2 moves; it must end with a move of the solver's, so their "
         "number must be odd"},
        {"k7/8/8/8/8/8/8/KR6 w - - 0 1 a1b1", "1: move 1 (a1b1): it takes a piece of its own side"},
        {"k7/4P3/8/8/8/8/8/K7 w - - 0 1 e7e8",
         "1: move 1 (e7e8): the pawn reaches the last rank, but the move names no piece for it (q, "
         "r, b or n)"},
        {k + "a1a2q", "1: move 1 (a1a2q): only a pawn reaching the last rank is promoted"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1 e1g1",
         "1: move 1 (e1g1): the king castles, but no rook stands in the corner"},
        {"id1,k7/8/8/8/8/8/8/K7 w - - 0 1",
         "1: a CSV row needs the columns PuzzleId, FEN and Moves; this one has 2"},
        {"id2,k7/8/8/8/8/8/8/K7 w - - 0 1,a1a2", "1: puzzle id2: there is no move for the solver"},
        {"id3,,a1a2 a8b8",
         "1: puzzle id3: a FEN needs the piece placement and the side to move, and has at most "
         "six fields: \"\""},
        {"# nothing but a comment", "0: the input holds no puzzle that can be stored"},
    };
    for (const auto &c : cases) {
        PuzzleImporter importer;
        importer.read(c.input.toUtf8());
        EXPECT_EQ(texts(importer.errors()), QStringList{c.error}) << c.input.toStdString();
    }
}

TEST(PuzzleImporter, HeaderAndByteOrderMarkAreSkipped)
{
    PuzzleImporter importer;
    importer.read("\xef\xbb\xbfPuzzleId,FEN,Moves\r\n"
                  "p1,6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1,g8h8 d1d8\r\n");
    EXPECT_EQ(texts(importer.errors()), QStringList());
    EXPECT_EQ(importer.puzzleCount(), 1);
}

TEST(PuzzleImporter, FiftyPuzzlesAtMost)
{
    QByteArray input = "PuzzleId,FEN,Moves\r\n";
    for (int i = 0; i < 55; ++i)
        input +=
            "p" + QByteArray::number(i) + ",6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1,g8h8 d1d8\r\n";
    PuzzleImporter importer;
    importer.read(input);
    EXPECT_EQ(importer.puzzleCount(), 50);
    EXPECT_EQ(texts(importer.notes()),
              QStringList{"52: 5 puzzles from this line on are left out: a book file holds five "
                          "books of ten"});
    const QByteArray book = importer.bookText();
    // Lines may end without mate; nothing else may be wrong.
    for (const BookProblem &problem : BookChecker::check(book, QStringLiteral("imported"))) {
        if (!problem.note)
            ADD_FAILURE() << problem.at.line << ":" << problem.at.column << ": "
                          << problem.message.toStdString();
    }
    EXPECT_TRUE(book.endsWith(QByteArray(QByteArray("5          10         ") +
                                         position({"*******C", "*****PPP", "********", "********",
                                                   "********", "********", "*****ppp", "***r**c*"})
                                             .toLatin1() +
                                         QByteArray("1484 0").leftJustified(512) + 'x' +
                                         QByteArray(49, ' ') + "\r\n")));
}

} // namespace
