// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the user can see fits the box the layout gives it, in the face the layout
// was made for: captions, tabs, buttons, group titles, menu titles, grid cells, banners.
#include "desktop/aboutdialog.h"
#include "desktop/designfont.h"
#include "face/classic/classicwindow.h"
#include "game/trainer.h"
#include "render/boardrenderer.h"
#include "render/boardwidget.h"
#include "score/ui/scorecelldelegate.h"
#include "score/ui/scoregridwidget.h"
#include "settings/preferences.h"
#include "settings/settingsstore.h"
#include "settings/ui/optionsdialog.h"
#include "support/bookfixture.h"
#include "support/fakeplatform.h"
#include "support/puzzletext.h"
#include "support/recordingscreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace plv;

namespace {

// What the user reads: mnemonic marks are drawn as underlines, and trailing blanks (the
// grid headers "On ", "10 ") take no ink.
QString shown(QString text)
{
    // Every '&' is dropped, not only the first, and only trailing blanks are cut; leading blanks
    // still count.
    text.remove(u'&');
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// One text that does not fit: where, what, and by how much.
struct Overrun
{
    // The label used in the failure report: widget name and text, or the tab, menu title or cell.
    QString where;
    // Pixels the text needs across, or for a wrapped label the height its lines need.
    int needed;
    int given;
};

void check(QList<Overrun> &overruns, const QString &where, const QFontMetrics &metrics,
           const QString &text, int given)
{
    // The shown form is measured, so "&Reset" counts as "Reset". Only needed > given fails: a text
    // exactly as wide as its box fits, and an empty text never fails, even in a box of zero or
    // negative width.
    const int needed = metrics.horizontalAdvance(shown(text));
    if (!shown(text).isEmpty() && needed > given)
        overruns.append({where, needed, given});
}

QString nameOf(const QWidget *widget)
{
    // The object name when one is set, otherwise the class name, so unnamed widgets still get a
    // readable label.
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Walks every widget of `window` that is shown and measures its texts against their boxes.
QList<Overrun> overrunsOf(QWidget *window)
{
    QList<Overrun> overruns;
    // findChildren searches the whole tree, not only direct children. The window is put first so
    // that it is measured too if it is itself one of the kinds below.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // isVisible is false when the widget or any ancestor is hidden, so widgets on tab pages
        // not shown are skipped. The options test makes each page current in turn for that reason.
        if (!widget->isVisible())
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        const QString name = nameOf(widget);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QRect box = label->contentsRect();
            // A wrapped label breaks its text into lines instead of running out sideways, so the
            // height its lines need at the given width is compared with the box height.
            if (label->wordWrap()) {
                const int height = label->heightForWidth(box.width());
                if (height > box.height())
                    overruns.append({name + u" (lines) " + label->text(), height, box.height()});
            } else {
                check(overruns, name + u' ' + label->text(), metrics, label->text(), box.width());
            }
        } else if (auto *checkBox = qobject_cast<QCheckBox *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(checkBox);
            option.text = checkBox->text();
            // The style's contents rectangle leaves out the indicator, so only the room beside the
            // box counts.
            const QRect box =
                checkBox->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, checkBox);
            check(overruns, name + u' ' + checkBox->text(), metrics, checkBox->text(), box.width());
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect box =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            check(overruns, name + u' ' + button->text(), metrics, button->text(), box.width());
        } else if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            // Both subcontrols are set so the style places the title as it would when drawing. The
            // title rectangle is clipped to the group box, so a title that runs past the box's
            // edge counts as an overrun.
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, frame);
            check(overruns, name + u' ' + frame->title(), metrics, frame->title(),
                  label.intersected(frame->rect()).width());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            // The style keeps this much of a tab's width free beside its text.
            const int padding =
                tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int tab = 0; tab < tabs->count(); ++tab) {
                // Clipping to the bar gives a tab cut off at the bar's end only its visible width.
                const QRect place = tabs->tabRect(tab).intersected(tabs->rect());
                check(overruns, u"tab " + tabs->tabText(tab), metrics, tabs->tabText(tab),
                      place.width() - padding);
            }
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                // A title that does not fit goes behind the overflow button and has no place
                // on the bar.
                const QRect place = bar->actionGeometry(action);
                // An invalid geometry gives 0 px, so any non-empty title pushed off the bar is
                // reported.
                const int given = place.isValid() ? place.intersected(bar->rect()).width() : 0;
                check(overruns, u"menu " + action->text(), metrics, action->text(), given);
            }
        } else if (auto *grid = qobject_cast<QTableWidget *>(widget)) {
            // Tables drawn by ScoreCellDelegate are measured against that delegate's own text
            // rectangle; all other tables use the style's item text rectangle.
            const bool scoreCells = qobject_cast<ScoreCellDelegate *>(grid->itemDelegate());
            for (int row = 0; row < grid->rowCount(); ++row) {
                for (int col = 0; col < grid->columnCount(); ++col) {
                    const QTableWidgetItem *cell = grid->item(row, col);
                    const QRect rect = grid->visualItemRect(cell);
                    QRect box = rect;
                    if (scoreCells) {
                        box = ScoreCellDelegate::textRect(rect);
                    } else {
                        QStyleOptionViewItem option;
                        option.initFrom(grid);
                        option.rect = rect;
                        option.text = cell->text();
                        // Only HasDisplay is set, so the style reserves no room for an icon or
                        // check mark and the box is what it allows for text.
                        option.features = QStyleOptionViewItem::HasDisplay;
                        box = grid->style()->subElementRect(QStyle::SE_ItemViewItemText, &option,
                                                            grid);
                    }
                    // Each cell is measured in its own font, which may differ from the table's
                    // font used for the other widgets.
                    check(overruns,
                          QStringLiteral("%1 cell %2,%3 %4")
                              .arg(name)
                              .arg(row)
                              .arg(col)
                              .arg(cell->text()),
                          QFontMetrics(cell->font()), cell->text(), box.width());
                }
            }
        }
    }
    return overruns;
}

