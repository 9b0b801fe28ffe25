// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

namespace test {

// The comma-separated fields of each line of a file in tests/data/review/ (made by
// tools/review-vectors from the reference packages).
QList<QStringList> vectorRows(const QString &name);

} // namespace test
