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

// Reads a fixture from the test data directory. If the file cannot be opened it returns an empty
// array, so the import then finds no puzzles instead of the test crashing.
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

// "reason (count)" and then "line: text" for each example.
QStringList leftOut(const PuzzleImporter &importer)
{
    QStringList lines;
    for (const auto &group : importer.leftOut()) {
        lines << QStringLiteral("%1 (%2)").arg(group.reason).arg(group.count);
        lines += texts(group.examples);
    }
    return lines;
}

// Runs a whole import in one read() call on a fresh importer and returns it. Every query the tests
// make (format, errors, notes, left-out groups, book text) comes afterwards.
PuzzleImporter imported(const QByteArray &input, PuzzleImporter::Options options = {})
{
    PuzzleImporter importer(std::move(options));
    importer.read(input);
    return importer;
}

// The book's records as "position moves" with the moves column trimmed.
QStringList records(const QByteArray &book)
{
    QStringList found;
    // The first book line is the target line, so it is skipped. Any line shorter than 598
    // characters is ignored because it cannot hold both columns: the 64-letter position at offset
    // 22 and the 512-wide moves column at offset 86.
    for (const QByteArray &line : book.split('\n').mid(1)) {
        if (line.size() >= 598)
            found << QString::fromLatin1(line.mid(22, 64) + ' ' + line.mid(86, 512).trimmed());
    }
    return found;
}

// Ranks given from 8 down to 1, as a board is drawn; the position column runs from rank 1.
QString position(std::initializer_list<const char *> ranksFromTop)
{
    // Each rank is prepended, so the last rank given comes first. Given {"r8", …, "r1"}, the
    // result starts with r1's eight letters and ends with r8's.
    QString text;
    for (const char *rank : ranksFromTop)
        text.prepend(QString::fromLatin1(rank));
    return text;
}

// One expected record: the 64-letter position and the moves as entries separated by spaces,
// without their padding.
struct Expected
{
    QString position;
    QString moves;
};

// Reads the book the way the trainer does and compares each record's position and moves.
void expectRecords(const QByteArray &book, const std::vector<Expected> &expected)
{
    // Each record is checked field by field against what the importer wrote. The target line must
    // read "80".
    BookReader reader(book, QStringLiteral("imported"));
    EXPECT_EQ(reader.readTargetLine(), QStringLiteral("80"));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_FALSE(reader.atEnd());
        const BookRecord record = reader.readRecord();
        // Every imported puzzle goes into book 1. Puzzle numbers count up from 1 and, like the
        // book number, are padded to 11 characters.
        EXPECT_EQ(record.bookNumber, QStringLiteral("1").leftJustified(11));
        EXPECT_EQ(record.puzzleNumber, QString::number(i + 1).leftJustified(11));
        EXPECT_EQ(record.position, expected[i].position);
        // The moves column has a fixed width, so the expected moves are padded to 512 with spaces
        // before they are compared.
        EXPECT_EQ(record.moves, expected[i].moves.leftJustified(512));
        // Imported records always carry score 'x' and a rest of 49 spaces.
        EXPECT_EQ(record.score, u'x');
        EXPECT_EQ(record.rest, QString(49, u' '));
    }
    EXPECT_TRUE(reader.atEnd());
    // Lines may end without mate; nothing else may be wrong.
    for (const BookProblem &problem : BookChecker::check(book, QStringLiteral("imported"))) {
        // Problems marked as notes are tolerated. Any other problem the checker finds fails the
        // test with its line and column.
        if (!problem.note)
            ADD_FAILURE() << problem.at.line << ":" << problem.at.column << ": "
                          << problem.message.toStdString();
    }
}

// Matches the FEN 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w. The side to move is in lower case and 'c' is its
// king, so the rook on d1 is 'r' and the king on g1 is 'c'.
const QString BackRankMate = position({"******C*", "*****PPP", "********", "********", "********",
                                       "********", "*****ppp", "***r**c*"});

const QString BookPartlyFilled = QStringLiteral(
    "0: book 1 holds 5 of ten puzzles; the trainer plays those and skips the missing ones");

