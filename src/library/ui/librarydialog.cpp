// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ui/librarydialog.h"

#include "book/playfolder.h"
#include "common/error.h"
#include "library/bookdeal.h"
#include "library/ui/ratingrangeslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <random>

namespace {

QString counted(qint64 count)
{
    return QLocale(QLocale::English).toString(count);
}

} // namespace

// A bookFile other than 2 becomes 1. The library is held in a local pointer until open() succeeds,
// so if open() throws, m_library stays null, hasLibrary() is false and the hint is built instead
// of the chooser. A FileNotFound error passes an empty problem, which the hint words as "no
// library yet"; any other error shows its text.
LibraryDialog::LibraryDialog(const QString &libraryFolder, const QString &bookFolder, int bookFile,
                             double success, QWidget *parent)
    : QDialog(parent), m_bookFolder(bookFolder), m_bookFile(bookFile == 2 ? 2 : 1)
{
    setWindowTitle(tr("New Books from Library"));
    auto library = std::make_unique<plv::PuzzleLibrary>(libraryFolder);
    try {
        library->open(plv::PuzzleLibrary::Mode::Read);
        m_library = std::move(library);
        // The dealer is made before buildChooser() because the chooser reads its reviews and
        // rating band. The chooser also reads m_historyProblem, whose address is passed here.
        m_dealer = std::make_unique<plv::FolderDeal>(*m_library, bookFolder, QDate::currentDate(),
                                                     &m_historyProblem);
        buildChooser(success);
    } catch (const plv::Error &error) {
        buildHint(error.kind() == plv::Error::Kind::FileNotFound ? QString() : error.text());
    }
}

LibraryDialog::~LibraryDialog() = default;

// The per-user folder is chosen only when the book folder lacks the library file and the per-user
// folder has it. When both have one, or neither does, the book folder is returned.
QString LibraryDialog::libraryFolderFor(const QString &bookFolder)
{
    const QString perUser = plv::PlayFolder::path();
    if (!QFileInfo::exists(QDir(bookFolder).filePath(plv::PuzzleLibrary::fileName())) &&
        QFileInfo::exists(QDir(perUser).filePath(plv::PuzzleLibrary::fileName())))
        return perUser;
    return bookFolder;
}

