// SPDX-License-Identifier: GPL-3.0-or-later
// ploverly-book: checks, builds and summarises the trainer's book files.
#include "book/bookerror.h"
#include "booktool/bookchecker.h"
#include "booktool/bookstats.h"
#include "booktool/puzzleimporter.h"
#include "chess/perft.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Exit statuses: all well, problems found in the input, the command could not run.
constexpr int Clean = 0;
constexpr int Problems = 1;
constexpr int Failure = 2;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The command's exit status, unless its output could not be written in full (a full disk,
// a closed pipe): a result that silently went missing must not look like success.
int finished(int status)
{
    errno = 0;
    out().flush();
    if (out().status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    err() << "ploverly-book: writing to standard output failed"
          << (errno != 0 ? QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno))
                         : QString())
          << '\n';
    return Failure;
}

int usageError(const QCommandLineParser &parser, const QString &text)
{
    err() << "ploverly-book: " << text << "\n\n" << parser.helpText();
    return Failure;
}

int runCheck(const QStringList &files)
{
    int status = Clean;
    for (const QString &file : files) {
        try {
            for (const plv::BookProblem &problem : plv::BookChecker::check(file)) {
                out() << file << ':' << problem.at.line << ':' << problem.at.column << ": "
                      << (problem.note ? "note: " : "") << problem.message << '\n';
                if (!problem.note)
                    status = std::max(status, Problems);
            }
        } catch (const plv::Error &error) {
            err() << "ploverly-book: " << error.text() << '\n';
            status = Failure;
        }
    }
    return status;
}

int runImport(const QString &input, const QString &output)
{
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "ploverly-book: " << input << ": " << file.errorString() << '\n';
        return Failure;
    }
    plv::PuzzleImporter importer;
    importer.read(file.readAll());
    const auto print = [&](const plv::PuzzleImporter::Message &message) {
        err() << input;
        if (message.line > 0)
            err() << ':' << message.line;
        err() << ": " << message.text << '\n';
    };
    for (const auto &message : importer.errors())
        print(message);
    for (const auto &message : importer.notes())
        print(message);
    if (!importer.errors().isEmpty()) {
        err() << "ploverly-book: nothing written\n";
        return Problems;
    }

    const QByteArray book = importer.bookText();
    if (output.isEmpty()) {
        out().flush();
        QFile standardOutput;
        if (!standardOutput.open(stdout, QIODevice::WriteOnly) ||
            standardOutput.write(book) != book.size() || !standardOutput.flush()) {
            err() << "ploverly-book: writing the book failed\n";
            return Failure;
        }
    } else {
        // Replacing a book in use must not leave half a file behind.
        QSaveFile target(output);
        if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            target.write(book) != book.size() || !target.commit()) {
            err() << "ploverly-book: " << output << ": " << target.errorString() << '\n';
            return Failure;
        }
    }
    err() << "ploverly-book: " << importer.puzzleCount() << " puzzles written"
          << (output.isEmpty() ? QString() : QStringLiteral(" to ") + output) << '\n';
    return Clean;
}

int runStats(const QString &file)
{
    try {
        out() << plv::bookStatsText(file);
    } catch (const plv::Error &error) {
        err() << "ploverly-book: " << error.text() << '\n';
        return Failure;
    }
    return Clean;
}

int runPerft(QStringList arguments, bool divide)
{
    // The FEN may come as one argument or as its blank-separated fields.
    bool ok = false;
    const int depth = arguments.takeLast().toInt(&ok);
    if (!ok || depth < 0) {
        err() << "ploverly-book: the depth must be a whole number of 0 or more\n";
        return Failure;
    }
    QString error;
    const auto position = plv::chess::Position::fromFen(arguments.join(u' '), &error);
    if (!position) {
        err() << "ploverly-book: " << error << '\n';
        return Failure;
    }
    if (divide) {
        std::uint64_t total = 0;
        for (const auto &[move, nodes] : plv::chess::perftDivide(*position, depth)) {
            out() << move << ": " << nodes << '\n';
            total += nodes;
        }
        out() << (depth == 0 ? 1 : total) << '\n';
    } else {
        out() << plv::chess::perft(*position, depth) << '\n';
    }
    return Clean;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ploverly-book"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLOVERLY_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks, builds and summarises Ploverly book files.\n\n"
        "  check FILE...                 report every problem as FILE:LINE:COLUMN: message\n"
        "                                (lines end at CR LF or CR; exit status 0 only when\n"
        "                                every file is clean; notes do not count)\n"
        "  import [--output FILE] INPUT  build a book file from FEN lines or a Lichess\n"
        "                                puzzle CSV (to standard output without --output)\n"
        "  stats FILE                    solved, missed and open puzzles per book\n"
        "  perft [--divide] FEN DEPTH    count the move paths of DEPTH plies from FEN (the\n"
        "                                count is the last line; --divide splits it by the\n"
        "                                first move)"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("check, import, stats or perft"));
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write the book file to <file> (import only)."), QStringLiteral("file"));
    parser.addOption(outputOption);
    const QCommandLineOption divideOption(
        QStringLiteral("divide"),
        QStringLiteral("Print the count below each first move (perft only)."));
    parser.addOption(divideOption);
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Clean);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    QStringList arguments = parser.positionalArguments();
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
    if (command != QLatin1String("import") && parser.isSet(outputOption))
        return usageError(parser, QStringLiteral("--output belongs to import"));
    if (command != QLatin1String("perft") && parser.isSet(divideOption))
        return usageError(parser, QStringLiteral("--divide belongs to perft"));
    if (command == QLatin1String("perft")) {
        if (arguments.size() < 2)
            return usageError(parser, QStringLiteral("perft needs a FEN and a depth"));
        return finished(runPerft(arguments, parser.isSet(divideOption)));
    }
    if (command == QLatin1String("check")) {
        if (arguments.isEmpty())
            return usageError(parser, QStringLiteral("check needs at least one file"));
        return finished(runCheck(arguments));
    }
    if (command == QLatin1String("import")) {
        if (arguments.size() != 1)
            return usageError(parser, QStringLiteral("import needs one input file"));
        return finished(runImport(arguments.first(), parser.value(outputOption)));
    }
    if (command == QLatin1String("stats")) {
        if (arguments.size() != 1)
            return usageError(parser, QStringLiteral("stats needs one file"));
        return finished(runStats(arguments.first()));
    }
    return usageError(parser, command.isEmpty()
                                  ? QStringLiteral("no command given")
                                  : QStringLiteral("unknown command \"%1\"").arg(command));
}
