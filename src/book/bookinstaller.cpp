// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookinstaller.h"

#include "common/fileowner.h"
#include "common/plainfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plv {

namespace {

// The name the trainer's folder lock goes by, and how long a tool waits for another tool.
const QString LockName = QStringLiteral(".ploverly.lock");
constexpr int ToolWaitMs = 30000;

} // namespace

BookInstaller::BookInstaller(const QString &folder)
    : m_folder(folder), m_lock(QDir(folder).filePath(LockName))
{
    // As the trainer's: never stale by age, only when its process is gone.
    m_lock.setStaleLockTime(0);
}

QString BookInstaller::bookPath(int number) const
{
    return QDir(m_folder).filePath(QStringLiteral("pieces%1.txt").arg(number));
}

bool BookInstaller::lock(QString *error)
{
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("the play folder %1 cannot be made").arg(m_folder);
        return false;
    }
    if (m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError)
        return true;
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.getLockInfo(&pid, &host, &application) &&
        application != QLatin1String("ploverly-book")) {
        m_trainerRunning = true;
        return true;
    }
    if (!m_lock.tryLock(ToolWaitMs) && m_lock.error() == QLockFile::LockFailedError) {
        // Another tool that holds it this long is stuck; a trainer may have taken it over.
        m_trainerRunning = true;
    }
    return true;
}

bool BookInstaller::install(int number, const QByteArray &book, QString *error)
{
    const QString path = bookPath(number);
    // The old book keeps the user's progress; it stays beside the new one.
    const QString backup = path + QStringLiteral(".bak");
    // Both are the user's files in the folder: what stands there that is not a regular file
    // (a device, a pipe, a link to nothing, a link out of the folder) is neither written
    // through nor removed. The backup is removed before it is written again, so it may not
    // be a link at all.
    for (const QString &file : {path, backup}) {
        const QString problem = file == backup && QFileInfo(file).isSymLink()
                                    ? QStringLiteral("it is a link")
                                    : PlainFile::problem(file, m_folder);
        if (!problem.isEmpty()) {
            *error = QStringLiteral("%1 is left alone: %2; nothing was written").arg(file, problem);
            return false;
        }
    }
    if (QFile::exists(path)) {
        QFile::remove(backup);
        const FileOwner owner(backup);
        if (!QFile::copy(path, backup)) {
            *error = QStringLiteral("%1 cannot be kept as %2").arg(path, backup);
            return false;
        }
        owner.restore();
    }
    const bool written = PlainFile::write(path, book, error);
    if (!written)
        error->prepend(path + QStringLiteral(": "));
    return written;
}

} // namespace plv
