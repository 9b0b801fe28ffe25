// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>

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

    // Puts `book` into `folder` (made when missing) as the book file `name`, keeping the
    // book there before as `name`.bak. The copy and the replace are one step under the
    // folder's BookWriteLock, waiting up to `wait` for another writer; a trainer that plays
    // in the folder meanwhile shows the new book from its next puzzle. `note` gets what the
    // user should know on the way: a trainer plays there, a wait, the old book kept. False
    // with `error` set when nothing was installed.
    static bool installBook(const QString &folder, const QString &name, const QByteArray &book,
                            std::chrono::milliseconds wait,
                            const std::function<void(const QString &)> &note, QString *error);
};

} // namespace plv
