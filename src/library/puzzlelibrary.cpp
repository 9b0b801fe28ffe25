// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/puzzlelibrary.h"

#include "common/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace plv {

namespace {

const char *const Schema[] = {
    "CREATE TABLE sources (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE themes (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE openings (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    // position: the trainer's 64 squares, two to a byte; line: the move entries, four digits
    // each; themes and openings: their ids, two bytes each; the source's own position and
    // line as it gave them.
    "CREATE TABLE puzzles ("
    " id INTEGER PRIMARY KEY,"
    " key INTEGER NOT NULL UNIQUE,"
    " source INTEGER NOT NULL,"
    " source_id TEXT NOT NULL,"
    " position BLOB NOT NULL,"
    " line TEXT NOT NULL,"
    " rating INTEGER NOT NULL,"
    " rating_deviation INTEGER,"
    " popularity INTEGER,"
    " plays INTEGER,"
    " themes BLOB NOT NULL,"
    " openings BLOB NOT NULL,"
    " source_position TEXT NOT NULL,"
    " source_line TEXT NOT NULL)",
    "CREATE INDEX puzzles_by_rating ON puzzles (rating)",
    // The rating is repeated here so that a rating band of a theme is one range of the key.
    "CREATE TABLE puzzle_themes (theme INTEGER NOT NULL, rating INTEGER NOT NULL,"
    " puzzle INTEGER NOT NULL, PRIMARY KEY (theme, rating, puzzle)) WITHOUT ROWID",
    "CREATE TABLE puzzle_openings (opening INTEGER NOT NULL, rating INTEGER NOT NULL,"
    " puzzle INTEGER NOT NULL, PRIMARY KEY (opening, rating, puzzle)) WITHOUT ROWID",
    // Puzzles by rating: of every puzzle (theme 0 twice), of a theme (the theme twice), of
    // a pair of themes (the smaller id first).
    "CREATE TABLE theme_counts (theme_a INTEGER NOT NULL, theme_b INTEGER NOT NULL,"
    " rating INTEGER NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (theme_a, theme_b, rating)) WITHOUT ROWID",
    "CREATE TABLE imports (path TEXT PRIMARY KEY, size INTEGER NOT NULL,"
    " modified INTEGER NOT NULL, line INTEGER NOT NULL, finished INTEGER NOT NULL)",
    "CREATE TABLE meta (name TEXT PRIMARY KEY, value) WITHOUT ROWID",
    "INSERT INTO meta VALUES ('counts_fresh', 1)",
};

// Pairs of themes are counted among the first themes only: a dense table of them stays
// small (about 50 MB while it is built), and Lichess has fewer than that.
constexpr int PairThemes = 90;

constexpr char16_t PieceLetters[] = u"*pkbrqcPKBRQC";

QByteArray packedPosition(const QString &position)
{
    QByteArray packed(32, '\0');
    for (int i = 0; i < 64 && i < position.size(); ++i) {
        const auto *at = std::char_traits<char16_t>::find(PieceLetters, 13, position[i].unicode());
        const int code = at ? int(at - PieceLetters) : 0;
        packed[i / 2] = char(packed[i / 2] | (i % 2 ? code << 4 : code));
    }
    return packed;
}

QString unpackedPosition(const QByteArray &packed)
{
    QString position(64, u'*');
    for (int i = 0; i < 64 && i / 2 < packed.size(); ++i) {
        const int code = (quint8(packed[i / 2]) >> (i % 2 ? 4 : 0)) & 15;
        position[i] = QChar(PieceLetters[std::min(code, 12)]);
    }
    return position;
}

QByteArray idList(const QList<int> &ids)
{
    QByteArray bytes;
    bytes.reserve(ids.size() * 2);
    for (const int id : ids)
        bytes.append(char(id & 0xff)).append(char(id >> 8));
    return bytes;
}

QList<int> idsOf(const QByteArray &bytes)
{
    QList<int> ids;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        ids.append(quint8(bytes[i]) | quint8(bytes[i + 1]) << 8);
    return ids;
}

QVariant optionalNumber(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

} // namespace

struct PuzzleLibrary::Statements
{
    explicit Statements(const QSqlDatabase &db)
        : find(db), insert(db), update(db), deleteTheme(db), deleteOpening(db)
    {
    }
    QSqlQuery find;
    QSqlQuery insert;
    QSqlQuery update;
    QSqlQuery deleteTheme;
    QSqlQuery deleteOpening;
    // Rows of puzzle_themes or puzzle_openings for one puzzle in one statement, by table and
    // number of rows.
    QHash<QPair<QString, int>, QSqlQuery> insertRows;
    // Whether the statements above the rows' are prepared.
    bool prepared = false;
};

PuzzleLibrary::PuzzleLibrary(const QString &folder)
    : m_folder(folder), m_connection(QStringLiteral("ploverly-library-%1").arg(quintptr(this)))
{
}

PuzzleLibrary::~PuzzleLibrary()
{
    m_statements.reset();
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString PuzzleLibrary::filePath() const
{
    return QDir(m_folder).filePath(fileName());
}

void PuzzleLibrary::fail(const QString &what, const QSqlError &error) const
{
    throw Error(Error::Kind::FileAccess,
                QStringLiteral("the puzzle library %1 %2: %3")
                    .arg(QDir::toNativeSeparators(filePath()), what, error.text()));
}

void PuzzleLibrary::open(Mode mode)
{
    const QFileInfo file(filePath());
    if (mode == Mode::Read && !file.exists()) {
        throw Error(Error::Kind::FileNotFound, QStringLiteral("there is no puzzle library %1 yet")
                                                   .arg(QDir::toNativeSeparators(filePath())));
    }
    if (file.exists() && !file.isFile()) {
        throw Error(Error::Kind::FileAccess, QStringLiteral("the puzzle library %1 is no file")
                                                 .arg(QDir::toNativeSeparators(filePath())));
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_db.isValid()) {
        throw Error(Error::Kind::FileAccess, QStringLiteral("Qt's SQLite driver is not installed"));
    }
    m_db.setDatabaseName(filePath());
    if (mode == Mode::Read)
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_db.open())
        fail(QStringLiteral("cannot be opened"), m_db.lastError());
    QSqlQuery query(m_db);
    // The first read of the file is what tells a damaged file from a sound one.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        fail(QStringLiteral("cannot be read (remove it and import again)"), query.lastError());
    const int version = query.value(0).toInt();
    query.finish();
    if (version > SchemaVersion) {
        throw Error(Error::Kind::FileAccess,
                    QStringLiteral("the puzzle library %1 was written by a newer version of "
                                   "Ploverly (schema %2)")
                        .arg(QDir::toNativeSeparators(filePath()))
                        .arg(version));
    }
    // Large reads and writes go much faster with a cache that holds the indexes' upper
    // levels; 64 MB keeps an import of millions of rows well within its memory.
    query.exec(QStringLiteral("PRAGMA cache_size = -65536"));
    if (mode == Mode::Write) {
        // The library can be rebuilt from its sources, so a power cut may cost the last
        // batch; a crash of the program costs nothing that was committed.
        if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
            !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
            fail(QStringLiteral("cannot be written"), query.lastError());
        if (version == 0) {
            if (!m_db.transaction())
                fail(QStringLiteral("cannot be written"), m_db.lastError());
            for (const char *statement : Schema) {
                if (!query.exec(QString::fromLatin1(statement)))
                    fail(QStringLiteral("cannot be made"), query.lastError());
            }
            if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) ||
                !m_db.commit())
                fail(QStringLiteral("cannot be made"), query.lastError());
        }
        // A first import only appends, and a rollback journal keeps no copy of pages added
        // at the end of the file, where the write-ahead log writes every page twice. Nothing
        // can read a library before its first import is done, so nothing waits on the
        // writer meanwhile; the log comes back when it is done (foldDeferred).
        QSqlQuery any(m_db);
        if (!any.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM puzzles)")) || !any.next())
            fail(QStringLiteral("cannot be read"), any.lastError());
        const bool first =
            any.value(0).toInt() == 0 || metaValue(QStringLiteral("deferred")).toInt() == 1;
        any.finish();
        if (first) {
            if (!query.exec(QStringLiteral("PRAGMA journal_mode = TRUNCATE")))
                fail(QStringLiteral("cannot be written"), query.lastError());
            // The pragma answers with a row; a statement left open would keep the commits
            // that follow from going through.
            query.finish();
            startDeferred();
        }
    } else if (version == 0) {
        throw Error(Error::Kind::FileAccess, QStringLiteral("the puzzle library %1 is empty")
                                                 .arg(QDir::toNativeSeparators(filePath())));
    } else if (metaValue(QStringLiteral("deferred")).toInt() == 1) {
        throw Error(Error::Kind::FileAccess,
                    QStringLiteral("the puzzle library %1 is not finished: its first import was "
                                   "stopped; run \"ploverly-book library import\" with the same "
                                   "file again to finish it")
                        .arg(QDir::toNativeSeparators(filePath())));
    }
    loadNames();
}

