// SPDX-License-Identifier: GPL-3.0-or-later
// The modern window's layout: at any size the board is the largest square that fits, and
// everything else shows whole, each in its own place.
#include "desktop/aboutdialog.h"
#include "face/commands.h"
#include "face/modern/boardpanellayout.h"
#include "face/modern/modernoptionsdialog.h"
#include "face/modern/modernpanel.h"
#include "face/modern/modernwindow.h"
#include "game/windowtable.h"
#include "history/ui/progresswindow.h"
#include "library/libraryimport.h"
#include "library/puzzlelibrary.h"
#include "library/ui/librarydialog.h"
#include "settings/preferences.h"
#include "support/fakeplatform.h"
#include "support/pseudotranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

using namespace plv;

namespace {

using test::WindowTable;

// Every test in this file starts from the ten-puzzle book in the modern face.
WindowTable modernTable()
{
    return WindowTable(test::tenPuzzleBook(), {{QStringLiteral("speed"), QStringLiteral("0.001")}},
                       Face::Modern);
}

// Processes pending events, then activates the window's layout and the central widget's layout.
// This brings geometry up to date before measuring, since sizes read straight after resize or
// setZoom need not be final yet.
void settle(QMainWindow *window)
{
    QApplication::processEvents();
    window->layout()->activate();
    if (window->centralWidget() && window->centralWidget()->layout())
        window->centralWidget()->layout()->activate();
}

// A negative hint component, as in Qt's invalid size, sets no demand in that direction. For
// example, hint (-1, 30) fits size (10, 30) but not (10, 29).
bool fitsIn(QSize hint, QSize size)
{
    return (hint.width() < 0 || hint.width() <= size.width()) &&
           (hint.height() < 0 || hint.height() <= size.height());
}

// Why `widget` shows less than all of itself at its size, or nothing when it shows whole.
QString clipped(const QWidget *widget)
{
    // Falls back to the class name, so unnamed widgets are still identified in failure messages.
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    // Checks run in order and the first failing one gives the reason. First comes the minimum size
    // hint. Next, for height-for-width widgets, the height their width requires; for all others,
    // the full size hint. Last comes whether the widget lies inside its parent.
    if (!fitsIn(widget->minimumSizeHint(), widget->size()))
        return name + QStringLiteral(" is below its least size");
    // For a height-for-width widget the size hint is not checked, so it may be narrower than its
    // hint as long as its height suffices at that width.
    if (widget->hasHeightForWidth()) {
        if (widget->heightForWidth(widget->width()) > widget->height())
            return name + QStringLiteral(" is too low for its width");
    } else if (!fitsIn(widget->sizeHint(), widget->size())) {
        return name + QStringLiteral(" is smaller than it asks to be");
    }
    // Windows are left out, because their geometry is on the screen and not inside the parent's
    // rect.
    if (widget->parentWidget() && !widget->isWindow() &&
        !widget->parentWidget()->rect().contains(widget->geometry()))
        return name + QStringLiteral(" reaches beyond its parent");
    return {};
}

TEST(ModernLayout, TheBoardIsTheLargestSquareAndNothingIsCutOrCovered)
{
    struct Size
    {
        const char *name;
        QSize window; // empty: the least size the window takes
        // Whether the layout is expected to put the panel under the board instead of beside it.
        bool panelBelow;
    };
    // Only the portrait size expects the panel below; the least size and the landscape size expect
    // it beside the board.
    const Size sizes[] = {
        {"least size", QSize(), false},
        {"wider than high", QSize(1000, 700), false},
        {"higher than wide", QSize(620, 1000), true},
    };
    // Text at its size and twice as large, as on a screen of twice the resolution.
    for (const int textScale : {100, 200}) {
        for (const Size &size : sizes) {
            WindowTable w = modernTable();
            w.start();
            ModernWindow *window = w.trainer->modernWindow();
            ASSERT_NE(window, nullptr);
            // textScale is a percentage, so 200 doubles the text size.
            window->setZoom(textScale);
            settle(window);
            window->resize(size.window.isEmpty() ? window->minimumSizeHint() : size.window);
            settle(window);
            const QString where =
                QStringLiteral("%1 at %2 %").arg(QLatin1String(size.name)).arg(textScale);
            const QWidget *board = window->board();
            const ModernPanel *panel = window->panel();
            const BoardPanelLayout *layout = window->boardLayout();
            // The area that the board, the panel and the gap between them share: the central
            // widget minus the layout's margins.
            const QRect space =
                window->centralWidget()->rect().marginsRemoved(layout->contentsMargins());
            const int gap = layout->spacing();

            EXPECT_EQ(board->width(), board->height()) << where.toStdString();
            // 193 is eight squares of 24 pixels plus one for the edges, as the resize test below
            // spells out.
            EXPECT_GE(board->width(), 193) << where.toStdString();
            EXPECT_EQ(layout->panelBelow(), size.panelBelow) << where.toStdString();
            // Largest: the board fills one side of the space the panel leaves, and the other
            // arrangement would give it no more.
            const int beside =
                std::min(space.width() - panel->sizeHint().width() - gap, space.height());
            // below is the height left after the panel's height at the full width and the gap,
            // capped by the width.
            const int below = std::min(space.width(),
                                       space.height() - panel->heightForWidth(space.width()) - gap);
            // The board must equal the better of the two arrangements, but never less than the
            // 193-pixel floor.
            EXPECT_EQ(board->width(), std::max({beside, below, 193})) << where.toStdString();

            // The menu bar, board and panel, plus each visible direct child of the panel, so every
            // part of the panel is measured too.
            QList<const QWidget *> parts = {window->menuBar(), board, panel};
            for (const QWidget *child :
                 panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisible())
                    parts << child;
            }
            for (const QWidget *part : parts) {
                ASSERT_TRUE(part->isVisible()) << where.toStdString();
                EXPECT_EQ(clipped(part), QString()) << where.toStdString();
            }
            // Overlap is checked only between siblings, because geometry is given in the parent's
            // coordinates.
            for (const QWidget *a : parts) {
                for (const QWidget *b : parts) {
                    if (a != b && a->parentWidget() == b->parentWidget()) {
                        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                            << where.toStdString() << ": " << a->objectName().toStdString()
                            << " and " << b->objectName().toStdString();
                    }
                }
            }
            EXPECT_FALSE(board->geometry().intersects(panel->geometry())) << where.toStdString();
        }
    }
}

