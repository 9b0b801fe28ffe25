// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookfile.h"

#include "book/bookerror.h"
#include "book/bookreader.h"
#include "book/bookwritelock.h"
#include "common/fileowner.h"
#include "common/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace plv {

namespace {

constexpr TextPosition NoPosition{0, 0};

// How long a save waits for another writer of the books (the book tool installing one) to
// finish; that takes milliseconds, so a lock held longer is stuck.
constexpr std::chrono::milliseconds WriterWait{2000};
// How often a save starts again because the file changed between its read and its replace.
constexpr int MostRounds = 5;

// Only blanks count here, as everywhere in the book file: a tab or a line end held in a
// column is content and is kept.
QString trimBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first).toString();
}

QString bookPathOf(const QString &baseName)
{
    return trimBlanks(baseName) + QStringLiteral(".txt");
}

QString numberForMessage(double value)
{
    if (std::isfinite(value) && std::abs(value) < 1e15)
        return integerText(qint64(value));
    return QString::number(value);
}

// Records always begin at the start of a line: the reader skips to the end of the line
// after every record.
TextPosition bookNoPlace(const GameState &state, int record)
{
    return TextPosition{state.fileLines[record], 1};
}

TextPosition puzzleNoPlace(const GameState &state, int record)
{
    return BookReader::advance(bookNoPlace(state, record), state.fileBookNumbers[record]);
}

double strictColumn(const GameState &state, const QString &text, TextPosition at,
                    const QString &columnName)
{
    try {
        return parseNumberStrict(text);
    } catch (const Error &) {
        throw BookError(Error::Kind::TypeMismatch, state.bookPath, at,
                        QCoreApplication::translate(
                            "BookFile", "the %1 column \"%2\" is not a number, so no score can "
                                        "be saved; the file was left as it was")
                            .arg(columnName, trimBlanks(text)));
    }
}

// Fills targetScore, the whole-file table, fileLines, recordCount and puzzleStatus from the
// bytes of the file named by bookPath, and remembers them as what was loaded.
void loadWholeFile(GameState &state, const QByteArray &content)
{
    BookReader reader(content, state.bookPath);
    state.targetScore = reader.readTargetLine();
    for (int book = 1; book <= HighestBookNumber; ++book) {
        for (int puzzle = 1; puzzle <= HighestPuzzleNumber; ++puzzle)
            state.puzzleStatus[puzzle][book] = QStringLiteral("0");
    }
    state.recordCount = 0;
    while (!reader.atEnd()) {
        const TextPosition start = reader.position();
        const BookRecord record = reader.readRecord();
        const int i = state.recordCount;
        if (i >= TableCapacity) {
            throw BookError(
                Error::Kind::IndexOutOfRange, state.bookPath, start,
                QCoreApplication::translate("BookFile", "the file has more than %1 records")
                    .arg(TableCapacity));
        }
        state.fileBookNumbers[i] = record.bookNumber;
        state.filePuzzleNumbers[i] = record.puzzleNumber;
        state.filePositions[i] = record.position;
        state.fileMoves[i] = record.moves;
        state.fileScores[i] = fixedText(QString(record.score), ScoreWidth);
        state.fileLines[i] = start.line;
        ++state.recordCount;
    }
    state.loadedBookPath = state.bookPath;
    state.loadedBookContent = content;
    state.bookHasByteOrderMark = reader.hasByteOrderMark();

    // The content is read in full already. A number out of range is found only now, so
    // the statuses of the records before it are set when the error is raised.
    for (int i = 0; i < state.recordCount; ++i) {
        const double book = roundHalfEven(parseLeadingNumber(state.fileBookNumbers[i]));
        const double puzzle = roundHalfEven(parseLeadingNumber(state.filePuzzleNumbers[i]));
        if (!(book >= 0 && book <= HighestBookNumber)) {
            throw BookError(
                Error::Kind::IndexOutOfRange, state.bookPath, bookNoPlace(state, i),
                QCoreApplication::translate("BookFile", "book number %1 is outside 0 to %2")
                    .arg(numberForMessage(book))
                    .arg(HighestBookNumber));
        }
        if (!(puzzle >= 0 && puzzle <= HighestPuzzleNumber)) {
            throw BookError(
                Error::Kind::IndexOutOfRange, state.bookPath, puzzleNoPlace(state, i),
                QCoreApplication::translate("BookFile", "puzzle number %1 is outside 0 to %2")
                    .arg(numberForMessage(puzzle))
                    .arg(HighestPuzzleNumber));
        }
        const QString score = trimBlanks(state.fileScores[i]);
        state.puzzleStatus[int(puzzle)][int(book)] = score.isEmpty() ? QStringLiteral(" ") : score;
    }
}

