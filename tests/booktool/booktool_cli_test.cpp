// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool as a user runs it: arguments, exit status and what it prints.
#include "book/puzzleplaces.h"
#include "history/practicehistory.h"
#include "library/puzzlelibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Status stays -1 when the tool did not end on its own within the time allowed.
struct ToolRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The tool speaks English unless `language` names another (the desktop's LANGUAGE).
ToolRun runTool(const QStringList &arguments, const QString &standardOutput = QString(),
                const QString &dataHome = QString(), const QString &language = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Locale variables from the caller's session are removed and LANG is fixed, so messages are
    // English unless `language` is given.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    // Pointing XDG_DATA_HOME at a temporary folder puts the play folder and the library under it,
    // as dataHome/Ploverly.
    if (!dataHome.isEmpty()) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        // The trainer's settings, which deal reads, from there too.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome);
    }
    process.setProcessEnvironment(environment);
    // A named file receives standard output instead of the pipe; tests pass /dev/full here to make
    // every write fail.
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    // PLOVERLY_BOOK is a string literal from the build that names the tool's executable.
    process.start(QStringLiteral(PLOVERLY_BOOK), arguments);
    ToolRun run;
    // After 30 seconds, or when the process crashed, the returned run keeps status -1 and empty
    // output.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Builds the path of a file in the test data folder.
QString data(const char *name)
{
    return QStringLiteral(PLOVERLY_TEST_DATA "/") + QLatin1String(name);
}

TEST(BookTool, CheckPrintsOneLinePerProblem)
{
    const QString bad = data("book-bad.txt");
    // pieces1.txt is clean, so every printed line belongs to the bad file, each one starting with
    // its path, and status 1 means problems were found.
    const ToolRun run =
        runTool({QStringLiteral("check"), QStringLiteral(PLOVERLY_BOOKS_DIR "/pieces1.txt"), bad});
    EXPECT_EQ(run.status, 1);
    // The tool prints the no-mate notes that problems() in the checker tests leaves out.
    EXPECT_EQ(QString::fromUtf8(run.out),
              bad + QStringLiteral(":2:102: note: the line ends without mate\n") + bad +
                  QStringLiteral(":3:12: puzzle 2 of book 1 is missing\n") + bad +
                  QStringLiteral(":3:23: the position holds \"x\" on a1, which is none of the "
                                 "piece letters *cqrbkpCQRBKP\n") +
                  bad + QStringLiteral(":4:102: note: the line ends without mate\n") + bad +
                  QStringLiteral(":4:599: the score character \"0\" is none of \" \" (solved), "
                                 "\"X\" (missed) and \"x\" (open)\n"));
}

TEST(BookTool, SpeaksTheDesktopsLanguage)
{
    // A usage error from the tool itself, and a finding of the checker, whose file name,
    // place and "note:" marker stay as they are for what reads them.
    const QString bad = data("book-bad.txt");
    // An empty language keeps the English messages that LANG gives.
    const struct
    {
        const char *language;
        const char *usage;
        const char *finding;
    } cases[] = {
        {"", "ploverly-book: check needs at least one file\n",
         ":3:12: puzzle 2 of book 1 is missing\n"},
        {"de", "ploverly-book: check braucht mindestens eine Datei\n",
         ":3:12: Aufgabe 2 von Buch 1 fehlt\n"},
        {"fr", "ploverly-book: check demande au moins un fichier\n",
         ":3:12: le problème 2 du livre 1 manque\n"},
        {"es", "ploverly-book: check necesita al menos un archivo\n",
         ":3:12: falta el problema 2 del libro 1\n"},
    };
    for (const auto &c : cases) {
        const QString language = QLatin1String(c.language);
        // "check" without a file is a usage error: status 2 and a message on standard error.
        const ToolRun usage = runTool({QStringLiteral("check")}, {}, {}, language);
        EXPECT_EQ(usage.status, 2);
        EXPECT_TRUE(QString::fromUtf8(usage.err).startsWith(QString::fromUtf8(c.usage)))
            << "LANGUAGE=" << c.language << ": " << usage.err.constData();
        const ToolRun check = runTool({QStringLiteral("check"), bad}, {}, {}, language);
        EXPECT_EQ(check.status, 1);
        const QString out = QString::fromUtf8(check.out);
        // The message is translated, but the file name and the LINE:COLUMN place in front of it
        // stay as they are.
        EXPECT_TRUE(out.contains(bad + QString::fromUtf8(c.finding)))
            << "LANGUAGE=" << c.language << ": " << check.out.constData();
        // The "note:" marker stays untranslated in every language.
        EXPECT_TRUE(out.contains(bad + QStringLiteral(":2:102: note: ")))
            << "LANGUAGE=" << c.language;
    }
}

TEST(BookTool, ExitStatus)
{
    QTemporaryDir dir;
    // The temporary folder is empty, so this path names a file that does not exist.
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    const struct
    {
        const char *name;
        QStringList arguments;
        int status;
    } cases[] = {
        {"clean file", {"check", data("book-canonical.txt")}, 0},
        {"file with problems", {"check", data("book-bad.txt")}, 1},
        {"missing file", {"check", missing}, 2},
        {"stats of a missing file", {"stats", missing}, 2},
        {"no command", {}, 2},
        {"unknown command", {"play"}, 2},
        {"check without a file", {"check"}, 2},
        {"output outside import", {"stats", "--output", missing, data("book-canonical.txt")}, 2},
        {"unusable import", {"import", "--output", missing, data("book-canonical.txt")}, 1},
    };
    for (const auto &c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err.constData();
    }
    // No case, not even the import that failed, may leave a file at the output path.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(BookTool, ImportWritesABookThatChecksClean)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("pieces1.txt"));
    // The CSV fixture holds a puzzle whose promotion cannot be stored; the import still succeeds
    // with the other puzzles.
    const ToolRun imported = runTool({"import", "--output", book, data("import-lichess.csv")});
    ASSERT_EQ(imported.status, 0) << imported.err.constData();
    const QByteArray input = data("import-lichess.csv").toUtf8();
    // Standard error opens with a summary of what was left out, then each left-out puzzle indented
    // with its input line, 6 here.
    EXPECT_TRUE(imported.err.startsWith(QByteArray(
        input + ": 1 puzzle left out: a promotion to another piece than a queen\n  " + input +
        ":6: puzzle un001: move 2 (e7e8n): a promotion to a knight cannot be stored: the trainer "
        "always makes a queen\n")))
        << imported.err.constData();
    // The last line counts the puzzles written and names the output file.
    EXPECT_TRUE(imported.err.endsWith(
        QByteArray("5 puzzles from a Lichess puzzle CSV written to " + book.toUtf8() + "\n")));

    // Status 0 allows notes but no problem, so the imported book needs no hand repair.
    const ToolRun check = runTool({"check", book});
    EXPECT_EQ(check.status, 0) << check.out.constData();

    // Without --output the book goes to standard output, byte for byte the same.
    const ToolRun toStdout = runTool({"import", data("import-lichess.csv")});
    QFile written(book);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(toStdout.out, written.readAll());
    // So does --output /dev/stdout, written as the stream it is (here a pipe).
    const ToolRun named = runTool({"import", "-o", "/dev/stdout", data("import-lichess.csv")});
    EXPECT_EQ(named.status, 0) << named.err.constData();
    EXPECT_EQ(named.out, toStdout.out);
}

TEST(BookTool, InstallIntoThePlayFolderKeepsTheOldBook)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Ploverly"));
    // --install 2 writes pieces2.txt into the play folder under the data home.
    const QStringList arguments = {"import", "--install", "2", data("import-fen.txt")};
    const ToolRun first = runTool(arguments, QString(), home.path());
    ASSERT_EQ(first.status, 0) << first.err.constData();
    // The message tells which menu entry plays the installed book.
    EXPECT_TRUE(first.err.contains("choose \"Ploverly II\" in its menu")) << first.err.constData();
    QFile installed(folder + QStringLiteral("/pieces2.txt"));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    const QByteArray book = installed.readAll();
    installed.close();
    // The book starts with the target line "80" and then book 1 and puzzle 1, each padded to its
    // 11-character column.
    EXPECT_TRUE(book.startsWith("80\r\n1          1 "));

    // A second install with --count 1 replaces the book, and the first book is expected to be kept
    // as pieces2.txt.bak.
    const ToolRun second =
        runTool({"import", "--install", "2", "--count", "1", data("import-fen.txt")}, QString(),
                home.path());
    ASSERT_EQ(second.status, 0) << second.err.constData();
    EXPECT_TRUE(second.err.contains(
        QByteArray("pieces2.txt is kept as " + (folder + "/pieces2.txt.bak").toUtf8())));
    QFile backup(folder + QStringLiteral("/pieces2.txt.bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The backup holds the first install's book byte for byte.
    EXPECT_EQ(backup.readAll(), book);

    // Each of these is a usage error with status 2: book 3, a count of 51, a reversed rating
    // range, an unknown format, --install with --output together, and --seed for check.
    for (const QStringList &bad :
         {QStringList{"import", "--install", "3", data("import-fen.txt")},
          QStringList{"import", "--count", "51", data("import-fen.txt")},
          QStringList{"import", "--rating", "1800-1200", data("import-fen.txt")},
          QStringList{"import", "--format", "pgn", data("import-fen.txt")},
          QStringList{"import", "--install", "1", "--output", "x.txt", data("import-fen.txt")},
          QStringList{"check", "--seed", "1", data("book-canonical.txt")}})
        EXPECT_EQ(runTool(bad, QString(), home.path()).status, 2) << bad.join(u' ').toStdString();
    // None of the rejected runs may have installed book 1.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/pieces1.txt")));
}

// The play folder's book and its backup are the user's files: what stands there that is no
// regular file (or a link to one in the folder) is neither written through nor removed.
TEST(BookTool, InstallLeavesWhatIsNoRegularFileAlone)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Ploverly"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString book = folder + QStringLiteral("/pieces1.txt");
    const QString backup = book + QStringLiteral(".bak");
    const QStringList install = {"import", "--install", "1", data("import-fen.txt")};
    // Three cases: the book linked to a device, the book linked to a file that does not exist, and
    // the backup linked to a file outside the play folder.
    for (const auto &[name, linkAt, target] :
         {std::tuple("a book linked to a device", book, QStringLiteral("/dev/null")),
          std::tuple("a book linked to nothing", book,
                     QString(folder + QStringLiteral("/gone.txt"))),
          std::tuple("a backup linked to a file", backup, home.filePath(QStringLiteral("mine")))}) {
        SCOPED_TRACE(name);
        // Removes what the previous case left; for a symbolic link, QFile::remove removes the link
        // and not its target.
        QFile::remove(book);
        QFile::remove(backup);
        // For the backup case a regular book must already stand in the folder, so an install would
        // have to keep it as the backup.
        if (linkAt == backup) {
            QFile mine(target);
            ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
            mine.write("mine");
            mine.close();
            QFile(data("import-fen.txt")).copy(book);
        }
        // The link is made where the tool would write, pointing at the case's target.
        ASSERT_TRUE(QFile::link(target, linkAt));
        const ToolRun run = runTool(install, QString(), home.path());
        // The tool refuses with status 2 and names the path it left alone.
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(QByteArray(linkAt.toUtf8() + " is left alone")))
            << run.err.constData();
        // The link is still a link to the same target afterwards.
        EXPECT_TRUE(QFileInfo(linkAt).isSymLink());
        EXPECT_EQ(QFileInfo(linkAt).symLinkTarget(), target);
    }
    // The targets are untouched: /dev/null is still no regular file, gone.txt was not created, and
    // "mine" still holds its four bytes.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/gone.txt")));
    QFile mine(home.filePath(QStringLiteral("mine")));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
}

