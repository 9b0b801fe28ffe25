// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform.h"

#include <QElapsedTimer>
#include <QPointer>

class QWidget;

// The real platform: Qt's event loop, a monotonic clock and message boxes over the main
// window.
class DesktopPlatform : public plv::Platform
{
public:
    DesktopPlatform();

    // Message boxes are centred over this window (none: over the screen).
    void setWindow(QWidget *window) { m_window = window; }

    void processPendingEvents() override;
    void waitForEvents(double seconds) override;
    void quit() override;
    double clockSeconds() const override;
    void showMessage(const QString &text) override;
    bool confirm(const QString &text) override;
    bool isSystemTrayAvailable() const override;

private:
    void stopWhenEnding() const;

    QElapsedTimer m_clock;
    bool m_ending = false;
    QPointer<QWidget> m_window;
};
