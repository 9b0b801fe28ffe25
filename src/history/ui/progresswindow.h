// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/practicestats.h"

#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

class BoardThumbnail;
class QChart;
class QChartView;
class QComboBox;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QListWidget;
class QListWidgetItem;
class QProgressDialog;
class QPushButton;
class QThread;
class QTableWidget;
class QValueAxis;
class ReviewPanel;

namespace plv {
class PracticeHistory;
}

// The Progress window: the practice history of the book file in play as plots (hit
// percentage per day or per session against the book's target, the median time to the
// first click per day), a grid of the five books by ten puzzles shaded by misses, and the
// most missed puzzles with a picture of each, over a chosen period; on a second page the
// review schedule and the rating (ReviewPanel). It follows the
// history while the user plays, and exports the plots as PNG and the attempts as CSV.
// A normal, resizable top-level window in the desktop's palette.
class ProgressWindow : public QWidget
{
    Q_OBJECT

public:
    // What the figures are about; asked again at every refresh, so that the window follows
    // a change of book file.
    struct Scope
    {
        QString bookFile;
        double target = 0.0; // the book's target hit percentage
        qint32 boardColor = 0;
        QString chessSet;
        plv::BookKeys keys{}; // the puzzles of the book file now
    };

    // `history` must outlive the window.
    ProgressWindow(plv::PracticeHistory &history, std::function<Scope()> scope,
                   QWidget *parent = nullptr);
    ~ProgressWindow() override;

    // Reads the figures again and shows them.
    void refresh();

    plv::PracticePeriod period() const { return m_period; }
    void setPeriod(plv::PracticePeriod period);
    bool perSession() const { return m_perSession; }
    void setPerSession(bool perSession);

    const plv::PracticeFigures &figures() const { return m_figures; }
    QLineSeries *hitSeries() const { return m_hitSeries; }
    QLineSeries *targetSeries() const { return m_targetSeries; }
    QLineSeries *firstClickSeries() const { return m_timeSeries; }
    QTableWidget *missGrid() const { return m_grid; }
    QListWidget *mostMissedList() const { return m_mostMissed; }
    ReviewPanel *reviewPanel() const { return m_reviews; }

    // Saves the plots, as they are shown, as a PNG picture; replaces `path` whole or not
    // at all. False with `error` set on failure.
    bool exportPlots(const QString &path, QString *error) const;
    // Saves the attempts of the book file over the period as CSV, whole or not at all (a
    // pipe or a device gets them as a stream), reading them through a connection of its
    // own; `progress` as for PracticeStats::writeAttemptsCsv. False with `error` set on
    // failure.
    bool exportAttempts(const QString &path, QString *error,
                        const plv::PracticeStats::Progress &progress = {}) const;
    // The same off the window's thread, with a progress dialog that can stop it; the end
    // comes as attemptsExported. One export at a time: false when one is still running.
    bool startExportingAttempts(const QString &path);

    // Showing reads the figures first, so that the charts are laid out once, with their data.
    void setVisible(bool visible) override;

Q_SIGNALS:
    // The user asked to play this puzzle (known by its key) now: a double click in the most
    // missed list.
    void puzzleChosen(const QString &bookFile, quint64 key);
    // An export begun by startExportingAttempts ended; `error` is empty when it succeeded.
    void attemptsExported(const QString &path, const QString &error);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void showHits();
    void showFirstClicks();
    void showGrid();
    void showMostMissed();
    void applyPalette();
    void onItemActivated(QListWidgetItem *item);
    void onExportPlots();
    void onExportAttempts();
    void showExportProgress(qint64 written, qint64 total);
    void finishExport(const QString &path, const QString &error);

    plv::PracticeHistory &m_history;
    std::function<Scope()> m_scope;
    Scope m_shown;
    plv::PracticePeriod m_period = plv::PracticePeriod::LastMonth;
    bool m_perSession = false;
    plv::PracticeFigures m_figures;
    QTimer m_refreshSoon;
    // Board pictures of the most missed puzzles, drawn once a position.
    std::unique_ptr<BoardThumbnail> m_thumbnails;
    std::pair<qint32, QString> m_thumbnailsFor;
    QHash<QString, QPixmap> m_pictures; // by position, for m_thumbnails' colour and set

    QComboBox *m_periodChoice = nullptr;
    QComboBox *m_perChoice = nullptr;
    QLabel *m_notice = nullptr;
    QWidget *m_plots = nullptr;
    QChart *m_hitChart = nullptr;
    QLineSeries *m_hitSeries = nullptr;
    QLineSeries *m_targetSeries = nullptr;
    QDateTimeAxis *m_hitAxisX = nullptr;
    QValueAxis *m_hitAxisY = nullptr;
    QChart *m_timeChart = nullptr;
    QLineSeries *m_timeSeries = nullptr;
    QDateTimeAxis *m_timeAxisX = nullptr;
    QValueAxis *m_timeAxisY = nullptr;
    QTableWidget *m_grid = nullptr;
    QListWidget *m_mostMissed = nullptr;
    ReviewPanel *m_reviews = nullptr;
    // The export running off the window's thread, and what stops it.
    std::unique_ptr<QThread> m_exportThread;
    std::shared_ptr<std::atomic_bool> m_stopExport;
    QProgressDialog *m_exportProgress = nullptr;
    QPushButton *m_exportAttemptsButton = nullptr;
};

// Makes a Progress window (owned by the caller) for the main window; `chosen` receives its
// puzzleChosen. A C name, so that the trainer can find it in the module it loads on first
// use as well as in a program that links the window (see ProgressModule).
extern "C" ProgressWindow *
ploverlyMakeProgressWindow(plv::PracticeHistory &history,
                           const std::function<ProgressWindow::Scope()> &scope,
                           const std::function<void(const QString &, quint64)> &chosen);
