// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace plv {

// One puzzle as a source gives it, before any rule is checked.
struct SourcePuzzle
{
    QString source;         // "lichess", "fen" or "epd"
    QString id;             // the source's own id (Lichess's PuzzleId, EPD's "id"), may be empty
    QString fen;            // the position
    QStringList moves;      // the line, in coordinate or algebraic notation
    bool setUpMove = false; // the first move is the opponent's and sets the puzzle up
    std::optional<int> rating;
    std::optional<int> ratingDeviation;
    std::optional<int> popularity;
    std::optional<int> plays;
    QStringList themes;
    QStringList openings;
};

// Why one line gave no puzzle: the reason it is counted under, and the details.
struct Refusal
{
    QString reason;
    QString text;
};

// Which rows are worth reading in full. A reader checks these on the row's bytes, before
// it builds the puzzle, so that most rows of a large input cost almost nothing.
struct RowFilter
{
    // Inclusive bounds of the rating, when set.
    std::optional<std::pair<int, int>> rating;
    // A row must have one of these themes at least, when any are given.
    QList<QByteArray> themes;
    // The last word on a row that passed the others (a random pick, say); may be empty.
    std::function<bool()> admit;
};

// Reads the puzzles of one source format, one line at a time. Every reader gets the lines
// of its input in order, without their line ends, byte-order mark, blank lines and "#"
// comment lines (see PuzzleLines).
class PuzzleReader
{
public:
    enum class Format
    {
        Lichess,
        Fen,
        Epd
    };

    enum class Outcome
    {
        Puzzle,   // `puzzle` holds the line's puzzle
        Skipped,  // the line holds no puzzle (a header)
        Filtered, // the filter passed over it
        Refused,  // `refusal` says why the line gives no puzzle
        Failed,   // the input as a whole cannot be read; `refusal` says why
    };

    virtual ~PuzzleReader() = default;

    virtual Format format() const = 0;
    // Whether the format has ratings and themes to filter on.
    virtual bool hasRatings() const { return false; }
    virtual Outcome readLine(QByteArrayView text, const RowFilter &filter, SourcePuzzle *puzzle,
                             Refusal *refusal) = 0;

    // The format of an input whose first line of content is `firstLine`: a Lichess CSV by
    // its header, EPD by a "bm" operation after four fields, FEN lines otherwise.
    static Format detect(QByteArrayView firstLine);
    static std::unique_ptr<PuzzleReader> create(Format format);
    // "a Lichess puzzle CSV", "FEN lines", "EPD lines".
    static QString formatName(Format format);
};

// Text quoted from an input in a message, cut after 200 characters, with any control
// character shown as an escape so that a crafted input cannot steer a terminal.
QString quotedInput(QByteArrayView text);
QString quotedInput(QStringView text);

} // namespace plv