TEST(PuzzleImporter, FenLines)
{
    // No format is given in the options, so the importer has to detect FEN from the fixture's
    // content.
    const PuzzleImporter importer = imported(fixture("import-fen.txt"));
    EXPECT_EQ(importer.format(), PuzzleImporter::Format::Fen);
    EXPECT_EQ(texts(importer.errors()), QStringList());
    EXPECT_EQ(leftOut(importer),
              QStringList({"a promotion to another piece than a queen (1)",
                           "9: move 1 (e7e8n): a promotion to a knight cannot be stored: the "
                           "trainer always makes a queen"}));
    EXPECT_EQ(texts(importer.notes()), QStringList{BookPartlyFilled});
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
    const PuzzleImporter importer = imported(fixture("import-lichess.csv"));
    EXPECT_EQ(importer.format(), PuzzleImporter::Format::Lichess);
    EXPECT_EQ(texts(importer.errors()), QStringList());
    EXPECT_EQ(leftOut(importer),
              QStringList({"a promotion to another piece than a queen (1)",
                           "6: puzzle un001: move 2 (e7e8n): a promotion to a knight cannot be "
                           "stored: the trainer always makes a queen",
                           "a move that breaks the rules (1)",
                           "8: puzzle ep002: move 1 (e5d6): the pawn on e5 cannot reach d6: there "
                           "is nothing to take there",
                           "an en passant capture in the solution (1)",
                           "9: puzzle ep003: move 2 (e5d6): an en passant capture cannot be "
                           "stored: the trainer would leave the taken pawn on the board"}));
    EXPECT_EQ(texts(importer.notes()), QStringList{BookPartlyFilled});
    // In order of rating: 1200, 1300, 1400, 1500 (the en passant set-up), 1760.
    expectRecords(importer.bookText(),
                  {
                      // White's rook stepped aside; black mates on d1, turned over.
                      {position({"******C*", "****RPPP", "********", "********", "********",
                                 "********", "*****ppp", "***r**c*"}),
                       "1484 0"},
                      {position({"R***C**R", "*PP**PPP", "P*******", "********", "********",
                                 "********", "ppp**ppp", "r***c**r"}),
                       "1513 1114 0"},
                      {position({"C*******", "****p***", "********", "********", "********",
                                 "*c******", "*******R", "********"}),
                       "7585 0"},
                      // White took en passant to set the puzzle up: the pawn taken is gone.
                      {position({"****C***", "********", "********", "********", "********",
                                 "***P****", "********", "****c***"}),
                       "1524 0"},
                      // Black's king went to d7 first; white solves.
                      {position({"Q*****KR", "*PPCKqPP", "***P****", "*p**P***", "****p***",
                                 "b*pp*B**", "b*****pp", "*****c**"}),
                       "2165 7484 7686 0"},
                  });
}

