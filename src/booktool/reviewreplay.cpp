// SPDX-License-Identifier: GPL-3.0-or-later
#include "booktool/reviewreplay.h"

#include "review/playerrating.h"
#include "review/reviewschedule.h"

#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace plv {

namespace {

QString number(double value)
{
    // The shortest digits that read back as the same double, so a value such as 0.1 prints as
    // "0.1".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Hands each non-blank line's fields to `row`, with its line number; stops at the first
// problem `row` returns.
std::optional<ReviewReplay::Problem>
forEachRow(QIODevice &input, const char *layout,
           const std::function<std::optional<QString>(const QStringList &, int)> &row)
{
    // Blank lines are counted too, so the line numbers in problems match the file.
    for (int line = 1; !input.atEnd(); ++line) {
        // Trimming also drops the carriage return of a CR LF line.
        const QString text = QString::fromUtf8(input.readLine()).trimmed();
        if (text.isEmpty())
            continue;
        // A plain comma split with no quoting, so a field holding a comma gives the wrong field
        // count.
        QStringList fields = text.split(u',');
        if (fields.size() != 3)
            return ReviewReplay::Problem{line, ReviewReplay::tr("%1 fields where %2 has 3")
                                                   .arg(fields.size())
                                                   .arg(QLatin1String(layout))};
        for (QString &field : fields)
            field = field.trimmed();
        if (const auto problem = row(fields, line))
            return ReviewReplay::Problem{line, *problem};
    }
    return std::nullopt;
}

} // namespace

std::optional<ReviewReplay::Problem>
ReviewReplay::replaySchedule(QIODevice &input, QTextStream &output, double desiredRetention)
{
    const ReviewSchedule schedule(fsrs::DefaultParameters, desiredRetention);
    struct Puzzle
    {
        ReviewState state;
        int line = 0;
    };
    QHash<QString, Puzzle> puzzles;
    return forEachRow(
        input, "key,unix_seconds,pass|fail",
        [&](const QStringList &fields, int line) -> std::optional<QString> {
            const QString &key = fields[0];
            if (key.isEmpty())
                return ReviewReplay::tr("the key is empty");
            bool ok = false;
            const qint64 time = fields[1].toLongLong(&ok);
            if (!ok)
                return ReviewReplay::tr("the time \"%1\" is not a whole number of seconds")
                    .arg(fields[1]);
            if (fields[2] != QLatin1String("pass") && fields[2] != QLatin1String("fail"))
                return ReviewReplay::tr("the result \"%1\" is neither pass nor fail")
                    .arg(fields[2]);
            // operator[] inserts a default entry for a new key, whose state is new, so its first
            // row skips the time check.
            Puzzle &puzzle = puzzles[key];
            // One puzzle's reviews may not go back in time, though an equal time is accepted; rows
            // of other keys may fall in between.
            if (!puzzle.state.isNew() && time < puzzle.state.lastReview)
                return ReviewReplay::tr("the time %1 is before this puzzle's review on line %2")
                    .arg(time)
                    .arg(puzzle.line);
            double recall = 0.0;
            // The day given to the schedule is the UTC day of the review time, as the header
            // states.
            puzzle.state = schedule.review(puzzle.state, time, ReviewSchedule::utcDay(time),
                                           fields[2] == QLatin1String("pass"), &recall);
            puzzle.line = line;
            output << key << ',' << number(puzzle.state.stability) << ','
                   << number(puzzle.state.difficulty) << ',' << number(recall) << ','
                   << puzzle.state.due << '\n';
            return std::nullopt;
        });
}

std::optional<ReviewReplay::Problem> ReviewReplay::replayRating(QIODevice &input,
                                                                QTextStream &output)
{
    PlayerRating rating;
    return forEachRow(
        input, "puzzle_rating,puzzle_rd,win|loss",
        [&](const QStringList &fields, int) -> std::optional<QString> {
            bool ok = false;
            const double puzzleRating = fields[0].toDouble(&ok);
            if (!ok || !std::isfinite(puzzleRating))
                return ReviewReplay::tr("the puzzle rating \"%1\" is not a number").arg(fields[0]);
            const double deviation = fields[1].toDouble(&ok);
            if (!ok || !std::isfinite(deviation) || deviation <= 0)
                return ReviewReplay::tr("the puzzle deviation \"%1\" is not a "
                                        "number above 0")
                    .arg(fields[1]);
            if (fields[2] != QLatin1String("win") && fields[2] != QLatin1String("loss"))
                return ReviewReplay::tr("the result \"%1\" is neither win nor loss").arg(fields[2]);
            // Each game's result builds on the rating left by the row before, so the rows are
            // replayed in file order.
            rating = rating.afterGame(puzzleRating, deviation, fields[2] == QLatin1String("win"));
            output << number(rating.rating) << ',' << number(rating.deviation) << ','
                   << number(rating.volatility) << '\n';
            return std::nullopt;
        });
}

} // namespace plv