// The records of the whole-file table numbered bookNumber and puzzleNumber, duplicates included.
QList<int> recordsOfCurrentPuzzle(const GameState &state)
{
    QList<int> matching;
    for (int i = 0; i < state.recordCount; ++i) {
        // Both columns of every record are converted, so one record that is not a number
        // stops every save, not only the saves of its own puzzle.
        const double book = strictColumn(state, state.fileBookNumbers[i], bookNoPlace(state, i),
                                         QCoreApplication::translate("BookFile", "book number"));
        const double puzzle =
            strictColumn(state, state.filePuzzleNumbers[i], puzzleNoPlace(state, i),
                         QCoreApplication::translate("BookFile", "puzzle number"));
        if (book == state.bookNumber && puzzle == state.puzzleNumber)
            matching.append(i);
    }
    return matching;
}

// A record as written, all but its score column.
QString recordKey(const QString &bookNumber, const QString &puzzleNumber, const QString &position,
                  const QString &moves)
{
    return fixedText(bookNumber, BookNumberWidth) + fixedText(puzzleNumber, PuzzleNumberWidth) +
           fixedText(position, PositionWidth) + fixedText(moves, MovesWidth);
}

QString recordKey(const GameState &state, int i)
{
    return recordKey(state.fileBookNumbers[i], state.filePuzzleNumbers[i], state.filePositions[i],
                     state.fileMoves[i]);
}

// A read made just before the file is replaced. A file that cannot be read is not written
// either; the error's text says so with `notDone`.
template<typename Read>
auto readBeforeWriting(const GameState &state, const QString &notDone, const Read &read)
{
    try {
        return read();
    } catch (const BookError &error) {
        throw BookError(error.kind(), state.bookPath, error.at(),
                        error.message() + QStringLiteral("; ") + notDone);
    }
}

// Whether the file still holds what the table was loaded from (or last written as). A
// change of size shows as a change of content; so does a change that keeps size and
// time, which a comparison of size and time alone would miss.
bool isAsLoaded(const GameState &state, const QByteArray &onDisk)
{
    return state.loadedBookPath == state.bookPath && onDisk == state.loadedBookContent;
}

std::unique_ptr<GameState> loadedAgain(const GameState &state, const QByteArray &content)
{
    auto fresh = std::make_unique<GameState>();
    fresh->bookPath = state.bookPath;
    fresh->bookNumber = state.bookNumber;
    fresh->puzzleNumber = state.puzzleNumber;
    loadWholeFile(*fresh, content);
    return fresh;
}

// Takes over the whole-file table of `from`; the statuses wait for the next loadScoreTable, as
// after any save.
void adoptWholeFile(GameState &state, const GameState &from)
{
    state.targetScore = from.targetScore;
    state.recordCount = from.recordCount;
    state.fileBookNumbers = from.fileBookNumbers;
    state.filePuzzleNumbers = from.filePuzzleNumbers;
    state.filePositions = from.filePositions;
    state.fileMoves = from.fileMoves;
    state.fileScores = from.fileScores;
    state.fileLines = from.fileLines;
    state.loadedBookPath = from.loadedBookPath;
    state.loadedBookContent = from.loadedBookContent;
    state.bookHasByteOrderMark = from.bookHasByteOrderMark;
}

void resetScores(GameState &state)
{
    for (int i = 0; i < state.recordCount; ++i)
        state.fileScores[i] = fixedText(u"x", ScoreWidth);
}

// Fills the current-book table with the records of book `bookText` in `content`, the bytes
// of the file named by bookPath, and remembers them as what the puzzle in play comes from.
void fillCurrentBookTable(GameState &state, const QByteArray &content, const QString &bookText)
{
    state.nextPuzzleSlot = 1;
    state.puzzleTableContent = content;
    BookReader reader(content, state.bookPath);
    state.targetScore = reader.readTargetLine();
    const double wanted = parseLeadingNumber(bookText);
    while (!reader.atEnd()) {
        const TextPosition start = reader.position();
        const BookRecord record = reader.readRecord();
        if (parseLeadingNumber(record.bookNumber) != wanted)
            continue;
        const int slot = state.nextPuzzleSlot;
        if (slot >= TableCapacity) {
            throw BookError(
                Error::Kind::IndexOutOfRange, state.bookPath, start,
                QCoreApplication::translate("BookFile", "book %1 has more than %2 records")
                    .arg(trimBlanks(bookText))
                    .arg(TableCapacity - 1));
        }
        state.puzzleBookNumbers[slot] = record.bookNumber;
        state.puzzleIds[slot] = record.puzzleNumber;
        state.puzzlePositions[slot] = record.position;
        state.puzzleMoves[slot] = record.moves;
        state.puzzleScores[slot] = fixedText(QString(record.score), ScoreWidth);
        ++state.nextPuzzleSlot;
    }
}

