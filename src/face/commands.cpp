// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/commands.h"

#include <QAction>
#include <QKeySequence>

namespace {

QAction *action(QObject *parent, const QString &text, const QList<QKeySequence> &keys = {})
{
    auto *result = new QAction(text, parent);
    result->setShortcuts(keys);
    return result;
}

} // namespace

Commands::Commands(QObject *parent) : QObject(parent)
{
    playFirstBook = action(this, QStringLiteral("Ploverly I"));
    playSecondBook = action(this, QStringLiteral("Ploverly II"));
    newBooks = action(this, QStringLiteral("New Books from Library…"));
    progress = action(this, QStringLiteral("Progress…"), {QKeySequence(Qt::CTRL | Qt::Key_P)});
    // The keys are named, not taken from the platform's standard ones: on some platforms
    // "Quit" has no key at all.
    exit = action(this, QStringLiteral("E&xit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    options = action(this, QStringLiteral("&Options"));
    reset = action(this, QStringLiteral("&Reset"));
    help = action(this, QStringLiteral("&Help"), {QKeySequence(Qt::Key_F1)});
    about = action(this, QStringLiteral("&About"));
    zoomIn = action(this, QStringLiteral("Zoom &In"),
                    {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = action(this, QStringLiteral("Zoom &Out"), {QKeySequence::ZoomOut});
    actualSize = action(this, QStringLiteral("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    classicLayout = action(this, QStringLiteral("&Classic Layout"),
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)});
    classicLayout->setCheckable(true);
    hideToTray = action(this, QStringLiteral("&Hide to Tray"));
}

std::vector<QAction *> Commands::gameCommands() const
{
    return {playFirstBook, playSecondBook, newBooks, options, reset, classicLayout};
}

void Commands::showTrayChoice(bool trayAvailable)
{
    hideToTray->setText(trayAvailable ? QStringLiteral("&Hide to Tray")
                                      : QStringLiteral("&Minimize"));
}
