// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/plainfile.h"

#include "common/fileowner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sys/stat.h>

namespace plv {

namespace {

// The kind of thing a status describes, as a clause.
QString kindText(mode_t mode)
{
    // Checked in this order, so any type not named here, such as a symbolic link passed in as it
    // stands, falls through to the last, general clause.
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("PlainFile", "a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("PlainFile", "a device");
    if (S_ISDIR(mode))
        return QCoreApplication::translate("PlainFile", "a folder");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("PlainFile", "a socket");
    return QCoreApplication::translate("PlainFile", "not a regular file");
}

// The trailing slash keeps a sibling such as "/home/a/books2" from passing as inside
// "/home/a/books"; a folder that does not exist has an empty canonical path and so contains
// nothing.
bool isInside(const QString &canonicalPath, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() &&
           canonicalPath.startsWith(QDir(canonicalFolder).absolutePath() + u'/');
}

} // namespace

PlainFile::Kind PlainFile::kindOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status
    {
    };
    // Any failure of lstat, not only a missing entry, counts as Missing.
    if (::lstat(name.constData(), &status) != 0)
        return Kind::Missing;
    if (S_ISLNK(status.st_mode)) {
        // A link is followed here; a link to nothing is Other, and a link into /proc/ is a Stream
        // even when its target is a regular file.
        if (::stat(name.constData(), &status) != 0)
            return Kind::Other;
        // /dev/stdout and /dev/fd/N lead to a process's open file, whatever it is: what is
        // written there goes to that open file, like a shell's "> /dev/stdout".
        if (QFileInfo(path).symLinkTarget().startsWith(QLatin1String("/proc/")))
            return Kind::Stream;
    }
    // For a link, `status` now describes its target.
    if (S_ISREG(status.st_mode))
        return Kind::Regular;
    if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))
        return Kind::Stream;
    return Kind::Other;
}

QString PlainFile::problem(const QString &path, const QString &folder)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status
    {
    };
    // A path lstat cannot read is no problem here; what fails later is reported by whoever opens
    // it.
    if (::lstat(name.constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (!S_ISLNK(status.st_mode))
        return QCoreApplication::translate("PlainFile", "it is %1").arg(kindText(status.st_mode));
    const QString target = QFileInfo(path).symLinkTarget();
    if (::stat(name.constData(), &status) != 0)
        return QCoreApplication::translate("PlainFile", "it is a link to %1, which does not exist")
            .arg(target);
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("PlainFile", "it is a link to %1, which is %2")
            .arg(target, kindText(status.st_mode));
    // Only a link to a regular file gets this far; it passes when its resolved path lies under
    // `folder`.
    if (!isInside(QFileInfo(path).canonicalFilePath(), folder))
        return QCoreApplication::translate("PlainFile", "it is a link to %1, outside %2")
            .arg(target, QDir::toNativeSeparators(folder));
    return {};
}

bool PlainFile::write(const QString &path, const Fill &fill, QString *error)
{
    // A stream is written in place with no save file; Missing and Regular fall through to the
    // replacement below.
    switch (kindOf(path)) {
    case Kind::Stream: {
        QFile stream(path);
        if (!stream.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            *error = stream.errorString();
            return false;
        }
        return fill(stream, error);
    }
    case Kind::Other:
        *error = QCoreApplication::translate(
            "PlainFile", "it is not a regular file, a pipe or a character device");
        return false;
    case Kind::Missing:
    case Kind::Regular:
        break;
    }
    // Taken before anything is written, so the old file's owner and mode are still there to read.
    const FileOwner owner(path);
    // Unbuffered, so that a write that fails part-way shows in its result: Qt 6.4's commit()
    // misses a failure to flush its buffer, and would put a cut-off file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    // An uncommitted QSaveFile drops its temporary file, so the file at `path` stays as it was.
    if (!fill(file, error))
        return false;
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    // Only after the rename, because the file now at `path` is the new one, owned by the process.
    owner.restore();
    return true;
}

bool PlainFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    return write(
        path,
        [&bytes](QIODevice &out, QString *problem) {
            // A short write counts as a failure, as well as -1.
            if (out.write(bytes) == bytes.size())
                return true;
            *problem = out.errorString();
            return false;
        },
        error);
}

} // namespace plv
