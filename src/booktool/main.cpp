// SPDX-License-Identifier: GPL-3.0-or-later
// ploverly-book: checks, builds and summarises the trainer's book files.
#include "book/bookerror.h"
#include "book/playfolder.h"
#include "booktool/bookchecker.h"
#include "booktool/bookstats.h"
#include "booktool/puzzleimporter.h"
#include "booktool/reviewreplay.h"
#include "chess/perft.h"
#include "common/numbers.h"
#include "review/reviewschedule.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <unistd.h>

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

// What the tool echoes from its input (file names, arguments, quoted lines) goes to a
// terminal, which must not act on control characters hidden in it.
QString shown(const QString &text)
{
    return plv::visibleText(text);
}

int usageError(const QCommandLineParser &parser, const QString &text)
{
    err() << "ploverly-book: " << shown(text) << "\n\n" << parser.helpText();
    return Failure;
}

int runCheck(const QStringList &files)
{
    int status = Clean;
    for (const QString &file : files) {
        try {
            for (const plv::BookProblem &problem : plv::BookChecker::check(file)) {
                out() << shown(file) << ':' << problem.at.line << ':' << problem.at.column << ": "
                      << (problem.note ? "note: " : "") << shown(problem.message) << '\n';
                if (!problem.note)
                    status = std::max(status, Problems);
            }
        } catch (const plv::Error &error) {
            err() << "ploverly-book: " << shown(error.text()) << '\n';
            status = Failure;
        }
    }
    return status;
}

struct ImportRequest
{
    QString input;
    QString output;
    int install = 0;
    plv::PuzzleImporter::Options options;
};

QString formatName(plv::PuzzleImporter::Format format)
{
    switch (format) {
    case plv::PuzzleImporter::Format::Lichess:
        return QStringLiteral("a Lichess puzzle CSV");
    case plv::PuzzleImporter::Format::Epd:
        return QStringLiteral("EPD lines");
    default:
        return QStringLiteral("FEN lines");
    }
}

// Replacing a book in use must not leave half a file behind.
bool saveBook(const QString &path, const QByteArray &book)
{
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        target.write(book) != book.size() || !target.commit()) {
        err() << "ploverly-book: " << shown(path) << ": " << target.errorString() << '\n';
        return false;
    }
    return true;
}

// The import options beyond the file names, or what is wrong with them.
std::optional<QString> readImportOptions(const QCommandLineParser &parser, ImportRequest *request)
{
    using Format = plv::PuzzleImporter::Format;
    auto &options = request->options;
    const auto isSet = [&](const char *name) { return parser.isSet(QLatin1String(name)); };
    const auto value = [&](const char *name) { return parser.value(QLatin1String(name)); };
    if (isSet("format")) {
        const QString format = value("format").toLower();
        if (format == QLatin1String("lichess"))
            options.format = Format::Lichess;
        else if (format == QLatin1String("fen"))
            options.format = Format::Fen;
        else if (format == QLatin1String("epd"))
            options.format = Format::Epd;
        else
            return QStringLiteral("--format is lichess, fen or epd");
    }
    if (isSet("rating")) {
        static const QRegularExpression range(QStringLiteral("^(\\d{1,5})-(\\d{1,5})$"));
        const auto match = range.match(value("rating"));
        if (!match.hasMatch() || match.captured(1).toInt() > match.captured(2).toInt())
            return QStringLiteral("--rating is a range such as 1200-1800");
        options.rating = std::pair(match.captured(1).toInt(), match.captured(2).toInt());
    }
    if (isSet("themes")) {
        for (const QString &theme : value("themes").split(u',', Qt::SkipEmptyParts))
            options.themes.append(theme.trimmed().toUtf8());
        if (options.themes.isEmpty())
            return QStringLiteral("--themes names at least one theme");
    }
    if (isSet("count")) {
        bool ok = false;
        options.count = value("count").toInt(&ok);
        if (!ok || options.count < 1 || options.count > plv::PuzzleImporter::MostPuzzles)
            return QStringLiteral("--count is 1 to %1: what one book file holds")
                .arg(plv::PuzzleImporter::MostPuzzles);
    }
    if (isSet("seed")) {
        bool ok = false;
        options.seed = value("seed").toULongLong(&ok);
        if (!ok)
            return QStringLiteral("--seed is a whole number of 0 or more");
    }
    if (isSet("install")) {
        request->install = value("install").toInt();
        if (value("install") != QLatin1String("1") && value("install") != QLatin1String("2"))
            return QStringLiteral("--install is 1 or 2, for pieces1.txt or pieces2.txt");
    }
    return std::nullopt;
}

