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

void DesktopPlatform::stopWhenEnding() const
{
    // Once the event loops are told to stop, each wait returns at once: a handler that
    // went on waiting on the clock would spin a core until its deadline, and a calibration
    // would still go on to store its result.
    if (m_ending)
        throw plv::ProgramEnding();
}

void DesktopPlatform::processPendingEvents()
{
    stopWhenEnding();
    QCoreApplication::processEvents();
    stopWhenEnding();
}

void DesktopPlatform::waitForEvents(double seconds)
{
    stopWhenEnding();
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
    stopWhenEnding();
}

void DesktopPlatform::quit()
{
    m_ending = true;
    QCoreApplication::quit();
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
