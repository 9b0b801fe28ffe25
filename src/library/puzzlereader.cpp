// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/puzzlereader.h"

#include "chess/position.h"
#include "common/numbers.h"

#include <QRegularExpression>
#include <QVarLengthArray>

namespace plv {

namespace {

// No text from the input is quoted longer than this.
constexpr qsizetype LongestQuote = 200;

// Compiled once and used by the FEN and EPD readers to split on any run of whitespace.
const QRegularExpression &blanks()
{
    static const QRegularExpression expression(QStringLiteral("\\s+"));
    return expression;
}

// Splits on single spaces only and drops empty pieces, so a tab stays inside a word.
QStringList words(QByteArrayView text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

// Blanks around the digits are allowed; text that is not an integer in int range gives nothing,
// which the callers store as no value.
std::optional<int> number(QByteArrayView text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Whether the blank-separated `list` holds one of `wanted`, whole.
bool hasTheme(QByteArrayView list, const QList<QByteArray> &wanted)
{
    // Walks the list word by word without copying, stepping past each space; two spaces in a row
    // give an empty word, which matches only an empty entry in `wanted`.
    for (qsizetype i = 0; i < list.size();) {
        qsizetype end = i;
        while (end < list.size() && list[end] != ' ')
            ++end;
        const QByteArrayView theme(list.data() + i, end - i);
        for (const QByteArray &w : wanted) {
            if (theme == w)
                return true;
        }
        i = end + 1;
    }
    return false;
}

using Fields = QVarLengthArray<QByteArrayView, 12>;

// The fields of a CSV row. A quoted field ("a,b", "say ""so""") loses its quotes; its text
// goes to `unquoted`, which is sized first so that the views into it stay valid. False
// when a quote is not closed.
bool splitRow(QByteArrayView row, Fields &fields, QByteArray &unquoted)
{
    // Without a quote in the row, every field is a view into `row` itself and `unquoted` is not
    // touched; "a,,b," gives four fields, the second and last empty.
    fields.clear();
    if (!row.contains('"')) {
        qsizetype start = 0;
        for (;;) {
            const qsizetype comma = row.indexOf(',', start);
            if (comma < 0) {
                fields.append(row.sliced(start));
                return true;
            }
            fields.append(row.sliced(start, comma - start));
            start = comma + 1;
        }
    }
    // Unquoted text is never longer than the row, so reserving the row's size means the buffer
    // never reallocates while fields are appended, and earlier views into it stay valid.
    unquoted.clear();
    unquoted.reserve(row.size());
    qsizetype i = 0;
    for (;;) {
        // A quote opens a quoted field only at the field's start; a quote later in an unquoted
        // field is kept as text.
        if (i < row.size() && row[i] == '"') {
            const qsizetype begin = unquoted.size();
            ++i;
            for (;;) {
                if (i >= row.size())
                    return false;
                if (row[i] == '"') {
                    // A doubled quote inside quotes stands for one quote, so the field "say
                    // ""so""" becomes say "so".
                    if (i + 1 < row.size() && row[i + 1] == '"') {
                        unquoted.append('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                unquoted.append(row[i++]);
            }
            fields.append(QByteArrayView(unquoted.constData() + begin, unquoted.size() - begin));
            // Anything between the closing quote and the comma is dropped.
            const qsizetype comma = row.indexOf(',', i);
            // A quoted field with no comma after it was the row's last field.
            if (comma < 0)
                return true;
            i = comma + 1;
        } else {
            const qsizetype comma = row.indexOf(',', i);
            if (comma < 0) {
                fields.append(row.sliced(i));
                return true;
            }
            fields.append(row.sliced(i, comma - i));
            i = comma + 1;
        }
    }
}

// The puzzle database of Lichess: a header row names the columns; the first move is the
// opponent's and sets the puzzle up.
class LichessReader : public PuzzleReader
{
public:
    Format format() const override { return Format::Lichess; }
    bool hasRatings() const override { return true; }

    Outcome readLine(QByteArrayView text, const RowFilter &filter, SourcePuzzle *puzzle,
                     Refusal *refusal) override
    {
        // A header is recognised on any line and sets the column positions again; one without FEN
        // and Moves fails the whole input.
        if (text.startsWith("PuzzleId,"))
            return readHeader(text, refusal) ? Outcome::Skipped : Outcome::Failed;
        if (!splitRow(text, m_fields, m_unquoted)) {
            *refusal = {QStringLiteral("a CSV row with a quote that is not closed"),
                        QStringLiteral("the row: %1").arg(quotedInput(text))};
            return Outcome::Refused;
        }
        // A column the header lacks (-1), or one past the end of a short row, gives nothing
        // instead of reading outside the fields.
        const auto column = [&](int index) {
            return index >= 0 && index < m_fields.size() ? std::optional(m_fields[index])
                                                         : std::nullopt;
        };
        const auto rating = column(m_rating);
        // The rating filter works on the raw field before the row is checked further. A row whose
        // rating is missing or not a number is Filtered, not Refused; with bounds 1500 to 1800, a
        // rating of 1801 is Filtered and 1800 passes.
        if (filter.rating) {
            const auto value = rating ? number(*rating) : std::nullopt;
            if (!value || *value < filter.rating->first || *value > filter.rating->second)
                return Outcome::Filtered;
        }
        const auto themes = column(m_themes);
        if (!filter.themes.isEmpty() && (!themes || !hasTheme(*themes, filter.themes)))
            return Outcome::Filtered;
        // admit is asked only after the rating and theme checks pass, so a random pick is drawn
        // only from rows that already match.
        if (filter.admit && !filter.admit())
            return Outcome::Filtered;

        const auto fen = column(m_fen);
        const auto moves = column(m_moves);
        // Missing FEN or Moves columns are noticed only for rows that passed every filter.
        if (!fen || !moves) {
            *refusal = {QStringLiteral("a CSV row without its FEN and Moves columns"),
                        QStringLiteral("the row has %1 columns: %2")
                            .arg(m_fields.size())
                            .arg(quotedInput(text))};
            return Outcome::Refused;
        }
        // The UTF-8 check comes after the filters, so rows that are passed over are never
        // validated.
        if (!text.isValidUtf8()) {
            *refusal = {QStringLiteral("a row that is not UTF-8 text"),
                        QStringLiteral("the row: %1").arg(quotedInput(text))};
            return Outcome::Refused;
        }
        *puzzle = SourcePuzzle();
        puzzle->source = QStringLiteral("lichess");
        // Fields are optional by column; an id and FEN lose their surrounding blanks, and a value
        // that is present but not a number becomes no value.
        if (const auto id = column(m_id))
            puzzle->id = QString::fromUtf8(id->trimmed());
        puzzle->fen = QString::fromUtf8(fen->trimmed());
        puzzle->moves = words(*moves);
        // Every Lichess puzzle starts with the opponent's move.
        puzzle->setUpMove = true;
        puzzle->rating = rating ? number(*rating) : std::nullopt;
        if (const auto deviation = column(m_deviation))
            puzzle->ratingDeviation = number(*deviation);
        if (const auto popularity = column(m_popularity))
            puzzle->popularity = number(*popularity);
        if (const auto plays = column(m_plays))
            puzzle->plays = number(*plays);
        if (themes)
            puzzle->themes = words(*themes);
        if (const auto openings = column(m_openings))
            puzzle->openings = words(*openings);
        return Outcome::Puzzle;
    }

private:
    // Names must match exactly, case included; a name the header lacks gives -1. The header is
    // split at every comma, with no unquoting.
    bool readHeader(QByteArrayView text, Refusal *refusal)
    {
        const QList<QByteArray> names = text.toByteArray().split(',');
        const auto column = [&](const char *name) { return int(names.indexOf(QByteArray(name))); };
        m_id = column("PuzzleId");
        m_fen = column("FEN");
        m_moves = column("Moves");
        m_rating = column("Rating");
        m_deviation = column("RatingDeviation");
        m_popularity = column("Popularity");
        m_plays = column("NbPlays");
        m_themes = column("Themes");
        m_openings = column("OpeningTags");
        if (m_fen >= 0 && m_moves >= 0)
            return true;
        *refusal = {QString(), QStringLiteral("the CSV header names no FEN and Moves columns: %1")
                                   .arg(quotedInput(text))};
        return false;
    }

    // Columns by name, or -1; the database's own order until a header says otherwise.
    int m_id = 0;
    // These defaults let rows be read before any header has been seen; column 8 is never read.
    int m_fen = 1;
    int m_moves = 2;
    int m_rating = 3;
    int m_deviation = 4;
    int m_popularity = 5;
    int m_plays = 6;
    int m_themes = 7;
    int m_openings = 9;
    // Reused from row to row; the views in m_fields point into the current line or into m_unquoted
    // and are valid only until the next readLine.
    Fields m_fields;
    QByteArray m_unquoted;
};

// One puzzle per line: a FEN (placement and side to move; castling, en passant and the
// counters may follow), then the solution. "#" starts a comment.
class FenReader : public PuzzleReader
{
public:
    Format format() const override { return Format::Fen; }

    // Only admit applies: FEN lines carry no rating or themes, so hasRatings stays false and the
    // other filters are ignored.
    Outcome readLine(QByteArrayView text, const RowFilter &filter, SourcePuzzle *puzzle,
                     Refusal *) override
    {
        if (filter.admit && !filter.admit())
            return Outcome::Filtered;
        const QString content = QString::fromUtf8(text);
        // Everything from "#" on is cut; with no "#", indexOf gives -1 and left keeps the whole
        // line.
        const QStringList tokens =
            content.left(content.indexOf(u'#')).split(blanks(), Qt::SkipEmptyParts);
        // fenFieldCount decides how many leading tokens form the position; the tokens are joined
        // back with single spaces, so tabs or runs of blanks between fields disappear.
        const qsizetype fenFields = chess::Position::fenFieldCount(tokens);
        *puzzle = SourcePuzzle();
        puzzle->source = QStringLiteral("fen");
        puzzle->fen = tokens.mid(0, fenFields).join(u' ');
        puzzle->moves = tokens.mid(fenFields);
        return Outcome::Puzzle;
    }
};

// A position of four fields and operations ending in ";": "bm" names the solver's move,
// "id" the puzzle.
class EpdReader : public PuzzleReader
{
public:
    Format format() const override { return Format::Epd; }

    Outcome readLine(QByteArrayView text, const RowFilter &filter, SourcePuzzle *puzzle,
                     Refusal *) override
    {
        if (filter.admit && !filter.admit())
            return Outcome::Filtered;
        // The first four fields are the position; the rest are joined back and split at ";" into
        // operations.
        const QStringList fields = QString::fromUtf8(text).split(blanks(), Qt::SkipEmptyParts);
        *puzzle = SourcePuzzle();
        puzzle->source = QStringLiteral("epd");
        puzzle->fen = fields.mid(0, 4).join(u' ');
        const QString operations = fields.mid(4).join(u' ');
        for (const QString &operation : operations.split(u';', Qt::SkipEmptyParts)) {
            const QStringList words = operation.split(blanks(), Qt::SkipEmptyParts);
            // A later bm replaces an earlier one, and only its first move is kept: "bm Qxf7+ Qh5;"
            // gives just Qxf7+.
            if (words.size() >= 2 && words[0] == QLatin1String("bm"))
                puzzle->moves = {words[1]};
            // id takes every word after the opcode and removes all double quotes: id "test 12";
            // gives test 12.
            if (words.size() >= 2 && words[0] == QLatin1String("id"))
                puzzle->id = words.mid(1).join(u' ').remove(u'"');
        }
        return Outcome::Puzzle;
    }
};

} // namespace

PuzzleReader::Format PuzzleReader::detect(QByteArrayView firstLine)
{
    if (firstLine.startsWith("PuzzleId,"))
        return Format::Lichess;
    // An EPD names its moves in operations such as "bm Qxf7+;" after four position fields.
    static const QRegularExpression epd(
        QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s+\\S+\\s+.*\\bbm\\s"));
    // Only the first LongestQuote * 4 bytes are decoded and matched, which bounds the cost of an
    // overlong first line; the pattern needs four blank-separated fields, then "bm" as a whole
    // word followed by whitespace.
    return epd.match(QString::fromUtf8(
                         firstLine.first(std::min<qsizetype>(firstLine.size(), LongestQuote * 4))))
                   .hasMatch()
               ? Format::Epd
               : Format::Fen;
}

std::unique_ptr<PuzzleReader> PuzzleReader::create(Format format)
{
    // Any format other than Lichess or Epd falls through to the FEN reader.
    switch (format) {
    case Format::Lichess:
        return std::make_unique<LichessReader>();
    case Format::Epd:
        return std::make_unique<EpdReader>();
    case Format::Fen:
        break;
    }
    return std::make_unique<FenReader>();
}

QString PuzzleReader::formatName(Format format)
{
    // Any other format gets the FEN name, as in create.
    switch (format) {
    case Format::Lichess:
        return QStringLiteral("a Lichess puzzle CSV");
    case Format::Epd:
        return QStringLiteral("EPD lines");
    case Format::Fen:
        break;
    }
    return QStringLiteral("FEN lines");
}

QString quotedInput(QStringView text)
{
    // Control characters are written out: a line of the input must not be able to act on
    // the terminal the message goes to.
    if (text.size() <= LongestQuote)
        return visibleText(text);
    return visibleText(text.left(LongestQuote)) +
           QStringLiteral("... (%1 characters)").arg(text.size());
}

QString quotedInput(QByteArrayView text)
{
    // At most LongestQuote + 1 bytes are decoded, so a huge line is never converted whole. The cut
    // is then made in characters, and the note counts the original's bytes: a 500-byte line shows
    // its first 200 characters and "... (500 bytes)".
    const QByteArrayView head = text.first(std::min(text.size(), LongestQuote + 1));
    return quotedInput(QString::fromUtf8(head).left(LongestQuote)) +
           (text.size() > LongestQuote ? QStringLiteral("... (%1 bytes)").arg(text.size())
                                       : QString());
}

} // namespace plv
