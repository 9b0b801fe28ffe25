// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/desktopplatform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <chrono>

namespace {
const QString Title = QStringLiteral("Ploverly");
}

DesktopPlatform::DesktopPlatform()
{
    m_clock.start();
}

void DesktopPlatform::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void DesktopPlatform::waitForEvents(double seconds)
{
    if (seconds <= 0.0)
        return;
    // A nested loop sleeps in the event dispatcher until an event or the timer comes:
    // processEvents() with a time limit would return at once when nothing is pending and
    // turn the caller's wait into a busy loop. A precise timer keeps frame pauses of a few
    // milliseconds accurate.
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::chrono::milliseconds(qMax<qint64>(1, qint64(seconds * 1000.0 + 0.5))));
    loop.exec();
}

double DesktopPlatform::clockSeconds() const
{
    return double(m_clock.nsecsElapsed()) / 1e9;
}

void DesktopPlatform::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, Title, text, QMessageBox::Ok, m_window);
    box.exec();
}

bool DesktopPlatform::confirm(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, Title, text, QMessageBox::Yes | QMessageBox::No,
                    m_window);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool DesktopPlatform::isSystemTrayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}
