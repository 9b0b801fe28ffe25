// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookreader.h"

#include "book/bookerror.h"
#include "common/gamestate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace plv {

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
// Errors about the file as a whole name no line.
constexpr TextPosition NoPosition{0, 0};

bool isBlankOrLineEnd(char c)
{
    return c == ' ' || c == '\t' || c == CarriageReturn || c == LineFeed;
}

// Walks a position over characters of any width; `afterCarriageReturn` says whether the
// character before was a CR and is updated for the next call.
template<typename Char>
TextPosition walk(TextPosition at, const Char *begin, const Char *end, bool &afterCarriageReturn)
{
    for (const Char *c = begin; c != end; ++c) {
        if (*c == Char(CarriageReturn)) {
            ++at.line;
            at.column = 1;
            afterCarriageReturn = true;
            continue;
        }
        if (*c != Char(LineFeed) || !afterCarriageReturn)
            ++at.column;
        afterCarriageReturn = false;
    }
    return at;
}

QString characters(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("BookReader", "1 character")
                      : QCoreApplication::translate("BookReader", "%1 characters").arg(count);
}

} // namespace

QByteArray BookReader::readFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists()) {
        // A relative name depends on the working directory, which the user may not know;
        // an absolute one already says where it was looked for.
        const QString folder = QDir::toNativeSeparators(info.absolutePath());
        QString message;
        if (info.isRelative())
            message = QCoreApplication::translate("BookReader", "file not found in the folder %1")
                          .arg(folder);
        else if (QFileInfo(info.absolutePath()).isDir())
            message = QCoreApplication::translate("BookReader", "no such file");
        else
            message = QCoreApplication::translate("BookReader",
                                                  "no such file: the folder %1 does not exist")
                          .arg(folder);
        throw BookError(Error::Kind::FileNotFound, fileName, NoPosition, message);
    }
    if (info.isDir()) {
        throw BookError(
            Error::Kind::FileAccess, fileName, NoPosition,
            QCoreApplication::translate("BookReader", "this is a folder, not a book file"));
    }
    // Opening a named pipe waits for a writer, and a device such as /dev/zero never ends:
    // either would hang the trainer before its window shows.
    if (!info.isFile()) {
        throw BookError(Error::Kind::FileAccess, fileName, NoPosition,
                        QCoreApplication::translate(
                            "BookReader", "this is not a regular file (a pipe, a device or a "
                                          "socket), so it is not read as a book"));
    }
    const auto tooLarge = [&] {
        return BookError(Error::Kind::FileAccess, fileName, NoPosition,
                         QCoreApplication::translate(
                             "BookReader", "the file is larger than a full book can be (%1 bytes "
                                           "for 301 records), so it is not read")
                             .arg(MaximumFileSize));
    };
    if (info.size() > MaximumFileSize)
        throw tooLarge();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw BookError(
            Error::Kind::FileAccess, fileName, NoPosition,
            QCoreApplication::translate("BookReader", "the file cannot be opened for reading (%1)")
                .arg(file.errorString()));
    }
    // The file may have grown since it was looked at; one byte more than the limit tells.
    QByteArray content = file.read(MaximumFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        throw BookError(Error::Kind::FileAccess, fileName, NoPosition,
                        QCoreApplication::translate("BookReader", "the file cannot be read (%1)")
                            .arg(file.errorString()));
    }
    if (content.size() > MaximumFileSize)
        throw tooLarge();
    return content;
}

BookReader BookReader::fromFile(const QString &fileName)
{
    return BookReader(readFile(fileName), fileName);
}

BookReader::BookReader(QByteArray content, QString fileName)
    : m_content(std::move(content)), m_fileName(std::move(fileName))
{
    // Editors that save as UTF-8 may put a byte-order mark first; read as Latin-1 it would
    // stand before the target percentage and make it read as 0.
    if (m_content.startsWith(ByteOrderMark)) {
        m_offset = ByteOrderMark.size();
        m_hasByteOrderMark = true;
    }
}

