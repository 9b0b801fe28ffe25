// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/playablepuzzle.h"
#include "library/puzzlelines.h"
#include "library/puzzlereader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <random>

class QIODevice;

namespace plv {

// Builds a book file from puzzles in standard notation, reading its input one line at a time
// so that memory stays the same whatever the size of the input. The layout is found from the
// content (or set with Options::format):
//
//   Lichess:  the puzzle database's CSV, known by its header row "PuzzleId,FEN,Moves,...";
//             the columns are found by their names. The first move is the opponent's and
//             sets the position up; the solver plays the side to move after it.
//   FEN:      one puzzle per line: a position in Forsyth-Edwards notation (placement and side
//             to move; castling, en passant and the counters may follow, in that order; a
//             castling right without its king and rook at home is dropped with a note), then
//             the solution in coordinate ("e2e4") or standard algebraic ("Nf3") notation. The
//             side to move solves; the solution ends with the solver's move. "#" starts a
//             comment, in which anything may stand, commas too. Without moves, a position
//             with exactly one mate in one is stored with that move.
//   EPD:      a position of four fields and operations; "bm" names the solver's move.
//
// Blank lines and lines starting with "#" are skipped. Every move must be legal in turn.
// The trainer always shows white at the bottom, so a puzzle that black solves is mirrored:
// colours swapped, ranks turned over, files kept. Castling is stored as the king's entry
// followed by the rook's. A puzzle that breaks the rules, or that the trainer cannot replay
// as written (a promotion to another piece than a queen, an en passant capture in the
// solution, a solution longer than 60 entries), is left out and counted under its reason.
//
// Selection: ratings and themes (Lichess only) filter rows; Options::count puzzles are kept,
// the first ones of the input, or with a seed a reproducible random pick over the whole
// input. The book holds the puzzles kept in order of rating, ten to a book.
class PuzzleImporter
{
    Q_DECLARE_TR_FUNCTIONS(PuzzleImporter)

public:
    enum class Format
    {
        Detect,
        Lichess,
        Fen,
        Epd
    };

    // What one book file holds: five books of ten puzzles.
    static constexpr int MostPuzzles = 50;
    static constexpr qsizetype LongestLine = PuzzleLines::LongestLine;

    struct Options
    {
        Format format = Format::Detect;
        // Inclusive bounds of the Lichess rating, when set.
        std::optional<std::pair<int, int>> rating;
        // Lichess themes; a row must have one of them at least.
        QList<QByteArray> themes;
        int count = MostPuzzles;
        std::optional<quint64> seed;
    };

    // Where each message points: the input line, 0 for the input as a whole.
    struct Message
    {
        qint64 line = 0;
        QString text;
    };

    // Puzzles left out for one reason: how many, and the first few with their lines.
    struct LeftOut
    {
        QString reason;
        qint64 count = 0;
        QList<Message> examples;
    };
    static constexpr int ExamplesPerReason = 3;

    PuzzleImporter();
    explicit PuzzleImporter(Options options);
    PuzzleImporter(PuzzleImporter &&) noexcept;
    ~PuzzleImporter();

    // Reads `input` to its end (or until the puzzles wanted are found, without a seed); a
    // zstd-compressed input is read through ZstdDevice. `progress`, when given, hears the
    // bytes read so far now and then. Afterwards errors() says what made the import fail as
    // a whole, leftOut() and notes() what was left out and why.
    void read(QIODevice &input, const std::function<void(qint64)> &progress = {});
    void read(const QByteArray &input);

    Format format() const { return m_format; }
    const QList<Message> &errors() const { return m_errors; }
    const QList<Message> &notes() const { return m_notes; }
    const QList<LeftOut> &leftOut() const { return m_leftOut; }
    int puzzleCount() const { return int(m_puzzles.size()); }

    // The book file: target line "80", then each puzzle kept, in order of rating, as a
    // record of book (n / 10 + 1), puzzle (n mod 10 + 1), score "x"; lines end in CR LF.
    QByteArray bookText() const;

private:
    struct Puzzle
    {
        PlayablePuzzle playable;
        int rating = 0;
        qint64 line = 0;
        quint64 key = 0;
    };

    bool readLine(qint64 line, QByteArrayView text);
    // Whether the next row that passed the filters could be kept, and its key.
    bool draw();
    void keep(qint64 line, const SourcePuzzle &candidate);
    void leaveOut(qint64 line, const QString &reason, const QString &text);
    void finish();

    Options m_options;
    Format m_format = Format::Detect;
    std::unique_ptr<PuzzleReader> m_reader;
    QList<Puzzle> m_puzzles;
    QList<Message> m_errors;
    QList<Message> m_notes;
    QList<LeftOut> m_leftOut;
    qint64 m_matching = 0;
    bool m_enough = false;
    // The key drawn for the row being read, with a seed.
    quint64 m_drawnKey = 0;
    // With a seed and all puzzles found: the largest key among them.
    quint64 m_largestKey = 0;
    std::mt19937_64 m_random;
};

} // namespace plv
