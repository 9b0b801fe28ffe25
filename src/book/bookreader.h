// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/textposition.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>

namespace plv {

// One record as the reader takes it from the file: the five columns by count, whatever
// line ends they hold, then the rest of the line.
struct BookRecord
{
    enum Column
    {
        BookNumberColumn,
        PuzzleNumberColumn,
        PositionColumn,
        MovesColumn,
        ScoreColumn
    };

    QString bookNumber;   // 11 characters
    QString puzzleNumber; // 11 characters
    QString position;     // 64 characters
    QString moves;        // 512 characters
    QChar score;          // the score character; the rest of the score column is not kept
    // What followed the score character up to the line end, without the line end.
    QString rest;
    // Where each column begins; `ScoreColumn` is where the score character stands.
    std::array<TextPosition, 5> columns;
};

// Reads a book file the way the trainer reads it: the first line as the target, then
// records of 11, 11, 64, 512 and 1 characters taken by count (a line end inside these
// is taken as ordinary characters), each followed by a skip to the end of its line.
// Bytes are Latin-1, so every byte comes back as the character of the same code and
// writing the text as Latin-1 gives the bytes back unchanged. A UTF-8 byte-order mark at
// the very start is no part of the target line: it is skipped, and hasByteOrderMark()
// tells the writer to put it back.
class BookReader
{
public:
    // The largest file taken for a book: a full book as the trainer writes it (301 records
    // of 650 bytes with their line ends), with room for a target line as long as a record.
    static constexpr qint64 MaximumFileSize = qint64(301 + 1) * 650;

    // The bytes of a book file, read at once and closed. A relative name is resolved in
    // the current working directory. Only a regular file (or a link to one) of at most
    // MaximumFileSize bytes is read, so that a pipe, a device or a huge file is refused at
    // once instead of hanging or filling the memory. Raises BookError (a plv::Error) of
    // kind FileNotFound when there is no such file and FileAccess otherwise.
    static QByteArray readFile(const QString &fileName);

    // A reader of readFile(fileName).
    static BookReader fromFile(const QString &fileName);

    // Reads `content`; `fileName` is used in error texts only.
    BookReader(QByteArray content, QString fileName);

    // Whether the content began with a UTF-8 byte-order mark, which the reader skipped.
    bool hasByteOrderMark() const { return m_hasByteOrderMark; }

    // Reads the first line. Raises BookError of kind InputPastEnd when the file is empty,
    // and of kind FileAccess when its lines end in a bare LF (no CR anywhere), which would
    // otherwise read as one long target line and no records.
    QString readTargetLine();

    bool atEnd() const { return m_offset >= m_content.size(); }

    // Where the next character will be read.
    TextPosition position() const { return m_position; }

    // Reads one record. Raises BookError of kind InputPastEnd when the file ends before the
    // score character, placed where the column that is cut short begins.
    BookRecord readRecord();

    // The place just after `text` when it is read from `from`: how a position moves over
    // characters that may hold line ends. `afterCarriageReturn` says that the character
    // before `from` was a CR, so a leading LF belongs to that line end.
    static TextPosition advance(TextPosition from, QStringView text,
                                bool afterCarriageReturn = false);

private:
    // Moves past the next `count` characters and returns them.
    QString take(qsizetype count);
    QString takeCount(qsizetype count, const QString &columnName, TextPosition columnStart,
                      TextPosition recordStart);
    // Moves past the rest of the line and its line end; returns the line without it.
    QString takeLine();

    QByteArray m_content;
    QString m_fileName;
    qsizetype m_offset = 0;
    TextPosition m_position;
    bool m_afterCarriageReturn = false;
    bool m_hasByteOrderMark = false;
};

} // namespace plv
