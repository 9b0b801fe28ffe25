// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/modern/modernpanel.h"

#include "common/gamestate.h"
#include "face/modern/markgridwidget.h"
#include "face/modern/puzzlemarks.h"
#include "face/modern/tallybarwidget.h"
#include "score/playsummary.h"
#include "score/scorepanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using plv::PlaySummary;
using Mark = PlaySummary::Mark;

// Entries are laid out two to a line, left then right, so Solved and Open share the first line and
// Missed and NoPuzzle the second.
constexpr std::array<Mark, 4> LegendOrder = {Mark::Solved, Mark::Open, Mark::Missed,
                                             Mark::NoPuzzle};
// The place heads the panel a little larger than the rest, in the same face: a bold one
// would be one more font to load at start-up.
constexpr qreal PlaceScale = 1.2;

// The marks of the score grid with their names, two to a line, drawn when first shown.
class Legend : public QWidget
{
public:
    explicit Legend(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("legend"));
        setAccessibleName(QCoreApplication::translate("ModernPanel", "Legend"));
        QStringList names;
        for (const Mark mark : LegendOrder)
            names << PuzzleMarks::name(mark);
        // The names are drawn, not held in child labels, so screen readers get them from this
        // description.
        setAccessibleDescription(names.join(QStringLiteral(", ")));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        int widest = 0;
        for (const Mark mark : LegendOrder)
            widest = std::max(widest, fontMetrics().horizontalAdvance(PuzzleMarks::name(mark)));
        // Each column holds a mark, a gap and the widest name, and there are three more gaps. With
        // a mark of 20, a gap of 7 and a widest name of 50, the hint is 2 × 77 + 21 = 175 wide and
        // 2 × 24 = 48 high.
        return {2 * (markSide() + gap() + widest) + 3 * gap(), 2 * lineHeight()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // The width is split in half, so any width beyond the hint spreads evenly between the two
        // columns.
        const int column = width() / 2;
        for (size_t i = 0; i < LegendOrder.size(); ++i) {
            // For example, i = 3 gives the right column of the second line.
            const QRect line(int(i % 2) * column, int(i / 2) * lineHeight(), column, lineHeight());
            // The mark is centred vertically in its line; with the sizes below, it sits 2 pixels
            // down.
            const QRect mark(line.x(), line.y() + (lineHeight() - markSide()) / 2, markSide(),
                             markSide());
            PuzzleMarks::paint(painter, QRectF(mark), LegendOrder[i]);
            painter.drawText(line.adjusted(markSide() + gap(), 0, 0, 0),
                             Qt::AlignLeft | Qt::AlignVCenter, PuzzleMarks::name(LegendOrder[i]));
        }
    }

private:
    // All three sizes follow the widget's font, so the legend grows with the panel's zoom.
    int markSide() const { return fontMetrics().height() + 4; }
    int lineHeight() const { return markSide() + 4; }
    int gap() const { return fontMetrics().averageCharWidth(); }
};

QLabel *label(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    return result;
}

// Returning early on an unchanged colour saves a palette change and its repaint each time the game
// is shown.
void setTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == color)
        return;
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// This only sets text that differs, for the same reason as setTextColor.
void setText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

