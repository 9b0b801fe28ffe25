// SPDX-License-Identifier: GPL-3.0-or-later
#include "booktext.h"
#include "booktool/bookchecker.h"
#include "qtprinters.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using namespace plv;
using plv::test::bookText;
using plv::test::recordLine;
using plv::test::RecordText;

namespace {

// Most fixtures give this note, so problems() drops it unless withNoMate is set.
const QString NoMate = QStringLiteral("the line ends without mate");

// "LINE:COLUMN: message" for each problem, as the tool prints them after the file name.
// Most fixtures' lines end without mate; that note is left out unless asked for.
QStringList problems(const QByteArray &content, bool withNoMate = false)
{
    QStringList lines;
    for (const BookProblem &problem : BookChecker::check(content, QStringLiteral("book.txt"))) {
        // Only the no-mate note is dropped; every other note and problem is kept in the order
        // check() returns them.
        if (problem.message == NoMate && !withNoMate)
            continue;
        lines << QStringLiteral("%1:%2: %3%4")
                     .arg(problem.at.line)
                     .arg(problem.at.column)
                     .arg(problem.note ? QStringLiteral("note: ") : QString(), problem.message);
    }
    return lines;
}

QByteArray fixture(const char *name)
{
    // PLOVERLY_TEST_DATA is a string literal from the build, joined at compile time with "/" to
    // give the fixture folder.
    QFile file(QStringLiteral(PLOVERLY_TEST_DATA "/") + QLatin1String(name));
    // A fixture that cannot be opened gives empty content here instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A position with the given pieces on an otherwise empty board; `squares` counts from a1.
QByteArray board(std::initializer_list<std::pair<const char *, char>> pieces)
{
    // Every square starts as '*', the empty square among the piece letters *cqrbkpCQRBKP.
    QByteArray position(64, '*');
    for (const auto &[square, piece] : pieces)
        position[(square[1] - '1') * 8 + (square[0] - 'a')] = piece;
    return position;
}

TEST(BookChecker, CleanFilesHaveNoProblems)
{
    // Going by the expected messages, lowercase letters are white's pieces, uppercase black's, and
    // 'c' is a king: kings on e1 and e8, rooks on h1 and h8, and a black pawn on e7.
    const QByteArray castling =
        board({{"e1", 'c'}, {"h1", 'r'}, {"e8", 'C'}, {"h8", 'R'}, {"e7", 'P'}});
    // Each of these must check with no problem left once the no-mate note is dropped.
    const struct
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"canonical fixture", fixture("book-canonical.txt")},
        {"target line only", "80\r\n"},
        {"no line end at the end", "80\r\n" + recordLine({})},
        {"bare CR line ends", "80\r" + recordLine({}) + "\r" + recordLine({.puzzle = "2"})},
        {"white castles",
         bookText("80", {{.position = castling, .moves = "1517 1816 7565 1727 0"}})},
        {"black castles",
         bookText("80", {{.position = castling, .moves = "1516 8587 8886 1615 0"}})},
        {"castling entry of a queen is a plain move",
         bookText("80", {{.position = board({{"a1", 'c'}, {"e1", 'q'}, {"h8", 'C'}}),
                          .moves = "1517 0"}})},
        {"numbers aligned either way",
         bookText("80", {{.book = "          1"}, {.book = " 1", .puzzle = "         2"}})},
        {"scores",
         bookText("80", {{.score = ' '}, {.puzzle = "2", .score = 'X'}, {.puzzle = "3"}})},
    };
    // An empty list is expected, so any finding fails the case, and the case's name says which
    // one.
    for (const auto &c : cases)
        EXPECT_EQ(problems(c.content), QStringList()) << c.name;
}

