// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/commands.h"

#include <QAction>
#include <QKeySequence>

namespace {

// Each action is parented to the Commands object and lives as long as it does. With no keys given,
// the action has no shortcut.
QAction *action(QObject *parent, const QString &text, const QList<QKeySequence> &keys = {})
{
    auto *result = new QAction(text, parent);
    result->setShortcuts(keys);
    return result;
}

} // namespace

Commands::Commands(QObject *parent) : QObject(parent)
{
    playFirstBook = action(this, tr("Ploverly I"));
    playSecondBook = action(this, tr("Ploverly II"));
    newBooks = action(this, tr("New Books from Library…"));
    progress = action(this, tr("Progress…"), {QKeySequence(Qt::CTRL | Qt::Key_P)});
    // The keys are named, not taken from the platform's standard ones: on some platforms
    // "Quit" has no key at all.
    exit = action(this, tr("E&xit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    options = action(this, tr("&Options"));
    reset = action(this, tr("&Reset"));
    help = action(this, tr("&Help"), {QKeySequence(Qt::Key_F1)});
    about = action(this, tr("&About"));
    // Besides the platform's Zoom In key, Ctrl+= is added, so zooming in also works without Shift
    // where Plus shares a key with =.
    zoomIn = action(this, tr("Zoom &In"),
                    {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = action(this, tr("Zoom &Out"), {QKeySequence::ZoomOut});
    actualSize = action(this, tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    classicLayout =
        action(this, tr("&Classic Layout"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)});
    // The action is checkable so that its check mark can show which face is on.
    classicLayout->setCheckable(true);
    hideToTray = action(this, tr("&Hide to Tray"));
}

// The list is built fresh from the members on each call. Progress, exit, help, about, the zoom
// commands and hideToTray are left out, so they stay usable while the game is busy.
std::vector<QAction *> Commands::gameCommands() const
{
    return {playFirstBook, playSecondBook, newBooks, options, reset, classicLayout};
}

void Commands::showTrayChoice(bool trayAvailable)
{
    // Only the text changes; the action, its key and its connections are the same either way.
    hideToTray->setText(trayAvailable ? tr("&Hide to Tray") : tr("&Minimize"));
}
