// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookfile.h"
#include "booktext.h"
#include "common/error.h"
#include "common/numbers.h"
#include "qtprinters.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plv;
using plv::test::bookText;
using plv::test::recordLine;
using plv::test::RecordText;

namespace {

std::optional<Error> raised(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const Error &error) {
        return error;
    }
    return std::nullopt;
}

// Every test works in a fresh folder that is the working directory, as the trainer
// works in its play folder.
class BookFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        reset();
    }

    void TearDown() override { QDir::setCurrent(m_previous); }

    // A game state as the trainer has it before its first load.
    void reset()
    {
        m_state = std::make_unique<GameState>();
        m_state->bookFile = QStringLiteral("pieces1");
        m_state->bookNumber = 1;
        m_state->puzzleNumber = 1;
    }

    static void write(const QByteArray &content,
                      const QString &name = QStringLiteral("pieces1.txt"))
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    static QByteArray read(const QString &name = QStringLiteral("pieces1.txt"))
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The way the trainer reads a book: the current book, then the whole file.
    void load()
    {
        loadBook(*m_state);
        loadScoreTable(*m_state);
    }

    // Saves a score for a puzzle that has no record, which rewrites the file unchanged.
    void saveNothing()
    {
        const qint16 puzzle = m_state->puzzleNumber;
        m_state->puzzleNumber = 0;
        saveScore(*m_state, QStringLiteral("X"));
        m_state->puzzleNumber = puzzle;
    }

    std::unique_ptr<GameState> m_state;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(PLOVERLY_TEST_DATA "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(BookFileTest, LoadThenSaveGivesTheSameBytes)
{
    const struct
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"canonical fixture", fixture("book-canonical.txt")},
        {"target line only", "80\r\n"},
        {"target with trailing blanks", bookText("80   ", {{}})},
        {"target without a number", bookText("no target", {{}})},
        {"bytes outside ASCII",
         bookText("80 \xe9\xff", {{.score = '\xd7',
                                   .position = "\x80\xa0\xe9\xff" + test::SamplePosition.mid(4),
                                   .moves = "\xc4\xd6 2545"}})},
        {"bare LF inside the target line", bookText("80\nnote", {{}})},
        {"bare LF inside the moves column", bookText("80", {{.moves = "2545\n7555 1458 0"}})},
        {"duplicate records", bookText("80", {{.puzzle = "3"}, {.puzzle = "3", .score = 'X'}})},
        {"records numbered 0", bookText("80", {{.book = "0"}, {.book = "3", .puzzle = "0"}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.content.isEmpty());
        reset();
        write(c.content);
        load();
        saveNothing();
        EXPECT_EQ(read(), c.content);
    }
}

TEST_F(BookFileTest, SavingAScoreChangesOnlyItsScoreCharacter)
{
    const QByteArray original = fixture("book-canonical.txt");
    write(original);
    load();
    const struct
    {
        qint16 book, puzzle;
        const char *score;
        char expected;
    } cases[] = {
        {1, 3, "X", 'X'}, // an open puzzle missed
        {1, 2, " ", ' '}, // a missed puzzle solved
        {2, 2, "X", 'X'}, // a line after the "X" line of book 1
        {1, 1, " ", ' '}, // unchanged: the same bytes
    };
    QByteArray expected = original;
    for (const auto &c : cases) {
        m_state->bookNumber = c.book;
        m_state->puzzleNumber = c.puzzle;
        saveScore(*m_state, QString::fromLatin1(c.score));
        // Line 1 is "80" and CR LF; then 650 bytes per record, the score at column 599.
        const int record = (c.book - 1) * 10 + c.puzzle - 1;
        expected[4 + record * 650 + 598] = c.expected;
        EXPECT_EQ(read(), expected) << c.book << "/" << c.puzzle;
    }
}

TEST_F(BookFileTest, ScoreColumnsAreWrittenAsTheirCharacterAndBlanks)
{
    const QByteArray canonical = recordLine({.score = 'X'});
    const QByteArray tail(101, '#');
    const struct
    {
        const char *name;
        QByteArray line;
    } cases[] = {
        {"700 characters", canonical.left(599) + tail},
        {"620 characters", canonical.left(620)},
        {"599 characters", canonical.left(599)},
        {"score column with text after the character", canonical.left(599) + "open puzzle"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        write("80\r\n" + c.line + "\r\n" + recordLine({.puzzle = "2"}) + "\r\n");
        load();
        saveNothing();
        EXPECT_EQ(read(), bookText("80", {{.score = 'X'}, {.puzzle = "2"}}));
    }
}

TEST_F(BookFileTest, StatusIsTheTrimmedScoreCharacter)
{
    const struct
    {
        QByteArray scoreColumn;
        const char *status;
    } cases[] = {
        {" ", " "},     {QByteArray(50, ' '), " "},
        {"X", "X"},     {"x", "x"},
        {"0", "0"},     {"\t", "\t"},
        {" X", " "}, // only character 599 counts
        {"?junk", "?"},
    };
    for (const auto &c : cases) {
        reset();
        write("80\r\n" + recordLine({}).left(598) + c.scoreColumn + "\r\n");
        load();
        EXPECT_EQ(m_state->puzzleStatus[1][1], QString::fromLatin1(c.status))
            << c.scoreColumn.data();
        EXPECT_EQ(m_state->fileScores[0], fixedText(QString::fromLatin1(c.status).left(1), 50));
    }
}

TEST_F(BookFileTest, LineEnds)
{
    const QByteArray first = recordLine({.score = 'X'});
    const QByteArray second = recordLine({.puzzle = "2"});
    const struct
    {
        const char *name;
        QByteArray content;
        QString target;
        int records;
        std::vector<qint32> lines;
    } cases[] = {
        {"CR LF", "80\r\n" + first + "\r\n" + second + "\r\n", "80", 2, {2, 3}},
        {"bare CR", "80\r" + first + "\r" + second + "\r", "80", 2, {2, 3}},
        {"no line end after the last record", "80\r\n" + first + "\r\n" + second, "80", 2, {2, 3}},
        {"target line without line end", "80", "80", 0, {}},
        {"bare LF in the target line", "80\nnote\r\n" + first + "\r\n", "80\nnote", 1, {2}},
        // Line 2 lacks its score character, so the CR is taken as the score and the skip
        // to the next line end swallows line 3.
        {"short line swallows the next",
         "80\r\n" + first.left(598) + "\r\n" + second + "\r\n" + first + "\r\n",
         "80",
         2,
         {2, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        write(c.content);
        load();
        EXPECT_EQ(m_state->targetScore, c.target);
        ASSERT_EQ(m_state->recordCount, c.records);
        for (int i = 0; i < c.records; ++i)
            EXPECT_EQ(m_state->fileLines[i], c.lines[i]) << i;
    }
}

TEST_F(BookFileTest, NumberColumnsMayBeAlignedEitherWay)
{
    write(bookText("80", {
                             {.book = "1", .puzzle = "1", .score = 'X'},
                             {.book = "          1", .puzzle = "          2", .score = 'X'},
                             {.book = "    1", .puzzle = "3    ", .score = 'X'},
                             {.book = "2", .puzzle = "          1"},
                         }));
    load();
    EXPECT_EQ(m_state->nextPuzzleSlot, 4);
    for (int puzzle = 1; puzzle <= 3; ++puzzle)
        EXPECT_EQ(m_state->puzzleStatus[puzzle][1], QStringLiteral("X")) << puzzle;
    EXPECT_EQ(m_state->puzzleStatus[1][2], QStringLiteral("x"));

    m_state->puzzleNumber = 2;
    saveScore(*m_state, QStringLiteral(" "));
    loadScoreTable(*m_state);
    EXPECT_EQ(m_state->puzzleStatus[2][1], QStringLiteral(" "));
    EXPECT_EQ(m_state->puzzleStatus[1][1], QStringLiteral("X"));
    EXPECT_EQ(m_state->puzzleStatus[3][1], QStringLiteral("X"));
}

TEST_F(BookFileTest, DuplicateRecords)
{
    write(bookText("80", {
                             {.puzzle = "1"},
                             {.puzzle = "2", .position = QByteArray(64, 'p')},
                             {.puzzle = "2", .score = 'X', .position = QByteArray(64, 'P')},
                         }));
    m_state->puzzleNumber = 2;
    load();
    // The status shows the later record; in the current book each takes a slot of its own.
    EXPECT_EQ(m_state->puzzleStatus[2][1], QStringLiteral("X"));
    EXPECT_EQ(m_state->nextPuzzleSlot, 4);
    EXPECT_EQ(m_state->puzzlePositions[2], QString(64, u'p'));
    EXPECT_EQ(m_state->puzzlePositions[3], QString(64, u'P'));

    saveScore(*m_state, QStringLiteral(" "));
    EXPECT_EQ(read(),
              bookText("80", {
                                 {.puzzle = "1"},
                                 {.puzzle = "2", .score = ' ', .position = QByteArray(64, 'p')},
                                 {.puzzle = "2", .score = ' ', .position = QByteArray(64, 'P')},
                             }));
}

TEST_F(BookFileTest, FileWithTheTargetLineOnly)
{
    write("80\r\n");
    load();
    EXPECT_EQ(m_state->recordCount, 0);
    EXPECT_EQ(m_state->nextPuzzleSlot, 1);
    for (int book = 1; book <= 5; ++book) {
        for (int puzzle = 1; puzzle <= 10; ++puzzle)
            EXPECT_EQ(m_state->puzzleStatus[puzzle][book], QStringLiteral("0"));
    }
    saveScore(*m_state, QStringLiteral("X"));
    EXPECT_EQ(read(), QByteArray("80\r\n"));
}

TEST_F(BookFileTest, CurrentBookTableHoldsOnlyTheWantedBook)
{
    write(bookText("80", {
                             {.book = "1", .puzzle = "1"},
                             {.book = "2", .puzzle = "1", .score = 'X', .moves = "7555 0"},
                             {.book = "1.5", .puzzle = "2"},
                             {.book = "2", .puzzle = "2", .score = ' '},
                         }));
    m_state->bookNumber = 2;
    // Left-overs of an earlier book must not survive the load.
    m_state->puzzlePositions[3] = QStringLiteral("stale");
    m_state->puzzleMoves[0] = QStringLiteral("stale");
    loadBook(*m_state);
    EXPECT_EQ(m_state->bookPath, QStringLiteral("pieces1.txt"));
    EXPECT_EQ(m_state->targetScore, QStringLiteral("80"));
    ASSERT_EQ(m_state->nextPuzzleSlot, 3);
    EXPECT_EQ(m_state->puzzleBookNumbers[1], fixedText(u"2", 11));
    EXPECT_EQ(m_state->puzzleIds[2], fixedText(u"2", 11));
    EXPECT_EQ(m_state->puzzleMoves[1], fixedText(u"7555 0", 512));
    EXPECT_EQ(m_state->puzzleScores[1], fixedText(u"X", 50));
    EXPECT_EQ(m_state->puzzleScores[2], QString(50, u' '));
    EXPECT_EQ(m_state->puzzlePositions[3], QString(64, u' '));
    EXPECT_EQ(m_state->puzzleMoves[0], QString(512, u' '));
}

TEST_F(BookFileTest, FileNameIsTheTrimmedBaseName)
{
    write(bookText("80", {{}}));
    write(bookText("70", {{}}), QStringLiteral("pieces2.txt"));
    m_state->bookFile = QStringLiteral("  pieces1 ");
    loadBook(*m_state);
    EXPECT_EQ(m_state->bookPath, QStringLiteral("pieces1.txt"));

    // loadScoreTable reads the file last composed; a save composes the name again, and then
    // writes into that file what it holds, not the table loaded from the other one.
    m_state->bookFile = QStringLiteral("pieces2");
    loadScoreTable(*m_state);
    EXPECT_EQ(m_state->targetScore, QStringLiteral("80"));
    saveScore(*m_state, QStringLiteral("X"));
    EXPECT_EQ(m_state->bookPath, QStringLiteral("pieces2.txt"));
    EXPECT_EQ(read(QStringLiteral("pieces2.txt")), bookText("70", {{.score = 'X'}}));
    EXPECT_EQ(read(), bookText("80", {{}}));
}

TEST_F(BookFileTest, NewScoreAndTheCharacterWritten)
{
    const struct
    {
        const char *score;
        const char *newScore;
        char written;
    } cases[] = {
        {"X", "X", 'X'},
        {" ", " ", ' '},
        {"", " ", 'x'},   // nothing to put in: the score stays
        {" X", "X", ' '}, // the first character is written, the trimmed text remembered
    };
    for (const auto &c : cases) {
        reset();
        write(bookText("80", {{}}));
        load();
        saveScore(*m_state, QString::fromLatin1(c.score));
        EXPECT_EQ(m_state->newScore, QString::fromLatin1(c.newScore)) << c.score;
        EXPECT_EQ(read(), bookText("80", {{.score = c.written}})) << c.score;
    }
}

TEST_F(BookFileTest, SaveWithoutMatchingRecordStillRewritesTheFile)
{
    write("80\r\n" + recordLine({.score = 'X'}).left(599) + "Xtra\r\n" +
          recordLine({.puzzle = "2"}) + "\r\n");
    load();
    m_state->puzzleNumber = 0;
    saveScore(*m_state, QStringLiteral(" "));
    EXPECT_EQ(read(), bookText("80", {{.score = 'X'}, {.puzzle = "2"}}));
}

TEST_F(BookFileTest, ReadErrorsNameTheFileLineAndColumn)
{
    const QByteArray record = recordLine({});
    const QByteArray shortRecords = recordLine({.book = "0"}).left(599) + "\r\n";
    std::vector<RecordText> tooManyOfOneBook(301, RecordText{});
    const struct
    {
        const char *name;
        QByteArray content;
        Error::Kind kind;
        const char *text;
        bool wholeFile; // raised by loadScoreTable, which loadBook does not check
    } cases[] = {
        {"empty file", "", Error::Kind::InputPastEnd,
         "pieces1.txt, line 1, column 1: the file is empty; its first line must hold the target "
         "percentage",
         false},
        {"record cut in its moves", "80\r\n" + record + "\r\n" + record.left(300),
         Error::Kind::InputPastEnd,
         "pieces1.txt, line 3, column 87: the file ends inside the moves column of the record "
         "that begins on line 3 (512 characters needed, 214 left)",
         false},
        {"record cut before its score", "80\r\n" + record.left(598), Error::Kind::InputPastEnd,
         "pieces1.txt, line 2, column 599: the file ends inside the score column of the record "
         "that begins on line 2 (1 character needed, 0 left)",
         false},
        {"empty line after the last record", "80\r\n" + record + "\r\n\r\n",
         Error::Kind::InputPastEnd,
         "pieces1.txt, line 3, column 1: an empty line follows the last record; the file must end "
         "right after the last record's line end",
         false},
        {"book number 6", bookText("80", {{}, {.book = "6"}}), Error::Kind::IndexOutOfRange,
         "pieces1.txt, line 3, column 1: book number 6 is outside 0 to 5", true},
        {"puzzle number 11", bookText("80", {{}, {}, {.puzzle = "    11"}}),
         Error::Kind::IndexOutOfRange,
         "pieces1.txt, line 4, column 12: puzzle number 11 is outside 0 to 10", true},
        {"puzzle number -1", bookText("80", {{.puzzle = "-0.6"}}), Error::Kind::IndexOutOfRange,
         "pieces1.txt, line 2, column 12: puzzle number -1 is outside 0 to 10", true},
        {"huge book number", bookText("80", {{.book = "1e999"}}), Error::Kind::IndexOutOfRange,
         "pieces1.txt, line 2, column 1: book number inf is outside 0 to 5", true},
        {"line end inside the book column",
         "80\r\n1\r\n" + recordLine({.puzzle = "12"}).mid(3) + "\r\n", Error::Kind::IndexOutOfRange,
         "pieces1.txt, line 3, column 9: puzzle number 12 is outside 0 to 10", true},
        // Records cut right after their score character, so that 302 fit into the size
        // of a full book.
        {"302 records", "80\r\n" + shortRecords.repeated(302), Error::Kind::IndexOutOfRange,
         "pieces1.txt, line 303, column 1: the file has more than 301 records", true},
        {"lines ending in LF alone", "80\n" + record + "\n" + record + "\n",
         Error::Kind::FileAccess,
         "pieces1.txt: the lines end with LF alone (Unix line ends); a book file's lines must "
         "end with CR LF",
         false},

        {"301 records of one book", bookText("80", tooManyOfOneBook), Error::Kind::IndexOutOfRange,
         "pieces1.txt, line 302, column 1: book 1 has more than 300 records", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        write(c.content);
        if (c.wholeFile)
            loadBook(*m_state);
        const auto error = raised([&] { load(); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), c.kind);
        EXPECT_EQ(error->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(BookFileTest, FullTablesLoad)
{
    write(bookText("80", std::vector<RecordText>(300, RecordText{})));
    load();
    EXPECT_EQ(m_state->nextPuzzleSlot, 301);
    std::vector<RecordText> records(301, RecordText{.book = "0"});
    write(bookText("80", records));
    load();
    EXPECT_EQ(m_state->recordCount, 301);
}

// What is not a book is refused at once, before anything is read from it: a pipe would
// wait for a writer, a device or a huge file would fill the memory.
TEST_F(BookFileTest, OnlyRegularFilesUpToTheSizeOfAFullBookAreRead)
{
    const QString tooLarge = QStringLiteral("pieces1.txt: the file is larger than a full book "
                                            "can be (196300 bytes for 301 records), so it is "
                                            "not read");
    const QString notRegular =
        QStringLiteral("pieces1.txt: this is not a regular file (a pipe, a device or a "
                       "socket), so it is not read as a book");
    const struct
    {
        const char *name;
        std::function<void()> make;
        QString text;
    } cases[] = {
        {"named pipe", [] { ASSERT_EQ(::mkfifo("pieces1.txt", 0600), 0); }, notRegular},
        {"link to /dev/zero",
         [] {
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("pieces1.txt")));
         },
         notRegular},
        {"a 200 MB line",
         [] {
             write("80\r\n");
             // Sparse: the size is there without writing 200 MB.
             ASSERT_TRUE(QFile(QStringLiteral("pieces1.txt")).resize(200'000'000));
         },
         tooLarge},
        {"one byte more than a full book",
         [] { write("80\r\n" + QByteArray(196300 - 4 + 1, '1')); }, tooLarge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        QFile::remove(QStringLiteral("pieces1.txt"));
        c.make();
        for (const auto &operation : std::initializer_list<std::function<void()>>{
                 [&] { loadBook(*m_state); }, [&] { loadScoreTable(*m_state); }}) {
            m_state->bookPath = QStringLiteral("pieces1.txt");
            const auto error = raised(operation);
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->kind(), Error::Kind::FileAccess);
            EXPECT_EQ(error->text(), c.text);
        }
    }

    // A full book written with a target line as long as a record is still read.
    reset();
    QFile::remove(QStringLiteral("pieces1.txt"));
    const QByteArray full =
        bookText(QByteArray(648, '8'), std::vector<RecordText>(301, {.book = "0"}));
    ASSERT_EQ(full.size(), 196300);
    write(full);
    load();
    EXPECT_EQ(m_state->recordCount, 301);
}

// Editors that save as UTF-8 may put a byte-order mark first. It is no part of the target,
// and it is written back, so that the file keeps the form its editor gave it.
TEST_F(BookFileTest, AByteOrderMarkIsSkippedAndKept)
{
    const QByteArray mark("\xEF\xBB\xBF");
    write(mark + bookText("80", {{}, {.puzzle = "2", .score = 'X'}}));
    load();
    EXPECT_EQ(m_state->targetScore, QStringLiteral("80"));
    EXPECT_EQ(parseLeadingNumber(m_state->targetScore), 80.0);
    EXPECT_EQ(m_state->nextPuzzleSlot, 3);
    EXPECT_EQ(m_state->puzzleStatus[2][1], QStringLiteral("X"));
    EXPECT_EQ(m_state->fileLines[0], 2);
    saveScore(*m_state, QStringLiteral(" "));
    EXPECT_EQ(read(), mark + bookText("80", {{.score = ' '}, {.puzzle = "2", .score = 'X'}}));

    // Only at the very start: elsewhere the bytes are content.
    reset();
    write(bookText("80" + mark, {{}}));
    load();
    EXPECT_EQ(m_state->targetScore, QString::fromLatin1("80" + mark));
    saveNothing();
    EXPECT_EQ(read(), bookText("80" + mark, {{}}));
}

// Another program (the import tool, an editor, a second trainer) changes the file between
// the trainer's load and its save. The save must not write the old table back over that
// change: it reads the file again and puts the one score into the record it was meant for.
TEST_F(BookFileTest, ASaveKeepsChangesMadeByOthers)
{
    const RecordText puzzle1{};
    const RecordText puzzle2{.puzzle = "2"};
    const RecordText imported{.book = "3", .puzzle = "1", .moves = "2545 0"};
    const struct
    {
        const char *name;
        QByteArray changed;   // what the other program leaves in the file
        QByteArray expected;  // the file after the trainer saves puzzle 1 of book 1 as solved
        int secondsLater = 0; // the file's time afterwards, from the time it was loaded
    } cases[] = {
        {"another score changed", bookText("80", {puzzle1, {.puzzle = "2", .score = 'X'}}),
         bookText("80", {{.score = ' '}, {.puzzle = "2", .score = 'X'}})},
        {"records imported before it", bookText("75", {imported, imported, puzzle1, puzzle2}),
         bookText("75", {imported, imported, {.score = ' '}, puzzle2})},
        {"the same size, time and length with another target", bookText("90", {puzzle1, puzzle2}),
         bookText("90", {{.score = ' '}, puzzle2})},
        {"only the time changed", bookText("80", {puzzle1, puzzle2}),
         bookText("80", {{.score = ' '}, puzzle2}), 60},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        write(bookText("80", {puzzle1, puzzle2}));
        const QDateTime modified = QFileInfo(QStringLiteral("pieces1.txt")).lastModified();
        load();
        write(c.changed);
        // Set the time as wanted; mostly back, so that only the content tells.
        {
            QFile file(QStringLiteral("pieces1.txt"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(modified.addSecs(c.secondsLater),
                                         QFileDevice::FileModificationTime));
        }
        saveScore(*m_state, QStringLiteral(" "));
        EXPECT_EQ(read(), c.expected);
        // The table now holds what was written: the next save builds on it.
        m_state->puzzleNumber = 2;
        saveScore(*m_state, QStringLiteral(" "));
        QByteArray both = c.expected;
        both[both.lastIndexOf("\r\n", both.size() - 3) + 2 + 598] = ' ';
        EXPECT_EQ(read(), both);
    }
}

// The scores are read again after every puzzle, the puzzle in play only when it is chosen.
// When the book was replaced in between, a score goes to the puzzle on the board as it was
// read, never to what its numbers name in the new book.
TEST_F(BookFileTest, AScoreGoesToThePuzzleInPlayNotToItsNumbers)
{
    const RecordText inPlay{.puzzle = "2", .moves = "2545 7555 0"};
    const struct
    {
        const char *name;
        QByteArray replaced;
        QByteArray expected; // after a miss of the puzzle in play
    } cases[] = {
        {"another puzzle under its numbers", bookText("75", {{}, {.puzzle = "2"}}),
         bookText("75", {{}, {.puzzle = "2"}})},
        {"the same puzzle, moved", bookText("75", {{.book = "2"}, {}, inPlay}),
         bookText("75",
                  {{.book = "2"}, {}, {.puzzle = "2", .score = 'X', .moves = "2545 7555 0"}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        write(bookText("80", {{}, inPlay}));
        m_state->puzzleNumber = 2;
        load();
        write(c.replaced);
        loadScoreTable(*m_state);
        const auto error = raised([&] { saveScore(*m_state, QStringLiteral("X")); });
        EXPECT_EQ(read(), c.expected);
        EXPECT_EQ(error.has_value(), c.expected == c.replaced);
    }
}

// A program other than ours takes no lock: the file is looked at once more right before
// the replace, and a change found then is built on rather than written over.
TEST_F(BookFileTest, AReplaceLandsOnlyOnTheFileItWasBuiltOn)
{
    const QByteArray loaded = bookText("80", {{}});
    write(loaded);
    load();
    const QByteArray edited = bookText("80", {{.score = 'X'}});
    write(edited);
    m_state->fileScores[0] = QStringLiteral(" ");
    EXPECT_FALSE(writeBookFile(*m_state, loaded));
    EXPECT_EQ(read(), edited);
    EXPECT_EQ(m_state->loadedBookContent, loaded);
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("pieces1.txt")})
        << "no new file left beside it";
    EXPECT_TRUE(writeBookFile(*m_state, edited));
    EXPECT_EQ(read(), bookText("80", {{.score = ' '}}));
}

TEST_F(BookFileTest, ASaveWhosePuzzleIsGoneWritesNothing)
{
    const struct
    {
        const char *name;
        QByteArray changed;
    } cases[] = {
        {"record removed", bookText("80", {{.puzzle = "2"}})},
        {"another puzzle under its numbers",
         bookText("80", {{.moves = "2545 7555 0"}, {.puzzle = "2"}})},
        {"the file is no book any more", "80\r\n" + recordLine({}).left(300)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        write(bookText("80", {{}, {.puzzle = "2"}}));
        load();
        write(c.changed);
        const auto error = raised([&] { saveScore(*m_state, QStringLiteral("X")); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(read(), c.changed);
        EXPECT_TRUE(error->text().startsWith(u"pieces1.txt")) << error->text().toStdString();
        EXPECT_TRUE(error->text().endsWith(u"the score was not saved") ||
                    error->text().endsWith(u"the file was left as it was"))
            << error->text().toStdString();
    }
    EXPECT_EQ(raised([&] { saveScore(*m_state, QStringLiteral("X")); })->text(),
              QStringLiteral("pieces1.txt, line 2, column 87: the file ends inside the moves "
                             "column of the record that begins on line 2 (512 characters "
                             "needed, 214 left); the score was not saved"));

    // The puzzle stays unknown to later saves, while the other puzzles save as usual.
    reset();
    write(bookText("80", {{}, {.puzzle = "2"}}));
    load();
    write(bookText("80", {{.puzzle = "2"}}));
    try {
        saveScore(*m_state, QStringLiteral(" "));
        ADD_FAILURE() << "saved";
    } catch (const PuzzleGoneError &error) {
        EXPECT_EQ(error.text(),
                  QStringLiteral("pieces1.txt: the book was changed while puzzle 1 of book 1 was "
                                 "played, and that puzzle is no longer in it; its score was not "
                                 "saved and the file was left as it was"));
    }
    EXPECT_TRUE(raised([&] { saveScore(*m_state, QStringLiteral(" ")); }).has_value());
    m_state->puzzleNumber = 2;
    saveScore(*m_state, QStringLiteral("X"));
    EXPECT_EQ(read(), bookText("80", {{.puzzle = "2", .score = 'X'}}));

    // A file removed is not made again.
    ASSERT_TRUE(QFile::remove(QStringLiteral("pieces1.txt")));
    const auto error = raised([&] { saveScore(*m_state, QStringLiteral(" ")); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), Error::Kind::FileNotFound);
    EXPECT_FALSE(QFile::exists(QStringLiteral("pieces1.txt")));
}

TEST_F(BookFileTest, AResetTakesInRecordsAddedByOthers)
{
    write(bookText("80", {{.score = ' '}, {.puzzle = "2", .score = 'X'}}));
    load();
    resetScoresInFile(*m_state);
    EXPECT_EQ(read(), bookText("80", {{}, {.puzzle = "2"}}));

    write(bookText("80", {{.score = ' '}, {.book = "2", .score = ' '}, {.puzzle = "2"}}));
    resetScoresInFile(*m_state);
    EXPECT_EQ(read(), bookText("80", {{}, {.book = "2"}, {.puzzle = "2"}}));
    EXPECT_EQ(m_state->recordCount, 3);
}

TEST_F(BookFileTest, MissingFileIsNotFound)
{
    const auto error = raised([&] { load(); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), Error::Kind::FileNotFound);
    EXPECT_TRUE(
        error->text().startsWith(QStringLiteral("pieces1.txt: file not found in the folder ")))
        << error->text().toStdString();
}

TEST_F(BookFileTest, NumberOutOfRangeLeavesEarlierStatusesSet)
{
    write(bookText("80", {{.score = 'X'}, {.book = "9"}, {.puzzle = "2", .score = ' '}}));
    loadBook(*m_state);
    m_state->targetScore.clear();
    EXPECT_TRUE(raised([&] { loadScoreTable(*m_state); }).has_value());
    EXPECT_EQ(m_state->targetScore, QStringLiteral("80"));
    EXPECT_EQ(m_state->recordCount, 3);
    EXPECT_EQ(m_state->puzzleStatus[1][1], QStringLiteral("X"));
    EXPECT_EQ(m_state->puzzleStatus[2][1], QStringLiteral("0"));
}

TEST_F(BookFileTest, ColumnThatIsNoNumberStopsTheSaveBeforeTheFileIsTouched)
{
    const QByteArray record = recordLine({});
    const struct
    {
        const char *name;
        QByteArray content;
        const char *text;
    } cases[] = {
        {"blank book column", bookText("80", {{}, {.book = ""}}),
         "pieces1.txt, line 3, column 1: the book number column \"\" is not a number, so no score "
         "can be saved; the file was left as it was"},
        {"letters in the puzzle column", bookText("80", {{.puzzle = "1a"}}),
         "pieces1.txt, line 2, column 12: the puzzle number column \"1a\" is not a number, so no "
         "score can be saved; the file was left as it was"},
        {"record after a swallowed line",
         "80\r\n" + record.left(598) + "\r\n" + record + "\r\n" + recordLine({.book = "one"}) +
             "\r\n",
         "pieces1.txt, line 4, column 1: the book number column \"one\" is not a number, so no "
         "score can be saved; the file was left as it was"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        write(c.content);
        load();
        // With the file gone, any write would show up as a new file.
        ASSERT_TRUE(QFile::remove(QStringLiteral("pieces1.txt")));
        const auto error = raised([&] { saveScore(*m_state, QStringLiteral("X")); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), Error::Kind::TypeMismatch);
        EXPECT_EQ(error->text(), QString::fromLatin1(c.text));
        EXPECT_FALSE(QFile::exists(QStringLiteral("pieces1.txt")));
        EXPECT_EQ(m_state->newScore, QStringLiteral("X"));
    }
}

// Lowers the largest file size this process may write, so that a write fails part-way as it
// does on a full disk, and restores it afterwards.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

// Runs `operation` as a user without privileges and returns the error it raised. Root
// writes into read-only files and folders alike, so when the tests run as root (as on the
// CI) the operation runs in a child process that has first given root up for the user
// "nobody", to whom the working folder is handed over.
std::optional<Error> raisedWithoutPrivileges(const std::function<void()> &operation)
{
    if (::geteuid() != 0)
        return raised(operation);
    constexpr uid_t Nobody = 65534;
    QDirIterator entries(QDir::currentPath(),
                         QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    EXPECT_EQ(::chown(".", Nobody, Nobody), 0);
    while (entries.hasNext())
        EXPECT_EQ(::lchown(QFile::encodeName(entries.next()).constData(), Nobody, Nobody), 0);

    int channel[2];
    if (::pipe(channel) != 0)
        return Error(Error::Kind::FileAccess, QStringLiteral("no pipe"));
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        QByteArray answer = "-";
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
            answer = "9\nthe test could not give up root";
        } else if (const auto error = raised(operation)) {
            answer = QByteArray::number(int(error->kind())) + '\n' + error->text().toUtf8();
        }
        const ssize_t written = ::write(channel[1], answer.constData(), size_t(answer.size()));
        ::_exit(written == answer.size() ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (answer == "-")
        return std::nullopt;
    const qsizetype split = answer.indexOf('\n');
    return Error(Error::Kind(answer.left(split).toInt()), QString::fromUtf8(answer.mid(split + 1)));
}

TEST_F(BookFileTest, FailedWriteLeavesTheOldFileWhole)
{
    const QByteArray original = fixture("book-canonical.txt");
    enum class Obstacle
    {
        FullDisk,
        ReadOnlyFolder,
        ReadOnlyBook,
        NameTooLong
    };
    const struct
    {
        const char *name;
        QString bookFile;
        Obstacle obstacle;
        const char *text;
    } cases[] = {
        {"write fails part-way", QStringLiteral("pieces1"), Obstacle::FullDisk,
         ": writing the file failed ("},
        {"folder is read-only", QStringLiteral("locked/pieces1"), Obstacle::ReadOnlyFolder,
         ": the file cannot be written ("},
        {"book is read-only", QStringLiteral("pieces1"), Obstacle::ReadOnlyBook,
         ": the file cannot be written ("},
        // The new file is written unnamed; the name beside the old one that it gets before
        // it replaces it is too long.
        {"new file cannot be put in place", QString(245, u'b'), Obstacle::NameTooLong,
         ": writing the file failed ("},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        m_state->bookFile = c.bookFile;
        const QString fileName = c.bookFile + QStringLiteral(".txt");
        const QFileInfo info(fileName);
        QDir().mkpath(info.path());
        write(original, fileName);
        load();
        m_state->puzzleNumber = 3;
        QFile folder(info.path());
        const auto save = [&] { saveScore(*m_state, QStringLiteral("X")); };
        std::optional<Error> error;
        switch (c.obstacle) {
        case Obstacle::FullDisk: {
            FileSizeLimit limit(original.size() / 2);
            error = raised(save);
            break;
        }
        case Obstacle::ReadOnlyFolder:
            folder.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
            error = raisedWithoutPrivileges(save);
            break;
        case Obstacle::ReadOnlyBook:
            QFile(fileName).setPermissions(QFile::ReadOwner);
            error = raisedWithoutPrivileges(save);
            break;
        case Obstacle::NameTooLong:
            error = raised(save);
            break;
        }
        folder.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), Error::Kind::FileAccess);
        EXPECT_TRUE(error->text().startsWith(fileName + QLatin1String(c.text)))
            << error->text().toStdString();
        EXPECT_TRUE(error->text().endsWith(QStringLiteral("; it was left as it was")));
        EXPECT_EQ(read(fileName), original);
        EXPECT_EQ(QDir(info.path()).entryList(QDir::Files), QStringList{info.fileName()});
        QFile::remove(fileName);
    }
}

} // namespace
