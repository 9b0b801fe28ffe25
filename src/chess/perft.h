// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chess/position.h"

#include <QList>
#include <QPair>
#include <cstdint>

namespace plv::chess {

// The number of move paths of `depth` plies from `position` (perft): the standard way to
// compare a move generator with the published tables and other programs. Depth 0 is 1.
std::uint64_t perft(const Position &position, int depth);

// The same, split by the first move: each legal move in coordinate notation with the count
// below it, in the order of the move generator.
QList<QPair<QString, std::uint64_t>> perftDivide(const Position &position, int depth);

} // namespace plv::chess