// Every shown label and button of `window` that shows less than its whole text.
QStringList clippedTexts(QWidget *window)
{
    QStringList found;
    // findChildren searches the whole tree. isVisibleTo(window) skips widgets that would stay
    // hidden even with the window shown, and only labels and buttons are checked.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) ||
            !(qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)))
            continue;
        const QString why = clipped(widget);
        if (!why.isEmpty())
            found << why;
    }
    return found;
}

// Runs `check` with the trainer in a made-up language 40 % longer than English, and in
// German, the longest of its translations; each with text at its size and twice as large.
template<typename Check> void inLongerLanguages(Check check)
{
    // "pseudo" uses the in-memory PseudoTranslator; "de" is loaded from the application's
    // resources, and a failed load stops the run.
    for (const char *language : {"pseudo", "de"}) {
        std::unique_ptr<QTranslator> translator;
        if (QLatin1String(language) == QLatin1String("pseudo")) {
            translator = std::make_unique<test::PseudoTranslator>();
        } else {
            translator = std::make_unique<QTranslator>();
            ASSERT_TRUE(
                translator->load(QStringLiteral(":/i18n/ploverly_") + QLatin1String(language)));
        }
        // Installed before each check builds its table, so the windows are created with the
        // translator in place.
        QCoreApplication::installTranslator(translator.get());
        for (const int textScale : {100, 200})
            check(std::string(language) + " at " + std::to_string(textScale) + " %", textScale);
        // Removed so the next language's translator is the only one installed.
        QCoreApplication::removeTranslator(translator.get());
    }
}

TEST(ModernLayout, EveryTextOfTheWindowAndItsMenusFitsInALongerLanguage)
{
    inLongerLanguages([](const std::string &where, int textScale) {
        WindowTable w = modernTable();
        w.start();
        ModernWindow *window = w.trainer->modernWindow();
        ASSERT_NE(window, nullptr);
        window->setZoom(textScale);
        settle(window);
        window->resize(window->minimumSizeHint());
        settle(window);
        // Joining the reasons into one string makes a failure print every clipped widget at once.
        EXPECT_EQ(clippedTexts(window).join(u'\n').toStdString(), "") << where;
        EXPECT_EQ(clipped(window->menuBar()).toStdString(), "") << where;
        for (QAction *action : window->menuBar()->actions()) {
            QMenu *menu = action->menu();
            if (!menu)
                continue;
            // Each top-level menu is popped up so it gets a laid-out size, checked, and hidden
            // again before the next one.
            menu->popup(window->geometry().topLeft());
            QApplication::processEvents();
            EXPECT_EQ(clipped(menu).toStdString(), "")
                << where << ' ' << menu->title().toStdString();
            menu->hide();
        }
    });
}

