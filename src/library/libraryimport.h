// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/puzzlereader.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace plv {

class PuzzleLibrary;

// Reads puzzle sources into the library: a Lichess CSV, FEN lines or EPD, each plain or
// compressed with zstd, one line at a time. Every puzzle is made playable (makePlayable) and
// stored by its key; what cannot be played is counted by reason.
//
// The work is committed in batches, each with the line it reached, so that a run stopped at
// any moment keeps what it committed, and the next run of the same file (same size and
// time) goes on after that line.
class LibraryImport
{
public:
    struct Progress
    {
        qint64 bytesRead = 0; // of the file as stored (compressed or not)
        qint64 totalBytes = 0;
        qint64 rows = 0;
    };

    struct LeftOut
    {
        QString reason;
        qint64 count = 0;
        // The first few, "line N: details".
        QStringList examples;
    };

    struct Summary
    {
        QString format;          // the source's format, in words
        qint64 resumedAfter = 0; // the line an earlier run had reached, 0 for a fresh start
        qint64 rows = 0;         // puzzle rows read in this run
        qint64 added = 0;
        qint64 updated = 0;
        qint64 unchanged = 0;
        QList<LeftOut> leftOut;
        bool stopped = false; // stopped before the end of the file
    };

    static constexpr int ExamplesPerReason = 3;

    explicit LibraryImport(PuzzleLibrary &library);

    // Heard about every `interval` rows and at the end of each block read.
    void setProgress(std::function<void(const Progress &)> progress)
    {
        m_progress = std::move(progress);
    }
    // Set from elsewhere (a signal handler) to stop after the current batch is committed.
    void setStopFlag(const std::atomic<bool> *stop) { m_stop = stop; }
    // Puzzles per transaction.
    void setBatchSize(int rows) { m_batchSize = rows; }

    // Reads `path` into the library. Raises plv::Error when the file cannot be read or the
    // library cannot be written; what was committed before stays.
    Summary importFile(const QString &path);

    // Builds the library's counts again; call once after the last file.
    void finish();

private:
    PuzzleLibrary &m_library;
    std::function<void(const Progress &)> m_progress;
    const std::atomic<bool> *m_stop = nullptr;
    int m_batchSize = 20000;
};

} // namespace plv
