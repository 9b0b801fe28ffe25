// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/modern/markgridwidget.h"

#include "face/modern/puzzlemarks.h"
#include "score/playsummary.h"
#include "score/scorepanel.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr int Books = plv::ScorePanel::GridRows - 1;
constexpr int Puzzles = plv::ScorePanel::GridColumns - 1;
constexpr int MarkRole = Qt::UserRole;

// The cell's mark, and around the current cell a frame in the highlight colour over a
// light tint of it, so that its mark stays in sight.
class MarkDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        if (view && index == view->currentIndex()) {
            QColor highlight = option.palette.color(QPalette::Highlight);
            const int frame = std::max(2, option.rect.width() / 12);
            painter->save();
            highlight.setAlpha(60);
            painter->fillRect(option.rect, highlight);
            highlight.setAlpha(255);
            painter->setPen(QPen(highlight, frame));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(option.rect).adjusted(frame / 2.0, frame / 2.0,
                                                           -frame / 2.0, -frame / 2.0));
            painter->restore();
        }
        const auto mark = plv::PlaySummary::Mark(index.data(MarkRole).toInt());
        PuzzleMarks::paint(*painter, QRectF(option.rect), mark);
    }
};

} // namespace

MarkGridWidget::MarkGridWidget(QWidget *parent) : QTableWidget(Books, Puzzles, parent)
{
    setObjectName(QStringLiteral("markGrid"));
    setAccessibleName(QStringLiteral("Puzzles"));
    QStringList books, puzzles;
    for (int book = 1; book <= Books; ++book)
        books << QStringLiteral("Book %1").arg(book);
    for (int puzzle = 1; puzzle <= Puzzles; ++puzzle)
        puzzles << QString::number(puzzle);
    setVerticalHeaderLabels(books);
    setHorizontalHeaderLabels(puzzles);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    setItemDelegate(new MarkDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No selection: the style would fill a selected cell over its mark.
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setShowGrid(true);
    for (int row = 0; row < Books; ++row) {
        for (int col = 0; col < Puzzles; ++col) {
            auto *cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, col, cell);
        }
    }
    fitCells();
    connect(this, &QTableWidget::cellPressed, this,
            [this](int row, int) { Q_EMIT bookPressed(row + 1); });
}

void MarkGridWidget::fitCells()
{
    const QFontMetrics metrics = fontMetrics();
    const int side = std::max(metrics.height() + 8, metrics.horizontalAdvance(QStringLiteral("10")) + 12);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(side);
    verticalHeader()->setDefaultSectionSize(side);
    updateGeometry();
}

QSize MarkGridWidget::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {verticalHeader()->sizeHint().width() + Puzzles * horizontalHeader()->defaultSectionSize() +
                frame,
            horizontalHeader()->sizeHint().height() + Books * verticalHeader()->defaultSectionSize() +
                frame};
}

QSize MarkGridWidget::minimumSizeHint() const
{
    return sizeHint();
}

void MarkGridWidget::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCells();
}

void MarkGridWidget::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        event->accept();
        Q_EMIT bookPressed(currentRow() + 1);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void MarkGridWidget::showPanel(const plv::ScorePanel &panel)
{
    using plv::PlaySummary;
    for (int row = 0; row < Books; ++row) {
        for (int col = 0; col < Puzzles; ++col) {
            const PlaySummary::Mark mark = PlaySummary::markOf(panel.grid[row + 1][col + 1]);
            QTableWidgetItem *cell = item(row, col);
            if (cell->data(MarkRole).toInt() == int(mark) && cell->data(MarkRole).isValid())
                continue;
            cell->setData(MarkRole, int(mark));
            const QString words = QStringLiteral("Book %1, puzzle %2: %3")
                                      .arg(row + 1)
                                      .arg(col + 1)
                                      .arg(PuzzleMarks::name(mark).toLower());
            cell->setToolTip(words);
            cell->setData(Qt::AccessibleTextRole, words);
        }
    }
    const int row = panel.gridCurrentRow - 1, col = panel.gridCurrentCol - 1;
    if (row >= 0 && row < Books && col >= 0 && col < Puzzles &&
        (currentRow() != row || currentColumn() != col))
        setCurrentCell(row, col);
}
