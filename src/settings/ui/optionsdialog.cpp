// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ui/optionsdialog.h"

#include "common/error.h"
#include "common/gamestate.h"
#include "common/numbers.h"
#include "common/palette.h"
#include "common/platform.h"
#include "desktop/designfont.h"
#include "settings/preferences.h"
#include "settings/speednumbers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <cmath>
#include <limits>

namespace {

// Places and sizes are designed in twips, 15 to a pixel.
constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

constexpr double SpeedStep = 0.0005;
// The smallest delay "&Faster" leaves. Exactly 0 is kept, since a stored 0 asks for a new
// calibration; but a negative delay would store a speed that is never calibrated again.
constexpr double SmallestDelay = 0.000001;

template<typename Widget>
Widget *place(QWidget *container, const QString &name, const QRect &geometry)
{
    auto *widget = new Widget(container);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QPushButton *button(QWidget *container, const QString &name, const QString &caption,
                    const QRect &geometry)
{
    auto *result = place<QPushButton>(container, name, geometry);
    result->setText(caption);
    // Enter in the speed box must not press a button that closes the dialog.
    result->setAutoDefault(false);
    return result;
}

QGroupBox *frame(QWidget *container, const QString &name, const QString &caption,
                 const QRect &geometry)
{
    auto *result = place<QGroupBox>(container, name, geometry);
    result->setTitle(caption);
    return result;
}

QWidget *page(QStackedWidget *pages, const QString &name)
{
    auto *result = new QWidget(pages);
    result->setObjectName(name);
    pages->addWidget(result);
    return result;
}

QColor chooseWithColorDialog(const QColor &initial, QWidget *parent)
{
    return QColorDialog::getColor(initial, parent);
}

} // namespace

OptionsDialog::OptionsDialog(plv::GameState &state, plv::Preferences &preferences,
                             plv::Platform &platform, std::function<void()> calibrateSpeed,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_state(state),
      m_preferences(preferences), m_platform(platform), m_calibrateSpeed(std::move(calibrateSpeed)),
      m_chooseColor(chooseWithColorDialog)
{
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(tr("Options"));
    setModal(true);
    // The controls were designed around captions in the narrow 11-pixel face; in the
    // desktop's usual font the captions overrun their buttons.
    setFont(DesignFont::font());
    setFixedSize(twips(0, 0, 3405, 2385).size());
    move(screen()->geometry().center() - rect().center());

    // The tab control is built from a tab bar over pages that cover the whole control, so
    // that the controls of a page sit where they were designed, measured from the
    // control's top-left corner, whatever height the style gives the tabs.
    auto *tabControl = place<QWidget>(this, QStringLiteral("tabs"), twips(0, 0, 3375, 2355));
    auto *tabBar = new QTabBar(tabControl);
    tabBar->setObjectName(QStringLiteral("tabBar"));
    tabBar->setExpanding(true);
    tabBar->setUsesScrollButtons(false);
    tabBar->setDrawBase(false);
    for (const QString &tab : {tr("Colors"), tr("Speed"), tr("Hinter"), tr("Pieces")})
        tabBar->addTab(tab);
    tabBar->setGeometry(0, 0, tabControl->width(), tabBar->sizeHint().height());
    auto *panel = new QFrame(tabControl);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel->setGeometry(0, tabBar->height() - 1, tabControl->width(),
                       tabControl->height() - tabBar->height() + 1);
    auto *pages = new QStackedWidget(tabControl);
    pages->setObjectName(QStringLiteral("tabPages"));
    pages->setGeometry(tabControl->rect());
    tabBar->raise();

    auto *colors = page(pages, QStringLiteral("Colors"));
    frame(colors, QStringLiteral("boardColorFrame"), tr("Board Color"),
          twips(180, 600, 2235, 1575));
    auto *chooseColorButton = button(colors, QStringLiteral("chooseColorButton"),
                                     tr("&Change Board Color"), twips(360, 960, 1755, 375));
    auto *defaultColorButton = button(colors, QStringLiteral("defaultColorButton"),
                                      tr("&Set to Default Color"), twips(360, 1500, 1755, 375));

    auto *speed = page(pages, QStringLiteral("Speed"));
    auto *frame1 = frame(speed, QStringLiteral("dragSpeedFrame"), tr("Piece Drag Speed"),
                         twips(120, 600, 2415, 1515));
    place<QLabel>(frame1, QStringLiteral("dragSpeedLabel"), twips(600, 360, 1335, 255))
        ->setText(tr("Seconds to wait"));
    m_dragSpeedEdit =
        place<QLineEdit>(frame1, QStringLiteral("dragSpeedEdit"), twips(600, 600, 1215, 285));
    auto *fasterButton =
        button(frame1, QStringLiteral("fasterButton"), tr("&Faster"), twips(120, 960, 735, 375));
    auto *slowerButton =
        button(frame1, QStringLiteral("slowerButton"), tr("&Slower"), twips(840, 960, 735, 375));
    auto *defaultSpeedButton = button(frame1, QStringLiteral("defaultSpeedButton"), tr("&Default"),
                                      twips(1560, 960, 735, 375));

    auto *hinter = page(pages, QStringLiteral("Hinter"));
    auto *frame3 = frame(hinter, QStringLiteral("hintSquareFrame"), tr("Hint Square"),
                         twips(360, 600, 2235, 1575));
    m_hideScoreBarCheck =
        place<QCheckBox>(frame3, QStringLiteral("hideScoreBarCheck"), twips(300, 540, 1575, 255));
    m_hideScoreBarCheck->setText(tr("&Hide Scoring Bar"));

    auto *pieces = page(pages, QStringLiteral("Pieces"));
    struct PieceButton
    {
        QRect geometry;
        QString picture;
        QString name;
    };
    const PieceButton pieceButtons[] = {
        {twips(720, 960, 855, 855), QStringLiteral(":/pictures/knight-standard.png"),
         QStringLiteral("Standard")},
        {twips(1680, 960, 855, 855), QStringLiteral(":/pictures/knight-vistaglen.png"),
         QStringLiteral("Vistaglen")},
    };
    for (int index = 0; index < 2; ++index) {
        const PieceButton &piece = pieceButtons[index];
        auto *pieceSetButton = button(pieces, QStringLiteral("pieceSetButton%1").arg(index),
                                      QString(), piece.geometry);
        const QPixmap picture(piece.picture);
        if (picture.isNull()) {
            pieceSetButton->setText(piece.name);
        } else {
            pieceSetButton->setIcon(picture);
            pieceSetButton->setIconSize(piece.geometry.size() - QSize(8, 8));
        }
        // The second set is offered only through a stored "pieces" value.
        pieceSetButton->setVisible(index == 0);
        connect(pieceSetButton, &QPushButton::clicked, this,
                [this, index] { onPieceSetChosen(index); });
    }

    connect(tabBar, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    tabBar->setCurrentIndex(2);
    // The tab bar is not a QTabWidget, which would give these keys by itself.
    const auto stepTab = [tabBar](int step) {
        tabBar->setCurrentIndex((tabBar->currentIndex() + step + tabBar->count()) %
                                tabBar->count());
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated,
            tabBar, [stepTab] { stepTab(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this),
            &QShortcut::activated, tabBar, [stepTab] { stepTab(-1); });

    auto *closeButton =
        button(this, QStringLiteral("closeButton"), tr("&Close"), twips(2640, 1800, 615, 375));
    closeButton->raise();

    m_dragSpeedEdit->setText(plv::floatText(m_state.pauseTime));
    showTalkSetting();

    connect(closeButton, &QPushButton::clicked, this, &OptionsDialog::onCloseClicked);
    connect(chooseColorButton, &QPushButton::clicked, this, &OptionsDialog::onChooseColorClicked);
    connect(defaultColorButton, &QPushButton::clicked, this, &OptionsDialog::onDefaultColorClicked);
    connect(fasterButton, &QPushButton::clicked, this, &OptionsDialog::onFasterClicked);
    connect(slowerButton, &QPushButton::clicked, this, &OptionsDialog::onSlowerClicked);
    connect(defaultSpeedButton, &QPushButton::clicked, this, &OptionsDialog::onDefaultSpeedClicked);
    // Connected after the load so that showing the stored flag does not store it again.
    connect(m_hideScoreBarCheck, &QCheckBox::toggled, this, &OptionsDialog::onHideScoreBarToggled);
}

void OptionsDialog::setColorChooser(ColorChooser chooser)
{
    m_chooseColor = std::move(chooser);
}

void OptionsDialog::reject()
{
    // The dialog has no cancel: Escape leaves it as "&Close" does, storing the speed and
    // the piece set, so that no key drops a change the user sees in the dialog.
    onCloseClicked();
}

void OptionsDialog::showTalkSetting()
{
    // Checked exactly when the score bar is hidden; a hand-edited flag such as 2 shows the
    // bar, so the box shows it unchecked.
    m_hideScoreBarCheck->setChecked(m_state.talkFlag == 1);
}

std::optional<double> OptionsDialog::speedBoxNumber()
{
    double value = std::numeric_limits<double>::quiet_NaN();
    try {
        value = plv::parseNumberStrict(m_dragSpeedEdit->text());
    } catch (const plv::Error &) {
        // Not a number: reported below with the overflows.
    }
    if (!std::isfinite(value)) {
        m_platform.showMessage(tr("The time to wait must be a number of seconds, such as 0.0025."));
        return std::nullopt;
    }
    return value;
}

void OptionsDialog::onCloseClicked()
{
    const std::optional<double> number = speedBoxNumber();
    if (!number)
        return;
    const std::optional<float> pause = plv::toFloat(*number);
    if (!pause) {
        m_platform.showMessage(
            tr("%1 seconds is too long a time to wait.").arg(m_dragSpeedEdit->text()));
        return;
    }
    m_state.pauseTime = *pause;
    m_preferences.saveDragSpeed(m_state.pauseTime);
    try {
        m_preferences.saveChessSet();
    } catch (const plv::Error &e) {
        m_platform.showMessage(e.text());
    }
    accept();
}

void OptionsDialog::onChooseColorClicked()
{
    // The chooser opens on its own colour, not the board's; a new dialog has a new
    // chooser, so that is black.
    const QColor chosen = m_chooseColor(QColor(Qt::black), this);
    if (!chosen.isValid())
        return;
    leaveWithColor(plv::colorValue(chosen.red(), chosen.green(), chosen.blue()));
}

void OptionsDialog::onDefaultColorClicked()
{
    leaveWithColor(plv::DefaultBoardColor);
}

void OptionsDialog::leaveWithColor(qint32 newColor)
{
    // Out of the way first, so that the main window repaints before the new colour is
    // drawn on it.
    hide();
    m_platform.processPendingEvents();
    try {
        m_preferences.saveBoardColor(newColor);
    } catch (const plv::Error &e) {
        m_platform.showMessage(e.text());
    }
    accept();
}

void OptionsDialog::onFasterClicked()
{
    const std::optional<double> number = speedBoxNumber();
    if (!number)
        return;
    const double faster = *number - SpeedStep;
    m_dragSpeedEdit->setText(plv::doubleText(faster < 0 ? SmallestDelay : faster));
}

void OptionsDialog::onSlowerClicked()
{
    const std::optional<double> number = speedBoxNumber();
    if (!number)
        return;
    m_dragSpeedEdit->setText(plv::doubleText(*number + SpeedStep));
}

void OptionsDialog::onDefaultSpeedClicked()
{
    {
        // The calibration handles events between its test moves; a click on this dialog
        // then would run another handler in the middle of it.
        setEnabled(false);
        const auto enableAgain = qScopeGuard([this] { setEnabled(true); });
        m_calibrateSpeed();
    }
    m_dragSpeedEdit->setText(plv::floatText(m_state.pauseTime));
}

void OptionsDialog::onHideScoreBarToggled(bool checked)
{
    try {
        m_preferences.saveTalkSetting(checked ? 1 : 0);
    } catch (const plv::Error &e) {
        m_platform.showMessage(e.text());
        const QSignalBlocker blocker(m_hideScoreBarCheck);
        showTalkSetting();
        return;
    }
    m_preferences.applyTalkSetting();
}

void OptionsDialog::onPieceSetChosen(int index)
{
    // Nothing is stored yet: "&Close" stores the set, and the board shows it when the
    // dialog has closed.
    m_state.chessSet = index == 0 ? QStringLiteral("Standard") : QStringLiteral("Vistaglen");
}