// Shows `window` at the size it opens at, in the application's font scaled by `textScale`.
void expectWindowFits(QWidget *window, const std::string &where, int textScale)
{
    QFont font = QApplication::font();
    // Scales the point size by the percentage; for example, 9 points at 200 becomes 18.
    font.setPointSizeF(font.pointSizeF() * textScale / 100);
    window->setFont(font);
    window->show();
    if (window->layout())
        window->layout()->activate();
    QApplication::processEvents();
    // Checked only after show, layout activation and event processing, so the sizes are the
    // laid-out ones.
    EXPECT_EQ(clippedTexts(window).join(u'\n').toStdString(), "")
        << where << ' ' << window->metaObject()->className();
    window->hide();
}

TEST(ModernLayout, EveryTextOfTheOptionsDialogFitsInALongerLanguage)
{
    inLongerLanguages([](const std::string &where, int textScale) {
        WindowTable w = modernTable();
        w.start();
        test::FakePlatform platform;
        // The dialog reads the trainer's state and preferences but gets its own FakePlatform and a
        // callback that does nothing.
        ModernOptionsDialog options(w.trainer->state(), w.trainer->preferences(), platform, [] {});
        expectWindowFits(&options, where, textScale);
    });
}

TEST(ModernLayout, EveryTextOfTheAboutBoxFitsInALongerLanguage)
{
    inLongerLanguages([](const std::string &where, int textScale) {
        // In the modern face's font, the desktop's.
        WindowTable w = modernTable();
        w.start();
        // The dialog is owned here, so the unique_ptr deletes it after the check.
        std::unique_ptr<AboutDialog> about(
            AboutDialog::showAbout(true, nullptr, AboutDialog::Shape::LaidOut));
        expectWindowFits(about.get(), where, textScale);
    });
}

// With a library it offers the choice; without one it says how to make one.
TEST(ModernLayout, EveryTextOfTheLibraryDialogFitsInALongerLanguage)
{
    // The library is built once for all languages by importing the test CSV into a temporary
    // folder. The inner block ends the PuzzleLibrary and the importer before any dialog reads the
    // folder.
    QTemporaryDir withLibrary;
    {
        PuzzleLibrary library(withLibrary.path());
        library.open(PuzzleLibrary::Mode::Write);
        LibraryImport reading(library);
        reading.importFile(QStringLiteral(PLOVERLY_TEST_DATA "/import-lichess.csv"));
        reading.finish();
    }
    QTemporaryDir withoutLibrary;
    inLongerLanguages([&](const std::string &where, int textScale) {
        WindowTable w = modernTable();
        w.start();
        for (const QTemporaryDir *folder : {&withLibrary, &withoutLibrary}) {
            LibraryDialog dialog(folder->path(), folder->path(), 1);
            // Only the folder that received the import may report a library; the empty one shows
            // the dialog's other form.
            ASSERT_EQ(dialog.hasLibrary(), folder == &withLibrary);
            expectWindowFits(&dialog, where + (dialog.hasLibrary() ? "" : " without a library"),
                             textScale);
        }
    });
}

TEST(ModernLayout, EveryTextOfTheProgressWindowFitsInALongerLanguage)
{
    inLongerLanguages([](const std::string &where, int textScale) {
        WindowTable w = modernTable();
        w.start();
        // The progress window is created through its command, and refresh() fills it before it is
        // measured.
        w.trainer->commands().progress->trigger();
        ProgressWindow *progress = w.trainer->progressWindow();
        ASSERT_NE(progress, nullptr);
        progress->refresh();
        expectWindowFits(progress, where, textScale);
    });
}

TEST(ModernLayout, ResizingTheWindowResizesTheBoardAndTheLeastSizeKeepsAWholeBoard)
{
    WindowTable w = modernTable();
    w.start();
    ModernWindow *window = w.trainer->modernWindow();
    window->resize(900, 600);
    settle(window);
    const int before = window->board()->width();
    window->resize(1200, 800);
    settle(window);
    EXPECT_GT(window->board()->width(), before);
    EXPECT_EQ(window->board()->width(), window->board()->height());

    // 50 by 50 is below the least size, so the window is expected to stop at its minimumSizeHint
    // with a board of at least 193 pixels.
    window->resize(50, 50);
    settle(window);
    EXPECT_GE(window->board()->width(), 8 * 24 + 1) << "eight whole squares and their edges";
    EXPECT_EQ(window->size(), window->minimumSizeHint());
    // At its least size it stays a normal framed window that can still be maximized.
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    window->showMaximized();
    settle(window);
    EXPECT_TRUE(window->isMaximized());
}