TEST(PuzzleImporter, IllegalAndUnusableLinesAreLeftOutWithTheirReason)
{
    // Two bare kings with white to move. The trailing space lets each case append its moves
    // straight after the FEN.
    const QString k = QStringLiteral("k7/8/8/8/8/8/8/K7 w - - 0 1 ");
    const struct
    {
        QString input;
        QString reason;
        QString text;
    } cases[] = {
        {"not a fen w e2e4", "a FEN that cannot be read",
         "the piece placement does not have 8 ranks: \"not a\""},
        {"k7/8/8/8/8/8/8/K7 x a1a2", "a FEN that cannot be read",
         "the side to move is \"w\" or \"b\": \"k7/8/8/8/8/8/8/K7 x\""},
        {k + "a1a9", "a move that breaks the rules or cannot be read",
         "move 1 (a1a9) is no legal move here, in coordinate notation (e2e4) or algebraic "
         "notation (Nf3)"},
        {k + "b1b2", "a move that breaks the rules", "move 1 (b1b2): there is no piece on b1"},
        {k + "a1c3", "a move that breaks the rules",
         "move 1 (a1c3): the king on a1 cannot reach c3"},
        {k + "a1a2 a8b8", "a solution that ends with the opponent's move",
         "the solution has 2 moves; it must end with a move of the solver's, so their number "
         "must be odd"},
        {"k7/4P3/8/8/8/8/8/K7 w - - 0 1 e7e8", "a move that breaks the rules",
         "move 1 (e7e8): a pawn that reaches the last rank names its piece (q, r, b or n), and "
         "no other move does"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1 e1g1", "a move that breaks the rules",
         "move 1 (e1g1): the king on e1 cannot castle: king and rook must stand at home"},
        // Found by the fuzzer: the checker refused the book this made.
        {"6k1/5ppp/8/8/8/8/5PPP/3R2k1 w - - 0 1 d1d8", "a position that no game can reach",
         "white has no king"},
        {"k7/8/8/8/8/8/8/K6P w - - 0 1 a1b1", "a position that no game can reach",
         "the white pawn on h1 stands on rank 1, where no pawn can be"},
        {"k6R/8/8/8/8/8/8/K7 w - - 0 1 h8h7", "a position that no game can reach",
         "black's king on a8 is in check, but white is to move"},
        {k, "a position without moves and without a single mate in one",
         "there are 0 mates in one"},
        {"k7/8/8/8/8/8/8/K7 w - - 0 1 Kb9", "a move that breaks the rules or cannot be read",
         "move 1 (Kb9) is no legal move here, in coordinate notation (e2e4) or algebraic notation "
         "(Nf3)"},
    };
    for (const auto &c : cases) {
        const PuzzleImporter importer = imported(c.input.toUtf8());
        EXPECT_EQ(leftOut(importer), QStringList({c.reason + " (1)", "1: " + c.text}))
            << c.input.toStdString();
        EXPECT_EQ(texts(importer.errors()),
                  QStringList{"0: the input holds no puzzle that can be stored"});
    }
}

TEST(PuzzleImporter, FormatFoundFromTheContent)
{
    // White's Rd8 mates at once. A move entry is the from-square then the to-square, each as rank
    // then file, so d1→d8 is "14" then "84". The line ends with "0".
    const QByteArray mateLine = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";
    const QString mate = BackRankMate + QStringLiteral(" 1484 0");
    const struct
    {
        const char *name;
        QByteArray input;
        PuzzleImporter::Format format;
        PuzzleImporter::Format expected;
    } cases[] = {
        {"a comma in a comment is no CSV", mateLine + " d1d8  # mate, with, commas\n",
         PuzzleImporter::Format::Detect, PuzzleImporter::Format::Fen},
        {"algebraic notation", mateLine + " Rd8#\n", PuzzleImporter::Format::Detect,
         PuzzleImporter::Format::Fen},
        {"no moves: the one mate in one", mateLine + "\n", PuzzleImporter::Format::Detect,
         PuzzleImporter::Format::Fen},
        {"EPD", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - bm Rd8#; id \"back rank\";\n",
         PuzzleImporter::Format::Detect, PuzzleImporter::Format::Epd},
        {"Lichess without its header, named",
         "p1,6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1,g8h8 d1d8,1500\n",
         PuzzleImporter::Format::Lichess, PuzzleImporter::Format::Lichess},
    };
    for (const auto &c : cases) {
        PuzzleImporter::Options options;
        options.format = c.format;
        const PuzzleImporter importer = imported(c.input, options);
        EXPECT_EQ(importer.format(), c.expected) << c.name;
        EXPECT_EQ(texts(importer.errors()), QStringList()) << c.name;
        EXPECT_EQ(importer.puzzleCount(), 1) << c.name;
        // Lichess rows begin with the opponent's move g8h8, which moves black's king. The stored
        // position then differs from BackRankMate, so only the count and format are checked.
        if (c.format != PuzzleImporter::Format::Lichess) {
            EXPECT_EQ(records(importer.bookText()), QStringList{mate}) << c.name;
        }
    }
}

