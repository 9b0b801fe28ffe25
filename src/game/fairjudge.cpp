// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/fairjudge.h"

#include "chess/matesearch.h"
#include "chess/positionproblems.h"
#include "chess/trainerline.h"
#include "common/gamestate.h"

#include <QStringList>
#include <algorithm>

namespace plv {

namespace {

using chess::MateSearch;
using chess::Move;
using chess::MoveList;
using chess::Position;

FairJudge::Judgement judgement(FairJudge::Verdict verdict, const Move &move)
{
    // The promotion piece type indexes this string. The "?" entries are for types a pawn cannot
    // become.
    static constexpr QStringView PromotionLetters = u"??kbrq"; // by chess::PieceType
    FairJudge::Judgement result;
    result.verdict = verdict;
    // Board squares are 1-based: the move e2e4 becomes {5, 2} to {5, 4}.
    result.move = {{chess::fileOf(move.from) + 1, chess::rankOf(move.from) + 1},
                   {chess::fileOf(move.to) + 1, chess::rankOf(move.to) + 1}};
    if (move.promotion != chess::NoType)
        result.promotedTo = PromotionLetters[move.promotion];
    result.notation = move.uci();
    return result;
}

} // namespace

FairJudge::Judgement FairJudge::judge(const GameState &state, GridSquare square)
{
    return judge(state, square, MateSearch::DefaultNodeBudget);
}

FairJudge::Judgement FairJudge::judge(const GameState &state, GridSquare square,
                                      std::uint64_t nodeBudget)
{
    const Position position = chess::TrainerLine::position(state.board);
    // A position no game can reach is judged a Miss without any search.
    if (!chess::positionProblems(position).isEmpty())
        return {};
    QStringList line;
    // The rest of the stored line, from the entry after the current move to the end of the list.
    for (int entry = state.moveNumber + 1; entry < MoveListSize; ++entry)
        line << state.moveList[entry];
    const std::optional<int> lineMoves = chess::TrainerLine::movesToMate(position, line);
    if (!lineMoves)
        return {};

    // The grid counts rows from the top, so row 1 is the eighth rank and row 8 the first.
    const MoveList meant =
        chess::TrainerLine::movesMeantBy(position, chess::squareOf(square.col - 1, 8 - square.row));
    // Checks first: only they can mate at once, and they are the likeliest to force mate.
    MoveList ordered;
    MoveList quiet;
    for (const Move &move : meant) {
        Position after = position;
        after.play(move);
        if (!after.isInCheck()) {
            quiet.append(move);
            continue;
        }
        // A check with no legal reply is mate. It is returned at once, before any search.
        if (!after.hasLegalMove())
            return judgement(Verdict::MatesNow, move);
        ordered.append(move);
    }
    // A line that needs only one more move can be matched only by an immediate mate. None was
    // found above, so the click stays a Miss.
    if (*lineMoves == 1)
        return {};
    for (const Move &move : quiet)
        ordered.append(move);
    // A single search serves all candidates, so the node budget covers them together, not each
    // move.
    MateSearch search(nodeBudget);
    for (const Move &move : ordered) {
        // Each candidate must force mate within the number of white moves the stored line still
        // needs.
        switch (search.forcesMate(position, move, *lineMoves)) {
        case MateSearch::Answer::Mates:
            return judgement(Verdict::AlsoWins, move);
        case MateSearch::Answer::Unknown: {
            // The budget is spent: no later move can be judged either.
            Judgement result;
            result.undecided = true;
            return result;
        }
        case MateSearch::Answer::NoMate:
            break;
        }
    }
    return {};
}

} // namespace plv
