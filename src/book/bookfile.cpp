// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookfile.h"

#include "book/bookerror.h"
#include "book/bookreader.h"
#include "common/numbers.h"

#include <QList>
#include <QSaveFile>
#include <QSet>
#include <cmath>
#include <memory>

namespace plv {

namespace {

constexpr int HighestBookNo = 5;
constexpr int HighestPuzzleNo = 10;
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
        return IntegerText(qint64(value));
    return QString::number(value);
}

// Records always begin at the start of a line: the reader skips to the end of the line
// after every record.
TextPosition bookNoPlace(const GameState &state, int record)
{
    return TextPosition{state.fileLine[record], 1};
}

TextPosition puzzleNoPlace(const GameState &state, int record)
{
    return BookReader::advance(bookNoPlace(state, record), state.FileBookNo[record]);
}

double strictColumn(const GameState &state, const QString &text, TextPosition at,
                    const QString &columnName)
{
    try {
        return ParseNumberStrict(text);
    } catch (const Error &) {
        throw BookError(Error::Kind::TypeMismatch, state.BookPath, at,
                        QStringLiteral("the %1 column \"%2\" is not a number, so no score can "
                                       "be saved; the file was left as it was")
                            .arg(columnName, trimBlanks(text)));
    }
}

// Fills TargetScore, the whole-file table, fileLine, RecordCount and PuzzleStatus from the
// bytes of the file named by BookPath, and remembers them as what was loaded.
void loadWholeFile(GameState &state, const QByteArray &content)
{
    BookReader reader(content, state.BookPath);
    state.TargetScore = reader.readTargetLine();
    for (int book = 1; book <= HighestBookNo; ++book) {
        for (int puzzle = 1; puzzle <= HighestPuzzleNo; ++puzzle)
            state.PuzzleStatus[puzzle][book] = QStringLiteral("0");
    }
    state.RecordCount = 0;
    while (!reader.atEnd()) {
        const TextPosition start = reader.position();
        const BookRecord record = reader.readRecord();
        const int i = state.RecordCount;
        if (i >= TableCapacity) {
            throw BookError(Error::Kind::IndexOutOfRange, state.BookPath, start,
                            QStringLiteral("the file has more than %1 records").arg(TableCapacity));
        }
        state.FileBookNo[i] = record.bookNo;
        state.FilePuzzleNo[i] = record.puzzleNo;
        state.FilePosition[i] = record.position;
        state.FileMoves[i] = record.moves;
        state.FileScore[i] = FixedText(QString(record.score), ScoreWidth);
        state.fileLine[i] = start.line;
        ++state.RecordCount;
    }
    state.loadedBookPath = state.BookPath;
    state.loadedBookContent = content;
    state.bookHasByteOrderMark = reader.hasByteOrderMark();

    // The content is read in full already. A number out of range is found only now, so
    // the statuses of the records before it are set when the error is raised.
    for (int i = 0; i < state.RecordCount; ++i) {
        const double book = RoundHalfEven(ParseLeadingNumber(state.FileBookNo[i]));
        const double puzzle = RoundHalfEven(ParseLeadingNumber(state.FilePuzzleNo[i]));
        if (!(book >= 0 && book <= HighestBookNo)) {
            throw BookError(Error::Kind::IndexOutOfRange, state.BookPath, bookNoPlace(state, i),
                            QStringLiteral("book number %1 is outside 0 to %2")
                                .arg(numberForMessage(book))
                                .arg(HighestBookNo));
        }
        if (!(puzzle >= 0 && puzzle <= HighestPuzzleNo)) {
            throw BookError(Error::Kind::IndexOutOfRange, state.BookPath, puzzleNoPlace(state, i),
                            QStringLiteral("puzzle number %1 is outside 0 to %2")
                                .arg(numberForMessage(puzzle))
                                .arg(HighestPuzzleNo));
        }
        const QString score = trimBlanks(state.FileScore[i]);
        state.PuzzleStatus[int(puzzle)][int(book)] = score.isEmpty() ? QStringLiteral(" ") : score;
    }
}

// The records of the whole-file table numbered BookNo and PuzzleNo, duplicates included.
QList<int> recordsOfCurrentPuzzle(const GameState &state)
{
    QList<int> matching;
    for (int i = 0; i < state.RecordCount; ++i) {
        // Both columns of every record are converted, so one record that is not a number
        // stops every save, not only the saves of its own puzzle.
        const double book = strictColumn(state, state.FileBookNo[i], bookNoPlace(state, i),
                                         QStringLiteral("book number"));
        const double puzzle = strictColumn(state, state.FilePuzzleNo[i], puzzleNoPlace(state, i),
                                           QStringLiteral("puzzle number"));
        if (book == state.BookNo && puzzle == state.PuzzleNo)
            matching.append(i);
    }
    return matching;
}

// A record as written, all but its score column.
QString recordKey(const GameState &state, int i)
{
    return FixedText(state.FileBookNo[i], BookNoWidth) +
           FixedText(state.FilePuzzleNo[i], PuzzleNoWidth) +
           FixedText(state.FilePosition[i], PositionWidth) +
           FixedText(state.FileMoves[i], MovesWidth);
}

// A read made just before the file is replaced. A file that cannot be read is not written
// either; the error's text says so with `notDone`.
template<typename Read>
auto readBeforeWriting(const GameState &state, const QString &notDone, const Read &read)
{
    try {
        return read();
    } catch (const BookError &error) {
        throw BookError(error.kind(), state.BookPath, error.at(),
                        error.message() + QStringLiteral("; ") + notDone);
    }
}

// Whether the file still holds what the table was loaded from (or last written as). A
// change of size shows as a change of content; so does a change that keeps size and
// time, which a comparison of size and time alone would miss.
bool isAsLoaded(const GameState &state, const QByteArray &onDisk)
{
    return state.loadedBookPath == state.BookPath && onDisk == state.loadedBookContent;
}

std::unique_ptr<GameState> loadedAgain(const GameState &state, const QByteArray &content)
{
    auto fresh = std::make_unique<GameState>();
    fresh->BookPath = state.BookPath;
    fresh->BookNo = state.BookNo;
    fresh->PuzzleNo = state.PuzzleNo;
    loadWholeFile(*fresh, content);
    return fresh;
}

// Takes over the whole-file table of `from`; the statuses wait for the next LoadScores, as
// after any save.
void adoptWholeFile(GameState &state, const GameState &from)
{
    state.TargetScore = from.TargetScore;
    state.RecordCount = from.RecordCount;
    state.FileBookNo = from.FileBookNo;
    state.FilePuzzleNo = from.FilePuzzleNo;
    state.FilePosition = from.FilePosition;
    state.FileMoves = from.FileMoves;
    state.FileScore = from.FileScore;
    state.fileLine = from.fileLine;
    state.loadedBookPath = from.loadedBookPath;
    state.loadedBookContent = from.loadedBookContent;
    state.bookHasByteOrderMark = from.bookHasByteOrderMark;
}

void resetScores(GameState &state)
{
    for (int i = 0; i < state.RecordCount; ++i)
        state.FileScore[i] = FixedText(u"x", ScoreWidth);
}

} // namespace

