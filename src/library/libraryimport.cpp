// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/libraryimport.h"

#include "common/error.h"
#include "library/playablepuzzle.h"
#include "library/puzzlelibrary.h"
#include "library/puzzlelines.h"
#include "library/zstddevice.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace plv {

namespace {

// One line read: a puzzle as the source gives it, made playable by a checking thread, or why
// the line gives none.
struct Item
{
    qint64 line = 0;
    SourcePuzzle source;
    std::optional<PlayablePuzzle> playable;
    std::optional<Refusal> refusal;
};

// Lines handed from the reading thread to the checking ones and on to the storing one,
// with the last line read before them: once they are stored, an import can go on after
// that line. Chunks are numbered so that they are stored in the order they were read.
struct Chunk
{
    std::vector<Item> items;
    qint64 lastLine = 0;
    qint64 number = 0;
};

constexpr size_t ChunkSize = 256;
// Chunks waiting at most: the reader stays a little ahead, and memory stays small.
constexpr size_t QueuedChunks = 16;

class ChunkQueue
{
public:
    // Waits while the queue is full; false when the storing side gave up.
    bool push(Chunk chunk)
    {
        std::unique_lock lock(m_mutex);
        m_notFull.wait(lock, [&] { return m_chunks.size() < QueuedChunks || m_cancelled; });
        if (m_cancelled)
            return false;
        m_chunks.push_back(std::move(chunk));
        m_notEmpty.notify_one();
        return true;
    }

    // Waits for the next chunk; false once the reader is done and everything was taken, or
    // the storing side gave up.
    bool pop(Chunk *chunk)
    {
        std::unique_lock lock(m_mutex);
        m_notEmpty.wait(lock, [&] { return !m_chunks.empty() || m_done || m_cancelled; });
        if (m_chunks.empty() || m_cancelled)
            return false;
        *chunk = std::move(m_chunks.front());
        m_chunks.pop_front();
        m_notFull.notify_one();
        return true;
    }

    void finish()
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
        m_notEmpty.notify_all();
    }

    void cancel()
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
        m_notFull.notify_all();
        m_notEmpty.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_notFull;
    std::condition_variable m_notEmpty;
    std::deque<Chunk> m_chunks;
    bool m_done = false;
    bool m_cancelled = false;
};

// Chunks checked, handed out in the order they were read whichever thread finished first.
class CheckedChunks
{
public:
    explicit CheckedChunks(int checkers) : m_checkers(checkers) {}

    // Waits while many chunks wait to be stored, unless this is the one the storing side
    // needs next.
    void push(Chunk chunk)
    {
        std::unique_lock lock(m_mutex);
        const qint64 number = chunk.number;
        m_taken.wait(lock, [&] {
            return m_chunks.size() < QueuedChunks || number == m_next || m_cancelled;
        });
        if (m_cancelled)
            return;
        m_chunks.emplace(number, std::move(chunk));
        m_ready.notify_all();
    }

    void cancel()
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
        m_taken.notify_all();
    }

    // A checking thread has no more.
    void checkerDone()
    {
        std::lock_guard lock(m_mutex);
        --m_checkers;
        m_ready.notify_all();
    }

    // Waits for the next chunk in order; false once every checker is done and every chunk
    // was taken.
    bool pop(Chunk *chunk)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return m_chunks.count(m_next) || m_checkers == 0; });
        const auto found = m_chunks.find(m_next);
        if (found == m_chunks.end())
            return false;
        *chunk = std::move(found->second);
        m_chunks.erase(found);
        ++m_next;
        m_taken.notify_all();
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_taken;
    std::map<qint64, Chunk> m_chunks;
    qint64 m_next = 0;
    int m_checkers;
    bool m_cancelled = false;
};

} // namespace

LibraryImport::LibraryImport(PuzzleLibrary &library) : m_library(library) {}