// The way the README shows: import into the library, then deal a book into the play folder,
// which the checker finds clean; without a library, deal says how to make one.
TEST(BookTool, LibraryImportThenDeal)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Ploverly"));
    // Without a library, deal fails with status 2 and names the command that builds one.
    const ToolRun none = runTool({"deal", "--into", "1"}, QString(), home.path());
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(none.err.contains("ploverly-book library import lichess_db_puzzle.csv.zst"))
        << none.err.constData();

    // One run imports both the Lichess CSV and the FEN lines into the library.
    const ToolRun imported =
        runTool({"library", "import", data("import-lichess.csv"), data("import-fen.txt")},
                QString(), home.path());
    EXPECT_EQ(imported.status, 0) << imported.err.constData();
    EXPECT_TRUE(imported.out.contains("  rows read: 8\n  puzzles added: 5\n"))
        << imported.out.constData();
    EXPECT_TRUE(imported.out.contains("    1 a promotion to another piece than a queen\n"));
    // The FEN lines hold the back-rank mate twice, once for black to solve: one puzzle.
    EXPECT_TRUE(imported.out.contains("  puzzles updated: 1\n"));
    // The library's total after the import, as the import's last line reports it.
    EXPECT_TRUE(imported.out.contains(": 9 puzzles\n")) << imported.out.constData();

    const ToolRun path = runTool({"library", "path"}, QString(), home.path());
    // The library lives in the play folder as ploverly-library.sqlite.
    EXPECT_EQ(path.out, (folder + QStringLiteral("/ploverly-library.sqlite\n")).toUtf8());
    const ToolRun stats = runTool({"library", "stats"}, QString(), home.path());
    // The stats list puzzle counts per rating band of a hundred points.
    EXPECT_TRUE(stats.out.contains("  1200-1299          1\n")) << stats.out.constData();
    EXPECT_TRUE(
        QString::fromUtf8(stats.out).contains(QRegularExpression(QStringLiteral("\n  mate +2\n"))))
        << stats.out.constData();

    // Filters by rating and theme, with a fixed seed so the pick is the same on every run.
    const ToolRun deal = runTool({"deal", "--rating", "1200-1800", "--themes", "mate,castling",
                                  "--seed", "1", "--into", "1"},
                                 QString(), home.path());
    ASSERT_EQ(deal.status, 0) << deal.err.constData();
    // All three puzzles that pass the filters are dealt into book 1.
    EXPECT_TRUE(deal.err.contains("3 puzzles dealt from the 3 that match")) << deal.err.constData();
    const ToolRun check = runTool({"check", folder + QStringLiteral("/pieces1.txt")});
    // Passes when the output is empty or holds a note.
    EXPECT_FALSE(check.out.contains(": ") && !check.out.contains("note:")) << check.out.constData();
    // Status 2 would mean the dealt book could not be read at all.
    EXPECT_NE(check.status, 2);

    // Nothing of the other book file is dealt again: all three are in pieces1.txt now.
    const ToolRun again =
        runTool({"deal", "--rating", "1200-1800", "--themes", "mate,castling", "--into", "2"},
                QString(), home.path());
    // Status 1: the three matching puzzles are already in pieces1.txt, so nothing is dealt and
    // pieces2.txt is not written.
    EXPECT_EQ(again.status, 1) << again.err.constData();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/pieces2.txt")));
    // Each is a usage error: an unknown option, book 3, an extra argument, "library" alone, and
    // --into for stats.
    for (const QStringList &bad :
         {QStringList{"deal", "--all-themes"}, QStringList{"deal", "--into", "3"},
          QStringList{"library", "stats", "extra"}, QStringList{"library"},
          QStringList{"stats", "--into", "1", "x"}})
        EXPECT_EQ(runTool(bad, QString(), home.path()).status, 2) << bad.join(u' ').toStdString();
}

