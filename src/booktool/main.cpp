// SPDX-License-Identifier: GPL-3.0-or-later
// ploverly-book: checks, builds and summarises the trainer's book files.
#include "book/bookerror.h"
#include "book/bookinstaller.h"
#include "book/playfolder.h"
#include "booktool/bookchecker.h"
#include "booktool/bookstats.h"
#include "booktool/puzzleimporter.h"
#include "booktool/reviewreplay.h"
#include "chess/perft.h"
#include "common/languages.h"
#include "common/numbers.h"
#include "common/plainfile.h"
#include "library/bookdeal.h"
#include "library/folderdeal.h"
#include "library/libraryimport.h"
#include "library/puzzlelibrary.h"
#include "review/reviewschedule.h"
#include "settings/settingsstore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <unistd.h>

namespace {

// The context of the tool's own texts in the translations.
struct BookTool
{
    // Q_DECLARE_TR_FUNCTIONS gives BookTool a static tr() so the free functions below can
    // translate their texts. The context it uses is the same "BookTool" context that LibraryHint
    // names in QT_TRANSLATE_NOOP, so the hint is found in the same translation table.
    Q_DECLARE_TR_FUNCTIONS(BookTool)
};

// Exit statuses: all well, problems found in the input, the command could not run.
constexpr int Clean = 0;
constexpr int Problems = 1;
// Usage errors and failed writes to standard output also end with Failure. A script therefore
// cannot tell those apart from a command that could not run.
constexpr int Failure = 2;

// How long --install waits for a trainer that is writing a book in the play folder: that
// takes milliseconds, so a lock held longer is stuck.
constexpr std::chrono::seconds InstallWait{10};

// One stream for standard output, created on first use and shared by every command. finished()
// flushes it and checks its status, so result text written through it is covered by that check.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The stream for diagnostics, kept apart from out() so that a book written to standard output
// never has messages mixed into it. The progress displays flush it themselves because they redraw
// a line in place.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The command's exit status, unless its output could not be written in full (a full disk,
// a closed pipe): a result that silently went missing must not look like success.
int finished(int status)
{
    // errno is cleared first, so a nonzero value after the flushes below can be blamed on this
    // output and not on an earlier call.
    errno = 0;
    // Two buffers are drained in order. The QTextStream hands its text to the C stdout buffer,
    // then fflush pushes that buffer to the descriptor, and ferror also catches an error left by
    // an earlier write.
    out().flush();
    if (out().status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    // A failed write outranks every status, including Problems from check, because the report the
    // caller relies on is incomplete.
    err() << "ploverly-book: " << BookTool::tr("writing to standard output failed")
          << (errno != 0 ? QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno))
                         : QString())
          << '\n';
    return Failure;
}

// What the tool echoes from its input (file names, arguments, quoted lines) goes to a
// terminal, which must not act on control characters hidden in it.
QString shown(const QString &text)
{
    // plv::visibleText does the replacing. The wrapper only keeps the many call sites short.
    return plv::visibleText(text);
}

// Prints the complaint followed by the full help, and returns Failure for main to return as it is.
// It is never passed through finished(), so a usage error's status does not depend on standard
// output.
int usageError(const QCommandLineParser &parser, const QString &text)
{
    err() << "ploverly-book: " << shown(text) << "\n\n" << parser.helpText();
    return Failure;
}

// Prints each problem of each file to standard output in the FILE:LINE:COLUMN form. Notes are
// printed but leave the status alone. The status only rises: any error makes it Problems, and a
// file that cannot be checked at all makes it Failure, which later clean files do not lower.
// Example: file a with one error and file b unreadable end with Failure.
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
            // Failure is the highest status, so it is set outright and the loop goes on with the
            // next file.
            status = Failure;
        }
    }
    return status;
}

// What import gathered from its arguments. An empty output means standard output unless install is
// 1 or 2. main refuses install and output together.
struct ImportRequest
{
    QString input;
    QString output;
    // Stays 0 when --install is absent. readImportOptions lets only 1 or 2 through.
    int install = 0;
    plv::PuzzleImporter::Options options;
};

// The human name of the format the importer read, used in the summary line after an import. Any
// format other than Lichess and EPD is named as FEN lines.
QString formatName(plv::PuzzleImporter::Format format)
{
    switch (format) {
    case plv::PuzzleImporter::Format::Lichess:
        return BookTool::tr("a Lichess puzzle CSV");
    case plv::PuzzleImporter::Format::Epd:
        return BookTool::tr("EPD lines");
    default:
        return BookTool::tr("FEN lines");
    }
}

// Whether a book may go to `path`; false, having said why, for what a book is never written
// to: a folder, a block device, a socket, a link to nothing.
bool acceptsOutput(const QString &path)
{
    // Every kind except Other is accepted. Which kind a path has is decided by
    // plv::PlainFile::kindOf.
    if (plv::PlainFile::kindOf(path) != plv::PlainFile::Kind::Other)
        return true;
    err() << "ploverly-book: "
          << BookTool::tr("%1 is not a regular file, a pipe or a character device; nothing was "
                          "written")
                 .arg(shown(path))
          << '\n';
    return false;
}

// Replacing a book in use must not leave half a file behind, nor take it from its owner. A
// named pipe or a character device (standard output, /dev/null) cannot be replaced: renaming
// a file over /dev/null would break every program on the machine. It gets the book as a
// stream.
bool saveBook(const QString &path, const QByteArray &book)
{
    // The kind is checked again when writing, because runImport's earlier check happened before
    // the whole input was read.
    if (!acceptsOutput(path))
        return false;
    QString error;
    // PlainFile::write reports through `error` why it failed, and that reason is shown after the
    // path.
    const bool written = plv::PlainFile::write(path, book, &error);
    if (!written)
        err() << "ploverly-book: " << shown(path) << ": " << shown(error) << '\n';
    return written;
}

