// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookinstaller.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    if (QFile::exists(path)) {
        QFile::remove(backup);
        if (!QFile::copy(path, backup)) {
            *error = QStringLiteral("%1 cannot be kept as %2").arg(path, backup);
            return false;
        }
    }
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        target.write(book) != book.size() || !target.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, target.errorString());
        return false;
    }
    return true;
}

} // namespace plv
