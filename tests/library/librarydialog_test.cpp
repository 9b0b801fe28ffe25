// SPDX-License-Identifier: GPL-3.0-or-later
// The library's dialog over a small known library: its counts as the choice changes, its
// start at the user's band, the reviews due, and what it says without a library or with a
// damaged one.
#include "history/practicehistory.h"
#include "library/bookdeal.h"
#include "library/libraryimport.h"
#include "library/ui/librarydialog.h"
#include "library/ui/ratingrangeslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plv;

namespace {

// The five puzzles of the importer's Lichess fixture that the trainer can play.
void makeLibrary(const QString &folder)
{
    // The import is finished before the library object goes out of scope; the stopped-run test
    // shows that a library whose first import is not finished refuses to open for reading, so
    // without finish() the dialog would find no library.
    PuzzleLibrary library(folder);
    library.open(PuzzleLibrary::Mode::Write);
    LibraryImport reading(library);
    reading.importFile(QStringLiteral(PLOVERLY_TEST_DATA "/import-lichess.csv"));
    reading.finish();
}

// The book written to a file in `folder`, for reading it back.
QString writtenBook(const QString &folder, const QByteArray &book)
{
    // The book always goes to "dealt.txt" in the folder, so a second call replaces the first; the
    // caller reads it back through the returned path, for example with bookFilePuzzles.
    const QString path = QDir(folder).filePath(QStringLiteral("dealt.txt"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(book);
    return path;
}

// Matches a theme by the name stored under Qt::UserRole, not by the shown text, which carries a
// count as in "mate (2)"; returns nullptr when no row holds that name.
QListWidgetItem *theme(LibraryDialog &dialog, const QString &name)
{
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("themeList"));
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == name)
            return list->item(row);
    }
    return nullptr;
}

TEST(LibraryDialog, CountsFollowEveryChoice)
{
    QTemporaryDir folder;
    makeLibrary(folder.path());
    // The third argument is the book file the deal goes to, and targetFile() reports it until a
    // radio button in the dialog changes it.
    LibraryDialog dialog(folder.path(), folder.path(), 2);
    ASSERT_TRUE(dialog.hasLibrary());
    auto *count = dialog.findChild<QLabel *>(QStringLiteral("countLabel"));
    auto *slider = dialog.findChild<RatingRangeSlider *>(QStringLiteral("ratingSlider"));
    EXPECT_EQ(dialog.targetFile(), 2);
    // The slider's bounds are the lowest and highest ratings in the five-puzzle fixture, so
    // setting the full range 1200 to 1775 counts all five.
    EXPECT_EQ(slider->lowest(), 1200);
    EXPECT_EQ(slider->highest(), 1775);
    slider->setRange(1200, 1775);
    EXPECT_EQ(count->text(), u"5 puzzles match");

    ASSERT_NE(theme(dialog, QStringLiteral("mate")), nullptr);
    EXPECT_EQ(theme(dialog, QStringLiteral("mate"))->text(), u"mate (2)");
    // Each check recounts at once: "mate" alone matches two puzzles, adding "castling" matches
    // three because any theme is enough, and requiring all themes leaves none, at which point the
    // deal button is disabled.
    theme(dialog, QStringLiteral("mate"))->setCheckState(Qt::Checked);
    EXPECT_EQ(count->text(), u"2 puzzles match");
    theme(dialog, QStringLiteral("castling"))->setCheckState(Qt::Checked);
    EXPECT_EQ(count->text(), u"3 puzzles match");
    dialog.findChild<QCheckBox *>(QStringLiteral("allThemesCheck"))->setChecked(true);
    EXPECT_EQ(count->text(), u"0 puzzles match");
    EXPECT_FALSE(dialog.findChild<QPushButton *>(QStringLiteral("dealButton"))->isEnabled());
    dialog.findChild<QCheckBox *>(QStringLiteral("allThemesCheck"))->setChecked(false);

    // A count of one reads "1 puzzle matches", any other count "N puzzles match", zero included.
    slider->setRange(1250, 1500);
    EXPECT_EQ(count->text(), u"1 puzzle matches");
    slider->setRange(1200, 1800);
    auto *opening = dialog.findChild<QComboBox *>(QStringLiteral("openingBox"));
    // The openings are found by their item data; typed text that names no opening is still used as
    // the criterion and counts zero.
    opening->setCurrentIndex(opening->findData(QStringLiteral("Italian_Game")));
    EXPECT_EQ(count->text(), u"1 puzzle matches");
    opening->setEditText(QStringLiteral("No_Such_Opening"));
    EXPECT_EQ(count->text(), u"0 puzzles match");

    // Searching hides the themes that do not hold the text.
    dialog.findChild<QLineEdit *>(QStringLiteral("themeSearch"))->setText(QStringLiteral("MATE"));
    // "MATE" leaves "mateIn2" shown, so the search ignores case; a theme without the text, such as
    // "castling", is hidden.
    EXPECT_FALSE(theme(dialog, QStringLiteral("mateIn2"))->isHidden());
    EXPECT_TRUE(theme(dialog, QStringLiteral("castling"))->isHidden());
}

