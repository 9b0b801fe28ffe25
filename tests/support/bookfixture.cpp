// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bookfixture.h"

#include <QDir>
#include <QFile>

namespace plv::test {

// The fields take 11, 11, 64, 512 and 50 columns. leftJustified pads but does not cut, so a longer
// field pushes every later column along.
QByteArray bookBytes(const QString &target, const std::vector<BookRecord> &records)
{
    // The target comes first on its own line. toLatin1 drops characters outside Latin-1.
    QByteArray bytes = target.toLatin1() + "\r\n";
    for (const BookRecord &r : records) {
        const QString line = QString::number(r.book).leftJustified(11, u' ') +
                             QString::number(r.puzzle).leftJustified(11, u' ') +
                             r.position.leftJustified(64, u' ') + r.moves.leftJustified(512, u' ') +
                             r.score.leftJustified(50, u' ');
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes;
}

WorkingDirectory::WorkingDirectory() : m_previous(QDir::currentPath())
{
    // m_dir is declared after m_previous, so the temporary folder exists by the time the process
    // moves into it.
    QDir::setCurrent(m_dir.path());
}

WorkingDirectory::~WorkingDirectory()
{
    // This runs in the destructor body, before m_dir is destroyed, so the folder is no longer the
    // current directory when it is removed.
    QDir::setCurrent(m_previous);
}

void WorkingDirectory::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(name));
    // A short write stops the whole test binary rather than letting a test run on a truncated
    // file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(name));
}

QByteArray WorkingDirectory::read(const QString &name) const
{
    QFile file(m_dir.filePath(name));
    // A missing or unreadable file gives empty bytes, with no error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace plv::test
