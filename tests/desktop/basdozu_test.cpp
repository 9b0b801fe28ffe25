// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/basdozu.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Tooltip given to the tray icon by the tests.
const QString Tip = QStringLiteral("frmPloverlyulator");

QIcon testIcon()
{
    // Any small picture will do; it only has to give a non-null icon.
    QPixmap picture(16, 15);
    picture.fill(Qt::darkGreen);
    return QIcon(picture);
}

// The main window's side of the icon: what "&Tray" and a left press on the icon do.
class BasDozuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Hooks the window and joins a left press to showing it, then shows the window, so each
        // test starts with it visible.
        dozu.HookWindow(&window);
        QObject::connect(&dozu, &basDozu::leftButtonPressed, &window, &QWidget::show);
        window.show();
    }

    void sendToTray()
    {
        // Icon identifier 1 is the one press() looks up.
        dozu.AddTrayIcon(1, Tip, testIcon());
        window.hide();
    }

    void press(QSystemTrayIcon::ActivationReason reason)
    {
        // Emits activated on icon 1 as a click on it would; the test stops here if there is no
        // such icon.
        QSystemTrayIcon *icon = dozu.trayIcon(1);
        ASSERT_NE(icon, nullptr);
        Q_EMIT icon->activated(reason);
    }

    QWidget window;
    basDozu dozu;
};

TEST_F(BasDozuTest, SendAndRestoreTwiceKeepsOneIcon)
{
    QSignalSpy pressed(&dozu, &basDozu::leftButtonPressed);
    sendToTray();
    // The second round must reuse this same icon object, not make a new one.
    QSystemTrayIcon *first = dozu.trayIcon(1);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        if (round > 1)
            sendToTray();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(dozu.iconCount(), 1);
        EXPECT_EQ(dozu.trayIcon(1), first);
        press(QSystemTrayIcon::Trigger);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(pressed.count(), round);
        // Restoring leaves the icon where it is.
        EXPECT_EQ(dozu.iconCount(), 1);
    }
    EXPECT_EQ(first->toolTip(), Tip);
}

TEST_F(BasDozuTest, SecondAddKeepsTheFirstTipAndPicture)
{
    sendToTray();
    // Equal cache keys mean the icon still holds the first picture.
    const qint64 firstPicture = dozu.trayIcon(1)->icon().cacheKey();
    dozu.AddTrayIcon(1, QStringLiteral("another tip"), QIcon());
    EXPECT_EQ(dozu.iconCount(), 1);
    EXPECT_EQ(dozu.trayIcon(1)->toolTip(), Tip);
    EXPECT_EQ(dozu.trayIcon(1)->icon().cacheKey(), firstPicture);
}

TEST_F(BasDozuTest, OnlyTheLeftButtonRestores)
{
    // Every reason but Trigger: none of them may restore the window.
    const QSystemTrayIcon::ActivationReason others[] = {
        QSystemTrayIcon::Context,
        QSystemTrayIcon::MiddleClick,
        QSystemTrayIcon::DoubleClick,
        QSystemTrayIcon::Unknown,
    };
    QSignalSpy pressed(&dozu, &basDozu::leftButtonPressed);
    sendToTray();
    for (const auto reason : others) {
        SCOPED_TRACE(int(reason));
        press(reason);
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(pressed.count(), 0);
}

TEST(BasDozu, RemoveTrayIcons)
{
    struct Case
    {
        const char *name;
        QList<qint32> added;
        qint32 count;
        qint32 result;
        int left;
    };
    // Identifiers 1 to count are removed in turn, and the result is that of the last removal. With
    // {1} and a count of 2, removing 1 succeeds and removing 2 finds nothing, so the result is 0.
    // With {1, 2, 3} and a count of 2, removing 2 succeeds, so the result is 1 and icon 3 stays.
    const Case cases[] = {
        {"zero removes nothing", {1}, 0, 0, 1},
        {"negative removes nothing", {1}, -1, 0, 1},
        {"one removes the icon", {1}, 1, 1, 0},
        {"nothing there", {}, 1, 0, 0},
        {"result is the last removal's", {1}, 2, 0, 0},
        {"only identifiers 1..count", {1, 2, 3}, 2, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        basDozu icons;
        for (const qint32 id : c.added)
            icons.AddTrayIcon(id, Tip, testIcon());
        EXPECT_EQ(icons.RemoveTrayIcons(c.count), c.result);
        EXPECT_EQ(icons.iconCount(), c.left);
    }
}

TEST_F(BasDozuTest, ClicksReachTheWindowOnlyWhileHooked)
{
    QSignalSpy pressed(&dozu, &basDozu::leftButtonPressed);
    sendToTray();

    QWidget other;
    dozu.UnhookWindow(&other); // not the hooked window: the hook stays
    press(QSystemTrayIcon::Trigger);
    EXPECT_EQ(pressed.count(), 1);

    // After unhooking, a press no longer emits leftButtonPressed, but the icon stays in place.
    dozu.UnhookWindow(&window);
    dozu.UnhookWindow(&window); // a second unhook does nothing
    EXPECT_FALSE(dozu.isHooked());
    press(QSystemTrayIcon::Trigger);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(dozu.iconCount(), 1);

    // An icon added before the hook answers once it is installed.
    dozu.HookWindow(&window);
    press(QSystemTrayIcon::Trigger);
    EXPECT_EQ(pressed.count(), 2);
}

TEST(BasDozu, HookEndsWithTheWindow)
{
    basDozu dozu;
    QSignalSpy pressed(&dozu, &basDozu::leftButtonPressed);
    auto window = std::make_unique<QWidget>();
    dozu.HookWindow(window.get());
    dozu.AddTrayIcon(1, Tip, testIcon());
    // Destroying the hooked window must unhook it, so a press afterwards emits nothing.
    window.reset();
    EXPECT_FALSE(dozu.isHooked());
    Q_EMIT dozu.trayIcon(1)->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(pressed.count(), 0);
}

TEST(BasDozu, TipIsCutAt64Characters)
{
    const struct
    {
        QString tip;
        QString shown;
    } cases[] = {
        {Tip, Tip},
        {QString(64, u'a'), QString(64, u'a')},
        {QString(70, u'b'), QString(64, u'b')},
    };
    for (const auto &c : cases) {
        basDozu dozu;
        dozu.AddTrayIcon(1, c.tip, testIcon());
        EXPECT_EQ(dozu.trayIcon(1)->toolTip(), c.shown);
    }
}

} // namespace