void PuzzleLibrary::loadNames()
{
    const auto load = [&](const QString &table, QHash<QString, int> &ids) {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("SELECT id, name FROM ") + table))
            fail(QStringLiteral("cannot be read (remove it and import again)"), query.lastError());
        while (query.next())
            ids.insert(query.value(1).toString(), query.value(0).toInt());
    };
    load(QStringLiteral("themes"), m_themeIds);
    load(QStringLiteral("openings"), m_openingIds);
    load(QStringLiteral("sources"), m_sourceIds);
}

int PuzzleLibrary::nameId(const char *table, QHash<QString, int> &ids, const QString &name)
{
    if (const auto found = ids.constFind(name); found != ids.constEnd())
        return *found;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO %1 (name) VALUES (?)").arg(QLatin1String(table)));
    query.addBindValue(name);
    if (!query.exec())
        fail(QStringLiteral("cannot be written"), query.lastError());
    const int id = query.lastInsertId().toInt();
    ids.insert(name, id);
    return id;
}

void PuzzleLibrary::begin()
{
    if (!m_db.transaction())
        fail(QStringLiteral("cannot be written"), m_db.lastError());
    if (!m_countsMarkedStale) {
        // Until the counts are built again, counting reads the puzzles themselves.
        setMeta(QStringLiteral("counts_fresh"), 0);
        m_countsMarkedStale = true;
    }
}

