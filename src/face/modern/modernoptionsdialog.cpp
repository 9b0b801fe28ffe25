// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/modern/modernoptionsdialog.h"

#include "common/error.h"
#include "common/gamestate.h"
#include "common/palette.h"
#include "common/platform.h"
#include "render/pieceoutlines.h"
#include "render/raster.h"
#include "settings/preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The slider steps in half milliseconds up to a tenth of a second; the spin box goes on
// to a whole second.
constexpr double SliderStep = 0.5;
// The slider's 200 steps of 0.5 ms each cover 0.5 to 100 ms, so its value v stands for v × 0.5 ms.
constexpr int SliderSteps = 200;
// Both bounds are in milliseconds, the unit the spin box shows; the game state keeps the pause in
// seconds.
constexpr double ShortestPause = 0.1;
constexpr double LongestPause = 1000.0;

// `name` is both the button's text and the value written to m_state.chessSet, and an existing
// chessSet selects its button only if it equals `name` exactly. `outlines` and `look` are handed
// to PieceOutlines::load.
struct PieceSetChoice
{
    const char *name;
    const char *outlines;
    plv::PieceOutlines::Look look;
};
// A set's index here is its button's id in m_pieceSets, and idClicked maps that id back into this
// array, so the order must not change between building the buttons and reading the choice.
constexpr PieceSetChoice PieceSets[] = {
    {"Standard", ":/pieces/standard", plv::PieceOutlines::Look::Flat},
    {"Vistaglen", ":/pieces/vistaglen", plv::PieceOutlines::Look::Shaded},
};

// A set's white knight on a dark square of the board, `side` pixels square.
QPixmap knightPicture(const PieceSetChoice &set, qint32 boardColor, int side, qreal ratio)
{
    // The pixmap is sized in device pixels, and the ratio makes it `side` logical pixels square.
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(plv::toRgb(boardColor)));
    // The pictures are 26 x 32 pixels, the piece within columns 2..23 and rows 5..26.
    const qreal scale = side / 24.0;
    const QImage knight = plv::PieceOutlines::load(QString::fromLatin1(set.outlines), set.look)
                              .render(u'k', scale * ratio);
    QPainter painter(&picture);
    // Shifting by 1 and 4 units places the piece's columns 2..23 and rows 5..26 at units 1..23.
    // That leaves one unit of board on every side. For example, at side 48 the scale is 2, so the
    // piece starts 2 pixels in.
    painter.drawImage(QPointF(-1 * scale, -4 * scale), knight);
    return picture;
}

QColor chooseWithColorDialog(const QColor &initial, QWidget *parent)
{
    // A free function has no tr(), so the title is translated in the dialog's own context.
    return QColorDialog::getColor(
        initial, parent, QCoreApplication::translate("ModernOptionsDialog", "Board Color"));
}

} // namespace

// Each page reads m_state once, while the constructor builds it. The colour chooser starts as the
// QColorDialog one until setColorChooser replaces it.
ModernOptionsDialog::ModernOptionsDialog(plv::GameState &state, plv::Preferences &preferences,
                                         plv::Platform &platform,
                                         std::function<void()> calibrateSpeed, QWidget *parent)
    : QDialog(parent), m_state(state), m_preferences(preferences), m_platform(platform),
      m_calibrateSpeed(std::move(calibrateSpeed)), m_chooseColor(chooseWithColorDialog)
{
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(tr("Options"));
    setModal(true);
    auto *column = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    // Every tab in sight: the dialog is as wide as its four names.
    tabs->tabBar()->setUsesScrollButtons(false);
    tabs->tabBar()->setElideMode(Qt::ElideNone);
    tabs->addTab(colorsPage(), tr("Colors"));
    tabs->addTab(speedPage(), tr("Speed"));
    tabs->addTab(scoreBarPage(), tr("Score Bar"));
    tabs->addTab(piecesPage(), tr("Pieces"));
    tabs->setCurrentIndex(0);
    column->addWidget(tabs);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    // Close goes through reject(), the same path as Escape, so leave() runs either way.
    connect(buttons, &QDialogButtonBox::rejected, this, &ModernOptionsDialog::reject);
    column->addWidget(buttons);
}