// A new version of a file, written beside it and put in its place. Errors are raised as
// FileAccess, and leave the old file as it was and no new file behind.
class NewFile
{
public:
    explicit NewFile(const QString &path) : m_path(path), m_name(QFile::encodeName(path))
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        if (::access(m_name.constData(), F_OK) == 0 && ::access(m_name.constData(), W_OK) != 0)
            throw failure("the file cannot be written (%1); it was left as it was", errno);
        // Unnamed until it is complete, so that a crash leaves no stray file; where the file
        // system has no unnamed files, under a name of its own from the start.
        m_descriptor = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (m_descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            m_temporaryName = m_name + ".XXXXXX";
            m_descriptor = ::mkostemp(m_temporaryName.data(), O_CLOEXEC);
            if (m_descriptor < 0)
                m_temporaryName.clear();
        }
        if (m_descriptor < 0)
            throw failure("the file cannot be written (%1); it was left as it was", errno);
        // The new file keeps the mode of the one it replaces.
        struct stat old
        {
        };
        if (::stat(m_name.constData(), &old) == 0)
            ::fchmod(m_descriptor, old.st_mode & 07777);
        else
            ::fchmod(m_descriptor, 0666 & ~currentUmask());
    }

    ~NewFile()
    {
        if (!m_temporaryName.isEmpty())
            ::unlink(m_temporaryName.constData());
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    // Writes `content` and waits until it is on the disk; then the file gets its name beside
    // the old one. The slow steps all happen here.
    void write(const QByteArray &content)
    {
        for (qsizetype done = 0; done < content.size();) {
            const ssize_t n =
                ::write(m_descriptor, content.constData() + done, size_t(content.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw failure("writing the file failed (%1); it was left as it was",
                              n < 0 ? errno : ENOSPC);
            done += n;
        }
        if (::fsync(m_descriptor) != 0)
            throw failure("writing the file failed (%1); it was left as it was", errno);
        if (m_temporaryName.isEmpty())
            name();
    }

    // Puts the new file in the old one's place, at once.
    void replace()
    {
        if (::rename(m_temporaryName.constData(), m_name.constData()) != 0)
            throw failure("writing the file failed (%1); it was left as it was", errno);
        m_temporaryName.clear();
    }

private:
    void name()
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_descriptor);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray candidate =
                m_name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                m_temporaryName = candidate;
                return;
            }
            if (errno != EEXIST)
                break;
        }
        throw failure("writing the file failed (%1); it was left as it was", errno);
    }

    static mode_t currentUmask()
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }

    BookError failure(const char *text, int error) const
    {
        return BookError(
            Error::Kind::FileAccess, m_path, NoPosition,
            QString::fromLatin1(text).arg(QString::fromLocal8Bit(std::strerror(error))));
    }

    QString m_path;
    QByteArray m_name;
    QByteArray m_temporaryName;
    int m_descriptor = -1;
};

// The file still holds the bytes that the puzzle in play was read from, so the numbers in
// the whole-file table name that puzzle. Without a current-book table (a state loaded for its
// scores alone) the numbers are all there is.
bool showsLoadedBook(const GameState &state)
{
    return state.puzzleTableContent.isNull() || state.puzzleTableContent == state.loadedBookContent;
}

// The records that a save of the puzzle in play means, each as all but its score: those
// numbered like it in the file it was read from. `matching` are those records in the
// whole-file table, used when that table holds the same file.
QSet<QString> keysOfPuzzleInPlay(const GameState &state, const QList<int> &matching)
{
    QSet<QString> keys;
    if (showsLoadedBook(state)) {
        for (int i : matching)
            keys.insert(recordKey(state, i));
        return keys;
    }
    BookReader reader(state.puzzleTableContent, state.bookPath);
    reader.readTargetLine();
    while (!reader.atEnd()) {
        const BookRecord record = reader.readRecord();
        const auto number = [](const QString &column) {
            try {
                return parseNumberStrict(column);
            } catch (const Error &) {
                return -1.0;
            }
        };
        if (number(record.bookNumber) == state.bookNumber &&
            number(record.puzzleNumber) == state.puzzleNumber) {
            keys.insert(
                recordKey(record.bookNumber, record.puzzleNumber, record.position, record.moves));
        }
    }
    return keys;
}