QString PuzzleLibrary::stagingPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("ploverly-library.staging.sqlite"));
}

void PuzzleLibrary::startDeferred()
{
    // Into an empty library, the theme and opening rows go to plain tables in the order they
    // come, and are sorted into their indexes once at the end: inserted one by one they land
    // all over the indexes, and every batch rewrites most of their pages. The plain tables
    // live in a file of their own, deleted at the end, so that they leave no free pages in
    // the library.
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("ATTACH DATABASE ? AS staging"));
    query.addBindValue(stagingPath());
    if (!query.exec())
        fail(QStringLiteral("cannot be written"), query.lastError());
    if (!m_db.transaction())
        fail(QStringLiteral("cannot be written"), m_db.lastError());
    for (const char *statement :
         {"CREATE TABLE IF NOT EXISTS staging.staged_themes (theme INTEGER, rating INTEGER,"
          " puzzle INTEGER)",
          "CREATE TABLE IF NOT EXISTS staging.staged_openings (opening INTEGER, rating INTEGER,"
          " puzzle INTEGER)",
          "CREATE TABLE IF NOT EXISTS staging.staged_updates (puzzle INTEGER PRIMARY KEY)"}) {
        if (!query.exec(QString::fromLatin1(statement)))
            fail(QStringLiteral("cannot be written"), query.lastError());
    }
    setMeta(QStringLiteral("deferred"), 1);
    commit();
    m_deferred = true;
}

QVariant PuzzleLibrary::metaValue(const QString &name) const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE name = ?"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

void PuzzleLibrary::foldDeferred()
{
    if (metaValue(QStringLiteral("deferred")).toInt() != 1)
        return;
    if (!m_db.transaction())
        fail(QStringLiteral("cannot be written"), m_db.lastError());
    QSqlQuery query(m_db);
    const auto run = [&](const QString &sql) {
        if (!query.exec(sql))
            fail(QStringLiteral("cannot be written"), query.lastError());
    };
    // A puzzle stored twice left the rows of its first version too: they go, and its rows
    // come again from what it holds now.
    run(QStringLiteral(
        "DELETE FROM staged_themes WHERE puzzle IN (SELECT puzzle FROM staged_updates)"));
    run(QStringLiteral(
        "DELETE FROM staged_openings WHERE puzzle IN (SELECT puzzle FROM staged_updates)"));
    QSqlQuery updated(m_db);
    if (!updated.exec(QStringLiteral("SELECT p.id, p.rating, p.themes, p.openings FROM puzzles p"
                                     " JOIN staged_updates u ON u.puzzle = p.id")))
        fail(QStringLiteral("cannot be read"), updated.lastError());
    while (updated.next()) {
        const qint64 id = updated.value(0).toLongLong();
        const int rating = updated.value(1).toInt();
        insertRows(QStringLiteral("staged_themes"), idsOf(updated.value(2).toByteArray()), rating,
                   id);
        insertRows(QStringLiteral("staged_openings"), idsOf(updated.value(3).toByteArray()), rating,
                   id);
    }
    updated.finish();
    run(QStringLiteral("INSERT OR IGNORE INTO puzzle_themes SELECT theme, rating, puzzle FROM"
                       " staged_themes ORDER BY theme, rating, puzzle"));
    run(QStringLiteral("INSERT OR IGNORE INTO puzzle_openings SELECT opening, rating, puzzle FROM"
                       " staged_openings ORDER BY opening, rating, puzzle"));
    setMeta(QStringLiteral("deferred"), 0);
    commit();
    m_deferred = false;
    // The statements prepared against the set-aside tables go with them.
    m_statements.reset();
    query.finish();
    updated.clear();
    if (!query.exec(QStringLiteral("DETACH DATABASE staging")))
        fail(QStringLiteral("cannot be written"), query.lastError());
    QFile::remove(stagingPath());
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        fail(QStringLiteral("cannot be written"), query.lastError());
    query.finish();
}

