// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/trainer.h"

#include "board/boarddescription.h"
#include "book/bookinstaller.h"
#include "book/puzzleplaces.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "desktop/aboutdialog.h"
#include "desktop/designfont.h"
#include "desktop/trayicon.h"
#include "face/classic/classicwindow.h"
#include "face/commands.h"
#include "face/modern/modernpanel.h"
#include "face/modern/modernwindow.h"
#include "game/game.h"
#include "game/progressmodule.h"
#include "history/practicehistory.h"
#include "history/ui/progresswindow.h"
#include "library/puzzlelibrary.h"
#include "library/ui/librarydialog.h"
#include "render/boardrenderer.h"
#include "render/boardwidget.h"
#include "settings/preferences.h"
#include "settings/settingsstore.h"
#include "settings/zoomlevels.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <utility>

namespace {

const QString Caption = QStringLiteral("Ploverly");
const QString TrayTip = QStringLiteral("frmPloverlyulator");

// The puzzles of the book file `bookFile` (a base name) as it is now; none when it cannot
// be read, which the game says when it comes to read it.
QList<plv::PuzzlePlace> placesOf(const QString &bookFile)
{
    try {
        return plv::puzzlePlaces(bookFile.trimmed() + u".txt");
    } catch (const plv::Error &) {
        return {};
    }
}

} // namespace

