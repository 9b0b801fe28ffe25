// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/mainwindow.h"

#include "board/boarddescription.h"
#include "book/bookinstaller.h"
#include "book/puzzleplaces.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "desktop/aboutdialog.h"
#include "desktop/designfont.h"
#include "desktop/trayicon.h"
#include "game/clientzoom.h"
#include "game/progressmodule.h"
#include "history/practicehistory.h"
#include "history/ui/progresswindow.h"
#include "library/libraryratings.h"
#include "library/ui/librarydialog.h"
#include "render/boardrenderer.h"
#include "render/boardwidget.h"
#include "render/raster.h"
#include "score/ui/scorebarwidget.h"
#include "score/ui/scoregridwidget.h"
#include "score/ui/statusrowwidget.h"
#include "settings/preferences.h"
#include "settings/settingsstore.h"
#include "settings/ui/optionsdialog.h"
#include "settings/zoomlevels.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

const QString Caption = QStringLiteral("Ploverly");
const QString TrayTip = QStringLiteral("frmPloverlyulator");
const QString MinimizeTip =
    QStringLiteral("This desktop has no system tray: the window is minimized instead");

// The window's font: the narrow face the layout was made for, bold.
QFont windowFont(bool bold)
{
    QFont font = DesignFont::font();
    font.setBold(bold);
    return font;
}

QColor paletteColor(int index)
{
    return QColor(plv::toRgb(plv::Palette16[index]));
}

void showLabel(QLabel *label, const plv::LabelText &text)
{
    if (label->text() != text.caption)
        label->setText(text.caption);
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) != paletteColor(text.color)) {
        palette.setColor(QPalette::WindowText, paletteColor(text.color));
        label->setPalette(palette);
    }
}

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

QLabel *picture(QWidget *parent, const QString &resource, const QRect &place)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(resource));
    label->setGeometry(place);
    return label;
}

} // namespace

MainWindow::MainWindow(plv::Platform &platform, QWidget *parent)
    : QMainWindow(parent), m_platform(platform),
      m_renderer(std::make_unique<plv::BoardRenderer>(m_state, platform)),
      m_store(std::make_unique<plv::SettingsStore>(
          [&platform](const QString &text) { platform.showMessage(text); })),
      m_preferences(std::make_unique<plv::Preferences>(m_state, *m_store, *this, platform)),
      // Beside the book files, which are found in the working directory.
      m_history(std::make_unique<plv::PracticeHistory>(
          QDir::currentPath(), [&platform](const QString &text) { platform.showMessage(text); })),
      m_game(std::make_unique<plv::Game>(m_state, m_panel, *this, platform)),
      m_tray(std::make_unique<TrayIcon>())
{
    m_game->setPracticeLog(m_history.get());
    // The review schedule's desired retention, "retention" in the settings (0.70 to 0.97,
    // held to that range; 0.9 when missing or not a number).
    bool retentionRead = false;
    const double retention =
        m_store->read(QStringLiteral("retention"), QString()).toDouble(&retentionRead);
    if (retentionRead)
        m_history->setDesiredRetention(retention);
    m_libraryRatings = std::make_unique<plv::LibraryRatings>(
        [] { return LibraryDialog::libraryFolderFor(QDir::currentPath()); });
    m_history->setPuzzleRatings([this](quint64 key) { return m_libraryRatings->ratingOf(key); });
    m_game->setSpeedSaver([this](float pause) { m_preferences->saveDragSpeed(pause); });
    m_game->setBusyListener([this](bool busy) { onGameBusyChanged(busy); });
    setWindowTitle(Caption);
    setFont(windowFont(true));
    // A sizable border without a maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildControls();
    buildMenu();
    buildZoomActions();
    resize(220, 265 + menuBar()->sizeHint().height());

    connect(m_tray.get(), &TrayIcon::leftButtonPressed, this, &MainWindow::restoreFromTray);
    connect(m_tray.get(), &TrayIcon::restoreChosen, this, &MainWindow::restoreFromTray);
    connect(m_tray.get(), &TrayIcon::exitChosen, this, &QWidget::close);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::onFocusWindowChanged);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);

    m_scoreBar = new ScoreBarWidget(client);
    m_scoreBar->move(8, 4);

    m_board = new BoardWidget(*m_renderer, client);
    m_board->move(12, 28);
    // The board takes the keys first, so that a puzzle can be played without a mouse.
    m_board->setFocus();
    connect(m_board, &BoardWidget::pressed, this,
            [this](double x, double y) { guarded([&] { m_game->handleBoardClick(x, y); }); });
    connect(m_board, &BoardWidget::cursorMoved, this, [this](qint16 col, qint16 row) {
        m_board->announce(plv::BoardDescription::square(m_state, {col, row}));
    });

    auto *goToTray = new QPushButton(QStringLiteral("&Tray"), client);
    goToTray->setObjectName(QStringLiteral("sendToTrayButton"));
    goToTray->setGeometry(8, 232, 201, 29);
    connect(goToTray, &QPushButton::clicked, this, &MainWindow::sendToTray);
    m_scoreBar->showPanel(m_panel);
    m_clientZoom = std::make_unique<ClientZoom>(client);
}