// What an install says on the way, as the tool's own lines on standard error.
void tellUser(const QString &note)
{
    // Handed as the reporting callback to each BookInstaller in this file, so installer messages
    // look like the tool's own.
    err() << "ploverly-book: " << shown(note) << '\n';
}

// Writes `book` as book file `number` with `installer`, which holds the folder's lock;
// `written` names the file.
bool installBook(plv::BookInstaller &installer, int number, const QByteArray &book,
                 QString *written)
{
    QString error;
    // On failure `written` is left untouched, and the caller returns Failure without printing it.
    if (!installer.install(number, book, &error)) {
        err() << "ploverly-book: " << shown(error) << '\n';
        return false;
    }
    *written = installer.bookPath(number);
    return true;
}

// Book file 1 is named as the first menu entry and any other number as the second. Both callers
// pass only 1 or 2.
void tellHowToPlay(int number)
{
    err() << "ploverly-book: "
          << BookTool::tr("to play it, start the trainer with \"ploverly --play-folder\" and "
                          "choose \"%1\" in its menu")
                 .arg(number == 1 ? QStringLiteral("Ploverly I") : QStringLiteral("Ploverly II"))
          << '\n';
}

// The book goes out as raw bytes through a QFile on the C stdout, not through out(), so no text
// encoding touches it. out() is flushed first so that any earlier text comes ahead of the book.
bool writeStandardOutput(const QByteArray &book)
{
    out().flush();
    // Opened on the existing stdout with Qt's default DontCloseHandle, so the stream stays open
    // for finished() to check afterwards.
    QFile standardOutput;
    if (!standardOutput.open(stdout, QIODevice::WriteOnly) ||
        standardOutput.write(book) != book.size() || !standardOutput.flush()) {
        err() << "ploverly-book: " << BookTool::tr("writing the book failed") << '\n';
        return false;
    }
    return true;
}

// The import options beyond the file names, or what is wrong with them.
std::optional<QString> readImportOptions(const QCommandLineParser &parser, ImportRequest *request)
{
    using Format = plv::PuzzleImporter::Format;
    // Fills request->options and request->install, and returns the first complaint in the order
    // format, rating, themes, count, seed, install. Options that were not given keep the defaults
    // of PuzzleImporter::Options.
    auto &options = request->options;
    const auto isSet = [&](const char *name) { return parser.isSet(QLatin1String(name)); };
    const auto value = [&](const char *name) { return parser.value(QLatin1String(name)); };
    if (isSet("format")) {
        // Lowercased before comparing, so FEN and Fen are both read as fen.
        const QString format = value("format").toLower();
        if (format == QLatin1String("lichess"))
            options.format = Format::Lichess;
        else if (format == QLatin1String("fen"))
            options.format = Format::Fen;
        else if (format == QLatin1String("epd"))
            options.format = Format::Epd;
        else
            return BookTool::tr("--format is lichess, fen or epd");
    }
    if (isSet("rating")) {
        // The anchors and the one-to-five-digit limit keep out signs, spaces and numbers too large
        // for toInt. Example: "1200-1800" passes, "1800-1200" matches the pattern but fails the
        // order check, and "-5-10" fails the pattern.
        static const QRegularExpression range(QStringLiteral("^(\\d{1,5})-(\\d{1,5})$"));
        const auto match = range.match(value("rating"));
        if (!match.hasMatch() || match.captured(1).toInt() > match.captured(2).toInt())
            return BookTool::tr("--rating is a range such as 1200-1800");
        // Both ends are inclusive, as the option's help says.
        options.rating = std::pair(match.captured(1).toInt(), match.captured(2).toInt());
    }
    if (isSet("themes")) {
        // Empty pieces such as the middle of "fork,,pin" are skipped. Each theme is trimmed and
        // stored as UTF-8 bytes, so a value made only of commas leaves the list empty and is
        // refused.
        for (const QString &theme : value("themes").split(u',', Qt::SkipEmptyParts))
            options.themes.append(theme.trimmed().toUtf8());
        if (options.themes.isEmpty())
            return BookTool::tr("--themes names at least one theme");
    }
    if (isSet("count")) {
        bool ok = false;
        // toInt fails on anything but a plain integer. The accepted range is 1 to
        // PuzzleImporter::MostPuzzles, so "0" is refused.
        options.count = value("count").toInt(&ok);
        if (!ok || options.count < 1 || options.count > plv::PuzzleImporter::MostPuzzles)
            return BookTool::tr("--count is 1 to %1: what one book file holds")
                .arg(plv::PuzzleImporter::MostPuzzles);
    }
    if (isSet("seed")) {
        bool ok = false;
        // Any text that toULongLong cannot read as an unsigned 64-bit number is refused. 0 is a
        // valid seed.
        options.seed = value("seed").toULongLong(&ok);
        if (!ok)
            return BookTool::tr("--seed is a whole number of 0 or more");
    }
    if (isSet("install")) {
        // The number is taken first and the text is compared after. So "01" or " 1" are refused
        // even though toInt would read them as 1.
        request->install = value("install").toInt();
        if (value("install") != QLatin1String("1") && value("install") != QLatin1String("2"))
            return BookTool::tr("--install is 1 or 2, for pieces1.txt or pieces2.txt");
    }
    return std::nullopt;
}

