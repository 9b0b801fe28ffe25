// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThread>
#include <functional>

// Runs one function on a thread of its own, for the Progress window's work that must not
// hold the window up (an export, a fit). Not QThread::create: its std::future machinery
// would make the Progress module need a symbol of the dynamic loader that the program does
// not pass on.
class WorkThread final : public QThread
{
public:
    explicit WorkThread(std::function<void()> work) : m_work(std::move(work)) {}

protected:
    void run() override { m_work(); }

private:
    std::function<void()> m_work;
};
