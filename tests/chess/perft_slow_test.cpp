// SPDX-License-Identifier: GPL-3.0-or-later
// The deepest rows of the perft tables kept in perftcases.h: millions of positions each.
#include "chess/perft.h"
#include "perftcases.h"

#include <gtest/gtest.h>

namespace {

using namespace plv::chess;

TEST(PerftDeep, MatchesThePublishedTables)
{
    for (const PerftCase &c : perftCases()) {
        const auto position = Position::fromFen(QLatin1String(c.fen));
        ASSERT_TRUE(position) << c.name;
        const int depth = int(c.nodes.size());
        EXPECT_EQ(perft(*position, depth), c.nodes.back()) << c.name << " depth " << depth;
    }
}

} // namespace