TEST(BookChecker, FindsEachProblemWhereItIs)
{
    // A record built from all of recordLine's defaults; cases splice it into raw text to damage
    // line ends or lengths.
    const QByteArray record = recordLine({});
    // Each of the 15 groups adds four entries of five characters each, 60 entries in all, so the
    // "1514" after them is entry 61 and starts at character 300 of the moves column.
    QByteArray longLine;
    for (int i = 0; i < 15; ++i)
        longLine += "1514 8584 1415 8485 ";
    // The moves column begins at column 87, after the book (11), puzzle (11) and position (64)
    // columns, so entry 61 stands at 87 + 300 = 387.
    longLine += "1514 0";
    // Squares 10 and 20 are c2 and e3; the position column begins at column 23, so the 'x' on c2
    // is reported at 23 + 10 = 33, and the count says 2 squares hold bad characters.
    QByteArray badPosition = test::SamplePosition;
    badPosition[10] = 'x';
    badPosition[20] = ' ';
    // Expected columns follow the record layout: book at 1, puzzle at 12, position at 23, moves at
    // 87 and score at 599.
    const struct
    {
        const char *name;
        QByteArray content;
        QStringList expected;
    } cases[] = {
        {"target without a number",
         bookText("about 80", {}),
         {"1:1: the target line \"about 80\" holds no number; the trainer reads the target "
          "percentage as 0"}},
        {"target out of range",
         bookText("150", {}),
         {"1:1: the target percentage 150 is outside 0 to 100"}},
        {"bare LF",
         "80\nnote\r\n" + record + "\r\n",
         {"1:3: a line feed without a carriage return does not end a line for the trainer; it "
          "reads on as if the line went on"}},
        {"short line",
         "80\r\n" + record.left(590) + "\r\n" + record + "\r\n",
         {"2:591: the line ends after 590 characters, but a record needs 599 (book 11, puzzle 11, "
          "position 64, moves 512, score 1); the trainer reads this record on into the next "
          "line"}},
        {"file ends inside a record",
         "80\r\n" + record + "\r\n" + record.left(100),
         {"3:87: the file ends inside the moves column of the record that begins on line 3 (512 "
          "characters needed, 14 left)"}},
        {"empty line at the end",
         "80\r\n" + record + "\r\n\r\n",
         {"3:1: an empty line follows the last record; the file must end right after the last "
          "record's line end"}},
        {"book number out of range",
         bookText("80", {{.book = "7"}}),
         {"2:1: the book number 7 is outside 1 to 5"}},
        {"puzzle number out of range",
         bookText("80", {{.puzzle = "11"}}),
         {"2:12: the puzzle number 11 is outside 1 to 10"}},
        {"number column with letters",
         bookText("80", {{.book = "1a"}}),
         {"2:1: the book number column \"1a\" is not a number; the trainer could not save any "
          "score of this file"}},
        {"blank number column",
         bookText("80", {{.puzzle = ""}}),
         {"2:12: the puzzle number column \"\" is not a number; the trainer could not save any "
          "score of this file"}},
        {"fraction",
         bookText("80", {{.puzzle = "1.5"}}),
         {"2:12: the puzzle number 1.5 is not a whole number"}},
        {"numbered 0",
         bookText("80", {{.book = "0"}}),
         {"2:1: note: the book number is 0: the trainer never plays this record"}},
        {"puzzle missing",
         bookText("80", {{}, {.puzzle = "3"}}),
         {"3:12: puzzle 2 of book 1 is missing"}},
        {"puzzles missing at the start",
         bookText("80", {{.puzzle = "4"}}),
         {"2:12: puzzles 1 to 3 of book 1 are missing"}},
        {"puzzles out of order",
         bookText("80", {{}, {.puzzle = "3"}, {.puzzle = "2"}}),
         {"3:12: puzzle 2 of book 1 is missing",
          "4:12: puzzle 2 of book 1 comes after puzzle 3; puzzles must be in order"}},
        {"duplicate puzzle",
         bookText("80", {{}, {}}),
         {"3:12: puzzle 1 of book 1 is here a second time (first on line 2)"}},
        {"book missing",
         bookText("80", {{}, {.book = "3"}}),
         {"3:1: book 2 is missing before book 3"}},
        {"books out of order",
         bookText("80", {{.book = "2"}, {.book = "1"}}),
         {"2:1: book 1 is missing before book 2",
          "3:1: book 1 comes after book 2; books must be in order"}},
        {"book split in two",
         bookText("80", {{}, {.book = "2"}, {.puzzle = "2"}}),
         {"4:1: book 1 began on line 2 and starts again here after book 2; a book's records "
          "must stand together"}},
        {"position with other characters",
         bookText("80", {{.position = badPosition}}),
         {"2:33: the position holds \"x\" on c2, which is none of the piece letters "
          "*cqrbkpCQRBKP; 2 squares in all hold such characters"}},
        {"entry that is no move",
         bookText("80", {{.moves = "2545 75a5 0"}}),
         {"2:92: entry 2 \"75a5\" is not four digits from 1 to 8"}},
        {"no move for white",
         bookText("80", {{.moves = ""}}),
         {"2:87: the moves column holds no move for white"}},
        {"line ends after black's reply",
         bookText("80", {{.moves = "2545 7555"}}),
         {"2:97: the line ends after black's reply; it must end with a move of white's and then "
          "a 0 entry"}},
        {"white castles without the rook's entry",
         bookText("80", {{.position = board({{"e1", 'c'}, {"h1", 'r'}, {"a8", 'C'}, {"e7", 'P'}}),
                          .moves = "1517 7565 0"}}),
         {"2:92: entry 1 (1517) castles, so entry 2 must be the rook's move 1816, which the "
          "trainer skips; it is \"7565\""}},
        {"black castles without the rook's entry",
         bookText("80", {{.position = board({{"e1", 'c'}, {"e8", 'C'}, {"h8", 'R'}}),
                          .moves = "1516 8587 1615 1615 0"}}),
         {"2:97: entry 2 (8587) castles, so entry 3 must be the rook's move 8886, which the "
          "trainer skips; it is \"1615\""}},
        {"move from an empty square",
         bookText("80", {{.moves = "3545 0"}}),
         {"2:87: entry 1 (3545) moves from e3, where there is no piece"}},
        {"move of the other side's piece",
         bookText("80", {{.moves = "7565 0"}}),
         {"2:87: entry 1 (7565) is white's move but takes black's \"P\" on e7"}},
        {"move onto its own square",
         bookText("80", {{.moves = "2525 0"}}),
         {"2:87: entry 1 (2525) moves a piece onto its own square, where the trainer makes it "
          "vanish"}},
        {"line past character 300",
         bookText("80", {{.position = board({{"e1", 'c'}, {"e8", 'C'}}), .moves = longLine}}),
         {"2:387: entry 61 lies beyond character 300 of the moves column, which the trainer may "
          "not read"}},
        {"rook moves diagonally",
         bookText("80", {{.position = board({{"e1", 'c'}, {"g1", 'r'}, {"e8", 'C'}}),
                          .moves = "1726 0"}}),
         {"2:87: entry 1 (1726) breaks the rules: the rook on g1 cannot reach f2"}},
        {"rook takes its own king",
         bookText("80", {{.position = board({{"g2", 'c'}, {"g1", 'r'}, {"e8", 'C'}}),
                          .moves = "1727 0"}}),
         {"2:87: entry 1 (1727) breaks the rules: the rook on g1 cannot take its own king on "
          "g2"}},
        {"pawn moves backwards",
         bookText("80", {{.position = board({{"e1", 'c'}, {"e4", 'p'}, {"e8", 'C'}}),
                          .moves = "4535 0"}}),
         {"2:87: entry 1 (4535) breaks the rules: the pawn on e4 cannot reach e3"}},
        {"black's reply breaks the rules",
         bookText("80", {{.position = board({{"e1", 'c'}, {"a1", 'r'}, {"e8", 'C'}, {"h8", 'R'}}),
                          .moves = "1121 8877 2131 0"}}),
         {"2:92: entry 2 (8877) breaks the rules: the rook on h8 cannot reach g7"}},
        {"en passant after the double step before it",
         bookText("80", {{.position = board({{"e1", 'c'}, {"e5", 'p'}, {"e8", 'C'}, {"d7", 'P'}}),
                          .moves = "1516 7454 5564 0"}}),
         {"2:97: entry 3 (5564) takes en passant, but the trainer leaves the taken pawn on d5"}},
        {"two white kings",
         bookText("80", {{.position = board({{"e1", 'c'}, {"d1", 'c'}, {"e8", 'C'}}),
                          .moves = "1424 0"}}),
         {"2:27: white has a second king on e1"}},
        {"no black king",
         bookText("80", {{.position = board({{"e1", 'c'}, {"e2", 'p'}}), .moves = "2535 0"}}),
         {"2:23: black has no king"}},
        {"pawn on the last rank",
         bookText("80", {{.position = board({{"e1", 'c'}, {"a8", 'p'}, {"e8", 'C'}}),
                          .moves = "1516 0"}}),
         {"2:79: the white pawn on a8 stands on rank 8, where no pawn can be"}},
        {"black in check with white to move",
         bookText("80", {{.position = board({{"e1", 'c'}, {"e2", 'r'}, {"e8", 'C'}}),
                          .moves = "2535 0"}}),
         {"2:83: black's king on e8 is in check, but white is to move"}},
        {"nine pawns",
         bookText("80", {{.position = board({{"e1", 'c'},
                                             {"a2", 'p'},
                                             {"b2", 'p'},
                                             {"c2", 'p'},
                                             {"d2", 'p'},
                                             {"e2", 'p'},
                                             {"f2", 'p'},
                                             {"g2", 'p'},
                                             {"h2", 'p'},
                                             {"a3", 'p'},
                                             {"e8", 'C'}}),
                          .moves = "3141 0"}}),
         {"2:23: white has 9 pawns; a side has 8 at the most"}},
        {"score character",
         bookText("80", {{.score = '0'}}),
         {"2:599: the score character \"0\" is none of \" \" (solved), \"X\" (missed) and \"x\" "
          "(open)"}},
        {"text after the score",
         "80\r\n" + record.left(599) + "   solved!\r\n",
         {"2:603: \"solved!\" stands after the score character and is lost when the trainer "
          "saves the file"}},
    };
    // The whole list must match, so an extra, missing or reordered finding fails as well as a
    // wrong one.
    for (const auto &c : cases)
        EXPECT_EQ(problems(c.content), c.expected) << c.name;
}

