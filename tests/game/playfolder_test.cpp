// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/playfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Whether a working folder counts as a book folder, or the trainer goes to the per-user
// play folder instead.
TEST(PlayFolder, AFolderHoldsABookWhenEitherBookFileIsThere)
{
    const struct
    {
        const char *name;
        QStringList files;
        bool holdsBook;
    } cases[] = {
        {"empty", {}, false},
        {"other files only", {QStringLiteral("notes.txt"), QStringLiteral("Tolvan.dat")}, false},
        {"book 1", {QStringLiteral("pieces1.txt")}, true},
        {"book 2 only", {QStringLiteral("pieces2.txt")}, true},
        {"another name", {QStringLiteral("pieces3.txt")}, false},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const QString &file : c.files) {
            QFile made(dir.filePath(file));
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(plv::PlayFolder::holdsBook(dir.path()), c.holdsBook) << c.name;
    }
}

} // namespace
