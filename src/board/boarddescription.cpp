// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boarddescription.h"

#include "common/gamestate.h"

#include <QStringList>
#include <array>

namespace plv {

namespace {

struct PieceName
{
    char16_t letter; // white's; black's is the upper-case letter
    const char *one;
    const char *many;
};

// In the order a player counts material; note "c" is the king and "k" the knight.
constexpr std::array<PieceName, 6> Pieces{{{u'c', "king", "kings"},
                                           {u'q', "queen", "queens"},
                                           {u'r', "rook", "rooks"},
                                           {u'b', "bishop", "bishops"},
                                           {u'k', "knight", "knights"},
                                           {u'p', "pawn", "pawns"}}};

const PieceName *pieceName(QChar letter)
{
    for (const PieceName &piece : Pieces) {
        if (letter == QChar(piece.letter) || letter == QChar(piece.letter).toUpper())
            return &piece;
    }
    return nullptr;
}

bool isWhite(QChar letter)
{
    return letter.isLower();
}

QChar cell(const GameState &state, GridSquare square)
{
    return state.board[square.col][9 - square.row];
}

// "king e1, pawns e2, f2" for one side, or "no pieces".
QString sidePieces(const GameState &state, bool white)
{
    QStringList parts;
    for (const PieceName &piece : Pieces) {
        const QChar letter = white ? QChar(piece.letter) : QChar(piece.letter).toUpper();
        QStringList squares;
        for (qint16 col = 1; col <= 8; ++col) {
            for (qint16 row = 8; row >= 1; --row) {
                const GridSquare square{col, row};
                if (cell(state, square) == letter)
                    squares << BoardDescription::squareName(square);
            }
        }
        if (!squares.isEmpty()) {
            parts << QString::fromLatin1(squares.size() == 1 ? piece.one : piece.many) + u' ' +
                         squares.join(QStringLiteral(", "));
        }
    }
    return parts.isEmpty() ? QStringLiteral("no pieces") : parts.join(QStringLiteral(", "));
}

} // namespace

QString BoardDescription::squareName(GridSquare square)
{
    return QString(QChar(u'a' + square.col - 1)) + QString::number(9 - square.row);
}

QString BoardDescription::position(const GameState &state)
{
    const QString turn =
        state.puzzleOver ? QStringLiteral("Puzzle finished.") : QStringLiteral("White to move.");
    return turn + QStringLiteral(" White: ") + sidePieces(state, true) +
           QStringLiteral(". Black: ") + sidePieces(state, false) + u'.';
}

QString BoardDescription::square(const GameState &state, GridSquare square)
{
    const QChar letter = cell(state, square);
    const PieceName *piece = pieceName(letter);
    if (piece == nullptr)
        return squareName(square) + QStringLiteral(", empty");
    return squareName(square) +
           (isWhite(letter) ? QStringLiteral(", white ") : QStringLiteral(", black ")) +
           QString::fromLatin1(piece->one);
}

QString BoardDescription::move(QChar piece, GridSquare from, GridSquare to)
{
    const PieceName *name = pieceName(piece);
    const QString side = isWhite(piece) ? QStringLiteral("White") : QStringLiteral("Black");
    const QString what = name ? QString::fromLatin1(name->one) : QStringLiteral("a piece");
    return side + QStringLiteral(" played ") + what + u' ' + squareName(from) +
           QStringLiteral(" to ") + squareName(to) + u'.';
}

QString BoardDescription::hint(QChar piece, GridSquare from, std::optional<GridSquare> to)
{
    const PieceName *name = pieceName(piece);
    QString text = QStringLiteral("Hint: the ") +
                   (name ? QString::fromLatin1(name->one) : QStringLiteral("piece")) +
                   QStringLiteral(" on ") + squareName(from);
    if (to)
        text += QStringLiteral(" moves to ") + squareName(*to);
    return text;
}

} // namespace plv
