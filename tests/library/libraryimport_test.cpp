// SPDX-License-Identifier: GPL-3.0-or-later
// Importing sources into the puzzle library: each kind of row, compressed input, a run
// stopped and started again, and the counts against the puzzles themselves.
#include "common/error.h"
#include "library/libraryimport.h"
#include "library/puzzlelibrary.h"
#include "qtprinters.h"
#include "support/lichessrows.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <zstd.h>

using namespace plv;

namespace {

// The header row every test puts before its rows.
const QByteArray Header = test::LichessRows::header();

QByteArray compressed(const QByteArray &data)
{
    // The buffer is sized by ZSTD_compressBound, the most the input can compress to, then cut to
    // the size ZSTD_compress returns, at level 3.
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(data.size()))), '\0');
    out.resize(qsizetype(
        ZSTD_compress(out.data(), size_t(out.size()), data.constData(), size_t(data.size()), 3)));
    return out;
}

// "added A, updated U, unchanged N" and then "reason (count)" per reason.
QString summaryText(const LibraryImport::Summary &summary)
{
    // For example "added 0, updated 0, unchanged 0; a move that breaks the rules (1)", one ";
    // reason (count)" per left-out group in the summary's order.
    QString text = QStringLiteral("added %1, updated %2, unchanged %3")
                       .arg(summary.added)
                       .arg(summary.updated)
                       .arg(summary.unchanged);
    for (const auto &group : summary.leftOut)
        text += QStringLiteral("; %1 (%2)").arg(group.reason).arg(group.count);
    return text;
}

