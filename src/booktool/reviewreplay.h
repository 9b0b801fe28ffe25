// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class QIODevice;
class QTextStream;

namespace plv {

// `ploverly-book review replay` and `rating replay`: the schedule and the rating run over a
// CSV trace, one line of results after each line read, so that anyone can compare them
// with another implementation.
class ReviewReplay
{
    Q_DECLARE_TR_FUNCTIONS(ReviewReplay)

public:
    struct Problem
    {
        int line = 0;
        QString text;
    };

    // Lines `key,unix_seconds,pass|fail`, each puzzle's in time order; prints
    // `key,stability,difficulty,retrievability,due_unix_seconds` after each. Days are UTC
    // days; retrievability is the chance of recall the schedule gave the review before it
    // was graded (0 for a puzzle's first). Blank lines are skipped. Stops at the first bad
    // line and returns what is wrong with it.
    static std::optional<Problem> replaySchedule(QIODevice &input, QTextStream &output,
                                                 double desiredRetention);

    // Lines `puzzle_rating,puzzle_rd,win|loss`; prints `rating,rd,volatility` after each,
    // starting from 1500, 350 and 0.06.
    static std::optional<Problem> replayRating(QIODevice &input, QTextStream &output);
};

} // namespace plv
