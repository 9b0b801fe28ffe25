// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of widgets, images and fonts run inside a QApplication, on the offscreen platform
// unless QT_QPA_PLATFORM names another: ctest lists their cases right after the build,
// where there may be no display, and a run by hand should not open windows either.
#include "common/languages.h"
#include "desktop/designfont.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Settings and other per-user files go to a throw-away location, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on what it cannot do would bury the test output.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
    QApplication app(argc, argv);
    // The windows are tested in the face they were laid out for, as the program shows them.
    DesignFont::install();
    // In English whatever the desktop speaks, with English plural forms as the program has.
    plv::Languages::install(QLocale(QLocale::English));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