void PuzzleLibrary::rollback()
{
    m_db.rollback();
}

void PuzzleLibrary::commit()
{
    if (!m_db.commit())
        fail(QStringLiteral("cannot be written"), m_db.lastError());
}

void PuzzleLibrary::setMeta(const QString &name, const QVariant &value)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta VALUES (?, ?)"));
    query.addBindValue(name);
    query.addBindValue(value);
    if (!query.exec())
        fail(QStringLiteral("cannot be written"), query.lastError());
}

PuzzleLibrary::Stored PuzzleLibrary::store(const SourcePuzzle &source, const PlayablePuzzle &puzzle)
{
    if (!m_statements)
        m_statements = std::make_unique<Statements>(m_db);
    if (!m_statements->prepared) {
        Statements &s = *m_statements;
        s.prepared =
            s.find.prepare(QStringLiteral(
                "SELECT id, source, source_id, rating, rating_deviation, popularity, plays,"
                " themes, openings, source_position, source_line FROM puzzles WHERE key = ?")) &&
            s.insert.prepare(QStringLiteral(
                "INSERT INTO puzzles (key, source, source_id, position, line, rating,"
                " rating_deviation, popularity, plays, themes, openings, source_position,"
                " source_line) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                " ON CONFLICT (key) DO NOTHING")) &&
            s.update.prepare(QStringLiteral(
                "UPDATE puzzles SET source = ?, source_id = ?, rating = ?, rating_deviation = ?,"
                " popularity = ?, plays = ?, themes = ?, openings = ?, source_position = ?,"
                " source_line = ? WHERE id = ?")) &&
            s.deleteTheme.prepare(QStringLiteral(
                "DELETE FROM puzzle_themes WHERE theme = ? AND rating = ? AND puzzle = ?")) &&
            s.deleteOpening.prepare(QStringLiteral(
                "DELETE FROM puzzle_openings WHERE opening = ? AND rating = ? AND puzzle = ?"));
        if (!s.prepared)
            fail(QStringLiteral("cannot be written"), m_db.lastError());
    }
    Statements &s = *m_statements;
    const auto run = [this](QSqlQuery &query) {
        if (!query.exec())
            fail(QStringLiteral("cannot be written"), query.lastError());
    };

    QList<int> themeIds;
    for (const QString &theme : source.themes) {
        const int id = nameId("themes", m_themeIds, theme);
        if (!themeIds.contains(id))
            themeIds.append(id);
    }
    QList<int> openingIds;
    for (const QString &opening : source.openings) {
        const int id = nameId("openings", m_openingIds, opening);
        if (!openingIds.contains(id))
            openingIds.append(id);
    }
    const int sourceId = nameId("sources", m_sourceIds, source.source);
    const int rating = source.rating.value_or(0);
    const QByteArray themes = idList(themeIds);
    const QByteArray openings = idList(openingIds);
    const QString sourceLine = source.moves.join(u' ');

    // Most puzzles of an import are new: the insert comes first, and only a puzzle already
    // there is looked up.
    s.insert.bindValue(0, qint64(puzzle.key));
    s.insert.bindValue(1, sourceId);
    s.insert.bindValue(2, source.id.isNull() ? QStringLiteral("") : source.id);
    s.insert.bindValue(3, packedPosition(puzzle.position));
    s.insert.bindValue(4, puzzle.entries.join(QString()));
    s.insert.bindValue(5, rating);
    s.insert.bindValue(6, optionalNumber(source.ratingDeviation));
    s.insert.bindValue(7, optionalNumber(source.popularity));
    s.insert.bindValue(8, optionalNumber(source.plays));
    s.insert.bindValue(9, themes);
    s.insert.bindValue(10, openings);
    s.insert.bindValue(11, source.fen);
    s.insert.bindValue(12, sourceLine);
    run(s.insert);
    if (s.insert.numRowsAffected() == 1) {
        const qint64 id = s.insert.lastInsertId().toLongLong();
        insertRows(m_deferred ? QStringLiteral("staged_themes") : QStringLiteral("puzzle_themes"),
                   themeIds, rating, id);
        insertRows(m_deferred ? QStringLiteral("staged_openings")
                              : QStringLiteral("puzzle_openings"),
                   openingIds, rating, id);
        return Stored::Added;
    }
    s.find.bindValue(0, qint64(puzzle.key));
    run(s.find);
    if (!s.find.next())
        fail(QStringLiteral("cannot be read"), s.find.lastError());

    const qint64 id = s.find.value(0).toLongLong();
    // The same puzzle from another source (a FEN line of a Lichess puzzle, say) is already
    // there; only its own source brings it up to date, so that a poorer source never wipes
    // a rating or themes.
    if (s.find.value(1).toInt() != sourceId) {
        s.find.finish();
        return Stored::Unchanged;
    }
    const int oldRating = s.find.value(3).toInt();
    const QByteArray oldThemes = s.find.value(7).toByteArray();
    const QByteArray oldOpenings = s.find.value(8).toByteArray();
    const auto same = [&](int column, const std::optional<int> &value) {
        const QVariant old = s.find.value(column);
        return old.isNull() ? !value : value && old.toInt() == *value;
    };
    const bool unchanged =
        s.find.value(1).toInt() == sourceId && s.find.value(2).toString() == source.id &&
        oldRating == rating && same(4, source.ratingDeviation) && same(5, source.popularity) &&
        same(6, source.plays) && oldThemes == themes && oldOpenings == openings &&
        s.find.value(9).toString() == source.fen && s.find.value(10).toString() == sourceLine;
    s.find.finish();
    if (unchanged)
        return Stored::Unchanged;
    s.update.bindValue(0, sourceId);
    s.update.bindValue(1, source.id.isNull() ? QStringLiteral("") : source.id);
    s.update.bindValue(2, rating);
    s.update.bindValue(3, optionalNumber(source.ratingDeviation));
    s.update.bindValue(4, optionalNumber(source.popularity));
    s.update.bindValue(5, optionalNumber(source.plays));
    s.update.bindValue(6, themes);
    s.update.bindValue(7, openings);
    s.update.bindValue(8, source.fen);
    s.update.bindValue(9, sourceLine);
    s.update.bindValue(10, id);
    run(s.update);
    if (m_deferred) {
        // Its rows are made again from what it holds when the import is done.
        QSqlQuery mark(m_db);
        mark.prepare(QStringLiteral("INSERT OR IGNORE INTO staged_updates VALUES (?)"));
        mark.addBindValue(id);
        run(mark);
        return Stored::Updated;
    }
    const auto replace = [&](QSqlQuery &remove, const QString &table, const QByteArray &before,
                             const QList<int> &after) {
        if (before == idList(after) && oldRating == rating)
            return;
        for (const int old : idsOf(before)) {
            remove.bindValue(0, old);
            remove.bindValue(1, oldRating);
            remove.bindValue(2, id);
            run(remove);
        }
        insertRows(table, after, rating, id);
    };
    replace(s.deleteTheme, QStringLiteral("puzzle_themes"), oldThemes, themeIds);
    replace(s.deleteOpening, QStringLiteral("puzzle_openings"), oldOpenings, openingIds);
    return Stored::Updated;
}

void PuzzleLibrary::insertRows(const QString &table, const QList<int> &ids, int rating,
                               qint64 puzzle)
{
    if (ids.isEmpty())
        return;
    if (!m_statements)
        m_statements = std::make_unique<Statements>(m_db);
    auto &statements = m_statements->insertRows;
    auto found = statements.find({table, int(ids.size())});
    if (found == statements.end()) {
        QStringList rows;
        for (qsizetype i = 0; i < ids.size(); ++i)
            rows << QStringLiteral("(?, ?, ?)");
        QSqlQuery query(m_db);
        if (!query.prepare(
                QStringLiteral("INSERT OR IGNORE INTO %1 VALUES %2").arg(table, rows.join(u','))))
            fail(QStringLiteral("cannot be written"), query.lastError());
        found = statements.insert({table, int(ids.size())}, query);
    }
    QSqlQuery &query = *found;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        query.bindValue(int(i * 3), ids[i]);
        query.bindValue(int(i * 3 + 1), rating);
        query.bindValue(int(i * 3 + 2), puzzle);
    }
    if (!query.exec())
        fail(QStringLiteral("cannot be written"), query.lastError());
}

qint64 PuzzleLibrary::resumeLine(const QString &path, qint64 size, qint64 modified)
{
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT size, modified, line, finished FROM imports WHERE path = ?"));
    query.addBindValue(path);
    if (!query.exec())
        fail(QStringLiteral("cannot be read"), query.lastError());
    if (!query.next() || query.value(3).toBool() || query.value(0).toLongLong() != size ||
        query.value(1).toLongLong() != modified)
        return 0;
    return query.value(2).toLongLong();
}

void PuzzleLibrary::setImportLine(const QString &path, qint64 size, qint64 modified, qint64 line,
                                  bool finished)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO imports VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(path);
    query.addBindValue(size);
    query.addBindValue(modified);
    query.addBindValue(line);
    query.addBindValue(finished ? 1 : 0);
    if (!query.exec())
        fail(QStringLiteral("cannot be written"), query.lastError());
}

