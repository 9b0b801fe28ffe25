// SPDX-License-Identifier: GPL-3.0-or-later
#include "booktool/puzzleimporter.h"

#include "book/newbook.h"
#include "common/gamestate.h"
#include "library/zstddevice.h"

#include <QBuffer>
#include <algorithm>

namespace plv {

namespace {

PuzzleImporter::Format importerFormat(PuzzleReader::Format format)
{
    switch (format) {
    case PuzzleReader::Format::Lichess:
        return PuzzleImporter::Format::Lichess;
    case PuzzleReader::Format::Epd:
        return PuzzleImporter::Format::Epd;
    case PuzzleReader::Format::Fen:
        break;
    }
    return PuzzleImporter::Format::Fen;
}

PuzzleReader::Format readerFormat(PuzzleImporter::Format format)
{
    switch (format) {
    case PuzzleImporter::Format::Lichess:
        return PuzzleReader::Format::Lichess;
    case PuzzleImporter::Format::Epd:
        return PuzzleReader::Format::Epd;
    default:
        return PuzzleReader::Format::Fen;
    }
}

} // namespace

PuzzleImporter::PuzzleImporter() : PuzzleImporter(Options()) {}

PuzzleImporter::PuzzleImporter(Options options)
    : m_options(std::move(options)), m_format(m_options.format),
      m_random(m_options.seed.value_or(0))
{
    m_options.count = std::clamp(m_options.count, 1, MostPuzzles);
    if (m_format != Format::Detect)
        m_reader = PuzzleReader::create(readerFormat(m_format));
}

PuzzleImporter::PuzzleImporter(PuzzleImporter &&) noexcept = default;
PuzzleImporter::~PuzzleImporter() = default;

// QBuffer needs a non-const array, so the input is copied; reading through the device overload
// still gives zstd detection and the same error and note handling, without progress.
void PuzzleImporter::read(const QByteArray &input)
{
    QByteArray copy = input;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    read(buffer);
}

void PuzzleImporter::read(QIODevice &input, const std::function<void(qint64)> &progress)
{
    // PuzzleLines hands each line to readLine() and reports over-long lines through the second
    // callback, which counts them as left out rather than failing the import.
    PuzzleLines lines(
        [this](qint64 line, QByteArrayView text) { return readLine(line, text); },
        [this](qint64 line, qint64 length, const QString &start) {
            leaveOut(line, PuzzleImporter::tr("a line longer than %1 characters").arg(LongestLine),
                     PuzzleImporter::tr("the line has %1 characters: %2").arg(length).arg(start));
        });
    QString error;
    bool read = false;
    if (ZstdDevice::isCompressed(input)) {
        ZstdDevice decompressed(&input);
        decompressed.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        if (progress)
            lines.setProgress([&](qint64) { progress(decompressed.compressedBytesRead()); });
        read = lines.read(decompressed, &error);
    } else {
        if (progress)
            lines.setProgress(progress);
        read = lines.read(input, &error);
    }
    if (!read)
        m_errors.append({0, error});
    finish();
}

bool PuzzleImporter::readLine(qint64 line, QByteArrayView text)
{
    // With Format::Detect the first line handed over fixes the layout, and that reader is used for
    // every later line.
    if (!m_reader) {
        m_format = importerFormat(PuzzleReader::detect(text));
        m_reader = PuzzleReader::create(readerFormat(m_format));
    }
    if (!m_reader->hasRatings() && (m_options.rating || !m_options.themes.isEmpty())) {
        // Only the Lichess rows have ratings and themes; filtering anything else by them
        // would silently keep nothing.
        m_errors.append(
            {line, PuzzleImporter::tr("ratings and themes are read from a Lichess puzzle "
                                      "CSV, and this input is %1")
                       .arg(PuzzleReader::formatName(m_reader->format()))});
        // Returning false stops PuzzleLines from handing over further lines.
        return false;
    }
    RowFilter filter;
    filter.rating = m_options.rating;
    filter.themes = m_options.themes;
    // The reader calls draw() for a row that passed the rating and theme filters, so m_matching
    // counts only those rows.
    filter.admit = [this] { return draw(); };
    SourcePuzzle puzzle;
    Refusal refusal;
    switch (m_reader->readLine(text, filter, &puzzle, &refusal)) {
    case PuzzleReader::Outcome::Puzzle:
        keep(line, puzzle);
        break;
    case PuzzleReader::Outcome::Refused:
        leaveOut(line, refusal.reason, refusal.text);
        break;
    case PuzzleReader::Outcome::Failed:
        m_errors.append({line, refusal.text});
        // A failed row ends the import, unlike a refused one, which is only counted.
        return false;
    case PuzzleReader::Outcome::Skipped:
    case PuzzleReader::Outcome::Filtered:
        break;
    }
    // Without a seed reading stops once count puzzles are kept; with a seed m_enough stays false
    // and the whole input is read.
    return !m_enough;
}

bool PuzzleImporter::draw()
{
    ++m_matching;
    // With a seed every row draws a key and the puzzles with the smallest keys stay: a pick
    // as likely for the last row as for the first, that reads each row only once and checks
    // a row only when it would be kept.
    if (!m_options.seed)
        return true;
    m_drawnKey = m_random();
    // Example with count 3 and kept keys 9, 4 and 7: a key of 5 is below the largest, 9, and is
    // admitted; a key of 8 after that is refused before makePlayable() runs. An admitted row that
    // makePlayable() then refuses still used up a draw.
    return m_puzzles.size() < m_options.count || m_drawnKey < m_largestKey;
}

void PuzzleImporter::keep(qint64 line, const SourcePuzzle &candidate)
{
    auto result = makePlayable(candidate);
    if (const auto *refusal = std::get_if<Refusal>(&result)) {
        leaveOut(line, refusal->reason,
                 candidate.id.isEmpty() ? refusal->text
                                        : PuzzleImporter::tr("puzzle %1: %2")
                                              .arg(quotedInput(candidate.id), refusal->text));
        return;
    }
    Puzzle puzzle;
    puzzle.playable = std::get<PlayablePuzzle>(std::move(result));
    // Unrated puzzles get 0, so finish() sorts them ahead of rated ones.
    puzzle.rating = candidate.rating.value_or(0);
    puzzle.line = line;
    puzzle.key = m_drawnKey;
    const auto byKey = [](const Puzzle &a, const Puzzle &b) { return a.key < b.key; };
    // With a seed and a full list, draw() admitted this row only because its key is below the
    // largest, so the puzzle with the largest key is the one replaced.
    if (m_options.seed && m_puzzles.size() == m_options.count)
        *std::max_element(m_puzzles.begin(), m_puzzles.end(), byKey) = puzzle;
    else
        m_puzzles.append(puzzle);
    if (m_puzzles.size() == m_options.count) {
        if (m_options.seed)
            m_largestKey = std::max_element(m_puzzles.cbegin(), m_puzzles.cend(), byKey)->key;
        else
            m_enough = true;
    }
}

void PuzzleImporter::leaveOut(qint64 line, const QString &reason, const QString &text)
{
    // A linear search on the reason text; groups keep the order in which their reason first
    // appeared.
    auto group = std::find_if(m_leftOut.begin(), m_leftOut.end(),
                              [&](const LeftOut &l) { return l.reason == reason; });
    if (group == m_leftOut.end()) {
        m_leftOut.append({reason, 0, {}});
        group = m_leftOut.end() - 1;
    }
    ++group->count;
    // The count keeps rising past ExamplesPerReason; only the stored examples are capped.
    if (group->examples.size() < ExamplesPerReason)
        group->examples.append({line, text});
}

void PuzzleImporter::finish()
{
    if (!m_errors.isEmpty())
        return;
    if (m_puzzles.isEmpty()) {
        m_errors.append({0, PuzzleImporter::tr("the input holds no puzzle that can be stored")});
        return;
    }
    // What was dropped from the puzzles kept, in the order of the input.
    QList<Message> dropped;
    for (const Puzzle &puzzle : std::as_const(m_puzzles)) {
        for (const QString &note : puzzle.playable.notes)
            dropped.append({puzzle.line, note});
    }
    // With a seed, replacement puts m_puzzles out of input order; the stable sort by line restores
    // it while the notes of one puzzle keep their own order.
    std::stable_sort(dropped.begin(), dropped.end(),
                     [](const Message &a, const Message &b) { return a.line < b.line; });
    m_notes += dropped;
    // Books from easy to hard; puzzles without a rating keep the input's order.
    std::sort(m_puzzles.begin(), m_puzzles.end(), [](const Puzzle &a, const Puzzle &b) {
        // Ties in rating are broken by input line, so unrated puzzles, all at 0, stay in input
        // order.
        return a.rating != b.rating ? a.rating < b.rating : a.line < b.line;
    });
    if (m_enough) {
        m_notes.append({0, PuzzleImporter::tr("the first %1 puzzles are kept and the rest of the "
                                              "input is not read; --seed picks at random from all")
                               .arg(m_options.count)});
    } else if (m_options.seed && m_matching > m_options.count) {
        m_notes.append({0, PuzzleImporter::tr("%1 puzzles picked at random from %2 rows")
                               .arg(puzzleCount())
                               .arg(m_matching)});
    }
    // Example: 23 puzzles leave a rest of 3, and the note names book 23 / 10 + 1 = 3 as holding 3.
    if (const int rest = puzzleCount() % HighestPuzzleNumber; rest != 0) {
        // A book has room for ten; the trainer plays the ones there are and skips the rest.
        m_notes.append({0, PuzzleImporter::tr("book %1 holds %2 of ten puzzles; the trainer plays "
                                              "those and skips the missing ones")
                               .arg(puzzleCount() / HighestPuzzleNumber + 1)
                               .arg(rest)});
    }
}

QByteArray PuzzleImporter::bookText() const
{
    QList<NewBookPuzzle> puzzles;
    // The order of the book follows m_puzzles as finish() sorted it.
    for (const Puzzle &puzzle : m_puzzles)
        puzzles.append({puzzle.playable.position, puzzle.playable.moves()});
    return newBookText(puzzles);
}

} // namespace plv