void MainWindow::buildOutOfSightControls()
{
    QWidget *client = centralWidget();
    // The controls already there keep their visibility: the score bar stays hidden when
    // the stored choice hides it.
    const QList<QWidget *> inSight = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    m_grid = new ScoreGridWidget(client);
    m_grid->setEnabled(!m_game->isBusy());
    m_grid->move(500, 52);
    connect(m_grid, &ScoreGridWidget::bookPressed, this,
            [this](int row) { guarded([&] { m_game->handleGridPress(row); }); });

    m_statusRow = new StatusRowWidget(client);
    m_statusRow->move(480, 136);

    auto *tray = new QPushButton(QStringLiteral("&Send to Tray"), client);
    tray->setObjectName(QStringLiteral("trayButton"));
    tray->setFont(windowFont(false));
    tray->setGeometry(628, 164, 77, 33);
    connect(tray, &QPushButton::clicked, this, &MainWindow::sendToTray);

    const auto makeLabel = [client](const char *name, int x, int y) {
        auto *label = new QLabel(client);
        label->setObjectName(QString::fromLatin1(name));
        label->move(x, y);
        label->setMinimumWidth(60);
        return label;
    };
    m_averageLabel = makeLabel("averageLabel", 476, 160);
    m_hitLabel = makeLabel("hitLabel", 560, 156);
    m_countLabel = makeLabel("countLabel", 472, 204);
    m_statusLabel = makeLabel("statusLabel", 544, 220);

    const QRect cell(0, 0, 24, 24);
    m_tryPicture = picture(client, QStringLiteral(":/pictures/try.png"), cell.translated(516, 296));
    // The miss and good pictures are kept with the window but have no place on it.
    m_missPicture = picture(client, QStringLiteral(":/pictures/miss.png"), cell);
    m_goodPicture = picture(client, QStringLiteral(":/pictures/good.png"), cell);
    m_missPicture->hide();
    m_goodPicture->hide();
    for (int i = 0; i < 10; ++i) {
        auto *image = new QLabel(client);
        image->setFrameShape(QFrame::Box);
        image->setLineWidth(1);
        image->setScaledContents(true);
        image->setGeometry(cell.translated(492 + 24 * i, 352));
        m_gridPictures[i] = image;
    }
    fillGridPictures();
    for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!inSight.contains(control) && control != m_missPicture && control != m_goodPicture)
            control->show();
    }
    // The tray picture serves small sizes; the larger drawing of it the rest.
    QIcon windowIcon(trayPicture());
    windowIcon.addFile(QStringLiteral(":/icons/ploverly-64.png"));
    setWindowIcon(windowIcon);
    showScores();
}

const QPixmap &MainWindow::trayPicture()
{
    if (m_iconPicture.isNull())
        m_iconPicture = QPixmap(QStringLiteral(":/icons/tray.png"));
    return m_iconPicture;
}

void MainWindow::buildMenu()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    m_gameCommands.push_back(file->addAction(QStringLiteral("Ploverly I"), this,
                                             [this] { playBookFile(QStringLiteral("pieces1")); }));
    m_gameCommands.push_back(file->addAction(QStringLiteral("Ploverly II"), this,
                                             [this] { playBookFile(QStringLiteral("pieces2")); }));
    m_gameCommands.push_back(file->addAction(QStringLiteral("New Books from Library…"), this,
                                             &MainWindow::dealFromLibrary));
    file->addAction(QStringLiteral("Progress…"), QKeySequence(Qt::CTRL | Qt::Key_P), this,
                    &MainWindow::showProgress);
    // The keys are named, not taken from the platform's standard ones: on some platforms
    // "Quit" has no key at all.
    file->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                    &QWidget::close);
    m_gameCommands.push_back(
        menuBar()->addAction(QStringLiteral("&Options"), this, &MainWindow::showOptions));
    m_gameCommands.push_back(
        menuBar()->addAction(QStringLiteral("&Reset"), this, &MainWindow::resetScores));
    QAction *help = menuBar()->addAction(QStringLiteral("&Help"), this, &MainWindow::showHelp);
    // On the bar itself the key shows nowhere, but F1 is where a user looks for help.
    help->setShortcut(QKeySequence(Qt::Key_F1));
    menuBar()->addAction(QStringLiteral("&About"), this, &MainWindow::showAbout);
    // Menus are written in the desktop's regular weight, not in the window's bold; in
    // bold the titles do not fit the window's first width and "&About" would go behind
    // the overflow button.
    menuBar()->setFont(windowFont(false));
}