QString BookReader::readTargetLine()
{
    if (atEnd()) {
        throw BookError(Error::Kind::InputPastEnd, m_fileName, m_position,
                        QCoreApplication::translate(
                            "BookReader", "the file is empty; its first line must hold the target "
                                          "percentage"));
    }
    if (!m_content.contains(CarriageReturn) && m_content.contains(LineFeed)) {
        throw BookError(Error::Kind::FileAccess, m_fileName, NoPosition,
                        QCoreApplication::translate(
                            "BookReader", "the lines end with LF alone (Unix line ends); a book "
                                          "file's lines must end with CR LF"));
    }
    return takeLine();
}

BookRecord BookReader::readRecord()
{
    BookRecord record;
    const TextPosition start = m_position;
    if (m_content.size() - m_offset <
            BookNumberWidth + PuzzleNumberWidth + PositionWidth + MovesWidth + 1 &&
        std::all_of(m_content.cbegin() + m_offset, m_content.cend(), isBlankOrLineEnd)) {
        // The usual way a hand-edited file goes wrong at its end; say so plainly.
        throw BookError(Error::Kind::InputPastEnd, m_fileName, start,
                        QCoreApplication::translate(
                            "BookReader", "an empty line follows the last record; the file must "
                                          "end right after the last record's line end"));
    }
    record.columns[BookRecord::BookNumberColumn] = m_position;
    record.bookNumber =
        takeCount(BookNumberWidth, QCoreApplication::translate("BookReader", "book number"),
                  m_position, start);
    record.columns[BookRecord::PuzzleNumberColumn] = m_position;
    record.puzzleNumber =
        takeCount(PuzzleNumberWidth, QCoreApplication::translate("BookReader", "puzzle number"),
                  m_position, start);
    record.columns[BookRecord::PositionColumn] = m_position;
    record.position = takeCount(PositionWidth, QStringLiteral("position"), m_position, start);
    record.columns[BookRecord::MovesColumn] = m_position;
    record.moves = takeCount(MovesWidth, QStringLiteral("moves"), m_position, start);
    record.columns[BookRecord::ScoreColumn] = m_position;
    record.score = takeCount(1, QStringLiteral("score"), m_position, start).front();
    // The skip reads up to the next CR whatever the counted characters held, so a record
    // whose score character was a CR swallows the whole next line.
    record.rest = takeLine();
    return record;
}

TextPosition BookReader::advance(TextPosition from, QStringView text, bool afterCarriageReturn)
{
    return walk(from, text.utf16(), text.utf16() + text.size(), afterCarriageReturn);
}

QString BookReader::take(qsizetype count)
{
    const char *begin = m_content.constData() + m_offset;
    m_position = walk(m_position, begin, begin + count, m_afterCarriageReturn);
    m_offset += count;
    return QString::fromLatin1(begin, count);
}

QString BookReader::takeCount(qsizetype count, const QString &columnName, TextPosition columnStart,
                              TextPosition recordStart)
{
    const qsizetype left = m_content.size() - m_offset;
    if (left < count) {
        throw BookError(Error::Kind::InputPastEnd, m_fileName, columnStart,
                        QCoreApplication::translate(
                            "BookReader", "the file ends inside the %1 column of the record that "
                                          "begins on line %2 (%3 needed, %4 left)")
                            .arg(columnName)
                            .arg(recordStart.line)
                            .arg(characters(count))
                            .arg(left));
    }
    return take(count);
}

QString BookReader::takeLine()
{
    const qsizetype end = m_content.indexOf(CarriageReturn, m_offset);
    if (end < 0)
        return take(m_content.size() - m_offset);
    const QString text = take(end - m_offset);
    take(end + 1 < m_content.size() && m_content.at(end + 1) == LineFeed ? 2 : 1);
    return text;
}

} // namespace plv
