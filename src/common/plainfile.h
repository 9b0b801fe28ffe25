// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace plv {

// What stands at a path the program writes a file to. Only a regular file is ever replaced
// (written beside and renamed over); a named pipe or a device is not a file of the user's
// that can be replaced, and renaming over one would turn /dev/null into a plain file for
// every program on the machine.
class PlainFile
{
public:
    enum class Kind
    {
        Missing, // nothing there: a new file can be made
        Regular, // a regular file, or a link to one
        Stream,  // a named pipe, a character device (a terminal, /dev/null) or a link to an
                 // open file of a process (/dev/stdout)
        Other,   // a folder, a block device, a socket, a link to nothing
    };

    // What `path` is, following links.
    static Kind kindOf(const QString &path);

    // Why `path` may not be read or replaced as one of the program's own files (settings,
    // history): an empty text when it is a regular file, when nothing is there yet, or when
    // it is a link to a regular file inside `folder`. Otherwise a clause such as "it is a
    // named pipe" or "it is a link to /dev/zero, which is not a regular file", to follow
    // the file's name in a message.
    static QString problem(const QString &path, const QString &folder);

    // Fills `path` through `fill`, which writes what it has to the device it is given and
    // returns false with `error` set when it cannot. A regular file (or a new one) is
    // replaced whole or not at all and keeps its owner and mode (a new one gets the owner of
    // its folder); a stream gets the bytes as they come; anything else is refused. False
    // with `error` set on failure.
    using Fill = std::function<bool(QIODevice &out, QString *error)>;
    static bool write(const QString &path, const Fill &fill, QString *error);
    // The same with `bytes` for all there is to write.
    static bool write(const QString &path, const QByteArray &bytes, QString *error);
};

} // namespace plv
