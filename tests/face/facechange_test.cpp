// SPDX-License-Identifier: GPL-3.0-or-later
// Changing faces: the game goes on exactly where it was, and the same clicks write the same
// book file in either face.
#include "face/classic/classicwindow.h"
#include "face/commands.h"
#include "face/modern/modernpanel.h"
#include "face/modern/modernwindow.h"
#include "game/windowtable.h"
#include "render/boardrenderer.h"
#include "score/scorepanel.h"
#include "settings/preferences.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <gtest/gtest.h>

using namespace plv;

namespace {

using test::WindowTable;

// What the game holds that a change of face must leave alone.
struct Snapshot
{
    // Counters and flags copied from GameState by value, so a snapshot taken before a face change
    // can be compared after it.
    qint16 book, puzzle, move, tries, misses;
    bool answerShown, puzzleOver;
    qint16 missColumn, missRow;
    // The score panel's texts as the game holds them, apart from which face draws them.
    LabelText hit, count, average, status;
    // The bytes of the book file pieces1.txt as written so far, so any write caused by the face
    // change would show.
    QByteArray file;
    // The rendered board surface; QImage equality compares pixel data.
    QImage board;

    static Snapshot of(WindowTable &w)
    {
        const GameState &s = w.trainer->state();
        const ScorePanel &p = w.trainer->panel();
        return {s.bookNumber,
                s.puzzleNumber,
                s.moveNumber,
                s.tryCount,
                s.missCount,
                s.answerShown,
                s.puzzleOver,
                s.missColumn,
                s.missRow,
                p.hitLabel,
                p.countLabel,
                p.averageLabel,
                p.statusLabel,
                w.dir.read(QStringLiteral("pieces1.txt")),
                w.trainer->renderer().boardSurface()};
    }
    // The defaulted operator compares every member in declaration order.
    bool operator==(const Snapshot &) const = default;
};

// A line of three white moves: e2-e4 e7-e5, Ke1-e2 e8-e7, Ke2-d3 and the line ends.
std::vector<test::BookRecord> longerLines()
{
    // Three identical records in book 1, so each puzzle replays the same position and line.
    std::vector<test::BookRecord> records;
    for (int puzzle = 1; puzzle <= 3; ++puzzle)
        records.push_back({1, puzzle,
                           test::positionText({{"e1", 'c'}, {"e2", 'p'}, {"e8", 'C'}, {"e7", 'P'}}),
                           test::moveText({"2545", "7555", "1525", "8575", "2534", "0"})});
    return records;
}

TEST(FaceChange, InTheMiddleOfALineChangesNothingInTheGameOrTheFile)
{
    WindowTable w(longerLines(), {{QStringLiteral("speed"), QStringLiteral("0.001")}},
                  Face::Modern);
    w.start();
    // Square (1, 1) is not the expected move, so the trainer counts a miss and plays the answer,
    // as the next two asserts confirm.
    w.clickSquare(1, 1); // a miss: e2-e4 and e7-e5 are played for the user
    ASSERT_TRUE(w.trainer->state().answerShown);
    ASSERT_FALSE(w.trainer->state().puzzleOver);
    const Snapshot before = Snapshot::of(w);
    // Copied so the last check can prove the face change added no message.
    const QStringList messages = w.platform.messages;

    // The classicLayout action toggles the face: this trigger switches to classic, and the one
    // below switches back to modern.
    w.trainer->commands().classicLayout->trigger();
    ASSERT_EQ(w.trainer->face(), Face::Classic);
    ClassicWindow *classic = w.trainer->classicWindow();
    ASSERT_NE(classic, nullptr);
    EXPECT_TRUE(classic->isVisible());
    // The classic window's central widget has a fixed 220 by 265 size.
    EXPECT_EQ(classic->centralWidget()->size(), QSize(220, 265)) << "the classic window's size";
    EXPECT_TRUE(Snapshot::of(w) == before);
    // The classic labels show the same counter and status the snapshot holds.
    EXPECT_EQ(classic->label("countLabel")->text(), u" 0/1") << "the counters as they were";
    EXPECT_EQ(classic->label("statusLabel")->text(), u"Miss");
    // Switching through the action stores the face in the application's QSettings under
    // Startup/face, unlike a face passed at start (see the last test).
    EXPECT_EQ(QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"))
                  .value(QStringLiteral("Startup/face"))
                  .toString(),
              u"classic")
        << "the choice is kept";

    w.trainer->commands().classicLayout->trigger();
    ASSERT_EQ(w.trainer->face(), Face::Modern);
    ModernWindow *modern = w.trainer->modernWindow();
    EXPECT_TRUE(Snapshot::of(w) == before);
    // For the same game state, the modern face words the status at greater length than the classic
    // "Miss".
    EXPECT_EQ(modern->panel()->statusLabel()->text(), u"Miss. The right move is shown: play on.");
    EXPECT_EQ(modern->board()->marks().size(), 1) << "the wrong square is still marked";
    EXPECT_EQ(w.platform.messages, messages) << "nothing asked or said";

    // The line goes on where it was: Ke1-e2 is the next move.
    w.clickSquare(5, 7);
    // The move lands on the trainer's board and tryCount advances, showing that the line continued
    // from the same point.
    EXPECT_EQ(w.trainer->state().board[5][2], u'c');
    EXPECT_EQ(w.trainer->state().tryCount, 2);
}

TEST(FaceChange, IsRefusedWhileTheGameIsBusy)
{
    WindowTable w(longerLines(), {{QStringLiteral("speed"), QStringLiteral("0.001")}},
                  Face::Modern);
    w.start();
    QAction *change = w.trainer->commands().classicLayout;
    bool enabledDuringMove = true;
    // w.during runs the second function while the first returns true, here while state().floating
    // holds during the move started by clickSquare(5, 5). It records whether the face action was
    // enabled then and calls setFace directly.
    w.during([&] { return w.trainer->state().floating; },
             [&] {
                 enabledDuringMove = change->isEnabled();
                 w.trainer->setFace(Face::Classic);
             });
    w.clickSquare(5, 5);
    EXPECT_FALSE(enabledDuringMove);
    // The setFace call made mid-move is refused, not deferred: the face is still modern after the
    // move ends.
    EXPECT_EQ(w.trainer->face(), Face::Modern);
    // After the move the action is enabled again, and it stays unchecked because the face is still
    // modern.
    EXPECT_TRUE(change->isEnabled());
    EXPECT_FALSE(change->isChecked());
}

TEST(FaceChange, TheSameClicksWriteTheSameBookInBothFaces)
{
    QList<QByteArray> files;
    QList<std::tuple<qint16, qint16, qint16, qint16>> counters;
    // The same click script runs in a fresh table for each face; the book bytes and counters of
    // the two runs are then compared.
    for (const Face face : {Face::Classic, Face::Modern}) {
        WindowTable w(longerLines(), {{QStringLiteral("speed"), QStringLiteral("0.001")}}, face);
        w.start();
        // Puzzle 1 solved; puzzle 2 missed at once and a click on "the next puzzle" in the
        // middle of its line; puzzle 3 begun.
        for (const auto &[col, row] : std::vector<std::pair<int, int>>{
                 {5, 5}, {5, 7}, {4, 6}, {8, 8}, {1, 1}, {8, 8}, {5, 7}, {4, 6}, {8, 8}, {5, 5}})
            w.clickSquare(col, row);
        files << w.dir.read(QStringLiteral("pieces1.txt"));
        const GameState &s = w.trainer->state();
        counters << std::tuple(s.puzzleNumber, s.moveNumber, s.tryCount, s.missCount);
    }
    EXPECT_EQ(files[0], files[1]);
    EXPECT_EQ(counters[0], counters[1]);
}

TEST(FaceChange, TheClassicFaceForOneRunStoresNothing)
{
    // The stored setting says modern, while the Trainer is given Face::Classic explicitly.
    WindowTable w(test::tenPuzzleBook(),
                  {{QStringLiteral("speed"), QStringLiteral("0.001")},
                   {QStringLiteral("face"), QStringLiteral("modern")}},
                  Face::Classic);
    w.start();
    EXPECT_NE(w.trainer->classicWindow(), nullptr);
    EXPECT_TRUE(w.trainer->commands().classicLayout->isChecked());
    // The face given at start is used for this run only, so the preferences still hold the stored
    // choice.
    EXPECT_FALSE(w.trainer->preferences().classicLayout());

    // Without a face given, the stored one shows.
    w.trainer.reset();
    // A Trainer built without a face reads the stored one: modern here, then classic once the
    // setting is rewritten below.
    w.trainer = std::make_unique<Trainer>(w.platform);
    EXPECT_NE(w.trainer->modernWindow(), nullptr);
    QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"))
        .setValue(QStringLiteral("Startup/face"), QStringLiteral("classic"));
    w.trainer.reset();
    w.trainer = std::make_unique<Trainer>(w.platform);
    EXPECT_NE(w.trainer->classicWindow(), nullptr);
    w.window = nullptr;
}

} // namespace
