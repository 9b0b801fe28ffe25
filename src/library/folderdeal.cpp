// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/folderdeal.h"

#include "library/solvedpuzzles.h"

#include <QDir>
#include <optional>

namespace plv {

namespace {

QString bookFilePath(const QString &folder, int number)
{
    return QDir(folder).filePath(QStringLiteral("pieces%1.txt").arg(number));
}

} // namespace

// m_reviewsProblem is declared before m_reviews, so it already exists when the history writes its
// reading problem into it during construction.
FolderDeal::FolderDeal(const PuzzleLibrary &library, const QString &folder, QDate today,
                       QString *problem)
    : m_library(library), m_folder(folder), m_reviews(folder, today, &m_reviewsProblem)
{
    if (problem)
        *problem = m_reviewsProblem;
}

RatingBand FolderDeal::band(double success) const
{
    return m_reviews.rating().band(success);
}

FolderDeal::Result FolderDeal::deal(const Request &request, QString *problem) const
{
    QSet<quint64> kept;
    // Collects the keys of each book file other than the target; with target 0, both pieces1 and
    // pieces2 are kept apart.
    for (int number = 1; number <= 2; ++number) {
        if (number != request.target)
            kept.unite(bookFileKeys(bookFilePath(m_folder, number)));
    }
    std::optional<SolvedPuzzles> solved;
    if (!request.seen)
        solved.emplace(m_folder, m_reviewsProblem.isEmpty() ? problem : nullptr);
    DealRequest dealing;
    dealing.criteria = request.criteria;
    dealing.seed = request.seed;
    // Captures kept and solved by reference; valid because the deal below runs within this call.
    dealing.excluded = [&](const LibraryPuzzle &puzzle) {
        return kept.contains(puzzle.playable.key) || (solved && solved->contains(puzzle.playable));
    };
    if (request.due) {
        // A review is due because it was played before: solved or not, it comes back.
        dealing.first = duePuzzles(
            m_library, m_reviews.dueKeys(),
            request.target > 0 ? bookFilePuzzles(bookFilePath(m_folder, request.target))
                               : QList<LibraryPuzzle>(),
            [&](const LibraryPuzzle &puzzle) { return kept.contains(puzzle.playable.key); });
    }
    BookDeal dealer(m_library);
    Result result;
    result.puzzles = dealer.deal(dealing);
    result.matching = dealer.matching();
    // The deal keeps at most fifty of the puzzles put first: with 60 due and 50 dealt, dueDealt is
    // 50.
    result.dueDealt = int(std::min<qsizetype>(dealing.first.size(), result.puzzles.size()));
    return result;
}

} // namespace plv
