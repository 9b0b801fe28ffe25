// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/ui/progresswindow.h"

#include <QString>
#include <functional>
#include <memory>

namespace plv {
class PracticeHistory;
}

// Where the Progress window's code comes from. It brings Qt Charts and, through it, OpenGL,
// which would otherwise be loaded and relocated at every start; the trainer keeps it in the
// module "ploverly-progress" (beside the program in the build tree, in the library folder
// once installed) and loads that the first time the window is asked for. A program that
// links the window itself, such as a test, uses its own copy and loads nothing.
class ProgressModule
{
public:
    // A new window whose puzzleChosen goes to `chosen`, or null with `error` set to a text
    // for the user when the module cannot be loaded.
    static std::unique_ptr<ProgressWindow>
    makeWindow(plv::PracticeHistory &history, const std::function<ProgressWindow::Scope()> &scope,
               const std::function<void(const QString &, quint64)> &chosen, QString *error);
};