void ClearSQLArrays(GameState &state)
{
    const QString bookNo(BookNoWidth, u' ');
    const QString puzzleNo(PuzzleNoWidth, u' ');
    const QString position(PositionWidth, u' ');
    const QString moves(MovesWidth, u' ');
    const QString score(ScoreWidth, u' ');
    for (int i = 0; i < TableCapacity; ++i) {
        state.PuzzleBookNo[i] = bookNo;
        state.PuzzleId[i] = puzzleNo;
        state.PuzzlePosition[i] = position;
        state.PuzzleMoves[i] = moves;
        state.PuzzleScore[i] = score;
    }
}

void LoadBookArray(GameState &state, const QString &GameToLoad, const QString &BookToLoad)
{
    state.PuzzleSlot = 1;
    state.BookPath = bookPathOf(GameToLoad);
    BookReader reader = BookReader::fromFile(state.BookPath);
    state.TargetScore = reader.readTargetLine();
    const double wanted = ParseLeadingNumber(BookToLoad);
    while (!reader.atEnd()) {
        const TextPosition start = reader.position();
        const BookRecord record = reader.readRecord();
        if (ParseLeadingNumber(record.bookNo) != wanted)
            continue;
        const int slot = state.PuzzleSlot;
        if (slot >= TableCapacity) {
            throw BookError(Error::Kind::IndexOutOfRange, state.BookPath, start,
                            QStringLiteral("book %1 has more than %2 records")
                                .arg(trimBlanks(BookToLoad))
                                .arg(TableCapacity - 1));
        }
        state.PuzzleBookNo[slot] = record.bookNo;
        state.PuzzleId[slot] = record.puzzleNo;
        state.PuzzlePosition[slot] = record.position;
        state.PuzzleMoves[slot] = record.moves;
        state.PuzzleScore[slot] = FixedText(QString(record.score), ScoreWidth);
        ++state.PuzzleSlot;
    }
}

