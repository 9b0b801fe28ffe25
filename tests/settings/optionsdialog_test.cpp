// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ui/optionsdialog.h"
#include "settingsfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <memory>

using namespace plv;

namespace {

// Fixture for the options dialog: open() builds it over the fixture's state, preferences and
// platform with a stub calibration and a stub colour chooser, and the helpers find its named
// children and click them as a user would.
class OptionsDialogTest : public test::SettingsFixture
{
protected:
    // Creates and shows the dialog as the "&Options" command would, after the state was
    // arranged. The calibration sets pauseTime to `calibratedPause` and stores it.
    OptionsDialog &open()
    {
        // Each open() replaces the previous dialog. The calibration stub counts runs, records
        // whether Close is enabled while it runs, and writes the calibrated pause to the state and
        // the preferences.
        m_dialog = std::make_unique<OptionsDialog>(m_state, m_preferences, m_platform, [this] {
            ++m_calibrations;
            m_enabledDuringCalibration = child<QPushButton>("closeButton")->isEnabled();
            m_state.pauseTime = m_calibratedPause;
            m_preferences.saveDragSpeed(m_state.pauseTime);
        });
        // The chooser stub records the colour it was opened on and its parent, and returns
        // m_chosenColor; an invalid colour stands for a cancelled chooser.
        m_dialog->setColorChooser([this](const QColor &initial, QWidget *parent) {
            m_chooserOpenedOn = initial;
            m_chooserParent = parent;
            return m_chosenColor;
        });
        m_dialog->show();
        return *m_dialog;
    }

