// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The system information tool behind the About box's "&System Info..." button. Linux keeps
// no registry entry for one, so a viewer is looked for by name among the well-known ones
// of the common desktops, on the directories of PATH.
class SystemInfoViewer
{
public:
    // Starts `program` without arguments and without a shell; true when it started.
    using Starter = std::function<bool(const QString &program)>;
    // Shows a message box with an OK button.
    using Notifier = std::function<void(const QString &text)>;

    // What the user is told when no viewer can be started.
    static QString unavailableText();

    // The viewers looked for, best first: hardware and software profilers (the nearest to
    // a system information tool), then the system monitors of GNOME, MATE, KDE and Xfce.
    static const QStringList &knownViewers();

    // The full path of the first of `names` found as an executable file in a directory of
    // `pathValue` (a PATH value, directories separated by ':'). Names are tried in order,
    // each through every directory. Empty and relative directories are skipped, so nothing
    // is ever run from the current (book) folder. Empty when none is found.
    static QString find(const QString &pathValue, const QStringList &names);

    // Starts the first viewer that find() gives, with `start`. When none is found or it
    // does not start, calls `notify` with unavailableText(). Returns whether a viewer started.
    static bool startSystemInfo(const QString &pathValue, const QStringList &names,
                                const Starter &start, const Notifier &notify);
};