Trainer::Trainer(plv::Platform &platform, std::optional<Face> face)
    : m_platform(platform), m_renderer(std::make_unique<plv::BoardRenderer>(m_state, platform)),
      m_store(std::make_unique<plv::SettingsStore>(
          [&platform](const QString &text) { platform.showMessage(text); })),
      m_preferences(std::make_unique<plv::Preferences>(m_state, *m_store, *this, platform)),
      // Beside the book files, which are found in the working directory.
      m_history(std::make_unique<plv::PracticeHistory>(
          QDir::currentPath(), [&platform](const QString &text) { platform.showMessage(text); })),
      m_game(std::make_unique<plv::Game>(m_state, m_panel, *this, platform)),
      m_tray(std::make_unique<TrayIcon>()), m_commands(std::make_unique<Commands>()),
      m_applicationFont(QApplication::font())
{
    m_game->setPracticeLog(m_history.get());
    m_history->setPuzzleRatings([this](quint64 key) { return libraryRating(key); });
    // The review schedule's desired retention, "retention" in the settings (0.70 to 0.97,
    // held to that range; 0.9 when missing or not a number).
    bool retentionRead = false;
    const double retention =
        m_store->read(QStringLiteral("retention"), QString()).toDouble(&retentionRead);
    if (retentionRead)
        m_history->setDesiredRetention(retention);
    m_game->setSpeedSaver([this](float pause) { m_preferences->saveDragSpeed(pause); });
    m_game->setBusyListener([this](bool busy) { onGameBusyChanged(busy); });
    // The banners were measured in the classic face's font, whichever face shows them.
    QFont boardFont = DesignFont::font();
    boardFont.setBold(true);
    m_renderer->setBoardFont(boardFont);
    connectCommands();
    buildWindow(face.value_or(m_preferences->classicLayout() ? Face::Classic : Face::Modern));

    connect(m_tray.get(), &TrayIcon::leftButtonPressed, this, &Trainer::restoreFromTray);
    connect(m_tray.get(), &TrayIcon::restoreChosen, this, &Trainer::restoreFromTray);
    connect(m_tray.get(), &TrayIcon::exitChosen, this, [this] { m_window->close(); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Trainer::onFocusWindowChanged);
    qApp->installEventFilter(this);
}

Trainer::~Trainer()
{
    // The windows go first: they show what the members below hold.
    m_window.reset();
    m_progress.reset();
    QApplication::setFont(m_applicationFont);
}

void Trainer::connectCommands()
{
    const Commands &commands = *m_commands;
    connect(commands.playFirstBook, &QAction::triggered, this,
            [this] { playBookFile(QStringLiteral("pieces1")); });
    connect(commands.playSecondBook, &QAction::triggered, this,
            [this] { playBookFile(QStringLiteral("pieces2")); });
    connect(commands.newBooks, &QAction::triggered, this, &Trainer::dealFromLibrary);
    connect(commands.progress, &QAction::triggered, this, &Trainer::showProgress);
    connect(commands.hint, &QAction::triggered, this,
            [this] { guarded([this] { m_game->giveHint(); }); });
    connect(commands.exit, &QAction::triggered, this, [this] { m_window->close(); });
    connect(commands.options, &QAction::triggered, this, &Trainer::showOptions);
    connect(commands.reset, &QAction::triggered, this, &Trainer::resetScores);
    connect(commands.help, &QAction::triggered, this, &Trainer::showHelp);
    connect(commands.about, &QAction::triggered, this, &Trainer::showAbout);
    connect(commands.zoomIn, &QAction::triggered, this, &Trainer::zoomIn);
    connect(commands.zoomOut, &QAction::triggered, this, &Trainer::zoomOut);
    connect(commands.actualSize, &QAction::triggered, this, &Trainer::zoomToActualSize);
    connect(commands.classicLayout, &QAction::toggled, this, &Trainer::onClassicLayoutToggled);
    connect(commands.hideToTray, &QAction::triggered, this, &Trainer::sendToTray);
}

void Trainer::buildWindow(Face face)
{
    m_face = face;
    // Each face in the font it was laid out for: the classic one in the narrow face of its
    // measurements, the modern one in the desktop's. Message boxes and dialogs follow.
    if (face == Face::Classic)
        DesignFont::install();
    else
        QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    if (face == Face::Classic)
        m_window = std::make_unique<ClassicWindow>(*this);
    else
        m_window = std::make_unique<ModernWindow>(*this);
    const QSignalBlocker quiet(m_commands->classicLayout);
    m_commands->classicLayout->setChecked(face == Face::Classic);
    m_commands->showTrayChoice(m_platform.isSystemTrayAvailable());
    m_tray->attachWindow(m_window.get());
}

ClassicWindow *Trainer::classicWindow() const
{
    return qobject_cast<ClassicWindow *>(m_window.get());
}

ModernWindow *Trainer::modernWindow() const
{
    return qobject_cast<ModernWindow *>(m_window.get());
}

const QPixmap &Trainer::trayPicture()
{
    if (m_iconPicture.isNull())
        m_iconPicture = QPixmap(QStringLiteral(":/icons/tray.png"));
    return m_iconPicture;
}

bool Trainer::startUp()
{
    // A desktop without a system tray (GNOME's, for one) still plays; the tray commands
    // minimize the window there instead.
    m_state.chessSet = QStringLiteral("Standard");
    try {
        m_preferences->loadBoardColor();
        m_preferences->loadDragSpeed();
        m_preferences->loadChessSet();
        m_preferences->loadTalkSetting();
        m_preferences->applyTalkSetting();
        m_preferences->loadAcceptOtherWins();
        m_window->restoreZoom();
        m_state.bookFile = QStringLiteral("pieces1");
        m_game->setUpGame();
    } catch (const plv::Error &error) {
        m_platform.showMessage(error.text());
        m_tray->detachWindow(m_window.get());
        return false;
    }
    return true;
}

void Trainer::show()
{
    m_window->showFirstTime();
    // Start-up does not wait on the history: it is read once the window is up, and again
    // whenever a record goes in (a review changes the count).
    QTimer::singleShot(0, this, &Trainer::updateDueReviews);
    connect(m_history.get(), &plv::PracticeHistory::recorded, this, &Trainer::updateDueReviews,
            Qt::UniqueConnection);
}

void Trainer::updateDueReviews()
{
    // No history yet: nothing was played, so nothing is due, and no file is made to say so.
    // One that cannot be opened has said why (once) and shows no count.
    if (!QFileInfo::exists(m_history->filePath())) {
        m_dueToday = 0;
    } else if (m_history->open()) {
        QString error;
        const QList<int> counts =
            plv::ReviewStore::dueCounts(m_history->database(), m_history->now().date(), 1, &error);
        m_dueToday = error.isEmpty() ? std::optional<int>(counts.value(0)) : std::nullopt;
    } else {
        m_dueToday.reset();
    }
    showDueReviews();
}

void Trainer::showDueReviews()
{
    if (ModernWindow *window = modernWindow())
        window->panel()->showDueReviews(m_dueToday);
}

void Trainer::activate()
{
    if (m_activating)
        return;
    m_activating = true;
    // A tray host may have come or gone since the commands were last named.
    m_commands->showTrayChoice(m_platform.isSystemTrayAvailable());
    m_window->prepareActivation();
    guarded([this] { m_game->activate(); });
    m_window->setWindowTitle(Caption);
    m_activating = false;
}

void Trainer::onClassicLayoutToggled(bool classic)
{
    const Face face = classic ? Face::Classic : Face::Modern;
    setFace(face);
    if (m_face != face) {
        // Refused while the game is busy: the check mark goes back to what shows.
        const QSignalBlocker quiet(m_commands->classicLayout);
        m_commands->classicLayout->setChecked(m_face == Face::Classic);
        return;
    }
    try {
        m_preferences->saveClassicLayout(classic);
    } catch (const plv::Error &error) {
        // This run shows the chosen face all the same; only the next start will not.
        m_platform.showMessage(error.text());
    }
}

void Trainer::setFace(Face face)
{
    if (face == m_face || m_game->isBusy() || m_closing)
        return;
    const QScopedValueRollback<bool> switching(m_switching, true);
    const bool shown = m_window->isVisible();
    const QPoint place = m_window->pos();
    m_window->leaving();
    m_window->hide();
    // The old window may be in the middle of the menu or key event that asked for the
    // change: it goes once that event is over.
    m_window.release()->deleteLater();
    buildWindow(face);
    showDueReviews();
    m_preferences->applyTalkSetting();
    m_window->restoreZoom();
    Q_EMIT windowChanged(m_window.get());
    // The classic window has one size; it opens where the other one was.
    if (face == Face::Classic)
        m_window->move(place);
    if (shown)
        m_window->showFirstTime();
    m_window->prepareActivation();
    m_window->setWindowTitle(Caption);
    m_window->board()->setAccessibleDescription(plv::BoardDescription::position(m_state));
    m_window->showScores();
    onGameBusyChanged(m_game->isBusy());
    m_backFromOtherWindow = false;
}

bool Trainer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && m_window) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        const int steps = wheel->angleDelta().y();
        if (widget && widget->window() == m_window.get() &&
            (wheel->modifiers() & Qt::ControlModifier) && steps != 0) {
            if (steps > 0)
                zoomIn();
            else
                zoomOut();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Trainer::zoomIn()
{
    m_window->setZoom(std::min(plv::ZoomLevels::larger(m_window->zoom()), m_window->largestZoom()));
}

void Trainer::zoomOut()
{
    m_window->setZoom(plv::ZoomLevels::smaller(m_window->zoom()));
}

void Trainer::zoomToActualSize()
{
    m_window->setZoom(plv::ZoomLevels::Normal);
}

void Trainer::onFocusWindowChanged(QWindow *window)
{
    // Activation runs when the user comes back from another window of the program (the
    // Options dialog, the About box); coming back from another program does not count,
    // and neither does closing a message box or a change of face. Only the kind of window
    // that had the focus is kept: a closed dialog's window is gone by the time the focus
    // comes back.
    if (m_closing || m_switching || window == nullptr || !m_window)
        return;
    if (window == m_window->windowHandle()) {
        if (std::exchange(m_backFromOtherWindow, false))
            activate();
        return;
    }
    m_backFromOtherWindow = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window) {
            m_backFromOtherWindow = !qobject_cast<QMessageBox *>(widget);
            return;
        }
    }
}