// The reviews due come first, the one likeliest forgotten first, found in the library or in
// the book file replaced; the new puzzles come from the band where the user's rating expects
// the success of the trainer's setting.
TEST(BookTool, DealDuePutsTheReviewsFirst)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Ploverly"));
    // The library gets its puzzles from the CSV only, and the bundled book is copied into the play
    // folder next to it.
    ASSERT_EQ(
        runTool({"library", "import", data("import-lichess.csv")}, QString(), home.path()).status,
        0);
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLOVERLY_BOOKS_DIR "/pieces1.txt"),
                            folder + QStringLiteral("/pieces1.txt")));
    // Collects the key of every library puzzle, band by band in ratingCounts order and then in
    // puzzlesRated order within each band.
    QList<quint64> library;
    {
        plv::PuzzleLibrary puzzles(folder);
        puzzles.open(plv::PuzzleLibrary::Mode::Read);
        for (const auto &[rating, count] : puzzles.ratingCounts({}))
            for (const qint64 id : puzzles.puzzlesRated({}, rating))
                library.append(puzzles.puzzle(id).playable.key);
    }
    ASSERT_GE(library.size(), 3);
    // The key of the first puzzle of the copied bundled book.
    const quint64 bundled = plv::puzzlePlaces(folder + QStringLiteral("/pieces1.txt"))[0].key;
    {
        // Missed 20 and 10 days ago, solved 10 days ago; one reviewed today is not due.
        plv::PracticeHistory history(folder, {});
        const QDateTime now = QDateTime::currentDateTime();
        QDateTime at;
        // The clock returns `at`, which each loop step sets before judging, so each attempt is
        // dated the given number of days back.
        history.setWallClock([&at] { return at; });
        for (const auto &[key, daysAgo, hit] :
             {std::tuple{bundled, 20, false}, std::tuple{library[0], 10, false},
              std::tuple{library[1], 10, true}, std::tuple{library[2], 0, false}}) {
            at = now.addDays(-daysAgo);
            plv::PracticeAttempt attempt;
            attempt.bookFile = QStringLiteral("pieces1");
            attempt.puzzleKey = key;
            attempt.hit = hit;
            attempt.lineEnded = true;
            history.attemptJudged(attempt);
        }
        // Nothing may still be waiting once the attempts are judged, so the tool's run below sees
        // all four.
        ASSERT_EQ(history.waitingCount(), 0);
    }
    QDir().mkpath(home.filePath(QStringLiteral("Ploverly")));
    // The settings file lies under XDG_CONFIG_HOME, which runTool sets to the same temporary home.
    QFile settings(home.filePath(QStringLiteral("Ploverly/Ploverly.conf")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Startup]\nsuccess=99\n");
    settings.close();

    const ToolRun deal =
        runTool({"deal", "--due", "--seed", "1", "--into", "1"}, QString(), home.path());
    ASSERT_EQ(deal.status, 0) << deal.err.constData();
    // 99 is above the accepted 70 to 95 %, so the tool says so and uses 95.
    EXPECT_TRUE(deal.err.contains("The setting \"success\" is \"99\", outside 70 to 95 %; 95 % "
                                  "is used."))
        << deal.err.constData();
    EXPECT_TRUE(deal.err.contains(", where you solve about 95 % at your rating of 1500"))
        << deal.err.constData();
    // Three reviews are due: the bundled puzzle and the first two library puzzles.
    EXPECT_TRUE(deal.err.contains("3 of the 3 puzzles due for review come first\n"))
        << deal.err.constData();
    const QList<plv::PuzzlePlace> dealt =
        plv::puzzlePlaces(folder + QStringLiteral("/pieces1.txt"));
    ASSERT_GE(dealt.size(), 3);
    // The miss of 20 days ago comes first, then the miss of 10 days ago, then the puzzle solved 10
    // days ago.
    EXPECT_EQ(dealt[0].key, bundled);
    EXPECT_EQ(dealt[1].key, library[0]);
    EXPECT_EQ(dealt[2].key, library[1]);
    for (const plv::PuzzlePlace &place : dealt)
        EXPECT_NE(place.key, library[2]) << "reviewed today, solved or not: not due";
    const ToolRun check = runTool({"check", folder + QStringLiteral("/pieces1.txt")});
    // The dealt book must check with status 0.
    EXPECT_EQ(check.status, 0) << check.out.constData();
}

