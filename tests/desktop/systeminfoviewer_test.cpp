// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/systeminfoviewer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two PATH directories, "first" and "second", in a throw-away folder, with fake viewers.
class SystemInfoViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp stops the test if the temporary folder or either PATH directory cannot be made.
        // QTemporaryDir deletes the folder and its fake viewers when the fixture is destroyed, so
        // each test starts with two empty directories.
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("first")));
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("second")));
    }

    QString dir(const QString &name) const { return m_root.filePath(name); }

    // Writes a one-line shell script and sets only owner permissions. The execute bit is added
    // only when `executable` is true, which is how the tests tell a usable viewer from a file that
    // merely exists. A failed open is recorded by EXPECT_TRUE, but the path is still returned.
    QString makeFile(const QString &directory, const QString &name, bool executable) const
    {
        const QString path = dir(directory) + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
        return path;
    }

    QString path() const
    {
        // Gives the PATH form that find() parses: both absolute directories, "first" before
        // "second", joined by ':'.
        return dir(QStringLiteral("first")) + u':' + dir(QStringLiteral("second"));
    }

    QTemporaryDir m_root;
};

// The order of this list outranks the order of the PATH directories. In FindsTheFirstNameOnPath,
// hardinfo in "second" beats kinfocenter in "first".
const QStringList Names = {QStringLiteral("hardinfo"), QStringLiteral("kinfocenter")};

TEST_F(SystemInfoViewerTest, FindsTheFirstNameOnPath)
{
    const QString kinfocenter =
        makeFile(QStringLiteral("first"), QStringLiteral("kinfocenter"), true);
    EXPECT_EQ(SystemInfoViewer::find(path(), Names), kinfocenter);
    // A better viewer wins even from a later directory.
    const QString hardinfo = makeFile(QStringLiteral("second"), QStringLiteral("hardinfo"), true);
    EXPECT_EQ(SystemInfoViewer::find(path(), Names), hardinfo);
}

TEST_F(SystemInfoViewerTest, FindsNothingUsable)
{
    // hardinfo exists but is not executable, and kinfocenter in "second" is a directory, so
    // neither may be reported for the full PATH.
    makeFile(QStringLiteral("first"), QStringLiteral("hardinfo"), false);
    ASSERT_TRUE(QDir(dir(QStringLiteral("second"))).mkpath(QStringLiteral("kinfocenter")));
    const struct
    {
        const char *name;
        QString pathValue;
    } cases[] = {
        {"not executable, or a directory", path()},
        {"empty PATH", QString()},
        {"only separators", QStringLiteral("::")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty QString is how find() reports that no viewer was found.
        EXPECT_EQ(SystemInfoViewer::find(c.pathValue, Names), QString());
    }
}

TEST_F(SystemInfoViewerTest, SkipsRelativeAndEmptyDirectories)
{
    makeFile(QStringLiteral("first"), QStringLiteral("hardinfo"), true);
    const QString saved = QDir::currentPath();
    // The working directory becomes "first", which holds an executable hardinfo. "." and
    // "../first" would reach it if relative entries were resolved, and so would an empty entry,
    // which shells read as the current directory. Every result must still be empty.
    ASSERT_TRUE(QDir::setCurrent(dir(QStringLiteral("first"))));
    const QString found[] = {
        SystemInfoViewer::find(QStringLiteral("."), Names),
        SystemInfoViewer::find(QStringLiteral(":"), Names),
        SystemInfoViewer::find(QStringLiteral("../first"), Names),
    };
    // The working directory is restored before any check runs, because the temporary folder is
    // deleted when the test ends.
    QDir::setCurrent(saved);
    for (const QString &result : found)
        EXPECT_EQ(result, QString());
}

TEST_F(SystemInfoViewerTest, StartSystemInfo)
{
    // The only viewer is kinfocenter in "second", so a PATH of "first" alone finds nothing.
    const QString viewer = makeFile(QStringLiteral("second"), QStringLiteral("kinfocenter"), true);
    // Each case gives the PATH, what the start callback returns, the programs it expects to be
    // started, the messages it expects, and the expected return value.
    const struct
    {
        const char *name;
        QString pathValue;
        bool startWorks;
        QStringList started;
        QStringList messages;
        bool result;
    } cases[] = {
        {"no viewer",
         dir(QStringLiteral("first")),
         true,
         {},
         {SystemInfoViewer::unavailableText()},
         false},
        {"viewer found", path(), true, {viewer}, {}, true},
        {"viewer does not start",
         path(),
         false,
         {viewer},
         {SystemInfoViewer::unavailableText()},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList started;
        QStringList messages;
        // From the cases: startSystemInfo passes the found full path to the start callback. When
        // no viewer is found it never calls start. It reports unavailableText() through the
        // message callback both when nothing is found and when start returns false. It returns
        // true only when start succeeds.
        const bool result = SystemInfoViewer::startSystemInfo(
            c.pathValue, Names,
            [&](const QString &program) {
                started << program;
                return c.startWorks;
            },
            [&](const QString &text) { messages << text; });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(messages, c.messages);
    }
    // Pins the exact wording that users see.
    EXPECT_EQ(SystemInfoViewer::unavailableText(),
              QStringLiteral("System Information Is Unavailable At This Time"));
}

} // namespace
