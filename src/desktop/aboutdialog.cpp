// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/aboutdialog.h"

#include "desktop/designfont.h"
#include "desktop/fixedtext.h"
#include "desktop/systeminfoviewer.h"

#include <QBoxLayout>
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

AboutDialog *AboutDialog::showAbout(bool partnerEdition, QWidget *parent, Shape shape)
{
    if (openBox.isNull()) {
        openBox = new AboutDialog(partnerEdition, shape, parent);
        openBox->show();
    } else {
        openBox->raise();
    }
    openBox->activateWindow();
    return openBox.data();
}

AboutDialog::AboutDialog(bool partnerEdition, Shape shape, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(tr("About Ploverly"));

    // Black text on light grey, whatever the desktop theme: the etched line and the
    // logo's background are drawn for that face.
    QPalette face = palette();
    face.setColor(QPalette::Window, LightGrey);
    face.setColor(QPalette::WindowText, Qt::black);
    setPalette(face);
    setAutoFillBackground(true);
    const bool placed = shape == Shape::Placed;
    // The places were made for the narrow 11-pixel face; the desktop's own font would push
    // the texts out of their boxes. Laid out, the box takes the desktop's font and grows.
    if (placed)
        setFont(DesignFont::font());

    auto *iconLabel = new QLabel(this);
    iconLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    iconLabel->setLineWidth(2);
    iconLabel->setAlignment(Qt::AlignCenter);
    iconLabel->setPixmap(QPixmap(QStringLiteral(":/logo.png")));

    auto *descriptionLabel = new QLabel(QStringLiteral("Zeveduvev Izova Rodovid"), this);
    QFont descriptionFont = font();
    if (placed)
        descriptionFont.setPixelSize(13);
    else
        descriptionFont.setBold(true);
    descriptionLabel->setFont(descriptionFont);

    auto *creditsLabel = new QLabel(tr("Written with Qt by the Ploverly developers."), this);

    QString version = tr("Version %1").arg(QCoreApplication::applicationVersion());
    if (partnerEdition)
        version += u'c';
    m_versionLabel = new QLabel(version, this);

    auto *disclaimerLabel = new QLabel(tr("Free software under the GNU GPL, version 3 "
                                          "or later. The piece pictures are drawn from "
                                          "free fonts; see assets/README.md."),
                                       this);
    disclaimerLabel->setWordWrap(true);
    disclaimerLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *okButton = new QPushButton(tr("OK"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *systemInfoButton = new QPushButton(tr("&System Info..."), this);
    connect(systemInfoButton, &QPushButton::clicked, this, &AboutDialog::startSystemInfo);

    if (placed) {
        setFixedSize(px(5940), px(3690));
        iconLabel->setGeometry(twipRect(1260, 60, 3390, 1110));
        descriptionLabel->setGeometry(twipRect(1860, 1200, 4095, 255));
        creditsLabel->setGeometry(twipRect(300, 1860, 4815, 300));
        m_versionLabel->setGeometry(twipRect(2700, 2280, 2895, 225));
        addLine(this, QColor(128, 128, 128), QRect(px(225), px(2550), px(5657) - px(225), 1));
        addLine(this, Qt::white, QRect(px(240), px(2565), px(5657) - px(240), 2));
        disclaimerLabel->setGeometry(twipRect(255, 2745, 3870, 825));
        okButton->setGeometry(twipRect(4245, 2745, 1467, 345));
        systemInfoButton->setGeometry(twipRect(4260, 3195, 1452, 345));
        for (QLabel *label : {creditsLabel, m_versionLabel})
            FixedText::set(label, label->text());
        for (QPushButton *button : {okButton, systemInfoButton})
            FixedText::set(button, button->text());
    } else {
        creditsLabel->setWordWrap(true);
        creditsLabel->setAlignment(Qt::AlignCenter);
        descriptionLabel->setAlignment(Qt::AlignCenter);
        m_versionLabel->setAlignment(Qt::AlignCenter);
        auto *line = new QFrame(this);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);

        auto *buttons = new QVBoxLayout;
        buttons->addWidget(okButton);
        buttons->addWidget(systemInfoButton);
        buttons->addStretch();
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(disclaimerLabel, 1);
        bottom->addLayout(buttons);

        auto *layout = new QVBoxLayout(this);
        layout->addWidget(iconLabel, 0, Qt::AlignHCenter);
        layout->addWidget(descriptionLabel);
        layout->addWidget(creditsLabel);
        layout->addWidget(m_versionLabel);
        layout->addWidget(line);
        layout->addLayout(bottom);
        // The box keeps the size its texts ask for; the user has nothing to gain by resizing.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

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