// Reads the whole input through PuzzleImporter and reports what it left out and why. It then
// writes the book to one place: the play folder under the installer's lock, the --output file, or
// standard output. Importer errors stop it before anything is written, with Problems. Failing to
// open, lock or write gives Failure.
int runImport(const ImportRequest &request)
{
    // Before a large input is read in vain.
    if (!request.output.isEmpty() && !acceptsOutput(request.output))
        return Failure;
    QFile file(request.input);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "ploverly-book: " << shown(request.input) << ": " << file.errorString() << '\n';
        return Failure;
    }
    plv::PuzzleImporter importer(request.options);
    // Only a person watching a terminal needs to see that a large input is moving.
    const bool showProgress = isatty(STDERR_FILENO) && file.size() >= (qint64(64) << 20);
    // Redraws one line behind a carriage return. The divisor is at least 1 so that an empty file
    // cannot divide by zero. Example: 48 MiB read of 96 MiB shows 50%.
    const auto progress = [&](qint64 bytes) {
        err() << "\rploverly-book: "
              << BookTool::tr("reading %1: %2%")
                     .arg(shown(request.input),
                          QString::number(bytes * 100 / std::max<qint64>(file.size(), 1)));
        err().flush();
    };
    importer.read(file, showProgress ? std::function<void(qint64)>(progress) : nullptr);
    // Ends the line the carriage-return redraws wrote on, so the reports below start on their own
    // lines.
    if (showProgress)
        err() << '\n';

    // A line of 0 or less means the message is about the whole input, so it is printed without a
    // line number.
    const auto print = [&](const plv::PuzzleImporter::Message &message, const char *indent) {
        err() << indent << shown(request.input);
        if (message.line > 0)
            err() << ':' << message.line;
        err() << ": " << shown(message.text) << '\n';
    };
    // Each group prints its count and reason, then its stored examples indented. "..." marks that
    // the count is larger than the examples shown, for example 1200 left out with 3 examples.
    for (const auto &group : importer.leftOut()) {
        err() << shown(request.input) << ": "
              << BookTool::tr("%n puzzles left out: %1", nullptr, int(group.count))
                     .arg(shown(group.reason))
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
    // All errors and notes are printed before this test, so the user sees every one even though
    // nothing is written.
    if (!importer.errors().isEmpty()) {
        err() << "ploverly-book: " << BookTool::tr("nothing written") << '\n';
        return Problems;
    }

    const QByteArray book = importer.bookText();
    QString written;
    if (request.install > 0) {
        // The installer works in the play folder and reports through tellUser. lock waits at most
        // InstallWait for another writer to let go.
        plv::BookInstaller installer(plv::PlayFolder::path(), tellUser);
        QString error;
        if (!installer.lock(InstallWait, &error)) {
            err() << "ploverly-book: " << shown(error) << '\n';
            return Failure;
        }
        if (!installBook(installer, request.install, book, &written))
            return Failure;
    } else if (request.output.isEmpty()) {
        if (!writeStandardOutput(book))
            return Failure;
    } else {
        if (!saveBook(request.output, book))
            return Failure;
        written = request.output;
    }
    // written is empty only for standard output, which picks the wording without a destination. %n
    // makes the translation choose the plural form for the puzzle count.
    err() << "ploverly-book: "
          << (written.isEmpty()
                  ? BookTool::tr("%n puzzles from %1 written", nullptr, importer.puzzleCount())
                        .arg(formatName(importer.format()))
                  : BookTool::tr("%n puzzles from %1 written to %2", nullptr,
                                 importer.puzzleCount())
                        .arg(formatName(importer.format()), shown(written)))
          << '\n';
    // The hint on how to play applies only to a book put into the play folder.
    if (request.install > 0)
        tellHowToPlay(request.install);
    return Clean;
}

// --- The puzzle library ---------------------------------------------------------------------

std::atomic<bool> stopRequested{false};

// SIGINT handler for library import. The first Ctrl+C only sets the flag that was handed to
// LibraryImport through setStopFlag, so the import ends where that code checks it.
void onInterrupt(int)
{
    stopRequested.store(true);
    // A second Ctrl+C ends the program at once; what was committed stays all the same.
    std::signal(SIGINT, SIG_DFL);
}

// Rounds to whole seconds and shows M:SS, or H:MM:SS from an hour on. Example: 59.6 s becomes 60
// s, shown as "1:00". 3725 s gives 3725/3600 = 1, 3725/60 % 60 = 2 and 3725 % 60 = 5, shown as
// "1:02:05".
QString duration(double seconds)
{
    const qint64 s = qint64(seconds + 0.5);
    return s >= 3600 ? QStringLiteral("%1:%2:%3")
                           .arg(s / 3600)
                           .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                           .arg(s % 60, 2, 10, QLatin1Char('0'))
                     : QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Decimal megabytes of 1e6 bytes each, with one decimal below 10 MB and none from there on.
// Example: 2,500,000 bytes gives "2.5 MB" and 123,456,789 gives "123 MB".
QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / 1e6, 'f', bytes < 10000000 ? 1 : 0) +
           QStringLiteral(" MB");
}

// Shows how an import moves: on a terminal a bar redrawn a few times a second, elsewhere
// (a log) one line a minute.
class ImportProgress
{
public:
    // The clock starts here, so rate and time left are measured from when this file's import
    // began. Because m_shown starts at 0, the first update appears only after 200 ms on a terminal
    // or after a minute in a log.
    ImportProgress(const QString &file, bool terminal) : m_file(file), m_terminal(terminal)
    {
        m_clock.start();
    }

