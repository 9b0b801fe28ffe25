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
#include <mutex>
#include <thread>
#include <vector>

namespace plv {

namespace {

// One puzzle read and made playable, and the line it came from.
struct Item
{
    SourcePuzzle source;
    PlayablePuzzle playable;
};

// Puzzles handed from the reading thread to the storing one, with the last line read
// before them: once they are stored, an import can go on after that line.
struct Chunk
{
    std::vector<Item> items;
    qint64 lastLine = 0;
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

    // Waits for the next chunk; false once the reader is done and everything was taken.
    bool pop(Chunk *chunk)
    {
        std::unique_lock lock(m_mutex);
        m_notEmpty.wait(lock, [&] { return !m_chunks.empty() || m_done; });
        if (m_chunks.empty())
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
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_notFull;
    std::condition_variable m_notEmpty;
    std::deque<Chunk> m_chunks;
    bool m_done = false;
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

    // Reading and checking the rules take about as long as storing: one thread reads and
    // makes each puzzle playable, this one stores them.
    ChunkQueue queue;
    const size_t chunkSize = std::min(ChunkSize, size_t(std::max(m_batchSize, 1)));
    std::atomic<qint64> bytesRead = 0;
    std::atomic<qint64> rowsRead = 0;
    QString failure;
    std::thread reader([&] {
        std::unique_ptr<PuzzleReader> format;
        const RowFilter everything;
        SourcePuzzle puzzle;
        Refusal refusal;
        Chunk chunk;
        const auto leaveOut = [&](qint64 line, const QString &reason, const QString &text) {
            auto group = std::find_if(summary.leftOut.begin(), summary.leftOut.end(),
                                      [&](const LeftOut &l) { return l.reason == reason; });
            if (group == summary.leftOut.end()) {
                summary.leftOut.append({reason, 0, {}});
                group = summary.leftOut.end() - 1;
            }
            ++group->count;
            if (group->examples.size() < ExamplesPerReason)
                group->examples.append(QStringLiteral("line %1: %2").arg(line).arg(text));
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
                switch (format->readLine(text, everything, &puzzle, &refusal)) {
                case PuzzleReader::Outcome::Puzzle:
                    break;
                case PuzzleReader::Outcome::Refused:
                    ++summary.rows;
                    leaveOut(line, refusal.reason, refusal.text);
                    return true;
                case PuzzleReader::Outcome::Failed:
                    failure = QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(refusal.text);
                    return false;
                case PuzzleReader::Outcome::Skipped:
                case PuzzleReader::Outcome::Filtered:
                    return true;
                }
                rowsRead.store(++summary.rows, std::memory_order_relaxed);
                auto playable = makePlayable(puzzle);
                if (const auto *why = std::get_if<Refusal>(&playable)) {
                    leaveOut(line, why->reason,
                             puzzle.id.isEmpty() ? why->text
                                                 : QStringLiteral("puzzle %1: %2")
                                                       .arg(quotedInput(puzzle.id), why->text));
                    return true;
                }
                chunk.items.push_back(
                    {std::move(puzzle), std::get<PlayablePuzzle>(std::move(playable))});
                if (chunk.items.size() < chunkSize)
                    return true;
                const qint64 last = chunk.lastLine;
                const bool taken = queue.push(std::move(chunk));
                chunk = Chunk();
                chunk.lastLine = last;
                return taken;
            },
            [&](qint64 line, qint64 length, const QString &start) {
                chunk.lastLine = line;
                leaveOut(line,
                         QStringLiteral("a line longer than %1 characters")
                             .arg(PuzzleLines::LongestLine),
                         QStringLiteral("the line has %1 characters: %2").arg(length).arg(start));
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
        while (queue.pop(&chunk)) {
            for (const Item &item : chunk.items) {
                if (!open) {
                    m_library.begin();
                    open = true;
                }
                switch (m_library.store(item.source, item.playable)) {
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
                queue.cancel();
                break;
            }
        }
    } catch (const Error &) {
        // A batch the library could not take is dropped whole; the batches before it stay.
        queue.cancel();
        reader.join();
        if (open)
            m_library.rollback();
        throw;
    }
    reader.join();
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
