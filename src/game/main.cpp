// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/folderlock.h"
#include "book/playfolder.h"
#include "common/languages.h"
#include "face/facewindow.h"
#include "game/desktopplatform.h"
#include "game/displayprobe.h"
#include "game/trainer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

namespace {

// --help and --version need no display.
bool onlyAsksForText(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
            arg == "--version")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (onlyAsksForText(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        // Without a display that answers Qt aborts with a message about platform plugins;
        // say plainly what is missing instead. A platform chosen by name is Qt's to check.
        const QString problem = plv::DisplayProbe::problem(plv::DisplayProbe::processEnvironment());
        if (!problem.isEmpty()) {
            // A widget application would abort here; a plain one is enough to translate, so the
            // probe runs again to word its finding in the user's language.
            QCoreApplication textOnly(argc, argv);
            plv::Languages::install();
            std::fprintf(stderr, "ploverly: %s\n",
                         qPrintable(QCoreApplication::translate(
                                        "main", "%1; start it from a desktop session, or under X "
                                                "forwarding with ssh -X")
                                        .arg(plv::DisplayProbe::problem(
                                            plv::DisplayProbe::processEnvironment()))));
            return 2;
        }
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ploverly"));
    QApplication::setApplicationName(QStringLiteral("Ploverly"));
    QApplication::setApplicationVersion(QStringLiteral(PLOVERLY_VERSION));
    plv::Languages::install();

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Chess-puzzle trainer"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption playFolder(
        QStringLiteral("play-folder"),
        QCoreApplication::translate(
            "main", "Play in the per-user folder, seeded with the bundled books, instead of "
                    "the current directory."));
    parser.addOption(playFolder);
    const QCommandLineOption classic(
        QStringLiteral("classic"),
        QCoreApplication::translate(
            "main", "Show the classic layout for this run, without storing that choice."));
    parser.addOption(classic);
    parser.process(app);

    // Started from a folder without books (the installed program, run from anywhere), it
    // plays where --play-folder would rather than end on a missing book.
    const bool noBookHere =
        !parser.isSet(playFolder) && !plv::PlayFolder::holdsBook(QDir::currentPath());
    if (noBookHere)
        std::fprintf(stderr, "ploverly: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "main", "no book file (pieces1.txt, pieces2.txt) in %1; "
                                            "playing in %2")
                                    .arg(QDir::toNativeSeparators(QDir::currentPath()),
                                         QDir::toNativeSeparators(plv::PlayFolder::path()))));
    if (parser.isSet(playFolder) || noBookHere) {
        const QString folder = plv::PlayFolder::path();
        QString error;
        if (!plv::PlayFolder::seed(folder, &error) || !QDir::setCurrent(folder)) {
            std::fprintf(stderr, "ploverly: %s\n", qPrintable(error.isEmpty() ? folder : error));
            return 1;
        }
    }
    // The window hides to the tray and comes back; only closing it ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    DesktopPlatform platform;
    plv::FolderLock lock(QDir::currentPath());
    QString lockMessage;
    auto locked = lock.tryLock(&lockMessage);
    if (locked == plv::FolderLock::Outcome::HeldElsewhere) {
        if (!platform.confirm(lockMessage))
            return 1;
        locked = lock.takeOver(&lockMessage);
    }
    if (!lockMessage.isEmpty())
        platform.showMessage(lockMessage);
    if (locked == plv::FolderLock::Outcome::HeldHere)
        return 1;
    Trainer trainer(platform, parser.isSet(classic) ? std::optional(Face::Classic) : std::nullopt);
    platform.setWindow(trainer.window());
    QObject::connect(&trainer, &Trainer::windowChanged, &trainer,
                     [&platform](QWidget *window) { platform.setWindow(window); });
    if (!trainer.startUp())
        return 1;
    trainer.show();
    // The first activation runs inside the event loop, so that an error in it can end
    // the program like any other.
    QTimer::singleShot(0, &trainer, &Trainer::activate);
    return QApplication::exec();
}
