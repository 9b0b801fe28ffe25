// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <functional>

class QIODevice;

namespace plv {

// Cuts an input into lines in blocks of fixed size, so that memory stays the same whatever
// the size of the input, and hands on the lines that hold content: without their CR LF or
// LF, without a UTF-8 byte-order mark at the start, blanks around them dropped, blank lines
// and lines starting with "#" skipped. A line longer than LongestLine is never held whole:
// it is counted to its end and reported as too long.
class PuzzleLines
{
public:
    // A longer line is left out unread; no puzzle needs a hundredth of it.
    static constexpr qsizetype LongestLine = 65536;

    // Called for each line of content with its number (from 1) and text; returns false to
    // stop reading.
    using LineHandler = std::function<bool(qint64 line, QByteArrayView text)>;
    // Called for each line that is too long: its number, its length and how it begins.
    using LongLineHandler = std::function<void(qint64 line, qint64 length, const QString &start)>;

    PuzzleLines(LineHandler onLine, LongLineHandler onLongLine);

    // Hears the bytes read from the device so far, now and then and at the end.
    void setProgress(std::function<void(qint64 bytes)> progress)
    {
        m_progress = std::move(progress);
    }

    // Reads `input` to its end or until the handler says stop. False with `error` set when
    // the device failed.
    bool read(QIODevice &input, QString *error);

    // The number of the last line read.
    qint64 lineNumber() const { return m_line; }

private:
    bool handle(QByteArrayView text);

    LineHandler m_onLine;
    LongLineHandler m_onLongLine;
    std::function<void(qint64)> m_progress;
    qint64 m_line = 0;
};

} // namespace plv
