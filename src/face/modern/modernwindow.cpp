// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/modern/modernwindow.h"

#include "common/error.h"
#include "common/gamestate.h"
#include "common/platform.h"
#include "face/commands.h"
#include "face/modern/boardpanellayout.h"
#include "face/modern/markgridwidget.h"
#include "face/modern/modernoptionsdialog.h"
#include "face/modern/modernpanel.h"
#include "game/game.h"
#include "game/trainer.h"
#include "render/boardwidget.h"
#include "score/playsummary.h"
#include "settings/preferences.h"
#include "settings/zoomlevels.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using plv::PlaySummary;

const QString Caption = QStringLiteral("Ploverly");
// The panel's zoom is clamped between ZoomLevels::Normal and this percent, both when it is set and
// when it is restored.
constexpr int LargestPanelZoom = 200;
// The share of the screen's height the board takes at the first start.
constexpr double FirstBoardShare = 0.6;

// Plain breaks out to the grey at the end, as does any value not listed.
QColor markColor(PlaySummary::Tone tone)
{
    switch (tone) {
    case PlaySummary::Tone::Bad:
        return QColor(208, 0, 0);
    case PlaySummary::Tone::Good:
        return QColor(0, 160, 0);
    case PlaySummary::Tone::Plain:
        break;
    }
    return QColor(128, 128, 128);
}

} // namespace

ModernWindow::ModernWindow(Trainer &trainer) : FaceWindow(trainer)
{
    setObjectName(QStringLiteral("modernWindow"));
    setWindowTitle(Caption);
    auto *client = new QWidget(this);
    setCentralWidget(client);
    m_layout = new BoardPanelLayout(client);

    m_board = new BoardWidget(m_renderer, client);
    m_board->fitSquares();
    connectBoard(m_board);
    m_sidePanel = new ModernPanel(client);
    connect(m_sidePanel, &ModernPanel::bookPressed, this,
            [this](int book) { m_trainer.guarded([&] { m_game.handleGridPress(book); }); });
    m_layout->addWidget(m_board);
    m_layout->addWidget(m_sidePanel);
    // The font is kept before any zoom is applied; applyZoom always scales from it, so zooming
    // never compounds.
    m_panelFont = m_sidePanel->font();
    // The board takes the keys first, so that a puzzle can be played without a mouse.
    m_board->setFocus();
    buildMenus();
    showPlay();
}

ModernWindow::~ModernWindow() = default;

void ModernWindow::buildMenus()
{
    const Commands &commands = m_trainer.commands();
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(commands.playFirstBook);
    file->addAction(commands.playSecondBook);
    file->addAction(commands.newBooks);
    file->addSeparator();
    file->addAction(commands.progress);
    // The text is set on the shared action itself, so it reads this way wherever that action
    // appears.
    commands.reset->setText(tr("&Reset…"));
    file->addAction(commands.reset);
    file->addSeparator();
    commands.options->setText(tr("&Options…"));
    file->addAction(commands.options);
    file->addSeparator();
    file->addAction(commands.hideToTray);
    file->addAction(commands.exit);

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addAction(commands.classicLayout);
    view->addSeparator();
    view->addAction(commands.zoomIn);
    view->addAction(commands.zoomOut);
    view->addAction(commands.actualSize);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(commands.help);
    help->addAction(commands.about);
}

QSize ModernWindow::firstSize(const QRect &available) const
{
    // For example, an available height of 1000 gives a 600-pixel board. Its size is limited to the
    // screen, and the minimum size hint wins over that limit.
    const int side = int(std::lround(available.height() * FirstBoardShare));
    const QSize wanted = m_layout->sizeForBoard(side) + QSize(0, menuBar()->sizeHint().height());
    return wanted.boundedTo(available.size()).expandedTo(minimumSizeHint());
}

void ModernWindow::showFirstTime()
{
    const QByteArray geometry = m_trainer.preferences().windowGeometry();
    // If no geometry was saved, or it cannot be restored, the window opens at its first size,
    // centred on the screen.
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        const QRect available = screen()->availableGeometry();
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, firstSize(available), available));
    }
    show();
}

void ModernWindow::leaving()
{
    try {
        m_trainer.preferences().saveWindowGeometry(saveGeometry());
    } catch (const plv::Error &) {
        // Only the next start's place and size depend on it: it opens at its first size then,
        // and the window closes or changes face without a question.
    }
}

void ModernWindow::prepareActivation()
{
    // Set once the window shows, so that reading the pictures does not delay it.
    if (!m_iconSet) {
        // The tray picture and a 64-pixel file give the icon two sizes.
        QIcon icon(m_trainer.trayPicture());
        icon.addFile(QStringLiteral(":/icons/ploverly-64.png"));
        setWindowIcon(icon);
        m_iconSet = true;
    }
    showPlay();
}