TEST(BookChecker, ProblemsComeInFileOrder)
{
    // The first record's puzzle 2 leaves puzzle 1 missing (2:12) and its score '?' is bad (2:599);
    // the second record's book 9 is out of range (3:1).
    const QStringList found =
        problems(bookText("80", {{.puzzle = "2", .score = '?'}, {.book = "9"}}));
    // Exactly three findings, sorted by line and then by column.
    ASSERT_EQ(found.size(), 3);
    EXPECT_TRUE(found[0].startsWith(QStringLiteral("2:12: ")));
    EXPECT_TRUE(found[1].startsWith(QStringLiteral("2:599: ")));
    EXPECT_TRUE(found[2].startsWith(QStringLiteral("3:1: ")));
}

TEST(BookChecker, MoreRecordsThanTheTrainerLoads)
{
    // 302 records: i / 10 % 5 + 1 runs through books 1 to 5 with ten puzzles each, then starts
    // over at book 1.
    std::vector<RecordText> records;
    for (int i = 0; i < 302; ++i)
        records.push_back(
            {.book = QByteArray::number(i / 10 % 5 + 1), .puzzle = QByteArray::number(i % 10 + 1)});
    // Said first, however many problems the records have before it.
    records[5].puzzle = "11";
    const QStringList found = problems(bookText("80", records));
    ASSERT_FALSE(found.isEmpty());
    // Only the first finding is checked; the cycling book numbers give many more after it.
    EXPECT_EQ(found.front(), QStringLiteral("303:1: more than 301 records (this is record 302): "
                                            "the trainer cannot load the file"));
}

