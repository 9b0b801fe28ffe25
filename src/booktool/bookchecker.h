// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/textposition.h"
#include "chess/position.h"
#include "library/trainerboard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

namespace plv {

class BookReader;
struct BookRecord;

// One thing wrong with a book file, and where. A note points at something that is worth
// knowing but harms nobody: a record the trainer never plays, a line that ends without mate.
struct BookProblem
{
    TextPosition at;
    QString message;
    bool note = false;
};

// Reads a book file with the trainer's own reader and finds what would make the trainer
// fail, lose data or play a puzzle other than its author meant: records cut short or
// shifted, numbers that are out of range, out of order or not numbers at all, positions
// with other characters than piece letters or that no game of chess can reach, move lines
// the trainer cannot play to their end or whose moves break the rules of chess, castling
// entries without their rook entry, score columns it would not keep. A file with more
// records than the trainer can load is reported first.
class BookChecker
{
    Q_DECLARE_TR_FUNCTIONS(BookChecker)

public:
    // Checks the file named `fileName`. Raises BookError when it cannot be read at all
    // (missing, no access); everything else is returned, ordered by place in the file.
    static QList<BookProblem> check(const QString &fileName);

    // Checks `content` as if it were the file `fileName`.
    static QList<BookProblem> check(const QByteArray &content, const QString &fileName);

private:
    explicit BookChecker(BookReader &reader);

    void run();
    void checkTarget(const QString &target);
    void checkRecord(const BookRecord &record);
    std::optional<int> checkNumber(const QString &column, TextPosition at, const QString &what,
                                   int highest);
    // Whether the position is one the rules of chess can play on.
    bool checkPosition(const BookRecord &record);
    bool checkChessPosition(const BookRecord &record);
    void checkMoves(const BookRecord &record, bool playChess);
    // Plays entry `n` on `game`, or reports why the rules forbid it and gives nothing.
    std::optional<chess::Position> playChessMove(const chess::Position &game,
                                                 const TrainerBoard::Move &move, int n,
                                                 const QString &text, TextPosition at);
    void checkOrder(const BookRecord &record, int book, int puzzle);
    void checkLineFeeds(QStringView text, TextPosition at);
    void report(TextPosition at, const QString &message, bool note = false);

    BookReader &m_reader;
    QList<BookProblem> m_problems;
    std::optional<BookProblem> m_overCapacity;
    int m_records = 0;
    int m_lastBook = 0;
    int m_lastPuzzle = 0;
    // Line of the first record of each book and puzzle, for duplicates and strays.
    qint32 m_bookLine[6] = {};
    qint32 m_puzzleLine[6][11] = {};
};

} // namespace plv