QWidget *ModernOptionsDialog::colorsPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    m_colorSwatch = new QLabel(page);
    m_colorSwatch->setObjectName(QStringLiteral("colorSwatch"));
    m_colorSwatch->setFrameShape(QFrame::Box);
    // The swatch is sized from the font: three lines wide and one and a half lines high.
    m_colorSwatch->setMinimumSize(fontMetrics().height() * 3, fontMetrics().height() * 3 / 2);
    m_colorSwatch->setAutoFillBackground(true);
    form->addRow(tr("Board color:"), m_colorSwatch);
    auto *change = new QPushButton(tr("&Change Board Color…"), page);
    change->setObjectName(QStringLiteral("chooseColorButton"));
    auto *reset = new QPushButton(tr("&Default Color"), page);
    reset->setObjectName(QStringLiteral("defaultColorButton"));
    auto *row = new QHBoxLayout;
    row->addWidget(change);
    row->addWidget(reset);
    row->addStretch(1);
    form->addRow(row);
    // This fills the swatch before any handler is connected, from the colour the state holds now.
    showBoardColor();
    connect(change, &QPushButton::clicked, this, [this] {
        const QColor current(plv::toRgb(m_state.boardColor));
        const QColor chosen = m_chooseColor(current, this);
        // QColorDialog returns an invalid colour when it is cancelled, so a cancel stores nothing.
        if (chosen.isValid())
            storeBoardColor(plv::colorValue(chosen.red(), chosen.green(), chosen.blue()));
    });
    connect(reset, &QPushButton::clicked, this,
            [this] { storeBoardColor(plv::DefaultBoardColor); });
    return page;
}

void ModernOptionsDialog::showBoardColor()
{
    QPalette palette = m_colorSwatch->palette();
    palette.setColor(QPalette::Window, QColor(plv::toRgb(m_state.boardColor)));
    m_colorSwatch->setPalette(palette);
    m_colorSwatch->setToolTip(QColor(plv::toRgb(m_state.boardColor)).name());
}

void ModernOptionsDialog::storeBoardColor(qint32 color)
{
    // A failed save is only reported, and the dialog stays open. The swatch is refreshed either
    // way, from whatever m_state.boardColor holds afterwards.
    try {
        m_preferences.saveBoardColor(color);
    } catch (const plv::Error &e) {
        m_platform.showMessage(e.text());
    }
    showBoardColor();
}

QWidget *ModernOptionsDialog::speedPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *caption = new QLabel(tr("&Pause between the steps of a move:"), page);
    column->addWidget(caption);
    auto *row = new QHBoxLayout;
    m_pauseSlider = new QSlider(Qt::Horizontal, page);
    m_pauseSlider->setObjectName(QStringLiteral("pauseSlider"));
    m_pauseSlider->setRange(1, SliderSteps);
    m_pauseSlider->setAccessibleName(tr("Pause"));
    m_pauseBox = new QDoubleSpinBox(page);
    m_pauseBox->setObjectName(QStringLiteral("pauseBox"));
    m_pauseBox->setDecimals(1);
    m_pauseBox->setRange(ShortestPause, LongestPause);
    m_pauseBox->setSingleStep(SliderStep);
    m_pauseBox->setSuffix(tr(" ms"));
    // The caption's mnemonic moves focus to the spin box, not the slider.
    caption->setBuddy(m_pauseBox);
    row->addWidget(m_pauseSlider, 1);
    row->addWidget(m_pauseBox);
    column->addLayout(row);
    auto *hint = new QLabel(tr("Shorter is faster. \"Measure Again\" finds the pause "
                               "that makes a move take half a second here."),
                            page);
    hint->setWordWrap(true);
    column->addWidget(hint);
    auto *measure = new QPushButton(tr("&Measure Again"), page);
    measure->setObjectName(QStringLiteral("defaultSpeedButton"));
    column->addWidget(measure, 0, Qt::AlignLeft);
    column->addStretch(1);

    showPause(m_state.pauseTime);
    connect(m_pauseSlider, &QSlider::valueChanged, this, [this](int steps) {
        // Blocking the box keeps it from echoing back to the slider. Without this, a typed 3.3 ms
        // would set the slider to lround(6.6) = 7, and the echo would turn the box into 3.5.
        const QSignalBlocker quiet(m_pauseBox);
        m_pauseBox->setValue(steps * SliderStep);
    });
    connect(m_pauseBox, &QDoubleSpinBox::valueChanged, this, [this](double milliseconds) {
        const QSignalBlocker quiet(m_pauseSlider);
        // Values outside the slider's range are clamped by the slider: 250 ms gives 500 steps,
        // which shows as 200, and 0.1 ms gives 0 steps, which shows as 1. The box keeps the exact
        // value.
        m_pauseSlider->setValue(int(std::lround(milliseconds / SliderStep)));
    });
    connect(measure, &QPushButton::clicked, this, [this] {
        {
            // The calibration handles events between its test moves; a click on this
            // dialog then would run another handler in the middle of it.
            setEnabled(false);
            // The guard enables the dialog again even if the calibration leaves by an exception.
            const auto enableAgain = qScopeGuard([this] { setEnabled(true); });
            m_calibrateSpeed();
        }
        // Showing the calibrated pause also makes it the new m_shownPause, so leave() stores it
        // again only if the user then changes it.
        showPause(m_state.pauseTime);
    });
    return page;
}

