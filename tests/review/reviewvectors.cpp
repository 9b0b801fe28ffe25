// SPDX-License-Identifier: GPL-3.0-or-later
#include "reviewvectors.h"

#include <QFile>
#include <gtest/gtest.h>

namespace test {

QList<QStringList> vectorRows(const QString &name)
{
    QFile file(QStringLiteral(PLOVERLY_TEST_DATA "/review/") + name);
    // A missing file records a failure without stopping the test, and the caller then gets no
    // rows.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    QList<QStringList> rows;
    while (!file.atEnd()) {
        // Trimming drops the line ending, so fields are split from clean text and blank lines are
        // skipped.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty())
            rows.append(line.split(u','));
    }
    return rows;
}

} // namespace test
