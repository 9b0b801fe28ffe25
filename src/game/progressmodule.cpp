// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/progressmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

// A weak reference does not pull the window's code out of the static library: the trainer
// stays without it (and without Qt Charts), while a program that links the window for
// other reasons finds it here.
#pragma weak ploverlyMakeProgressWindow

namespace {

using Maker = decltype(&ploverlyMakeProgressWindow);

Maker loadMaker(QString *error)
{
    const QString folder = QCoreApplication::applicationDirPath();
    QStringList problems;
    const QStringList paths{folder + QStringLiteral("/ploverly-progress"),
                            folder + QStringLiteral("/" PLOVERLY_MODULE_DIR "/ploverly-progress")};
    for (const QString &path : paths) {
        // The library stays loaded for the rest of the run: the window's code lives in it.
        QLibrary library(path);
        if (!library.load()) {
            problems << library.errorString();
            continue;
        }
        if (auto make = reinterpret_cast<Maker>(library.resolve("ploverlyMakeProgressWindow")))
            return make;
        problems << library.errorString();
    }
    *error =
        QCoreApplication::translate("ProgressModule", "The Progress window cannot be opened: %1")
            .arg(problems.join(QStringLiteral("; ")));
    return nullptr;
}

} // namespace

std::unique_ptr<ProgressWindow> ProgressModule::makeWindow(
    plv::PracticeHistory &history, const std::function<ProgressWindow::Scope()> &scope,
    const std::function<void(const QString &, quint64)> &chosen, QString *error)
{
    static Maker make = nullptr;
    if (!make)
        make = &ploverlyMakeProgressWindow ? &ploverlyMakeProgressWindow : loadMaker(error);
    if (!make)
        return nullptr;
    return std::unique_ptr<ProgressWindow>(make(history, scope, chosen));
}
