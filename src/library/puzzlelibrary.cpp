// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/puzzlelibrary.h"

#include "common/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace plv {

namespace {

const char *const Schema[] = {
    "CREATE TABLE sources (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE themes (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE openings (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    // position: the trainer's 64 squares, two to a byte; line: the digits of the move
    // entries, two to a byte; themes and openings: their ids, one character each (the
    // character whose code is the id, so that SQL can take them apart); the source's own
    // position and line as it gave them. The indexes by key and by rating are made with
    // the theme and opening rows (foldDeferred).
    "CREATE TABLE puzzles ("
    " id INTEGER PRIMARY KEY,"
    " key INTEGER NOT NULL,"
    " rating INTEGER NOT NULL,"
    " source INTEGER NOT NULL,"
    " source_id TEXT NOT NULL,"
    " position BLOB NOT NULL,"
    " line BLOB NOT NULL,"
    " rating_deviation INTEGER,"
    " popularity INTEGER,"
    " plays INTEGER,"
    " themes TEXT NOT NULL,"
    " openings TEXT NOT NULL,"
    " source_position TEXT NOT NULL,"
    " source_line TEXT NOT NULL)",
    // The rating is repeated here so that a rating band of a theme is one range of the key.
    "CREATE TABLE puzzle_themes (theme INTEGER NOT NULL, rating INTEGER NOT NULL,"
    " puzzle INTEGER NOT NULL, PRIMARY KEY (theme, rating, puzzle)) WITHOUT ROWID",
    "CREATE TABLE puzzle_openings (opening INTEGER NOT NULL, rating INTEGER NOT NULL,"
    " puzzle INTEGER NOT NULL, PRIMARY KEY (opening, rating, puzzle)) WITHOUT ROWID",
    // Puzzles by rating: of every puzzle (theme 0 twice), of a theme (the theme twice), of
    // a pair of themes (the smaller id first); `counts` holds the number at each rating from
    // `lowest` on (ratingHistogram).
    "CREATE TABLE theme_counts (theme_a INTEGER NOT NULL, theme_b INTEGER NOT NULL,"
    " lowest INTEGER NOT NULL, counts BLOB NOT NULL,"
    " PRIMARY KEY (theme_a, theme_b)) WITHOUT ROWID",
    "CREATE TABLE imports (path TEXT PRIMARY KEY, size INTEGER NOT NULL,"
    " modified INTEGER NOT NULL, line INTEGER NOT NULL, finished INTEGER NOT NULL)",
    "CREATE TABLE meta (name TEXT PRIMARY KEY, value) WITHOUT ROWID",
    "INSERT INTO meta VALUES ('counts_fresh', 1)",
};

// Made once the rows of a first import are in: built from sorted rows, they cost a small
// part of what they cost kept up to date row by row, and their pages come out full.
const char *const Indexes[] = {
    "CREATE UNIQUE INDEX IF NOT EXISTS puzzles_by_key ON puzzles (key)",
    "CREATE INDEX IF NOT EXISTS puzzles_by_rating ON puzzles (rating)",
};

// The page cache, in KB as SQLite takes it (a negative number).
constexpr int CacheSize = -65536;

// Pairs of themes are counted among the first themes only: a dense table of them stays
// small (about 50 MB while it is built), and Lichess has fewer than that.
constexpr int PairThemes = 90;

// Theme and opening ids are characters of a text, so they stay below the surrogates.
constexpr int MostNames = 0xd7ff;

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

// The entries' digits, the first of each pair in the high half of its byte.
QByteArray packedLine(const QStringList &entries)
{
    QByteArray packed;
    packed.reserve(entries.size() * 2);
    for (const QString &entry : entries) {
        for (qsizetype i = 0; i + 1 < entry.size(); i += 2) {
            packed.append(char((entry[i].unicode() - u'0') << 4 | (entry[i + 1].unicode() - u'0')));
        }
    }
    return packed;
}

QStringList unpackedLine(const QByteArray &packed)
{
    QStringList entries;
    for (qsizetype i = 0; i + 1 < packed.size(); i += 2) {
        QString entry(4, u'0');
        for (int j = 0; j < 2; ++j) {
            const auto byte = quint8(packed[i + j]);
            entry[j * 2] = QChar(u'0' + (byte >> 4));
            entry[j * 2 + 1] = QChar(u'0' + (byte & 15));
        }
        entries.append(entry);
    }
    return entries;
}

QString idText(const QList<int> &ids)
{
    QString text;
    text.reserve(ids.size());
    for (const int id : ids)
        text.append(QChar(char16_t(id)));
    return text;
}

QList<int> idsOf(QStringView text)
{
    QList<int> ids;
    ids.reserve(text.size());
    for (const QChar c : text)
        ids.append(c.unicode());
    return ids;
}

// The number of puzzles at each rating from the lowest one with any, as LEB128 numbers:
// mostly one or two bytes each.
QByteArray ratingHistogram(const quint32 *counts, int size, int *lowest)
{
    int first = 0;
    while (first < size && counts[first] == 0)
        ++first;
    int last = size;
    while (last > first && counts[last - 1] == 0)
        --last;
    *lowest = first;
    QByteArray bytes;
    for (int i = first; i < last; ++i) {
        quint32 count = counts[i];
        do {
            const auto low = char(count & 0x7f);
            count >>= 7;
            bytes.append(count ? char(low | 0x80) : low);
        } while (count);
    }
    return bytes;
}

// Adds `sign` times the counts of a histogram to `counts`, by rating.
void addHistogram(QMap<int, qint64> &counts, int lowest, const QByteArray &bytes, int sign)
{
    int rating = lowest;
    quint32 count = 0;
    int shift = 0;
    for (const char c : bytes) {
        count |= quint32(quint8(c) & 0x7f) << shift;
        shift += 7;
        if (quint8(c) & 0x80)
            continue;
        if (count != 0)
            counts[rating] += sign * qint64(count);
        ++rating;
        count = 0;
        shift = 0;
    }
}

QVariant optionalNumber(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

} // namespace

// The keys of the puzzles of a first import, which has no index by key yet, with the row
// of each: 8 bytes a puzzle, where an index kept up to date in the file would be rewritten
// at every commit. A slot holds 32 bits of the key and the row's id; a key that matches is
// confirmed by the row itself.
class PuzzleLibrary::KeySet
{
public:
    void add(quint64 key, qint64 id)
    {
        Shard &shard = m_shards[key >> 58];
        if ((shard.used + 1) * 4 > shard.slots.size() * 3)
            grow(shard);
        place(shard, quint64(fingerprint(key)) << 32 | quint64(id));
        ++shard.used;
    }