void Trainer::guarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (const plv::Error &error) {
        fail(error);
    } catch (const plv::ProgramEnding &) {
        // The user chose to end the program in the middle of this command: nothing more
        // of it runs, and the event loop is already stopping.
    }
}

void Trainer::onGameBusyChanged(bool busy)
{
    for (QAction *command : m_commands->gameCommands())
        command->setEnabled(!busy);
    if (m_window)
        m_window->setGameBusy(busy);
}

void Trainer::fail(const plv::Error &error)
{
    m_platform.showMessage(error.text());
    m_closing = true;
    m_window->close();
    QCoreApplication::exit(1);
}

void Trainer::showBoard()
{
    m_window->showBoard();
}

void Trainer::redrawBoard()
{
    m_window->redrawBoard();
}

void Trainer::setBoardSize()
{
    m_window->setBoardSize();
}

void Trainer::drawEmptyBoard()
{
    m_window->drawEmptyBoard();
}

void Trainer::movePiece(qint16 startColumn, qint16 startRow, qint16 endColumn, qint16 endRow,
                        QChar piece)
{
    m_window->movePiece(startColumn, startRow, endColumn, endRow, piece);
}

void Trainer::drawBox(qint16 col, qint16 row)
{
    m_window->drawBox(col, row);
}

void Trainer::showBanner(const QString &text)
{
    m_window->showBanner(text);
}