// Builds the dialog for the case with no usable library: an explanation and a Close button that
// rejects. An empty problem means no library file was found; otherwise the error text leads,
// closed with a full stop.
void LibraryDialog::buildHint(const QString &problem)
{
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("hintLabel"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setOpenExternalLinks(true);
    // The problem is HTML-escaped because the label renders the whole text as rich text, with a
    // link that opens externally.
    text->setText((problem.isEmpty() ? tr("<p>There is no puzzle library yet.</p>")
                                     : QStringLiteral("<p>%1.</p>").arg(problem.toHtmlEscaped())) +
                  tr("<p>Make one from the public Lichess puzzle database: download "
                     "<b>lichess_db_puzzle.csv.zst</b> from "
                     "<a href=\"https://database.lichess.org/#puzzles\">"
                     "https://database.lichess.org/#puzzles</a>, then run</p>"
                     "<p><code>ploverly-book library import lichess_db_puzzle.csv.zst</code></p>"
                     "<p>and open this window again.</p>"));
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The size the text asks for: left to itself, a window that would be wider than two
    // thirds of the screen is narrowed without being made higher, and the text is cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Builds the full chooser. The order matters. setDistribution() and the first setRange() emit
// rangeChanged before any handler is connected, so nothing reacts to the start values. The spin
// box ranges can only be set after the distribution has fixed the slider's lowest and highest.
// updateCount() is then called once by hand, because no signal has run it yet.
void LibraryDialog::buildChooser(double success)
{
    auto *layout = new QVBoxLayout(this);

    auto *ratingGroup = new QGroupBox(tr("Rating"), this);
    auto *ratingLayout = new QVBoxLayout(ratingGroup);
    m_ratingSlider = new RatingRangeSlider(ratingGroup);
    m_ratingSlider->setObjectName(QStringLiteral("ratingSlider"));
    ratingLayout->addWidget(m_ratingSlider);
    auto *bounds = new QHBoxLayout;
    m_minimumBox = new QSpinBox(ratingGroup);
    m_minimumBox->setObjectName(QStringLiteral("minimumBox"));
    m_maximumBox = new QSpinBox(ratingGroup);
    m_maximumBox->setObjectName(QStringLiteral("maximumBox"));
    bounds->addWidget(new QLabel(tr("From"), ratingGroup));
    bounds->addWidget(m_minimumBox);
    bounds->addWidget(new QLabel(tr("to"), ratingGroup));
    bounds->addWidget(m_maximumBox);
    bounds->addStretch();
    ratingLayout->addLayout(bounds);
    layout->addWidget(ratingGroup);

    auto *themeGroup = new QGroupBox(tr("Themes"), this);
    auto *themeLayout = new QVBoxLayout(themeGroup);
    m_themeSearch = new QLineEdit(themeGroup);
    m_themeSearch->setObjectName(QStringLiteral("themeSearch"));
    m_themeSearch->setPlaceholderText(tr("Search themes"));
    m_themeSearch->setClearButtonEnabled(true);
    themeLayout->addWidget(m_themeSearch);
    m_themeList = new QListWidget(themeGroup);
    m_themeList->setObjectName(QStringLiteral("themeList"));
    // Each item keeps the bare theme name in Qt::UserRole. The shown text carries a count suffix,
    // e.g. "fork (12,345)", and neither the search filter nor criteria() must see it.
    for (const auto &[theme, count] : m_library->themeCounts()) {
        auto *item =
            new QListWidgetItem(QStringLiteral("%1 (%2)").arg(theme, counted(count)), m_themeList);
        item->setData(Qt::UserRole, theme);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    themeLayout->addWidget(m_themeList);
    m_allThemesCheck = new QCheckBox(tr("Every checked theme, not any"), themeGroup);
    m_allThemesCheck->setObjectName(QStringLiteral("allThemesCheck"));
    themeLayout->addWidget(m_allThemesCheck);
    layout->addWidget(themeGroup);

    auto *form = new QFormLayout;
    m_openingBox = new QComboBox(this);
    m_openingBox->setObjectName(QStringLiteral("openingBox"));
    m_openingBox->setEditable(true);
    m_openingBox->setInsertPolicy(QComboBox::NoInsert);
    // Row 0, with empty data, stands for no opening; criteria() ignores a match on it.
    m_openingBox->addItem(tr("Any opening"), QString());
    for (const auto &[opening, count] : m_library->openingCounts())
        m_openingBox->addItem(QStringLiteral("%1 (%2)").arg(opening, counted(count)), opening);
    // With MatchContains, typing part of a name offers every opening whose text contains it, not
    // only those that start with it.
    m_openingBox->completer()->setFilterMode(Qt::MatchContains);
    m_openingBox->completer()->setCompletionMode(QCompleter::PopupCompletion);
    form->addRow(tr("Opening"), m_openingBox);
    auto *targets = new QHBoxLayout;
    m_firstFileButton = new QRadioButton(QStringLiteral("Ploverly I"), this);
    m_firstFileButton->setObjectName(QStringLiteral("firstFileButton"));
    m_secondFileButton = new QRadioButton(QStringLiteral("Ploverly II"), this);
    m_secondFileButton->setObjectName(QStringLiteral("secondFileButton"));
    (m_bookFile == 2 ? m_secondFileButton : m_firstFileButton)->setChecked(true);
    targets->addWidget(m_firstFileButton);
    targets->addWidget(m_secondFileButton);
    targets->addStretch();
    form->addRow(tr("Book file"), targets);
    layout->addLayout(form);

    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    layout->addWidget(m_countLabel);
    // Counted once, when the dialog is built. The Due Reviews button stays disabled when nothing
    // is due.
    const qsizetype due = m_dealer->reviews().due().size();
    m_dueLabel = new QLabel(this);
    m_dueLabel->setObjectName(QStringLiteral("dueLabel"));
    m_dueLabel->setWordWrap(true);
    // When the history could not be read, its reason replaces the due count, capitalised and
    // closed with a full stop: "cannot open x" becomes "Cannot open x.".
    m_dueLabel->setText(m_historyProblem.isEmpty()
                            ? tr("Reviews due today: %1").arg(due)
                            : m_historyProblem.left(1).toUpper() + m_historyProblem.mid(1) + u'.');
    layout->addWidget(m_dueLabel);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_dueButton = buttons->addButton(tr("Due Reviews"), QDialogButtonBox::AcceptRole);
    m_dueButton->setObjectName(QStringLiteral("dueButton"));
    m_dueButton->setToolTip(tr("The puzzles due for review first, the ones you are likeliest to "
                               "have forgotten first; then new ones as chosen above"));
    m_dueButton->setEnabled(due > 0);
    m_dealButton = buttons->addButton(tr("Deal"), QDialogButtonBox::AcceptRole);
    m_dealButton->setObjectName(QStringLiteral("dealButton"));
    m_dealButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_dealButton, &QPushButton::clicked, this, [this] { deal(false); });
    connect(m_dueButton, &QPushButton::clicked, this, [this] { deal(true); });
    layout->addWidget(buttons);

    // The distribution comes from default criteria, not the user's current choice. The step of 25
    // matches the slider's own step.
    m_ratingSlider->setDistribution(m_library->ratingCounts(plv::LibraryCriteria()));
    for (QSpinBox *box : {m_minimumBox, m_maximumBox}) {
        box->setRange(m_ratingSlider->lowest(), m_ratingSlider->highest());
        box->setSingleStep(25);
    }
    // Where the user solves about `success` of the puzzles, as far as the library reaches.
    const plv::RatingBand band = m_dealer->band(success);
    // The band is clamped into the slider's scale. For example, a band of 2900–3300 on a scale of
    // 400–3200 starts as 2900–3200.
    m_ratingSlider->setRange(
        std::clamp(band.low, m_ratingSlider->lowest(), m_ratingSlider->highest()),
        std::clamp(band.high, m_ratingSlider->lowest(), m_ratingSlider->highest()));
    m_minimumBox->setValue(m_ratingSlider->minimum());
    m_maximumBox->setValue(m_ratingSlider->maximum());
    // The blockers stop the spin boxes' valueChanged from calling setRange() again while they are
    // brought in line. A spin box edit reaches the count only by way of this signal. Typing a
    // minimum of 1600 while the maximum is 1500 makes setRange() give 1600–1600, and both boxes
    // then show it.
    connect(m_ratingSlider, &RatingRangeSlider::rangeChanged, this, [this](int low, int high) {
        const QSignalBlocker blockMinimum(m_minimumBox);
        const QSignalBlocker blockMaximum(m_maximumBox);
        m_minimumBox->setValue(low);
        m_maximumBox->setValue(high);
        updateCount();
    });
    connect(m_minimumBox, &QSpinBox::valueChanged, this,
            [this](int value) { m_ratingSlider->setRange(value, m_ratingSlider->maximum()); });
    connect(m_maximumBox, &QSpinBox::valueChanged, this,
            [this](int value) { m_ratingSlider->setRange(m_ratingSlider->minimum(), value); });
    connect(m_themeSearch, &QLineEdit::textChanged, this, &LibraryDialog::filterThemes);
    connect(m_themeList, &QListWidget::itemChanged, this, &LibraryDialog::updateCount);
    connect(m_allThemesCheck, &QCheckBox::toggled, this, &LibraryDialog::updateCount);
    connect(m_openingBox, &QComboBox::currentTextChanged, this, &LibraryDialog::updateCount);
    updateCount();
}

// A row stays visible when its stored theme name contains the text, ignoring case; empty text
// shows every row. Hiding a row does not uncheck it, so hidden checked themes still count in
// criteria().
void LibraryDialog::filterThemes(const QString &text)
{
    for (int row = 0; row < m_themeList->count(); ++row) {
        QListWidgetItem *item = m_themeList->item(row);
        item->setHidden(!item->data(Qt::UserRole).toString().contains(text, Qt::CaseInsensitive));
    }
}

// Without a library the chooser's widgets were never made, so the default criteria are returned
// untouched.
plv::LibraryCriteria LibraryDialog::criteria() const
{
    plv::LibraryCriteria criteria;
    if (!m_library)
        return criteria;
    criteria.minRating = m_ratingSlider->minimum();
    criteria.maxRating = m_ratingSlider->maximum();
    for (int row = 0; row < m_themeList->count(); ++row) {
        const QListWidgetItem *item = m_themeList->item(row);
        if (item->checkState() == Qt::Checked)
            criteria.themes << item->data(Qt::UserRole).toString();
    }
    criteria.allThemes = m_allThemesCheck->isChecked();
    // A name typed in full counts as chosen from the list.
    const QString text = m_openingBox->currentText().trimmed();
    const int chosen = m_openingBox->findText(text);
    if (chosen > 0)
        criteria.opening = m_openingBox->itemData(chosen).toString();
    else if (chosen < 0 && !text.isEmpty())
        criteria.opening = text;
    return criteria;
}

// The radio buttons exist only in the chooser, so the hint dialog reports file 1.
int LibraryDialog::targetFile() const
{
    return m_secondFileButton && m_secondFileButton->isChecked() ? 2 : 1;
}

// Recounts on every change of rating, theme check, the all-themes box or opening text. If counting
// throws, the count becomes 0 and the error text replaces the label; either way Deal is enabled
// only when something matches. The third tr() argument picks the plural form and is capped at
// INT_MAX because it is an int.
void LibraryDialog::updateCount()
{
    try {
        m_matching = m_library->count(criteria());
        // The number keeps its thousands separator, so it comes in as %1 rather than %n.
        m_countLabel->setText(
            tr("%1 puzzles match", nullptr, int(std::min<qint64>(m_matching, INT_MAX)))
                .arg(counted(m_matching)));
    } catch (const plv::Error &error) {
        m_matching = 0;
        m_countLabel->setText(error.text());
    }
    m_dealButton->setEnabled(m_matching > 0);
}

// Each deal gets a fresh seed, so two deals with the same choice may differ. An error or an empty
// result leaves the dialog open for another choice. Only a non-empty deal stores the book text and
// accepts, after which the caller reads book() and targetFile().
void LibraryDialog::deal(bool due)
{
    plv::FolderDeal::Request request;
    request.criteria = criteria();
    request.seed = std::random_device()();
    request.target = targetFile();
    request.due = due;
    plv::FolderDeal::Result dealt;
    try {
        dealt = m_dealer->deal(request);
    } catch (const plv::Error &error) {
        QMessageBox::warning(this, QStringLiteral("Ploverly"), error.text());
        return;
    }
    if (dealt.puzzles.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Ploverly"),
                                 tr("Every puzzle that matches is in the other book "
                                    "file or solved already."));
        return;
    }
    m_book = plv::BookDeal::bookText(dealt.puzzles);
    accept();
}
