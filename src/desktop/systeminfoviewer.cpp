// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/systeminfoviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString SystemInfoViewer::unavailableText()
{
    return QCoreApplication::translate("SystemInfoViewer",
                                       "System Information Is Unavailable At This Time");
}

const QStringList &SystemInfoViewer::knownViewers()
{
    static const QStringList viewers = {
        QStringLiteral("hardinfo2"),           QStringLiteral("hardinfo"),
        QStringLiteral("kinfocenter"),         QStringLiteral("gnome-system-monitor"),
        QStringLiteral("mate-system-monitor"), QStringLiteral("xfce4-taskmanager"),
    };
    return viewers;
}

QString SystemInfoViewer::find(const QString &pathValue, const QStringList &names)
{
    QStringList directories;
    for (const QString &directory : pathValue.split(u':', Qt::SkipEmptyParts)) {
        // An empty or relative PATH entry means the current directory, which is the folder
        // of the book files: a file dropped there must not be started from the About box.
        if (QDir::isAbsolutePath(directory))
            directories << directory;
    }
    for (const QString &name : names) {
        for (const QString &directory : directories) {
            const QFileInfo candidate(QDir(directory).filePath(name));
            if (candidate.isFile() && candidate.isExecutable())
                return candidate.absoluteFilePath();
        }
    }
    return {};
}

bool SystemInfoViewer::startSystemInfo(const QString &pathValue, const QStringList &names,
                                       const Starter &start, const Notifier &notify)
{
    // A viewer that is found but fails to start is reported, not replaced by the next one:
    // the user should learn that the installed tool does not work.
    const QString program = find(pathValue, names);
    if (!program.isEmpty() && start(program))
        return true;
    notify(unavailableText());
    return false;
}