TEST(ModernLayout, TheFirstStartShowsABoardOfSixTenthsOfTheScreenHeight)
{
    WindowTable w = modernTable();
    ASSERT_TRUE(w.trainer->startUp());
    ModernWindow *window = w.trainer->modernWindow();
    // An assumed 1600 by 1200 screen: six tenths of 1200 is 720, which the board must reach within
    // 2 pixels.
    const QRect screen(0, 0, 1600, 1200);
    window->resize(window->firstSize(screen));
    window->show();
    settle(window);
    EXPECT_GE(window->board()->width(), 600);
    EXPECT_NEAR(window->board()->width(), 720, 2);
    // expandedTo returns the screen size unchanged only if the window is no larger in either
    // direction, so the window fits on the screen.
    EXPECT_TRUE(screen.size().expandedTo(window->size()) == screen.size());

    // On this test's own screen the window opens centred, as large as it allows.
    WindowTable other = modernTable();
    other.start();
    ModernWindow *shown = other.trainer->modernWindow();
    // On the real screen the first size comes from the available geometry, and the window must be
    // centred horizontally to within a pixel.
    const QRect available = shown->screen()->availableGeometry();
    EXPECT_EQ(shown->size(), shown->firstSize(available));
    EXPECT_LE(std::abs(shown->geometry().center().x() - available.center().x()), 1);
}

TEST(ModernLayout, ALaterStartOpensWhereTheWindowWasLeft)
{
    QRect left;
    {
        WindowTable w = modernTable();
        w.start();
        ModernWindow *window = w.trainer->modernWindow();
        window->setGeometry(40, 50, 700, 480);
        settle(window);
        left = window->geometry();
        // Closing the window stores its geometry in the preferences, which the next Trainer reads.
        window->close();
        EXPECT_FALSE(w.trainer->preferences().windowGeometry().isEmpty());
        // The next start reads the same settings.
        w.trainer.reset();
        w.platform.quitCalled = false;
        w.trainer = std::make_unique<Trainer>(w.platform, Face::Modern);
        w.window = nullptr;
        w.start();
        EXPECT_EQ(w.trainer->modernWindow()->geometry(), left);

        // The maximized state is also stored at close and restored at the next start.
        w.trainer->modernWindow()->showMaximized();
        settle(w.trainer->modernWindow());
        w.trainer->modernWindow()->close();
        w.trainer.reset();
        w.platform.quitCalled = false;
        w.trainer = std::make_unique<Trainer>(w.platform, Face::Modern);
        w.start();
        EXPECT_TRUE(w.trainer->modernWindow()->isMaximized());
    }
}

TEST(ModernLayout, TheZoomKeysSizeThePanelsTextAndTheWindowWithIt)
{
    WindowTable w = modernTable();
    w.start();
    ModernWindow *window = w.trainer->modernWindow();
    window->resize(1000, 700);
    settle(window);
    const int board = window->board()->width();
    const QFont font = window->panel()->font();
    const int width = window->width();

    // One zoom step takes the panel from 100 to 125 percent: the panel's text and the window grow,
    // while the board keeps its width.
    w.trainer->commands().zoomIn->trigger();
    settle(window);
    EXPECT_GT(window->panel()->font().pointSizeF(), font.pointSizeF());
    EXPECT_GT(window->width(), width) << "the panel grows and the window with it";
    EXPECT_EQ(window->board()->width(), board) << "the board keeps its size";
    EXPECT_EQ(w.trainer->preferences().panelZoom(), 125);
    // The panel zoom is stored in the preferences, never under Startup/zoom.
    EXPECT_EQ(QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"))
                  .value(QStringLiteral("Startup/zoom"))
                  .toString(),
              QString())
        << "the classic window's zoom is its own";

    // Actual size restores the panel's original font and the window's original width.
    w.trainer->commands().actualSize->trigger();
    settle(window);
    EXPECT_EQ(window->panel()->font(), font);
    EXPECT_EQ(window->width(), width);
}

} // namespace
