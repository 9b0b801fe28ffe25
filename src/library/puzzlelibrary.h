// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/playablepuzzle.h"
#include "library/puzzlereader.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <climits>
#include <memory>

class QSqlError;

namespace plv {

// Which puzzles of the library a count or a deal looks at.
struct LibraryCriteria
{
    int minRating = 0;
    int maxRating = INT_MAX;
    // Puzzles with any of these themes (every one of them with allThemes); none: every puzzle.
    QStringList themes;
    bool allThemes = false;
    // An opening tag ("Sicilian_Defense"); empty: any puzzle.
    QString opening;
};

// One puzzle of the library as the deal reads it.
struct LibraryPuzzle
{
    qint64 id = 0;
    PlayablePuzzle playable;
    int rating = 0; // 0: the source gave none
    QString source;
    QString sourceId;
};

// A puzzle's rating in the library, with its deviation.
struct LibraryRating
{
    int rating = 0;
    int deviation = 0;
};

// The puzzle library: the SQLite file "ploverly-library.sqlite" in the play folder, on
// Qt SQL. It can always be rebuilt from its sources, so it is kept apart from the history
// (which cannot) and from the book files (which are the user's); nothing here writes
// either of them.
//
// A puzzle is known by its stable key (puzzleKey), so importing a source again updates its
// puzzles instead of adding them twice, and the history's record of a puzzle stays true.
// Themes and opening tags are tables of their own, indexed with the rating, so that a rating
// band with any set of themes is found without reading every puzzle; running counts by
// theme, pair of themes and rating answer the common counts at once.
//
// Failures raise plv::Error (FileAccess) with a text that names the file.
class PuzzleLibrary
{
public:
    static constexpr int SchemaVersion = 2;
    static QString fileName() { return QStringLiteral("ploverly-library.sqlite"); }

    // The library of `folder`; nothing is opened before open().
    explicit PuzzleLibrary(const QString &folder);
    ~PuzzleLibrary();
    PuzzleLibrary(const PuzzleLibrary &) = delete;
    PuzzleLibrary &operator=(const PuzzleLibrary &) = delete;

    QString filePath() const;

    enum class Mode
    {
        Read,  // the file must exist; it is never changed
        Write, // the file is made when missing
    };
    // Opens the file. Raises FileNotFound when it is missing (Read), FileAccess when it
    // cannot be opened, is damaged, or has a newer schema than this program knows.
    void open(Mode mode);
    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase database() const { return m_db; }

    // --- Writing (Write mode) ---------------------------------------------------------
    void begin();
    void commit();
    // Drops what the open transaction holds; never raises.
    void rollback();

    enum class Stored
    {
        Added,
        Updated,
        Unchanged,
    };
    // Adds the puzzle, or updates the one with the same key from the same source: its
    // ratings, counts, themes, openings and source fields. The same puzzle from another
    // source is left as it is (Unchanged).
    Stored store(const SourcePuzzle &source, const PlayablePuzzle &puzzle);

    // Where an import of the file `path` (of this size and time) stopped: the last line
    // committed, 0 when none or when it was read to its end.
    qint64 resumeLine(const QString &path, qint64 size, qint64 modified);
    // Records, in the open transaction, how far the import of `path` has come.
    void setImportLine(const QString &path, qint64 size, qint64 modified, qint64 line,
                       bool finished);

    // Finishes an import: the theme and opening indexes of a first import, then the running
    // counts, built again from the puzzles.
    void rebuildCounts();

    // --- Reading ------------------------------------------------------------------------
    qint64 puzzleCount() const;
    qint64 count(const LibraryCriteria &criteria) const;
    // The number of matching puzzles at each rating, in order of rating.
    QList<QPair<int, qint64>> ratingCounts(const LibraryCriteria &criteria) const;
    // The ids of the matching puzzles rated `rating`, in order of id.
    QList<qint64> puzzlesRated(const LibraryCriteria &criteria, int rating) const;
    // The puzzle with this id (key); one whose id is 0 when there is none.
    LibraryPuzzle puzzle(qint64 id) const;
    LibraryPuzzle puzzleWithKey(quint64 key) const;
    // The rating of the puzzle with this key; nothing when the library does not have it, or
    // has it without a rating and its deviation (a FEN line, say).
    std::optional<LibraryRating> ratingOf(quint64 key) const;
    // Every theme (opening) with its number of puzzles, by name.
    QList<QPair<QString, qint64>> themeCounts() const;
    QList<QPair<QString, qint64>> openingCounts() const;

private:
    int nameId(const char *table, QHash<QString, int> &ids, const QString &name);
    void loadNames();
    // Adds the rows (id, rating, puzzle) of `ids` to `table` in one statement.
    void insertRows(const QString &table, const QList<int> &ids, int rating, qint64 puzzle);
    LibraryPuzzle puzzleWhere(const QString &column, const QVariant &value) const;
    QString matchSql(const LibraryCriteria &criteria, const QString &band,
                     QList<QVariant> *values) const;
    bool countsFresh() const;
    QVariant metaValue(const QString &name) const;
    // A first import (into an empty library) appends its puzzles and makes the indexes and
    // the theme and opening rows from them at the end (foldDeferred).
    void startDeferred(bool empty);
    void foldDeferred();
    void setMeta(const QString &name, const QVariant &value);
    [[noreturn]] void fail(const QString &what, const QSqlError &error) const;

    QString m_folder;
    QString m_connection;
    QSqlDatabase m_db;
    QHash<QString, int> m_themeIds;
    QHash<QString, int> m_openingIds;
    QHash<QString, int> m_sourceIds;
    bool m_countsMarkedStale = false;
    bool m_deferred = false;
    class KeySet;
    std::unique_ptr<KeySet> m_keys; // a first import's
    struct Statements;
    std::unique_ptr<Statements> m_statements;
};

} // namespace plv