TEST(LibraryDialog, DealFillsTheChosenFile)
{
    QTemporaryDir folder;
    makeLibrary(folder.path());
    // Built for file 1, then switched with the second file's radio button, so the choice made in
    // the dialog decides targetFile() after the deal.
    LibraryDialog dialog(folder.path(), folder.path(), 1);
    dialog.findChild<RatingRangeSlider *>(QStringLiteral("ratingSlider"))->setRange(1200, 1775);
    dialog.findChild<QRadioButton *>(QStringLiteral("secondFileButton"))->setChecked(true);
    // Clicking deal accepts the dialog and leaves the book's text in book(), with "\r\n" line
    // ends.
    dialog.findChild<QPushButton *>(QStringLiteral("dealButton"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.targetFile(), 2);
    // Five records after the target line.
    EXPECT_EQ(dialog.book().count("\r\n"), 6);
}

// The rating range starts where the history's rating expects the success asked for; "Due
// Reviews" puts the reviews due first, the likeliest forgotten first, and a history that
// cannot be read is named where the count of reviews stands, while dealing goes on.
TEST(LibraryDialog, StartsAtTheRatingsBandAndDealsTheDueReviewsFirst)
{
    QTemporaryDir folder;
    makeLibrary(folder.path());
    QList<LibraryPuzzle> puzzles;
    {
        // Ids 1 to 5 are the five imported puzzles, so puzzles[i] has id i + 1 and puzzles[2] is
        // the "puzzle 3" of the comments below.
        PuzzleLibrary library(folder.path());
        library.open(PuzzleLibrary::Mode::Read);
        for (qint64 id = 1; id <= 5; ++id)
            puzzles.append(library.puzzle(id));
    }
    // The same rating, deviation and volatility as the row inserted into the ratings table, so
    // band() here gives the band the dialog should start at.
    const PlayerRating rating{1800.0, 60.0, 0.06};
    {
        PracticeHistory history(folder.path(), {});
        const QDateTime now = QDateTime::currentDateTime();
        QDateTime at;
        // The clock returns `at`, captured by reference, so each attempt is stamped nine days
        // before the fixed `now`.
        history.setWallClock([&at] { return at; });
        // Puzzle 3 missed 9 days ago, puzzle 1 solved 9 days ago: both due, 3 the less
        // likely recalled.
        for (const auto &[puzzle, hit] : {std::pair{2, false}, std::pair{0, true}}) {
            at = now.addDays(-9);
            PracticeAttempt attempt;
            attempt.puzzleKey = puzzles[puzzle].playable.key;
            attempt.hit = hit;
            attempt.lineEnded = true;
            history.attemptJudged(attempt);
        }
        ASSERT_TRUE(history.open());
        QSqlQuery query(history.database());
        // A rating row is written straight into the table so the dialog has a rating to start the
        // slider from; its rating, deviation and volatility equal `rating`.
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO ratings (at_ms, puzzle_key, "
                                              "puzzle_rating, puzzle_deviation, won, rating, "
                                              "deviation, volatility) VALUES (0, 1, 1800, 80, 1, "
                                              "1800, 60, 0.06)")));
    }
    // For each asked success rate the slider starts at the rating's band cut to the library's own
    // range; a band reaching below 1200 starts at 1200, one reaching above 1775 ends there.
    for (const double success : {0.85, 0.70}) {
        LibraryDialog dialog(folder.path(), folder.path(), 1, success);
        auto *slider = dialog.findChild<RatingRangeSlider *>(QStringLiteral("ratingSlider"));
        const RatingBand band = rating.band(success);
        EXPECT_EQ(slider->minimum(), std::max(band.low, 1200));
        EXPECT_EQ(slider->maximum(), std::min(band.high, 1775));
    }
    // Without the fourth argument the dialog uses its own default success rate; only the due count
    // and deal are checked here.
    LibraryDialog dialog(folder.path(), folder.path(), 1);
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("dueLabel"))->text(),
              u"Reviews due today: 2");
    // The missed puzzle 3 comes before the solved puzzle 1, since after a miss recall is predicted
    // lower on the same day.
    dialog.findChild<QPushButton *>(QStringLiteral("dueButton"))->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    QList<LibraryPuzzle> dealt;
    for (const LibraryPuzzle &puzzle : bookFilePuzzles(writtenBook(folder.path(), dialog.book())))
        dealt.append(puzzle);
    ASSERT_GE(dealt.size(), 2);
    EXPECT_EQ(dealt[0].playable.key, puzzles[2].playable.key);
    EXPECT_EQ(dealt[1].playable.key, puzzles[0].playable.key);

    // A history that is no database: nothing due, said where the count stands.
    QFile::remove(QDir(folder.path()).filePath(PracticeHistory::fileName()) + u"-wal");
    QFile broken(QDir(folder.path()).filePath(PracticeHistory::fileName()));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(8192, '\x5a'));
    broken.close();
    // With an unreadable history "Due Reviews" is disabled, yet an ordinary deal still runs and
    // accepts the dialog.
    LibraryDialog unread(folder.path(), folder.path(), 1);
    const QString text = unread.findChild<QLabel *>(QStringLiteral("dueLabel"))->text();
    EXPECT_TRUE(text.startsWith(u"The practice history ") && text.contains(u"cannot be read"))
        << text.toStdString();
    EXPECT_FALSE(unread.findChild<QPushButton *>(QStringLiteral("dueButton"))->isEnabled());
    unread.findChild<RatingRangeSlider *>(QStringLiteral("ratingSlider"))->setRange(1200, 1775);
    unread.findChild<QPushButton *>(QStringLiteral("dealButton"))->click();
    EXPECT_EQ(unread.result(), QDialog::Accepted);
}

