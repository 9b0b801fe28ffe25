// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookwritelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace plv {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

std::optional<QString> lockFileProblem(const QString &path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    const QString name = QDir::toNativeSeparators(path);
    if (S_ISLNK(info.st_mode))
        return QCoreApplication::translate(
                   "BookWriteLock",
                   "the lock file %1 is a link; a lock file must be a regular file")
            .arg(name);
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate(
                   "BookWriteLock",
                   "the lock file %1 is no regular file (a pipe, a device, a socket "
                   "or a folder); a lock file must be a regular file")
            .arg(name);
    return std::nullopt;
}

BookWriteLock::BookWriteLock(const QString &folder)
    : m_path(QDir(folder).absoluteFilePath(fileName()))
{
}

BookWriteLock::~BookWriteLock()
{
    // Closing the file gives the lock back.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

BookWriteLock::Status BookWriteLock::lock(std::chrono::milliseconds wait)
{
    if (const auto problem = lockFileProblem(m_path)) {
        m_problem = *problem;
        return Status::Unusable;
    }
    // Read-only is enough for flock, and lets a user lock a file that another user (root
    // playing in the user's folder) made. O_NOFOLLOW and O_NONBLOCK keep a link or a pipe put
    // there since the check above from being followed or waited on.
    m_descriptor = ::open(QFile::encodeName(m_path).constData(),
                          O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (m_descriptor < 0) {
        m_problem =
            QCoreApplication::translate("BookWriteLock", "the lock file %1 cannot be made (%2)")
                .arg(QDir::toNativeSeparators(m_path), systemError(errno));
        return Status::Unusable;
    }
    struct stat info
    {
    };
    if (::fstat(m_descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(m_descriptor);
        m_descriptor = -1;
        m_problem = lockFileProblem(m_path).value_or(
            QCoreApplication::translate("BookWriteLock", "the lock file %1 is no regular file")
                .arg(m_path));
        return Status::Unusable;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
            return Status::Locked;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK) {
            ::close(m_descriptor);
            m_descriptor = -1;
            m_problem = QCoreApplication::translate("BookWriteLock",
                                                    "the lock file %1 cannot be locked (%2)")
                            .arg(QDir::toNativeSeparators(m_path), systemError(error));
            return Status::Unusable;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            ::close(m_descriptor);
            m_descriptor = -1;
            return Status::Busy;
        }
        // Another writer holds it for the few milliseconds a book takes to write.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(5), deadline - now));
    }
}

} // namespace plv