int runImport(const ImportRequest &request)
{
    QFile file(request.input);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "ploverly-book: " << shown(request.input) << ": " << file.errorString() << '\n';
        return Failure;
    }
    plv::PuzzleImporter importer(request.options);
    // Only a person watching a terminal needs to see that a large input is moving.
    const bool showProgress = isatty(STDERR_FILENO) && file.size() >= (qint64(64) << 20);
    const auto progress = [&](qint64 bytes) {
        err() << "\rploverly-book: reading " << shown(request.input) << ": "
              << bytes * 100 / std::max<qint64>(file.size(), 1) << '%';
        err().flush();
    };
    importer.read(file, showProgress ? std::function<void(qint64)>(progress) : nullptr);
    if (showProgress)
        err() << '\n';

    const auto print = [&](const plv::PuzzleImporter::Message &message, const char *indent) {
        err() << indent << shown(request.input);
        if (message.line > 0)
            err() << ':' << message.line;
        err() << ": " << shown(message.text) << '\n';
    };
    for (const auto &group : importer.leftOut()) {
        err() << shown(request.input) << ": " << group.count
              << (group.count == 1 ? " puzzle" : " puzzles") << " left out: " << shown(group.reason)
              << '\n';
        for (const auto &example : group.examples)
            print(example, "  ");
        if (group.count > group.examples.size())
            err() << "  ...\n";
    }
    for (const auto &message : importer.errors())
        print(message, "");
    for (const auto &message : importer.notes())
        print(message, "");
    if (!importer.errors().isEmpty()) {
        err() << "ploverly-book: nothing written\n";
        return Problems;
    }

    const QByteArray book = importer.bookText();
    QString written;
    if (request.install > 0) {
        const QString folder = plv::PlayFolder::path();
        const QString name = QStringLiteral("pieces%1.txt").arg(request.install);
        const QString path = QDir(folder).filePath(name);
        if (!QDir().mkpath(folder)) {
            err() << "ploverly-book: the play folder " << shown(folder) << " cannot be made\n";
            return Failure;
        }
        // The old book keeps the user's progress; it stays beside the new one.
        const QString backup = path + QStringLiteral(".bak");
        if (QFile::exists(path)) {
            QFile::remove(backup);
            if (!QFile::copy(path, backup)) {
                err() << "ploverly-book: " << shown(path) << " cannot be kept as " << shown(backup)
                      << '\n';
                return Failure;
            }
            err() << "ploverly-book: the old " << name << " is kept as " << shown(backup) << '\n';
        }
        if (!saveBook(path, book))
            return Failure;
        written = path;
    } else if (request.output.isEmpty()) {
        out().flush();
        QFile standardOutput;
        if (!standardOutput.open(stdout, QIODevice::WriteOnly) ||
            standardOutput.write(book) != book.size() || !standardOutput.flush()) {
            err() << "ploverly-book: writing the book failed\n";
            return Failure;
        }
    } else {
        if (!saveBook(request.output, book))
            return Failure;
        written = request.output;
    }
    err() << "ploverly-book: " << importer.puzzleCount()
          << (importer.puzzleCount() == 1 ? " puzzle from " : " puzzles from ")
          << formatName(importer.format()) << " written"
          << (written.isEmpty() ? QString() : QStringLiteral(" to ") + shown(written)) << '\n';
    if (request.install > 0) {
        err() << "ploverly-book: to play it, start the trainer with \"ploverly --play-folder\" "
                 "and choose \""
              << (request.install == 1 ? "Ploverly I" : "Ploverly II") << "\" in its menu\n";
    }
    return Clean;
}

