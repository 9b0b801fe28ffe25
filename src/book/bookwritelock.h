// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <optional>

namespace plv {

// Why `path` cannot serve as a lock file: it is a link, or no regular file (a pipe, a device
// or a socket). Nothing when it is a regular file or does not exist. Only the name is looked
// at, never what it leads to: opening a pipe waits for a writer, and reading a device such as
// /dev/zero never ends.
std::optional<QString> lockFileProblem(const QString &path);

// The short lock that every writer of the books in a folder holds from reading a book to
// replacing it: the trainer's saves and resets, the book tool's installs. While one of them
// holds it, no other can slip a change in between, so none undoes another's.
// It is a lock (flock) on the file ".ploverly-write.lock" in the folder. The system gives it
// back when its holder ends, however it ends, so it is never left behind; the file stays.
class BookWriteLock
{
public:
    enum class Status
    {
        Locked,   // held until the object goes
        Busy,     // another writer still held it when the wait ran out
        Unusable, // the lock file cannot be used (see problem()): write without the lock
    };

    // The lock of the books in `folder`; nothing is taken before lock().
    explicit BookWriteLock(const QString &folder);
    ~BookWriteLock();
    BookWriteLock(const BookWriteLock &) = delete;
    BookWriteLock &operator=(const BookWriteLock &) = delete;

    // Takes the lock, waiting up to `wait` (in real time: the holder is another process)
    // while another writer holds it. Unusable when the lock file is no regular file or
    // cannot be made (a read-only folder, where no book can be written either).
    Status lock(std::chrono::milliseconds wait);

    // Why the lock was Unusable, naming the lock file.
    const QString &problem() const { return m_problem; }
    const QString &filePath() const { return m_path; }

    static QString fileName() { return QStringLiteral(".ploverly-write.lock"); }

private:
    QString m_path;
    QString m_problem;
    int m_descriptor = -1;
};

} // namespace plv