TEST(BookTool, StatsCountsPerBook)
{
    const ToolRun run = runTool({"stats", data("book-canonical.txt")});
    EXPECT_EQ(run.status, 0);
    // Each book counts its solved, missed and open scores, and the last line adds them up: 2 + 1
    // solved, 2 + 0 missed, 6 + 1 open.
    EXPECT_EQ(run.out, QByteArray("book 1: 2 solved, 2 missed, 6 open\n"
                                  "book 2: 1 solved, 0 missed, 1 open\n"
                                  "all books: 3 solved, 2 missed, 7 open\n"));
}

TEST(BookTool, PerftPrintsTheCountLast)
{
    // The well-known "Kiwipete" test position, which has 48 moves and 2039 nodes at depth 2.
    const QString kiwipete =
        QStringLiteral("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    const ToolRun plain = runTool({"perft", kiwipete, "2"});
    EXPECT_EQ(plain.status, 0) << plain.err.constData();
    EXPECT_EQ(plain.out, QByteArray("2039\n"));

    // The FEN's fields may also come as separate arguments.
    QStringList arguments = {"perft", "--divide"};
    // The six FEN fields are passed as six separate arguments.
    arguments += kiwipete.split(u' ');
    arguments += "2";
    const ToolRun divided = runTool(arguments);
    EXPECT_EQ(divided.status, 0) << divided.err.constData();
    const QList<QByteArray> lines = divided.out.trimmed().split('\n');
    // 48 lines, one per root move with its count, plus the total at the end.
    ASSERT_EQ(lines.size(), 49);
    // e1g1 is white's short castling, written king square to king square.
    EXPECT_TRUE(lines.contains("e1g1: 43"));
    EXPECT_EQ(lines.last(), "2039");

    // A castling right without its king is dropped, and said so.
    const ToolRun phantom = runTool({"perft", "4k3/8/8/8/8/8/8/3K3R w K - 0 1", "1"});
    EXPECT_EQ(phantom.status, 0);
    EXPECT_EQ(phantom.out, QByteArray("15\n"));
    EXPECT_EQ(phantom.err, QByteArray("ploverly-book: note: the castling right \"K\" is dropped: "
                                      "white's king is not on e1\n"));

    // Each is a usage error with status 2: a short FEN, a depth that is no number, no FEN at all,
    // and an en passant square e6 with no black pawn on e5.
    for (const QStringList &bad :
         {QStringList{"perft", "8/8 w", "1"}, QStringList{"perft", kiwipete, "two"},
          QStringList{"perft", "1"}, QStringList{"perft", "8/8/8/3Pk3/8/8/8/4K3 w - e6 0 1", "1"}})
        EXPECT_EQ(runTool(bad).status, 2) << bad.join(u' ').toStdString();
}

TEST(BookTool, NotesAloneLeaveACleanStatus)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("zero.txt"));
    QFile file(book);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QFile canonical(data("book-canonical.txt"));
    ASSERT_TRUE(canonical.open(QIODevice::ReadOnly));
    // The last record renumbered as puzzle 0, which the trainer loads and never plays.
    QByteArray content = canonical.readAll();
    // The search starts before the file's final "\r\n", so it finds the line end before the last
    // record, and + 2 steps to that record's first character.
    const qsizetype record = content.lastIndexOf("\r\n", content.size() - 3) + 2;
    // Characters 11 to 21 of the record are the puzzle column, here overwritten with "0" padded to
    // 11.
    content.replace(record + 11, 11, QByteArray("0").leftJustified(11));
    file.write(content);
    file.close();
    const ToolRun run = runTool({"check", book});
    // The file holds only a note, which keeps the status at 0.
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains(
        QByteArray(book.toUtf8() + ":13:12: note: the puzzle number is 0: the trainer never plays "
                                   "this record\n")))
        << run.out.constData();
}

