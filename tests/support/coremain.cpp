// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the model need no window system, so they also run under the sanitizers
// without the noise of font and display libraries.
#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
