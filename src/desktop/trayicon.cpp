// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/trayicon.h"

#include <QMenu>
#include <QWidget>

namespace {
// The tip field of the notification record holds 64 characters; longer tips were cut
// there, and the user never saw more.
constexpr qsizetype TipLength = 64;
} // namespace

TrayIcon::TrayIcon(QObject *parent) : QObject(parent), m_contextMenu(std::make_unique<QMenu>())
{
    // A desktop user expects a tray icon's right button to offer something; the menu
    // gives the two things the window itself offers from the tray: coming back, and
    // ending the program.
    m_contextMenu->addAction(tr("&Restore"), this, [this] {
        if (isAttached())
            Q_EMIT restoreChosen();
    });
    m_contextMenu->addAction(tr("E&xit"), this, [this] {
        if (isAttached())
            Q_EMIT exitChosen();
    });
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::attachWindow(QWidget *window)
{
    m_window = window;
}

void TrayIcon::detachWindow(QWidget *window)
{
    if (window != nullptr && m_window == window)
        m_window.clear();
}

void TrayIcon::addIcon(qint32 id, const QString &tip, const QIcon &icon)
{
    // Adding again after a restore must not put a second icon beside the first: the
    // existing one is still there and still answers clicks.
    if (m_icons.contains(id))
        return;
    auto trayIcon = std::make_unique<QSystemTrayIcon>(icon);
    trayIcon->setToolTip(tip.left(TipLength));
    trayIcon->setContextMenu(m_contextMenu.get());
    // The icon is connected from the start; whether a click goes further is the hook's
    // decision, made in onActivated, so hooking and unhooking never touch the icons.
    connect(trayIcon.get(), &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
    trayIcon->show();
    m_icons.emplace(id, std::move(trayIcon));
}

qint32 TrayIcon::removeIcons(qint32 count)
{
    qint32 result = 0;
    for (qint32 id = 1; id <= count; ++id)
        result = m_icons.erase(id) == 1 ? 1 : 0;
    return result;
}

QSystemTrayIcon *TrayIcon::trayIcon(qint32 id) const
{
    const auto found = m_icons.find(id);
    return found == m_icons.end() ? nullptr : found->second.get();
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Trigger is the press of the left button; the first press of a double click comes as
    // Trigger too, so a double click restores the window once.
    if (reason == QSystemTrayIcon::Trigger && isAttached())
        Q_EMIT leftButtonPressed();
}