TEST(PuzzleImporter, ShortFenBeforeAPawnMoveAndACastlingRightWithoutItsKing)
{
    const PuzzleImporter importer = imported("7k/8/8/KP6/8/8/8/8 w b6\n"
                                             "4k3/8/8/8/8/8/8/3K3R w K - 0 1 Rh8+\n");
    EXPECT_EQ(leftOut(importer), QStringList());
    EXPECT_EQ(texts(importer.notes()),
              QStringList({"2: the castling right \"K\" is dropped: white's king is not on e1",
                           "0: book 1 holds 2 of ten puzzles; the trainer plays those and skips "
                           "the missing ones"}));
    QStringList moves;
    for (const QString &record : records(importer.bookText()))
        moves << record.mid(65);
    EXPECT_EQ(moves, QStringList({"5262 0", "1888 0"}));
}

TEST(PuzzleImporter, HeaderAndByteOrderMarkAreSkipped)
{
    // The byte order mark and the CRLF line endings must not stop the header from being recognised
    // and skipped.
    const PuzzleImporter importer =
        imported("\xef\xbb\xbfPuzzleId,FEN,Moves\r\n"
                 "p1,6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1,g8h8 d1d8\r\n");
    EXPECT_EQ(texts(importer.errors()), QStringList());
    EXPECT_EQ(importer.puzzleCount(), 1);
}

// A Lichess CSV of `rows` mates in one: row i is rated 1000 + i % 1000, with theme "even" or
// "odd", and its puzzle id is "p<i>".
QByteArray lichessInput(int rows)
{
    // The header names all ten columns, so this is read as a full Lichess export.
    QByteArray input = "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,"
                       "GameUrl,OpeningTags\n";
    for (int i = 0; i < rows; ++i) {
        // Below 1000 rows, ratings rise with the row index, so the order of rating matches the
        // order of the input. Every row holds the same back-rank mate after black's g8h8.
        input += "p" + QByteArray::number(i) + ",6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1,g8h8 d1d8," +
                 QByteArray::number(1000 + i % 1000) + ",75,90,100," +
                 (i % 2 ? "mate odd" : "mate even") + ",https://lichess.org/x,\n";
    }
    return input;
}

TEST(PuzzleImporter, TheFirstPuzzlesWithoutASeedInOrderOfRating)
{
    PuzzleImporter::Options options;
    // With a count but no seed, reading stops at the third match, as the first note says.
    options.count = 3;
    options.rating = std::pair(1010, 1020);
    options.themes = {"odd"};
    const PuzzleImporter importer = imported(lichessInput(100), options);
    EXPECT_EQ(importer.puzzleCount(), 3);
    // Rows 11, 13 and 15 (lines 13, 15, 17) are the first odd ones in the range.
    const QByteArray book = importer.bookText();
    // Each kept record holds the single mate Rd8, so "1484 0" appears once per puzzle.
    EXPECT_EQ(book.count("1484 0"), 3);
    EXPECT_EQ(texts(importer.notes()),
              QStringList({"0: the first 3 puzzles are kept and the rest of the input is not "
                           "read; --seed picks at random from all",
                           "0: book 1 holds 3 of ten puzzles; the trainer plays those and skips "
                           "the missing ones"}));
}

TEST(PuzzleImporter, RatingsAndThemesNeedALichessInput)
{
    PuzzleImporter::Options options;
    options.themes = {"mate"};
    const PuzzleImporter importer =
        imported("# mates\n6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1 d1d8\n", options);
    EXPECT_EQ(texts(importer.errors()),
              QStringList{"2: ratings and themes are read from a Lichess puzzle CSV, and this "
                          "input is FEN lines"});
    EXPECT_EQ(importer.puzzleCount(), 0);
}

