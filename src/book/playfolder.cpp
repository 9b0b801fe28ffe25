// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/playfolder.h"

#include "book/bookwritelock.h"
#include "book/folderlock.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace plv {

QString PlayFolder::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Ploverly");
}

bool PlayFolder::seed(const QString &folder, QString *error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("Cannot create the play folder %1").arg(folder);
        return false;
    }
    const QDir bundled(QStringLiteral(":/books"));
    for (const QString &name : bundled.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        const QString target = folder + u'/' + name;
        if (QFile::exists(target))
            continue;
        if (!QFile::copy(bundled.filePath(name), target)) {
            *error = QStringLiteral("Cannot copy %1 into %2").arg(name, folder);
            return false;
        }
        // Resource files come out read-only; the trainer rewrites its books.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
    }
    return true;
}

bool PlayFolder::holdsBook(const QString &folder)
{
    const QDir dir(folder);
    return dir.exists(QStringLiteral("pieces1.txt")) || dir.exists(QStringLiteral("pieces2.txt"));
}

bool PlayFolder::installBook(const QString &folder, const QString &name, const QByteArray &book,
                             std::chrono::milliseconds wait,
                             const std::function<void(const QString &)> &note, QString *error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("the play folder %1 cannot be made").arg(folder);
        return false;
    }
    const QString path = QDir(folder).filePath(name);
    if (const auto player = FolderLock::player(folder)) {
        note(QStringLiteral("a trainer plays in %1 (%2); it shows the new book from its next "
                            "puzzle")
                 .arg(folder, *player));
    }
    BookWriteLock lock(folder);
    auto status = lock.lock(std::chrono::milliseconds(0));
    if (status == BookWriteLock::Status::Busy) {
        note(QStringLiteral("waiting while a trainer or another install writes the books there "
                            "(lock file %1)")
                 .arg(lock.filePath()));
        status = lock.lock(wait);
    }
    if (status == BookWriteLock::Status::Busy) {
        *error = QStringLiteral("the books in %1 are still being written after %2 seconds (lock "
                                "file %3); nothing was installed")
                     .arg(folder)
                     .arg(std::chrono::duration_cast<std::chrono::seconds>(wait).count())
                     .arg(lock.filePath());
        return false;
    }
    if (status == BookWriteLock::Status::Unusable) {
        *error = lock.problem() + QStringLiteral("; nothing was installed");
        return false;
    }

    // The old book keeps the user's progress; it stays beside the new one.
    const QString backup = path + QStringLiteral(".bak");
    if (QFile::exists(path)) {
        QFile::remove(backup);
        if (!QFile::copy(path, backup)) {
            *error = QStringLiteral("%1 cannot be kept as %2").arg(path, backup);
            return false;
        }
        note(QStringLiteral("the old %1 is kept as %2").arg(name, backup));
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
