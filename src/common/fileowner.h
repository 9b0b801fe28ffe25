// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace plv {

// The owner, group and mode of a file the program replaces or makes, so that they survive
// it. A replacement is a new file renamed over the old one: it would belong to whoever runs
// the program, with the mode of their umask, and after one run as root in a user's folder
// the user could no longer read their own books.
class FileOwner
{
public:
    // Takes what `path` (followed through a link) has now. For a path with nothing there,
    // takes the owner and group of the nearest folder above it that exists, where the new
    // file (and any folders on the way to it) will be made.
    explicit FileOwner(const QString &path);

    // Gives `path`, just replaced or made, what was taken: the owner and group, and the
    // mode when the file was there before; folders made on the way since get the owner and
    // group too. Only what the process may change is changed (a user who is not root
    // cannot give a file away); nothing here fails.
    void restore() const;

private:
    QString m_path;
    bool m_existed = false;
    bool m_known = false;
    uid_t m_owner = 0;
    gid_t m_group = 0;
    mode_t m_mode = 0;
    QStringList m_newFolders; // folders not there yet on the way to the file, outermost first
};

} // namespace plv
