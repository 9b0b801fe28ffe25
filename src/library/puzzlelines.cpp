// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/puzzlelines.h"

#include "library/puzzlereader.h"

#include <QByteArray>
#include <QIODevice>
#include <cstring>

namespace plv {

namespace {

// Strips spaces and tabs from both ends but a CR from the end only; other whitespace is kept, so a
// line of form feeds still counts as content.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.chop(1);
    return text;
}

} // namespace

PuzzleLines::PuzzleLines(LineHandler onLine, LongLineHandler onLongLine)
    : m_onLine(std::move(onLine)), m_onLongLine(std::move(onLongLine))
{
}

bool PuzzleLines::handle(QByteArrayView text)
{
    // Every line is numbered, including the ones skipped below, so the numbers given to the
    // handlers match the input's lines.
    ++m_line;
    if (text.endsWith('\r'))
        text.chop(1);
    // Only the first line can carry the byte-order mark; it is dropped before the length check, so
    // it never counts toward LongestLine.
    if (m_line == 1 && text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    // The limit applies to the untrimmed text, so surrounding blanks count toward it; a too-long
    // line counts as handled and reading goes on.
    if (text.size() > LongestLine) {
        m_onLongLine(m_line, text.size(), quotedInput(text));
        return true;
    }
    const QByteArrayView content = trimmed(text);
    if (content.isEmpty() || content.startsWith('#'))
        return true;
    return m_onLine(m_line, content);
}

bool PuzzleLines::read(QIODevice &input, QString *error)
{
    // Blocks of fixed size, cut into lines where they stand: a line longer than a block is
    // counted to its end and left out, never held whole.
    constexpr qsizetype BlockSize = 1 << 20;
    static_assert(BlockSize > LongestLine);
    QByteArray buffer(BlockSize, Qt::Uninitialized);
    char *data = buffer.data();
    // Bytes from start to filled are still unread; bytes totals everything read, and reported is
    // that total at the last progress call.
    qsizetype start = 0;
    qsizetype filled = 0;
    qint64 bytes = 0;
    qint64 reported = 0;
    // While the rest of an overlong line is skipped: its length so far and how it began.
    qint64 skipped = -1;
    QString skippedStart;
    bool atEnd = false;
    bool going = true;
    const auto lineRead = [&](QByteArrayView text) {
        if (skipped >= 0) {
            ++m_line;
            m_onLongLine(m_line, skipped + text.size(), skippedStart);
            skipped = -1;
            return true;
        }
        return handle(text);
    };
    while (going) {
        // Moves the partial line left by the previous block to the front, so the next read appends
        // its rest after it.
        if (start > 0) {
            std::memmove(data, data + start, size_t(filled - start));
            filled -= start;
            start = 0;
        }
        const qint64 count = input.read(data + filled, BlockSize - filled);
        if (count < 0) {
            if (error)
                *error = QStringLiteral("reading stopped: %1").arg(input.errorString());
            return false;
        }
        // A read of zero means the input has ended; what is already buffered is still cut into
        // lines first.
        if (count == 0) {
            atEnd = true;
        } else {
            filled += count;
            bytes += count;
        }
        while (going) {
            const auto *end =
                static_cast<const char *>(std::memchr(data + start, '\n', size_t(filled - start)));
            if (!end)
                break;
            // A handler returning false stops the loop after its own line; later lines in the
            // buffer are never handed on.
            going = lineRead(QByteArrayView(data + start, end - data - start));
            start = end - data + 1;
        }
        if (atEnd) {
            // A last line without a newline is handled when bytes remain, or when an overlong line
            // was being skipped, so that it is still reported; its result no longer matters.
            if (going && (start < filled || skipped >= 0))
                lineRead(QByteArrayView(data + start, filled - start));
            break;
        }
        // A full block with no newline is counted and thrown away, and only the first such block
        // keeps the line's start; e.g. a line of 2 MiB and 100 bytes fills two blocks (skipped = 2
        // MiB), then ends 100 bytes into the third, so it is reported as 2 MiB + 100.
        if (start == 0 && filled == BlockSize) {
            if (skipped < 0) {
                skippedStart = quotedInput(QByteArrayView(data, filled));
                skipped = 0;
            }
            skipped += filled;
            start = filled;
        }
        // Progress is reported at most once per MiB read.
        if (m_progress && bytes - reported >= (1 << 20)) {
            m_progress(bytes);
            reported = bytes;
        }
    }
    if (m_progress)
        m_progress(bytes);
    return true;
}

} // namespace plv
