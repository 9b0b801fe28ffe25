// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/modern/modernpanel.h"

#include "common/gamestate.h"
#include "face/modern/markgridwidget.h"
#include "face/modern/puzzlemarks.h"
#include "face/modern/tallybarwidget.h"
#include "score/playsummary.h"
#include "score/scorepanel.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace {

using plv::PlaySummary;
using Mark = PlaySummary::Mark;

constexpr std::array<Mark, 4> LegendOrder = {Mark::Solved, Mark::Open, Mark::Missed,
                                             Mark::NoPuzzle};

QLabel *label(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    return result;
}

// Only the weight is set, so that the size still follows the panel's font.
QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

void setTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == color)
        return;
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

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
    m_placeLabel->setFont(boldFont());
    column->addWidget(m_placeLabel);

    m_statusLabel = label(this, QStringLiteral("statusLabel"));
    m_statusLabel->setWordWrap(true);
    // Read out when it changes, as the board's announcements are.
    m_statusLabel->setAccessibleName(QStringLiteral("Status"));
    column->addWidget(m_statusLabel);
    column->addSpacing(fontMetrics().height() / 2);

    m_figures = new QGridLayout;
    m_figures->setColumnStretch(1, 1);
    const auto addFigure = [this](int line, const QString &name, const QString &caption) {
        QLabel *captionLabel = label(this, name + QStringLiteral("Caption"), caption);
        QLabel *value = label(this, name + QStringLiteral("Value"));
        captionLabel->setBuddy(value);
        value->setAccessibleName(caption);
        m_figures->addWidget(captionLabel, line, 0);
        m_figures->addWidget(value, line, 1);
        return value;
    };
    m_hitsValue = addFigure(0, QStringLiteral("hits"), QStringLiteral("Hits"));
    m_attemptsValue = addFigure(1, QStringLiteral("attempts"), QStringLiteral("Attempts"));
    m_hitRateValue = addFigure(2, QStringLiteral("hitRate"), QStringLiteral("Hit rate"));
    column->addLayout(m_figures);
    column->addSpacing(fontMetrics().height() / 2);

    m_grid = new MarkGridWidget(this);
    connect(m_grid, &MarkGridWidget::bookPressed, this, &ModernPanel::bookPressed);
    column->addWidget(m_grid, 0, Qt::AlignLeft);

    auto *legend = new QGridLayout;
    for (int i = 0; i < int(LegendOrder.size()); ++i) {
        const QString name = PuzzleMarks::name(LegendOrder[size_t(i)]);
        m_legendMarks[size_t(i)] = label(this, QStringLiteral("legendMark%1").arg(i));
        QLabel *words = label(this, QStringLiteral("legendText%1").arg(i), name);
        legend->addWidget(m_legendMarks[size_t(i)], i / 2, 3 * (i % 2));
        legend->addWidget(words, i / 2, 3 * (i % 2) + 1);
    }
    legend->setColumnStretch(2, 1);
    legend->setColumnStretch(5, 1);
    column->addLayout(legend);
    drawLegendMarks();

    m_scoreBar = new TallyBarWidget(this);
    column->addWidget(m_scoreBar);
    column->addStretch(1);
}

void ModernPanel::drawLegendMarks()
{
    const int side = fontMetrics().height() + 4;
    const qreal ratio = devicePixelRatioF();
    for (size_t i = 0; i < LegendOrder.size(); ++i) {
        QPixmap picture(QSize(side, side) * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        PuzzleMarks::paint(painter, QRectF(0, 0, side, side), LegendOrder[i]);
        painter.end();
        m_legendMarks[i]->setPixmap(picture);
    }
}

void ModernPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        drawLegendMarks();
}

QSize ModernPanel::sizeHint() const
{
    const int width = layout()->minimumSize().width();
    return {width, layout()->heightForWidth(width)};
}

void ModernPanel::showGame(const plv::GameState &state, const plv::ScorePanel &panel)
{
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

void ModernPanel::setScoreBarVisible(bool visible)
{
    m_scoreBar->setVisible(visible);
}