void PuzzleLibrary::rebuildCounts()
{
    foldDeferred();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT MIN(rating), MAX(rating) FROM puzzles")) ||
        !query.next())
        fail(QStringLiteral("cannot be read"), query.lastError());
    const int lowest = query.value(0).toInt();
    const int highest = std::max(lowest, query.value(1).toInt());
    query.finish();
    const int ratings = highest - lowest + 1;
    int themes = 1;
    for (const int id : std::as_const(m_themeIds))
        themes = std::max(themes, id + 1);
    const int paired = std::min(themes, PairThemes);
    // Singles (theme 0: every puzzle) and, for the first themes, pairs a < b.
    std::vector<quint32> singles(size_t(themes) * size_t(ratings));
    std::vector<quint32> pairs(size_t(paired) * size_t(paired - 1) / 2 * size_t(ratings));
    const auto pairIndex = [&](int a, int b) {
        // Row a holds the pairs (a, a+1 .. paired-1).
        return size_t(a) * size_t(2 * paired - a - 1) / 2 + size_t(b - a - 1);
    };
    if (!query.exec(QStringLiteral("SELECT rating, themes FROM puzzles")))
        fail(QStringLiteral("cannot be read"), query.lastError());
    while (query.next()) {
        const size_t rating = size_t(query.value(0).toInt() - lowest);
        ++singles[rating];
        const QList<int> ids = idsOf(query.value(1).toByteArray());
        for (qsizetype i = 0; i < ids.size(); ++i) {
            ++singles[size_t(ids[i]) * size_t(ratings) + rating];
            for (qsizetype j = 0; j < ids.size(); ++j) {
                if (ids[i] < ids[j] && ids[j] < paired)
                    ++pairs[pairIndex(ids[i], ids[j]) * size_t(ratings) + rating];
            }
        }
    }
    query.finish();

    if (!m_db.transaction())
        fail(QStringLiteral("cannot be written"), m_db.lastError());
    if (!query.exec(QStringLiteral("DELETE FROM theme_counts")))
        fail(QStringLiteral("cannot be written"), query.lastError());
    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral("INSERT INTO theme_counts VALUES (?, ?, ?, ?)"));
    const auto write = [&](int a, int b, const quint32 *counts) {
        for (int r = 0; r < ratings; ++r) {
            if (counts[r] == 0)
                continue;
            insert.bindValue(0, a);
            insert.bindValue(1, b);
            insert.bindValue(2, r + lowest);
            insert.bindValue(3, counts[r]);
            if (!insert.exec())
                fail(QStringLiteral("cannot be written"), insert.lastError());
        }
    };
    for (int a = 0; a < themes; ++a)
        write(a, a, &singles[size_t(a) * size_t(ratings)]);
    for (int a = 1; a < paired; ++a) {
        for (int b = a + 1; b < paired; ++b)
            write(a, b, &pairs[pairIndex(a, b) * size_t(ratings)]);
    }
    setMeta(QStringLiteral("counts_fresh"), 1);
    commit();
    m_countsMarkedStale = false;
    // The log of a large import is folded into the file and emptied, so that the library
    // takes no more room than its pages.
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

