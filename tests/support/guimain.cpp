// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of widgets, images and fonts run inside a QApplication; CMake starts them on the
// offscreen platform.
#include "desktop/designfont.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Settings and other per-user files go to a throw-away location, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // The windows are tested in the face they were laid out for, as the program shows them.
    DesignFont::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