void MainWindow::buildZoomActions()
{
    // Window-wide keys without a menu item: the menu bar keeps its designed commands.
    const auto addZoomAction = [this](const QList<QKeySequence> &keys, auto zoomTo) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, zoomTo] { setZoom(zoomTo(m_zoom)); });
        addAction(action);
    };
    addZoomAction({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                  &plv::ZoomLevels::larger);
    addZoomAction({QKeySequence::ZoomOut}, &plv::ZoomLevels::smaller);
    addZoomAction({QKeySequence(Qt::CTRL | Qt::Key_0)},
                  [](int) { return plv::ZoomLevels::Normal; });
    qApp->installEventFilter(this);
}

void MainWindow::setZoom(int percent)
{
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    applyZoom();
    try {
        m_preferences->saveZoom(percent);
    } catch (const plv::Error &error) {
        // The window shows the new size all the same; only the next start will not.
        m_platform.showMessage(error.text());
    }
}

void MainWindow::applyZoom()
{
    const qreal zoom = m_zoom / 100.0;
    m_clientZoom->apply(zoom);
    if (isVisible() || m_zoom != plv::ZoomLevels::Normal)
        resize(int(std::lround(220 * zoom)),
               int(std::lround(265 * zoom)) + menuBar()->sizeHint().height());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        const int steps = wheel->angleDelta().y();
        if (widget && widget->window() == this && (wheel->modifiers() & Qt::ControlModifier) &&
            steps != 0) {
            setZoom(steps > 0 ? plv::ZoomLevels::larger(m_zoom) : plv::ZoomLevels::smaller(m_zoom));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QLabel *MainWindow::label(const char *name) const
{
    return findChild<QLabel *>(QString::fromLatin1(name));
}

bool MainWindow::startUp()
{
    // A desktop without a system tray (GNOME's, for one) still plays; the tray buttons
    // minimize the window there instead.
    showTrayButtonTips();
    m_tray->attachWindow(this);
    m_state.chessSet = QStringLiteral("Standard");
    try {
        m_preferences->loadBoardColor();
        m_preferences->loadDragSpeed();
        m_preferences->loadChessSet();
        m_preferences->loadTalkSetting();
        m_preferences->applyTalkSetting();
        m_zoom = m_preferences->zoom();
        applyZoom();
        m_state.bookFile = QStringLiteral("pieces1");
        m_game->setUpGame();
    } catch (const plv::Error &error) {
        m_platform.showMessage(error.text());
        m_tray->detachWindow(this);
        return false;
    }
    return true;
}

void MainWindow::fillGridPictures()
{
    for (QLabel *image : m_gridPictures)
        image->setPixmap(m_tryPicture->pixmap());
}

void MainWindow::activate()
{
    if (m_activating)
        return;
    m_activating = true;
    if (!m_grid)
        buildOutOfSightControls();
    // A tray host may have come or gone since the tips were last set.
    showTrayButtonTips();
    m_statusRow->setDesignedColumnWidths();
    // Again at every activation: the controls built at the first one, and the status
    // row's widths, which setDesignedColumnWidths has just set to their designed values.
    m_clientZoom->apply(m_zoom / 100.0);
    guarded([this] { m_game->activate(); });
    setWindowTitle(Caption);
    m_activating = false;
}

void MainWindow::onFocusWindowChanged(QWindow *window)
{
    // Activation runs when the user comes back from another window of the program (the
    // Options dialog, the About box); coming back from another program does not count,
    // and neither does closing a message box. Only the kind of window that had the focus
    // is kept: a closed dialog's window is gone by the time the focus comes back.
    if (m_closing || window == nullptr)
        return;
    if (window == windowHandle()) {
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

void MainWindow::guarded(const std::function<void()> &command)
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

void MainWindow::onGameBusyChanged(bool busy)
{
    for (QAction *command : m_gameCommands)
        command->setEnabled(!busy);
    if (m_grid)
        m_grid->setEnabled(!busy);
}

void MainWindow::fail(const plv::Error &error)
{
    m_platform.showMessage(error.text());
    m_closing = true;
    close();
    QCoreApplication::exit(1);
}

void MainWindow::showBoard()
{
    m_renderer->showBoard();
    m_board->setAccessibleDescription(plv::BoardDescription::position(m_state));
}

void MainWindow::redrawBoard()
{
    m_renderer->redrawBoard();
}

void MainWindow::setBoardSize()
{
    m_renderer->setBoardSize();
}

void MainWindow::drawEmptyBoard()
{
    m_renderer->drawEmptyBoard();
}

void MainWindow::movePiece(qint16 startColumn, qint16 startRow, qint16 endColumn, qint16 endRow,
                           QChar piece)
{
    m_renderer->movePiece(startColumn, startRow, endColumn, endRow, piece);
    if (!m_game->isCalibrating())
        m_board->announce(
            plv::BoardDescription::move(piece, {startColumn, startRow}, {endColumn, endRow}));
}

void MainWindow::drawBox(qint16 col, qint16 row)
{
    m_renderer->drawBox(col, row);
}

void MainWindow::showBanner(const QString &text)
{
    m_renderer->showBanner(text);
}

void MainWindow::showScores()
{
    m_scoreBar->showPanel(m_panel);
    if (!m_grid)
        return;
    showLabel(m_hitLabel, m_panel.hitLabel);
    showLabel(m_countLabel, m_panel.countLabel);
    showLabel(m_averageLabel, m_panel.averageLabel);
    showLabel(m_statusLabel, m_panel.statusLabel);
    for (QLabel *label : {m_hitLabel, m_countLabel, m_averageLabel, m_statusLabel})
        label->adjustSize();
    m_grid->showPanel(m_panel);
    m_statusRow->showPanel(m_panel);
}

void MainWindow::setScoreBarVisible(bool visible)
{
    m_scoreBar->setVisible(visible);
}

void MainWindow::playBookFile(const QString &bookFile)
{
    guarded([&] { m_game->playBookFile(bookFile); });
}

void MainWindow::showOptions()
{
    // Its calibration would play test moves into a move being played.
    if (m_game->isBusy())
        return;
    OptionsDialog options(
        m_state, *m_preferences, m_platform,
        [this] { guarded([this] { m_game->calibrateSpeed(); }); }, this);
    options.exec();
    guarded([this] {
        drawEmptyBoard();
        showBoard();
    });
}

void MainWindow::resetScores()
{
    guarded([this] { m_game->askToResetScores(); });
}

void MainWindow::showHelp()
{
    m_platform.showMessage(
        QStringLiteral("Click on the square where white should move.\n\n"
                       "Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the window "
                       "larger or smaller; Ctrl+0 gives it its normal size.\n\n"
                       "Without a mouse: the arrow keys move a square cursor over the board, and "
                       "Enter or Space clicks the square under it."));
}

void MainWindow::showAbout()
{
    AboutDialog::showAbout(m_state.partnerEdition, this);
}

void MainWindow::showTrayButtonTips()
{
    const QString tip = m_platform.isSystemTrayAvailable() ? QString() : MinimizeTip;
    for (const char *name : {"sendToTrayButton", "trayButton"}) {
        if (auto *button = findChild<QPushButton *>(QString::fromLatin1(name)))
            button->setToolTip(tip);
    }
}

void MainWindow::sendToTray()
{
    if (!m_platform.isSystemTrayAvailable()) {
        showMinimized();
        return;
    }
    m_state.trayIconIndex = 1;
    const QIcon icon(trayPicture());
    m_state.trayIconId = 1;
    m_tray->addIcon(m_state.trayIconId, TrayTip, icon);
    hide();
}

void MainWindow::showProgress()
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

void MainWindow::dealFromLibrary()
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
                         m_state.bookFile == QLatin1String("pieces2") ? 2 : 1, success, this);
    if (dialog.exec() == QDialog::Accepted)
        playDealtBook(dialog.targetFile(), dialog.book());
}

void MainWindow::playDealtBook(int file, const QByteArray &book)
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

void MainWindow::playPuzzle(const QString &bookFile, quint64 key)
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
    show();
    raise();
    activateWindow();
}

void MainWindow::restoreFromTray()
{
    // The window may still count as minimized from a tray button pressed while no tray
    // host ran, its restore from the task bar unseen; showing it as it was would leave it
    // off the screen.
    showNormal();
    raise();
    activateWindow();
    guarded([this] {
        m_platform.processPendingEvents();
        redrawBoard();
    });
}

void MainWindow::closeEvent(QCloseEvent *event)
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
    m_tray->detachWindow(this);
    event->accept();
    m_platform.quit();
}
