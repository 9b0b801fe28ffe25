// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookinstaller.h"

#include "book/folderlock.h"
#include "common/fileowner.h"
#include "common/plainfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plv {

BookInstaller::BookInstaller(const QString &folder, std::function<void(const QString &)> note)
    : m_folder(folder), m_note(std::move(note)), m_lock(folder)
{
}

void BookInstaller::tell(const QString &text) const
{
    if (m_note)
        m_note(text);
}

QString BookInstaller::bookPath(int number) const
{
    return QDir(m_folder).filePath(QStringLiteral("pieces%1.txt").arg(number));
}

bool BookInstaller::lock(std::chrono::milliseconds wait, QString *error)
{
    if (!QDir().mkpath(m_folder)) {
        *error = QCoreApplication::translate("BookInstaller", "the play folder %1 cannot be made")
                     .arg(m_folder);
        return false;
    }
    if (const auto player = FolderLock::player(m_folder)) {
        m_trainerRunning = true;
        tell(QCoreApplication::translate(
                 "BookInstaller", "a trainer plays in %1 (%2); it shows the new book from its next "
                                  "puzzle")
                 .arg(m_folder, *player));
    }
    auto status = m_lock.lock(std::chrono::milliseconds(0));
    if (status == BookWriteLock::Status::Busy) {
        tell(QCoreApplication::translate(
                 "BookInstaller",
                 "waiting while a trainer or another install writes the books there "
                 "(lock file %1)")
                 .arg(m_lock.filePath()));
        status = m_lock.lock(wait);
    }
    if (status == BookWriteLock::Status::Busy) {
        *error =
            QCoreApplication::translate(
                "BookInstaller", "the books in %1 are still being written after %2 seconds (lock "
                                 "file %3); nothing was installed")
                .arg(m_folder)
                .arg(std::chrono::duration_cast<std::chrono::seconds>(wait).count())
                .arg(m_lock.filePath());
        return false;
    }
    if (status == BookWriteLock::Status::Unusable) {
        *error = m_lock.problem() +
                 QCoreApplication::translate("BookInstaller", "; nothing was installed");
        return false;
    }
    m_locked = true;
    return true;
}

bool BookInstaller::install(int number, const QByteArray &book, QString *error)
{
    Q_ASSERT(m_locked);
    const QString path = bookPath(number);
    // The old book keeps the user's progress; it stays beside the new one.
    const QString backup = path + QStringLiteral(".bak");
    // Both are the user's files in the folder: what stands there that is not a regular file
    // (a device, a pipe, a link to nothing, a link out of the folder) is neither written
    // through nor removed. The backup is removed before it is written again, so it may not
    // be a link at all.
    for (const QString &file : {path, backup}) {
        const QString problem = file == backup && QFileInfo(file).isSymLink()
                                    ? QCoreApplication::translate("BookInstaller", "it is a link")
                                    : PlainFile::problem(file, m_folder);
        if (!problem.isEmpty()) {
            *error = QCoreApplication::translate("BookInstaller",
                                                 "%1 is left alone: %2; nothing was written")
                         .arg(file, problem);
            return false;
        }
    }
    if (QFile::exists(path)) {
        QFile::remove(backup);
        const FileOwner owner(backup);
        if (!QFile::copy(path, backup)) {
            *error = QCoreApplication::translate("BookInstaller", "%1 cannot be kept as %2")
                         .arg(path, backup);
            return false;
        }
        owner.restore();
        tell(QCoreApplication::translate("BookInstaller", "the old %1 is kept as %2")
                 .arg(QFileInfo(path).fileName(), backup));
    }
    // Replacing a book in use must not leave half a file behind.
    const bool written = PlainFile::write(path, book, error);
    if (!written)
        error->prepend(path + QStringLiteral(": "));
    return written;
}

} // namespace plv
