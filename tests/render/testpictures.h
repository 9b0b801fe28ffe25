// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/gamestate.h"
#include "render/pieceset.h"

#include <QRgb>

namespace plv::test {

// The twelve piece letters, white then black.
inline constexpr const char PieceLetters[] = "cqrbkpCQRBKP";

// A standard-sized picture (26 x 32) whose piece fills columns 2..23 and rows 5..26 in
// one colour.
PiecePicture solidPiece(QRgb colour);

// A standard-sized picture whose mask is black all over and whose image pixel (u, v) has
// a colour of its own (numberedColour), so that where each pixel lands can be checked.
PiecePicture numberedPiece();
QRgb numberedColour(int u, int v);

// A picture of `size` whose mask is black at `point` alone, with `colour` there.
PiecePicture dotPiece(QSize size, QPoint point, QRgb colour);

// A 48 x 48 picture with the one-pixel red frame whose piece fills its whole piece box,
// pixels 8..38 both ways, in `colour`.
PiecePicture framedPiece(QRgb colour);

// A set with the same picture for every letter.
PieceSet uniformSet(const PiecePicture &picture);

// An empty board ("*" everywhere).
void clearBoard(GameState &state);

} // namespace plv::test
