// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsstore.h"

#include "common/error.h"
#include "common/fileowner.h"
#include "common/plainfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <utility>

namespace plv {

namespace {

const QString Organisation = QStringLiteral("Ploverly");
const QString Application = QStringLiteral("Ploverly");
const QString Section = QStringLiteral("Startup");

// QSettings reads its files as soon as it is made, and offers no way to ask where a store
// would live without reading it: a named pipe there would hang the program before its
// window shows. A store of a name that has no files tells the folder of the user's stores
// (the platform's, or the one QSettings::setPath gave) without touching this one.
QString userStoreFolder()
{
    const QString probeName =
        QStringLiteral("ploverly-settings-probe-%1").arg(QCoreApplication::applicationPid());
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, probeName, probeName);
    QString folder = QFileInfo(probe.fileName()).absolutePath();
    return folder.endsWith(u'/' + probeName) ? folder.chopped(probeName.size() + 1) : folder;
}

} // namespace

SettingsStore::SettingsStore(Reporter report) : m_report(std::move(report)) {}

QString SettingsStore::filePath() const
{
    return QDir(userStoreFolder()).filePath(Organisation + u'/' + Application + u".conf");
}

bool SettingsStore::isUsable() const
{
    const QString path = filePath();
    const QString problem = PlainFile::problem(path, QFileInfo(path).absolutePath());
    if (problem.isEmpty())
        return true;
    if (!std::exchange(m_reported, true) && m_report) {
        m_report(QCoreApplication::translate(
                     "SettingsStore",
                     "The settings file %1 is not used: %2.\nPloverly plays on with "
                     "the settings it has and does not save them.")
                     .arg(QDir::toNativeSeparators(path), problem));
    }
    return false;
}

// A QSettings object keeps an access error for the rest of its life, so a store that
// failed once would never report a good write again. Every operation therefore makes its
// own object, which also sees the file as it is on disk now.
QString SettingsStore::read(const QString &key, const QString &defaultText) const
{
    if (!isUsable())
        return defaultText;
    QSettings settings(filePath(), QSettings::NativeFormat);
    // QSettings parses a section on its first look-up, and only then finds a line that is
    // no setting; all of them are parsed here, wherever such a line stands.
    settings.allKeys();
    if (settings.status() == QSettings::FormatError &&
        !std::exchange(m_readProblemReported, true) && m_report) {
        m_report(QCoreApplication::translate(
                     "SettingsStore",
                     "The settings file %1 holds lines that are not settings; they "
                     "are left out, and dropped when a setting is saved next.")
                     .arg(QDir::toNativeSeparators(settings.fileName())));
    }
    settings.beginGroup(Section);
    return settings.value(key, defaultText).toString();
}

void SettingsStore::write(const QString &key, const QString &text)
{
    if (!isUsable())
        return;
    const QString path = filePath();
    const FileOwner owner(path);
    QSettings settings(path, QSettings::NativeFormat);
    settings.beginGroup(Section);
    settings.setValue(key, text);
    settings.sync();
    // A format error only means that the old file had lines QSettings could not parse;
    // the write itself went through.
    if (settings.status() == QSettings::AccessError) {
        throw Error(
            Error::Kind::FileAccess,
            QCoreApplication::translate(
                "SettingsStore", "The setting \"%1\" could not be saved: %2 cannot be written.")
                .arg(key, settings.fileName()));
    }
    owner.restore();
}

} // namespace plv
