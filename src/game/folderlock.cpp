// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/folderlock.h"

#include <QDir>

FolderLock::FolderLock(const QString &folder)
    : m_folder(folder), m_lock(QDir(folder).filePath(fileName()))
{
    // Never stale by age: a trainer may play for hours. A lock whose process is gone is
    // still recognised as stale and taken over.
    m_lock.setStaleLockTime(0);
}

bool FolderLock::tryLock(QString *message)
{
    if (m_lock.tryLock(0))
        return true;
    if (m_lock.error() != QLockFile::LockFailedError)
        return true;
    *message = QStringLiteral("Ploverly is already running in the folder %1. Only one Ploverly "
                              "can play its books at a time.")
                   .arg(QDir::toNativeSeparators(QDir(m_folder).absolutePath()));
    return false;
}