bool PuzzleLibrary::countsFresh() const
{
    QSqlQuery query(m_db);
    return query.exec(QStringLiteral("SELECT value FROM meta WHERE name = 'counts_fresh'")) &&
           query.next() && query.value(0).toInt() == 1;
}

qint64 PuzzleLibrary::puzzleCount() const
{
    return count(LibraryCriteria());
}

QString PuzzleLibrary::matchSql(const LibraryCriteria &criteria, const QString &band,
                                QList<QVariant> *values) const
{
    // The rows (puzzle, rating) of the matching puzzles, driven from the smallest index that
    // holds them: the opening's, a theme's, or the ratings of every puzzle. `band` is the
    // condition on "rating".
    QList<int> themes;
    bool unknownTheme = false;
    for (const QString &name : criteria.themes) {
        if (const auto found = m_themeIds.constFind(name); found != m_themeIds.constEnd())
            themes.append(*found);
        else
            unknownTheme = true;
    }
    const auto idText = [](const QList<int> &ids) {
        QStringList texts;
        for (const int id : ids)
            texts << QString::number(id);
        return texts.join(u',');
    };
    const QString nothing = QStringLiteral("SELECT 0 AS puzzle, 0 AS rating WHERE 0");
    if ((criteria.allThemes && unknownTheme) || (!criteria.themes.isEmpty() && themes.isEmpty()))
        return nothing;
    int opening = 0;
    if (!criteria.opening.isEmpty()) {
        opening = m_openingIds.value(criteria.opening);
        if (opening == 0)
            return nothing;
    }
    QString driver;
    QStringList conditions;
    const auto themeExists = [&](const QString &ids) {
        return QStringLiteral("EXISTS (SELECT 1 FROM puzzle_themes t WHERE t.theme IN (%1) AND "
                              "t.rating = d.rating AND t.puzzle = d.puzzle)")
            .arg(ids);
    };
    if (opening != 0) {
        driver = QStringLiteral("SELECT puzzle, rating FROM puzzle_openings WHERE opening = %1")
                     .arg(opening);
        if (criteria.allThemes) {
            for (const int theme : themes)
                conditions << themeExists(QString::number(theme));
        } else if (!themes.isEmpty()) {
            conditions << themeExists(idText(themes));
        }
    } else if (!themes.isEmpty() && criteria.allThemes) {
        driver = QStringLiteral("SELECT puzzle, rating FROM puzzle_themes WHERE theme = %1")
                     .arg(themes.first());
        for (const int theme : themes.mid(1))
            conditions << themeExists(QString::number(theme));
    } else if (themes.size() == 1) {
        driver = QStringLiteral("SELECT puzzle, rating FROM puzzle_themes WHERE theme = %1")
                     .arg(themes.first());
    } else if (!themes.isEmpty()) {
        driver = QStringLiteral("SELECT DISTINCT puzzle, rating FROM puzzle_themes WHERE theme "
                                "IN (%1)")
                     .arg(idText(themes));
    } else {
        driver = QStringLiteral("SELECT id AS puzzle, rating FROM puzzles WHERE 1");
    }
    values->append(criteria.minRating);
    values->append(criteria.maxRating);
    QString sql =
        QStringLiteral("SELECT d.puzzle, d.rating FROM (%1 AND %2) AS d").arg(driver, band);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return sql;
}