    // Called with each progress report. Reports that come sooner than the interval after the last
    // shown one are dropped, so frequent calls cost little.
    void show(const plv::LibraryImport::Progress &progress)
    {
        const qint64 now = m_clock.elapsed();
        if (now - m_shown < (m_terminal ? 200 : 60000))
            return;
        m_shown = now;
        // Held at 1 ms or more so that the rows-per-second division never divides by zero.
        const double seconds = std::max(now / 1000.0, 0.001);
        // With an unknown total of 0 bytes, done stays 0, which leaves the bar empty and the time
        // left unknown.
        const double done =
            progress.totalBytes > 0 ? double(progress.bytesRead) / double(progress.totalBytes) : 0;
        const QString rate = BookTool::tr("%1 rows/s").arg(qint64(progress.rows / seconds));
        const QString left =
            done > 0.001 ? BookTool::tr("%1 left").arg(duration(seconds * (1 - done) / done))
                         : BookTool::tr("time left not known yet");
        const int percent = int(done * 100);
        if (m_terminal) {
            constexpr int Width = 30;
            // The share of a 30-character bar. Example: 40% gives 12 '#' and 18 '-'.
            const int filled = int(done * Width);
            // The carriage return goes back to the line start, and the trailing spaces cover what
            // is left of a longer earlier line.
            err() << "\r[" << QString(filled, u'#') << QString(Width - filled, u'-') << "] "
                  << percent << "%  "
                  << BookTool::tr("%1 of %2")
                         .arg(megabytes(progress.bytesRead), megabytes(progress.totalBytes))
                  << "  " << rate << "  " << left << "   ";
            // Tells end() that a bar line is open without its newline.
            m_drawn = true;
        } else {
            err() << "ploverly-book: "
                  << BookTool::tr("%1: %2% read, %3 rows, %4, %5")
                         .arg(shown(m_file), QString::number(percent),
                              QString::number(progress.rows), rate, left)
                  << '\n';
        }
        err().flush();
    }

    // Closes the bar with a newline only if one was drawn, so the summary printed next starts on a
    // fresh line. Log lines already end in newlines.
    void end()
    {
        if (m_drawn)
            err() << '\n';
        err().flush();
        m_drawn = false;
    }

private:
    QString m_file;
    bool m_terminal;
    QElapsedTimer m_clock;
    // Elapsed milliseconds at the last update shown; show() compares against it.
    qint64 m_shown = 0;
    bool m_drawn = false;
};

// Writes one file's result to standard output: rows read, then puzzles added, updated and
// unchanged, then the total left out summed over the groups, then each group with its examples. A
// resumedAfter greater than 0 means this run went on from an earlier stopped one.
void printSummary(const QString &file, const plv::LibraryImport::Summary &summary)
{
    out() << shown(file) << ": " << summary.format;
    if (summary.resumedAfter > 0)
        out() << ", going on after line " << summary.resumedAfter;
    out() << '\n'
          << "  rows read: " << summary.rows << '\n'
          << "  puzzles added: " << summary.added << '\n'
          << "  puzzles updated: " << summary.updated << '\n'
          << "  puzzles already there as they are: " << summary.unchanged << '\n';
    qint64 leftOut = 0;
    for (const auto &group : summary.leftOut)
        leftOut += group.count;
    out() << "  left out: " << leftOut << '\n';
    for (const auto &group : summary.leftOut) {
        out() << "    " << group.count << ' ' << group.reason << '\n';
        for (const QString &example : group.examples)
            out() << "      " << example << '\n';
    }
    if (summary.stopped) {
        out() << "  stopped before the end; what was read is kept, and importing the same file "
                 "again goes on from there\n";
    }
}

// Opens the library for writing once and imports each file with the same LibraryImport. A file
// that throws plv::Error is reported and skipped, making the status Problems. A Ctrl+C stop ends
// the loop and skips finish(). Failing to open the library, or an error from finish(), gives
// Failure.
int runLibraryImport(const QStringList &files)
{
    const QString folder = plv::PlayFolder::path();
    // mkpath also succeeds when the folder already exists, so this fails only when it cannot be
    // made.
    if (!QDir().mkpath(folder)) {
        err() << "ploverly-book: "
              << BookTool::tr("the play folder %1 cannot be made").arg(shown(folder)) << '\n';
        return Failure;
    }
    plv::PuzzleLibrary library(folder);
    int status = Clean;
    try {
        library.open(plv::PuzzleLibrary::Mode::Write);
        plv::LibraryImport reading(library);
        reading.setStopFlag(&stopRequested);
        // Installed only now that the library is open. A Ctrl+C before this point ends the program
        // the default way.
        std::signal(SIGINT, onInterrupt);
        const bool terminal = isatty(STDERR_FILENO);
        bool stopped = false;
        for (const QString &file : files) {
            // A new display for each file, so its clock, rate and bar restart with every file.
            ImportProgress progress(file, terminal);
            // The callback is replaced for every file so that reports reach the current file's
            // display.
            reading.setProgress([&](const plv::LibraryImport::Progress &p) { progress.show(p); });
            try {
                const auto summary = reading.importFile(file);
                // The bar line is closed before the summary, so the summary does not append to it.
                progress.end();
                printSummary(file, summary);
                // Flushed so that the summary appears before the next file's progress on standard
                // error, when both go to one terminal.
                out().flush();
                stopped = summary.stopped;
            } catch (const plv::Error &error) {
                progress.end();
                err() << "ploverly-book: " << shown(error.text()) << '\n';
                status = Problems;
            }
            if (stopped)
                break;
        }
        // finish() runs only when no file was stopped: every file was either read to its end or
        // failed.
        if (!stopped) {
            err() << "ploverly-book: " << BookTool::tr("counting the puzzles by theme and rating")
                  << '\n';
            err().flush();
            reading.finish();
        }
        // Printed whether or not the import was stopped, so the user always sees the library's
        // size.
        out() << library.filePath() << ": " << library.puzzleCount() << " puzzles\n";
    } catch (const plv::Error &error) {
        err() << "ploverly-book: " << shown(error.text()) << '\n';
        return Failure;
    }
    return status;
}

// Where the public puzzles come from, for a user without a library.
const char *const LibraryHint = QT_TRANSLATE_NOOP(
    "BookTool",
    "make one with \"ploverly-book library import lichess_db_puzzle.csv.zst\"; the file is "
    "the Lichess puzzle database, free to download from https://database.lichess.org/#puzzles");

