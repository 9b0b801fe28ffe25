// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/bookwritelock.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>

namespace plv {

// Writes a book file into a play folder as the trainer writes its own: under the folder's
// BookWriteLock, replacing the file whole with its owner and mode kept, the old book kept as
// "<name>.bak" beside it. What stands there that is no regular file is left alone.
// The lock is held from lock() until the object goes, so that what a caller reads of the
// folder's books in between (the deal keeps the other book's puzzles apart) is still what
// the folder holds when the new book lands. A trainer that plays in the folder meanwhile
// shows the new book from its next puzzle: it reads its book again before every puzzle.
class BookInstaller
{
public:
    // `note` gets what the user should know on the way: a trainer plays there, a wait for
    // another writer, the old book kept.
    explicit BookInstaller(const QString &folder,
                           std::function<void(const QString &)> note = nullptr);

    // Makes the folder and takes its write lock, waiting up to `wait` (real time: the holder
    // is another process) while another writer holds it. False with `error` set when the
    // folder cannot be made, the wait ran out or the lock file is unusable; nothing may be
    // installed then.
    bool lock(std::chrono::milliseconds wait, QString *error);
    // A trainer played in the folder when lock() looked.
    bool runningTrainer() const { return m_trainerRunning; }

    QString folder() const { return m_folder; }
    // "pieces1.txt" or "pieces2.txt" in the folder.
    QString bookPath(int number) const;

    // Replaces book file `number` with `book`, keeping the old one as a backup. Needs the
    // lock. False with `error` set when either cannot be written, or is not a regular file of
    // the folder (the backup not even a link to one); the old book then stays as it was.
    bool install(int number, const QByteArray &book, QString *error);

private:
    void tell(const QString &text) const;

    QString m_folder;
    std::function<void(const QString &)> m_note;
    BookWriteLock m_lock;
    bool m_locked = false;
    bool m_trainerRunning = false;
};

} // namespace plv