QList<QPair<int, qint64>> PuzzleLibrary::ratingCounts(const LibraryCriteria &criteria) const
{
    QList<QPair<int, qint64>> counts;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QList<int> themes;
    bool known = true;
    for (const QString &name : criteria.themes) {
        const int id = m_themeIds.value(name);
        known = known && id != 0;
        if (id != 0 && !themes.contains(id))
            themes.append(id);
    }
    // A theme the library does not know matches nothing: with every theme asked for, no
    // puzzle at all.
    const bool matchesNothing =
        (criteria.allThemes && !known) || (!criteria.themes.isEmpty() && themes.isEmpty());
    const bool fromCounts =
        !matchesNothing && criteria.opening.isEmpty() && themes.size() <= 2 &&
        std::all_of(themes.cbegin(), themes.cend(), [](int id) { return id < PairThemes; }) &&
        countsFresh();
    if (matchesNothing)
        return counts;
    if (fromCounts) {
        QString sql;
        if (themes.size() <= 1) {
            const int theme = themes.isEmpty() ? 0 : themes.first();
            sql = QStringLiteral("SELECT rating, count FROM theme_counts WHERE theme_a = %1 AND "
                                 "theme_b = %1 AND rating BETWEEN ? AND ? ORDER BY rating")
                      .arg(theme);
        } else {
            const int a = std::min(themes[0], themes[1]);
            const int b = std::max(themes[0], themes[1]);
            // Either theme: each one's count less the puzzles that have both.
            sql = criteria.allThemes
                      ? QStringLiteral("SELECT rating, count FROM theme_counts WHERE theme_a = "
                                       "%1 AND theme_b = %2 AND rating BETWEEN ? AND ? ORDER BY "
                                       "rating")
                            .arg(a)
                            .arg(b)
                      : QStringLiteral("SELECT rating, SUM(CASE WHEN theme_a = theme_b THEN count "
                                       "ELSE -count END) FROM theme_counts WHERE ((theme_a = %1 "
                                       "AND theme_b = %1) OR (theme_a = %2 AND theme_b = %2) OR "
                                       "(theme_a = %1 AND theme_b = %2)) AND rating BETWEEN ? AND "
                                       "? GROUP BY rating ORDER BY rating")
                            .arg(a)
                            .arg(b);
        }
        query.prepare(sql);
        query.addBindValue(criteria.minRating);
        query.addBindValue(criteria.maxRating);
    } else {
        QList<QVariant> values;
        const QString sql = matchSql(criteria, QStringLiteral("rating BETWEEN ? AND ?"), &values);
        query.prepare(QStringLiteral("SELECT rating, COUNT(*) FROM (%1) GROUP BY rating ORDER BY "
                                     "rating")
                          .arg(sql));
        for (const QVariant &value : values)
            query.addBindValue(value);
    }
    if (!query.exec())
        fail(QStringLiteral("cannot be read"), query.lastError());
    while (query.next()) {
        if (const qint64 count = query.value(1).toLongLong(); count > 0)
            counts.append({query.value(0).toInt(), count});
    }
    return counts;
}

