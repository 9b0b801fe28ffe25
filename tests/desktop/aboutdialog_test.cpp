// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/aboutdialog.h"
#include "support/pseudotranslator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Every test starts and ends with no About box on screen, and with the version the
// program sets at start.
class AboutDialogTest : public ::testing::Test
{
protected:
    // Tests that set no version of their own see this one; the original is kept for TearDown.
    void SetUp() override
    {
        m_savedVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral(PLOVERLY_VERSION));
    }

    // Closes any box a test left open and deletes it before the version is restored, so the next
    // test starts with boxCount() at 0.
    void TearDown() override
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<AboutDialog *>(widget) != nullptr)
                widget->close();
        }
        flushDeletes();
        QCoreApplication::setApplicationVersion(m_savedVersion);
    }

    static void flushDeletes()
    {
        // Delivers pending deferred deletes now. The tests expect a box to be destroyed once this
        // runs after its close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static int boxCount()
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<AboutDialog *>(widget) != nullptr)
                ++count;
        }
        return count;
    }

    // Parent passed to showAbout; it is never shown itself.
    QWidget m_mainWindow;

private:
    QString m_savedVersion;
};

TEST_F(AboutDialogTest, VersionText)
{
    const struct
    {
        const char *version;
        bool partnerEdition;
        const char *shown;
    } cases[] = {
        {"1.0.0", false, "Version 1.0.0"},
        {"1.0.0", true, "Version 1.0.0c"},
        {"2.10.3", false, "Version 2.10.3"},
    };
    // The partner edition adds "c" to the version string.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        QCoreApplication::setApplicationVersion(QString::fromLatin1(c.version));
        QPointer<AboutDialog> box = AboutDialog::showAbout(c.partnerEdition, &m_mainWindow);
        EXPECT_EQ(box->versionText(), QString::fromLatin1(c.shown));
        box->close();
        flushDeletes();
        // Closing and flushing must destroy the box, which leaves the QPointer null.
        EXPECT_TRUE(box.isNull());
    }
}

TEST_F(AboutDialogTest, WindowShape)
{
    AboutDialog *box = AboutDialog::showAbout(false, &m_mainWindow);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About Ploverly"));
    // A fixed size of 396×246: minimum equal to maximum means it cannot be resized, and it offers
    // only a close button.
    EXPECT_EQ(box->size(), QSize(396, 246));
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_FALSE(box->isModal());
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// The placed box in a language 40 % longer: a text that overruns its box ends in "…" and
// tells its whole self in the tooltip; in English every text shows whole, with no tooltip.
TEST_F(AboutDialogTest, TextsThatDoNotFitTheirPlacesAreElided)
{
    for (const bool longer : {false, true}) {
        plv::test::PseudoTranslator pseudo;
        if (longer)
            QCoreApplication::installTranslator(&pseudo);
        AboutDialog *box = AboutDialog::showAbout(false, &m_mainWindow);
        // The translator is removed right after the box is built, so any long texts come from
        // construction alone.
        QCoreApplication::removeTranslator(&pseudo);
        int elided = 0;
        for (QWidget *widget : box->findChildren<QWidget *>()) {
            auto *label = qobject_cast<QLabel *>(widget);
            auto *button = qobject_cast<QAbstractButton *>(widget);
            // Only labels that do not wrap and have text, and buttons, are checked.
            if ((!label || label->wordWrap() || label->text().isEmpty()) && !button)
                continue;
            const QString text = label ? label->text() : button->text();
            const QString whole = widget->toolTip();
            SCOPED_TRACE(text.toStdString());
            // A text without a tooltip counts as shown whole.
            if (whole.isEmpty())
                continue;
            ++elided;
            ASSERT_TRUE(text.endsWith(u'…'));
            // With mnemonic '&' marks taken out and the final '…' cut off, the shown text must
            // begin the whole text in the tooltip.
            EXPECT_TRUE(whole.startsWith(QString(text).remove(u'&').chopped(1)));
            EXPECT_GT(whole.size(), text.size() - 1);
            if (label) {
                // A shortened label must fit the width inside its margins.
                EXPECT_LE(label->fontMetrics().horizontalAdvance(text),
                          label->contentsRect().width());
            }
        }
        // Something is shortened in the longer language, and nothing is in English.
        EXPECT_EQ(elided > 0, longer);
        box->close();
        flushDeletes();
    }
}

TEST_F(AboutDialogTest, OneBoxAtMost)
{
    QPointer<AboutDialog> first = AboutDialog::showAbout(false, &m_mainWindow);
    // A second show returns the open box even when the edition differs.
    EXPECT_EQ(AboutDialog::showAbout(true, &m_mainWindow), first.data());
    EXPECT_EQ(boxCount(), 1);
    // The box that is raised keeps the text it opened with.
    EXPECT_EQ(first->versionText(), QStringLiteral("Version 1.0.0"));
}

TEST_F(AboutDialogTest, ClosingLetsTheNextShowOpenANewBox)
{
    const struct
    {
        const char *name;
        void (*close)(AboutDialog *);
    } cases[] = {
        {"OK",
         [](AboutDialog *box) {
             // Clicks each push button whose text is "OK".
             for (QPushButton *button : box->findChildren<QPushButton *>()) {
                 if (button->text() == QStringLiteral("OK"))
                     button->click();
             }
         }},
        {"close box", [](AboutDialog *box) { box->close(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<AboutDialog> first = AboutDialog::showAbout(false, &m_mainWindow);
        c.close(first);
        EXPECT_FALSE(first->isVisible());
        // Shown again before the closed box is deleted: a new box, not the closing one.
        QPointer<AboutDialog> second = AboutDialog::showAbout(false, &m_mainWindow);
        // A box already closed but not yet deleted is not reused.
        EXPECT_NE(second.data(), first.data());
        EXPECT_TRUE(second->isVisible());
        flushDeletes();
        // Once deletes are flushed, the closed box is gone and only the new one remains.
        EXPECT_TRUE(first.isNull());
        EXPECT_EQ(boxCount(), 1);
        second->close();
        flushDeletes();
    }
}

} // namespace
