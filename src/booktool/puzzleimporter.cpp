// SPDX-License-Identifier: GPL-3.0-or-later
#include "booktool/puzzleimporter.h"

#include "chess/position.h"
#include "chess/positionproblems.h"
#include "common/gamestate.h"
#include "common/numbers.h"

#include <QBuffer>
#include <QFileDevice>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace plv {

namespace {

// The trainer is only sure to read the first 300 characters of a move line: 60 entries.
constexpr int MostEntries = 60;
// No text from the input is quoted longer than this.
constexpr qsizetype LongestQuote = 200;

// Control characters are written out: a line of the input must not be able to act on the
// terminal the message goes to.
QString quoted(QStringView text)
{
    if (text.size() <= LongestQuote)
        return visibleText(text);
    return visibleText(text.left(LongestQuote)) +
           QStringLiteral("... (%1 characters)").arg(text.size());
}

// Qt 6.4's byte views cut only within their size.
QByteArrayView leftOf(QByteArrayView text, qsizetype size)
{
    return text.first(std::min(size, text.size()));
}

QString quoted(QByteArrayView text)
{
    return quoted(QString::fromUtf8(leftOf(text, LongestQuote + 1))) +
           (text.size() > LongestQuote + 1 ? QStringLiteral(" (%1 bytes)").arg(text.size())
                                           : QString());
}

QChar ofSide(QChar letter, bool white)
{
    return white ? letter.toLower() : letter.toUpper();
}

QString pieceName(char16_t promotion)
{
    switch (promotion) {
    case u'r':
        return QStringLiteral("rook");
    case u'b':
        return QStringLiteral("bishop");
    case u'n':
        return QStringLiteral("knight");
    default:
        return QStringLiteral("queen");
    }
}

// The trainer's letters for a chess position.
TrainerBoard trainerBoard(const chess::Position &position)
{
    static constexpr char16_t PieceLetters[] = u"*pkbrqc";
    TrainerBoard board;
    for (int square = 0; square < 64; ++square) {
        const auto piece = position.at(square);
        const QChar letter(PieceLetters[chess::Position::typeOf(piece)]);
        board.set(chess::fileOf(square) + 1, chess::rankOf(square) + 1,
                  piece && chess::Position::colourOf(piece) == chess::Black ? letter.toUpper()
                                                                            : letter);
    }
    return board;
}

// Colours swapped and ranks turned over; files stay. A puzzle black solves becomes one
// white solves, with castling still on the same wing.
TrainerBoard mirrored(const TrainerBoard &board)
{
    TrainerBoard result;
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file) {
            const QChar piece = board.at(file, 9 - rank);
            result.set(file, rank, piece.isUpper() ? piece.toLower() : piece.toUpper());
        }
    }
    return result;
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// Field `index` of a comma-separated row, or nothing when the row is shorter.
std::optional<QByteArrayView> field(QByteArrayView row, int index)
{
    qsizetype start = 0;
    for (int i = 0; i < index; ++i) {
        const qsizetype comma = row.indexOf(',', start);
        if (comma < 0)
            return std::nullopt;
        start = comma + 1;
    }
    const qsizetype end = row.indexOf(',', start);
    return row.sliced(start, end < 0 ? row.size() - start : end - start);
}

// Whether the blank-separated `list` holds one of `wanted`, whole.
bool hasTheme(QByteArrayView list, const QList<QByteArray> &wanted)
{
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

const QRegularExpression &blanks()
{
    static const QRegularExpression expression(QStringLiteral("\\s+"));
    return expression;
}

} // namespace

PuzzleImporter::PuzzleImporter() : PuzzleImporter(Options()) {}

PuzzleImporter::PuzzleImporter(Options options)
    : m_options(std::move(options)), m_format(m_options.format),
      m_random(m_options.seed.value_or(0))
{
    m_options.count = std::clamp(m_options.count, 1, MostPuzzles);
}

void PuzzleImporter::read(const QByteArray &input)
{
    QByteArray copy = input;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    read(buffer);
}

