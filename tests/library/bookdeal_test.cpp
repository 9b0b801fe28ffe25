// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing books from the library: the filters hold, the books go from easy to hard, nothing
// of the other book file and nothing solved is dealt, and the book is one the trainer plays.
#include "book/newbook.h"
#include "booktool/bookchecker.h"
#include "history/practicehistory.h"
#include "library/bookdeal.h"
#include "library/libraryimport.h"
#include "library/solvedpuzzles.h"
#include "support/lichessrows.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace plv;

namespace {

struct Row
{
    int rating;
    QStringList themes;
    QStringList openings;
};

class BookDealTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        const test::LichessRows rows(3, 400);
        QByteArray input = test::LichessRows::header();
        s_rows = new QHash<QString, Row>;
        for (int i = 0; i < 4000; ++i) {
            const QByteArray row = rows.row(i);
            input += row;
            const QList<QByteArray> fields = row.trimmed().split(',');
            s_rows->insert(QString::fromLatin1(fields[0]),
                           {fields[3].toInt(), QString::fromLatin1(fields[7]).split(u' '),
                            QString::fromLatin1(fields[9]).split(u' ', Qt::SkipEmptyParts)});
        }
        QFile file(s_dir->filePath(QStringLiteral("rows.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(input);
        file.close();
        s_library = new PuzzleLibrary(s_dir->path());
        s_library->open(PuzzleLibrary::Mode::Write);
        LibraryImport reading(*s_library);
        reading.importFile(file.fileName());
        reading.finish();
    }

    static void TearDownTestSuite()
    {
        delete s_library;
        delete s_rows;
        delete s_dir;
    }

    static QList<LibraryPuzzle> deal(const LibraryCriteria &criteria, quint64 seed = 1,
                                     std::function<bool(const LibraryPuzzle &)> excluded = {})
    {
        BookDeal dealer(*s_library);
        return dealer.deal({criteria, seed, std::move(excluded), {}});
    }

    static inline QTemporaryDir *s_dir = nullptr;
    static inline QHash<QString, Row> *s_rows = nullptr;
    static inline PuzzleLibrary *s_library = nullptr;
};

TEST_F(BookDealTest, FiltersHoldAndBooksGoFromEasyToHard)
{
    const QList<LibraryCriteria> cases = {
        {1500, 1800, {QStringLiteral("fork"), QStringLiteral("pin")}, false, {}},
        {0, 5000, {QStringLiteral("middlegame"), QStringLiteral("advantage")}, true, {}},
        {1000, 2000, {}, false, QStringLiteral("Sicilian_Defense")},
        {0, 5000, {}, false, {}},
        {2900, 3200, {QStringLiteral("mate")}, false, {}},
    };
    for (const LibraryCriteria &criteria : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 %3 %4")
                         .arg(criteria.minRating)
                         .arg(criteria.maxRating)
                         .arg(criteria.themes.join(u','), criteria.opening)
                         .toStdString());
        const qint64 matching = s_library->count(criteria);
        const QList<LibraryPuzzle> dealt = deal(criteria);
        EXPECT_EQ(dealt.size(), std::min<qint64>(matching, 50));
        QSet<quint64> keys;
        int previous = 0;
        for (const LibraryPuzzle &puzzle : dealt) {
            const Row row = s_rows->value(puzzle.sourceId);
            EXPECT_EQ(row.rating, puzzle.rating);
            EXPECT_GE(puzzle.rating, criteria.minRating);
            EXPECT_LE(puzzle.rating, criteria.maxRating);
            EXPECT_GE(puzzle.rating, previous) << "books from easy to hard";
            previous = puzzle.rating;
            const auto has = [&](const QString &theme) { return row.themes.contains(theme); };
            if (!criteria.themes.isEmpty()) {
                EXPECT_TRUE(
                    criteria.allThemes
                        ? std::all_of(criteria.themes.cbegin(), criteria.themes.cend(), has)
                        : std::any_of(criteria.themes.cbegin(), criteria.themes.cend(), has))
                    << row.themes.join(u' ').toStdString();
            }
            if (!criteria.opening.isEmpty()) {
                EXPECT_TRUE(row.openings.contains(criteria.opening));
            }
            keys.insert(puzzle.playable.key);
        }
        EXPECT_EQ(keys.size(), dealt.size()) << "a puzzle dealt twice";
        // The book reads and replays as the trainer does; a line may end without mate.
        for (const BookProblem &problem :
             BookChecker::check(BookDeal::bookText(dealt), QStringLiteral("dealt.txt"))) {
            if (!problem.note)
                ADD_FAILURE() << problem.at.line << ": " << problem.message.toStdString();
        }
    }
    // The same seed deals the same books; another seed others.
    const LibraryCriteria wide{0, 5000, {}, false, {}};
    EXPECT_EQ(BookDeal::bookText(deal(wide, 9)), BookDeal::bookText(deal(wide, 9)));
    EXPECT_NE(BookDeal::bookText(deal(wide, 9)), BookDeal::bookText(deal(wide, 10)));
}

TEST_F(BookDealTest, NeitherTheOtherBookFileNorSolvedPuzzlesAreDealt)
{
    QTemporaryDir folder;
    // A band with a few more than fifty puzzles, so that a deal takes most of them and
    // leaving some out shows.
    LibraryCriteria criteria{1500, 1500, {QStringLiteral("short")}, false, {}};
    while (s_library->count(criteria) < 55)
        criteria.maxRating += 5;
    const qint64 matching = s_library->count(criteria);
    const QList<LibraryPuzzle> first = deal(criteria, 1);
    ASSERT_EQ(first.size(), 50);

    // Ten of them in the other book file, ten solved in the history.
    QFile other(folder.filePath(QStringLiteral("pieces2.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(BookDeal::bookText(first.mid(0, 10)));
    other.close();
    std::optional<LibraryPuzzle> longer;
    {
        PracticeHistory history(folder.path(), {});
        // The trainer's record of a click on the last move of a puzzle, known by `key`.
        const auto hitLastMove = [&](const LibraryPuzzle &puzzle, quint64 key) {
            const auto last = puzzle.playable.finalMove();
            PracticeAttempt attempt;
            attempt.bookFile = QStringLiteral("pieces1");
            attempt.book = 1;
            attempt.puzzle = 1;
            attempt.move = last.entriesBefore;
            attempt.position = last.position;
            attempt.hit = true;
            attempt.puzzleKey = key;
            attempt.lineEnded = true;
            history.attemptJudged(attempt);
        };
        for (const LibraryPuzzle &puzzle : first.mid(10, 10))
            hitLastMove(puzzle, puzzle.playable.key);
        // Another puzzle that ended on the same board, at the same move, is another puzzle.
        hitLastMove(first[20], first[20].playable.key ^ 1);
        // A hit before the last move solves nothing.
        const QList<LibraryPuzzle> any = deal({0, 5000, {}, false, {}}, 3);
        const auto found = std::find_if(any.cbegin(), any.cend(), [](const LibraryPuzzle &p) {
            return p.playable.finalMove().entriesBefore >= 2;
        });
        ASSERT_NE(found, any.cend());
        longer = *found;
        PracticeAttempt early;
        early.bookFile = QStringLiteral("pieces1");
        early.hit = true;
        early.puzzleKey = longer->playable.key;
        early.move = longer->playable.finalMove().entriesBefore - 2;
        history.attemptJudged(early);
    }
    const QSet<quint64> kept = bookFileKeys(other.fileName());
    const SolvedPuzzles solved(folder.path());
    EXPECT_EQ(kept.size(), 10);
    for (const LibraryPuzzle &puzzle : first.mid(10, 10))
        EXPECT_TRUE(solved.contains(puzzle.playable));
    for (const LibraryPuzzle &puzzle : first.mid(20))
        EXPECT_FALSE(solved.contains(puzzle.playable)) << puzzle.sourceId.toStdString();
    EXPECT_FALSE(solved.contains(longer->playable));

    const QList<LibraryPuzzle> second = deal(criteria, 1, [&](const LibraryPuzzle &puzzle) {
        return kept.contains(puzzle.playable.key) || solved.contains(puzzle.playable);
    });
    EXPECT_EQ(second.size(), std::min<qint64>(50, matching - 20));
    for (const LibraryPuzzle &puzzle : second) {
        for (const LibraryPuzzle &excluded : first.mid(0, 20))
            EXPECT_NE(puzzle.playable.key, excluded.playable.key);
    }
}

// The reviews due take the first places in their order, found in the library or else in the
// book file being replaced; the bands share the places left as a deal shares all fifty.
TEST_F(BookDealTest, DueReviewsComeFirstAndTheBandsShareWhatIsLeft)
{
    const LibraryCriteria wide{0, 5000, {}, false, {}};
    const QList<LibraryPuzzle> pool = deal(wide, 5);
    ASSERT_EQ(pool.size(), 50);
    // A book file that holds one puzzle of its own (not in the library: a pool puzzle's
    // line cut short) and two of the pool.
    const auto longer = std::find_if(pool.cbegin(), pool.cend(), [](const LibraryPuzzle &p) {
        return p.playable.entries.size() >= 3;
    });
    ASSERT_NE(longer, pool.cend());
    PlayablePuzzle own = longer->playable;
    own.entries.resize(own.entries.size() - 2);
    QTemporaryDir folder;
    QList<NewBookPuzzle> records = {{own.position, own.moves()}};
    for (const LibraryPuzzle &puzzle : pool.mid(0, 2))
        records.append({puzzle.playable.position, puzzle.playable.moves()});
    QFile book(folder.filePath(QStringLiteral("pieces1.txt")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write(newBookText(records));
    book.close();
    const QList<LibraryPuzzle> inBook = bookFilePuzzles(book.fileName());
    ASSERT_EQ(inBook.size(), 3);
    EXPECT_EQ(inBook[1].playable.key, pool[0].playable.key) << "read back as it was written";

    const quint64 unknown = 12345;
    const QList<quint64> due = {
        pool[30].playable.key, inBook[0].playable.key, unknown,
        pool[40].playable.key, pool[10].playable.key,  pool[30].playable.key};
    const QList<LibraryPuzzle> first =
        duePuzzles(*s_library, due, inBook, [&](const LibraryPuzzle &puzzle) {
            return puzzle.playable.key == pool[40].playable.key; // in the other book file
        });
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0].playable.key, pool[30].playable.key);
    EXPECT_EQ(first[1].playable.key, inBook[0].playable.key);
    EXPECT_EQ(first[1].source, u"book file");
    EXPECT_EQ(first[2].playable.key, pool[10].playable.key);

    BookDeal dealer(*s_library);
    const QList<LibraryPuzzle> dealt = dealer.deal({wide, 5, {}, first});
    ASSERT_EQ(dealt.size(), 50);
    QSet<quint64> keys;
    for (qsizetype i = 0; i < dealt.size(); ++i) {
        if (i < 3) {
            EXPECT_EQ(dealt[i].playable.key, first[i].playable.key);
        } else if (i > 3) {
            EXPECT_GE(dealt[i].rating, dealt[i - 1].rating) << "the new ones from easy to hard";
        }
        keys.insert(dealt[i].playable.key);
    }
    EXPECT_EQ(keys.size(), 50) << "a due puzzle dealt again as a new one";
    // The new ones still reach from the easiest band to the hardest.
    EXPECT_LT(dealt[3].rating, pool[9].rating + 1);
    EXPECT_GT(dealt.last().rating, pool[40].rating - 1);
    for (const BookProblem &problem :
         BookChecker::check(BookDeal::bookText(dealt), QStringLiteral("dealt.txt"))) {
        if (!problem.note)
            ADD_FAILURE() << problem.at.line << ": " << problem.message.toStdString();
    }

    // More due than a book file holds: the fifty likeliest forgotten, nothing new.
    const QList<LibraryPuzzle> many = deal(wide, 6) + deal(wide, 7);
    const QList<LibraryPuzzle> full = dealer.deal({wide, 5, {}, many});
    ASSERT_EQ(full.size(), 50);
    EXPECT_EQ(full.last().playable.key, many[49].playable.key);
}

} // namespace
