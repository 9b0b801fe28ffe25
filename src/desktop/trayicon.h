// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <map>
#include <memory>

class QMenu;
class QWidget;

// The notification-area icons of the main window and the hook that hands their clicks to
// it. Icons are kept by identifier, at most one per identifier, from the moment they are
// added until they are removed or this object goes; the hook decides whether a click on
// any of them reaches the window.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    // Starts passing the icons' left-button presses on, as leftButtonPressed(), on behalf
    // of `window`. Hooking another window moves the hook there; the hook also ends when the
    // window is destroyed. Icons added before or after the hook are covered alike.
    void attachWindow(QWidget *window);
    // Ends the hook installed for `window`; nothing when that window is not the hooked one.
    // The icons stay; their clicks are then ignored.
    void detachWindow(QWidget *window);
    bool isAttached() const { return !m_window.isNull(); }

    // Shows an icon with identifier `id`, tool tip `tip` (cut at 64 characters) and picture
    // `icon`. When an icon with this identifier is already present nothing changes: that
    // icon, with its first tip and picture, goes on working.
    void addIcon(qint32 id, const QString &tip, const QIcon &icon);
    // Removes the icons with identifiers 1 to `count`. Returns 1 when the icon with
    // identifier `count` was present and is now gone, 0 when it was not there or when
    // `count` is below 1 (then nothing is removed).
    qint32 removeIcons(qint32 count);

    // Icons currently present, and the one with identifier `id` (nullptr when none).
    int iconCount() const { return int(m_icons.size()); }
    QSystemTrayIcon *trayIcon(qint32 id) const;

    // The icons' context menu: "&Restore" and "E&xit".
    QMenu *contextMenu() const { return m_contextMenu.get(); }

Q_SIGNALS:
    // The left mouse button was pressed on one of the icons while a window is hooked.
    // Right and middle presses, double clicks and moves give nothing: the right button
    // opens the context menu, whose items report themselves below.
    void leftButtonPressed();
    // "&Restore" or "E&xit" was chosen from the context menu while a window is hooked.
    void restoreChosen();
    void exitChosen();

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    std::unique_ptr<QMenu> m_contextMenu;
    std::map<qint32, std::unique_ptr<QSystemTrayIcon>> m_icons;
    QPointer<QWidget> m_window;
};