// A puzzle the user solved in the trainer is not dealt again; the history knows it by its
// key, the same key the library has.
TEST(LibraryDialog, DealLeavesOutWhatTheHistoryShowsSolved)
{
    QTemporaryDir folder;
    makeLibrary(folder.path());
    QList<LibraryPuzzle> all;
    {
        PuzzleLibrary library(folder.path());
        library.open(PuzzleLibrary::Mode::Read);
        // Default criteria deal every puzzle, so all five are expected; one of them is then marked
        // solved.
        all = BookDeal(library).deal({});
    }
    ASSERT_EQ(all.size(), 5);
    const LibraryPuzzle &solved = all[2];
    {
        PracticeHistory history(folder.path(), {});
        // A hit on the final move, at its entriesBefore and position, with the line ended, is what
        // marks a puzzle solved; a hit on an earlier move would not.
        PracticeAttempt attempt;
        attempt.bookFile = QStringLiteral("pieces1");
        attempt.move = solved.playable.finalMove().entriesBefore;
        attempt.position = solved.playable.finalMove().position;
        attempt.hit = true;
        attempt.lineEnded = true;
        attempt.puzzleKey = solved.playable.key;
        history.attemptJudged(attempt);
    }
    LibraryDialog dialog(folder.path(), folder.path(), 1);
    dialog.findChild<RatingRangeSlider *>(QStringLiteral("ratingSlider"))->setRange(1200, 1775);
    dialog.findChild<QPushButton *>(QStringLiteral("dealButton"))->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The book is written out so bookFileKeys can read its keys: four remain and the solved key is
    // absent.
    QFile dealt(folder.filePath(QStringLiteral("dealt.txt")));
    ASSERT_TRUE(dealt.open(QIODevice::WriteOnly));
    dealt.write(dialog.book());
    dealt.close();
    const QSet<quint64> keys = bookFileKeys(dealt.fileName());
    EXPECT_EQ(keys.size(), 4);
    EXPECT_FALSE(keys.contains(solved.playable.key));
}

TEST(LibraryDialog, WithoutASoundLibraryItSaysHowToMakeOne)
{
    QTemporaryDir folder;
    // First with no library file, then with bytes that are no database in its place; both report
    // no library and give the import command and download page, but only the damaged case names
    // the file.
    for (const bool damaged : {false, true}) {
        if (damaged) {
            QFile file(folder.filePath(PuzzleLibrary::fileName()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, '\x5a'));
        }
        LibraryDialog dialog(folder.path(), folder.path(), 1);
        EXPECT_FALSE(dialog.hasLibrary());
        const QString text = dialog.findChild<QLabel *>(QStringLiteral("hintLabel"))->text();
        EXPECT_TRUE(text.contains(u"ploverly-book library import lichess_db_puzzle.csv.zst"));
        EXPECT_TRUE(text.contains(u"https://database.lichess.org/#puzzles"));
        EXPECT_EQ(text.contains(PuzzleLibrary::fileName()), damaged) << text.toStdString();
    }
}

} // namespace
