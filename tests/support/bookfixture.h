// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace plv::test {

// One record of a book file, before it is padded to its columns.
struct BookRecord
{
    int book;
    int puzzle;
    QString position;
    QString moves;
    QString score = QStringLiteral("x");
};

// The bytes of a book file: the target line and the records, each padded to 648
// characters and ended with CR LF.
QByteArray bookBytes(const QString &target, const std::vector<BookRecord> &records);

// A temporary working directory that the process moves into for the test's lifetime,
// since the trainer finds its books in the current directory.
class WorkingDirectory
{
public:
    WorkingDirectory();
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

    QString path() const { return m_dir.path(); }
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

} // namespace plv::test
