// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsstore.h"

#include "common/error.h"

#include <QSettings>
#include <memory>

namespace plv {

namespace {

const QString Organisation = QStringLiteral("Ploverly");
const QString Application = QStringLiteral("Ploverly");
const QString Section = QStringLiteral("Startup");

// A QSettings object keeps an access error for the rest of its life, so a store that
// failed once would never report a good write again. Every operation therefore opens its
// own object, which also sees the file as it is on disk now.
std::unique_ptr<QSettings> openSection()
{
    auto settings = std::make_unique<QSettings>(Organisation, Application);
    settings->beginGroup(Section);
    return settings;
}

} // namespace

QString SettingsStore::read(const QString &key, const QString &defaultText) const
{
    return openSection()->value(key, defaultText).toString();
}

void SettingsStore::write(const QString &key, const QString &text)
{
    const auto settings = openSection();
    settings->setValue(key, text);
    settings->sync();
    // A format error only means that the old file had lines QSettings could not parse;
    // the write itself went through.
    if (settings->status() == QSettings::AccessError) {
        throw Error(Error::Kind::FileAccess,
                    QStringLiteral("The setting \"%1\" could not be saved: %2 cannot be written.")
                        .arg(key, settings->fileName()));
    }
}

} // namespace plv