// Every writer of the books in a folder holds its lock from the read to the replace, so
// that none slips a change in between. Where the lock cannot be used (a read-only folder,
// a lock file that is no regular file, which start-up names), the write goes on without it.
void takeWriteLock(BookWriteLock &lock, const QString &bookPath, const QString &notDone)
{
    if (lock.lock(WriterWait) != BookWriteLock::Status::Busy)
        return;
    throw BookError(Error::Kind::FileAccess, bookPath, NoPosition,
                    QCoreApplication::translate(
                        "BookFile", "another program has been writing the books in this folder "
                                    "for over %1 seconds (it holds the lock file %2); %3")
                        .arg(WriterWait.count() / 1000)
                        .arg(QDir::toNativeSeparators(lock.filePath()), notDone));
}

BookError keptChanging(const QString &bookPath, const QString &notDone)
{
    return BookError(Error::Kind::FileAccess, bookPath, NoPosition,
                     QCoreApplication::translate(
                         "BookFile", "another program kept changing the file while it was "
                                     "written; %1")
                         .arg(notDone));
}

} // namespace

void clearCurrentBookTable(GameState &state)
{
    const QString blankBookNumber(BookNumberWidth, u' ');
    const QString blankPuzzleNumber(PuzzleNumberWidth, u' ');
    const QString position(PositionWidth, u' ');
    const QString moves(MovesWidth, u' ');
    const QString score(ScoreWidth, u' ');
    for (int i = 0; i < TableCapacity; ++i) {
        state.puzzleBookNumbers[i] = blankBookNumber;
        state.puzzleIds[i] = blankPuzzleNumber;
        state.puzzlePositions[i] = position;
        state.puzzleMoves[i] = moves;
        state.puzzleScores[i] = score;
    }
}

void loadBookRecords(GameState &state, const QString &fileBase, const QString &bookText)
{
    state.nextPuzzleSlot = 1;
    state.bookPath = bookPathOf(fileBase);
    fillCurrentBookTable(state, BookReader::readFile(state.bookPath), bookText);
}

void loadBook(GameState &state)
{
    clearCurrentBookTable(state);
    loadBookRecords(state, state.bookFile, numberText(state.bookNumber));
}

void loadScoreTable(GameState &state)
{
    loadWholeFile(state, BookReader::readFile(state.bookPath));
}

void reloadBook(GameState &state)
{
    clearCurrentBookTable(state);
    state.bookPath = bookPathOf(state.bookFile);
    const QByteArray content = BookReader::readFile(state.bookPath);
    fillCurrentBookTable(state, content, numberText(state.bookNumber));
    loadWholeFile(state, content);
}

void saveScore(GameState &state, const QString &score)
{
    state.newScore = trimBlanks(score);
    if (state.newScore.isEmpty())
        state.newScore = QStringLiteral(" ");
    state.bookPath = bookPathOf(state.bookFile);
    const QList<int> matching = recordsOfCurrentPuzzle(state);
    const QString notSaved = QCoreApplication::translate("BookFile", "the score was not saved");
    BookWriteLock lock(QFileInfo(state.bookPath).absolutePath());
    takeWriteLock(lock, state.bookPath, notSaved);
    for (int round = 1;; ++round) {
        const QByteArray onDisk = readBeforeWriting(
            state, notSaved, [&] { return BookReader::readFile(state.bookPath); });
        if (isAsLoaded(state, onDisk) && showsLoadedBook(state)) {
            const auto scoresBefore = state.fileScores;
            if (!score.isEmpty()) {
                for (int i : matching)
                    state.fileScores[i].replace(0, 1, score.front());
            }
            if (writeBookFile(state, onDisk)) {
                state.puzzleTableContent = state.loadedBookContent;
                return;
            }
            state.fileScores = scoresBefore;
        } else {
            // Someone else changed the file since the puzzle in play was read from it:
            // writing the table held here would undo that change. The score goes into the
            // file as it is now, to the record the puzzle came from, found by everything but
            // its score, since numbers alone may now name another puzzle.
            auto fresh =
                readBeforeWriting(state, notSaved, [&] { return loadedAgain(state, onDisk); });
            const QSet<QString> wanted = keysOfPuzzleInPlay(state, matching);
            const QList<int> found = recordsOfCurrentPuzzle(*fresh);
            int changed = 0;
            for (int i : found) {
                if (!wanted.contains(recordKey(*fresh, i)))
                    continue;
                if (!score.isEmpty())
                    fresh->fileScores[i].replace(0, 1, score.front());
                ++changed;
            }
            if (!wanted.isEmpty() && changed == 0) {
                throw PuzzleGoneError(
                    Error::Kind::FileAccess, state.bookPath, NoPosition,
                    QCoreApplication::translate(
                        "BookFile", "the book was changed while puzzle %1 of book %2 was played, "
                                    "and that puzzle is no longer in it; its score was not saved "
                                    "and the file was left as it was")
                        .arg(state.puzzleNumber)
                        .arg(state.bookNumber));
            }
            if (writeBookFile(*fresh, onDisk)) {
                adoptWholeFile(state, *fresh);
                return;
            }
        }
        if (round == MostRounds)
            throw keptChanging(state.bookPath, notSaved);
    }
}

