// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/gamestate.h"
#include "settings/preferences.h"
#include "settings/settingsstore.h"
#include "support/fakeplatform.h"
#include "support/recordingscreen.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace plv::test {

// Every test gets its own empty settings folder, so nothing touches the user's settings
// and no test sees another's values. Preferences work on `state` through `screen` and
// `platform`.
class SettingsFixture : public ::testing::Test
{
protected:
    SettingsFixture();

    // The file the store writes to.
    QString settingsFile() const;
    // The text of `key` in section "Startup" as it stands in the file on disk; nothing
    // when the file or the key does not exist.
    std::optional<QString> storedText(const QString &key) const;
    // Makes the file impossible to write, even for root: a file takes the place of its
    // folder until repairStore() puts the folder back.
    void breakStore();
    void repairStore();

    // A new run of the program on the same store: fresh state, screen and store, read in
    // the start-up order.
    struct Restart
    {
        GameState state;
        SettingsStore store;
        RecordingScreen screen;
        FakePlatform platform;
        Preferences preferences{state, store, screen, platform};
    };
    std::unique_ptr<Restart> restart() const;

    QTemporaryDir m_folder;
    GameState m_state;
    SettingsStore m_store;
    RecordingScreen m_screen;
    FakePlatform m_platform;
    Preferences m_preferences{m_state, m_store, m_screen, m_platform};
};

} // namespace plv::test
