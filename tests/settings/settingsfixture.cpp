// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace plv::test {

namespace {

QString savedFile(const QString &settingsFile)
{
    return settingsFile + QStringLiteral(".saved");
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
    if (QFile::exists(settingsFile())) {
        ASSERT_TRUE(QFile::rename(settingsFile(), savedFile(settingsFile())));
    }
    ASSERT_TRUE(QDir().mkpath(settingsFile()));
}

void SettingsFixture::repairStore()
{
    ASSERT_TRUE(QDir(settingsFile()).removeRecursively());
    if (QFile::exists(savedFile(settingsFile()))) {
        ASSERT_TRUE(QFile::rename(savedFile(settingsFile()), settingsFile()));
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