    template<typename Widget> Widget *child(const char *name) const
    {
        auto *widget = m_dialog->findChild<Widget *>(QString::fromLatin1(name));
        // A missing child records a failure naming it and comes back null.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QLineEdit *speedBox() const { return child<QLineEdit>("dragSpeedEdit"); }

    // Brings the button's page to the front, as the user would, and clicks it.
    void click(const char *name)
    {
        auto *button = child<QAbstractButton>(name);
        auto *pages = child<QStackedWidget>("tabPages");
        // Selects the tab whose page contains the button, since a widget on a hidden page is not
        // visible and could not take a real click.
        for (int page = 0; page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(button))
                child<QTabBar>("tabBar")->setCurrentIndex(page);
        }
        // ASSERT leaves only this helper, so the calling test goes on after a failed click.
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::unique_ptr<OptionsDialog> m_dialog;
    // The pause the calibration stub reports, 0.0315, which the Default test expects to see in the
    // box.
    float m_calibratedPause = 0.0315f;
    int m_calibrations = 0;
    bool m_enabledDuringCalibration = true;
    QColor m_chosenColor;
    QColor m_chooserOpenedOn;
    QWidget *m_chooserParent = nullptr;
};

TEST_F(OptionsDialogTest, ControlsSitWhereTheyWereDesigned)
{
    open();
    const struct
    {
        const char *name;
        const char *container;
        QRect place; // pixels
        const char *caption;
    } cases[] = {
        {"tabs", "optionsDialog", {0, 0, 225, 157}, nullptr},
        {"closeButton", "optionsDialog", {176, 120, 41, 25}, "&Close"},
        {"boardColorFrame", "tabs", {12, 40, 149, 105}, "Board Color"},
        {"chooseColorButton", "tabs", {24, 64, 117, 25}, "&Change Board Color"},
        {"defaultColorButton", "tabs", {24, 100, 117, 25}, "&Set to Default Color"},
        {"dragSpeedFrame", "tabs", {8, 40, 161, 101}, "Piece Drag Speed"},
        {"dragSpeedLabel", "dragSpeedFrame", {40, 24, 89, 17}, "Seconds to wait"},
        {"dragSpeedEdit", "dragSpeedFrame", {40, 40, 81, 19}, nullptr},
        {"fasterButton", "dragSpeedFrame", {8, 64, 49, 25}, "&Faster"},
        {"slowerButton", "dragSpeedFrame", {56, 64, 49, 25}, "&Slower"},
        {"defaultSpeedButton", "dragSpeedFrame", {104, 64, 49, 25}, "&Default"},
        {"hintSquareFrame", "tabs", {24, 40, 149, 105}, "Hint Square"},
        {"hideScoreBarCheck", "hintSquareFrame", {20, 36, 105, 17}, "&Hide Scoring Bar"},
        {"pieceSetButton0", "tabs", {48, 64, 57, 57}, nullptr},
        {"pieceSetButton1", "tabs", {112, 64, 57, 57}, nullptr},
    };
    for (const auto &c : cases) {
        const auto *widget = child<QWidget>(c.name);
        const QString containerName = QString::fromLatin1(c.container);
        // findChild searches only children, so a container named like the dialog itself is the
        // dialog.
        const QWidget *container =
            containerName == m_dialog->objectName() ? m_dialog.get() : child<QWidget>(c.container);
        ASSERT_TRUE(widget && container) << c.name;
        // Places are compared as rectangles mapped into the named container's coordinates, not
        // necessarily those of the widget's direct parent.
        EXPECT_EQ(QRect(widget->mapTo(container, QPoint(0, 0)), widget->size()), c.place) << c.name;
        if (!c.caption)
            continue;
        // The caption is a button's text, a group box's title or a label's text, whichever type
        // the widget has; any other widget gives an empty caption.
        QString caption;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            caption = button->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            caption = frame->title();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            caption = label->text();
        EXPECT_EQ(caption, QString::fromLatin1(c.caption)) << c.name;
    }
}

TEST_F(OptionsDialogTest, IsAFramelessModalWindowCentredOnTheScreenOpeningOnHinter)
{
    open();
    EXPECT_EQ(m_dialog->size(), QSize(227, 159));
    EXPECT_TRUE(m_dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(m_dialog->isModal());
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Options"));
    const QPoint offset = m_dialog->geometry().center() - m_dialog->screen()->geometry().center();
    // A Manhattan distance of at most one pixel lets integer centring round either way.
    EXPECT_LE(offset.manhattanLength(), 1);

    const auto *tabs = child<QTabBar>("tabBar");
    ASSERT_EQ(tabs->count(), 4);
    const char *titles[] = {"Colors", "Speed", "Hinter", "Pieces"};
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(tabs->tabText(tab), QString::fromLatin1(titles[tab]));
    // The dialog opens on the third tab, "Hinter", so its check box is visible while the Speed
    // tab's Faster button is not.
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(child<QCheckBox>("hideScoreBarCheck")->isVisible());
    EXPECT_FALSE(child<QPushButton>("fasterButton")->isVisible());
    EXPECT_TRUE(child<QPushButton>("closeButton")->isVisible());
}

TEST_F(OptionsDialogTest, OpeningShowsTheDelayAndTheFlagAndStoresNothing)
{
    const struct
    {
        float pause;
        qint16 talk;
        const char *text;
        bool checked;
    } cases[] = {
        {0.0025f, 0, "0.0025", false},
        {0.0f, 1, "0", true},
        {0.0315f, 2, "0.0315", false},
        {0.000001f, -1, "0.000001", false},
    };
    // The box shows the pause in plain decimals without trailing zeros (0.0f as "0", 0.000001f as
    // "0.000001"), and the check box is ticked only for talkFlag 1, not for 0, 2 or −1.
    for (const auto &c : cases) {
        m_state.pauseTime = c.pause;
        m_state.talkFlag = c.talk;
        open();
        EXPECT_EQ(speedBox()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(child<QCheckBox>("hideScoreBarCheck")->isChecked(), c.checked) << c.text;
    }
    // Opening alone writes no settings file and draws nothing.
    EXPECT_FALSE(QFile::exists(settingsFile()));
    EXPECT_TRUE(m_screen.calls.isEmpty());
}

TEST_F(OptionsDialogTest, FasterAndSlowerStepTheBoxOnly)
{
    const struct
    {
        const char *start;
        const char *clicks; // F: "&Faster", S: "&Slower"
        const char *expected;
    } cases[] = {
        {"0.0025", "F", "0.002"}, {"0.0003", "F", "0.000001"}, {"0.0005", "F", "0"},
        {"0", "F", "0.000001"},   {"0.001", "SSSS", "0.003"},  {" 0.001 ", "S", "0.0015"},
        {"0.0025", "FFFFF", "0"}, {"0.002", "FS", "0.002"},    {"1E-07", "S", "0.0005001"},
    };
    // Faster subtracts 0.0005 and Slower adds it; a result below zero becomes 0.000001 while
    // exactly zero stays "0" (0.0005 goes to 0, but 0 goes to 0.000001). Surrounding spaces and
    // exponent input are accepted, e.g. 1E-07 plus 0.0005 shows "0.0005001".
    m_state.pauseTime = 0.125f;
    open();
    // Cases run one after another on the same open dialog, each starting from its own text.
    for (const auto &c : cases) {
        speedBox()->setText(QString::fromLatin1(c.start));
        for (const char *step = c.clicks; *step; ++step)
            click(*step == 'F' ? "fasterButton" : "slowerButton");
        EXPECT_EQ(speedBox()->text(), QString::fromLatin1(c.expected))
            << c.start << " " << c.clicks;
    }
    // Stepping edits only the box: the state's pause, the settings file and the message list stay
    // untouched.
    EXPECT_EQ(m_state.pauseTime, 0.125f);
    EXPECT_FALSE(QFile::exists(settingsFile()));
    EXPECT_TRUE(m_platform.messages.isEmpty());
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(OptionsDialogTest, ABoxThatIsNoNumberIsReportedAndChangesNothing)
{
    m_state.pauseTime = 0.125f;
    open();
    // Plain text, empty, two numbers, a unit suffix and a value that overflows a double are all
    // refused; each click gives exactly one message, leaves the text as typed and keeps the dialog
    // open, Close included.
    for (const char *text : {"abc", "", "1 2", "0.001s", "1e400"}) {
        for (const char *button : {"fasterButton", "slowerButton", "closeButton"}) {
            speedBox()->setText(QString::fromLatin1(text));
            // Cleared before each click so the count holds that click's messages alone.
            m_platform.messages.clear();
            click(button);
            EXPECT_EQ(m_platform.messages.size(), 1) << text << " " << button;
            EXPECT_EQ(speedBox()->text(), QString::fromLatin1(text)) << button;
            EXPECT_TRUE(m_dialog->isVisible()) << text << " " << button;
        }
    }
    EXPECT_EQ(m_state.pauseTime, 0.125f);
    EXPECT_FALSE(QFile::exists(settingsFile()));
    EXPECT_TRUE(m_screen.calls.isEmpty());
}

TEST_F(OptionsDialogTest, CloseRefusesADelayBeyondSinglePrecision)
{
    m_state.pauseTime = 0.125f;
    open();
    // 1E+39 reads as a double but exceeds the largest float, about 3.4E+38, so Close refuses it
    // with a message quoting the text.
    speedBox()->setText(QStringLiteral("1E+39"));
    click("closeButton");
    ASSERT_EQ(m_platform.messages.size(), 1);
    EXPECT_TRUE(m_platform.messages.front().contains(QStringLiteral("1E+39")));
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(m_state.pauseTime, 0.125f);
    EXPECT_FALSE(QFile::exists(settingsFile()));
}

TEST_F(OptionsDialogTest, CloseStoresTheDelayAndThePieceSet)
{
    m_state.pauseTime = 0.0005f;
    m_state.dragSpeed = 0.0005f;
    m_state.chessSet = QStringLiteral("Vistaglen");
    open();
    // Faster takes 0.0005 to "0"; Close then stores that and the current piece set, sets both
    // pauseTime and dragSpeed to 0, and draws the empty board before showing it.
    click("fasterButton");
    click("closeButton");

    EXPECT_EQ(storedText(QStringLiteral("speed")), QStringLiteral("0"));
    EXPECT_EQ(storedText(QStringLiteral("pieces")), QStringLiteral("Vistaglen"));
    EXPECT_EQ(m_state.pauseTime, 0.0f);
    EXPECT_EQ(m_state.dragSpeed, 0.0f);
    EXPECT_EQ(m_screen.calls,
              QStringList({QStringLiteral("drawEmptyBoard"), QStringLiteral("showBoard")}));
    EXPECT_FALSE(m_dialog->isVisible());
    // Close hides the dialog by accepting it.
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
}

TEST_F(OptionsDialogTest, EachWayOutStoresItsOwnPreferences)
{
    // Before leaving, the user hides the score bar, types a delay and picks the Standard
    // set over the stored Vistaglen.
    const struct
    {
        const char *button;
        const char *speed;
        const char *pieces;
        const char *color;
        float pauseAfter;
    } cases[] = {
        {"closeButton", "0.0025", "Standard", "255", 0.0025f},
        {"chooseColorButton", "0.001", "Vistaglen", "197121", 0.001f},
        {"defaultColorButton", "0.001", "Vistaglen", "10079436", 0.001f},
    };
    // QColor(1, 2, 3) is stored as 197121, i.e. 1 + 2·256 + 3·65536, red in the low byte.
    m_chosenColor = QColor(1, 2, 3);
    // Close stores the typed delay and the Standard set and keeps colour 255; a colour button
    // stores only its colour, leaving speed 0.001 and pieces Vistaglen in the store and 0.001 in
    // pauseTime, though the state's set is Standard in every case.
    for (const auto &c : cases) {
        // The store and the preferences are reset before each case, so no case sees what the one
        // before it stored.
        m_store.write(QStringLiteral("speed"), QStringLiteral("0.001"));
        m_store.write(QStringLiteral("pieces"), QStringLiteral("Vistaglen"));
        m_store.write(QStringLiteral("color"), QStringLiteral("255"));
        m_store.write(QStringLiteral("talk"), QStringLiteral("0"));
        m_preferences.loadBoardColor();
        m_preferences.loadDragSpeed();
        m_preferences.loadChessSet();
        m_preferences.loadTalkSetting();
        open();

        click("hideScoreBarCheck");
        speedBox()->setText(QStringLiteral("0.0025"));
        click("pieceSetButton0");
        // The check box is stored as soon as it is clicked, before any way out.
        EXPECT_EQ(storedText(QStringLiteral("talk")), QStringLiteral("1")) << c.button;
        click(c.button);

        EXPECT_FALSE(m_dialog->isVisible()) << c.button;
        EXPECT_EQ(storedText(QStringLiteral("speed")), QString::fromLatin1(c.speed)) << c.button;
        EXPECT_EQ(storedText(QStringLiteral("pieces")), QString::fromLatin1(c.pieces)) << c.button;
        EXPECT_EQ(storedText(QStringLiteral("color")), QString::fromLatin1(c.color)) << c.button;
        EXPECT_EQ(m_state.pauseTime, c.pauseAfter) << c.button;
        EXPECT_EQ(m_state.chessSet, QStringLiteral("Standard")) << c.button;

        // A restarted program reads the stored flag back as 1 and hides the score bar as its last
        // screen call.
        const auto next = restart();
        EXPECT_EQ(next->state.talkFlag, 1) << c.button;
        EXPECT_EQ(next->screen.calls.last(), QStringLiteral("setScoreBarVisible(false)"));
    }
}

TEST_F(OptionsDialogTest, ColorButtonsLeaveTheWayBeforeDrawing)
{
    const struct
    {
        const char *button;
        QColor chosen;
        qint32 expected;
    } cases[] = {
        {"chooseColorButton", QColor(255, 0, 0), 255},
        {"chooseColorButton", QColor(0, 0, 255), 0xff0000},
        {"defaultColorButton", QColor(), 10079436},
    };
    // The chosen colour becomes the stored integer with red in the low byte: pure red is 255, pure
    // blue 0xff0000; the default button uses no chooser.
    for (const auto &c : cases) {
        m_chosenColor = c.chosen;
        m_chooserParent = nullptr;
        open();
        // Cleared so only calls made by the click are compared.
        m_screen.calls.clear();
        bool visibleWhenDrawn = true;
        int eventRunsWhenDrawn = -1;
        // Records, at the first screen call only, whether the dialog was still visible and how
        // many pending-event runs the platform had made by then.
        m_screen.onCall = [&](const QString &) {
            if (eventRunsWhenDrawn < 0) {
                visibleWhenDrawn = m_dialog->isVisible();
                eventRunsWhenDrawn = m_platform.pendingEventCalls;
            }
        };
        // Reset after open() so only runs caused by the click are counted; exactly one must come
        // before drawing.
        m_platform.pendingEventCalls = 0;

        click(c.button);

        EXPECT_FALSE(visibleWhenDrawn) << c.button;
        EXPECT_EQ(eventRunsWhenDrawn, 1) << c.button;
        // The board is drawn empty twice before it is shown.
        EXPECT_EQ(m_screen.calls,
                  QStringList({QStringLiteral("drawEmptyBoard"), QStringLiteral("drawEmptyBoard"),
                               QStringLiteral("showBoard")}));
        EXPECT_EQ(m_state.boardColor, c.expected) << c.button;
        EXPECT_EQ(storedText(QStringLiteral("color")), QString::number(c.expected));
        EXPECT_FALSE(m_dialog->isVisible());
        EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
        // The chooser is asked over the dialog and starts on black, not on the board colour.
        if (c.chosen.isValid()) {
            EXPECT_EQ(m_chooserParent, m_dialog.get());
            EXPECT_EQ(m_chooserOpenedOn, QColor(Qt::black));
        }
        // The stub captures this iteration's locals by reference, so it is dropped before they go
        // out of scope.
        m_screen.onCall = nullptr;
    }
}

TEST_F(OptionsDialogTest, CancelledChooserStoresNothingAndStays)
{
    // An invalid colour from the chooser counts as cancelled: no settings file, no drawing, and
    // the dialog stays open.
    m_chosenColor = QColor();
    open();
    click("chooseColorButton");
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(QFile::exists(settingsFile()));
    EXPECT_TRUE(m_screen.calls.isEmpty());
}

TEST_F(OptionsDialogTest, AColorThatCannotBeStoredIsReportedAndTheDialogCloses)
{
    m_state.boardColor = 7;
    open();
    // The store is broken only after opening, so the failure hits the default colour's write.
    breakStore();
    click("defaultColorButton");
    ASSERT_EQ(m_platform.messages.size(), 1);
    // One message names the colour setting; the board colour keeps its earlier 7 and the dialog
    // still closes.
    EXPECT_TRUE(m_platform.messages.front().contains(QStringLiteral("color")));
    EXPECT_EQ(m_state.boardColor, 7);
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(OptionsDialogTest, CheckBoxStoresAndShowsAtEveryChange)
{
    open();
    const struct
    {
        const char *talk;
        const char *call;
    } expected[] = {{"1", "setScoreBarVisible(false)"}, {"0", "setScoreBarVisible(true)"}};
    for (const auto &e : expected) {
        m_screen.calls.clear();
        click("hideScoreBarCheck");
        EXPECT_EQ(storedText(QStringLiteral("talk")), QString::fromLatin1(e.talk));
        EXPECT_EQ(m_state.talkFlag, QString::fromLatin1(e.talk).toShort());
        EXPECT_EQ(m_screen.calls, QStringList(QString::fromLatin1(e.call)));
        EXPECT_TRUE(m_dialog->isVisible());
    }
}

TEST_F(OptionsDialogTest, CheckBoxThatCannotStoreIsReportedAndUndone)
{
    open();
    breakStore();
    click("hideScoreBarCheck");
    EXPECT_EQ(m_platform.messages.size(), 1);
    // A failed write unticks the box again, leaves talkFlag at 0 and makes no screen call.
    EXPECT_FALSE(child<QCheckBox>("hideScoreBarCheck")->isChecked());
    EXPECT_EQ(m_state.talkFlag, 0);
    EXPECT_TRUE(m_screen.calls.isEmpty());
}

TEST_F(OptionsDialogTest, DefaultCalibratesWithTheButtonsLocked)
{
    m_state.pauseTime = 0.125f;
    open();
    // Default runs the calibration stub once, with Close disabled while it runs and enabled after,
    // and the box then shows the calibrated 0.0315.
    click("defaultSpeedButton");

    EXPECT_EQ(m_calibrations, 1);
    EXPECT_FALSE(m_enabledDuringCalibration);
    EXPECT_TRUE(child<QPushButton>("closeButton")->isEnabled());
    EXPECT_EQ(speedBox()->text(), QStringLiteral("0.0315"));
    // The calibration stored its result; leaving by a colour button keeps it.
    click("defaultColorButton");
    EXPECT_EQ(storedText(QStringLiteral("speed")), QStringLiteral("0.0315"));
}

TEST_F(OptionsDialogTest, PieceButtonsChooseTheSetWithoutStoringIt)
{
    open();
    // Only the first piece-set button is shown; the second stays hidden.
    EXPECT_FALSE(child<QPushButton>("pieceSetButton0")->isHidden());
    EXPECT_TRUE(child<QPushButton>("pieceSetButton1")->isHidden());
    const struct
    {
        const char *button;
        const char *before;
        const char *after;
    } cases[] = {{"pieceSetButton0", "Vistaglen", "Standard"},
                 {"pieceSetButton1", "Standard", "Vistaglen"}};
    for (const auto &c : cases) {
        m_state.chessSet = QString::fromLatin1(c.before);
        // The second button is hidden from the user; only the program can press it.
        child<QPushButton>(c.button)->click();
        // Button 0 picks Standard and button 1 picks Vistaglen, each starting from the other set.
        EXPECT_EQ(m_state.chessSet, QString::fromLatin1(c.after)) << c.button;
        const auto *piece = child<QPushButton>(c.button);
        // A button shows either an icon or the name of the set it picks.
        EXPECT_TRUE(!piece->icon().isNull() || piece->text() == QString::fromLatin1(c.after));
    }
    // Picking a set changes only the state; nothing is stored or drawn.
    EXPECT_FALSE(QFile::exists(settingsFile()));
    EXPECT_TRUE(m_screen.calls.isEmpty());
}

TEST_F(OptionsDialogTest, ReturnKeepsItOpenAndEscapeLeavesAsCloseDoes)
{
    m_state.pauseTime = 0.0025f;
    open();
    speedBox()->setText(QStringLiteral("0.004"));
    // Return in the box neither closes the dialog nor stores the typed 0.004.
    QTest::keyClick(speedBox(), Qt::Key_Return);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(QFile::exists(settingsFile()));

    // Escape stores what "&Close" stores, and refuses what it refuses.
    speedBox()->setText(QStringLiteral("fast"));
    // Escape with "fast" in the box gives one message and keeps the dialog open.
    QTest::keyClick(speedBox(), Qt::Key_Escape);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(m_platform.messages.size(), 1);
    speedBox()->setText(QStringLiteral("0.004"));
    QTest::keyClick(speedBox(), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(storedText(QStringLiteral("speed")), QStringLiteral("0.004"));
    EXPECT_EQ(storedText(QStringLiteral("pieces")), QStringLiteral("Standard"));
}

TEST_F(OptionsDialogTest, CtrlTabStepsThroughTheTabs)
{
    open();
    // Shortcuts reach the active window only.
    m_dialog->activateWindow();
    // Waiting until the window is active keeps the key clicks below from being lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    auto *tabs = child<QTabBar>("tabBar");
    auto *pages = child<QStackedWidget>("tabPages");
    const struct
    {
        QKeyCombination key;
        int page;
    } steps[] = {
        {Qt::CTRL | Qt::Key_Tab, 3},
        {Qt::CTRL | Qt::Key_Tab, 0},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 3},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 2},
    };
    // From the opening tab 2, Ctrl+Tab goes to 3 then wraps to 0; Ctrl+Shift+Tab, which arrives as
    // Key_Backtab, wraps back to 3 then goes to 2, and the page stack follows the tab bar each
    // time.
    for (const auto &step : steps) {
        QTest::keyClick(m_dialog.get(), step.key.key(), step.key.keyboardModifiers());
        EXPECT_EQ(tabs->currentIndex(), step.page);
        EXPECT_EQ(pages->currentIndex(), step.page);
    }
}

} // namespace