void ModernOptionsDialog::showPause(float seconds)
{
    const QSignalBlocker quietSlider(m_pauseSlider);
    const QSignalBlocker quietBox(m_pauseBox);
    // The box rounds to one decimal, so 0.00237 s shows as 2.4 ms, and the slider gets lround(4.8)
    // = 5.
    m_pauseBox->setValue(double(seconds) * 1000.0);
    m_pauseSlider->setValue(int(std::lround(m_pauseBox->value() / SliderStep)));
    // Taking the box's rounded value means an untouched pause compares equal in leave() and is not
    // stored again just because of rounding.
    m_shownPause = m_pauseBox->value();
}

QWidget *ModernOptionsDialog::scoreBarPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    m_hideScoreBarCheck = new QCheckBox(tr("&Hide the score bar"), page);
    m_hideScoreBarCheck->setObjectName(QStringLiteral("hideScoreBarCheck"));
    // Only a talkFlag of 1 counts as hidden; any other value leaves the box unchecked.
    m_hideScoreBarCheck->setChecked(m_state.talkFlag == 1);
    column->addWidget(m_hideScoreBarCheck);
    column->addStretch(1);
    connect(m_hideScoreBarCheck, &QCheckBox::toggled, this, [this](bool checked) {
        try {
            m_preferences.saveTalkSetting(checked ? 1 : 0);
        } catch (const plv::Error &e) {
            m_platform.showMessage(e.text());
            // If the save fails, the box is set back to the state's flag with its signal blocked,
            // so this handler does not run a second time for the reset.
            const QSignalBlocker quiet(m_hideScoreBarCheck);
            m_hideScoreBarCheck->setChecked(m_state.talkFlag == 1);
            return;
        }
        // The setting is applied only after it has been stored.
        m_preferences.applyTalkSetting();
    });
    return page;
}

QWidget *ModernOptionsDialog::piecesPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    m_pieceSets = new QButtonGroup(page);
    m_pieceSets->setExclusive(true);
    // Each picture is five font lines square.
    const int side = fontMetrics().height() * 5;
    for (int index = 0; index < int(std::size(PieceSets)); ++index) {
        const PieceSetChoice &set = PieceSets[index];
        auto *button = new QToolButton(page);
        button->setObjectName(QStringLiteral("pieceSetButton%1").arg(index));
        button->setText(QString::fromLatin1(set.name));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The picture is drawn once, with the board colour the state holds when this page is
        // built.
        button->setIcon(knightPicture(set, m_state.boardColor, side, devicePixelRatioF()));
        button->setIconSize(QSize(side, side));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setChecked(m_state.chessSet == QLatin1String(set.name));
        m_pieceSets->addButton(button, index);
        row->addWidget(button);
    }
    row->addStretch(1);
    connect(m_pieceSets, &QButtonGroup::idClicked, this,
            [this](int index) { m_state.chessSet = QString::fromLatin1(PieceSets[index].name); });
    return page;
}

void ModernOptionsDialog::setColorChooser(ColorChooser chooser)
{
    m_chooseColor = std::move(chooser);
}

void ModernOptionsDialog::reject()
{
    leave();
}

void ModernOptionsDialog::leave()
{
    // Both values come from the same one-decimal box, so comparing them exactly is reliable. The
    // pause is converted back to seconds before it goes into the state and is saved.
    if (m_pauseBox->value() != m_shownPause) {
        m_state.pauseTime = float(m_pauseBox->value() / 1000.0);
        m_preferences.saveDragSpeed(m_state.pauseTime);
    }
    try {
        // The chess set is saved each time the dialog is left, whether or not it changed.
        m_preferences.saveChessSet();
    } catch (const plv::Error &e) {
        m_platform.showMessage(e.text());
    }
    QDialog::reject();
}
