// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <vector>

class QAction;

// The trainer's commands as one set of actions with their keys, shared by both faces of the
// main window: each face puts them into its own menus (or, for keys without a menu item,
// onto the window), and a command works the same whichever face shows it. The actions
// outlive every window; the trainer connects them to what they do.
class Commands : public QObject
{
    Q_OBJECT
public:
    explicit Commands(QObject *parent = nullptr);

    QAction *playFirstBook = nullptr;  // "Ploverly I"
    QAction *playSecondBook = nullptr; // "Ploverly II"
    QAction *newBooks = nullptr;       // "New Books from Library…"
    QAction *progress = nullptr;       // "Progress…", Ctrl+P
    QAction *exit = nullptr;           // "E&xit", Ctrl+Q
    QAction *options = nullptr;
    QAction *reset = nullptr;
    QAction *help = nullptr; // "&Help", F1
    QAction *about = nullptr;
    QAction *zoomIn = nullptr;     // Ctrl+Plus (and Ctrl+=)
    QAction *zoomOut = nullptr;    // Ctrl+Minus
    QAction *actualSize = nullptr; // Ctrl+0
    // Checked while the classic face shows; Ctrl+Shift+L.
    QAction *classicLayout = nullptr;
    // "Hide to Tray", or "Minimize" where the desktop has no tray.
    QAction *hideToTray = nullptr;

    // The commands that change the game, disabled while it is busy: the two books, the new
    // books from the library, "&Options", "&Reset", and the change of face.
    std::vector<QAction *> gameCommands() const;

    // Names "Hide to Tray" after what it does on this desktop.
    void showTrayChoice(bool trayAvailable);
};
