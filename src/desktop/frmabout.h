// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: logo, description, credits, version and rights notice, "OK" and
// "&System Info...". Modeless, fixed size, deleted when closed.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    // Shows the one About box. When none is open one is created as a child window of
    // `parent` (centred over it; on the screen when `parent` is null), with the version text
    // "Version " + QCoreApplication::applicationVersion(), followed by "c" when
    // `tolvanVersion` is true. When one is open it is only raised and activated; its
    // version text stays as it was when it opened. Returns the box shown.
    static frmAbout *showAbout(bool tolvanVersion, QWidget *parent);

    QString versionText() const;

private:
    frmAbout(bool tolvanVersion, QWidget *parent);

    void StartSysInfo();

    QLabel *m_lblVersion = nullptr;
};