TEST(PuzzleImporter, ASeedPicksFromTheWholeInputTheSameEachTime)
{
    // The first half of the rows has a white pawn on a3, the second half one on h3.
    QByteArray input = "PuzzleId,FEN,Moves,Rating,Themes\n";
    // Ratings cycle through 1000–1006, so many rows share a rating. The a3 or h3 pawn records
    // which half of the input a puzzle came from.
    for (int i = 0; i < 2000; ++i) {
        input += "p" + QByteArray::number(i) + ",6k1/5ppp/8/8/8/" + (i < 1000 ? "P7" : "7P") +
                 "/5PPP/3R2K1 b - - 0 1,g8h8 d1d8," + QByteArray::number(1000 + i % 7) + ",mate\n";
    }
    PuzzleImporter::Options options;
    options.count = 10;
    options.seed = 7;
    // Two imports with the same seed must produce identical books.
    const PuzzleImporter first = imported(input, options);
    const PuzzleImporter again = imported(input, options);
    EXPECT_EQ(first.puzzleCount(), 10);
    EXPECT_EQ(first.bookText(), again.bookText());
    // Black's set-up move, then white solves: the marker pawns stay on a3 and h3.
    const QStringList picked = records(first.bookText());
    // The position column starts at a1. a3 is at (3−1)·8+0 = 16 and h3 at 16+7 = 23, where the
    // solver's pawn shows as 'p'. Finding both proves the picks reach beyond the first 1000 rows.
    EXPECT_TRUE(std::any_of(picked.cbegin(), picked.cend(),
                            [](const QString &r) { return r[16] == u'p'; }));
    EXPECT_TRUE(std::any_of(picked.cbegin(), picked.cend(),
                            [](const QString &r) { return r[23] == u'p'; }));
    EXPECT_EQ(texts(first.notes()), QStringList{"0: 10 puzzles picked at random from 2000 rows"});
}

TEST(PuzzleImporter, LeftOutCountedByReasonWithTheFirstExamples)
{
    QByteArray input;
    // Five lines with the illegal d1e2 come before one legal mate, all sharing one reason.
    for (int i = 0; i < 5; ++i)
        input += "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1 d1e2\n";
    input += "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1 d1d8\n";
    const PuzzleImporter importer = imported(input);
    ASSERT_EQ(importer.leftOut().size(), 1);
    EXPECT_EQ(importer.leftOut()[0].count, 5);
    EXPECT_EQ(texts(importer.leftOut()[0].examples),
              QStringList({"1: move 1 (d1e2): the rook on d1 cannot reach e2",
                           "2: move 1 (d1e2): the rook on d1 cannot reach e2",
                           "3: move 1 (d1e2): the rook on d1 cannot reach e2"}));
    EXPECT_EQ(importer.puzzleCount(), 1);
}

TEST(PuzzleImporter, LongLinesAndFieldsAreNeverQuotedWhole)
{
    // One line of 200000 commas exceeds the 65536-character limit. The 5000-character id sits on a
    // row whose move d1d9 cannot be read, which gives two groups, in that order.
    const QByteArray commas(200000, ',');
    const QByteArray longId(5000, 'i');
    const QByteArray input = "PuzzleId,FEN,Moves\n" + commas + "\n" + longId +
                             ",6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1,g8h8 d1d9\n";
    const PuzzleImporter importer = imported(input);
    ASSERT_EQ(importer.leftOut().size(), 2);
    for (const auto &group : importer.leftOut()) {
        for (const auto &example : group.examples)
            EXPECT_LT(example.text.size(), 600) << example.text.left(100).toStdString();
    }
    EXPECT_EQ(importer.leftOut()[0].reason, QStringLiteral("a line longer than 65536 characters"));

    // Longer than the reading buffer: counted to its end, and the lines after it still read.
    const QByteArray huge =
        "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1 d1d8 #" + QByteArray(3 << 20, 'x');
    const PuzzleImporter after =
        imported(huge + "\n" + huge + "\n6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1 d1d8");
    ASSERT_EQ(after.leftOut().size(), 1);
    EXPECT_EQ(after.leftOut()[0].count, 2);
    EXPECT_TRUE(after.leftOut()[0].examples[1].text.startsWith(
        QStringLiteral("the line has %1 characters: 6k1/").arg(huge.size())));
    EXPECT_LT(after.leftOut()[0].examples[1].text.size(), 300);
    EXPECT_EQ(after.puzzleCount(), 1);
    // The oversized id is abbreviated in the example, with its length given, instead of being
    // quoted in full.
    EXPECT_TRUE(importer.leftOut()[1].examples[0].text.contains(u"... (5000 characters)"));
}

} // namespace
