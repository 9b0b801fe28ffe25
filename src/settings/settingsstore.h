// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace plv {

// The per-user settings store: the section "Startup" of the settings of application
// "Ploverly" (organisation "Ploverly"), one text value per key. Where the file lives is
// QSettings' choice for the platform; tests redirect it with QSettings::setPath().
class SettingsStore
{
public:
    // The stored text of `key`, or `defaultText` when the key does not exist. A key stored
    // as the empty text gives the empty text.
    QString read(const QString &key, const QString &defaultText) const;

    // Creates or replaces `key` and writes the store to disk at once. Raises
    // Error::Kind::FileAccess when the store cannot be written.
    void write(const QString &key, const QString &text);
};

} // namespace plv
