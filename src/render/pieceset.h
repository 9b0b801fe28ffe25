// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QImage>
#include <QString>
#include <array>

namespace plv {

// One piece picture as a pair for the block transfers: the mask goes first with AND,
// then the image with exclusive-or.
struct PiecePicture
{
    QImage mask;  // element 1: pure white background, the silhouette pure black
    QImage image; // element 0: pure black background, the piece's colours inside the silhouette
};

// The twelve pictures of one piece set, one per piece and colour,
// looked up by piece letter: "c" king, "q" queen, "r" rook, "b" bishop, "k" knight,
// "p" pawn, lower case white and upper case black. Pictures are Format_RGB32.
class PieceSet
{
public:
    static constexpr int StandardWidth = 26, StandardHeight = 32;
    static constexpr int FramedSize = 48;

    // File stem of a letter's pictures ("white-king", "black-knight"), or an empty text for
    // a letter that has no picture, the empty mark "*" included. Letters match exactly.
    static QString pictureName(QChar letter);

    // Reads "<folder>/<stem>-mask.png" and "<folder>/<stem>-image.png" for the twelve
    // letters (e.g. folder ":/pieces/standard"). A picture that cannot be read stays null,
    // and a null picture draws nothing.
    static PieceSet load(const QString &folder);

    // The pictures of `letter`, or nullptr when the letter has none.
    const PiecePicture *picture(QChar letter) const;

    // Replaces the pictures of a letter that has a row in the table (converted to
    // Format_RGB32); for any other letter it does nothing.
    void setPicture(QChar letter, const PiecePicture &picture);

    // A set for drawing framed 48 x 48 pictures (the Vistaglen set) inside one square: each
    // picture's piece box, pixels 8..38 both ways, is shrunk smoothly into the piece box of
    // a standard picture, columns 2..23 and rows 5..26 of a 26 x 32 pair, so the standard
    // transfers draw it within its own square. Pictures of another size give null ones.
    PieceSet fittedToSquare() const;

private:
    static int slotOf(QChar letter);

    std::array<PiecePicture, 12> m_pictures;
};

} // namespace plv