void resetScoresInFile(GameState &state)
{
    const QString notReset = QCoreApplication::translate("BookFile", "the scores were not reset");
    BookWriteLock lock(QFileInfo(state.bookPath).absolutePath());
    takeWriteLock(lock, state.bookPath, notReset);
    for (int round = 1;; ++round) {
        const QByteArray onDisk = readBeforeWriting(
            state, notReset, [&] { return BookReader::readFile(state.bookPath); });
        if (isAsLoaded(state, onDisk)) {
            const auto scoresBefore = state.fileScores;
            resetScores(state);
            if (writeBookFile(state, onDisk))
                return;
            state.fileScores = scoresBefore;
        } else {
            // Records added by someone else since the file was read are reset too, and none
            // of their changes is lost.
            auto fresh =
                readBeforeWriting(state, notReset, [&] { return loadedAgain(state, onDisk); });
            resetScores(*fresh);
            if (writeBookFile(*fresh, onDisk)) {
                adoptWholeFile(state, *fresh);
                return;
            }
        }
        if (round == MostRounds)
            throw keptChanging(state.bookPath, notReset);
    }
}

bool writeBookFile(GameState &state, const QByteArray &expectedOnDisk)
{
    Q_ASSERT(state.recordCount <= TableCapacity);
    static const QByteArray lineEnd("\r\n");
    QByteArray content;
    content.reserve(state.targetScore.size() + lineEnd.size() +
                    qsizetype(state.recordCount) *
                        (BookNumberWidth + PuzzleNumberWidth + PositionWidth + MovesWidth +
                         ScoreWidth + lineEnd.size()));
    if (state.bookHasByteOrderMark)
        content += "\xEF\xBB\xBF";
    content += state.targetScore.toLatin1() + lineEnd;
    for (int i = 0; i < state.recordCount; ++i) {
        content += fixedText(state.fileBookNumbers[i], BookNumberWidth).toLatin1();
        content += fixedText(state.filePuzzleNumbers[i], PuzzleNumberWidth).toLatin1();
        content += fixedText(state.filePositions[i], PositionWidth).toLatin1();
        content += fixedText(state.fileMoves[i], MovesWidth).toLatin1();
        content += fixedText(state.fileScores[i], ScoreWidth).toLatin1();
        content += lineEnd;
    }

    // A save happens at every wrong click; a crash or a full disk in the middle of it must
    // not cost the user the book. The new content goes into a file beside the old one that
    // gets a name only when it is complete and on the disk, and then takes the old one's
    // place (as QSaveFile does). A program other than ours (an editor) takes no lock and may
    // write the book meanwhile: the file is looked at once more after everything slow, right
    // before the rename, so that only a change landing between those two steps is undone.
    // QSaveFile cannot do that: its commit syncs the disk again in between, for milliseconds.
    const FileOwner owner(state.bookPath);
    NewFile file(state.bookPath);
    file.write(content);
    const QByteArray onDisk =
        readBeforeWriting(state, QCoreApplication::translate("BookFile", "it was left as it was"),
                          [&] { return BookReader::readFile(state.bookPath); });
    if (onDisk != expectedOnDisk)
        return false;
    file.replace();
    owner.restore();
    state.loadedBookPath = state.bookPath;
    state.loadedBookContent = content;
    return true;
}

} // namespace plv
