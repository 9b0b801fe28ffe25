// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookinstaller.h"

#include "book/folderlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
        *error = QStringLiteral("the play folder %1 cannot be made").arg(m_folder);
        return false;
    }
    if (const auto player = FolderLock::player(m_folder)) {
        m_trainerRunning = true;
        tell(QStringLiteral("a trainer plays in %1 (%2); it shows the new book from its next "
                            "puzzle")
                 .arg(m_folder, *player));
    }
    auto status = m_lock.lock(std::chrono::milliseconds(0));
    if (status == BookWriteLock::Status::Busy) {
        tell(QStringLiteral("waiting while a trainer or another install writes the books there "
                            "(lock file %1)")
                 .arg(m_lock.filePath()));
        status = m_lock.lock(wait);
    }
    if (status == BookWriteLock::Status::Busy) {
        *error = QStringLiteral("the books in %1 are still being written after %2 seconds (lock "
                                "file %3); nothing was installed")
                     .arg(m_folder)
                     .arg(std::chrono::duration_cast<std::chrono::seconds>(wait).count())
                     .arg(m_lock.filePath());
        return false;
    }
    if (status == BookWriteLock::Status::Unusable) {
        *error = m_lock.problem() + QStringLiteral("; nothing was installed");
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
    if (QFile::exists(path)) {
        QFile::remove(backup);
        if (!QFile::copy(path, backup)) {
            *error = QStringLiteral("%1 cannot be kept as %2").arg(path, backup);
            return false;
        }
        tell(QStringLiteral("the old %1 is kept as %2").arg(QFileInfo(path).fileName(), backup));
    }
    // Replacing a book in use must not leave half a file behind.
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        target.write(book) != book.size() || !target.commit()) {
        *error = path + QStringLiteral(": ") + target.errorString();
        return false;
    }
    return true;
}

} // namespace plv