// Opens the library read-only and prints its puzzle count, then the puzzles per 100-point rating
// band, then per theme with the names padded to the longest. When the library is missing, the hint
// on how to make one is added.
int runLibraryStats()
{
    plv::PuzzleLibrary library(plv::PlayFolder::path());
    try {
        library.open(plv::PuzzleLibrary::Mode::Read);
        const plv::LibraryCriteria all;
        out() << library.filePath() << ": " << library.puzzleCount() << " puzzles\n\n";
        out() << "by rating:\n";
        QList<QPair<int, qint64>> bands;
        for (const auto &[rating, count] : library.ratingCounts(all)) {
            // Integer division folds ratings into bands of 100: 1234 and 1299 both go to 1200,
            // printed as "1200-1299". A count joins the last band only when it shares that band,
            // so bands follow the order in which ratingCounts lists the ratings.
            const int band = rating / 100 * 100;
            if (bands.isEmpty() || bands.constLast().first != band)
                bands.append({band, 0});
            bands.last().second += count;
        }
        for (const auto &[band, count] : bands) {
            // Band ends are right-aligned in 4 columns and counts in 9.
            out() << QStringLiteral("  %1-%2").arg(band, 4).arg(band + 99, 4) << "  "
                  << QStringLiteral("%1").arg(count, 9) << '\n';
        }
        out() << "\nby theme:\n";
        const auto themes = library.themeCounts();
        qsizetype width = 0;
        for (const auto &[theme, count] : themes)
            width = std::max(width, theme.size());
        for (const auto &[theme, count] : themes)
            out() << "  " << theme.leftJustified(width) << "  "
                  << QStringLiteral("%1").arg(count, 9) << '\n';
    } catch (const plv::Error &error) {
        err() << "ploverly-book: " << shown(error.text()) << '\n';
        if (error.kind() == plv::Error::Kind::FileNotFound)
            err() << "ploverly-book: " << BookTool::tr(LibraryHint) << '\n';
        return Failure;
    }
    return Clean;
}

// What deal gathered from its options. The *Given flags tell a set value from the default, since 0
// is a valid seed and an unset rating range is taken from the trainer's settings instead.
struct DealOptions
{
    plv::LibraryCriteria criteria;
    bool ratingGiven = false;
    quint64 seed = 0;
    bool seedGiven = false;
    // 0 sends the book to standard output. 1 or 2 names the book file in the play folder.
    int into = 0;
    bool seen = false;
    bool due = false;
};

// Works like readImportOptions, but keeps themes as text in the library criteria and also reads
// --all-themes, --opening, --seen and --due. It returns the first complaint found.
std::optional<QString> readDealOptions(const QCommandLineParser &parser, DealOptions *options)
{
    const auto isSet = [&](const char *name) { return parser.isSet(QLatin1String(name)); };
    const auto value = [&](const char *name) { return parser.value(QLatin1String(name)); };
    if (isSet("rating")) {
        static const QRegularExpression range(QStringLiteral("^(\\d{1,5})-(\\d{1,5})$"));
        const auto match = range.match(value("rating"));
        if (!match.hasMatch() || match.captured(1).toInt() > match.captured(2).toInt())
            return BookTool::tr("--rating is a range such as 1200-1800");
        options->criteria.minRating = match.captured(1).toInt();
        options->criteria.maxRating = match.captured(2).toInt();
        options->ratingGiven = true;
    }
    if (isSet("themes")) {
        for (const QString &theme : value("themes").split(u',', Qt::SkipEmptyParts))
            options->criteria.themes.append(theme.trimmed());
        if (options->criteria.themes.isEmpty())
            return BookTool::tr("--themes names at least one theme");
    }
    // --all-themes switches the theme test from any-of to all-of, so it has no meaning without a
    // theme list.
    options->criteria.allThemes = isSet("all-themes");
    if (options->criteria.allThemes && options->criteria.themes.isEmpty())
        return BookTool::tr("--all-themes needs --themes");
    // value() of an unset option is empty, so opening is empty when --opening was not given.
    options->criteria.opening = value("opening").trimmed();
    if (isSet("seed")) {
        bool ok = false;
        options->seed = value("seed").toULongLong(&ok);
        if (!ok)
            return BookTool::tr("--seed is a whole number of 0 or more");
        options->seedGiven = true;
    }
    if (isSet("into")) {
        // The number is taken first and the text is compared after, so "01" is refused as it is
        // for --install.
        options->into = value("into").toInt();
        if (value("into") != QLatin1String("1") && value("into") != QLatin1String("2"))
            return BookTool::tr("--into is 1 or 2, for pieces1.txt or pieces2.txt");
    }
    options->seen = isSet("seen");
    options->due = isSet("due");
    return std::nullopt;
}