void LoadBookRS(GameState &state)
{
    ClearSQLArrays(state);
    LoadBookArray(state, state.BookFile, NumberText(state.BookNo));
}

void LoadScores(GameState &state)
{
    loadWholeFile(state, BookReader::readFile(state.BookPath));
}

void SaveScoreToFile(GameState &state, const QString &score)
{
    state.NewScore = trimBlanks(score);
    if (state.NewScore.isEmpty())
        state.NewScore = QStringLiteral(" ");
    state.BookPath = bookPathOf(state.BookFile);
    const QList<int> matching = recordsOfCurrentPuzzle(state);
    const QString notSaved = QStringLiteral("the score was not saved");
    const QByteArray onDisk =
        readBeforeWriting(state, notSaved, [&] { return BookReader::readFile(state.BookPath); });
    if (isAsLoaded(state, onDisk)) {
        if (!score.isEmpty()) {
            for (int i : matching)
                state.FileScore[i].replace(0, 1, score.front());
        }
        WriteBookFile(state);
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
            fresh->FileScore[i].replace(0, 1, score.front());
        ++changed;
    }
    if (!wanted.isEmpty() && changed == 0) {
        throw BookError(Error::Kind::FileAccess, state.BookPath, NoPosition,
                        QStringLiteral("the file was changed by another program after it was "
                                       "read, and puzzle %1 of book %2 is no longer in it; the "
                                       "score was not saved and the file was left as it was")
                            .arg(state.PuzzleNo)
                            .arg(state.BookNo));
    }
    WriteBookFile(*fresh);
    adoptWholeFile(state, *fresh);
}

void resetScoresInFile(GameState &state)
{
    const QString notReset = QStringLiteral("the scores were not reset");
    const QByteArray onDisk =
        readBeforeWriting(state, notReset, [&] { return BookReader::readFile(state.BookPath); });
    if (isAsLoaded(state, onDisk)) {
        resetScores(state);
        WriteBookFile(state);
        return;
    }
    // Records added by someone else since the file was read are reset too, and none of
    // their changes is lost.
    auto fresh = readBeforeWriting(state, notReset, [&] { return loadedAgain(state, onDisk); });
    resetScores(*fresh);
    WriteBookFile(*fresh);
    adoptWholeFile(state, *fresh);
}

void WriteBookFile(GameState &state)
{
    Q_ASSERT(state.RecordCount <= TableCapacity);
    static const QByteArray lineEnd("\r\n");
    QByteArray content;
    content.reserve(state.TargetScore.size() + lineEnd.size() +
                    qsizetype(state.RecordCount) * (BookNoWidth + PuzzleNoWidth + PositionWidth +
                                                    MovesWidth + ScoreWidth + lineEnd.size()));
    if (state.bookHasByteOrderMark)
        content += "\xEF\xBB\xBF";
    content += state.TargetScore.toLatin1() + lineEnd;
    for (int i = 0; i < state.RecordCount; ++i) {
        content += FixedText(state.FileBookNo[i], BookNoWidth).toLatin1();
        content += FixedText(state.FilePuzzleNo[i], PuzzleNoWidth).toLatin1();
        content += FixedText(state.FilePosition[i], PositionWidth).toLatin1();
        content += FixedText(state.FileMoves[i], MovesWidth).toLatin1();
        content += FixedText(state.FileScore[i], ScoreWidth).toLatin1();
        content += lineEnd;
    }

    // A save happens at every wrong click; a crash or a full disk in the middle of it must
    // not cost the user the book. QSaveFile writes a new file beside the old one and puts
    // it in place only when it is complete. It is opened unbuffered because Qt 6.4's
    // commit() does not notice when flushing its buffer fails part-way, and would put a
    // cut-off file in place; unbuffered, a short write shows in write()'s result.
    QSaveFile file(state.BookPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw BookError(Error::Kind::FileAccess, state.BookPath, NoPosition,
                        QStringLiteral("the file cannot be written (%1); it was left as it was")
                            .arg(file.errorString()));
    }
    if (file.write(content) != content.size() || !file.commit()) {
        throw BookError(Error::Kind::FileAccess, state.BookPath, NoPosition,
                        QStringLiteral("writing the file failed (%1); it was left as it was")
                            .arg(file.errorString()));
    }
    state.loadedBookPath = state.BookPath;
    state.loadedBookContent = content;
}

} // namespace plv
