// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace plv {

// The per-user settings store: the section "Startup" of the settings of application
// "Ploverly" (organisation "Ploverly"), one text value per key, in the file where QSettings
// keeps them for the platform; tests redirect it with QSettings::setPath().
//
// Only a regular file (or a link to one in the same folder) is read and replaced. Anything
// else there (a named pipe, which would hang start-up, a link to a device, which would be
// replaced by the settings text, a link to nothing) is reported once through the reporter;
// reads then give their defaults and writes change nothing, so play goes on.
class SettingsStore
{
public:
    using Reporter = std::function<void(const QString &text)>;

    explicit SettingsStore(Reporter report = {});

    // The settings file.
    QString filePath() const;

    // The stored text of `key`, or `defaultText` when the key does not exist. A key stored
    // as the empty text gives the empty text.
    QString read(const QString &key, const QString &defaultText) const;

    // Creates or replaces `key` and writes the store to disk at once; the file keeps its
    // owner and mode. Raises Error::Kind::FileAccess when the store cannot be written.
    void write(const QString &key, const QString &text);

private:
    // Whether the file may be used; says why not, once.
    bool isUsable() const;

    Reporter m_report;
    mutable bool m_reported = false;
    mutable bool m_readProblemReported = false;
};

} // namespace plv
