// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace plv::test {

namespace {

// Where the settings folder waits while a file stands in its place.
QString savedFolder(const QString &settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral(".saved");
}

} // namespace

SettingsFixture::SettingsFixture()
{
    // The system scope too: QSettings falls back to it when reading.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       m_folder.filePath(QStringLiteral("system")));
    m_state.chessSet = QStringLiteral("Standard");
}

QString SettingsFixture::settingsFile() const
{
    return m_folder.filePath(QStringLiteral("Ploverly/Ploverly.conf"));
}

std::optional<QString> SettingsFixture::storedText(const QString &key) const
{
    // Read from the bytes on disk, not through QSettings, whose cache would also show
    // what was never written.
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    bool inSection = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inSection = line == QStringLiteral("[Startup]");
        else if (inSection && line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return std::nullopt;
}

void SettingsFixture::breakStore()
{
    // A file where the settings folder should be: nothing can be made inside it.
    const QString folder = QFileInfo(settingsFile()).absolutePath();
    if (QFileInfo::exists(folder)) {
        ASSERT_TRUE(QDir().rename(folder, savedFolder(settingsFile())));
    }
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
}

void SettingsFixture::repairStore()
{
    const QString folder = QFileInfo(settingsFile()).absolutePath();
    ASSERT_TRUE(QFile::remove(folder));
    if (QFileInfo::exists(savedFolder(settingsFile()))) {
        ASSERT_TRUE(QDir().rename(savedFolder(settingsFile()), folder));
    }
}

std::unique_ptr<SettingsFixture::Restart> SettingsFixture::restart() const
{
    auto run = std::make_unique<Restart>();
    run->state.chessSet = QStringLiteral("Standard");
    run->preferences.loadBoardColor();
    run->preferences.loadDragSpeed();
    run->preferences.loadChessSet();
    run->preferences.loadTalkSetting();
    run->preferences.applyTalkSetting();
    run->preferences.loadAcceptOtherWins();
    return run;
}

} // namespace plv::test
