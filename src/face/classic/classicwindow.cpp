// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/classic/classicwindow.h"

#include "common/error.h"
#include "common/platform.h"
#include "desktop/designfont.h"
#include "desktop/fixedtext.h"
#include "face/classic/clientzoom.h"
#include "face/commands.h"
#include "game/game.h"
#include "game/trainer.h"
#include "render/boardwidget.h"
#include "render/raster.h"
#include "score/scorepanel.h"
#include "score/ui/scorebarwidget.h"
#include "score/ui/scoregridwidget.h"
#include "score/ui/statusrowwidget.h"
#include "settings/preferences.h"
#include "settings/ui/optionsdialog.h"
#include "settings/zoomlevels.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>

namespace {

const QString Caption = QStringLiteral("Ploverly");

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

QLabel *picture(QWidget *parent, const QString &resource, const QRect &place)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(resource));
    label->setGeometry(place);
    return label;
}

} // namespace

ClassicWindow::ClassicWindow(Trainer &trainer) : FaceWindow(trainer)
{
    setWindowTitle(Caption);
    setFont(windowFont(true));
    // A sizable border without a maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildControls();
    buildMenu();
    resize(220, 265 + menuBar()->sizeHint().height());
}

ClassicWindow::~ClassicWindow() = default;

void ClassicWindow::buildControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);

    m_scoreBar = new ScoreBarWidget(client);
    m_scoreBar->move(8, 4);

    m_board = new BoardWidget(m_renderer, client);
    m_board->move(12, 28);
    // The board takes the keys first, so that a puzzle can be played without a mouse.
    m_board->setFocus();
    connectBoard(m_board);

    auto *goToTray = new QPushButton(tr("&Tray"), client);
    goToTray->setObjectName(QStringLiteral("sendToTrayButton"));
    goToTray->setGeometry(8, 232, 201, 29);
    FixedText::set(goToTray, goToTray->text());
    connect(goToTray, &QPushButton::clicked, &m_trainer, &Trainer::sendToTray);
    m_scoreBar->showPanel(m_panel);
    m_clientZoom = std::make_unique<ClientZoom>(client);
}

void ClassicWindow::buildOutOfSightControls()
{
    QWidget *client = centralWidget();
    // The controls already there keep their visibility: the score bar stays hidden when
    // the stored choice hides it.
    const QList<QWidget *> inSight = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    m_grid = new ScoreGridWidget(client);
    m_grid->setEnabled(!m_game.isBusy());
    m_grid->move(500, 52);
    connect(m_grid, &ScoreGridWidget::bookPressed, this,
            [this](int row) { m_trainer.guarded([&] { m_game.handleGridPress(row); }); });

    m_statusRow = new StatusRowWidget(client);
    m_statusRow->move(480, 136);

    auto *tray = new QPushButton(tr("&Send to Tray"), client);
    tray->setObjectName(QStringLiteral("trayButton"));
    tray->setFont(windowFont(false));
    tray->setGeometry(628, 164, 77, 33);
    FixedText::set(tray, tray->text());
    connect(tray, &QPushButton::clicked, &m_trainer, &Trainer::sendToTray);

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
    QIcon windowIcon(m_trainer.trayPicture());
    windowIcon.addFile(QStringLiteral(":/icons/ploverly-64.png"));
    setWindowIcon(windowIcon);
    showScores();
}

void ClassicWindow::buildMenu()
{
    const Commands &commands = m_trainer.commands();
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(commands.playFirstBook);
    file->addAction(commands.playSecondBook);
    file->addAction(commands.newBooks);
    file->addAction(commands.progress);
    file->addAction(commands.exit);
    commands.options->setText(tr("&Options"));
    menuBar()->addAction(commands.options);
    commands.reset->setText(tr("&Reset"));
    menuBar()->addAction(commands.reset);
    // On the bar itself the key shows nowhere, but F1 is where a user looks for help.
    menuBar()->addAction(commands.help);
    menuBar()->addAction(commands.about);
    // Menus are written in the desktop's regular weight, not in the window's bold; in
    // bold the titles do not fit the window's first width and "&About" would go behind
    // the overflow button.
    menuBar()->setFont(windowFont(false));
    // Window-wide keys without a menu item: the menu bar keeps its designed commands.
    addActions({commands.zoomIn, commands.zoomOut, commands.actualSize, commands.classicLayout});
}

void ClassicWindow::setZoom(int percent)
{
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    applyZoom();
    try {
        m_trainer.preferences().saveZoom(percent);
    } catch (const plv::Error &error) {
        // The window shows the new size all the same; only the next start will not.
        m_platform.showMessage(error.text());
    }
}

void ClassicWindow::restoreZoom()
{
    m_zoom = m_trainer.preferences().zoom();
    applyZoom();
}

int ClassicWindow::largestZoom() const
{
    return plv::ZoomLevels::Largest;
}

void ClassicWindow::applyZoom()
{
    const qreal zoom = m_zoom / 100.0;
    m_clientZoom->apply(zoom);
    if (isVisible() || m_zoom != plv::ZoomLevels::Normal)
        resize(int(std::lround(220 * zoom)),
               int(std::lround(265 * zoom)) + menuBar()->sizeHint().height());
}

QLabel *ClassicWindow::label(const char *name) const
{
    return findChild<QLabel *>(QString::fromLatin1(name));
}

void ClassicWindow::fillGridPictures()
{
    for (QLabel *image : m_gridPictures)
        image->setPixmap(m_tryPicture->pixmap());
}

void ClassicWindow::prepareActivation()
{
    if (!m_grid)
        buildOutOfSightControls();
    // A tray host may have come or gone since the tips were last set.
    showTrayButtonTips();
    m_statusRow->setDesignedColumnWidths();
    // Again at every activation: the controls built at the first one, and the status
    // row's widths, which setDesignedColumnWidths has just set to their designed values.
    m_clientZoom->apply(m_zoom / 100.0);
}

void ClassicWindow::setGameBusy(bool busy)
{
    if (m_grid)
        m_grid->setEnabled(!busy);
}

void ClassicWindow::showScores()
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

void ClassicWindow::setScoreBarVisible(bool visible)
{
    m_scoreBar->setVisible(visible);
}

void ClassicWindow::runOptionsDialog()
{
    OptionsDialog options(
        m_state, m_trainer.preferences(), m_platform,
        [this] { m_trainer.guarded([this] { m_game.calibrateSpeed(); }); }, this);
    options.exec();
}

QString ClassicWindow::helpNotes() const
{
    return tr("Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the window "
              "larger or smaller; Ctrl+0 gives it its normal size.\n\n"
              "Without a mouse: the arrow keys move a square cursor over the board, and "
              "Enter or Space clicks the square under it.\n\n"
              "Ctrl+Shift+L shows the board as large as the window.");
}

void ClassicWindow::showTrayButtonTips()
{
    const QString tip =
        m_platform.isSystemTrayAvailable()
            ? QString()
            : tr("This desktop has no system tray: the window is minimized instead");
    for (const char *name : {"sendToTrayButton", "trayButton"}) {
        if (auto *button = findChild<QPushButton *>(QString::fromLatin1(name)))
            button->setToolTip(tip);
    }
}
