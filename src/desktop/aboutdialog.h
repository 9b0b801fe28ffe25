// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: logo, description, credits, version and rights notice, "OK" and
// "&System Info...". Modeless, fixed size, deleted when closed.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // Placed: every part at the place the classic window has always shown it, for English.
    // LaidOut: the same parts in Qt layouts, so a longer language or larger text wraps and
    // grows the box instead of being cut.
    enum class Shape
    {
        Placed,
        LaidOut
    };

    // Shows the one About box. When none is open one is created as a child window of
    // `parent` (centred over it; on the screen when `parent` is null), with the version text
    // "Version " + QCoreApplication::applicationVersion(), followed by "c" when
    // `partnerEdition` is true. When one is open it is only raised and activated; its
    // version text stays as it was when it opened. Returns the box shown.
    static AboutDialog *showAbout(bool partnerEdition, QWidget *parent,
                                  Shape shape = Shape::Placed);

    QString versionText() const;

private:
    AboutDialog(bool partnerEdition, Shape shape, QWidget *parent);

    void startSystemInfo();

    QLabel *m_versionLabel = nullptr;
};