ModernPanel::ModernPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("modernPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    m_placeLabel = label(this, QStringLiteral("placeLabel"));
    column->addWidget(m_placeLabel);

    m_statusLabel = label(this, QStringLiteral("statusLabel"));
    m_statusLabel->setWordWrap(true);
    column->addWidget(m_statusLabel);
    m_hintButton = new QToolButton(this);
    m_hintButton->setObjectName(QStringLiteral("hintButton"));
    m_hintButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    column->addWidget(m_hintButton, 0, Qt::AlignLeft);
    // A half-line space separates the status group from the figures, and the figures from the
    // grid.
    column->addSpacing(fontMetrics().height() / 2);

    m_figures = new QGridLayout;
    // Only the value column stretches, so the captions keep their natural width.
    m_figures->setColumnStretch(1, 1);
    // Each line gets a caption and a value label named after `name`; only the value is returned,
    // since the caption never changes.
    const auto addFigure = [this](int line, const QString &name, const QString &caption) {
        QLabel *captionLabel = label(this, name + QStringLiteral("Caption"), caption);
        QLabel *value = label(this, name + QStringLiteral("Value"));
        m_figures->addWidget(captionLabel, line, 0);
        m_figures->addWidget(value, line, 1);
        return value;
    };
    m_hitsValue = addFigure(0, QStringLiteral("hits"), tr("Hits"));
    m_attemptsValue = addFigure(1, QStringLiteral("attempts"), tr("Attempts"));
    m_hitRateValue = addFigure(2, QStringLiteral("hitRate"), tr("Hit rate"));
    m_dueLabel = label(this, QStringLiteral("dueLabel"));
    // The due line spans both columns and stays hidden until showDueReviews gets a count.
    m_dueLabel->hide();
    m_figures->addWidget(m_dueLabel, 3, 0, 1, 2);
    column->addLayout(m_figures);
    column->addSpacing(fontMetrics().height() / 2);

    m_grid = new MarkGridWidget(this);
    connect(m_grid, &MarkGridWidget::bookPressed, this, &ModernPanel::bookPressed);
    // Aligned left, the grid keeps its own size instead of being stretched to the panel's width.
    column->addWidget(m_grid, 0, Qt::AlignLeft);

    column->addWidget(new Legend(this));
    showPlaceLarger();

    m_scoreBar = new TallyBarWidget(this);
    column->addWidget(m_scoreBar);
    column->addStretch(1);
}

void ModernPanel::setHintAction(QAction *hint)
{
    m_hintButton->setDefaultAction(hint);
}

void ModernPanel::showPlaceLarger()
{
    QFont larger = font();
    // pixelSize() is positive only for a font set in pixels; otherwise the point size is scaled.
    // For example, 15 px becomes 18 px and 10 pt becomes 12 pt.
    if (larger.pixelSize() > 0)
        larger.setPixelSize(int(std::lround(larger.pixelSize() * PlaceScale)));
    else
        larger.setPointSizeF(larger.pointSizeF() * PlaceScale);
    m_placeLabel->setFont(larger);
}

void ModernPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The place label's font was set on it directly, so it no longer follows the panel's font. It
    // is derived again from the new one.
    if (event->type() == QEvent::FontChange)
        showPlaceLarger();
}

QSize ModernPanel::sizeHint() const
{
    // The width is that of the layout's widest unwrappable item; the height is what the wrapping
    // status line needs at that width.
    const int width = layout()->minimumSize().width();
    return {width, layout()->heightForWidth(width)};
}

void ModernPanel::showGame(const plv::GameState &state, const plv::ScorePanel &panel)
{
    // The panel's plain text colour is the fallback for plain tones and the base for readable
    // colours.
    const QColor plain = palette().color(QPalette::WindowText);
    setText(m_placeLabel, PlaySummary::place(state));
    setText(m_statusLabel, PlaySummary::status(state));
    setTextColor(m_statusLabel, PuzzleMarks::toneColor(PlaySummary::statusTone(state), plain));
    setText(m_hitsValue, PlaySummary::hits(state));
    setText(m_attemptsValue, PlaySummary::attempts(state));
    setText(m_hitRateValue, PlaySummary::hitRate(state));
    setTextColor(m_hitRateValue,
                 PuzzleMarks::readableColor(PlaySummary::hitRateColor(state, panel), plain));
    m_grid->showPanel(panel);
    m_scoreBar->showTally(PlaySummary::tally(panel));
}

void ModernPanel::showDueReviews(std::optional<int> count)
{
    // Without a count, the old text stays but the line is hidden.
    if (count)
        setText(m_dueLabel, tr("Reviews due today: %1").arg(*count));
    m_dueLabel->setVisible(count.has_value());
}

void ModernPanel::setScoreBarVisible(bool visible)
{
    m_scoreBar->setVisible(visible);
}
