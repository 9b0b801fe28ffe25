// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

namespace plv {

// Writes a book file into the trainer's play folder as the trainer writes its own: under
// the folder's lock, replacing the file whole (QSaveFile), the old book kept as
// "<name>.bak" beside it.
//
// The lock: another book tool holds it only while it writes, so this one waits for it. A
// running trainer holds it for as long as it plays; then the book is written all the same
// (the trainer reads its book again before every save and puts its score into the puzzle
// it belongs to), and runningTrainer() says so, for the user to hear.
class BookInstaller
{
public:
    explicit BookInstaller(const QString &folder);

    // Makes the folder and takes (or waits for) its lock. False with `error` set when the
    // folder cannot be made.
    bool lock(QString *error);
    bool runningTrainer() const { return m_trainerRunning; }

    QString folder() const { return m_folder; }
    // "pieces1.txt" or "pieces2.txt" in the folder.
    QString bookPath(int number) const;

    // Replaces book file `number` with `book`, keeping the old one as a backup. False with
    // `error` set when either cannot be written; the old book then stays as it was.
    bool install(int number, const QByteArray &book, QString *error);

private:
    QString m_folder;
    QLockFile m_lock;
    bool m_trainerRunning = false;
};

} // namespace plv
