// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/move.h"

namespace plv::chess {

// Builds the two characters from file and rank, with no range check, so `square` must be 0 to 63.
// For example, square 28 has file 4 and rank 3, which gives 'e' and '4', so "e4".
QString squareName(int square)
{
    const QChar name[2] = {QChar(u'a' + fileOf(square)), QChar(u'1' + rankOf(square))};
    return QString(name, 2);
}

QString pieceTypeName(PieceType type)
{
    switch (type) {
    case Pawn:
        return QStringLiteral("pawn");
    case Knight:
        return QStringLiteral("knight");
    case Bishop:
        return QStringLiteral("bishop");
    case Rook:
        return QStringLiteral("rook");
    case Queen:
        return QStringLiteral("queen");
    case King:
        return QStringLiteral("king");
    case NoType:
        break;
    }
    return QString();
}

// The promotion letter is found by indexing PieceLetters with the PieceType value, so it is always
// lower case. Index 0 belongs to NoType and is never read here.
QString Move::uci() const
{
    QString text = squareName(from) + squareName(to);
    static constexpr char16_t PieceLetters[] = u" pnbrqk";
    if (promotion != NoType)
        text += QChar(PieceLetters[promotion]);
    return text;
}

} // namespace plv::chess
