// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/error.h"
#include "settingsfixture.h"

#include <QFileInfo>

using namespace plv;

namespace {

using SettingsStoreTest = test::SettingsFixture;

TEST_F(SettingsStoreTest, WritesTextsToTheUserFileAtOnce)
{
    // write goes to disk at once, because storedText reads the file itself rather than going
    // through the store.
    m_store.write(QStringLiteral("speed"), QStringLiteral("0.0025"));
    m_store.write(QStringLiteral("color"), QString());

    EXPECT_TRUE(QFileInfo::exists(settingsFile()));
    EXPECT_EQ(storedText(QStringLiteral("speed")), QStringLiteral("0.0025"));
    EXPECT_EQ(storedText(QStringLiteral("color")), QString());
    // read returns the stored text. For a key that was never written, such as "talk", it returns
    // the default given.
    EXPECT_EQ(m_store.read(QStringLiteral("speed"), QStringLiteral("0")), QStringLiteral("0.0025"));
    // An empty text is a value of its own at this level; the preferences treat it as missing.
    EXPECT_EQ(m_store.read(QStringLiteral("color"), QStringLiteral("1")), QString());
    EXPECT_EQ(m_store.read(QStringLiteral("talk"), QStringLiteral("0")), QStringLiteral("0"));
}

TEST_F(SettingsStoreTest, ReadsWhatAnotherRunWrote)
{
    // A second store object writes the key, and m_store must see the value on the same file.
    SettingsStore().write(QStringLiteral("pieces"), QStringLiteral("Vistaglen"));
    EXPECT_EQ(m_store.read(QStringLiteral("pieces"), QStringLiteral("Standard")),
              QStringLiteral("Vistaglen"));
}

TEST_F(SettingsStoreTest, FailedWriteRaisesAndLaterWritesSucceed)
{
    m_store.write(QStringLiteral("color"), QStringLiteral("255"));
    breakStore();
    // Every write while the folder is blocked throws FileAccess, for an existing key and a new one
    // alike. The text names both the key and the file path.
    for (const char *key : {"color", "pieces"}) {
        try {
            m_store.write(QString::fromLatin1(key), QStringLiteral("new"));
            ADD_FAILURE() << "no error for " << key;
        } catch (const Error &e) {
            EXPECT_EQ(e.kind(), Error::Kind::FileAccess) << key;
            EXPECT_TRUE(e.text().contains(QString::fromLatin1(key))) << e.what();
            EXPECT_TRUE(e.text().contains(settingsFile())) << e.what();
        }
    }

    // One failure must not make the store report failures for the rest of the run.
    repairStore();
    m_store.write(QStringLiteral("talk"), QStringLiteral("1"));
    EXPECT_EQ(storedText(QStringLiteral("talk")), QStringLiteral("1"));
}

} // namespace
