// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/playfolder.h"

#include "common/fileowner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace plv {

QString PlayFolder::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Ploverly");
}

// Creates the folder if needed, then copies in each bundled book that the folder lacks. It stops
// at the first failure, leaving *error set and false returned.
bool PlayFolder::seed(const QString &folder, QString *error)
{
    // Made by root for a user (sudo without -H), the folder and its books stay the user's.
    const FileOwner folderOwner(folder);
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("PlayFolder", "Cannot create the play folder %1")
                     .arg(folder);
        return false;
    }
    folderOwner.restore();
    const QDir bundled(QStringLiteral(":/books"));
    for (const QString &name : bundled.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        const QString target = folder + u'/' + name;
        // A book already there is kept, so running seed again never overwrites books the trainer
        // has rewritten.
        if (QFile::exists(target))
            continue;
        const FileOwner owner(target);
        // When a copy fails, books copied before it stay in the folder.
        if (!QFile::copy(bundled.filePath(name), target)) {
            *error = QCoreApplication::translate("PlayFolder", "Cannot copy %1 into %2")
                         .arg(name, folder);
            return false;
        }
        // Resource files come out read-only; the trainer rewrites its books.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
        owner.restore();
    }
    return true;
}

// Only these two names count. A folder holding other .txt files but neither of them reports false.
bool PlayFolder::holdsBook(const QString &folder)
{
    const QDir dir(folder);
    return dir.exists(QStringLiteral("pieces1.txt")) || dir.exists(QStringLiteral("pieces2.txt"));
}

} // namespace plv
