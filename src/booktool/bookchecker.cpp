// SPDX-License-Identifier: GPL-3.0-or-later
#include "booktool/bookchecker.h"

#include "book/bookerror.h"
#include "book/bookreader.h"
#include "chess/positionproblems.h"
#include "common/gamestate.h"
#include "common/numbers.h"
#include "library/trainerboard.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace plv {

namespace {

// The trainer is only sure to read the first 300 characters of the moves column: 60
// entries of five characters.
constexpr int SureEntries = 60;
// Each move entry takes five characters of the moves column: four digits, then a separator. Sixty
// slots of five give the 300 sure characters.
constexpr int SlotWidth = 5;

// A text as it can be quoted in one line of output.
QString visible(QStringView text, qsizetype limit = 20)
{
    return visibleText(text.left(limit)) +
           (text.size() > limit ? QStringLiteral("...") : QString());
}

// Strips only spaces, not tabs or other whitespace, so a quoted column shows every other blank it
// holds.
QString trimmedBlanks(const QString &text)
{
    QString trimmed = text;
    while (trimmed.startsWith(u' '))
        trimmed.remove(0, 1);
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    return trimmed;
}

// Files and ranks count from 1: file 1, rank 1 gives "a1"; file 3, rank 2 gives "c2".
QString squareName(int file, int rank)
{
    return QString(QChar(u'a' + file - 1)) + QString::number(rank);
}

// Up to 15 significant digits: 2.5 gives "2.5", 1e20 gives "1e+20".
QString shortestNumberText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

QList<BookProblem> BookChecker::check(const QString &fileName)
{
    // Opening the file lies outside run's try block, so a file that cannot be read at all raises
    // BookError to the caller instead of becoming a problem.
    BookReader reader = BookReader::fromFile(fileName);
    BookChecker checker(reader);
    checker.run();
    return checker.m_problems;
}

QList<BookProblem> BookChecker::check(const QByteArray &content, const QString &fileName)
{
    BookReader reader(content, fileName);
    BookChecker checker(reader);
    checker.run();
    return checker.m_problems;
}

BookChecker::BookChecker(BookReader &reader) : m_reader(reader) {}

void BookChecker::run()
{
    try {
        const QString target = m_reader.readTargetLine();
        checkLineFeeds(target, TextPosition{});
        checkTarget(target);
        while (!m_reader.atEnd()) {
            const BookRecord record = m_reader.readRecord();
            // Only the first record past capacity is kept, so the problem points where the
            // overflow starts; checking goes on for the records after it.
            if (++m_records == TableCapacity + 1) {
                m_overCapacity = BookProblem{
                    record.columns[BookRecord::BookNumberColumn],
                    BookChecker::tr("more than %1 records (this is record %2): the trainer "
                                    "cannot load the file")
                        .arg(TableCapacity)
                        .arg(m_records)};
            }
            checkRecord(record);
        }
    } catch (const BookError &error) {
        // The trainer stops reading here, and so does the check.
        report(error.at(), error.message());
    }
    // A stable sort keeps problems found at the same place in the order they were reported, such
    // as a move error before the castling error of the next entry.
    std::stable_sort(
        m_problems.begin(), m_problems.end(), [](const BookProblem &a, const BookProblem &b) {
            return std::pair(a.at.line, a.at.column) < std::pair(b.at.line, b.at.column);
        });
    // Nothing else matters while the trainer cannot load the file at all.
    if (m_overCapacity)
        m_problems.prepend(*m_overCapacity);
}

void BookChecker::checkTarget(const QString &target)
{
    // Accepts optional blanks or tabs, an optional sign, then a digit or a point followed by a
    // digit: "  -.5" matches, "abc" and "." do not.
    static const QRegularExpression startsWithNumber(QStringLiteral("^[ \\t]*[+-]?(\\d|\\.\\d)"));
    if (!startsWithNumber.match(target).hasMatch()) {
        report(TextPosition{},
               BookChecker::tr("the target line \"%1\" holds no number; the trainer "
                               "reads the target percentage as 0")
                   .arg(visible(target)));
        // Returning here keeps the 0 read from a non-number from also being checked against the
        // range.
        return;
    }
    const double percentage = parseLeadingNumber(target);
    if (percentage < 0 || percentage > 100) {
        report(TextPosition{}, BookChecker::tr("the target percentage %1 is outside 0 to 100")
                                   .arg(shortestNumberText(percentage)));
    }
}

void BookChecker::checkRecord(const BookRecord &record)
{
    const TextPosition start = record.columns[BookRecord::BookNumberColumn];
    // The book and puzzle columns are 11 characters, the position 64, the moves 512 and the score
    // 1: 599 in all, the figure in the message below.
    const QString counted =
        record.bookNumber + record.puzzleNumber + record.position + record.moves + record.score;
    // The rest after the score is included for line feeds, though it is not counted toward the
    // record's width.
    checkLineFeeds(QString(counted + record.rest), start);
    // A line end inside the counted columns: the line was too short, and the reader took the
    // rest of the record from the next line. Nothing in this record is what it seems.
    const qsizetype lineEnd = counted.indexOf(u'\r');
    // Advancing from the record's start over the text before the CR gives the file place of the
    // line end itself.
    if (lineEnd >= 0) {
        report(BookReader::advance(start, QStringView(counted).left(lineEnd)),
               BookChecker::tr("the line ends after %1 characters, but a record needs 599 (book "
                               "11, puzzle 11, position 64, moves 512, score 1); the trainer "
                               "reads this record on into the next line")
                   .arg(lineEnd));
        // A shifted record would give a false problem in every column after, so none of them is
        // checked.
        return;
    }

    const auto book =
        checkNumber(record.bookNumber, start, BookChecker::tr("book number"), HighestBookNumber);
    const auto puzzle =
        checkNumber(record.puzzleNumber, record.columns[BookRecord::PuzzleNumberColumn],
                    BookChecker::tr("puzzle number"), HighestPuzzleNumber);
    // Chess rules are applied to the moves only when the position has piece letters alone and
    // checkChessPosition finds nothing that makes it unplayable.
    checkMoves(record, checkPosition(record));

    const TextPosition scoreAt = record.columns[BookRecord::ScoreColumn];
    if (!QStringView(u" Xx").contains(record.score)) {
        report(scoreAt, BookChecker::tr("the score character \"%1\" is none of \" \" (solved), "
                                        "\"X\" (missed) and \"x\" (open)")
                            .arg(visible(QString(record.score))));
    }
    // Spaces and line feeds after the score are allowed; the first other character is what the
    // save would drop.
    const auto kept = std::find_if(record.rest.cbegin(), record.rest.cend(),
                                   [](QChar c) { return c != u' ' && c != u'\n'; });
    if (kept != record.rest.cend()) {
        const QString before =
            QString(record.score) + record.rest.left(kept - record.rest.cbegin());
        // Advancing from the score column over the score and the blanks after it gives the place
        // of the first dropped character.
        report(BookReader::advance(scoreAt, before),
               BookChecker::tr("\"%1\" stands after the score character and is lost when the "
                               "trainer saves the file")
                   .arg(visible(QStringView(kept, record.rest.cend()))));
    }
    // The order of books and puzzles is only checked when both numbers are valid, since a bad one
    // has no place to be checked against.
    if (book && puzzle)
        checkOrder(record, *book, *puzzle);
}

std::optional<int> BookChecker::checkNumber(const QString &column, TextPosition at,
                                            const QString &what, int highest)
{
    double value = 0;
    try {
        // Tests run from most to least basic, each returning at once: not a number, not whole
        // (2.5), zero (a note only), then outside 1 to `highest` (-3).
        value = parseNumberStrict(column);
    } catch (const Error &) {
        report(at, BookChecker::tr("the %1 column \"%2\" is not a number; the trainer could not "
                                   "save any score of this file")
                       .arg(what, visible(trimmedBlanks(column))));
        return std::nullopt;
    }
    if (value != std::floor(value)) {
        report(at, BookChecker::tr("the %1 %2 is not a whole number")
                       .arg(what, shortestNumberText(value)));
        return std::nullopt;
    }
    if (value == 0) {
        report(at, BookChecker::tr("the %1 is 0: the trainer never plays this record").arg(what),
               true);
        return std::nullopt;
    }
    if (value < 1 || value > highest) {
        report(at, BookChecker::tr("the %1 %2 is outside 1 to %3")
                       .arg(what, shortestNumberText(value))
                       .arg(highest));
        return std::nullopt;
    }
    return int(value);
}

// Every cell that is not a piece letter is counted, but only the first is quoted. For index 10 the
// square is file 10 % 8 + 1 = 3 and rank 10 / 8 + 1 = 2, "c2".
bool BookChecker::checkPosition(const BookRecord &record)
{
    qsizetype first = -1;
    int count = 0;
    for (qsizetype i = 0; i < record.position.size(); ++i) {
        if (TrainerBoard::isPieceLetter(record.position[i]))
            continue;
        if (first < 0)
            first = i;
        ++count;
    }
    if (first < 0)
        return checkChessPosition(record);
    QString message = BookChecker::tr("the position holds \"%1\" on %2, which is none of the "
                                      "piece letters *cqrbkpCQRBKP")
                          .arg(visible(record.position.mid(first, 1)),
                               squareName(int(first % 8) + 1, int(first / 8) + 1));
    if (count > 1)
        message += BookChecker::tr("; %1 squares in all hold such characters").arg(count);
    report(BookReader::advance(record.columns[BookRecord::PositionColumn],
                               QStringView(record.position).left(first)),
           message);
    // A false result makes checkMoves skip the chess rules and check only what the trainer does.
    return false;
}

bool BookChecker::checkChessPosition(const BookRecord &record)
{
    const TextPosition start = record.columns[BookRecord::PositionColumn];
    // A negative square stands for a problem of the whole position and is placed at the column's
    // start. Otherwise the square's cell is 8 times its rank plus its file, advanced over to reach
    // its place.
    const auto placeOf = [&](int square) {
        if (square < 0)
            return start;
        const int cell = 8 * chess::rankOf(square) + chess::fileOf(square);
        return BookReader::advance(start, QStringView(record.position).left(cell));
    };
    bool playable = true;
    for (const chess::PositionProblem &problem :
         chess::positionProblems(TrainerBoard::fromPosition(record.position).chessPosition())) {
        report(placeOf(problem.square), problem.text);
        // Every problem is reported, but the position counts as unplayable as soon as one of them
        // is marked so.
        playable = playable && problem.playable;
    }
    return playable;
}

void BookChecker::checkMoves(const BookRecord &record, bool playChess)
{
    const QString &moves = record.moves;
    // Entry n is the four characters at the start of slot n: entry 1 at index 0, entry 2 at index
    // 5.
    const auto entryText = [&](int n) { return moves.mid(SlotWidth * (n - 1), 4); };
    const auto entryAt = [&](int n) {
        return BookReader::advance(record.columns[BookRecord::MovesColumn],
                                   QStringView(moves).left(SlotWidth * (n - 1)));
    };

    // Walk the line as the trainer plays it: white's moves and black's replies by turns
    // until an entry whose leading number is 0 follows a move of white's.
    TrainerBoard board = TrainerBoard::fromPosition(record.position);
    // The same line by the rules of chess, as long as it keeps to them.
    std::optional<chess::Position> game;
    if (playChess)
        game = board.chessPosition();
    bool white = true;
    for (int n = 1;; ++n) {
        const QString text = entryText(n);
        const bool ends = parseLeadingNumber(text) == 0;
        // An end is accepted only when black is to reply, that is right after a move of white's;
        // at white's turn a 0 entry fails to parse and is reported below.
        if (!white && ends) {
            // A line that does not end in mate is only a note, and it is given only while the
            // chess game is still tracked.
            if (game && !game->isCheckmate()) {
                report(entryAt(n),
                       game->isStalemate() ? BookChecker::tr("the line ends in stalemate, not mate")
                                           : BookChecker::tr("the line ends without mate"),
                       true);
            }
            return;
        }
        const auto move = TrainerBoard::Move::parse(text);
        if (!move) {
            if (!ends) {
                report(entryAt(n), BookChecker::tr("entry %1 \"%2\" is not four digits from 1 to 8")
                                       .arg(n)
                                       .arg(visible(text)));
            } else if (n == 1) {
                report(entryAt(n), BookChecker::tr("the moves column holds no move for white"));
            } else {
                report(entryAt(n), BookChecker::tr("the line ends after black's reply; it must end "
                                                   "with a move of white's and then a 0 entry"));
            }
            return;
        }
        // Checked after parsing, so a line that ends properly within 60 entries is not reported,
        // while entry 61 or later is.
        if (n > SureEntries) {
            report(entryAt(n), BookChecker::tr("entry %1 lies beyond character 300 of the moves "
                                               "column, which the trainer may not read")
                                   .arg(n));
            return;
        }
        const QChar piece = board.at(move->fromFile, move->fromRank);
        const QString from = squareName(move->fromFile, move->fromRank);
        const bool ownPiece =
            white ? TrainerBoard::isWhitePiece(piece) : TrainerBoard::isBlackPiece(piece);
        const bool staysPut = move->fromFile == move->toFile && move->fromRank == move->toRank;
        // The rules of chess have more to say only about a piece of the side to move that
        // moves; past the first broken rule the line is no game any more.
        if (game && ownPiece && !staysPut)
            game = playChessMove(*game, *move, n, text, entryAt(n));
        else
            game.reset();
        // The else-if gives one report for a bad start square: an empty one is not also called the
        // other side's.
        if (!TrainerBoard::isWhitePiece(piece) && !TrainerBoard::isBlackPiece(piece)) {
            report(entryAt(n),
                   BookChecker::tr("entry %1 (%2) moves from %3, where there is no piece")
                       .arg(n)
                       .arg(text, from));
        } else if (white != TrainerBoard::isWhitePiece(piece)) {
            report(entryAt(n),
                   BookChecker::tr("entry %1 (%2) is %3's move but takes %4's \"%5\" on %6")
                       .arg(n)
                       .arg(text, white ? BookChecker::tr("white") : BookChecker::tr("black"),
                            white ? BookChecker::tr("black") : BookChecker::tr("white"), piece,
                            from));
        }
        if (staysPut) {
            report(entryAt(n), BookChecker::tr("entry %1 (%2) moves a piece onto its own square, "
                                               "where the trainer makes it vanish")
                                   .arg(n)
                                   .arg(text));
        }
        // The board is played even after a reported problem, so later entries are judged on the
        // board the trainer would have.
        const auto rook = white ? board.playWhite(*move) : board.playBlack(*move);
        if (rook) {
            // The trainer moves the rook itself and skips the next entry unread.
            const QString next = entryText(n + 1);
            // The rook entry is compared as text, not played, since the trainer moves the rook
            // itself.
            if (next != rook->entry()) {
                report(entryAt(n + 1),
                       BookChecker::tr("entry %1 (%2) castles, so entry %3 must be the rook's move "
                                       "%4, which the trainer skips; it is \"%5\"")
                           .arg(n)
                           .arg(text)
                           .arg(n + 1)
                           .arg(rook->entry(), visible(next)));
            }
            // Skipping the rook entry does not change the side to move, which still passes to the
            // other side once.
            ++n;
        }
        white = !white;
    }
}

std::optional<chess::Position> BookChecker::playChessMove(const chess::Position &game,
                                                          const TrainerBoard::Move &move, int n,
                                                          const QString &text, TextPosition at)
{
    const int from = TrainerBoard::chessSquare(move.fromFile, move.fromRank);
    const int to = TrainerBoard::chessSquare(move.toFile, move.toRank);
    // The trainer makes a queen of every pawn that reaches the last rank.
    const bool promotes = chess::Position::typeOf(game.at(from)) == chess::Pawn &&
                          (move.toRank == 1 || move.toRank == 8);
    const auto legal = game.findMove(from, to, promotes ? chess::Queen : chess::NoType);
    if (!legal) {
        report(at, BookChecker::tr("entry %1 (%2) breaks the rules: %3")
                       .arg(n)
                       .arg(text, game.whyIllegal(from, to)));
        return std::nullopt;
    }
    // The taken pawn stands on the target file at the starting rank: e5 taking on d6 leaves the
    // taken pawn on d5.
    if (legal->isEnPassant()) {
        report(at, BookChecker::tr("entry %1 (%2) takes en passant, but the trainer leaves the "
                                   "taken pawn on %3")
                       .arg(n)
                       .arg(text, squareName(move.toFile, move.fromRank)));
    }
    // The move is played on a copy, so the caller's position is left as it was.
    chess::Position next = game;
    next.play(*legal);
    return next;
}

void BookChecker::checkOrder(const BookRecord &record, int book, int puzzle)
{
    const TextPosition bookAt = record.columns[BookRecord::BookNumberColumn];
    const TextPosition puzzleAt = record.columns[BookRecord::PuzzleNumberColumn];
    // A duplicate is reported once and skips the order checks, so it does not also count as out of
    // order or as a gap.
    if (m_puzzleLine[book][puzzle] != 0) {
        report(puzzleAt,
               BookChecker::tr("puzzle %1 of book %2 is here a second time (first on line %3)")
                   .arg(puzzle)
                   .arg(book)
                   .arg(m_puzzleLine[book][puzzle]));
        return;
    }
    m_puzzleLine[book][puzzle] = bookAt.line;

    // A new book is judged once: a book seen before is a stray, a lower one is out of order, and a
    // jump reports the books between. From book 2, book 4 gives "book 3 is missing" and book 6
    // gives "books 3 to 5".
    if (book != m_lastBook) {
        if (m_bookLine[book] != 0) {
            report(bookAt, BookChecker::tr("book %1 began on line %2 and starts again here after "
                                           "book %3; a book's records must stand together")
                               .arg(book)
                               .arg(m_bookLine[book])
                               .arg(m_lastBook));
        } else if (book < m_lastBook) {
            report(bookAt, BookChecker::tr("book %1 comes after book %2; books must be in order")
                               .arg(book)
                               .arg(m_lastBook));
        } else if (book == m_lastBook + 2) {
            report(bookAt,
                   BookChecker::tr("book %1 is missing before book %2").arg(book - 1).arg(book));
        } else if (book > m_lastBook + 2) {
            report(bookAt, BookChecker::tr("books %1 to %2 are missing before book %3")
                               .arg(m_lastBook + 1)
                               .arg(book - 1)
                               .arg(book));
        }
        // Only a book's first appearance is kept, so every later stray points back to the same
        // line.
        if (m_bookLine[book] == 0)
            m_bookLine[book] = bookAt.line;
        m_lastBook = book;
        m_lastPuzzle = 0;
        // On a return to a book, ordering goes on from the highest puzzle it already had, leaving
        // out the one just recorded.
        for (int p = 1; p <= HighestPuzzleNumber; ++p) {
            if (m_puzzleLine[book][p] != 0 && p != puzzle)
                m_lastPuzzle = p;
        }
    }

    // The trainer plays the k-th record of a book as its puzzle k, but stores scores by the
    // puzzle number: a record out of its place is played under one number and scored under
    // another.
    if (puzzle < m_lastPuzzle) {
        report(puzzleAt, BookChecker::tr("puzzle %1 of book %2 comes after puzzle %3; puzzles must "
                                         "be in order")
                             .arg(puzzle)
                             .arg(book)
                             .arg(m_lastPuzzle));
    } else if (puzzle == m_lastPuzzle + 2) {
        report(puzzleAt,
               BookChecker::tr("puzzle %1 of book %2 is missing").arg(puzzle - 1).arg(book));
    } else if (puzzle > m_lastPuzzle + 2) {
        report(puzzleAt, BookChecker::tr("puzzles %1 to %2 of book %3 are missing")
                             .arg(m_lastPuzzle + 1)
                             .arg(puzzle - 1)
                             .arg(book));
    }
    // The maximum keeps a puzzle that comes too early from lowering the mark the later ones are
    // checked against.
    m_lastPuzzle = std::max(m_lastPuzzle, puzzle);
}

void BookChecker::checkLineFeeds(QStringView text, TextPosition at)
{
    // Reported once per line of the file: a file saved with LF line ends would otherwise
    // give one report per line in its first "line".
    bool afterCarriageReturn = false;
    qint32 reportedLine = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && !afterCarriageReturn && at.line != reportedLine) {
            reportedLine = at.line;
            report(at, BookChecker::tr("a line feed without a carriage return does not end a line "
                                       "for the trainer; it reads on as if the line went on"));
        }
        // The place is advanced before the flag is updated, so advance learns whether the
        // character before this one was a CR.
        const TextPosition next = BookReader::advance(at, text.mid(i, 1), afterCarriageReturn);
        afterCarriageReturn = text[i] == u'\r';
        at = next;
    }
}

// A problem is a full error unless `note` marks it as only worth knowing.
void BookChecker::report(TextPosition at, const QString &message, bool note)
{
    m_problems.append(BookProblem{at, message, note});
}

} // namespace plv