void ModernWindow::runOptionsDialog()
{
    // The dialog lives on the stack for the length of exec(). The calibration runs inside the
    // trainer's guard.
    ModernOptionsDialog options(
        m_state, m_trainer.preferences(), m_platform,
        [this] { m_trainer.guarded([this] { m_game.calibrateSpeed(); }); }, this);
    options.exec();
}

void ModernWindow::setZoom(int percent)
{
    percent = std::clamp(percent, plv::ZoomLevels::Normal, LargestPanelZoom);
    // An unchanged zoom neither resizes nor saves.
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    applyZoom();
    try {
        m_trainer.preferences().savePanelZoom(percent);
    } catch (const plv::Error &error) {
        // The panel shows the new size all the same; only the next start will not.
        m_platform.showMessage(error.text());
    }
}

void ModernWindow::restoreZoom()
{
    // Restoring applies the saved zoom without saving it again.
    m_zoom =
        std::clamp(m_trainer.preferences().panelZoom(), plv::ZoomLevels::Normal, LargestPanelZoom);
    applyZoom();
}

int ModernWindow::largestZoom() const
{
    return LargestPanelZoom;
}

void ModernWindow::applyZoom()
{
    // The size before the change is measured with the old font, so the resize below can add just
    // the panel's growth.
    const QSize before = m_sidePanel->sizeHint();
    QFont font = m_panelFont;
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * m_zoom / 100.0))));
    else
        font.setPointSizeF(font.pointSizeF() * m_zoom / 100.0);
    m_sidePanel->setFont(font);
    const QSize after = m_sidePanel->sizeHint();
    // A hidden, maximised or full-screen window keeps its size and lets the layout absorb the
    // change.
    if (!isVisible() || isMaximized() || isFullScreen())
        return;
    // The board keeps its size: the window grows or shrinks by what the panel does.
    const QSize change = after - before;
    // The panel below the board changes the height; a panel beside it changes the width.
    if (m_layout->panelBelow())
        resize(width(), height() + change.height());
    else
        resize(width() + change.width(), height());
}

QString ModernWindow::helpNotes() const
{
    return tr(
        "Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the panel's text larger or "
        "smaller; Ctrl+0 gives it its normal size.\n\n"
        "Without a mouse: the arrow keys move a square cursor over the board, and Enter or Space "
        "clicks the square under it.\n\n"
        "View → Classic Layout (Ctrl+Shift+L) shows the classic window.");
}

void ModernWindow::setGameBusy(bool busy)
{
    // While the game is busy, the grid is disabled, so book presses are not sent to it.
    m_sidePanel->grid()->setEnabled(!busy);
}

void ModernWindow::showPlay()
{
    QList<BoardWidget::Mark> marks;
    for (const PlaySummary::SquareMark &mark : PlaySummary::squareMarks(m_state))
        marks.append({{mark.col, mark.row}, markColor(mark.tone)});
    m_board->setMarks(marks);
    // "Press Enter for the next puzzle" holds for a user who has not used the keys before.
    m_board->setPressAnywhere(m_state.puzzleOver);
    m_sidePanel->showGame(m_state, m_panel);
    const QString status = PlaySummary::status(m_state);
    // The status is announced only when its text changes. A move said just before it is put in
    // front and then cleared, as in "Nf3" followed by a space and the status.
    if (status != m_announcedStatus) {
        m_announcedStatus = status;
        const QString move = std::exchange(m_moveJustSaid, QString());
        m_board->announce(move.isEmpty() ? status : move + u' ' + status);
    }
}

void ModernWindow::showBoard()
{
    // The banner is cleared before the board is redrawn, and the panel is refreshed after.
    m_board->setBanner(QString());
    FaceWindow::showBoard();
    showPlay();
}

void ModernWindow::redrawBoard()
{
    m_board->setBanner(QString());
    FaceWindow::redrawBoard();
}

void ModernWindow::drawBox(qint16 col, qint16 row)
{
    FaceWindow::drawBox(col, row);
    // Each drawn box also refreshes the marks, the panel and any announcement.
    showPlay();
}

void ModernWindow::showBanner(const QString &text)
{
    m_board->setBanner(text);
    FaceWindow::showBanner(text);
}

void ModernWindow::bookFileFinished()
{
    m_platform.showMessage(PlaySummary::bookFileFinished(m_state));
}

void ModernWindow::showScores()
{
    showPlay();
}

void ModernWindow::setScoreBarVisible(bool visible)
{
    m_sidePanel->setScoreBarVisible(visible);
}
