// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool as a user runs it: arguments, exit status and what it prints.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PLOVERLY_BOOK), arguments);
    ToolRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString data(const char *name)
{
    return QStringLiteral(PLOVERLY_TEST_DATA "/") + QLatin1String(name);
}

TEST(BookTool, CheckPrintsOneLinePerProblem)
{
    const QString bad = data("book-bad.txt");
    const ToolRun run = runTool({QStringLiteral("check"), data("book-canonical.txt"), bad});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromUtf8(run.out),
              bad + QStringLiteral(":3:12: puzzle 2 of book 1 is missing\n") + bad +
                  QStringLiteral(":3:23: the position holds \"x\" on a1, which is none of the "
                                 "piece letters *cqrbkpCQRBKP\n") +
                  bad +
                  QStringLiteral(":4:599: the score character \"0\" is none of \" \" (solved), "
                                 "\"X\" (missed) and \"x\" (open)\n"));
}

TEST(BookTool, ExitStatus)
{
    QTemporaryDir dir;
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
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(BookTool, ImportWritesABookThatChecksClean)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("pieces1.txt"));
    const ToolRun import = runTool({"import", "--output", book, data("import-lichess.csv")});
    ASSERT_EQ(import.status, 0) << import.err.constData();
    EXPECT_TRUE(import.err.contains("puzzle un001 left out"));
    EXPECT_TRUE(import.err.endsWith(QByteArray("5 puzzles written to " + book.toUtf8() + "\n")));

    const ToolRun check = runTool({"check", book});
    EXPECT_EQ(check.status, 0) << check.out.constData();

    // Without --output the book goes to standard output, byte for byte the same.
    const ToolRun toStdout = runTool({"import", data("import-lichess.csv")});
    QFile written(book);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(toStdout.out, written.readAll());
}

TEST(BookTool, StatsCountsPerBook)
{
    const ToolRun run = runTool({"stats", data("book-canonical.txt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QByteArray("book 1: 2 solved, 2 missed, 6 open\n"
                                  "book 2: 1 solved, 0 missed, 1 open\n"
                                  "all books: 3 solved, 2 missed, 7 open\n"));
}

} // namespace
