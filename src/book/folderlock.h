// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>
#include <optional>

namespace plv {

// Keeps a second trainer from playing in the same folder: each would play from its own copy
// of the books' scores. The lock is the file ".ploverly.lock" in the folder; it names the
// process and the computer that hold it, so that a lock left behind can be told from one in
// use. Writers of the books share a second, short lock (BookWriteLock) besides this one.
class FolderLock
{
public:
    enum class Outcome
    {
        Taken,         // held for as long as the object lives
        Unlocked,      // play goes on without the lock
        HeldHere,      // a trainer on this computer plays in the folder
        HeldElsewhere, // a trainer on another computer may play there: ask, then takeOver()
    };

    // The lock of `folder`; nothing is taken before tryLock().
    explicit FolderLock(const QString &folder);

    // Takes the lock. A lock file whose content cannot be read (empty after a power cut, or
    // garbage) or whose process is gone from this computer is taken over. A lock file that is
    // a link or no regular file is left alone and never opened: play goes on Unlocked. So it
    // does in a folder where no lock file can be made (a read-only one): there the trainer
    // cannot rewrite a book anyway, and says so when it tries.
    // `message` is set to the text for the user, empty when there is nothing to say: why play
    // goes on without a lock, who holds it (HeldHere), or the question whether to play anyway
    // (HeldElsewhere). Every text names the lock file, so that a user knows what to remove.
    Outcome tryLock(QString *message);

    // After HeldElsewhere, when the user chose to play anyway: removes the other computer's
    // lock and takes it. Outcomes and messages as tryLock's, never HeldElsewhere.
    Outcome takeOver(QString *message);

    // Which trainer plays in `folder`, in words for the user ("process 1234 on this
    // computer"), or nothing when none does as far as can be told. The lock is only looked
    // at, not taken.
    static std::optional<QString> player(const QString &folder);

    static QString fileName() { return QStringLiteral(".ploverly.lock"); }
    const QString &filePath() const { return m_path; }

private:
    QString m_folder;
    QString m_path;
    QLockFile m_lock;
};

} // namespace plv
