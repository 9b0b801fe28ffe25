// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/aboutdialog.h"

#include "desktop/designfont.h"
#include "desktop/systeminfoviewer.h"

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
QPointer<AboutDialog> openBox;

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

AboutDialog *AboutDialog::showAbout(bool partnerEdition, QWidget *parent)
{
    if (openBox.isNull()) {
        openBox = new AboutDialog(partnerEdition, parent);
        openBox->show();
    } else {
        openBox->raise();
    }
    openBox->activateWindow();
    return openBox.data();
}

AboutDialog::AboutDialog(bool partnerEdition, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(tr("About Ploverly"));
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

    auto *iconLabel = addLabel(this, QString(), twipRect(1260, 60, 3390, 1110));
    iconLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    iconLabel->setLineWidth(2);
    iconLabel->setAlignment(Qt::AlignCenter);
    iconLabel->setPixmap(QPixmap(QStringLiteral(":/logo.png")));

    auto *descriptionLabel =
        addLabel(this, QStringLiteral("Zeveduvev Izova Rodovid"), twipRect(1860, 1200, 4095, 255));
    QFont descriptionFont = font;
    descriptionFont.setPixelSize(13);
    descriptionLabel->setFont(descriptionFont);

    addLabel(this, tr("Written with Qt by the Ploverly developers."),
             twipRect(300, 1860, 4815, 300));

    m_versionLabel = addLabel(this, QString(), twipRect(2700, 2280, 2895, 225));
    QString version = tr("Version %1").arg(QCoreApplication::applicationVersion());
    if (partnerEdition)
        version += u'c';
    m_versionLabel->setText(version);

    addLine(this, QColor(128, 128, 128), QRect(px(225), px(2550), px(5657) - px(225), 1));
    addLine(this, Qt::white, QRect(px(240), px(2565), px(5657) - px(240), 2));

    auto *disclaimerLabel = addLabel(this,
                                     tr("Free software under the GNU GPL, version 3 "
                                        "or later. The piece pictures are drawn from "
                                        "free fonts; see assets/README.md."),
                                     twipRect(255, 2745, 3870, 825));
    disclaimerLabel->setWordWrap(true);
    disclaimerLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *okButton = new QPushButton(tr("OK"), this);
    okButton->setGeometry(twipRect(4245, 2745, 1467, 345));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *systemInfoButton = new QPushButton(tr("&System Info..."), this);
    systemInfoButton->setGeometry(twipRect(4260, 3195, 1452, 345));
    connect(systemInfoButton, &QPushButton::clicked, this, &AboutDialog::startSystemInfo);

    connect(this, &QDialog::finished, this, [this] {
        if (openBox == this)
            openBox.clear();
    });
}

QString AboutDialog::versionText() const
{
    return m_versionLabel->text();
}

void AboutDialog::startSystemInfo()
{
    SystemInfoViewer::startSystemInfo(
        qEnvironmentVariable("PATH"), SystemInfoViewer::knownViewers(),
        [](const QString &program) { return QProcess::startDetached(program, {}); },
        [this](const QString &text) {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ploverly"), text, QMessageBox::Ok,
                            this);
            box.exec();
        });
}