// Deals library puzzles into one book text through FolderDeal. Without --rating, the range comes
// from the trainer's success setting. With --into, the folder is locked before dealing and the
// book is installed; otherwise it goes to standard output. An empty deal gives Problems, and
// failing to open, lock, deal or write gives Failure.
int runDeal(const DealOptions &options)
{
    const QString folder = plv::PlayFolder::path();
    plv::PuzzleLibrary library(folder);
    try {
        library.open(plv::PuzzleLibrary::Mode::Read);
    } catch (const plv::Error &error) {
        err() << "ploverly-book: " << shown(error.text()) << '\n';
        if (error.kind() == plv::Error::Kind::FileNotFound)
            err() << "ploverly-book: " << BookTool::tr(LibraryHint) << '\n';
        return Failure;
    }
    QString problem;
    // The dealer is built for today's date. A problem it reports is printed but does not stop the
    // deal.
    const plv::FolderDeal dealer(library, folder, QDate::currentDate(), &problem);
    if (!problem.isEmpty())
        err() << "ploverly-book: " << shown(problem) << '\n';
    plv::FolderDeal::Request request;
    request.criteria = options.criteria;
    if (!options.ratingGiven) {
        // The trainer's own setting, so that the tool and the dialog deal alike.
        QString settingProblem;
        // successTarget turns the stored "success" setting into the fraction to be solved, printed
        // below as a percentage. The settings store reports its own read problems through the
        // lambda, and a bad value comes back in settingProblem.
        const double success =
            plv::PlayerRating::successTarget(plv::SettingsStore([](const QString &text) {
                                                 err() << "ploverly-book: " << shown(text) << '\n';
                                             }).read(QStringLiteral("success"), QString()),
                                             &settingProblem);
        if (!settingProblem.isEmpty())
            err() << "ploverly-book: " << shown(settingProblem) << '\n';
        const plv::RatingBand band = dealer.band(success);
        // Band ends below 0 are raised to 0, so a band of −50 to 400 asks the library for 0 to
        // 400.
        request.criteria.minRating = std::max(band.low, 0);
        request.criteria.maxRating = std::max(band.high, 0);
        const plv::PlayerRating &rating = dealer.reviews().rating();
        err() << "ploverly-book: rating " << request.criteria.minRating << '-'
              << request.criteria.maxRating << ", where you solve about "
              << std::lround(success * 100) << " % at your rating of " << std::lround(rating.rating)
              << " (deviation " << std::lround(rating.deviation)
              << "; --rating chooses another range)\n";
    }
    // Without --seed, each run draws a fresh seed from std::random_device, so two deals differ. A
    // given seed is passed on unchanged.
    request.seed = options.seedGiven ? options.seed : std::random_device()();
    request.target = options.into;
    request.seen = options.seen;
    request.due = options.due;
    plv::BookInstaller installer(folder, tellUser);
    // The && skips lock() when there is no --into. On failure, `problem` carries the reason.
    if (options.into > 0 && !installer.lock(InstallWait, &problem)) {
        err() << "ploverly-book: " << problem << '\n';
        return Failure;
    }
    // Dealt under the lock, so that what is kept apart is what the folder holds now.
    // Without a target, neither book file's puzzles are dealt.
    plv::FolderDeal::Result dealt;
    // Cleared because the dealer's construction may have left a message in it that was already
    // printed above.
    problem.clear();
    try {
        dealt = dealer.deal(request, &problem);
    } catch (const plv::Error &error) {
        err() << "ploverly-book: " << shown(error.text()) << '\n';
        return Failure;
    }
    if (!problem.isEmpty())
        err() << "ploverly-book: " << shown(problem) << '\n';
    const QList<plv::LibraryPuzzle> &puzzles = dealt.puzzles;
    // With --due, the number due is compared with how many were dealt first, to say whether all of
    // them made it in.
    if (options.due) {
        const qsizetype due = dealer.reviews().due().size();
        if (due == 0)
            err() << "ploverly-book: " << BookTool::tr("no puzzle is due for review today") << '\n';
        else if (dealt.dueDealt < due)
            err() << "ploverly-book: "
                  << BookTool::tr("%1 of the %n puzzle(s) due for review come first; the others "
                                  "are in the other book file, past the fifty places, or neither "
                                  "in the library nor in the book file replaced",
                                  nullptr, int(due))
                         .arg(dealt.dueDealt)
                  << '\n';
        else
            err() << "ploverly-book: "
                  << BookTool::tr("%1 of the %n puzzle(s) due for review come first", nullptr,
                                  int(due))
                         .arg(dealt.dueDealt)
                  << '\n';
    }
    // matching counts the library puzzles that fit the criteria. 0 means nothing fits; more than 0
    // means every fitting puzzle was kept out.
    if (puzzles.isEmpty()) {
        err() << "ploverly-book: "
              << (dealt.matching == 0
                      ? BookTool::tr("no puzzle of the library matches; nothing written")
                      : BookTool::tr("all %1 puzzles that match are in a book file or solved "
                                     "(--seen deals solved ones again); nothing written")
                            .arg(dealt.matching))
              << '\n';
        return Problems;
    }
    const QByteArray book = plv::BookDeal::bookText(puzzles);
    QString written;
    if (options.into > 0) {
        if (!installBook(installer, options.into, book, &written))
            return Failure;
    } else if (!writeStandardOutput(book)) {
        return Failure;
    }
    // The due puzzles put first are left out of this count. Example: 50 dealt with 8 due shows 42.
    err() << "ploverly-book: "
          << (written.isEmpty()
                  ? BookTool::tr("%1 puzzles dealt from the %2 that match")
                        .arg(puzzles.size() - dealt.dueDealt)
                        .arg(dealt.matching)
                  : BookTool::tr("%1 puzzles dealt from the %2 that match, written to %3")
                        .arg(puzzles.size() - dealt.dueDealt)
                        .arg(dealt.matching)
                        .arg(written))
          << '\n';
    // A full deal holds Books × PuzzlesPerBook puzzles. The list is not empty here, so size − 1 is
    // never negative. Example: with 37 puzzles, (37 − 1) / 10 + 1 = 4 and (37 − 1) % 10 + 1 = 7,
    // so book 4 holds 7 of ten.
    if (puzzles.size() < plv::BookDeal::Books * plv::BookDeal::PuzzlesPerBook) {
        err() << "ploverly-book: "
              << BookTool::tr("book %1 holds %2 of ten puzzles; the trainer plays those and "
                              "skips the missing ones")
                     .arg((puzzles.size() - 1) / 10 + 1)
                     .arg((puzzles.size() - 1) % 10 + 1)
              << '\n';
    }
    // The hint is skipped when runningTrainer() reports a trainer running.
    if (options.into > 0 && !installer.runningTrainer())
        tellHowToPlay(options.into);
    return Clean;
}

// bookStatsText returns the whole text before any of it is printed, so a file that throws prints
// only the error.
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

