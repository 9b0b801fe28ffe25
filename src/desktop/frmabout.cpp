// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/frmabout.h"

#include "desktop/designfont.h"
#include "desktop/sysinfoviewer.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>

namespace {

// The box was laid out in twips; 15 of them make a pixel at 96 dots per inch.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

QRect twipRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

// The box that is open, if any; cleared the moment it closes, so a box that is closed but
// not yet deleted is never raised again.
QPointer<frmAbout> openBox;

const QColor LightGrey(192, 192, 192);

QLabel *addLabel(QWidget *parent, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

// A one-colour bar; two of them, grey over white, make the etched separator.
void addLine(QWidget *parent, const QColor &color, const QRect &place)
{
    auto *line = new QFrame(parent);
    line->setGeometry(place);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
}

} // namespace

frmAbout *frmAbout::showAbout(bool tolvanVersion, QWidget *parent)
{
    if (openBox.isNull()) {
        openBox = new frmAbout(tolvanVersion, parent);
        openBox->show();
    } else {
        openBox->raise();
    }
    openBox->activateWindow();
    return openBox.data();
}

frmAbout::frmAbout(bool tolvanVersion, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("About Ploverly"));
    setFixedSize(px(5940), px(3690));

    // Black text on light grey, whatever the desktop theme: the etched line and the
    // logo's background are drawn for that face.
    QPalette face = palette();
    face.setColor(QPalette::Window, LightGrey);
    face.setColor(QPalette::WindowText, Qt::black);
    setPalette(face);
    setAutoFillBackground(true);
    // The places below were made for the narrow 11-pixel face; the desktop's own font
    // would push the texts out of their boxes.
    const QFont font = DesignFont::font();
    setFont(font);

    auto *picIcon = addLabel(this, QString(), twipRect(1260, 60, 3390, 1110));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(QPixmap(QStringLiteral(":/logo.png")));

    auto *lblDescription =
        addLabel(this, QStringLiteral("Zeveduvev Izova Rodovid"), twipRect(1860, 1200, 4095, 255));
    QFont descriptionFont = font;
    descriptionFont.setPixelSize(13);
    lblDescription->setFont(descriptionFont);

    addLabel(this, QStringLiteral("Written with Qt by the Ploverly developers."),
             twipRect(300, 1860, 4815, 300));

    m_lblVersion = addLabel(this, QString(), twipRect(2700, 2280, 2895, 225));
    QString version = QStringLiteral("Version ") + QCoreApplication::applicationVersion();
    if (tolvanVersion)
        version += u'c';
    m_lblVersion->setText(version);

    addLine(this, QColor(128, 128, 128), QRect(px(225), px(2550), px(5657) - px(225), 1));
    addLine(this, Qt::white, QRect(px(240), px(2565), px(5657) - px(240), 2));

    auto *lblDisclaimer = addLabel(this,
                                   QStringLiteral("Free software under the GNU GPL, version 3 "
                                                  "or later. The piece pictures are drawn from "
                                                  "free fonts; see assets/README.md."),
                                   twipRect(255, 2745, 3870, 825));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(twipRect(4245, 2745, 1467, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setGeometry(twipRect(4260, 3195, 1452, 345));
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    connect(this, &QDialog::finished, this, [this] {
        if (openBox == this)
            openBox.clear();
    });
}

QString frmAbout::versionText() const
{
    return m_lblVersion->text();
}

void frmAbout::StartSysInfo()
{
    SysInfoViewer::StartSysInfo(
        qEnvironmentVariable("PATH"), SysInfoViewer::knownViewers(),
        [](const QString &program) { return QProcess::startDetached(program, {}); },
        [this](const QString &text) {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ploverly"), text, QMessageBox::Ok,
                            this);
            box.exec();
        });
}