TEST(BookTool, FileNamesAndFailedOutput)
{
    QTemporaryDir dir;
    // An absolute name needs no folder repeated; a "%1" in a name stays as it is.
    const QString missing = dir.filePath(QStringLiteral("gone/%1.txt"));
    const ToolRun gone = runTool({"check", missing});
    EXPECT_EQ(gone.status, 2);
    // The message names the missing folder, not only the missing file.
    EXPECT_EQ(gone.err, QByteArray("ploverly-book: " + missing.toUtf8() +
                                   ": no such file: the "
                                   "folder " +
                                   dir.filePath("gone").toUtf8() + " does not exist\n"));
    const QString cut = dir.filePath(QStringLiteral("cut%1.txt"));
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("80\r\n1");
    file.close();
    const ToolRun stats = runTool({"stats", cut});
    EXPECT_EQ(stats.status, 2);
    // stats reports an unreadable file with status 2 and names its line.
    EXPECT_TRUE(stats.err.startsWith(QByteArray("ploverly-book: " + cut.toUtf8() + ", line 2")))
        << stats.err.constData();

    // Control characters from the input, its name included, reach the terminal written out:
    // an escape sequence there could retitle or clear it.
    const QString hostile = dir.filePath(QStringLiteral("\x1b[2Jpuzzles\x07.txt"));
    QFile input(hostile);
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    // Both FEN lines bring control characters: one in the move field, one in the piece placement.
    input.write("k7/8/8/8/8/8/8/K7 w - - 0 1 \x1b]0;owned\x07\n"
                "k6\x1b/8/8/8/8/8/8/K7 w a1b1\n");
    input.close();
    const ToolRun imported = runTool({"import", "--output", dir.filePath("out.txt"), hostile});
    EXPECT_EQ(imported.status, 1);
    // Neither control character may appear raw on standard error; each is written out as "\x1b" or
    // "\x07".
    for (const char control : {'\x1b', '\x07'})
        EXPECT_FALSE(imported.err.contains(control)) << imported.err.constData();
    EXPECT_TRUE(imported.err.contains("\\x1b[2Jpuzzles\\x07.txt:1: move 1 (\\x1b]0;owned\\x07)"))
        << imported.err.constData();
    EXPECT_TRUE(imported.err.contains("\"\\x1b\" in the piece placement is no piece"))
        << imported.err.constData();

    // Output that cannot be written is a failure, never a quiet success.
    for (const QStringList &arguments :
         {QStringList{"stats", data("book-canonical.txt")},
          QStringList{"check", data("book-bad.txt")},
          QStringList{"perft", "8/8/8/8/8/8/8/K6k w - - 0 1", "1"}}) {
        const ToolRun full = runTool(arguments, QStringLiteral("/dev/full"));
        EXPECT_EQ(full.status, 2) << arguments.join(u' ').toStdString();
        // The run ends with status 2 and the system's error text, never with a quiet 0.
        EXPECT_EQ(full.err, "ploverly-book: writing to standard output failed: No space left on "
                            "device\n");
    }
}

} // namespace