void PuzzleImporter::read(QIODevice &input, const std::function<void(qint64)> &progress)
{
    // Blocks of fixed size, cut into lines where they stand: a line longer than a block is
    // counted to its end and left out, never held whole.
    constexpr qsizetype BlockSize = 1 << 20;
    static_assert(BlockSize > LongestLine);
    QByteArray buffer(BlockSize, Qt::Uninitialized);
    char *data = buffer.data();
    qsizetype start = 0;
    qsizetype filled = 0;
    qint64 line = 0;
    qint64 bytes = 0;
    qint64 reported = 0;
    // While the rest of an overlong line is skipped: its length so far and how it began.
    qint64 skipped = -1;
    QString skippedStart;
    bool atEnd = false;
    const auto lineRead = [&](QByteArrayView text) {
        ++line;
        if (skipped >= 0) {
            leaveOutLongLine(line, skipped + text.size(), skippedStart);
            skipped = -1;
        } else {
            readLine(line, text);
        }
    };
    while (!m_enough) {
        if (start > 0) {
            std::memmove(data, data + start, size_t(filled - start));
            filled -= start;
            start = 0;
        }
        const qint64 count = input.read(data + filled, BlockSize - filled);
        if (count <= 0) {
            atEnd = true;
        } else {
            filled += count;
            bytes += count;
        }
        while (!m_enough) {
            const auto *end =
                static_cast<const char *>(std::memchr(data + start, '\n', size_t(filled - start)));
            if (!end)
                break;
            lineRead(QByteArrayView(data + start, end - data - start));
            start = end - data + 1;
        }
        if (atEnd) {
            if (!m_enough && (start < filled || skipped >= 0))
                lineRead(QByteArrayView(data + start, filled - start));
            break;
        }
        if (start == 0 && filled == BlockSize) {
            if (skipped < 0) {
                skippedStart = quoted(leftOf(QByteArrayView(data, filled), LongestQuote + 1));
                skipped = 0;
            }
            skipped += filled;
            start = filled;
        }
        if (progress && bytes - reported >= (1 << 24)) {
            progress(bytes);
            reported = bytes;
        }
    }
    if (progress)
        progress(bytes);
    if (const auto *file = qobject_cast<QFileDevice *>(&input);
        file && file->error() != QFileDevice::NoError)
        m_errors.append({0, QStringLiteral("reading stopped: %1").arg(file->errorString())});
    finish();
}

void PuzzleImporter::leaveOutLongLine(qint64 line, qint64 length, const QString &start)
{
    leaveOut(line, QStringLiteral("a line longer than %1 characters").arg(LongestLine),
             QStringLiteral("the line has %1 characters: %2").arg(length).arg(start));
}

