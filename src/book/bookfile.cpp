// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookfile.h"

#include "book/bookerror.h"
#include "book/bookreader.h"
#include "common/fileowner.h"
#include "common/numbers.h"

#include <QList>
#include <QSaveFile>
#include <QSet>
#include <cmath>
#include <memory>

namespace plv {

namespace {

constexpr TextPosition NoPosition{0, 0};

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
                        QStringLiteral("the %1 column \"%2\" is not a number, so no score can "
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
            throw BookError(Error::Kind::IndexOutOfRange, state.bookPath, start,
                            QStringLiteral("the file has more than %1 records").arg(TableCapacity));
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
            throw BookError(Error::Kind::IndexOutOfRange, state.bookPath, bookNoPlace(state, i),
                            QStringLiteral("book number %1 is outside 0 to %2")
                                .arg(numberForMessage(book))
                                .arg(HighestBookNumber));
        }
        if (!(puzzle >= 0 && puzzle <= HighestPuzzleNumber)) {
            throw BookError(Error::Kind::IndexOutOfRange, state.bookPath, puzzleNoPlace(state, i),
                            QStringLiteral("puzzle number %1 is outside 0 to %2")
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
                                         QStringLiteral("book number"));
        const double puzzle =
            strictColumn(state, state.filePuzzleNumbers[i], puzzleNoPlace(state, i),
                         QStringLiteral("puzzle number"));
        if (book == state.bookNumber && puzzle == state.puzzleNumber)
            matching.append(i);
    }
    return matching;
}

// A record as written, all but its score column.
QString recordKey(const GameState &state, int i)
{
    return fixedText(state.fileBookNumbers[i], BookNumberWidth) +
           fixedText(state.filePuzzleNumbers[i], PuzzleNumberWidth) +
           fixedText(state.filePositions[i], PositionWidth) +
           fixedText(state.fileMoves[i], MovesWidth);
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
    BookReader reader = BookReader::fromFile(state.bookPath);
    state.targetScore = reader.readTargetLine();
    const double wanted = parseLeadingNumber(bookText);
    while (!reader.atEnd()) {
        const TextPosition start = reader.position();
        const BookRecord record = reader.readRecord();
        if (parseLeadingNumber(record.bookNumber) != wanted)
            continue;
        const int slot = state.nextPuzzleSlot;
        if (slot >= TableCapacity) {
            throw BookError(Error::Kind::IndexOutOfRange, state.bookPath, start,
                            QStringLiteral("book %1 has more than %2 records")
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

void loadBook(GameState &state)
{
    clearCurrentBookTable(state);
    loadBookRecords(state, state.bookFile, numberText(state.bookNumber));
}

void loadScoreTable(GameState &state)
{
    loadWholeFile(state, BookReader::readFile(state.bookPath));
}

void saveScore(GameState &state, const QString &score)
{
    state.newScore = trimBlanks(score);
    if (state.newScore.isEmpty())
        state.newScore = QStringLiteral(" ");
    state.bookPath = bookPathOf(state.bookFile);
    const QList<int> matching = recordsOfCurrentPuzzle(state);
    const QString notSaved = QStringLiteral("the score was not saved");
    const QByteArray onDisk =
        readBeforeWriting(state, notSaved, [&] { return BookReader::readFile(state.bookPath); });
    if (isAsLoaded(state, onDisk)) {
        if (!score.isEmpty()) {
            for (int i : matching)
                state.fileScores[i].replace(0, 1, score.front());
        }
        writeBookFile(state);
        return;
    }

    // Someone else changed the file since it was read: writing the table held here would
    // undo that change. The score goes into the file as it is now, to the record it was
    // meant for, found by everything but its score, since numbers alone may now name
    // another puzzle.
    auto fresh = readBeforeWriting(state, notSaved, [&] { return loadedAgain(state, onDisk); });
    QSet<QString> wanted;
    for (int i : matching)
        wanted.insert(recordKey(state, i));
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
        throw BookError(Error::Kind::FileAccess, state.bookPath, NoPosition,
                        QStringLiteral("the file was changed by another program after it was "
                                       "read, and puzzle %1 of book %2 is no longer in it; the "
                                       "score was not saved and the file was left as it was")
                            .arg(state.puzzleNumber)
                            .arg(state.bookNumber));
    }
    writeBookFile(*fresh);
    adoptWholeFile(state, *fresh);
}

void resetScoresInFile(GameState &state)
{
    const QString notReset = QStringLiteral("the scores were not reset");
    const QByteArray onDisk =
        readBeforeWriting(state, notReset, [&] { return BookReader::readFile(state.bookPath); });
    if (isAsLoaded(state, onDisk)) {
        resetScores(state);
        writeBookFile(state);
        return;
    }
    // Records added by someone else since the file was read are reset too, and none of
    // their changes is lost.
    auto fresh = readBeforeWriting(state, notReset, [&] { return loadedAgain(state, onDisk); });
    resetScores(*fresh);
    writeBookFile(*fresh);
    adoptWholeFile(state, *fresh);
}

void writeBookFile(GameState &state)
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
    // not cost the user the book. QSaveFile writes a new file beside the old one and puts
    // it in place only when it is complete. It is opened unbuffered because Qt 6.4's
    // commit() does not notice when flushing its buffer fails part-way, and would put a
    // cut-off file in place; unbuffered, a short write shows in write()'s result.
    const FileOwner owner(state.bookPath);
    QSaveFile file(state.bookPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw BookError(Error::Kind::FileAccess, state.bookPath, NoPosition,
                        QStringLiteral("the file cannot be written (%1); it was left as it was")
                            .arg(file.errorString()));
    }
    if (file.write(content) != content.size() || !file.commit()) {
        throw BookError(Error::Kind::FileAccess, state.bookPath, NoPosition,
                        QStringLiteral("writing the file failed (%1); it was left as it was")
                            .arg(file.errorString()));
    }
    owner.restore();
    state.loadedBookPath = state.bookPath;
    state.loadedBookContent = content;
}

} // namespace plv
