// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace plv {

// The per-user folder the trainer plays in when started from the desktop or by
// `make run`, so that playing never changes the bundled books.
class PlayFolder
{
public:
    // The folder under the user's data directory (XDG_DATA_HOME/Ploverly).
    static QString path();

    // Creates the folder and copies every bundled book that is missing there; books
    // already there (with the user's progress in them) are left alone. Returns false
    // with `error` set when the folder cannot be made or a book cannot be copied.
    static bool seed(const QString &folder, QString *error);

    // Whether `folder` holds a book file the trainer plays ("pieces1.txt" or
    // "pieces2.txt").
    static bool holdsBook(const QString &folder);
};

} // namespace plv