void PuzzleImporter::readLine(qint64 line, QByteArrayView text)
{
    if (text.endsWith('\r'))
        text.chop(1);
    if (line == 1 && text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    if (text.size() > LongestLine) {
        leaveOutLongLine(line, text.size(), quoted(leftOf(text, LongestQuote + 1)));
        return;
    }
    const QByteArrayView content = trimmed(text);
    if (content.isEmpty() || content.startsWith('#'))
        return;
    if (m_format == Format::Detect)
        detectFormat(content);
    if (m_format != Format::Lichess && (m_options.rating || !m_options.themes.isEmpty())) {
        // Only the Lichess rows have ratings and themes; filtering anything else by them
        // would silently keep nothing.
        m_errors.append({line, QStringLiteral("ratings and themes are read from a Lichess puzzle "
                                              "CSV, and this input is %1")
                                   .arg(m_format == Format::Epd ? QStringLiteral("EPD")
                                                                : QStringLiteral("FEN lines"))});
        m_enough = true;
        return;
    }
    if (m_format == Format::Lichess) {
        if (content.startsWith("PuzzleId,")) {
            if (!readHeader(content))
                m_enough = true;
            return;
        }
        // Rating and themes are read from the bytes: most rows of a large file go no further.
        std::optional<int> rating;
        if (m_ratingColumn >= 0) {
            if (const auto column = field(text, m_ratingColumn)) {
                bool ok = false;
                const int value = column->toInt(&ok);
                if (ok)
                    rating = value;
            }
        }
        if (m_options.rating &&
            (!rating || *rating < m_options.rating->first || *rating > m_options.rating->second))
            return;
        if (!m_options.themes.isEmpty()) {
            const auto themes = m_themesColumn >= 0 ? field(text, m_themesColumn) : std::nullopt;
            if (!themes)
                return;
            if (!hasTheme(*themes, m_options.themes))
                return;
        }
        quint64 key = 0;
        if (draw(&key))
            keep(line, lichessRow(line, text), rating.value_or(0), key);
        return;
    }
    quint64 key = 0;
    if (draw(&key))
        keep(line, fenLine(line, content), 0, key);
}

void PuzzleImporter::detectFormat(QByteArrayView text)
{
    if (text.startsWith("PuzzleId,")) {
        m_format = Format::Lichess;
        return;
    }
    // An EPD names its moves in operations such as "bm Qxf7+;" after four position fields.
    static const QRegularExpression epd(
        QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s+\\S+\\s+.*\\bbm\\s"));
    m_format = epd.match(QString::fromUtf8(leftOf(text, LongestQuote * 4))).hasMatch()
                   ? Format::Epd
                   : Format::Fen;
}

bool PuzzleImporter::readHeader(QByteArrayView text)
{
    const QList<QByteArray> names = text.toByteArray().split(',');
    const auto column = [&](const char *name) { return int(names.indexOf(QByteArray(name))); };
    m_idColumn = column("PuzzleId");
    m_fenColumn = column("FEN");
    m_movesColumn = column("Moves");
    m_ratingColumn = column("Rating");
    m_themesColumn = column("Themes");
    if (m_fenColumn < 0 || m_movesColumn < 0) {
        m_errors.append({1, QStringLiteral("the CSV header names no FEN and Moves columns: %1")
                                .arg(quoted(text))});
        return false;
    }
    return true;
}

std::optional<PuzzleImporter::Candidate> PuzzleImporter::lichessRow(qint64 line,
                                                                    QByteArrayView text)
{
    const auto fen = field(text, m_fenColumn);
    const auto moves = field(text, m_movesColumn);
    const auto id = m_idColumn >= 0 ? field(text, m_idColumn) : std::nullopt;
    if (!fen || !moves) {
        leaveOut(line, QStringLiteral("a CSV row without its FEN and Moves columns"),
                 QStringLiteral("the row has %1 columns: %2")
                     .arg(text.count(',') + 1)
                     .arg(quoted(text)));
        return std::nullopt;
    }
    Candidate candidate;
    candidate.id = id ? quoted(QString::fromUtf8(trimmed(*id))) : QString();
    candidate.fen = QString::fromUtf8(trimmed(*fen));
    candidate.moves = QString::fromUtf8(*moves).split(u' ', Qt::SkipEmptyParts);
    candidate.setUpMove = true;
    return candidate;
}

std::optional<PuzzleImporter::Candidate> PuzzleImporter::fenLine(qint64, QByteArrayView text)
{
    QString content = QString::fromUtf8(text);
    Candidate candidate;
    if (m_format == Format::Epd) {
        // Four position fields, then operations ending in ";": "bm" holds the best moves.
        QStringList fields = content.split(blanks(), Qt::SkipEmptyParts);
        candidate.fen = fields.mid(0, 4).join(u' ');
        const QString operations = fields.mid(4).join(u' ');
        for (const QString &operation : operations.split(u';', Qt::SkipEmptyParts)) {
            const QStringList words = operation.split(blanks(), Qt::SkipEmptyParts);
            if (words.size() >= 2 && words[0] == QLatin1String("bm"))
                candidate.moves = {words[1]};
            if (words.size() >= 2 && words[0] == QLatin1String("id"))
                candidate.id = quoted(words.mid(1).join(u' ').remove(u'"'));
        }
        return candidate;
    }
    const QStringList tokens =
        content.left(content.indexOf(u'#')).split(blanks(), Qt::SkipEmptyParts);
    const qsizetype fenFields = chess::Position::fenFieldCount(tokens);
    candidate.fen = tokens.mid(0, fenFields).join(u' ');
    candidate.moves = tokens.mid(fenFields);
    return candidate;
}

bool PuzzleImporter::draw(quint64 *key)
{
    ++m_matching;
    // With a seed every row draws a key and the puzzles with the smallest keys stay: a pick
    // as likely for the last row as for the first, that reads each row only once and checks
    // a row only when it would be kept.
    if (!m_options.seed)
        return true;
    *key = m_random();
    return m_puzzles.size() < m_options.count || *key < m_largestKey;
}

void PuzzleImporter::keep(qint64 line, const std::optional<Candidate> &candidate, int rating,
                          quint64 key)
{
    if (!candidate)
        return;
    Puzzle puzzle;
    if (const auto refusal = importPuzzle(*candidate, &puzzle)) {
        leaveOut(line, refusal->reason,
                 candidate->id.isEmpty()
                     ? refusal->text
                     : QStringLiteral("puzzle %1: %2").arg(candidate->id, refusal->text));
        return;
    }
    puzzle.rating = rating;
    puzzle.line = line;
    puzzle.key = key;
    const auto byKey = [](const Puzzle &a, const Puzzle &b) { return a.key < b.key; };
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
    auto group = std::find_if(m_leftOut.begin(), m_leftOut.end(),
                              [&](const LeftOut &l) { return l.reason == reason; });
    if (group == m_leftOut.end()) {
        m_leftOut.append({reason, 0, {}});
        group = m_leftOut.end() - 1;
    }
    ++group->count;
    if (group->examples.size() < ExamplesPerReason)
        group->examples.append({line, text});
}

void PuzzleImporter::finish()
{
    if (!m_errors.isEmpty())
        return;
    if (m_puzzles.isEmpty()) {
        m_errors.append({0, QStringLiteral("the input holds no puzzle that can be stored")});
        return;
    }
    // What was dropped from the puzzles kept, in the order of the input.
    QList<Message> dropped;
    for (const Puzzle &puzzle : std::as_const(m_puzzles)) {
        for (const QString &note : puzzle.notes)
            dropped.append({puzzle.line, note});
    }
    std::stable_sort(dropped.begin(), dropped.end(),
                     [](const Message &a, const Message &b) { return a.line < b.line; });
    m_notes += dropped;
    // Books from easy to hard; puzzles without a rating keep the input's order.
    std::sort(m_puzzles.begin(), m_puzzles.end(), [](const Puzzle &a, const Puzzle &b) {
        return a.rating != b.rating ? a.rating < b.rating : a.line < b.line;
    });
    if (m_enough) {
        m_notes.append({0, QStringLiteral("the first %1 puzzles are kept and the rest of the "
                                          "input is not read; --seed picks at random from all")
                               .arg(m_options.count)});
    } else if (m_options.seed && m_matching > m_options.count) {
        m_notes.append({0, QStringLiteral("%1 puzzles picked at random from %2 rows")
                               .arg(puzzleCount())
                               .arg(m_matching)});
    }
    if (const int rest = puzzleCount() % HighestPuzzleNumber; rest != 0) {
        // A book has room for ten; the trainer plays the ones there are and skips the rest.
        m_notes.append({0, QStringLiteral("book %1 holds %2 of ten puzzles; the trainer plays "
                                          "those and skips the missing ones")
                               .arg(puzzleCount() / HighestPuzzleNumber + 1)
                               .arg(rest)});
    }
}

QByteArray PuzzleImporter::bookText() const
{
    QByteArray text = "80\r\n";
    for (qsizetype i = 0; i < m_puzzles.size(); ++i) {
        const QString record =
            fixedText(QString::number(i / HighestPuzzleNumber + 1), BookNumberWidth) +
            fixedText(QString::number(i % HighestPuzzleNumber + 1), PuzzleNumberWidth) +
            fixedText(m_puzzles[i].position, PositionWidth) +
            fixedText(m_puzzles[i].moves, MovesWidth) + fixedText(u"x", ScoreWidth);
        text += record.toLatin1() + "\r\n";
    }
    return text;
}

std::optional<PuzzleImporter::Refusal> PuzzleImporter::importPuzzle(const Candidate &candidate,
                                                                    Puzzle *puzzle) const
{
    QString error;
    const auto start = chess::Position::fromFen(candidate.fen, &error, &puzzle->notes);
    if (!start) {
        return Refusal{QStringLiteral("a FEN that cannot be read"),
                       QStringLiteral("%1: \"%2\"").arg(visibleText(error), quoted(candidate.fen))};
    }
    // The checker refuses a book with such a position, so the import leaves it out.
    if (const auto problems = chess::positionProblems(*start); !problems.isEmpty()) {
        return Refusal{QStringLiteral("a position that no game can reach"),
                       problems.constFirst().text};
    }
    // Every move in turn must be legal; afterwards they are all in coordinate notation.
    chess::Position game = *start;
    QStringList moves;
    for (qsizetype i = 0; i < candidate.moves.size(); ++i) {
        const QString &text = candidate.moves[i];
        static const QRegularExpression uci(QStringLiteral("^[a-h][1-8][a-h][1-8][qrbn]?$"));
        std::optional<chess::Move> move;
        if (uci.match(text).hasMatch()) {
            move = game.parseUci(text);
            if (!move) {
                const auto square = [&](int at) {
                    return chess::squareOf(text[at].unicode() - u'a',
                                           text[at + 1].unicode() - u'1');
                };
                QString why = game.whyIllegal(square(0), square(2));
                if (why.isEmpty())
                    why = QStringLiteral("a pawn that reaches the last rank names its piece (q, "
                                         "r, b or n), and no other move does");
                return Refusal{QStringLiteral("a move that breaks the rules"),
                               QStringLiteral("move %1 (%2): %3").arg(i + 1).arg(text, why)};
            }
        } else {
            move = game.parseSan(text);
            if (!move) {
                return Refusal{QStringLiteral("a move that breaks the rules or cannot be read"),
                               QStringLiteral("move %1 (%2) is no legal move here, in coordinate "
                                              "notation (e2e4) or algebraic notation (Nf3)")
                                   .arg(i + 1)
                                   .arg(quoted(text))};
            }
        }
        moves.append(move->uci());
        game.play(*move);
    }
    if (moves.isEmpty() && !candidate.setUpMove) {
        // A position without moves: its mate in one, when there is exactly one.
        chess::MoveList legal;
        game.legalMoves(legal);
        for (const chess::Move &move : legal) {
            chess::Position after = game;
            after.play(move);
            if (after.isCheckmate())
                moves.append(move.uci());
        }
        if (moves.size() != 1) {
            return Refusal{QStringLiteral("a position without moves and without a single mate in "
                                          "one"),
                           QStringLiteral("there are %1 mates in one").arg(moves.size())};
        }
    }

    TrainerBoard board = trainerBoard(*start);
    bool white = start->sideToMove() == chess::White;
    QList<Step> steps;
    for (const QString &text : moves)
        steps.append(*parseStep(text));
    // Moves are counted as the input lists them, the set-up move included.
    int number = 1;
    const auto atMove = [&](const Step &step, const Refusal &refusal) {
        return Refusal{refusal.reason,
                       QStringLiteral("move %1 (%2): %3").arg(number).arg(step.text, refusal.text)};
    };
    if (candidate.setUpMove) {
        if (steps.isEmpty())
            return Refusal{QStringLiteral("no move for the solver"),
                           QStringLiteral("the Moves column is empty")};
        if (const auto refusal = playStep(board, steps[0], white, nullptr))
            return atMove(steps[0], *refusal);
        steps.removeFirst();
        white = !white;
        ++number;
    }
    if (steps.isEmpty())
        return Refusal{QStringLiteral("no move for the solver"),
                       QStringLiteral("there is no move for the solver")};
    if (steps.size() % 2 == 0) {
        return Refusal{QStringLiteral("a solution that ends with the opponent's move"),
                       QStringLiteral("the solution has %1 moves; it must end with a move of the "
                                      "solver's, so their number must be odd")
                           .arg(steps.size())};
    }

    if (!white) {
        board = mirrored(board);
        for (Step &step : steps) {
            step.fromRank = 9 - step.fromRank;
            step.toRank = 9 - step.toRank;
        }
    }
    const TrainerBoard first = board;
    // The trainer replays the entries in its own way; after every move its board must be
    // the board of the real game, or the puzzle would not show what its author meant.
    TrainerBoard trainer = board;
    QStringList entries;
    for (qsizetype i = 0; i < steps.size(); ++i, ++number) {
        const bool whiteMove = i % 2 == 0;
        QStringList stepEntries;
        if (const auto refusal = playStep(board, steps[i], whiteMove, &stepEntries))
            return atMove(steps[i], *refusal);
        const auto move = TrainerBoard::Move::parse(stepEntries.front());
        const auto rook = whiteMove ? trainer.playWhite(*move) : trainer.playBlack(*move);
        const bool rookAsStored =
            stepEntries.size() == 2 ? rook && rook->entry() == stepEntries[1] : !rook;
        if (!rookAsStored || trainer != board) {
            return atMove(steps[i],
                          Refusal{QStringLiteral("a move the trainer would play otherwise"),
                                  QStringLiteral("the trainer would not play this move as "
                                                 "written")});
        }
        entries += stepEntries;
    }
    if (entries.size() > MostEntries) {
        return Refusal{QStringLiteral("a solution too long for the trainer"),
                       QStringLiteral("the solution needs %1 entries; the trainer is only sure to "
                                      "read %2")
                           .arg(entries.size())
                           .arg(MostEntries)};
    }
    puzzle->position = first.position();
    // Five-character slots: each entry and a blank; the 0 entry ends the line.
    puzzle->moves = (entries + QStringList{QStringLiteral("0")}).join(u' ');
    return std::nullopt;
}

std::optional<PuzzleImporter::Step> PuzzleImporter::parseStep(const QString &text)
{
    static const QRegularExpression move(QStringLiteral("^([a-h])([1-8])([a-h])([1-8])([qrbn]?)$"));
    const auto match = move.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&](int group, char16_t base) {
        return match.capturedView(group).front().unicode() - base + 1;
    };
    const QStringView promotion = match.capturedView(5);
    return Step{number(1, u'a'),
                number(2, u'1'),
                number(3, u'a'),
                number(4, u'1'),
                promotion.isEmpty() ? char16_t(0) : promotion.front().unicode(),
                text};
}

std::optional<PuzzleImporter::Refusal>
PuzzleImporter::playStep(TrainerBoard &board, const Step &step, bool white, QStringList *entries)
{
    // The move is legal (checked before); what is left is how the trainer stores it.
    const bool stored = entries != nullptr;
    const auto store = [&](int fromFile, int fromRank, int toFile, int toRank) {
        if (entries)
            entries->append(TrainerBoard::Move{fromFile, fromRank, toFile, toRank}.entry());
    };
    const QChar piece = board.at(step.fromFile, step.fromRank);
    const QChar target = board.at(step.toFile, step.toRank);
    const bool king = piece.toLower() == u'c';
    const bool pawn = piece.toLower() == u'p';
    const int fileStep = step.toFile - step.fromFile;

    // Castling: the king goes two files along its first rank, from the e-file in every FEN.
    if (king && std::abs(fileStep) == 2) {
        const bool kingside = fileStep > 0;
        const int rank = step.fromRank;
        const int rookFrom = kingside ? 8 : 1;
        const int rookTo = kingside ? 6 : 4;
        const QChar rook = ofSide(u'r', white);
        board.set(5, rank, u'*');
        board.set(rookFrom, rank, u'*');
        board.set(step.toFile, rank, piece);
        board.set(rookTo, rank, rook);
        store(5, rank, step.toFile, rank);
        store(rookFrom, rank, rookTo, rank);
        return std::nullopt;
    }
    QChar placed = piece;
    if (step.promotion != 0) {
        if (stored && step.promotion != u'q') {
            return Refusal{QStringLiteral("a promotion to another piece than a queen"),
                           QStringLiteral("a promotion to a %1 cannot be stored: the trainer "
                                          "always makes a queen")
                               .arg(pieceName(step.promotion))};
        }
        static const QString fenLetters = QStringLiteral("qrbn");
        static const QString trainerLetters = QStringLiteral("qrbk");
        placed = ofSide(trainerLetters[fenLetters.indexOf(QChar(step.promotion))], white);
    }
    // A pawn moving sideways onto an empty square takes en passant.
    if (pawn && fileStep != 0 && target == u'*') {
        if (stored) {
            return Refusal{QStringLiteral("an en passant capture in the solution"),
                           QStringLiteral("an en passant capture cannot be stored: the trainer "
                                          "would leave the taken pawn on the board")};
        }
        board.set(step.toFile, step.fromRank, u'*');
    }
    board.set(step.fromFile, step.fromRank, u'*');
    board.set(step.toFile, step.toRank, placed);
    store(step.fromFile, step.fromRank, step.toFile, step.toRank);
    return std::nullopt;
}

} // namespace plv
