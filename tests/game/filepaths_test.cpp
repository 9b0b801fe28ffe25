// SPDX-License-Identifier: GPL-3.0-or-later
// What stands where the program writes: the settings file, the practice history, the book
// tool's output and the exported attempts, each found empty, holding garbage, a named pipe, a
// link to a device or a link to nothing. Every case ends with the file written, a message or
// a stream, and never with a hang or a device replaced by a plain file.
#include "history/practicehistory.h"
#include "history/practicestats.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace plv;

namespace {

// Which writer the case exercises.
enum class Target
{
    Settings,
    History,
    BookOutput,
    AttemptsExport,
};

// What is placed at the target path before the writer runs.
enum class Found
{
    Empty,
    Garbage,
    Pipe,
    LinkToDevice,
    LinkToNothing,
};

struct PathCase
{
    const char *name;
    Target target;
    Found found;
    const char *outcome; // "written", "message" or "stream"
};

// stat follows links, so a link to a device counts as the device; a failed stat gives false.
bool isCharacterDevice(const char *path)
{
    struct stat status
    {
    };
    return ::stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

// Puts what the case finds at `path`; the device a link leads to is `device`.
void prepare(Found found, const QString &path, const char *device)
{
    // Parent folders are made first because two targets lie in subfolders, Ploverly/ and out/.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    switch (found) {
    case Found::Empty:
    case Found::Garbage: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (found == Found::Garbage) {
            // sizeof - 1 drops the NUL the literal ends with, while the NUL written inside the
            // text is kept; 64 copies make the file several kilobytes long.
            static const char garbage[] = "\x01\x02 no setting here\n\xff\xfe\x00 nor a database\n";
            file.write(QByteArray(garbage, sizeof garbage - 1).repeated(64));
        }
        break;
    }
    case Found::Pipe:
        // A named pipe with no reader; a writer that opened it plainly could wait for ever.
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        break;
    case Found::LinkToDevice:
        ASSERT_EQ(::symlink(device, name.constData()), 0);
        break;
    case Found::LinkToNothing:
        // The link leads to path + ".target", which does not exist; the test's end fails if
        // anything was made there.
        ASSERT_EQ(::symlink(QFile::encodeName(path + u".target").constData(), name.constData()), 0);
        break;
    }
}

// How a write ended, from what is at `path` now: a regular file with `content` in it, a
// stream (the pipe or device is still there), or neither.
const char *writtenOrStreamed(const QString &path, const QByteArray &content)
{
    // A link, or anything that is not a regular file, still standing means the writer streamed
    // into it rather than replacing it; a regular file without the content is "lost", which no
    // case expects.
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return "stream";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(content) ? "written" : "lost";
}

class FoundAtThePath : public ::testing::TestWithParam<PathCase>
{
protected:
    QTemporaryDir m_dir;
    QStringList m_messages;
    QByteArray m_streamed;
    int m_reader = -1; // the reading end of a pipe, open before anything writes to it