std::string report(const QList<Overrun> &overruns)
{
    // One line per overrun; with none the text is empty, so comparing the report with "" prints
    // the whole list when a test fails.
    QString text;
    for (const Overrun &overrun : overruns)
        text += QStringLiteral("\n  %1: needs %2 px, has %3")
                    .arg(overrun.where)
                    .arg(overrun.needed)
                    .arg(overrun.given);
    return text.toStdString();
}

std::vector<test::BookRecord> twoBooks()
{
    // Twenty records, ten in each of books 1 and 2, all with the same position and moves, so the
    // grid and board have text in every place.
    std::vector<test::BookRecord> records;
    for (int book = 1; book <= 2; ++book)
        for (int puzzle = 1; puzzle <= 10; ++puzzle)
            records.push_back({book, puzzle,
                               test::positionText({{"e1", 'c'}, {"e2", 'p'}, {"e8", 'C'}}),
                               test::moveText({"2545", "0"})});
    return records;
}

struct StartedWindow
{
    test::WorkingDirectory dir;
    test::FakePlatform platform;
    std::unique_ptr<Trainer> trainer;
    ClassicWindow *window = nullptr;

    StartedWindow()
    {
        // The settings are cleared and a speed is stored before the trainer is created, so
        // start-up reads only this value.
        QSettings settings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"));
        settings.clear();
        settings.setValue(QStringLiteral("Startup/speed"), QStringLiteral("0.001"));
        settings.sync();
        // The book file is written before the trainer exists, so start-up finds it.
        dir.write(QStringLiteral("pieces1.txt"), test::bookBytes(QStringLiteral("80"), twoBooks()));
        trainer = std::make_unique<Trainer>(platform, Face::Classic);
        window = trainer->classicWindow();
        EXPECT_TRUE(trainer->startUp());
        window->show();
        // Start-up, showing and activation, in the order the program runs them, so the window is
        // measured as the user first sees it.
        trainer->activate();
    }
    ~StartedWindow()
    {
        // The trainer is destroyed before the settings are cleared, so nothing it stores while
        // shutting down stays behind.
        trainer.reset();
        QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly")).clear();
    }
};

TEST(TextFit, TheFaceIsTheNarrowOne)
{
    // Every box was sized for this face at 11 px; with any other font the tests below would
    // measure against the wrong metrics.
    EXPECT_TRUE(DesignFont::isNarrowFace(QApplication::font()))
        << "install fonts-liberation2 (scripts/install-deps.sh)";
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
}

TEST(TextFit, MainWindowAtItsFirstSizeAndEnlarged)
{
    StartedWindow w;
    // The window is measured at its first size here and again below after it grows to 720 by 420.
    EXPECT_EQ(report(overrunsOf(w.window)), "") << "at the first size";

    // The banners run from x = 5 of the board; the window's first width shows the board
    // from x = 12 on.
    const int visibleBoard = w.window->centralWidget()->width() - w.window->board()->x();
    const QFontMetrics banner(w.trainer->renderer().boardFont());
    // Banners are drawn in the renderer's board font, so they are measured in it, from the
    // banner's start at x = 5.
    for (const QString &text : {QStringLiteral("Re-setting all moves. Please wait..."),
                                QStringLiteral("Setting piece move speed...")})
        EXPECT_LE(5 + banner.horizontalAdvance(text), visibleBoard) << text.toStdString();

    w.window->resize(720, 420);
    EXPECT_EQ(report(overrunsOf(w.window)), "") << "enlarged";
}

TEST(TextFit, OptionsDialogOnEveryPage)
{
    test::FakePlatform platform;
    GameState state;
    SettingsStore store;
    test::RecordingScreen screen;
    Preferences preferences(state, store, screen, platform);
    OptionsDialog dialog(state, preferences, platform, [] {});
    dialog.show();
    // The tab bar is found by its object name "tabBar"; without it there are no pages to step
    // through.
    auto *tabs = dialog.findChild<QTabBar *>(QStringLiteral("tabBar"));
    ASSERT_NE(tabs, nullptr);
    for (int page = 0; page < tabs->count(); ++page) {
        // The page is made current first, since overrunsOf skips the widgets of hidden pages.
        tabs->setCurrentIndex(page);
        EXPECT_EQ(report(overrunsOf(&dialog)), "") << tabs->tabText(page).toStdString();
    }
}

TEST(TextFit, AboutBoxWithTheLongestVersion)
{
    // showAbout returns the dialog it opened, which is measured and then closed.
    AboutDialog *about = AboutDialog::showAbout(true, nullptr);
    EXPECT_EQ(report(overrunsOf(about)), "");
    about->close();
}

} // namespace
