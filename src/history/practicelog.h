// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace plv {

// One judged board click: the puzzle and position it was judged in, the verdict, and how
// long the user looked at the position before clicking.
struct PracticeAttempt
{
    QString bookFile;   // base name of the book file, e.g. "pieces1"
    int book = 0;       // book number within the file, 1..5
    int puzzle = 0;     // puzzle number within the book, 1..10
    int move = 0;       // entries of the line played before the click; 0 is the first click
    QString position;   // the 64 cells of the board, rank 1 first, files 1..8 in each rank
    bool hit = false;   // the click was judged right
    QString square;     // the square clicked, "a1".."h8"
    qint64 millis = 0;  // from the position being shown to the click, on the game's clock
    double speed = 0.0; // the animation pause per frame in use, in seconds
    QString pieceSet;   // the piece set in use, e.g. "Standard"
    // The book and puzzle numbers above may name another puzzle once the book file is
    // replaced; the key is what the puzzle is.
    quint64 puzzleKey = 0;  // the puzzle's stable key (puzzleKey()); 0 when not known
    bool lineEnded = false; // the click played the line's last white move
    // A click the stored line judges a miss that the rules found as good: the move it meant
    // ("d5f3", "e7e8n"), which mates at once or as fast as the line. Empty for any other
    // click. Such a click counts as a hit.
    QString alternative = {};
    // A miss the rules could not judge within their search budget: the stored line judged it.
    bool undecided = false;
    // A hint instead of a click: 1 the piece was shown (counted as a miss, `square` is the
    // piece's), raised to 2 (the target square shown) and 3 (the move played) by
    // hintRaised(). 0 for a click. A hinted puzzle fails its review and is no rated game.
    int hintLevel = 0;
};

// Where the game reports what the user practises. The game calls it after the fact and
// never waits on it: an implementation that cannot record must not raise, so play goes on.
class PracticeLog
{
public:
    virtual ~PracticeLog() = default;

    // A click on a square was judged (only the user's own click, not the expected move the
    // game plays after a miss), or a first hint was given, which counts as a miss.
    virtual void attemptJudged(const PracticeAttempt &attempt) = 0;
    // The hint reported last (an attempt with hintLevel 1) went on to `level`, 2 or 3.
    virtual void hintRaised(int level) = 0;
    // Every score of `bookFile` was set back to open.
    virtual void scoresReset(const QString &bookFile) = 0;
    // Play moved to book `book` of `bookFile` by the user's choice (menu or score grid).
    virtual void bookChanged(const QString &bookFile, int book) = 0;
};

} // namespace plv
