// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/trayicon.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The tip is shorter than 64 characters, so TipIsCutAt64Characters expects it to show uncut.
const QString Tip = QStringLiteral("frmPloverlyulator");

QIcon testIcon()
{
    // Any non-null picture will do; its cacheKey lets a test check whether a later add replaced
    // the icon's picture.
    QPixmap picture(16, 15);
    picture.fill(Qt::darkGreen);
    return QIcon(picture);
}

// The main window's side of the icon: what "&Tray" and a left press on the icon do.
class TrayIconTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window is hooked and leftButtonPressed is wired to show(), standing in for the main
        // window restoring itself.
        m_tray.attachWindow(&m_window);
        QObject::connect(&m_tray, &TrayIcon::leftButtonPressed, &m_window, &QWidget::show);
        // The window starts shown so that the hide in sendToTray, and the later restore, can be
        // observed.
        m_window.show();
    }

    void sendToTray()
    {
        // Always uses identifier 1, which press() and the tests then pass to trayIcon().
        m_tray.addIcon(1, Tip, testIcon());
        m_window.hide();
    }

    void press(QSystemTrayIcon::ActivationReason reason)
    {
        QSystemTrayIcon *icon = m_tray.trayIcon(1);
        ASSERT_NE(icon, nullptr);
        // Emitting activated directly fakes a click on the icon without needing a real system
        // tray.
        Q_EMIT icon->activated(reason);
    }

    QWidget m_window;
    // Members are destroyed in reverse order, so m_tray goes before m_window.
    TrayIcon m_tray;
};

TEST_F(TrayIconTest, SendAndRestoreTwiceKeepsOneIcon)
{
    QSignalSpy pressed(&m_tray, &TrayIcon::leftButtonPressed);
    sendToTray();
    // The first icon's pointer is kept to prove that later rounds reuse that object and never
    // create a new one.
    QSystemTrayIcon *first = m_tray.trayIcon(1);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Round 1 was sent to the tray before the loop. Later rounds call addIcon again with
        // identifier 1, which must not add a second icon.
        if (round > 1)
            sendToTray();
        EXPECT_FALSE(m_window.isVisible());
        EXPECT_EQ(m_tray.iconCount(), 1);
        EXPECT_EQ(m_tray.trayIcon(1), first);
        press(QSystemTrayIcon::Trigger);
        EXPECT_TRUE(m_window.isVisible());
        // The spy counts across rounds: one left press per round, so the count equals the round
        // number.
        EXPECT_EQ(pressed.count(), round);
        // Restoring leaves the icon where it is.
        EXPECT_EQ(m_tray.iconCount(), 1);
    }
    EXPECT_EQ(first->toolTip(), Tip);
}

TEST_F(TrayIconTest, SecondAddKeepsTheFirstTipAndPicture)
{
    sendToTray();
    const qint64 firstPicture = m_tray.trayIcon(1)->icon().cacheKey();
    // A second add with the same identifier, a different tip and a null icon leaves the existing
    // icon unchanged.
    m_tray.addIcon(1, QStringLiteral("another tip"), QIcon());
    EXPECT_EQ(m_tray.iconCount(), 1);
    EXPECT_EQ(m_tray.trayIcon(1)->toolTip(), Tip);
    EXPECT_EQ(m_tray.trayIcon(1)->icon().cacheKey(), firstPicture);
}

TEST_F(TrayIconTest, OnlyTheLeftButtonRestores)
{
    // Every reason except Trigger. Including DoubleClick shows that a double click does not
    // restore the window either.
    const QSystemTrayIcon::ActivationReason others[] = {
        QSystemTrayIcon::Context,
        QSystemTrayIcon::MiddleClick,
        QSystemTrayIcon::DoubleClick,
        QSystemTrayIcon::Unknown,
    };
    QSignalSpy pressed(&m_tray, &TrayIcon::leftButtonPressed);
    sendToTray();
    for (const auto reason : others) {
        SCOPED_TRACE(int(reason));
        press(reason);
        EXPECT_FALSE(m_window.isVisible());
    }
    EXPECT_EQ(pressed.count(), 0);
}

TEST(TrayIcon, RemoveIcons)
{
    struct Case
    {
        const char *name;
        QList<qint32> added;
        qint32 count;
        qint32 result;
        int left;
    };
    // removeIcons(count) tries identifiers 1 to count, and a count of zero or less tries nothing
    // and returns 0. The result is that of the last attempt: with {1} and count 2, identifier 1
    // goes but 2 is missing, so it returns 0. With {1, 2, 3} and count 2, identifiers 1 and 2 go,
    // it returns 1, and identifier 3 remains.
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
        // A fresh TrayIcon for each case, with no window attached.
        TrayIcon icons;
        for (const qint32 id : c.added)
            icons.addIcon(id, Tip, testIcon());
        EXPECT_EQ(icons.removeIcons(c.count), c.result);
        EXPECT_EQ(icons.iconCount(), c.left);
    }
}

TEST_F(TrayIconTest, ClicksReachTheWindowOnlyWhileHooked)
{
    QSignalSpy pressed(&m_tray, &TrayIcon::leftButtonPressed);
    sendToTray();

    QWidget other;
    // Detaching a window that is not the attached one is ignored.
    m_tray.detachWindow(&other); // not the hooked window: the hook stays
    press(QSystemTrayIcon::Trigger);
    EXPECT_EQ(pressed.count(), 1);

    m_tray.detachWindow(&m_window);
    m_tray.detachWindow(&m_window); // a second unhook does nothing
    EXPECT_FALSE(m_tray.isAttached());
    press(QSystemTrayIcon::Trigger);
    EXPECT_EQ(pressed.count(), 1);
    // Unhooking stops the signal but keeps the icon in the tray.
    EXPECT_EQ(m_tray.iconCount(), 1);

    // An icon added before the hook answers once it is installed.
    m_tray.attachWindow(&m_window);
    press(QSystemTrayIcon::Trigger);
    EXPECT_EQ(pressed.count(), 2);
}

TEST(TrayIcon, HookEndsWithTheWindow)
{
    TrayIcon tray;
    QSignalSpy pressed(&tray, &TrayIcon::leftButtonPressed);
    auto window = std::make_unique<QWidget>();
    tray.attachWindow(window.get());
    tray.addIcon(1, Tip, testIcon());
    // Destroying the window ends the hook with no detachWindow call. The tray notices the
    // destruction, and a click on the still-existing icon then emits nothing.
    window.reset();
    EXPECT_FALSE(tray.isAttached());
    Q_EMIT tray.trayIcon(1)->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(pressed.count(), 0);
}

TEST(TrayIcon, TipIsCutAt64Characters)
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
        // A new tray for each case, because a second addIcon with identifier 1 would keep the
        // first tip.
        TrayIcon tray;
        tray.addIcon(1, c.tip, testIcon());
        EXPECT_EQ(tray.trayIcon(1)->toolTip(), c.shown);
    }
}

} // namespace
