// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second trainer from playing in the same folder: each would rewrite the book
// files from its own tables. The lock is a file in the folder that names the process
// holding it; a lock left behind by a process that no longer runs is taken over.
class FolderLock
{
public:
    // The lock of `folder`; nothing is taken before tryLock().
    explicit FolderLock(const QString &folder);

    // Takes the lock for as long as this object lives. False, with `message` set to the
    // text for the user, when another trainer plays in the folder. A folder in which no
    // lock file can be made (a read-only one) is played without a lock: there the trainer
    // cannot rewrite a book anyway, and says so when it tries.
    bool tryLock(QString *message);

    static QString fileName() { return QStringLiteral(".ploverly.lock"); }

private:
    QString m_folder;
    QLockFile m_lock;
};