qint64 PuzzleLibrary::count(const LibraryCriteria &criteria) const
{
    qint64 total = 0;
    for (const auto &[rating, count] : ratingCounts(criteria))
        total += count;
    return total;
}

QList<qint64> PuzzleLibrary::puzzlesRated(const LibraryCriteria &criteria, int rating) const
{
    LibraryCriteria at = criteria;
    at.minRating = rating;
    at.maxRating = rating;
    QList<QVariant> values;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(matchSql(at, QStringLiteral("rating BETWEEN ? AND ?"), &values) +
                  QStringLiteral(" ORDER BY d.puzzle"));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(QStringLiteral("cannot be read"), query.lastError());
    QList<qint64> ids;
    while (query.next())
        ids.append(query.value(0).toLongLong());
    return ids;
}

LibraryPuzzle PuzzleLibrary::puzzle(qint64 id) const
{
    return puzzleWhere(QStringLiteral("p.id"), id);
}

LibraryPuzzle PuzzleLibrary::puzzleWithKey(quint64 key) const
{
    return puzzleWhere(QStringLiteral("p.key"), qint64(key));
}

LibraryPuzzle PuzzleLibrary::puzzleWhere(const QString &column, const QVariant &value) const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT p.id, p.position, p.line, p.rating, s.name, p.source_id,"
                                 " p.key, p.rating_deviation FROM puzzles p"
                                 " JOIN sources s ON s.id = p.source WHERE ") +
                  column + QStringLiteral(" = ?"));
    query.addBindValue(value);
    if (!query.exec())
        fail(QStringLiteral("cannot be read"), query.lastError());
    LibraryPuzzle puzzle;
    if (!query.next())
        return puzzle;
    puzzle.id = query.value(0).toLongLong();
    puzzle.playable.position = unpackedPosition(query.value(1).toByteArray());
    const QString line = query.value(2).toString();
    for (qsizetype i = 0; i + 4 <= line.size(); i += 4)
        puzzle.playable.entries.append(line.mid(i, 4));
    puzzle.playable.key = quint64(query.value(6).toLongLong());
    puzzle.rating = query.value(3).toInt();
    puzzle.ratingDeviation = query.value(7).toInt();
    puzzle.source = query.value(4).toString();
    puzzle.sourceId = query.value(5).toString();
    return puzzle;
}

QList<QPair<QString, qint64>> PuzzleLibrary::themeCounts() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const QString sql = countsFresh()
                            ? QStringLiteral("SELECT t.name, SUM(c.count) FROM themes t JOIN "
                                             "theme_counts c ON c.theme_a = t.id AND c.theme_b = "
                                             "t.id GROUP BY t.id ORDER BY t.name")
                            : QStringLiteral("SELECT t.name, (SELECT COUNT(*) FROM puzzle_themes "
                                             "p WHERE p.theme = t.id) FROM themes t ORDER BY "
                                             "t.name");
    if (!query.exec(sql))
        fail(QStringLiteral("cannot be read"), query.lastError());
    QList<QPair<QString, qint64>> counts;
    while (query.next()) {
        if (const qint64 count = query.value(1).toLongLong(); count > 0)
            counts.append({query.value(0).toString(), count});
    }
    return counts;
}

QList<QPair<QString, qint64>> PuzzleLibrary::openingCounts() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT o.name, (SELECT COUNT(*) FROM puzzle_openings p WHERE "
                                   "p.opening = o.id) FROM openings o ORDER BY o.name")))
        fail(QStringLiteral("cannot be read"), query.lastError());
    QList<QPair<QString, qint64>> counts;
    while (query.next()) {
        if (const qint64 count = query.value(1).toLongLong(); count > 0)
            counts.append({query.value(0).toString(), count});
    }
    return counts;
}

} // namespace plv