void Trainer::announce(const QString &words)
{
    m_window->announce(words);
}

void Trainer::bookFileFinished()
{
    m_window->bookFileFinished();
}

void Trainer::showScores()
{
    m_window->showScores();
}

void Trainer::setScoreBarVisible(bool visible)
{
    m_window->setScoreBarVisible(visible);
}

void Trainer::playBookFile(const QString &bookFile)
{
    guarded([&] { m_game->playBookFile(bookFile); });
}

void Trainer::showOptions()
{
    // Its calibration would play test moves into a move being played.
    if (m_game->isBusy())
        return;
    m_window->runOptionsDialog();
    guarded([this] {
        drawEmptyBoard();
        showBoard();
    });
}

void Trainer::resetScores()
{
    guarded([this] { m_game->askToResetScores(); });
}

void Trainer::showHelp()
{
    m_platform.showMessage(tr("Click on the square where white should move.\n\n") +
                           m_window->helpNotes());
}

void Trainer::showAbout()
{
    AboutDialog::showAbout(m_state.partnerEdition, m_window.get(),
                           m_face == Face::Classic ? AboutDialog::Shape::Placed
                                                   : AboutDialog::Shape::LaidOut);
}

void Trainer::sendToTray()
{
    if (!m_platform.isSystemTrayAvailable()) {
        m_window->showMinimized();
        return;
    }
    m_state.trayIconIndex = 1;
    const QIcon icon(trayPicture());
    m_state.trayIconId = 1;
    m_tray->addIcon(m_state.trayIconId, TrayTip, icon);
    m_window->hide();
}

void Trainer::showProgress()
{
    // Built on first use, so that the charts cost nothing at start-up; its code and Qt Charts
    // are loaded then too.
    if (!m_progress) {
        QString error;
        m_progress = ProgressModule::makeWindow(
            *m_history,
            [this] {
                ProgressWindow::Scope scope{m_state.bookFile,
                                            plv::parseLeadingNumber(m_state.targetScore),
                                            m_state.boardColor, m_state.chessSet};
                for (const plv::PuzzlePlace &place : placesOf(m_state.bookFile))
                    scope.keys[size_t(place.book - 1)][size_t(place.puzzle - 1)] = place.key;
                return scope;
            },
            [this](const QString &bookFile, quint64 key) { playPuzzle(bookFile, key); }, &error);
        if (!m_progress) {
            m_platform.showMessage(error);
            return;
        }
    }
    m_progress->show();
    m_progress->raise();
    m_progress->activateWindow();
}