class LibraryFixture : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &content)
    {
        // A file in the fixture's temporary folder, replaced if it exists; the returned path is
        // what importFile reads.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // Each call makes a new LibraryImport over the same library, so a later call imports into what
    // an earlier one left; the file name's ending decides how it is read, ".zst" as compressed.
    LibraryImport::Summary importBytes(const QByteArray &content,
                                       const QString &name = QStringLiteral("in.csv"))
    {
        LibraryImport reading(library());
        const auto summary = reading.importFile(write(name, content));
        reading.finish();
        return summary;
    }

    PuzzleLibrary &library()
    {
        // The library is opened for writing on first use and kept for the test, so every import in
        // one test shares it.
        if (!m_library) {
            m_library = std::make_unique<PuzzleLibrary>(m_dir.path());
            m_library->open(PuzzleLibrary::Mode::Write);
        }
        return *m_library;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<PuzzleLibrary> m_library;
};

// A lone king shuffling: black's set-up move, then `solverMoves` moves of white's with
// black's replies between, all legal.
QByteArray shufflingRow(int solverMoves)
{
    // Black's a8b8 is the set-up move, then white and black alternate; with solverMoves 2 the loop
    // runs three times and gives h1g1 b8a8 g1h1, two white moves with one reply between.
    QStringList moves{QStringLiteral("a8b8")};
    for (int i = 0; i < solverMoves * 2 - 1; ++i) {
        if (i % 2 == 0)
            moves << (i % 4 == 0 ? QStringLiteral("h1g1") : QStringLiteral("g1h1"));
        else
            moves << (i % 4 == 1 ? QStringLiteral("b8a8") : QStringLiteral("a8b8"));
    }
    // Ten fields as in the header: id "long1", a black-to-move FEN, the moves, rating 1500, the
    // themes "endgame" and an empty opening last.
    return "long1,k7/8/8/8/8/8/8/7K b - - 0 1," + moves.join(u' ').toLatin1() +
           ",1500,75,90,100,endgame,https://lichess.org/x,\n";
}

// White's e1e2 is the set-up move and black's d8d1 the mate to be found; rating 1200 and theme
// backRankMate are what later tests look for.
const QByteArray LegalRow = "bk001,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1,e1e2 d8d1,1200,75,90,"
                            "100,mate mateIn1 backRankMate,https://lichess.org/x#1,\n";

struct ImportCase
{
    const char *name;
    QByteArray input;
    const char *summary;
};

class ImportCases : public LibraryFixture, public ::testing::WithParamInterface<ImportCase>
{
};

TEST_P(ImportCases, EachKindOfRow)
{
    const ImportCase &c = GetParam();
    // Each case imports the header and its rows into a new fixture and compares the whole summary,
    // left-out reasons included.
    EXPECT_EQ(summaryText(importBytes(Header + c.input)), QString::fromUtf8(c.summary));
}

// LineTooLong and LongestLineKept put the limit between 30 and 31 solver moves; Duplicate shows
// the same row twice is added once and then unchanged; QuotedFields holds a comma and doubled
// quotes inside a field.
INSTANTIATE_TEST_SUITE_P(
    Library, ImportCases,
    ::testing::Values(
        ImportCase{"Legal", LegalRow, "added 1, updated 0, unchanged 0"},
        ImportCase{"IllegalMove",
                   "x1,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1,e1e2 d8h4,1200,75,90,100,mate,u,\n",
                   "added 0, updated 0, unchanged 0; a move that breaks the rules (1)"},
        ImportCase{"LineTooLong", shufflingRow(31),
                   "added 0, updated 0, unchanged 0; a solution too long for the trainer (1)"},
        ImportCase{"LongestLineKept", shufflingRow(30), "added 1, updated 0, unchanged 0"},
        ImportCase{"Duplicate", LegalRow + LegalRow, "added 1, updated 0, unchanged 1"},
        ImportCase{"BadUtf8",
                   "x2,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1,e1e2 d8d1,1200,75,90,100,mate,u,"
                   "Caf\xe9\n",
                   "added 0, updated 0, unchanged 0; a row that is not UTF-8 text (1)"},
        ImportCase{"QuotedFields",
                   "\"x3\",\"3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1\",e1e2 d8d1,1200,75,90,100,"
                   "\"mate, \"\"back rank\"\"\",u,\"Italian_Game\"\n",
                   "added 1, updated 0, unchanged 0"},
        ImportCase{"UnclosedQuote",
                   "x4,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1,e1e2 d8d1,1200,75,90,100,\"mate\n",
                   "added 0, updated 0, unchanged 0; a CSV row with a quote that is not closed "
                   "(1)"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LibraryFixture, BlackToMoveIsMirroredAfterTheSetUpMove)
{
    importBytes(Header + LegalRow);
    // puzzlesRated returns ids of puzzles at exactly the given rating, which is how the later test
    // finds a re-rated puzzle at 1650 and not at 1200.
    const QList<qint64> ids = library().puzzlesRated(LibraryCriteria(), 1200);
    ASSERT_EQ(ids.size(), 1);
    const LibraryPuzzle puzzle = library().puzzle(ids[0]);
    // White's rook went to e2 first; black's back-rank mate, turned over, is white's.
    EXPECT_EQ(puzzle.playable.position, QStringLiteral("***r**c*"
                                                       "*****ppp"
                                                       "********"
                                                       "********"
                                                       "********"
                                                       "********"
                                                       "****RPPP"
                                                       "******C*"));
    EXPECT_EQ(puzzle.playable.moves(), QStringLiteral("1484 0"));
    EXPECT_EQ(puzzle.sourceId, QStringLiteral("bk001"));
    EXPECT_EQ(puzzle.rating, 1200);
}

TEST_F(LibraryFixture, AnUpdateKeepsTheKeyAndMovesTheIndexes)
{
    importBytes(Header + LegalRow);
    const qint64 id = library().puzzlesRated(LibraryCriteria(), 1200).value(0);
    const quint64 key = library().puzzle(id).playable.key;
    QByteArray rerated = LegalRow;
    // Same id with a new rating and a theme in place of backRankMate: an update, not a new puzzle.
    rerated.replace(",1200,", ",1650,").replace("backRankMate", "myOwnTheme");
    EXPECT_EQ(summaryText(importBytes(Header + rerated)),
              QStringLiteral("added 0, updated 1, unchanged 0"));
    EXPECT_EQ(library().puzzleCount(), 1);
    // The id and key stay, while the rating and theme indexes move: found at 1600 to 1700 under
    // the new theme, gone from the old band and theme.
    EXPECT_EQ(library().puzzle(id).playable.key, key);
    EXPECT_EQ(library().count({1600, 1700, {QStringLiteral("myOwnTheme")}, false, {}}), 1);
    EXPECT_EQ(library().count({1100, 1300, {}, false, {}}), 0);
    EXPECT_EQ(library().count({0, 5000, {QStringLiteral("backRankMate")}, false, {}}), 0);
    const auto themes = library().themeCounts();
    EXPECT_TRUE(themes.contains(QPair<QString, qint64>(QStringLiteral("myOwnTheme"), 1)));

    // The same puzzle as a FEN line, without rating or themes, leaves it as it is.
    LibraryImport fen(library());
    // The position after the set-up move with black to move and d8d1, the same puzzle as the CSV
    // row; lacking rating and themes, it counts unchanged and keeps 1650 and myOwnTheme.
    const auto same = fen.importFile(
        write(QStringLiteral("same.fen"), "3r2k1/5ppp/8/8/8/8/4RPPP/6K1 b - - 0 1 d8d1\n"));
    fen.finish();
    EXPECT_EQ(summaryText(same), QStringLiteral("added 0, updated 0, unchanged 1"));
    EXPECT_EQ(library().puzzle(id).rating, 1650);
    EXPECT_EQ(library().count({1600, 1700, {QStringLiteral("myOwnTheme")}, false, {}}), 1);
}

// In a first import the theme rows are sorted in at the end; a puzzle met twice keeps only
// the rows of its last version.
TEST_F(LibraryFixture, APuzzleMetTwiceInAFirstImportKeepsItsLastThemes)
{
    QByteArray rerated = LegalRow;
    rerated.replace(",1200,", ",1650,").replace("backRankMate", "myOwnTheme");
    // The first version is added and the second counts as updated; only the second's rating and
    // themes can be found.
    EXPECT_EQ(summaryText(importBytes(Header + LegalRow + rerated)),
              QStringLiteral("added 1, updated 1, unchanged 0"));
    EXPECT_EQ(library().count({1600, 1700, {QStringLiteral("myOwnTheme")}, false, {}}), 1);
    EXPECT_EQ(library().count({0, 5000, {QStringLiteral("backRankMate")}, false, {}}), 0);
    EXPECT_EQ(library().puzzlesRated({0, 5000, {QStringLiteral("mate")}, false, {}}, 1650).size(),
              1);
    EXPECT_TRUE(
        library().puzzlesRated({0, 5000, {QStringLiteral("mate")}, false, {}}, 1200).isEmpty());
}

TEST_F(LibraryFixture, CompressedInputReadsAsThePlainOne)
{
    const QByteArray plain = Header + LegalRow + shufflingRow(2);
    // The ".zst" name makes the import decompress, giving the same two additions as the plain rows
    // would.
    EXPECT_EQ(summaryText(importBytes(compressed(plain), QStringLiteral("in.csv.zst"))),
              QStringLiteral("added 2, updated 0, unchanged 0"));

    QByteArray cut = compressed(Header + shufflingRow(3));
    // Dropping the last 8 bytes leaves the zstd frame incomplete, which must throw an Error that
    // says so rather than import a part.
    cut.chop(8);
    try {
        importBytes(cut, QStringLiteral("cut.csv.zst"));
        ADD_FAILURE() << "a cut-off file was read";
    } catch (const Error &error) {
        EXPECT_TRUE(error.text().contains(u"ends in the middle of a zstd frame"))
            << error.text().toStdString();
    }
}

TEST_F(LibraryFixture, AStoppedRunGoesOnWhereItStopped)
{
    const test::LichessRows rows(7, 50);
    QByteArray input = Header;
    for (int i = 0; i < 40; ++i)
        input += rows.row(i);
    const QString path = write(QStringLiteral("rows.csv"), input);

    std::atomic<bool> stop = false;
    LibraryImport first(library());
    // With batches of five and a progress callback that sets the flag, the run stops after a batch
    // is committed, keeping more than none and fewer than all forty.
    first.setBatchSize(5);
    first.setStopFlag(&stop);
    // The first batch is committed, then the run is stopped as by Ctrl+C.
    first.setProgress([&](const LibraryImport::Progress &) { stop = true; });
    const auto stopped = first.importFile(path);
    EXPECT_TRUE(stopped.stopped);
    const qint64 kept = library().puzzleCount();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 40);
    // Until the first import is finished, the library is not there for dealing.
    const auto readable = [&] {
        PuzzleLibrary reader(m_dir.path());
        try {
            reader.open(PuzzleLibrary::Mode::Read);
            return QString();
        } catch (const Error &error) {
            return error.text();
        }
    };
    EXPECT_TRUE(readable().contains(u"is not finished")) << readable().toStdString();

    LibraryImport second(library());
    const auto rest = second.importFile(path);
    second.finish();
    EXPECT_FALSE(rest.stopped);
    // The second run resumes past the first's rows, finds none of them again and adds the rest;
    // the two runs' rows together cover all forty, with some possibly read twice.
    EXPECT_GT(rest.resumedAfter, 1);
    EXPECT_EQ(rest.unchanged, 0);
    EXPECT_EQ(kept + rest.added, library().puzzleCount());
    EXPECT_GE(stopped.rows + rest.rows, 40);
    EXPECT_EQ(readable(), QString());

    // A file read to its end is read again whole.
    LibraryImport third(library());
    const auto again = third.importFile(path);
    // After a run reached the file's end, a third starts at row 0 and finds every puzzle
    // unchanged.
    EXPECT_EQ(again.resumedAfter, 0);
    EXPECT_EQ(again.unchanged, library().puzzleCount());
}

// The running counts and the tables they are made from agree, for every kind of
// criteria; so do the counts while they are being rebuilt (read from the tables then).
TEST_F(LibraryFixture, CountsAgreeWithThePuzzles)
{
    const test::LichessRows rows(11, 300);
    QByteArray input = Header;
    for (int i = 0; i < 3000; ++i)
        input += rows.row(i);
    importBytes(input);

    struct Stored
    {
        int rating;
        QStringList themes;
        QStringList openings;
    };
    QHash<QString, Stored> byId;
    // mid(1) skips the header and the size check skips the empty piece after the last newline;
    // fields 0, 3, 7 and 9 are id, rating, themes and openings.
    for (const QByteArray &line : input.split('\n').mid(1)) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() == 10) {
            byId.insert(QString::fromLatin1(fields[0]),
                        {fields[3].toInt(), QString::fromLatin1(fields[7]).split(u' '),
                         QString::fromLatin1(fields[9]).split(u' ', Qt::SkipEmptyParts)});
        }
    }
    QSqlQuery query(library().database());
    // Only rows the library kept are counted, so expected counts match what was imported, not
    // every generated row.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT source_id FROM puzzles")));
    QList<Stored> stored;
    while (query.next())
        stored.append(byId.value(query.value(0).toString()));
    query.finish();
    ASSERT_GT(stored.size(), 2500);

    const QStringList themes = {"fork",       "pin",       "short",   "mate",
                                "middlegame", "advantage", "nonesuch"};
    // A fixed seed gives the same sixty criteria each run: minimum 400 to 2399, maximum up to 1499
    // above, up to three themes with repeats and "nonesuch" possible, an opening in about one in
    // five.
    std::mt19937 random(5);
    QList<LibraryCriteria> cases;
    for (int i = 0; i < 60; ++i) {
        LibraryCriteria c;
        c.minRating = 400 + int(random() % 2000);
        c.maxRating = c.minRating + int(random() % 1500);
        const int count = int(random() % 4);
        for (int t = 0; t < count; ++t)
            c.themes << themes[random() % themes.size()];
        c.allThemes = random() % 2;
        if (random() % 5 == 0)
            c.opening = QStringLiteral("Sicilian_Defense");
        cases << c;
    }
    // A plain count by the criteria's rules: inclusive rating bounds, the opening among the
    // puzzle's, no themes matching everything, else all or any of them.
    const auto expected = [&](const LibraryCriteria &c) {
        return std::count_if(stored.cbegin(), stored.cend(), [&](const Stored &s) {
            if (s.rating < c.minRating || s.rating > c.maxRating)
                return false;
            if (!c.opening.isEmpty() && !s.openings.contains(c.opening))
                return false;
            if (c.themes.isEmpty())
                return true;
            const auto has = [&](const QString &t) { return s.themes.contains(t); };
            return c.allThemes ? std::all_of(c.themes.cbegin(), c.themes.cend(), has)
                               : std::any_of(c.themes.cbegin(), c.themes.cend(), has);
        });
    };
    for (const bool fresh : {true, false}) {
        if (!fresh) {
            // Marking the counts stale in the meta table sends the second pass's count() through
            // the tables.
            ASSERT_TRUE(query.exec(QStringLiteral("UPDATE meta SET value = 0 WHERE name = "
                                                  "'counts_fresh'")));
        }
        for (const LibraryCriteria &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2-%3 %4 %5 %6")
                             .arg(fresh ? "counts" : "tables")
                             .arg(c.minRating)
                             .arg(c.maxRating)
                             .arg(c.themes.join(u','))
                             .arg(c.allThemes ? "all" : "any")
                             .arg(c.opening)
                             .toStdString());
            EXPECT_EQ(library().count(c), expected(c));
        }
    }
}

TEST(PuzzleLibrary, MissingOrDamagedFilesAreRefusedWithTheirName)
{
    QTemporaryDir dir;
    PuzzleLibrary missing(dir.path());
    try {
        missing.open(PuzzleLibrary::Mode::Read);
        ADD_FAILURE() << "a missing library was opened";
    } catch (const Error &error) {
        // A missing file is refused with the FileNotFound kind.
        EXPECT_EQ(error.kind(), Error::Kind::FileNotFound);
    }
    QFile file(dir.filePath(PuzzleLibrary::fileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    // Bytes that are no database are refused in both modes, each time with the file's name in the
    // error.
    for (const auto mode : {PuzzleLibrary::Mode::Read, PuzzleLibrary::Mode::Write}) {
        PuzzleLibrary damaged(dir.path());
        try {
            damaged.open(mode);
            ADD_FAILURE() << "a damaged library was opened";
        } catch (const Error &error) {
            EXPECT_TRUE(error.text().contains(PuzzleLibrary::fileName()))
                << error.text().toStdString();
        }
    }
}

} // namespace
