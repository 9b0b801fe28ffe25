// SPDX-License-Identifier: GPL-3.0-or-later
// The two locks of a play folder: the trainer's, one per folder for as long as it plays, and
// the short one that every writer of the books holds from its read to its replace.
#include "book/bookinstaller.h"
#include "book/bookwritelock.h"
#include "book/folderlock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace plv;
using namespace std::chrono_literals;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

// The kind of file at `path` (S_IFIFO, S_IFLNK, ...), not following a link.
mode_t fileType(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

qint64 endedProcess()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    EXPECT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    EXPECT_TRUE(ended.waitForFinished());
    return pid;
}

// Whatever stands at a lock file's place, a start ends with the lock taken, play without it,
// or a message: never a hang on a pipe, a read of a device, or a lock that is never given
// back. Rows name what stands at the trainer's lock (".ploverly.lock") or at the writers'
// (".ploverly-write.lock").
TEST(LockFiles, EveryKindEndsInALockOrAMessage)
{
    using Outcome = FolderLock::Outcome;
    const QByteArray otherComputer =
        "4242\nploverly\nfar-away\n0123456789abcdef0123456789abcdef\nsome-boot\n";
    const struct
    {
        const char *name;
        const char *lockName;
        std::function<void(const QString &path)> make;
        Outcome outcome;
        const char *said; // what the message says besides the lock file's name; "" for none
    } cases[] = {
        {"empty, as after a power cut", ".ploverly.lock",
         [](const QString &path) { writeFile(path, {}); }, Outcome::Taken, ""},
        {"garbage", ".ploverly.lock",
         [](const QString &path) { writeFile(path, "\x01\xfe no lock of ours\n"); }, Outcome::Taken,
         ""},
        {"left by a trainer that ended", ".ploverly.lock",
         [](const QString &path) {
             writeFile(path, QByteArray::number(endedProcess()) + "\nploverly\n" +
                                 QSysInfo::machineHostName().toUtf8() + "\n");
         },
         Outcome::Taken, ""},
        {"another computer's", ".ploverly.lock",
         [&](const QString &path) { writeFile(path, otherComputer); }, Outcome::HeldElsewhere,
         "on the computer \"far-away\" (process 4242"},
        {"a pipe", ".ploverly.lock",
         [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); },
         Outcome::Unlocked, "no regular file"},
        {"a link to a device", ".ploverly.lock",
         [](const QString &path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
         Outcome::Unlocked, "is a link"},
        {"a link to nothing", ".ploverly.lock",
         [](const QString &path) { ASSERT_TRUE(QFile::link(path + u".gone", path)); },
         Outcome::Unlocked, "is a link"},
        {"the writers' lock, a pipe", ".ploverly-write.lock",
         [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); },
         Outcome::Taken, "no regular file"},
        {"the writers' lock, a link to a device", ".ploverly-write.lock",
         [](const QString &path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
         Outcome::Taken, "is a link"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString lockPath = dir.filePath(QString::fromLatin1(c.lockName));
        c.make(lockPath);
        const mode_t typeBefore = fileType(lockPath);
        FolderLock lock(dir.path());
        QString message;
        EXPECT_EQ(lock.tryLock(&message), c.outcome);
        if (*c.said == '\0') {
            EXPECT_EQ(message, QString());
        } else {
            EXPECT_TRUE(message.contains(QString::fromLatin1(c.said))) << message.toStdString();
            EXPECT_TRUE(message.contains(lockPath)) << message.toStdString();
        }

        if (c.outcome == Outcome::HeldElsewhere) {
            // The user chose to play anyway.
            EXPECT_EQ(lock.takeOver(&message), Outcome::Taken) << message.toStdString();
            EXPECT_EQ(FolderLock::player(dir.path()),
                      QStringLiteral("process %1 on this computer").arg(::getpid()));
        }
        // The writers' lock is left alone when it is no regular file, and the saves go on
        // without it.
        BookWriteLock writeLock(dir.path());
        const bool usable = QString::fromLatin1(c.lockName) == FolderLock::fileName();
        EXPECT_EQ(writeLock.lock(0ms),
                  usable ? BookWriteLock::Status::Locked : BookWriteLock::Status::Unusable);
        if (!usable) {
            EXPECT_TRUE(writeLock.problem().contains(lockPath))
                << writeLock.problem().toStdString();
        }
        if (!usable || c.outcome == Outcome::Unlocked) {
            EXPECT_EQ(fileType(lockPath), typeBefore) << "what is no lock file of ours stays";
        }
    }
}

TEST(LockFiles, OneTrainerPlaysAFolderAtATime)
{
    QTemporaryDir dir;
    FolderLock first(dir.path());
    QString message;
    ASSERT_EQ(first.tryLock(&message), FolderLock::Outcome::Taken);
    EXPECT_EQ(FolderLock::player(dir.path()),
              QStringLiteral("process %1 on this computer").arg(::getpid()));
    {
        FolderLock second(dir.path());
        EXPECT_EQ(second.tryLock(&message), FolderLock::Outcome::HeldHere);
        EXPECT_EQ(message, QStringLiteral("Ploverly is already running in the folder %1 "
                                          "(process %2). Only one Ploverly can play its books at "
                                          "a time. If none runs, remove its lock file %3.")
                               .arg(dir.path())
                               .arg(::getpid())
                               .arg(first.filePath()));
    }
    QTemporaryDir other;
    EXPECT_EQ(FolderLock::player(other.path()), std::nullopt);
    FolderLock elsewhere(other.path());
    EXPECT_EQ(elsewhere.tryLock(&message), FolderLock::Outcome::Taken);
}

TEST(BookWriteLock, OneWriterAtATime)
{
    QTemporaryDir dir;
    auto first = std::make_unique<BookWriteLock>(dir.path());
    ASSERT_EQ(first->lock(0ms), BookWriteLock::Status::Locked);
    BookWriteLock second(dir.path());
    EXPECT_EQ(second.lock(0ms), BookWriteLock::Status::Busy);

    // The book tool waits for it, and installs nothing when it does not come free.
    QStringList notes;
    QString error;
    BookInstaller waiting(dir.path(), [&](const QString &note) { notes << note; });
    EXPECT_FALSE(waiting.lock(0ms, &error));
    EXPECT_EQ(notes, QStringList{QStringLiteral("waiting while a trainer or another install "
                                                "writes the books there (lock file %1)")
                                     .arg(first->filePath())});
    EXPECT_TRUE(error.endsWith(u"nothing was installed")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pieces1.txt"))));

    first.reset(); // given back, as when its holder ends
    EXPECT_EQ(second.lock(0ms), BookWriteLock::Status::Locked);
}

TEST(BookWriteLock, AnInstallSaysThatATrainerPlaysThereAndKeepsTheOldBook)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("pieces1.txt")), "old");
    FolderLock trainer(dir.path());
    QString message;
    ASSERT_EQ(trainer.tryLock(&message), FolderLock::Outcome::Taken);
    QStringList notes;
    QString error;
    BookInstaller installer(dir.path(), [&](const QString &note) { notes << note; });
    ASSERT_TRUE(installer.lock(0ms, &error)) << error.toStdString();
    ASSERT_TRUE(installer.install(1, "new", &error)) << error.toStdString();
    EXPECT_TRUE(installer.runningTrainer());
    EXPECT_EQ(notes,
              (QStringList{QStringLiteral("a trainer plays in %1 (process %2 on this computer); "
                                          "it shows the new book from its next puzzle")
                               .arg(dir.path())
                               .arg(::getpid()),
                           QStringLiteral("the old pieces1.txt is kept as %1")
                               .arg(dir.filePath(QStringLiteral("pieces1.txt.bak")))}));
    QFile book(dir.filePath(QStringLiteral("pieces1.txt")));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    EXPECT_EQ(book.readAll(), "new");
}

} // namespace