// The last argument is the depth and everything before it is joined with spaces into the FEN. So a
// FEN given as separate fields or as one quoted argument reads the same. main ensures there are at
// least two arguments.
int runPerft(QStringList arguments, bool divide)
{
    // The FEN may come as one argument or as its blank-separated fields.
    bool ok = false;
    const int depth = arguments.takeLast().toInt(&ok);
    if (!ok || depth < 0) {
        err() << "ploverly-book: " << BookTool::tr("the depth must be a whole number of 0 or more")
              << '\n';
        return Failure;
    }
    QString error;
    QStringList notes;
    const auto position = plv::chess::Position::fromFen(arguments.join(u' '), &error, &notes);
    if (!position) {
        err() << "ploverly-book: " << shown(error) << '\n';
        return Failure;
    }
    // Notes about the position are printed but do not stop the count.
    for (const QString &note : notes)
        err() << "ploverly-book: " << BookTool::tr("note: %1").arg(shown(note)) << '\n';
    if (divide) {
        std::uint64_t total = 0;
        for (const auto &[move, nodes] : plv::chess::perftDivide(*position, depth)) {
            out() << move << ": " << nodes << '\n';
            total += nodes;
        }
        // At depth 0 the count is 1, the position itself, whatever the divide returned. This keeps
        // the last line in agreement with plain perft.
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
    // "-" opens the existing stdin handle instead of a file named "-". The comma operator sets the
    // name and then opens, keeping both branches one expression.
    const bool opened = path == QLatin1String("-")
                            ? file.open(stdin, QIODevice::ReadOnly)
                            : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        err() << "ploverly-book: " << path << ": " << file.errorString() << '\n';
        return Failure;
    }
    // Any command other than "review" runs the rating replay; main only calls this with review or
    // rating. retention is used only by the schedule replay.
    const auto problem = command == QLatin1String("review")
                             ? plv::ReviewReplay::replaySchedule(file, out(), retention)
                             : plv::ReviewReplay::replayRating(file, out());
    // out() is flushed first so that the lines replayed before the bad one appear ahead of the
    // error.
    if (problem) {
        out().flush();
        err() << "ploverly-book: " << path << ':' << problem->line << ": " << problem->text << '\n';
        return Problems;
    }
    return Clean;
}

} // namespace

