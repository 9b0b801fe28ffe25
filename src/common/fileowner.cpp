// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/fileowner.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace plv {

namespace {

bool statusOf(const QString &path, struct stat *status)
{
    return ::stat(QFile::encodeName(path).constData(), status) == 0;
}

void giveTo(const QString &path, uid_t owner, gid_t group)
{
    struct stat status
    {
    };
    if (!statusOf(path, &status) || (status.st_uid == owner && status.st_gid == group))
        return;
    // Refused for anyone but root (or for a group the user is not in); the file then keeps
    // the runner's owner, which is the runner's own folder's owner in every usual case.
    [[maybe_unused]] const int refused = ::chown(QFile::encodeName(path).constData(), owner, group);
}

} // namespace

FileOwner::FileOwner(const QString &path) : m_path(path)
{
    struct stat status
    {
    };
    if (statusOf(path, &status)) {
        m_existed = true;
        m_known = true;
        m_owner = status.st_uid;
        m_group = status.st_gid;
        m_mode = status.st_mode & 07777;
        return;
    }
    // The folders on the way that do not exist yet, then the one that does.
    QString folder = QFileInfo(path).absolutePath();
    while (!statusOf(folder, &status)) {
        m_newFolders.prepend(folder);
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return;
        folder = parent;
    }
    m_known = true;
    m_owner = status.st_uid;
    m_group = status.st_gid;
}

void FileOwner::restore() const
{
    if (!m_known)
        return;
    for (const QString &folder : m_newFolders)
        giveTo(folder, m_owner, m_group);
    giveTo(m_path, m_owner, m_group);
    // After the owner: a change of owner clears the set-user and set-group bits.
    if (m_existed) {
        struct stat status
        {
        };
        if (statusOf(m_path, &status) && (status.st_mode & 07777) != m_mode)
            ::chmod(QFile::encodeName(m_path).constData(), m_mode);
    }
}

} // namespace plv
