// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/moveentry.h"

#include <array>
#include <utility>

namespace plv {

namespace {

// Takes rank before file, the order of the digits in a move entry, and stores file first: entry(1,
// 5, 1, 7) is e1 to g1.
constexpr MoveEntry entry(int fromRank, int fromFile, int toRank, int toFile)
{
    return MoveEntry{{fromFile, fromRank}, {toFile, toRank}};
}

// King move -> rook move. The file-4 entries serve a king that starts on file 4.
constexpr std::array<std::pair<MoveEntry, MoveEntry>, 4> WhiteCastling = {{
    {entry(1, 5, 1, 3), entry(1, 1, 1, 4)},
    {entry(1, 5, 1, 7), entry(1, 8, 1, 6)},
    {entry(1, 4, 1, 2), entry(1, 1, 1, 3)},
    {entry(1, 4, 1, 6), entry(1, 8, 1, 5)},
}};

// Same pairs for rank 8. Lookup is by equality and the four king moves differ, so the order of
// rows does not matter.
constexpr std::array<std::pair<MoveEntry, MoveEntry>, 4> BlackCastling = {{
    {entry(8, 5, 8, 7), entry(8, 8, 8, 6)},
    {entry(8, 4, 8, 6), entry(8, 8, 8, 5)},
    {entry(8, 4, 8, 2), entry(8, 1, 8, 3)},
    {entry(8, 5, 8, 3), entry(8, 1, 8, 4)},
}};

// Linear search. The first king move equal to `king` gives its rook move; no match gives nothing.
template<std::size_t N>
std::optional<MoveEntry> rookFor(const std::array<std::pair<MoveEntry, MoveEntry>, N> &table,
                                 const MoveEntry &king)
{
    for (const auto &[kingMove, rookMove] : table) {
        if (kingMove == king)
            return rookMove;
    }
    return std::nullopt;
}

} // namespace

std::optional<MoveEntry> MoveEntry::parse(const QString &slot)
{
    const QString text = slot.trimmed();
    // Exactly four characters after trimming, so "0", "1517 " with inner blanks, or five digits
    // are all rejected.
    if (text.size() != 4)
        return std::nullopt;
    int digits[4];
    for (int i = 0; i < 4; ++i) {
        const char16_t c = text.at(i).unicode();
        // 0 and 9 are rejected, so every square of a parsed entry lies in 1..8 and indexes the
        // board. Example: "1517" gives rank 1 file 5 to rank 1 file 7.
        if (c < u'1' || c > u'8')
            return std::nullopt;
        digits[i] = c - u'0';
    }
    return entry(digits[0], digits[1], digits[2], digits[3]);
}

std::optional<MoveEntry> whiteCastlingRook(const MoveEntry &king)
{
    return rookFor(WhiteCastling, king);
}

std::optional<MoveEntry> blackCastlingRook(const MoveEntry &king)
{
    return rookFor(BlackCastling, king);
}

} // namespace plv