void Trainer::dealFromLibrary()
{
    if (m_game->isBusy())
        return;
    const QString folder = QDir::currentPath();
    // The share of puzzles the user should solve, "success" in the settings (0.70 to 0.95,
    // or 70 to 95 %); the rating range starts where the user's rating expects it.
    QString problem;
    const double success = plv::PlayerRating::successTarget(
        m_store->read(QStringLiteral("success"), QString()), &problem);
    if (!problem.isEmpty() && !std::exchange(m_successReported, true))
        m_platform.showMessage(problem);
    LibraryDialog dialog(LibraryDialog::libraryFolderFor(folder), folder,
                         m_state.bookFile == QLatin1String("pieces2") ? 2 : 1, success,
                         m_window.get());
    if (dialog.exec() == QDialog::Accepted)
        playDealtBook(dialog.targetFile(), dialog.book());
}

std::optional<plv::PuzzleRating> Trainer::libraryRating(quint64 key)
{
    // Opened when first asked, and again while it cannot be: a library may be made, or
    // its first import finished, while the trainer runs. One that cannot be read rates
    // nothing, and play goes on.
    try {
        if (!m_ratingLibrary) {
            auto library = std::make_unique<plv::PuzzleLibrary>(
                LibraryDialog::libraryFolderFor(QDir::currentPath()));
            library->open(plv::PuzzleLibrary::Mode::Read);
            m_ratingLibrary = std::move(library);
        }
        if (const auto rating = m_ratingLibrary->ratingOf(key))
            return plv::PuzzleRating{double(rating->rating), double(rating->deviation)};
    } catch (const plv::Error &) {
        m_ratingLibrary.reset();
    }
    return std::nullopt;
}

void Trainer::playDealtBook(int file, const QByteArray &book)
{
    const auto install = [&](QString *error) {
        // This trainer's own saves hold the lock for milliseconds; one held longer belongs
        // to a stuck writer, and the deal is refused rather than waited on.
        plv::BookInstaller installer(QDir::currentPath());
        return installer.lock(std::chrono::seconds(2), error) &&
               installer.install(file, book, error);
    };
    guarded([&] {
        m_game->playNewBook(file == 2 ? QStringLiteral("pieces2") : QStringLiteral("pieces1"),
                            install);
    });
}

void Trainer::playPuzzle(const QString &bookFile, quint64 key)
{
    // The numbers the puzzle was played under may name another puzzle since the book file
    // was replaced; its key finds it wherever it stands now.
    const QList<plv::PuzzlePlace> places = placesOf(bookFile);
    const auto place = std::find_if(places.cbegin(), places.cend(),
                                    [key](const plv::PuzzlePlace &p) { return p.key == key; });
    if (place == places.cend()) {
        m_platform.showMessage(tr("The puzzle pictured is no longer in %1, so it cannot be "
                                  "played.")
                                   .arg(bookFile.trimmed() + u".txt"));
        return;
    }
    guarded([&] {
        if (bookFile != m_state.bookFile)
            m_game->playBookFile(bookFile);
        if (bookFile == m_state.bookFile)
            m_game->playPuzzle(place->book, place->puzzle);
    });
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Trainer::restoreFromTray()
{
    // The window may still count as minimized from a tray button pressed while no tray
    // host ran, its restore from the task bar unseen; showing it as it was would leave it
    // off the screen. A maximized window comes back maximized.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    guarded([this] {
        m_platform.processPendingEvents();
        redrawBoard();
    });
}

void Trainer::windowClosing()
{
    // A line played to its end is written as the next board click would write it; closing
    // after a book error that ends the program writes nothing more.
    if (!std::exchange(m_closing, true)) {
        try {
            m_game->saveFinishedPuzzle();
        } catch (const plv::Error &error) {
            m_platform.showMessage(error.text());
        }
    }
    if (m_progress)
        m_progress->close();
    m_tray->removeIcons(m_state.trayIconId);
    m_tray->detachWindow(m_window.get());
    m_platform.quit();
}
