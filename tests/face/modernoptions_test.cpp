// SPDX-License-Identifier: GPL-3.0-or-later
// The modern Options dialog: an ordinary dialog over the same four preferences.
#include "common/gamestate.h"
#include "common/palette.h"
#include "face/modern/modernoptionsdialog.h"
#include "render/raster.h"
#include "settings/preferences.h"
#include "settings/settingsstore.h"
#include "support/fakeplatform.h"
#include "support/recordingscreen.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plv;

namespace {

struct OptionsTable
{
    QTemporaryDir settingsFolder;
    GameState state;
    SettingsStore store;
    test::RecordingScreen screen;
    test::FakePlatform platform;
    Preferences preferences{state, store, screen, platform};
    int calibrations = 0;
    std::unique_ptr<ModernOptionsDialog> dialog;

    OptionsTable()
    {
        // Native user-scope settings are pointed into the temporary folder, so the dialog's
        // QSettings writes land there and the destructor's clear() empties only that copy.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        state.pauseTime = 0.0306f;
        state.dragSpeed = 0.0306f;
        state.boardColor = colorValue(10, 20, 30);
        state.chessSet = QStringLiteral("Vistaglen");
        // The calibration stub counts its calls and sets a new pause of 0.012 s, so a test can see
        // whether the dialog reads the pause again after measuring.
        dialog = std::make_unique<ModernOptionsDialog>(state, preferences, platform, [this] {
            ++calibrations;
            state.pauseTime = 0.012f;
        });
    }
    ~OptionsTable() { QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly")).clear(); }

    // Reads "Startup/<key>" as a string; a key never written gives an empty QString, which is how
    // the tests tell "not stored".
    QString stored(const char *key) const
    {
        return QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"))
            .value(QStringLiteral("Startup/") + QLatin1String(key))
            .toString();
    }
    // Widgets are looked up by objectName under the dialog; a name with no match gives a null
    // pointer.
    template<typename Widget> Widget *find(const char *name) const
    {
        return dialog->findChild<Widget *>(QString::fromLatin1(name));
    }
};

TEST(ModernOptions, AnOrdinaryDialogOnItsFirstPage)
{
    OptionsTable t;
    EXPECT_FALSE(t.dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(t.dialog->windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(t.dialog->windowTitle(), u"Options");
    auto *tabs = t.find<QTabWidget>("tabs");
    EXPECT_EQ(tabs->currentIndex(), 0);
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        names << tabs->tabText(i);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Colors"), QStringLiteral("Speed"),
                                  QStringLiteral("Score Bar"), QStringLiteral("Pieces")}));
    t.dialog->show();
    // The tab rectangles are laid out only once the dialog is shown; the last tab lying inside the
    // bar means none is pushed out of view.
    const QRect last = tabs->tabBar()->tabRect(tabs->count() - 1);
    EXPECT_TRUE(tabs->tabBar()->rect().contains(last)) << "every tab's name in sight";
}

TEST(ModernOptions, TheSpeedInMillisecondsStoredInSecondsOnlyWhenChanged)
{
    // Both ways of leaving, Escape and Close, must store a changed speed.
    for (const bool escape : {false, true}) {
        OptionsTable t;
        auto *box = t.find<QDoubleSpinBox>("pauseBox");
        auto *slider = t.find<QSlider>("pauseSlider");
        // The slider counts half milliseconds: 30.6 ms shows as 61, and 40 below shows 20.0 ms,
        // stored as "0.02" seconds.
        EXPECT_EQ(box->text(), u"30.6 ms");
        EXPECT_EQ(slider->value(), 61);
        t.dialog->show();
        t.find<QPushButton>("closeButton")->click();
        EXPECT_FALSE(t.dialog->isVisible());
        EXPECT_EQ(t.stored("speed"), QString()) << "an untouched speed is not stored again";
        EXPECT_EQ(t.state.pauseTime, 0.0306f);

        t.dialog->show();
        slider->setValue(40);
        EXPECT_EQ(box->value(), 20.0);
        if (escape)
            QTest::keyClick(t.dialog.get(), Qt::Key_Escape);
        else
            t.find<QPushButton>("closeButton")->click();
        EXPECT_FALSE(t.dialog->isVisible());
        EXPECT_EQ(t.stored("speed"), u"0.02") << (escape ? "Escape" : "Close");
        EXPECT_EQ(t.state.pauseTime, 0.02f);
        // Leaving after a change also writes the piece set in use, though it was not changed here.
        EXPECT_EQ(t.stored("pieces"), u"Vistaglen");
    }
}

TEST(ModernOptions, MeasureAgainShowsTheCalibratedPause)
{
    OptionsTable t;
    // The button runs the calibration callback once, and the box then reads the new pause: 0.012 s
    // shows as "12.0 ms".
    t.find<QPushButton>("defaultSpeedButton")->click();
    EXPECT_EQ(t.calibrations, 1);
    EXPECT_EQ(t.find<QDoubleSpinBox>("pauseBox")->text(), u"12.0 ms");
    EXPECT_TRUE(t.dialog->isEnabled());
}

TEST(ModernOptions, TheColourChooserOpensOnTheBoardsColourAndTheDialogStays)
{
    OptionsTable t;
    QColor offered;
    // The stub stands in for the colour dialog, keeping the colour it was opened on and returning
    // a fixed one.
    t.dialog->setColorChooser([&](const QColor &initial, QWidget *) {
        offered = initial;
        return QColor(1, 2, 3);
    });
    t.dialog->show();
    t.find<QPushButton>("chooseColorButton")->click();
    EXPECT_EQ(offered, QColor(10, 20, 30));
    EXPECT_EQ(t.state.boardColor, colorValue(1, 2, 3));
    // The chosen colour is stored at once, as the number colorValue gives, without leaving the
    // dialog.
    EXPECT_EQ(t.stored("color"), QString::number(colorValue(1, 2, 3)));
    EXPECT_TRUE(t.dialog->isVisible());
    t.find<QPushButton>("defaultColorButton")->click();
    EXPECT_EQ(t.state.boardColor, DefaultBoardColor);
}

TEST(ModernOptions, EachPieceSetWithItsPictureAndNameTheOneInUseChosen)
{
    OptionsTable t;
    auto *standard = t.find<QToolButton>("pieceSetButton0");
    auto *vistaglen = t.find<QToolButton>("pieceSetButton1");
    EXPECT_EQ(standard->text(), u"Standard");
    EXPECT_EQ(vistaglen->text(), u"Vistaglen");
    EXPECT_FALSE(standard->icon().isNull());
    EXPECT_FALSE(vistaglen->icon().isNull());
    EXPECT_TRUE(vistaglen->isChecked());
    EXPECT_FALSE(standard->isChecked());
    standard->click();
    EXPECT_EQ(t.state.chessSet, u"Standard");
    // A piece set is stored only when the dialog is left; reject() counts as leaving.
    EXPECT_EQ(t.stored("pieces"), QString()) << "stored when the dialog is left";
    t.dialog->reject();
    EXPECT_EQ(t.stored("pieces"), u"Standard");
}

TEST(ModernOptions, HidingTheScoreBarIsStoredAtOnce)
{
    OptionsTable t;
    // Unlike the pieces, this check box is written at once under "talk" as "1", and the screen
    // hides its score bar.
    t.find<QCheckBox>("hideScoreBarCheck")->click();
    EXPECT_EQ(t.stored("talk"), u"1");
    EXPECT_FALSE(t.screen.scoreBarVisible);
}

} // namespace