// Declares every option of every command in one parser, refuses options that belong to another
// command, then dispatches on the first positional argument. Each command's status passes through
// finished(), so a failed write to standard output turns it into Failure.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ploverly-book"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLOVERLY_VERSION));
    // Installed before the first tr() call below, so the help text is already translated.
    plv::Languages::install();

    QCommandLineParser parser;
    parser.setApplicationDescription(BookTool::tr(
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
        "  library import FILE...        read puzzles into the puzzle library in the play\n"
        "                                folder: a Lichess puzzle CSV (also .zst), FEN lines\n"
        "                                or EPD; Ctrl+C stops it, and the next run of the\n"
        "                                same file goes on from there\n"
        "  library stats                 the library's puzzles by rating band and by theme\n"
        "  library path                  where the library file is\n"
        "  deal [OPTIONS]                fill a book file from the library: five books of\n"
        "                                ten, from easy to hard, none from the other book\n"
        "                                file nor solved before (to standard output without\n"
        "                                --into); --due puts the reviews due first; without\n"
        "                                --rating, where you solve 85 % (\"success\" in the\n"
        "                                trainer's settings)\n"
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
    parser.addPositionalArgument(
        QStringLiteral("command"),
        BookTool::tr("check, import, stats, perft, library, deal, review or rating"));
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        BookTool::tr("Write the book file to <file> (import only)."), QStringLiteral("file"));
    parser.addOption(outputOption);
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        BookTool::tr("Read the input as <format>: lichess, fen or epd (import only; found "
                     "from the content without it)."),
        QStringLiteral("format"));
    const QCommandLineOption ratingOption(
        QStringLiteral("rating"),
        BookTool::tr("Keep Lichess puzzles rated <min-max>, both included (import and deal)."),
        QStringLiteral("min-max"));
    const QCommandLineOption themesOption(
        QStringLiteral("themes"),
        BookTool::tr("Keep Lichess puzzles with one of the themes <a,b,...> (import and "
                     "deal)."),
        QStringLiteral("a,b"));
    const QCommandLineOption countOption(
        QStringLiteral("count"),
        BookTool::tr("Keep <n> puzzles, 1 to 50 (import only; 50 without it)."),
        QStringLiteral("n"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        BookTool::tr("Pick the puzzles at random from the whole input, the same for the same "
                     "<n> (import: the first ones without it; deal: a new pick each time "
                     "without it)."),
        QStringLiteral("n"));
    const QCommandLineOption installOption(
        QStringLiteral("install"),
        BookTool::tr("Write the book as pieces<n>.txt, n 1 or 2, into the trainer's play "
                     "folder, keeping the old one as a backup (import only)."),
        QStringLiteral("n"));
    parser.addOptions(
        {formatOption, ratingOption, themesOption, countOption, seedOption, installOption});
    const QCommandLineOption allThemesOption(
        QStringLiteral("all-themes"),
        BookTool::tr("Keep puzzles with every one of the --themes, not any (deal only)."));
    const QCommandLineOption openingOption(
        QStringLiteral("opening"),
        BookTool::tr("Keep puzzles with the opening tag <tag>, e.g. Sicilian_Defense (deal only)."),
        QStringLiteral("tag"));
    const QCommandLineOption intoOption(
        QStringLiteral("into"),
        BookTool::tr("Write the books as pieces<n>.txt, n 1 or 2, into the trainer's play "
                     "folder, keeping the old one as a backup (deal only)."),
        QStringLiteral("n"));
    const QCommandLineOption seenOption(
        QStringLiteral("seen"),
        BookTool::tr("Deal puzzles the practice history shows solved, too (deal only)."));
    const QCommandLineOption dueOption(
        QStringLiteral("due"),
        BookTool::tr("Put the puzzles due for review first, the lowest chance of recall first "
                     "(deal only)."));
    parser.addOptions({allThemesOption, openingOption, intoOption, seenOption, dueOption});
    const QCommandLineOption divideOption(
        QStringLiteral("divide"),
        BookTool::tr("Print the count below each first move (perft only)."));
    parser.addOption(divideOption);
    const QCommandLineOption retentionOption(
        QStringLiteral("retention"),
        BookTool::tr("The desired retention <r>, 0.70 to 0.97 (review replay only; 0.9 "
                     "without it)."),
        QStringLiteral("r"));
    parser.addOption(retentionOption);
    // parse(), unlike process(), does not exit on an error, so the error goes through usageError
    // with the full help and status Failure.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Clean);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    QStringList arguments = parser.positionalArguments();
    // The command is taken off the list, and `arguments` keeps only what follows it.
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
    const bool importing = command == QLatin1String("import");
    const bool dealing = command == QLatin1String("deal");
    // Every set option is checked against the command before any is read, so a misplaced option is
    // a usage error and not silently ignored. names().constLast() is the long name, such as
    // "output" for -o/--output.
    for (const QCommandLineOption &option :
         {outputOption, formatOption, countOption, installOption}) {
        if (!importing && parser.isSet(option))
            return usageError(
                parser, BookTool::tr("--%1 belongs to import").arg(option.names().constLast()));
    }
    for (const QCommandLineOption &option : {ratingOption, themesOption, seedOption}) {
        if (!importing && !dealing && parser.isSet(option))
            return usageError(
                parser,
                BookTool::tr("--%1 belongs to import and deal").arg(option.names().constLast()));
    }
    for (const QCommandLineOption &option :
         {allThemesOption, openingOption, intoOption, seenOption, dueOption}) {
        if (!dealing && parser.isSet(option))
            return usageError(parser,
                              BookTool::tr("--%1 belongs to deal").arg(option.names().constLast()));
    }
    if (command != QLatin1String("perft") && parser.isSet(divideOption))
        return usageError(parser, BookTool::tr("--divide belongs to perft"));
    if (command != QLatin1String("review") && parser.isSet(retentionOption))
        return usageError(parser, BookTool::tr("--retention belongs to review replay"));
    // review and rating both need exactly the word "replay" followed by one file.
    if (command == QLatin1String("review") || command == QLatin1String("rating")) {
        if (arguments.size() != 2 || arguments.first() != QLatin1String("replay"))
            return usageError(parser, BookTool::tr("%1 replay needs one file").arg(command));
        double retention = plv::ReviewSchedule::DefaultRetention;
        if (parser.isSet(retentionOption)) {
            bool ok = false;
            retention = parser.value(retentionOption).toDouble(&ok);
            // The retention must lie between the schedule's least and most values. Without the
            // option, DefaultRetention is used.
            if (!ok || retention < plv::ReviewSchedule::LeastRetention ||
                retention > plv::ReviewSchedule::MostRetention)
                return usageError(parser, BookTool::tr("--retention is 0.70 to 0.97"));
        }
        return finished(runReplay(command, arguments.last(), retention));
    }
    if (command == QLatin1String("perft")) {
        if (arguments.size() < 2)
            return usageError(parser, BookTool::tr("perft needs a FEN and a depth"));
        return finished(runPerft(arguments, parser.isSet(divideOption)));
    }
    if (command == QLatin1String("check")) {
        if (arguments.isEmpty())
            return usageError(parser, BookTool::tr("check needs at least one file"));
        return finished(runCheck(arguments));
    }
    if (command == QLatin1String("import")) {
        if (arguments.size() != 1)
            return usageError(parser, BookTool::tr("import needs one input file"));
        ImportRequest request;
        request.input = arguments.first();
        request.output = parser.value(outputOption);
        if (const auto error = readImportOptions(parser, &request))
            return usageError(parser, *error);
        // Checked after the options are read, so a bad --install value is reported first.
        if (parser.isSet(installOption) && parser.isSet(outputOption))
            return usageError(parser, BookTool::tr("--install and --output exclude each other"));
        return finished(runImport(request));
    }
    if (command == QLatin1String("library")) {
        const QString action = arguments.isEmpty() ? QString() : arguments.takeFirst();
        if (action == QLatin1String("import")) {
            if (arguments.isEmpty())
                return usageError(parser, BookTool::tr("library import needs at least one file"));
            return finished(runLibraryImport(arguments));
        }
        // stats and path take nothing after them. Any other action falls through to the message at
        // the end of this block.
        if (!arguments.isEmpty() &&
            (action == QLatin1String("stats") || action == QLatin1String("path")))
            return usageError(parser, BookTool::tr("library %1 takes no file").arg(action));
        if (action == QLatin1String("stats"))
            return finished(runLibraryStats());
        if (action == QLatin1String("path")) {
            // No open() is called here, unlike stats; the path is only printed.
            out() << plv::PuzzleLibrary(plv::PlayFolder::path()).filePath() << '\n';
            return finished(Clean);
        }
        return usageError(parser, BookTool::tr("library is followed by import, stats or path"));
    }
    if (dealing) {
        if (!arguments.isEmpty())
            return usageError(parser, BookTool::tr("deal takes no file"));
        DealOptions options;
        if (const auto error = readDealOptions(parser, &options))
            return usageError(parser, *error);
        return finished(runDeal(options));
    }
    if (command == QLatin1String("stats")) {
        if (arguments.size() != 1)
            return usageError(parser, BookTool::tr("stats needs one file"));
        return finished(runStats(arguments.first()));
    }
    // Reached when no command was given or the command is not one of those above.
    return usageError(parser, command.isEmpty()
                                  ? BookTool::tr("no command given")
                                  : BookTool::tr("unknown command \"%1\"").arg(command));
}