// Every field of `printed` equals the one of `expected` to within `tolerance`.
void expectSameNumbers(const QByteArray &printed, const QString &expectedFile, double tolerance)
{
    QFile file(expectedFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Trimming drops the final line end, so it does not count as an empty last line.
    const QList<QByteArray> want = file.readAll().trimmed().split('\n');
    const QList<QByteArray> got = printed.trimmed().split('\n');
    ASSERT_EQ(got.size(), want.size()) << printed.constData();
    for (qsizetype line = 0; line < want.size(); ++line) {
        const QList<QByteArray> wantFields = want[line].split(',');
        const QList<QByteArray> gotFields = got[line].split(',');
        ASSERT_EQ(gotFields.size(), wantFields.size()) << got[line].constData();
        for (qsizetype i = 0; i < wantFields.size(); ++i) {
            bool isNumber = false;
            // The expected field decides: if it reads as a number, the printed field is compared
            // within `tolerance`; otherwise the two must be the same bytes.
            const double value = wantFields[i].toDouble(&isNumber);
            if (isNumber)
                EXPECT_NEAR(gotFields[i].toDouble(), value, tolerance) << got[line].constData();
            else
                EXPECT_EQ(gotFields[i], wantFields[i]);
        }
    }
}

TEST(BookTool, ReplaysPrintWhatTheReferencePackagesPrint)
{
    // Each replay's output is compared field by field with a reference file, within 1e-6.
    const ToolRun review = runTool({"review", "replay", data("review/fail-after-gap.csv")});
    EXPECT_EQ(review.status, 0) << review.err.constData();
    expectSameNumbers(review.out, data("review/fail-after-gap.expected.csv"), 1e-6);

    const ToolRun lower =
        runTool({"review", "replay", "--retention", "0.8", data("review/retention-0.8.csv")});
    EXPECT_EQ(lower.status, 0) << lower.err.constData();
    expectSameNumbers(lower.out, data("review/retention-0.8.expected.csv"), 1e-6);

    const ToolRun rating = runTool({"rating", "replay", data("review/rating-streaks.csv")});
    EXPECT_EQ(rating.status, 0) << rating.err.constData();
    expectSameNumbers(rating.out, data("review/rating-streaks.expected.csv"), 1e-6);
}

TEST(BookTool, ReplayNamesTheBadLine)
{
    QTemporaryDir dir;
    const struct
    {
        const char *command;
        QByteArray input;
        QByteArray message; // after "FILE:"
        int printed;        // lines printed before the bad one
    } cases[] = {
        {"review", "a,100,pass\n\nb,100,passed\n",
         "3: the result \"passed\" is neither pass nor fail", 1},
        {"review", "a,10.5,pass\n", "1: the time \"10.5\" is not a whole number of seconds", 0},
        {"review", "a,100\n", "1: 2 fields where key,unix_seconds,pass|fail has 3", 0},
        {"review", " ,100,fail\n", "1: the key is empty", 0},
        {"review", "a,200000,pass\nb,1,pass\na,100000,fail\n",
         "3: the time 100000 is before this puzzle's review on line 1", 2},
        {"rating", "1500,80,win\n1500,0,win\n",
         "2: the puzzle deviation \"0\" is not a number above 0", 1},
        {"rating", "strong,80,win\n", "1: the puzzle rating \"strong\" is not a number", 0},
        {"rating", "1500,80,draw\n", "1: the result \"draw\" is neither win nor loss", 0},
    };
    // Every case rewrites the same file; Truncate drops the longer content of an earlier case.
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("trace.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.input);
        file.close();
        const ToolRun run = runTool({QLatin1String(c.command), "replay", path});
        EXPECT_EQ(run.status, 1) << c.message.constData();
        // The error reads "ploverly-book: PATH:LINE: message".
        EXPECT_EQ(run.err, "ploverly-book: " + path.toUtf8() + ':' + c.message + '\n');
        EXPECT_EQ(run.out.count('\n'), c.printed) << c.message.constData();
    }

    // Each is a usage error with status 2: "replay" missing, --retention for rating, a retention
    // of 0.99, and a file that does not exist.
    for (const QStringList &bad :
         {QStringList{"review", data("review/same-day.csv")},
          QStringList{"rating", "replay", "--retention", "0.9", data("review/rating-streaks.csv")},
          QStringList{"review", "replay", "--retention", "0.99", data("review/same-day.csv")},
          QStringList{"review", "replay", dir.filePath(QStringLiteral("missing.csv"))}})
        EXPECT_EQ(runTool(bad).status, 2) << bad.join(u' ').toStdString();
}