    // The ids of the rows whose keys may be `key`.
    template<typename Visit> void candidates(quint64 key, Visit visit) const
    {
        const Shard &shard = m_shards[key >> 58];
        if (shard.slots.empty())
            return;
        const size_t mask = shard.slots.size() - 1;
        const quint32 print = fingerprint(key);
        for (size_t at = print & mask; shard.slots[at] != 0; at = (at + 1) & mask) {
            if (quint32(shard.slots[at] >> 32) == print)
                visit(qint64(quint32(shard.slots[at])));
        }
    }

private:
    struct Shard
    {
        std::vector<quint64> slots;
        size_t used = 0;
    };

    static quint32 fingerprint(quint64 key) { return quint32(key >> 26); }

    static void place(Shard &shard, quint64 slot)
    {
        const size_t mask = shard.slots.size() - 1;
        size_t at = size_t(slot >> 32) & mask;
        while (shard.slots[at] != 0)
            at = (at + 1) & mask;
        shard.slots[at] = slot;
    }

    static void grow(Shard &shard)
    {
        std::vector<quint64> old(std::max<size_t>(shard.slots.size() * 2, 1024));
        old.swap(shard.slots);
        for (const quint64 slot : old) {
            if (slot != 0)
                place(shard, slot);
        }
    }

