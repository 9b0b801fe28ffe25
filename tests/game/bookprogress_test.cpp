// SPDX-License-Identifier: GPL-3.0-or-later
// Progress kept right when the book file is short, unreadable, changed by someone else or
// odd in form.
#include "common/error.h"
#include "common/palette.h"
#include "face/classic/classicwindow.h"
#include "game/trainer.h"
#include "gametable.h"
#include "render/boardrenderer.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace plv;
using plv::test::bookBytes;
using plv::test::GameTable;
using plv::test::scoredBook;

namespace {

TEST(ShortBook, ItsSolvedRecordsMakeItDone)
{
    GameTable t;
    t.start(scoredBook(1, "       x") + scoredBook(2, "x"));
    ASSERT_EQ(t.state.puzzleNumber, 8);
    t.solve();
    EXPECT_EQ(t.state.bookNumber, 2);
    EXPECT_EQ(t.state.puzzleNumber, 1);
    EXPECT_EQ(t.state.board[5][2], u'p') << "a puzzle, not an empty board";
}

TEST(ShortBook, APuzzleWithoutARecordIsNotPlayed)
{
    GameTable t;
    t.start(scoredBook(1, " x     x"));
    ASSERT_EQ(t.state.puzzleNumber, 2);
    t.state.puzzleNumber = 8;
    t.game.player().loadPuzzle();
    t.solve();
    // Puzzles 9 and 10 have no record: play wraps round to the open puzzle 2.
    EXPECT_EQ(t.state.bookNumber, 1);
    EXPECT_EQ(t.state.puzzleNumber, 2);
    EXPECT_EQ(t.state.board[5][2], u'p');
    EXPECT_TRUE(t.platform.messages.isEmpty());
}

TEST(ShortBook, AFileWithoutPuzzlesIsNotReset)
{
    GameTable t;
    t.start({});
    EXPECT_EQ(t.platform.messages,
              QStringList{QStringLiteral("No puzzles. Load a different book")});
    EXPECT_EQ(t.platform.waitedSeconds, 0.0);
    EXPECT_EQ(t.book(), QByteArray("80\r\n"));
}

TEST(AllDoneCheck, ABookThatCannotBeReadChangesNoScore)
{
    // Book 1 has no record, so it is done; book 2 is open but holds 301 records, more
    // than the table of one book takes, so reading it fails.
    const std::vector<test::BookRecord> records(301, test::shortPuzzle(2, 1, "X"));
    GameTable t;
    t.start(records);
    ASSERT_EQ(t.platform.messages.size(), 1);
    EXPECT_TRUE(t.platform.messages.front().contains(u"book 2 has more than 300 records"))
        << t.platform.messages.front().toStdString();
    EXPECT_EQ(t.book(), bookBytes(QStringLiteral("80"), records));
    EXPECT_FALSE(
        t.screen.calls.contains(QStringLiteral("showBanner Re-setting all moves. Please wait...")));
    EXPECT_EQ(t.state.bookNumber, 1);
    EXPECT_FALSE(t.state.resetBusy);
}

TEST(ChangedBook, AMissGoesToItsPuzzleAfterAnImport)
{
    GameTable t;
    t.start(scoredBook(1, "xxxxxxxxxx"));
    // While puzzle 1 is played, another program puts two puzzles of book 3 in front.
    const auto imported = scoredBook(3, "xx") + scoredBook(1, "xxxxxxxxxx");
    t.dir.write(QStringLiteral("pieces1.txt"), bookBytes(QStringLiteral("80"), imported));
    t.click("a3");
    auto expected = imported;
    expected[2].score = QStringLiteral("X");
    EXPECT_EQ(t.book(), bookBytes(QStringLiteral("80"), expected));

    // The next puzzle, taken out by hand meanwhile: its misses are not saved, the file
    // stays as the user left it, a message says why once, and the line is played on.
    t.click("h5");
    t.game.handleBoardClick(300, 300);
    ASSERT_EQ(t.state.puzzleNumber, 2);
    const QByteArray edited = bookBytes(QStringLiteral("80"), {imported[0], imported[2]});
    t.dir.write(QStringLiteral("pieces1.txt"), edited);
    t.click("a3");
    t.click("a3");
    ASSERT_EQ(t.platform.messages.size(), 1);
    EXPECT_TRUE(t.platform.messages[0].contains(
        u"puzzle 2 of book 1 was played, and that puzzle is no longer in it"))
        << t.platform.messages[0].toStdString();
    EXPECT_EQ(t.book(), edited);
    EXPECT_EQ(t.state.moveNumber, 4) << "the expected moves were played";
    EXPECT_TRUE(t.state.puzzleOver);
}

// The real window over a temporary book folder, with a settings store of its own, so that
// cases run side by side do not share one.
struct Window
{
    test::WorkingDirectory dir;
    test::FakePlatform platform;
    std::unique_ptr<Trainer> trainer;

