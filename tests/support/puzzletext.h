// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

namespace plv::test {

// The 64-character position text (rank 1 first) with pieces on named squares, e.g.
// positionText({{"e1", 'c'}, {"e8", 'C'}}); every other square is "*".
QString positionText(std::initializer_list<std::pair<const char *, char>> pieces);

// The move text: each entry in its 5-character slot, e.g. moveText({"2524", "7574", "0"}).
QString moveText(std::initializer_list<const char *> entries);

} // namespace plv::test