TEST(BookChecker, ALineThatEndsWithoutMateIsANote)
{
    // White king g1 and rook a1 against black's king g8 behind pawns on f7, g7 and h7; an entry
    // names rank then file twice, so "1181" is a1 to a8, the back-rank mate.
    const QByteArray backRank =
        board({{"g1", 'c'}, {"a1", 'r'}, {"g8", 'C'}, {"f7", 'P'}, {"g7", 'P'}, {"h7", 'P'}});
    // White king g6 and queen f1 against the black king h8; "1676" takes the queen to f7, which
    // leaves black no move and no check.
    const QByteArray stalemate = board({{"g6", 'c'}, {"f1", 'q'}, {"h8", 'C'}});
    const struct
    {
        const char *name;
        QByteArray content;
        QStringList expected;
    } cases[] = {
        {"mate", bookText("80", {{.position = backRank, .moves = "1181 0"}}), {}},
        {"no mate",
         bookText("80", {{.position = backRank, .moves = "1121 0"}}),
         {"2:92: note: the line ends without mate"}},
        {"stalemate",
         bookText("80", {{.position = stalemate, .moves = "1676 0"}}),
         {"2:92: note: the line ends in stalemate, not mate"}},
    };
    // withNoMate is set, so the note is kept; a note is reported at the closing 0 entry, entry 2
    // at column 87 + 5 = 92.
    for (const auto &c : cases)
        EXPECT_EQ(problems(c.content, true), c.expected) << c.name;
}

TEST(BookChecker, BundledBooksAreClean)
{
    for (const char *name : {"pieces1.txt", "pieces2.txt"}) {
        // PLOVERLY_BOOKS_DIR is a string literal from the build that names the folder of the books
        // shipped with the trainer.
        const QString path = QStringLiteral(PLOVERLY_BOOKS_DIR "/") + QLatin1String(name);
        ASSERT_TRUE(QFile::exists(path)) << name;
        // The overload that reads the file by path; nothing is filtered here, so even a note fails
        // the test.
        const QList<BookProblem> found = BookChecker::check(path);
        for (const BookProblem &problem : found)
            ADD_FAILURE() << name << ":" << problem.at.line << ":" << problem.at.column << ": "
                          << problem.message.toStdString();
    }
}

} // namespace
