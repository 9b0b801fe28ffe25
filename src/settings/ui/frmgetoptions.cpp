// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ui/frmgetoptions.h"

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

const QString NotANumber =
    QStringLiteral("The time to wait must be a number of seconds, such as 0.0025.");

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

frmGetOptions::frmGetOptions(plv::GameState &state, plv::Preferences &preferences,
                             plv::Platform &platform, std::function<void()> setGameSpeed,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_state(state),
      m_preferences(preferences), m_platform(platform), m_setGameSpeed(std::move(setGameSpeed)),
      m_chooseColor(chooseWithColorDialog)
{
    setObjectName(QStringLiteral("frmGetOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    // The controls were designed around captions in the narrow 11-pixel face; in the
    // desktop's usual font the captions overrun their buttons.
    setFont(DesignFont::font());
    setFixedSize(twips(0, 0, 3405, 2385).size());
    move(screen()->geometry().center() - rect().center());

    // The tab control is built from a tab bar over pages that cover the whole control, so
    // that the controls of a page sit where they were designed, measured from the
    // control's top-left corner, whatever height the style gives the tabs.
    auto *tabControl = place<QWidget>(this, QStringLiteral("SSTab1"), twips(0, 0, 3375, 2355));
    auto *tabBar = new QTabBar(tabControl);
    tabBar->setObjectName(QStringLiteral("SSTab1Tabs"));
    tabBar->setExpanding(true);
    tabBar->setUsesScrollButtons(false);
    tabBar->setDrawBase(false);
    for (const QString &tab : {QStringLiteral("Colors"), QStringLiteral("Speed"),
                               QStringLiteral("Hinter"), QStringLiteral("Pieces")})
        tabBar->addTab(tab);
    tabBar->setGeometry(0, 0, tabControl->width(), tabBar->sizeHint().height());
    auto *panel = new QFrame(tabControl);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel->setGeometry(0, tabBar->height() - 1, tabControl->width(),
                       tabControl->height() - tabBar->height() + 1);
    auto *pages = new QStackedWidget(tabControl);
    pages->setObjectName(QStringLiteral("SSTab1Pages"));
    pages->setGeometry(tabControl->rect());
    tabBar->raise();

    auto *colors = page(pages, QStringLiteral("Colors"));
    frame(colors, QStringLiteral("Frame2"), QStringLiteral("Board Color"),
          twips(180, 600, 2235, 1575));
    auto *command1 = button(colors, QStringLiteral("Command1"),
                            QStringLiteral("&Change Board Color"), twips(360, 960, 1755, 375));
    auto *command2 = button(colors, QStringLiteral("Command2"),
                            QStringLiteral("&Set to Default Color"), twips(360, 1500, 1755, 375));

    auto *speed = page(pages, QStringLiteral("Speed"));
    auto *frame1 = frame(speed, QStringLiteral("Frame1"), QStringLiteral("Piece Drag Speed"),
                         twips(120, 600, 2415, 1515));
    place<QLabel>(frame1, QStringLiteral("Label1"), twips(600, 360, 1335, 255))
        ->setText(QStringLiteral("Seconds to wait"));
    m_txtDragSpeed =
        place<QLineEdit>(frame1, QStringLiteral("txtDragSpeed"), twips(600, 600, 1215, 285));
    auto *cmdFaster = button(frame1, QStringLiteral("cmdFaster"), QStringLiteral("&Faster"),
                             twips(120, 960, 735, 375));
    auto *cmdSlower = button(frame1, QStringLiteral("cmdSlower"), QStringLiteral("&Slower"),
                             twips(840, 960, 735, 375));
    auto *cmdSetDefault = button(frame1, QStringLiteral("cmdSetDefault"),
                                 QStringLiteral("&Default"), twips(1560, 960, 735, 375));

    auto *hinter = page(pages, QStringLiteral("Hinter"));
    auto *frame3 = frame(hinter, QStringLiteral("Frame3"), QStringLiteral("Hint Square"),
                         twips(360, 600, 2235, 1575));
    m_check1 = place<QCheckBox>(frame3, QStringLiteral("Check1"), twips(300, 540, 1575, 255));
    m_check1->setText(QStringLiteral("&Hide Scoring Bar"));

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
        auto *cmdPieces =
            button(pieces, QStringLiteral("cmdPieces%1").arg(index), QString(), piece.geometry);
        const QPixmap picture(piece.picture);
        if (picture.isNull()) {
            cmdPieces->setText(piece.name);
        } else {
            cmdPieces->setIcon(picture);
            cmdPieces->setIconSize(piece.geometry.size() - QSize(8, 8));
        }
        // The second set is offered only through a stored "pieces" value.
        cmdPieces->setVisible(index == 0);
        connect(cmdPieces, &QPushButton::clicked, this,
                [this, index] { onCmdPiecesClicked(index); });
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

    auto *cmdClose = button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"),
                            twips(2640, 1800, 615, 375));
    cmdClose->raise();

    m_txtDragSpeed->setText(plv::SingleText(m_state.Pausetime));
    SetTalkSettingDisplay();

    connect(cmdClose, &QPushButton::clicked, this, &frmGetOptions::onCmdCloseClicked);
    connect(command1, &QPushButton::clicked, this, &frmGetOptions::onCommand1Clicked);
    connect(command2, &QPushButton::clicked, this, &frmGetOptions::onCommand2Clicked);
    connect(cmdFaster, &QPushButton::clicked, this, &frmGetOptions::onCmdFasterClicked);
    connect(cmdSlower, &QPushButton::clicked, this, &frmGetOptions::onCmdSlowerClicked);
    connect(cmdSetDefault, &QPushButton::clicked, this, &frmGetOptions::onCmdSetDefaultClicked);
    // Connected after the load so that showing the stored flag does not store it again.
    connect(m_check1, &QCheckBox::toggled, this, &frmGetOptions::onCheck1Toggled);
}

void frmGetOptions::setColorChooser(ColorChooser chooser)
{
    m_chooseColor = std::move(chooser);
}

void frmGetOptions::reject()
{
    // The dialog has no cancel: Escape leaves it as "&Close" does, storing the speed and
    // the piece set, so that no key drops a change the user sees in the dialog.
    onCmdCloseClicked();
}

void frmGetOptions::SetTalkSettingDisplay()
{
    // Checked exactly when the score bar is hidden; a hand-edited flag such as 2 shows the
    // bar, so the box shows it unchecked.
    m_check1->setChecked(m_state.TalkFlag == 1);
}

std::optional<double> frmGetOptions::speedBoxNumber()
{
    double value = std::numeric_limits<double>::quiet_NaN();
    try {
        value = plv::ParseNumberStrict(m_txtDragSpeed->text());
    } catch (const plv::Error &) {
        // Not a number: reported below with the overflows.
    }
    if (!std::isfinite(value)) {
        m_platform.showMessage(NotANumber);
        return std::nullopt;
    }
    return value;
}

void frmGetOptions::onCmdCloseClicked()
{
    const std::optional<double> number = speedBoxNumber();
    if (!number)
        return;
    const std::optional<float> pause = plv::ToSingle(*number);
    if (!pause) {
        m_platform.showMessage(
            QStringLiteral("%1 seconds is too long a time to wait.").arg(m_txtDragSpeed->text()));
        return;
    }
    m_state.Pausetime = *pause;
    m_preferences.SaveSpeedOption(m_state.Pausetime);
    try {
        m_preferences.SaveSetOption();
    } catch (const plv::Error &e) {
        m_platform.showMessage(e.text());
    }
    accept();
}

void frmGetOptions::onCommand1Clicked()
{
    // The chooser opens on its own colour, not the board's; a new dialog has a new
    // chooser, so that is black.
    const QColor chosen = m_chooseColor(QColor(Qt::black), this);
    if (!chosen.isValid())
        return;
    leaveWithColor(plv::ColorValue(chosen.red(), chosen.green(), chosen.blue()));
}

void frmGetOptions::onCommand2Clicked()
{
    leaveWithColor(plv::DefaultBoardColor);
}

void frmGetOptions::leaveWithColor(qint32 NewColor)
{
    // Out of the way first, so that the main window repaints before the new colour is
    // drawn on it.
    hide();
    m_platform.processPendingEvents();
    try {
        m_preferences.SaveBoardColor(NewColor);
    } catch (const plv::Error &e) {
        m_platform.showMessage(e.text());
    }
    accept();
}

void frmGetOptions::onCmdFasterClicked()
{
    const std::optional<double> number = speedBoxNumber();
    if (!number)
        return;
    const double faster = *number - SpeedStep;
    m_txtDragSpeed->setText(plv::DoubleText(faster < 0 ? SmallestDelay : faster));
}

void frmGetOptions::onCmdSlowerClicked()
{
    const std::optional<double> number = speedBoxNumber();
    if (!number)
        return;
    m_txtDragSpeed->setText(plv::DoubleText(*number + SpeedStep));
}

void frmGetOptions::onCmdSetDefaultClicked()
{
    {
        // The calibration handles events between its test moves; a click on this dialog
        // then would run another handler in the middle of it.
        setEnabled(false);
        const auto enableAgain = qScopeGuard([this] { setEnabled(true); });
        m_setGameSpeed();
    }
    m_txtDragSpeed->setText(plv::SingleText(m_state.Pausetime));
}

void frmGetOptions::onCheck1Toggled(bool checked)
{
    try {
        m_preferences.SaveTalkSetting(checked ? 1 : 0);
    } catch (const plv::Error &e) {
        m_platform.showMessage(e.text());
        const QSignalBlocker blocker(m_check1);
        SetTalkSettingDisplay();
        return;
    }
    m_preferences.SetTalkDisplay();
}

void frmGetOptions::onCmdPiecesClicked(int Index)
{
    // Nothing is stored yet: "&Close" stores the set, and the board shows it when the
    // dialog has closed.
    m_state.ChessSet = Index == 0 ? QStringLiteral("Standard") : QStringLiteral("Vistaglen");
}
