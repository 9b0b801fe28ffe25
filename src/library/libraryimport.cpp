// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/libraryimport.h"

#include "common/error.h"
#include "library/playablepuzzle.h"
#include "library/puzzlelibrary.h"
#include "library/puzzlelines.h"
#include "library/zstddevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace plv {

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

    std::unique_ptr<PuzzleReader> reader;
    const RowFilter everything;
    SourcePuzzle puzzle;
    Refusal refusal;
    qint64 inBatch = 0;
    qint64 lastLine = 0;
    Progress progress{0, size, 0};
    bool open = false;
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
    const auto commitBatch = [&](bool finished) {
        if (!open)
            m_library.begin();
        m_library.setImportLine(source, size, modified, lastLine, finished);
        m_library.commit();
        open = false;
        inBatch = 0;
        if (m_progress) {
            progress.rows = summary.rows;
            m_progress(progress);
        }
    };
    QString failure;
    PuzzleLines lines(
        [&](qint64 line, QByteArrayView text) {
            if (m_stop && m_stop->load(std::memory_order_relaxed)) {
                summary.stopped = true;
                return false;
            }
            // The first line of content tells the format (and holds the CSV header), so it
            // is read even where an earlier run went past it.
            if (!reader) {
                reader = PuzzleReader::create(PuzzleReader::detect(text));
                summary.format = PuzzleReader::formatName(reader->format());
            } else if (line <= summary.resumedAfter) {
                return true;
            }
            lastLine = line;
            switch (reader->readLine(text, everything, &puzzle, &refusal)) {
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
            ++summary.rows;
            const auto playable = makePlayable(puzzle);
            if (const auto *why = std::get_if<Refusal>(&playable)) {
                leaveOut(
                    line, why->reason,
                    puzzle.id.isEmpty()
                        ? why->text
                        : QStringLiteral("puzzle %1: %2").arg(quotedInput(puzzle.id), why->text));
                return true;
            }
            if (!open) {
                m_library.begin();
                open = true;
            }
            switch (m_library.store(puzzle, std::get<PlayablePuzzle>(playable))) {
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
            if (++inBatch >= m_batchSize)
                commitBatch(false);
            if (m_progress && summary.rows % 4096 == 0) {
                progress.rows = summary.rows;
                m_progress(progress);
            }
            return true;
        },
        [&](qint64 line, qint64 length, const QString &start) {
            lastLine = line;
            leaveOut(
                line,
                QStringLiteral("a line longer than %1 characters").arg(PuzzleLines::LongestLine),
                QStringLiteral("the line has %1 characters: %2").arg(length).arg(start));
        });
    lines.setProgress([&](qint64 bytes) {
        progress.bytesRead = decompressed ? decompressed->compressedBytesRead() : bytes;
        progress.rows = summary.rows;
        if (m_progress)
            m_progress(progress);
    });
    QString readError;
    bool read = false;
    try {
        read = lines.read(*input, &readError);
    } catch (const Error &) {
        // A batch the library could not take is dropped whole; the batches before it stay.
        if (open)
            m_library.rollback();
        throw;
    }
    if (!read || !failure.isEmpty()) {
        // What was read before the failure is kept, and the next run goes on from there.
        if (open)
            commitBatch(false);
        throw Error(Error::Kind::FileAccess,
                    failure.isEmpty() ? QStringLiteral("%1: %2").arg(path, readError) : failure);
    }
    commitBatch(!summary.stopped);
    if (!reader)
        summary.format = QStringLiteral("an empty file");
    return summary;
}

void LibraryImport::finish()
{
    m_library.rebuildCounts();
}

} // namespace plv