    std::array<Shard, 64> m_shards;
};

struct PuzzleLibrary::Statements
{
    explicit Statements(const QSqlDatabase &db)
        : findByKey(db), findById(db), insert(db), insertNew(db), update(db), deleteTheme(db),
          deleteOpening(db)
    {
    }
    QSqlQuery findByKey;
    QSqlQuery findById;
    QSqlQuery insert;    // with the index by key: nothing when the key is there
    QSqlQuery insertNew; // a first import's, which knows the key is new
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
    if (version != 0 && version < SchemaVersion) {
        // The library can be made again from its sources; an older layout is not read.
        throw Error(Error::Kind::FileAccess,
                    QStringLiteral("the puzzle library %1 was written by an earlier version of "
                                   "Ploverly; remove it and import again")
                        .arg(QDir::toNativeSeparators(filePath())));
    }
    // Large reads and writes go much faster with a cache that holds the indexes' upper
    // levels; 64 MB keeps an import of millions of rows well within its memory.
    query.exec(QStringLiteral("PRAGMA cache_size = %1").arg(CacheSize));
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
        const bool empty = any.value(0).toInt() == 0;
        any.finish();
        if (empty || metaValue(QStringLiteral("deferred")).toInt() == 1) {
            if (!query.exec(QStringLiteral("PRAGMA journal_mode = TRUNCATE")))
                fail(QStringLiteral("cannot be written"), query.lastError());
            // The pragma answers with a row; a statement left open would keep the commits
            // that follow from going through.
            query.finish();
            loadNames();
            startDeferred(empty);
            return;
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
    if (ids.size() >= MostNames) {
        throw Error(Error::Kind::FileAccess,
                    QStringLiteral("the puzzle library %1 cannot take more than %2 different %3")
                        .arg(QDir::toNativeSeparators(filePath()))
                        .arg(MostNames)
                        .arg(QLatin1String(table)));
    }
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

void PuzzleLibrary::startDeferred(bool empty)
{
    // Into an empty library, the puzzles are only appended: the indexes by key and rating
    // and the theme and opening rows are made from them once at the end (foldDeferred).
    // Kept up to date row by row, each batch would rewrite most of their pages.
    if (!m_db.transaction())
        fail(QStringLiteral("cannot be written"), m_db.lastError());
    QSqlQuery query(m_db);
    if (empty) {
        // An earlier import that kept no puzzle left its indexes.
        for (const char *statement :
             {"DROP INDEX IF EXISTS puzzles_by_key", "DROP INDEX IF EXISTS puzzles_by_rating",
              "DELETE FROM puzzle_themes", "DELETE FROM puzzle_openings"}) {
            if (!query.exec(QString::fromLatin1(statement)))
                fail(QStringLiteral("cannot be written"), query.lastError());
        }
    }
    setMeta(QStringLiteral("deferred"), 1);
    commit();
    m_deferred = true;
    // A run that goes on after a stopped one knows the puzzles that one stored.
    m_keys = std::make_unique<KeySet>();
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT key, id FROM puzzles")))
        fail(QStringLiteral("cannot be read"), query.lastError());
    while (query.next())
        m_keys->add(quint64(query.value(0).toLongLong()), query.value(1).toLongLong());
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
    if (!m_deferred)
        return;
    m_keys.reset();
    m_statements.reset();
    if (!m_db.transaction())
        fail(QStringLiteral("cannot be written"), m_db.lastError());
    QSqlQuery query(m_db);
    const auto run = [&](const QString &sql) {
        if (!query.exec(sql))
            fail(QStringLiteral("cannot be written"), query.lastError());
    };
    // The sorts below take about half the time with a small cache: the runs they sort in
    // memory are as large as the cache, and small ones stay in the processor's caches.
    run(QStringLiteral("PRAGMA cache_size = -2048"));
    for (const char *statement : Indexes)
        run(QString::fromLatin1(statement));
    // The positions 1, 2, ... of the longest list of themes or openings, to take the lists
    // apart by.
    if (!query.exec(QStringLiteral("SELECT MAX(MAX(length(themes)), MAX(length(openings))) FROM "
                                   "puzzles")) ||
        !query.next())
        fail(QStringLiteral("cannot be read"), query.lastError());
    const int longest = query.value(0).toInt();
    query.finish();
    run(QStringLiteral("CREATE TEMP TABLE list_places (place INTEGER PRIMARY KEY)"));
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "%1) INSERT INTO list_places SELECT i FROM n")
            .arg(longest));
    // Sorted before they go in, the rows fill the pages of their table one after another.
    for (const auto &[table, column] :
         {std::pair{"puzzle_themes", "themes"}, std::pair{"puzzle_openings", "openings"}}) {
        run(QStringLiteral("INSERT INTO %1 SELECT unicode(substr(p.%2, l.place, 1)), p.rating, "
                           "p.id FROM puzzles p CROSS JOIN list_places l ON l.place <= "
                           "length(p.%2) ORDER BY 1, 2, 3")
                .arg(QLatin1String(table), QLatin1String(column)));
    }
    run(QStringLiteral("DROP TABLE list_places"));
    run(QStringLiteral("PRAGMA cache_size = %1").arg(CacheSize));
    setMeta(QStringLiteral("deferred"), 0);
    commit();
    m_deferred = false;
    query.finish();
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
    Statements &s = *m_statements;
    if (!s.prepared) {
        const QString columns =
            QStringLiteral("key, rating, source, source_id, position, line, rating_deviation, "
                           "popularity, plays, themes, openings, source_position, source_line");
        const QString values = QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QString found = QStringLiteral(
            "SELECT id, key, source, source_id, rating, rating_deviation, popularity, plays,"
            " themes, openings, source_position, source_line FROM puzzles WHERE ");
        s.prepared =
            s.findByKey.prepare(found + QStringLiteral("key = ?")) &&
            s.findById.prepare(found + QStringLiteral("id = ?")) &&
            s.insertNew.prepare(QStringLiteral("INSERT INTO puzzles (%1)").arg(columns) + values) &&
            (m_deferred ||
             s.insert.prepare(QStringLiteral("INSERT INTO puzzles (%1)").arg(columns) + values +
                              QStringLiteral(" ON CONFLICT (key) DO NOTHING"))) &&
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
    const QString themes = idText(themeIds);
    const QString openings = idText(openingIds);
    const QString sourceLine = source.moves.join(u' ');
    const QString sourceName = source.id.isNull() ? QStringLiteral("") : source.id;

    // Most puzzles of an import are new: the insert comes first, and only a puzzle already
    // there is looked up. A first import knows its keys (m_keys).
    const auto key = qint64(puzzle.key);
    QSqlQuery *find = nullptr;
    if (m_deferred) {
        m_keys->candidates(puzzle.key, [&](qint64 id) {
            if (find)
                return;
            s.findById.bindValue(0, id);
            run(s.findById);
            if (s.findById.next() && s.findById.value(1).toLongLong() == key)
                find = &s.findById;
            else
                s.findById.finish();
        });
    }
    QSqlQuery &insert = m_deferred ? s.insertNew : s.insert;
    if (!find) {
        insert.bindValue(0, key);
        insert.bindValue(1, rating);
        insert.bindValue(2, sourceId);
        insert.bindValue(3, sourceName);
        insert.bindValue(4, packedPosition(puzzle.position));
        insert.bindValue(5, packedLine(puzzle.entries));
        insert.bindValue(6, optionalNumber(source.ratingDeviation));
        insert.bindValue(7, optionalNumber(source.popularity));
        insert.bindValue(8, optionalNumber(source.plays));
        insert.bindValue(9, themes);
        insert.bindValue(10, openings);
        insert.bindValue(11, source.fen);
        insert.bindValue(12, sourceLine);
        run(insert);
        if (insert.numRowsAffected() == 1) {
            const qint64 id = insert.lastInsertId().toLongLong();
            if (m_deferred) {
                m_keys->add(puzzle.key, id);
            } else {
                insertRows(QStringLiteral("puzzle_themes"), themeIds, rating, id);
                insertRows(QStringLiteral("puzzle_openings"), openingIds, rating, id);
            }
            return Stored::Added;
        }
        s.findByKey.bindValue(0, key);
        run(s.findByKey);
        if (!s.findByKey.next())
            fail(QStringLiteral("cannot be read"), s.findByKey.lastError());
        find = &s.findByKey;
    }

    const qint64 id = find->value(0).toLongLong();
    // The same puzzle from another source (a FEN line of a Lichess puzzle, say) is already
    // there; only its own source brings it up to date, so that a poorer source never wipes
    // a rating or themes.
    if (find->value(2).toInt() != sourceId) {
        find->finish();
        return Stored::Unchanged;
    }
    const int oldRating = find->value(4).toInt();
    const QString oldThemes = find->value(8).toString();
    const QString oldOpenings = find->value(9).toString();
    const auto same = [&](int column, const std::optional<int> &value) {
        const QVariant old = find->value(column);
        return old.isNull() ? !value : value && old.toInt() == *value;
    };
    const bool unchanged = find->value(3).toString() == sourceName && oldRating == rating &&
                           same(5, source.ratingDeviation) && same(6, source.popularity) &&
                           same(7, source.plays) && oldThemes == themes &&
                           oldOpenings == openings && find->value(10).toString() == source.fen &&
                           find->value(11).toString() == sourceLine;
    find->finish();
    if (unchanged)
        return Stored::Unchanged;
    s.update.bindValue(0, sourceId);
    s.update.bindValue(1, sourceName);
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
    // A first import makes the theme and opening rows from the puzzles at the end.
    if (m_deferred)
        return Stored::Updated;
    const auto replace = [&](QSqlQuery &remove, const QString &table, const QString &before,
                             const QList<int> &after) {
        if (before == idText(after) && oldRating == rating)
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
        const QString ids = query.value(1).toString();
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const int a = ids[i].unicode();
            ++singles[size_t(a) * size_t(ratings) + rating];
            for (qsizetype j = 0; j < ids.size(); ++j) {
                const int b = ids[j].unicode();
                if (a < b && b < paired)
                    ++pairs[pairIndex(a, b) * size_t(ratings) + rating];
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
        int first = 0;
        const QByteArray histogram = ratingHistogram(counts, ratings, &first);
        if (histogram.isEmpty())
            return;
        insert.bindValue(0, a);
        insert.bindValue(1, b);
        insert.bindValue(2, first + lowest);
        insert.bindValue(3, histogram);
        if (!insert.exec())
            fail(QStringLiteral("cannot be written"), insert.lastError());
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
    if ((criteria.allThemes && !known) || (!criteria.themes.isEmpty() && themes.isEmpty()))
        return counts;
    const bool fromCounts =
        criteria.opening.isEmpty() && themes.size() <= 2 &&
        std::all_of(themes.cbegin(), themes.cend(), [](int id) { return id < PairThemes; }) &&
        countsFresh();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (fromCounts) {
        // Either of two themes: each one's count less the puzzles that have both.
        QList<std::tuple<int, int, int>> terms; // theme a, theme b, sign
        if (themes.size() <= 1) {
            const int theme = themes.isEmpty() ? 0 : themes.first();
            terms.append({theme, theme, 1});
        } else {
            const int a = std::min(themes[0], themes[1]);
            const int b = std::max(themes[0], themes[1]);
            if (!criteria.allThemes)
                terms << std::tuple{a, a, 1} << std::tuple{b, b, 1};
            terms.append({a, b, criteria.allThemes ? 1 : -1});
        }
        query.prepare(
            QStringLiteral("SELECT lowest, counts FROM theme_counts WHERE theme_a = ? AND "
                           "theme_b = ?"));
        QMap<int, qint64> byRating;
        for (const auto &[a, b, sign] : terms) {
            query.bindValue(0, a);
            query.bindValue(1, b);
            if (!query.exec())
                fail(QStringLiteral("cannot be read"), query.lastError());
            if (query.next())
                addHistogram(byRating, query.value(0).toInt(), query.value(1).toByteArray(), sign);
        }
        for (auto at = byRating.lowerBound(criteria.minRating);
             at != byRating.cend() && at.key() <= criteria.maxRating; ++at) {
            if (at.value() > 0)
                counts.append({at.key(), at.value()});
        }
        return counts;
    }
    QList<QVariant> values;
    const QString sql = matchSql(criteria, QStringLiteral("rating BETWEEN ? AND ?"), &values);
    query.prepare(
        QStringLiteral("SELECT rating, COUNT(*) FROM (%1) GROUP BY rating ORDER BY rating")
            .arg(sql));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(QStringLiteral("cannot be read"), query.lastError());
    while (query.next())
        counts.append({query.value(0).toInt(), query.value(1).toLongLong()});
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
                                 " p.key FROM puzzles p JOIN sources s ON s.id = p.source WHERE ") +
                  column + QStringLiteral(" = ?"));
    query.addBindValue(value);
    if (!query.exec())
        fail(QStringLiteral("cannot be read"), query.lastError());
    LibraryPuzzle puzzle;
    if (!query.next())
        return puzzle;
    puzzle.id = query.value(0).toLongLong();
    puzzle.playable.position = unpackedPosition(query.value(1).toByteArray());
    puzzle.playable.entries = unpackedLine(query.value(2).toByteArray());
    puzzle.playable.key = quint64(query.value(6).toLongLong());
    puzzle.rating = query.value(3).toInt();
    puzzle.source = query.value(4).toString();
    puzzle.sourceId = query.value(5).toString();
    return puzzle;
}

std::optional<LibraryRating> PuzzleLibrary::ratingOf(quint64 key) const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT rating, rating_deviation FROM puzzles WHERE key = ? AND "
                                 "rating_deviation IS NOT NULL"));
    query.addBindValue(qint64(key));
    if (!query.exec())
        fail(QStringLiteral("cannot be read"), query.lastError());
    if (!query.next())
        return std::nullopt;
    return LibraryRating{query.value(0).toInt(), query.value(1).toInt()};
}

QList<QPair<QString, qint64>> PuzzleLibrary::themeCounts() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QList<QPair<QString, qint64>> counts;
    if (countsFresh()) {
        if (!query.exec(QStringLiteral("SELECT t.name, c.lowest, c.counts FROM themes t JOIN "
                                       "theme_counts c ON c.theme_a = t.id AND c.theme_b = t.id "
                                       "ORDER BY t.name")))
            fail(QStringLiteral("cannot be read"), query.lastError());
        while (query.next()) {
            QMap<int, qint64> byRating;
            addHistogram(byRating, query.value(1).toInt(), query.value(2).toByteArray(), 1);
            qint64 count = 0;
            for (const qint64 n : std::as_const(byRating))
                count += n;
            if (count > 0)
                counts.append({query.value(0).toString(), count});
        }
        return counts;
    }
    if (!query.exec(QStringLiteral("SELECT t.name, (SELECT COUNT(*) FROM puzzle_themes p WHERE "
                                   "p.theme = t.id) FROM themes t ORDER BY t.name")))
        fail(QStringLiteral("cannot be read"), query.lastError());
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
