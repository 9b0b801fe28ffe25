// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/bookdeal.h"

#include "book/bookreader.h"
#include "book/newbook.h"
#include "book/puzzlekey.h"
#include "common/error.h"
#include "common/gamestate.h"
#include "common/numbers.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <random>

namespace plv {

namespace {

// Below this many matches every one is read and shuffled; above it, puzzles are drawn by
// rank, which reads only the ratings drawn.
constexpr qint64 ReadAllBelow = 2000;
// Draws per book before its band is read whole: only a band whose puzzles are nearly all
// excluded gets there.
constexpr int DrawsPerBook = 400;

} // namespace

QList<LibraryPuzzle> BookDeal::deal(const DealRequest &request)
{
    QList<LibraryPuzzle> first = request.first.mid(0, Books * PuzzlesPerBook);
    const qsizetype wanted = Books * PuzzlesPerBook - first.size();
    QSet<quint64> firstKeys;
    for (const LibraryPuzzle &puzzle : first)
        firstKeys.insert(puzzle.playable.key);
    const QList<QPair<int, qint64>> cells = m_library.ratingCounts(request.criteria);
    // Where each rating's puzzles start among all matches, in order of rating.
    QList<qint64> starts;
    m_matching = 0;
    for (const auto &[rating, count] : cells) {
        starts.append(m_matching);
        m_matching += count;
    }
    std::mt19937_64 random(request.seed);
    QHash<int, QList<qint64>> idsByRating;
    const auto idsRated = [&](qsizetype cell) -> const QList<qint64> & {
        const int rating = cells[cell].first;
        auto found = idsByRating.find(rating);
        if (found == idsByRating.end())
            found = idsByRating.insert(rating, m_library.puzzlesRated(request.criteria, rating));
        return *found;
    };
    QSet<qint64> seen;
    const auto take = [&](qint64 id, QList<LibraryPuzzle> &into) {
        if (seen.contains(id))
            return;
        seen.insert(id);
        LibraryPuzzle puzzle = m_library.puzzle(id);
        if (puzzle.id == 0 || firstKeys.contains(puzzle.playable.key) ||
            (request.excluded && request.excluded(puzzle)))
            return;
        into.append(std::move(puzzle));
    };
    const auto byRating = [](const LibraryPuzzle &a, const LibraryPuzzle &b) {
        return a.rating != b.rating ? a.rating < b.rating : a.id < b.id;
    };
    // Every puzzle of the cells from `first` to before `last`, in random order, until
    // `into` holds `wanted`.
    const auto readWhole = [&](qsizetype first, qsizetype last, QList<LibraryPuzzle> &into,
                               qsizetype wanted) {
        QList<qint64> ids;
        for (qsizetype cell = first; cell < last; ++cell)
            ids += idsRated(cell);
        std::shuffle(ids.begin(), ids.end(), random);
        for (const qint64 id : ids) {
            if (into.size() >= wanted)
                break;
            take(id, into);
        }
    };

    QList<LibraryPuzzle> dealt;
    if (wanted == 0) {
        return first;
    }
    if (m_matching <= ReadAllBelow) {
        readWhole(0, cells.size(), dealt, wanted);
        std::sort(dealt.begin(), dealt.end(), byRating);
        return first + dealt;
    }
    for (int book = 0; book < Books; ++book) {
        // The band of ranks this book draws from: a fifth of the matches.
        const qint64 low = m_matching * book / Books;
        const qint64 high = m_matching * (book + 1) / Books;
        // Its share of the places left.
        const qsizetype share = wanted * (book + 1) / Books - wanted * book / Books;
        std::uniform_int_distribution<qint64> rank(low, high - 1);
        QList<LibraryPuzzle> chosen;
        for (int draw = 0; draw < DrawsPerBook && chosen.size() < share; ++draw) {
            const qint64 at = rank(random);
            const qsizetype cell =
                std::upper_bound(starts.cbegin(), starts.cend(), at) - starts.cbegin() - 1;
            const QList<qint64> &ids = idsRated(cell);
            if (ids.isEmpty())
                continue;
            // The counts and the puzzles agree; should they not, any puzzle of the rating
            // will do.
            take(ids[qsizetype((at - starts[cell]) % ids.size())], chosen);
        }
        if (chosen.size() < share) {
            const qsizetype firstCell =
                std::upper_bound(starts.cbegin(), starts.cend(), low) - starts.cbegin() - 1;
            const qsizetype lastCell =
                std::upper_bound(starts.cbegin(), starts.cend(), high - 1) - starts.cbegin();
            readWhole(firstCell, lastCell, chosen, share);
        }
        std::sort(chosen.begin(), chosen.end(), byRating);
        dealt += chosen;
    }
    // A band that ran short leaves its book short; the next books move up so that the
    // records stay in order.
    std::stable_sort(dealt.begin(), dealt.end(), byRating);
    return first + dealt;
}

QByteArray BookDeal::bookText(const QList<LibraryPuzzle> &puzzles)
{
    QList<NewBookPuzzle> records;
    for (const LibraryPuzzle &puzzle : puzzles)
        records.append({puzzle.playable.position, puzzle.playable.moves()});
    return newBookText(records);
}

QList<LibraryPuzzle> bookFilePuzzles(const QString &path)
{
    QList<LibraryPuzzle> puzzles;
    if (!QFileInfo(path).isFile())
        return puzzles;
    try {
        BookReader reader = BookReader::fromFile(path);
        reader.readTargetLine();
        while (!reader.atEnd()) {
            const BookRecord record = reader.readRecord();
            LibraryPuzzle puzzle;
            puzzle.source = QStringLiteral("book file");
            puzzle.playable.position = record.position;
            puzzle.playable.key = puzzleKey(record.position, record.moves);
            // The entries as the key reads them: five-character slots up to the 0 entry.
            for (qsizetype at = 0; at < record.moves.size(); at += MoveSlotWidth) {
                const QString slot = record.moves.mid(at, MoveSlotWidth).trimmed();
                if (parseLeadingNumber(slot) == 0)
                    break;
                puzzle.playable.entries.append(slot);
            }
            puzzles.append(std::move(puzzle));
        }
    } catch (const Error &) {
        // The records read before the fault still count.
    }
    return puzzles;
}

QSet<quint64> bookFileKeys(const QString &path)
{
    QSet<quint64> keys;
    for (const LibraryPuzzle &puzzle : bookFilePuzzles(path))
        keys.insert(puzzle.playable.key);
    return keys;
}

QList<LibraryPuzzle> duePuzzles(const PuzzleLibrary &library, const QList<quint64> &due,
                                const QList<LibraryPuzzle> &bookPuzzles,
                                const std::function<bool(const LibraryPuzzle &)> &excluded)
{
    QHash<quint64, const LibraryPuzzle *> inBook;
    for (const LibraryPuzzle &puzzle : bookPuzzles) {
        // A record whose line the book format cannot hold again as it reads it (an entry
        // that fills its slot) would come back as another puzzle.
        if (puzzleKey(puzzle.playable.position, puzzle.playable.moves()) == puzzle.playable.key)
            inBook.insert(puzzle.playable.key, &puzzle);
    }
    QList<LibraryPuzzle> found;
    QSet<quint64> taken;
    for (const quint64 key : due) {
        if (taken.contains(key))
            continue;
        LibraryPuzzle puzzle = library.puzzleWithKey(key);
        if (puzzle.id == 0) {
            const LibraryPuzzle *record = inBook.value(key);
            if (!record)
                continue;
            puzzle = *record;
        }
        if (excluded && excluded(puzzle))
            continue;
        taken.insert(key);
        found.append(std::move(puzzle));
    }
    return found;
}

} // namespace plv