    // The settings path is process-wide, and runSettings points it at the temporary folder, so it
    // is put back to the standard config location for later tests.
    void TearDown() override
    {
        if (m_reader >= 0)
            ::close(m_reader);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    void openReader(const QString &path)
    {
        // Read and write, so that a writer's open does not wait for a reader; the pipe
        // holds what the writers here write.
        m_reader = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
    }
    // Drains what the pipe holds. Because the reader also holds the write end, read never returns
    // end of file; with O_NONBLOCK it fails once the pipe is empty, which ends the loop.
    void readStreamed()
    {
        char buffer[65536];
        for (ssize_t got; m_reader >= 0 && (got = ::read(m_reader, buffer, sizeof buffer)) > 0;)
            m_streamed.append(buffer, got);
    }

    const char *runSettings();
    const char *runHistory();
    const char *runBookOutput();
    const char *runAttemptsExport();
};

const char *FoundAtThePath::runSettings()
{
    // Redirecting the user-scope settings path makes the store's file land at the path checked
    // next.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    const QString path = m_dir.filePath(u"Ploverly/Ploverly.conf"_qs);
    prepare(GetParam().found, path, "/dev/zero");
    SettingsStore store([this](const QString &text) { m_messages << text; });
    EXPECT_EQ(store.filePath(), path);
    // In every found case the read yields the default, because nothing already at the path holds a
    // colour.
    EXPECT_EQ(store.read(u"color"_qs, u"10079436"_qs), u"10079436"_qs);
    store.write(u"color"_qs, u"255"_qs);
    EXPECT_LE(m_messages.size(), 1);
    // A message takes precedence; otherwise the file must be a regular file now holding the
    // written value.
    return m_messages.isEmpty() ? writtenOrStreamed(path, "color=255") : "message";
}

const char *FoundAtThePath::runHistory()
{
    const QString path = m_dir.filePath(PracticeHistory::fileName());
    // A link here leads to /dev/null.
    prepare(GetParam().found, path, "/dev/null");
    {
        // The history lives only inside this block, so it is closed before the side files and the
        // stored rows are checked.
        PracticeHistory history(m_dir.path(), [this](const QString &text) { m_messages << text; });
        history.attemptJudged({u"pieces1"_qs, 1, 1, 0, QString(64, u'*'), true, u"e4"_qs, 900, 0.01,
                               u"Standard"_qs, 42});
        history.attemptJudged({u"pieces1"_qs, 1, 1, 2, QString(64, u'*'), true, u"h5"_qs, 900, 0.01,
                               u"Standard"_qs, 42});
        EXPECT_LE(m_messages.size(), 1);
    }
    // The journal and write-ahead file names a database would create beside a linked /dev/null
    // must not exist.
    for (const char *beside : {"/dev/null-wal", "/dev/null-shm", "/dev/null-journal"})
        EXPECT_FALSE(QFileInfo::exists(QString::fromLatin1(beside))) << beside;
    if (!m_messages.isEmpty())
        return "message";
    // A fresh history with no message sink reopens the file; two judged attempts must be stored.
    PracticeHistory history(m_dir.path(), {});
    EXPECT_TRUE(history.open());
    QSqlQuery query(history.database());
    return query.exec(u"SELECT COUNT(*) FROM attempts"_qs) && query.next() &&
                   query.value(0).toInt() == 2
               ? "written"
               : "lost";
}

const char *FoundAtThePath::runBookOutput()
{
    const QString path = m_dir.filePath(u"book.txt"_qs);
    prepare(GetParam().found, path, "/dev/null");
    // For a pipe the reader is opened before the tool starts, so the tool's open finds a reader.
    if (GetParam().found == Found::Pipe)
        openReader(path);
    QProcess tool;
    tool.start(
        QStringLiteral(PLOVERLY_BOOK),
        {u"import"_qs, u"-o"_qs, path, QStringLiteral(PLOVERLY_TEST_DATA "/import-fen.txt")});
    // The tool gets 30 seconds, so a write that blocks shows up as a failure rather than a hang.
    EXPECT_TRUE(tool.waitForFinished(30000));
    // The pipe is drained before the exit code is checked, so the streamed text is there whether
    // the run succeeded or not.
    readStreamed();
    // A failed run must name the output path in its error text.
    if (tool.exitCode() != 0) {
        const QString error = QString::fromLocal8Bit(tool.readAllStandardError());
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        return "message";
    }
    if (GetParam().found == Found::Pipe) {
        EXPECT_TRUE(m_streamed.startsWith("80\r\n")) << m_streamed.left(40).toStdString();
    }
    return writtenOrStreamed(path, "80\r\n1          ");
}

const char *FoundAtThePath::runAttemptsExport()
{
    // One attempt is recorded first so that the export has a row to write.
    PracticeHistory history(m_dir.path(), {});
    history.attemptJudged(
        {u"pieces1"_qs, 1, 1, 0, QString(64, u'*'), true, u"e4"_qs, 900, 0.01, u"Standard"_qs, 42});
    const QString path = m_dir.filePath(u"out/attempts.csv"_qs);
    prepare(GetParam().found, path, "/dev/null");
    if (GetParam().found == Found::Pipe)
        openReader(path);
    QString error;
    const bool done =
        PracticeStats::exportAttempts(history.filePath(), u"pieces1"_qs, PracticePeriod::All,
                                      QDate(2026, 3, 10), QTimeZone::utc(), path, &error);
    readStreamed();
    if (!done) {
        EXPECT_FALSE(error.isEmpty());
        return "message";
    }
    if (GetParam().found == Found::Pipe) {
        EXPECT_TRUE(m_streamed.startsWith("time,session,")) << m_streamed.left(40).toStdString();
    }
    return writtenOrStreamed(path, "pieces1,1,1,0");
}

TEST_P(FoundAtThePath, EndsWithAFileAMessageOrAStream)
{
    const PathCase &c = GetParam();
    const char *outcome = "";
    switch (c.target) {
    case Target::Settings:
        outcome = runSettings();
        break;
    case Target::History:
        outcome = runHistory();
        break;
    case Target::BookOutput:
        outcome = runBookOutput();
        break;
    case Target::AttemptsExport:
        outcome = runAttemptsExport();
        break;
    }
    EXPECT_STREQ(outcome, c.outcome) << m_messages.join(u'\n').toStdString();
    // Settings and history report through the message callback, and a refusal there must produce
    // exactly one message.
    if (std::string(c.outcome) == "message" &&
        (c.target == Target::Settings || c.target == Target::History)) {
        EXPECT_EQ(m_messages.size(), 1);
    }
    // The devices are still devices, and a link to nothing still leads nowhere.
    EXPECT_TRUE(isCharacterDevice("/dev/null"));
    EXPECT_TRUE(isCharacterDevice("/dev/zero"));
    // System entries are included so that a pipe or link made at a target is found too, in every
    // subfolder.
    for (QDirIterator made(m_dir.path(), {u"*.target"_qs}, QDir::AllEntries | QDir::System,
                           QDirIterator::Subdirectories);
         made.hasNext();)
        ADD_FAILURE() << "made at a link's target: " << made.next().toStdString();
}

// Settings and history write only over an empty file; the book tool and the export overwrite
// garbage, stream into a pipe or linked device, and refuse a link to nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, FoundAtThePath,
    ::testing::Values(
        PathCase{"SettingsEmpty", Target::Settings, Found::Empty, "written"},
        PathCase{"SettingsGarbage", Target::Settings, Found::Garbage, "message"},
        PathCase{"SettingsPipe", Target::Settings, Found::Pipe, "message"},
        PathCase{"SettingsLinkToDevice", Target::Settings, Found::LinkToDevice, "message"},
        PathCase{"SettingsLinkToNothing", Target::Settings, Found::LinkToNothing, "message"},
        PathCase{"HistoryEmpty", Target::History, Found::Empty, "written"},
        PathCase{"HistoryGarbage", Target::History, Found::Garbage, "message"},
        PathCase{"HistoryPipe", Target::History, Found::Pipe, "message"},
        PathCase{"HistoryLinkToDevice", Target::History, Found::LinkToDevice, "message"},
        PathCase{"HistoryLinkToNothing", Target::History, Found::LinkToNothing, "message"},
        PathCase{"BookOutputEmpty", Target::BookOutput, Found::Empty, "written"},
        PathCase{"BookOutputGarbage", Target::BookOutput, Found::Garbage, "written"},
        PathCase{"BookOutputPipe", Target::BookOutput, Found::Pipe, "stream"},
        PathCase{"BookOutputLinkToDevice", Target::BookOutput, Found::LinkToDevice, "stream"},
        PathCase{"BookOutputLinkToNothing", Target::BookOutput, Found::LinkToNothing, "message"},
        PathCase{"ExportEmpty", Target::AttemptsExport, Found::Empty, "written"},
        PathCase{"ExportGarbage", Target::AttemptsExport, Found::Garbage, "written"},
        PathCase{"ExportPipe", Target::AttemptsExport, Found::Pipe, "stream"},
        PathCase{"ExportLinkToDevice", Target::AttemptsExport, Found::LinkToDevice, "stream"},
        PathCase{"ExportLinkToNothing", Target::AttemptsExport, Found::LinkToNothing, "message"}),
    [](const ::testing::TestParamInfo<PathCase> &info) { return std::string(info.param.name); });

} // namespace
