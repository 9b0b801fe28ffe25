// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boarddescription.h"

#include "common/gamestate.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace plv {

namespace {

struct PieceName
{
    // Only the lower-case letter is stored; pieceName() also matches its upper-case form, so one
    // row names the piece of both sides.
    char16_t letter; // white's; black's is the upper-case letter
    const char *one;
    const char *many;
    const char *white;
    const char *black;
};

// In the order a player counts material; note "c" is the king and "k" the knight. The
// names with their colour are whole phrases, as a colour agrees with the piece in many
// languages ("weißer König", "weiße Dame").
constexpr std::array<PieceName, 6> Pieces{{
    {u'c', QT_TRANSLATE_NOOP("BoardDescription", "king"),
     QT_TRANSLATE_NOOP("BoardDescription", "kings"),
     QT_TRANSLATE_NOOP("BoardDescription", "white king"),
     QT_TRANSLATE_NOOP("BoardDescription", "black king")},
    {u'q', QT_TRANSLATE_NOOP("BoardDescription", "queen"),
     QT_TRANSLATE_NOOP("BoardDescription", "queens"),
     QT_TRANSLATE_NOOP("BoardDescription", "white queen"),
     QT_TRANSLATE_NOOP("BoardDescription", "black queen")},
    {u'r', QT_TRANSLATE_NOOP("BoardDescription", "rook"),
     QT_TRANSLATE_NOOP("BoardDescription", "rooks"),
     QT_TRANSLATE_NOOP("BoardDescription", "white rook"),
     QT_TRANSLATE_NOOP("BoardDescription", "black rook")},
    {u'b', QT_TRANSLATE_NOOP("BoardDescription", "bishop"),
     QT_TRANSLATE_NOOP("BoardDescription", "bishops"),
     QT_TRANSLATE_NOOP("BoardDescription", "white bishop"),
     QT_TRANSLATE_NOOP("BoardDescription", "black bishop")},
    {u'k', QT_TRANSLATE_NOOP("BoardDescription", "knight"),
     QT_TRANSLATE_NOOP("BoardDescription", "knights"),
     QT_TRANSLATE_NOOP("BoardDescription", "white knight"),
     QT_TRANSLATE_NOOP("BoardDescription", "black knight")},
    {u'p', QT_TRANSLATE_NOOP("BoardDescription", "pawn"),
     QT_TRANSLATE_NOOP("BoardDescription", "pawns"),
     QT_TRANSLATE_NOOP("BoardDescription", "white pawn"),
     QT_TRANSLATE_NOOP("BoardDescription", "black pawn")},
}};

// Translates a table entry in the "BoardDescription" context, the same context QT_TRANSLATE_NOOP
// marked it with, so translation tools and the lookup agree.
QString text(const char *source)
{
    return QCoreApplication::translate("BoardDescription", source);
}

// Either case of a table letter matches, so 'k' and 'K' both give the knight row. Any other cell
// content, such as '*' or a blank, gives nullptr, which callers report as an empty square or "a
// piece".
const PieceName *pieceName(QChar letter)
{
    for (const PieceName &piece : Pieces) {
        if (letter == QChar(piece.letter) || letter == QChar(piece.letter).toUpper())
            return &piece;
    }
    return nullptr;
}

// Any character that is not lower case counts as black, so a letter with no table row that is not
// lower case still reads as "Black played".
bool isWhite(QChar letter)
{
    return letter.isLower();
}

// The board model is indexed [file][rank] with rank 1 at the bottom, while grid rows count from
// the top, so row r is rank 9 - r: e2 is column 5, row 7, read from board[5][2].
QChar cell(const GameState &state, GridSquare square)
{
    return state.board[square.col][9 - square.row];
}

// "king e1, pawns e2, f2" for one side, or "no pieces".
QString sidePieces(const GameState &state, bool white)
{
    // One part per piece kind, in table order (king first, pawns last), each kind listing all its
    // squares.
    QStringList parts;
    for (const PieceName &piece : Pieces) {
        const QChar letter = white ? QChar(piece.letter) : QChar(piece.letter).toUpper();
        QStringList squares;
        // Files a to h; within a file, rows 8 down to 1, which is ranks 1 up to 8, so the squares
        // read "a2, b2" before "a7".
        for (qint16 col = 1; col <= 8; ++col) {
            for (qint16 row = 8; row >= 1; --row) {
                const GridSquare square{col, row};
                if (cell(state, square) == letter)
                    squares << BoardDescription::squareName(square);
            }
        }
        // A kind with no squares is left out. One square takes the singular ("pawn e2"), more take
        // the plural ("pawns e2, f2").
        if (!squares.isEmpty()) {
            parts << text(squares.size() == 1 ? piece.one : piece.many) + u' ' +
                         squares.join(QStringLiteral(", "));
        }
    }
    // A side with no piece letters on the board at all is "no pieces".
    return parts.isEmpty() ? QCoreApplication::translate("BoardDescription", "no pieces")
                           : parts.join(QStringLiteral(", "));
}

} // namespace

QString BoardDescription::squareName(GridSquare square)
{
    // Column 5 gives 'a' + 4 = 'e' and row 5 gives rank 9 - 5 = 4, so "e4".
    return QString(QChar(u'a' + square.col - 1)) + QString::number(9 - square.row);
}

QString BoardDescription::position(const GameState &state)
{
    const QString white = sidePieces(state, true);
    const QString black = sidePieces(state, false);
    // Both sides are given to one arg() call, so a "%2" inside white's text is not replaced by
    // black's.
    return state.puzzleOver ? QCoreApplication::translate("BoardDescription",
                                                          "Puzzle finished. White: %1. Black: %2.")
                                  .arg(white, black)
                            : QCoreApplication::translate("BoardDescription",
                                                          "White to move. White: %1. Black: %2.")
                                  .arg(white, black);
}

QString BoardDescription::square(const GameState &state, GridSquare square)
{
    const QChar letter = cell(state, square);
    const PieceName *piece = pieceName(letter);
    // A cell that pieceName() does not know is described as empty, whatever character it holds.
    if (piece == nullptr)
        return QCoreApplication::translate("BoardDescription", "%1, empty").arg(squareName(square));
    // The colour phrase is one whole translated string, not colour plus name.
    return squareName(square) + QStringLiteral(", ") +
           text(isWhite(letter) ? piece->white : piece->black);
}

QString BoardDescription::move(QChar piece, GridSquare from, GridSquare to)
{
    const PieceName *name = pieceName(piece);
    // QT_TRANSLATE_NOOP only marks "a piece" for the translation tools; text() translates it.
    const QString what =
        name ? text(name->one) : text(QT_TRANSLATE_NOOP("BoardDescription", "a piece"));
    // The side comes from the letter's case alone, through isWhite().
    return (isWhite(piece)
                ? QCoreApplication::translate("BoardDescription", "White played %1 %2 to %3.")
                : QCoreApplication::translate("BoardDescription", "Black played %1 %2 to %3."))
        .arg(what, squareName(from), squareName(to));
}

} // namespace plv