    explicit Window(const QByteArray &book, const QString &pieces = QStringLiteral("Standard"),
                    const QString &color = QString())
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir.path() + QStringLiteral("/settings"));
        QSettings settings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"));
        settings.setValue(QStringLiteral("Startup/speed"), QStringLiteral("0.001"));
        settings.setValue(QStringLiteral("Startup/pieces"), pieces);
        if (!color.isNull())
            settings.setValue(QStringLiteral("Startup/color"), color);
        settings.sync();
        dir.write(QStringLiteral("pieces1.txt"), book);
        trainer = std::make_unique<Trainer>(platform, Face::Classic);
    }
    ~Window()
    {
        trainer.reset();
        const QString standard =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, standard);
    }
};

QByteArray tenPuzzles()
{
    return bookBytes(QStringLiteral("80"), scoredBook(1, "xxxxxxxxxx"));
}

TEST(OddBook, LineEndsOfLineFeedAloneAreNamed)
{
    QByteArray book = tenPuzzles();
    book.replace("\r\n", "\n");
    Window w(book);
    EXPECT_FALSE(w.trainer->startUp());
    EXPECT_EQ(w.platform.messages,
              QStringList{QStringLiteral("pieces1.txt: the lines end with LF alone (Unix line "
                                         "ends); a book file's lines must end with CR LF")});
}

TEST(OddBook, APipeNamedLikeTheBookIsRefusedAtOnce)
{
    Window w(tenPuzzles());
    const QString book = w.dir.path() + QStringLiteral("/pieces1.txt");
    ASSERT_TRUE(QFile::remove(book));
    ASSERT_EQ(::mkfifo(QFile::encodeName(book).constData(), 0600), 0);
    // Opened for reading, the pipe would wait for a writer: start-up would never end.
    EXPECT_FALSE(w.trainer->startUp());
    EXPECT_EQ(w.platform.messages,
              QStringList{QStringLiteral("pieces1.txt: this is not a regular file (a pipe, a "
                                         "device or a socket), so it is not read as a book")});
}

TEST(OddBook, AByteOrderMarkIsNoPartOfTheTarget)
{
    Window w("\xEF\xBB\xBF" + tenPuzzles());
    ASSERT_TRUE(w.trainer->startUp());
    EXPECT_EQ(w.trainer->state().targetScore, QStringLiteral("80"));
    EXPECT_EQ(w.trainer->state().puzzleNumber, 1);
}

TEST(OddSettings, AnUnknownPieceSetDrawsTheStandardSet)
{
    QImage standard;
    for (const char *pieces : {"Standard", "Staunton"}) {
        Window w(tenPuzzles(), QString::fromLatin1(pieces));
        ASSERT_TRUE(w.trainer->startUp());
        w.trainer->showBoard();
        if (standard.isNull())
            standard = w.trainer->renderer().boardSurface();
        else
            EXPECT_EQ(w.trainer->renderer().boardSurface(), standard) << pieces;
        EXPECT_NE(w.trainer->renderer().boardSurface(), w.trainer->renderer().backgroundSurface())
            << pieces;
    }
}

TEST(OddSettings, AColourThatIsNoNumberGivesTheDefault)
{
    Window w(tenPuzzles(), QStringLiteral("Standard"), QStringLiteral("abc"));
    ASSERT_TRUE(w.trainer->startUp());
    EXPECT_EQ(w.trainer->state().boardColor, DefaultBoardColor);
}

} // namespace
