// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/folderlock.h"

#include "book/bookwritelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plv {

namespace {

// What a lock file says about the trainer that holds it.
struct Holder
{
    qint64 pid = 0;
    QString host;
    bool onThisComputer = false;
    bool running = false; // as far as this computer can tell
};

// Nothing when the content cannot be read. The lines are QLockFile's: process id, program,
// computer name, machine id, boot id (the last two since Qt 5.10). The computer is told as
// QLockFile tells it, by its machine id where both sides have one, so that two computers of
// one name sharing a home are not taken for one. The caller has made sure that the file is
// a regular one.
std::optional<Holder> holderOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A lock file is a few short lines; anything longer is no lock file of ours.
    const QList<QByteArray> lines = file.read(4096).split('\n');
    const auto line = [&](int i) { return i < lines.size() ? lines[i] : QByteArray(); };
    Holder holder;
    bool ok = false;
    holder.pid = line(0).toLongLong(&ok);
    if (!ok || holder.pid <= 0 || lines.size() < 2)
        return std::nullopt;
    holder.host = QString::fromUtf8(line(2));
    holder.onThisComputer = holder.host.isEmpty() || holder.host == QSysInfo::machineHostName();
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (!line(3).isEmpty() && !machine.isEmpty())
        holder.onThisComputer = line(3) == machine;
    if (!holder.onThisComputer) {
        holder.running = true;
    } else if (!line(4).isEmpty() && line(4) != QSysInfo::bootUniqueId()) {
        holder.running = false; // left before this computer started again
    } else {
        // EPERM: the process runs, under another user.
        holder.running = ::kill(pid_t(holder.pid), 0) == 0 || errno == EPERM;
    }
    return holder;
}

// Removes a lock file that no process on this computer holds. A trainer holds a flock on its
// lock file from the moment it makes it, before it writes its name in, so a lock that is being
// made right now is never taken for an empty one and removed.
void removeUnheld(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat info
    {
    };
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        ::unlink(name.constData());
    ::close(descriptor);
}

QString sentence(const QString &text)
{
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace

FolderLock::FolderLock(const QString &folder)
    : m_folder(QDir(folder).absolutePath()), m_path(QDir(m_folder).filePath(fileName())),
      m_lock(m_path)
{
    // Never stale by age: a trainer may play for hours. A lock whose process is gone is
    // still recognised as stale and taken over.
    m_lock.setStaleLockTime(0);
}

FolderLock::Outcome FolderLock::tryLock(QString *message)
{
    message->clear();
    // The write lock is checked here too, so that a bad one is named once, at the start,
    // rather than never: the saves go on without it.
    QStringList problems;
    for (const QString &path : {m_path, QDir(m_folder).filePath(BookWriteLock::fileName())}) {
        if (const auto problem = lockFileProblem(path))
            problems << *problem;
    }
    const auto unlocked = [&] {
        *message = sentence(problems.join(QStringLiteral("; "))) +
                   QCoreApplication::translate(
                       "FolderLock", ". Ploverly plays without it, so a second Ploverly could "
                                     "change the same books. Remove it and start Ploverly again.");
    };
    if (lockFileProblem(m_path)) {
        unlocked();
        return Outcome::Unlocked;
    }
    if (!problems.isEmpty())
        unlocked();
    if (m_lock.tryLock(0))
        return Outcome::Taken;
    if (m_lock.error() != QLockFile::LockFailedError)
        return Outcome::Unlocked;
    const auto holder = holderOf(m_path);
    if (holder && !holder->onThisComputer) {
        *message = QCoreApplication::translate(
                       "FolderLock", "The folder %1 is locked by Ploverly on the computer \"%2\" "
                                     "(process %3; the lock file is %4). If Ploverly no longer "
                                     "runs there, play here anyway?")
                       .arg(QDir::toNativeSeparators(m_folder), holder->host)
                       .arg(holder->pid)
                       .arg(QDir::toNativeSeparators(m_path));
        return Outcome::HeldElsewhere;
    }
    if (holder && holder->running) {
        *message = QCoreApplication::translate(
                       "FolderLock", "Ploverly is already running in the folder %1 (process %2). "
                                     "Only one Ploverly can play its books at a time. If none "
                                     "runs, remove its lock file %3.")
                       .arg(QDir::toNativeSeparators(m_folder))
                       .arg(holder->pid)
                       .arg(QDir::toNativeSeparators(m_path));
        return Outcome::HeldHere;
    }
    return takeOver(message);
}

FolderLock::Outcome FolderLock::takeOver(QString *message)
{
    removeUnheld(m_path);
    if (m_lock.tryLock(0))
        return Outcome::Taken;
    if (m_lock.error() != QLockFile::LockFailedError)
        return Outcome::Unlocked;
    // Another trainer holds it after all: one that started at this very moment.
    *message = QCoreApplication::translate(
                   "FolderLock", "Ploverly is already running in the folder %1. Only one Ploverly "
                                 "can play its books at a time. If none runs, remove its lock "
                                 "file %2.")
                   .arg(QDir::toNativeSeparators(m_folder), QDir::toNativeSeparators(m_path));
    return Outcome::HeldHere;
}

std::optional<QString> FolderLock::player(const QString &folder)
{
    const QString path = QDir(folder).filePath(fileName());
    if (lockFileProblem(path))
        return std::nullopt;
    const auto holder = holderOf(path);
    if (!holder || !holder->running)
        return std::nullopt;
    if (holder->onThisComputer)
        return QCoreApplication::translate("FolderLock", "process %1 on this computer")
            .arg(holder->pid);
    return QCoreApplication::translate("FolderLock", "process %1 on the computer \"%2\"")
        .arg(holder->pid)
        .arg(holder->host);
}

} // namespace plv