LibraryImport::Summary LibraryImport::importFile(const QString &path)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw Error(Error::Kind::FileAccess,
                    QStringLiteral("%1: %2").arg(path, info.exists() && !info.isFile()
                                                           ? QStringLiteral("not a file")
                                                           : file.errorString()));
    }
    const QString source = info.absoluteFilePath();
    const qint64 size = info.size();
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();

    Summary summary;
    summary.resumedAfter = m_library.resumeLine(source, size, modified);
    std::unique_ptr<ZstdDevice> decompressed;
    QIODevice *input = &file;
    if (ZstdDevice::isCompressed(file)) {
        decompressed = std::make_unique<ZstdDevice>(&file);
        decompressed->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        input = decompressed.get();
    }

    // Checking the rules takes the most time: one thread reads, as many as there are
    // processors make the puzzles playable, and this one stores them in the order read.
    ChunkQueue queue;
    const int checkers = int(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
    CheckedChunks checked(checkers);
    const size_t chunkSize = std::min(ChunkSize, size_t(std::max(m_batchSize, 1)));
    std::atomic<qint64> bytesRead = 0;
    std::atomic<qint64> rowsRead = 0;
    QString failure;
    std::thread reader([&] {
        std::unique_ptr<PuzzleReader> format;
        const RowFilter everything;
        Item item;
        Refusal refusal;
        Chunk chunk;
        const auto pushChunk = [&] {
            const qint64 last = chunk.lastLine;
            const qint64 number = chunk.number;
            const bool taken = queue.push(std::move(chunk));
            chunk = Chunk();
            chunk.lastLine = last;
            chunk.number = number + 1;
            return taken;
        };
        const auto add = [&] {
            chunk.items.push_back(std::move(item));
            item = Item();
            return chunk.items.size() < chunkSize || pushChunk();
        };
        PuzzleLines lines(
            [&](qint64 line, QByteArrayView text) {
                if (m_stop && m_stop->load(std::memory_order_relaxed)) {
                    summary.stopped = true;
                    return false;
                }
                // The first line of content tells the format (and holds the CSV header), so
                // it is read even where an earlier run went past it.
                if (!format) {
                    format = PuzzleReader::create(PuzzleReader::detect(text));
                    summary.format = PuzzleReader::formatName(format->format());
                } else if (line <= summary.resumedAfter) {
                    return true;
                }
                chunk.lastLine = line;
                item.line = line;
                switch (format->readLine(text, everything, &item.source, &refusal)) {
                case PuzzleReader::Outcome::Puzzle:
                    break;
                case PuzzleReader::Outcome::Refused:
                    ++summary.rows;
                    item.refusal = refusal;
                    return add();
                case PuzzleReader::Outcome::Failed:
                    failure = QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(refusal.text);
                    return false;
                case PuzzleReader::Outcome::Skipped:
                case PuzzleReader::Outcome::Filtered:
                    return true;
                }
                rowsRead.store(++summary.rows, std::memory_order_relaxed);
                return add();
            },
            [&](qint64 line, qint64 length, const QString &start) {
                chunk.lastLine = line;
                item.line = line;
                item.refusal = Refusal{
                    QStringLiteral("a line longer than %1 characters")
                        .arg(PuzzleLines::LongestLine),
                    QStringLiteral("the line has %1 characters: %2").arg(length).arg(start)};
                add();
            });
        lines.setProgress([&](qint64 bytes) {
            bytesRead.store(decompressed ? decompressed->compressedBytesRead() : bytes,
                            std::memory_order_relaxed);
        });
        QString readError;
        if (!lines.read(*input, &readError) && failure.isEmpty())
            failure = QStringLiteral("%1: %2").arg(path, readError);
        if (failure.isEmpty())
            queue.push(std::move(chunk));
        queue.finish();
        if (!format)
            summary.format = QStringLiteral("an empty file");
    });
    std::vector<std::thread> checking;
    for (int i = 0; i < checkers; ++i) {
        checking.emplace_back([&] {
            Chunk chunk;
            while (queue.pop(&chunk)) {
                for (Item &item : chunk.items) {
                    if (item.refusal)
                        continue;
                    auto playable = makePlayable(item.source);
                    if (auto *why = std::get_if<Refusal>(&playable)) {
                        if (!item.source.id.isEmpty()) {
                            why->text = QStringLiteral("puzzle %1: %2")
                                            .arg(quotedInput(item.source.id), why->text);
                        }
                        item.refusal = std::move(*why);
                    } else {
                        item.playable = std::get<PlayablePuzzle>(std::move(playable));
                    }
                }
                checked.push(std::move(chunk));
            }
            checked.checkerDone();
        });
    }
    const auto joinAll = [&] {
        queue.cancel();
        checked.cancel();
        reader.join();
        for (std::thread &thread : checking)
            thread.join();
    };

    const auto leaveOut = [&](qint64 line, const Refusal &refusal) {
        auto group = std::find_if(summary.leftOut.begin(), summary.leftOut.end(),
                                  [&](const LeftOut &l) { return l.reason == refusal.reason; });
        if (group == summary.leftOut.end()) {
            summary.leftOut.append({refusal.reason, 0, {}});
            group = summary.leftOut.end() - 1;
        }
        ++group->count;
        if (group->examples.size() < ExamplesPerReason)
            group->examples.append(QStringLiteral("line %1: %2").arg(line).arg(refusal.text));
    };
    Progress progress{0, size, 0};
    const auto report = [&] {
        if (!m_progress)
            return;
        progress.bytesRead = bytesRead.load(std::memory_order_relaxed);
        progress.rows = rowsRead.load(std::memory_order_relaxed);
        m_progress(progress);
    };
    bool open = false;
    qint64 inBatch = 0;
    qint64 storedLine = 0;
    const auto commitBatch = [&](bool finished) {
        if (!open)
            m_library.begin();
        m_library.setImportLine(source, size, modified, storedLine, finished);
        m_library.commit();
        open = false;
        inBatch = 0;
        report();
    };
    bool stopped = false;
    try {
        Chunk chunk;
        while (checked.pop(&chunk)) {
            for (const Item &item : chunk.items) {
                if (item.refusal) {
                    leaveOut(item.line, *item.refusal);
                    continue;
                }
                if (!open) {
                    m_library.begin();
                    open = true;
                }
                switch (m_library.store(item.source, *item.playable)) {
                case PuzzleLibrary::Stored::Added:
                    ++summary.added;
                    break;
                case PuzzleLibrary::Stored::Updated:
                    ++summary.updated;
                    break;
                case PuzzleLibrary::Stored::Unchanged:
                    ++summary.unchanged;
                    break;
                }
                ++inBatch;
            }
            storedLine = chunk.lastLine;
            if (inBatch >= m_batchSize)
                commitBatch(false);
            else
                report();
            // Stopped from outside: what was stored so far is committed below, and the
            // reader gives up at its next chunk.
            if (m_stop && m_stop->load(std::memory_order_relaxed)) {
                stopped = true;
                break;
            }
        }
    } catch (const Error &) {
        // A batch the library could not take is dropped whole; the batches before it stay.
        joinAll();
        if (open)
            m_library.rollback();
        throw;
    }
    joinAll();
    summary.stopped = summary.stopped || stopped;
    // What was read before a failure is kept, and the next run goes on from there.
    commitBatch(failure.isEmpty() && !summary.stopped);
    if (!failure.isEmpty())
        throw Error(Error::Kind::FileAccess, failure);
    return summary;
}

void LibraryImport::finish()
{
    m_library.rebuildCounts();
}

} // namespace plv
