// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace plv {

// The stable key of a puzzle: what it is, not where it stands. Two records with the same
// position and the same line have the same key in any book file, at any book and puzzle
// number, and in the library; a change of either gives another key. The history, the
// library and the review schedule all know a puzzle by it.
//
// `position` is the 64-character position column of a record, `moves` its move column.
// Only the line itself counts: the move entries up to the first one whose number is 0
// (the entry that ends it), each without its blanks, so padding and what follows the end of
// the line make no difference.
quint64 puzzleKey(QStringView position, QStringView moves);

// The key as text: 16 lower-case hex digits, the form files and commands use.
QString puzzleKeyText(quint64 key);
// The key from its text; nothing (0) for anything but 16 hex digits.
quint64 puzzleKeyFromText(QStringView text);

} // namespace plv