int runStats(const QString &file)
{
    try {
        out() << plv::bookStatsText(file);
    } catch (const plv::Error &error) {
        err() << "ploverly-book: " << shown(error.text()) << '\n';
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
    QStringList notes;
    const auto position = plv::chess::Position::fromFen(arguments.join(u' '), &error, &notes);
    if (!position) {
        err() << "ploverly-book: " << shown(error) << '\n';
        return Failure;
    }
    for (const QString &note : notes)
        err() << "ploverly-book: note: " << shown(note) << '\n';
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

// `review replay` and `rating replay`: FILE, or standard input for "-".
int runReplay(const QString &command, const QString &path, double retention)
{
    QFile file;
    const bool opened = path == QLatin1String("-")
                            ? file.open(stdin, QIODevice::ReadOnly)
                            : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        err() << "ploverly-book: " << path << ": " << file.errorString() << '\n';
        return Failure;
    }
    const auto problem = command == QLatin1String("review")
                             ? plv::ReviewReplay::replaySchedule(file, out(), retention)
                             : plv::ReviewReplay::replayRating(file, out());
    if (problem) {
        out().flush();
        err() << "ploverly-book: " << path << ':' << problem->line << ": " << problem->text << '\n';
        return Problems;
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
        "  import [OPTIONS] INPUT        build a book file from a Lichess puzzle CSV, FEN\n"
        "                                lines or EPD (to standard output without --output\n"
        "                                or --install)\n"
        "  stats FILE                    solved, missed and open puzzles per book\n"
        "  perft [--divide] FEN DEPTH    count the move paths of DEPTH plies from FEN (the\n"
        "                                count is the last line; --divide splits it by the\n"
        "                                first move)\n"
        "  review replay [--retention R] FILE\n"
        "                                the review schedule over CSV lines\n"
        "                                key,unix_seconds,pass|fail (\"-\" reads standard\n"
        "                                input); prints key,stability,difficulty,\n"
        "                                retrievability,due_unix_seconds after each\n"
        "  rating replay FILE            the rating over CSV lines\n"
        "                                puzzle_rating,puzzle_rd,win|loss; prints\n"
        "                                rating,rd,volatility after each"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("check, import, stats, perft, review or rating"));
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write the book file to <file> (import only)."), QStringLiteral("file"));
    parser.addOption(outputOption);
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        QStringLiteral("Read the input as <format>: lichess, fen or epd (import only; found "
                       "from the content without it)."),
        QStringLiteral("format"));
    const QCommandLineOption ratingOption(
        QStringLiteral("rating"),
        QStringLiteral("Keep Lichess puzzles rated <min-max>, both included (import only)."),
        QStringLiteral("min-max"));
    const QCommandLineOption themesOption(
        QStringLiteral("themes"),
        QStringLiteral("Keep Lichess puzzles with one of the themes <a,b,...> (import only)."),
        QStringLiteral("a,b"));
    const QCommandLineOption countOption(
        QStringLiteral("count"),
        QStringLiteral("Keep <n> puzzles, 1 to 50 (import only; 50 without it)."),
        QStringLiteral("n"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        QStringLiteral("Pick the puzzles at random from the whole input, the same for the same "
                       "<n> (import only; the first ones without it)."),
        QStringLiteral("n"));
    const QCommandLineOption installOption(
        QStringLiteral("install"),
        QStringLiteral("Write the book as pieces<n>.txt, n 1 or 2, into the trainer's play "
                       "folder, keeping the old one as a backup (import only)."),
        QStringLiteral("n"));
    parser.addOptions(
        {formatOption, ratingOption, themesOption, countOption, seedOption, installOption});
    const QCommandLineOption divideOption(
        QStringLiteral("divide"),
        QStringLiteral("Print the count below each first move (perft only)."));
    parser.addOption(divideOption);
    const QCommandLineOption retentionOption(
        QStringLiteral("retention"),
        QStringLiteral("The desired retention <r>, 0.70 to 0.97 (review replay only; 0.9 "
                       "without it)."),
        QStringLiteral("r"));
    parser.addOption(retentionOption);
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Clean);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    QStringList arguments = parser.positionalArguments();
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
    for (const QCommandLineOption &option : {outputOption, formatOption, ratingOption, themesOption,
                                             countOption, seedOption, installOption}) {
        if (command != QLatin1String("import") && parser.isSet(option))
            return usageError(
                parser, QStringLiteral("--%1 belongs to import").arg(option.names().constLast()));
    }
    if (command != QLatin1String("perft") && parser.isSet(divideOption))
        return usageError(parser, QStringLiteral("--divide belongs to perft"));
    if (command != QLatin1String("review") && parser.isSet(retentionOption))
        return usageError(parser, QStringLiteral("--retention belongs to review replay"));
    if (command == QLatin1String("review") || command == QLatin1String("rating")) {
        if (arguments.size() != 2 || arguments.first() != QLatin1String("replay"))
            return usageError(parser, QStringLiteral("%1 replay needs one file").arg(command));
        double retention = plv::ReviewSchedule::DefaultRetention;
        if (parser.isSet(retentionOption)) {
            bool ok = false;
            retention = parser.value(retentionOption).toDouble(&ok);
            if (!ok || retention < plv::ReviewSchedule::LeastRetention ||
                retention > plv::ReviewSchedule::MostRetention)
                return usageError(parser, QStringLiteral("--retention is 0.70 to 0.97"));
        }
        return finished(runReplay(command, arguments.last(), retention));
    }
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
        ImportRequest request;
        request.input = arguments.first();
        request.output = parser.value(outputOption);
        if (const auto error = readImportOptions(parser, &request))
            return usageError(parser, *error);
        if (parser.isSet(installOption) && parser.isSet(outputOption))
            return usageError(parser, QStringLiteral("--install and --output exclude each other"));
        return finished(runImport(request));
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
