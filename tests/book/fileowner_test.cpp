// SPDX-License-Identifier: GPL-3.0-or-later
// Owners and modes of the files the program replaces and makes. Giving a file to another
// user takes root, as when root plays once in a user's folder; elsewhere these are skipped.
#include "book/bookfile.h"
#include "book/bookinstaller.h"
#include "book/playfolder.h"
#include "common/gamestate.h"
#include "support/bookfixture.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace plv;

namespace {

// Numeric ids that root can give with chown whether or not an account has them.
constexpr uid_t User = 4321;
constexpr gid_t Group = 4322;

// A failed stat marks the running test as failed but still returns, handing back the zeroed
// status.
struct stat statusOf(const QString &path)
{
    struct stat status
    {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

TEST(FileOwner, AReplacedBookKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    test::WorkingDirectory dir;
    dir.write(u"pieces1.txt"_qs, test::bookBytes(u"80"_qs, {{1, 1, QString(64, u'*'), u"0"_qs},
                                                            {1, 2, QString(64, u'*'), u"0"_qs}}));
    const QByteArray path = QFile::encodeName(dir.path() + u"/pieces1.txt");
    ASSERT_EQ(::chown(path.constData(), User, Group), 0);
    // A mode unlike the usual default, so a replacement left with the default permissions would be
    // caught.
    ASSERT_EQ(::chmod(path.constData(), 0604), 0);

    GameState state;
    state.bookFile = u"pieces1"_qs;
    state.bookPath = u"pieces1.txt"_qs;
    loadScoreTable(state);
    state.bookNumber = 1;
    state.puzzleNumber = 2;
    saveScore(state, u"X"_qs);
    // The target line "80" with CR LF is 4 bytes and each record line is 650, so 4 + 650 + 598 is
    // the score byte of puzzle 2.
    EXPECT_EQ(dir.read(u"pieces1.txt"_qs).at(4 + 650 + 598), 'X');
    // The reset replaces the file a second time, so the ownership check below covers two
    // replacements in a row.
    resetScoresInFile(state);
    EXPECT_EQ(dir.read(u"pieces1.txt"_qs).at(4 + 650 + 598), 'x');

    const struct stat status = statusOf(QFile::decodeName(path));
    EXPECT_EQ(status.st_uid, User);
    EXPECT_EQ(status.st_gid, Group);
    // Masking with 07777 drops the file-type bits and keeps only permission, setuid, setgid and
    // sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0604u);
}

TEST(FileOwner, NewFilesAndFoldersGetTheOwnerOfTheFolderTheyAreMadeIn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    QTemporaryDir home;
    // Only the home is given away; seed must create .local, .local/share and the play folder
    // beneath it.
    ASSERT_EQ(::chown(QFile::encodeName(home.path()).constData(), User, Group), 0);
    const QString folder = home.path() + u"/.local/share/Ploverly"_qs;
    QString error;
    ASSERT_TRUE(PlayFolder::seed(folder, &error)) << error.toStdString();
    BookInstaller installer(folder);
    // A zero wait makes the lock fail at once rather than wait if the write lock is already held.
    ASSERT_TRUE(installer.lock(std::chrono::milliseconds(0), &error)) << error.toStdString();
    ASSERT_TRUE(installer.install(
        1, test::bookBytes(u"80"_qs, {{1, 1, QString(64, u'*'), u"0"_qs}}), &error))
        << error.toStdString();
    // Every level that seed and install created is checked, from .local down to the installed
    // book.
    for (const QString &made :
         QStringList{home.path() + u"/.local"_qs, home.path() + u"/.local/share"_qs, folder,
                     installer.bookPath(1)}) {
        const struct stat status = statusOf(made);
        EXPECT_EQ(std::pair(status.st_uid, status.st_gid), std::pair(User, Group))
            << made.toStdString();
    }
}

} // namespace
