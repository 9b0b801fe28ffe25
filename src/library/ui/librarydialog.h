// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/folderdeal.h"
#include "library/puzzlelibrary.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class RatingRangeSlider;

// "New Books from Library…": the trainer's way to fill a book file from the puzzle library.
// The user chooses a rating range (over the library's rating distribution), themes (any of
// them, or every one), an opening and the book file; the dialog shows how many puzzles
// match as the choice changes. The rating range starts where the user's expected success
// is `success` (their rating from the history of `bookFolder`). "Deal" deals five books of
// ten (FolderDeal), none that is in the other book file nor solved in that history, and
// closes; "Due Reviews" does the same with the puzzles due for review first. The caller
// writes the book and plays it.
//
// Without a library, or with one that cannot be read, the dialog says so and how to make
// one; nothing in it then stops the trainer.
class LibraryDialog : public QDialog
{
    Q_OBJECT

public:
    // The library in `libraryFolder`; the book files and history in `bookFolder`;
    // `bookFile` (1 or 2) is chosen as the target at first.
    LibraryDialog(const QString &libraryFolder, const QString &bookFolder, int bookFile,
                  double success = plv::PlayerRating::DefaultSuccess, QWidget *parent = nullptr);
    ~LibraryDialog() override;

    // Whether the library could be opened.
    bool hasLibrary() const { return m_library != nullptr; }
    // After "Deal": the target book file (1 or 2) and the book dealt.
    int targetFile() const;
    QByteArray book() const { return m_book; }
    // The number of matching puzzles now shown.
    qint64 matching() const { return m_matching; }
    plv::LibraryCriteria criteria() const;

    // Where the trainer playing in `bookFolder` finds its library: beside its books when
    // there is one there, else in the per-user play folder where the book tool makes it.
    static QString libraryFolderFor(const QString &bookFolder);

private:
    void buildChooser(double success);
    void buildHint(const QString &problem);
    void filterThemes(const QString &text);
    void updateCount();
    void deal(bool due);

    std::unique_ptr<plv::PuzzleLibrary> m_library;
    std::unique_ptr<plv::FolderDeal> m_dealer;
    QString m_historyProblem;
    QString m_bookFolder;
    int m_bookFile;
    QByteArray m_book;
    qint64 m_matching = 0;
    RatingRangeSlider *m_ratingSlider = nullptr;
    QSpinBox *m_minimumBox = nullptr;
    QSpinBox *m_maximumBox = nullptr;
    QLineEdit *m_themeSearch = nullptr;
    QListWidget *m_themeList = nullptr;
    QCheckBox *m_allThemesCheck = nullptr;
    QComboBox *m_openingBox = nullptr;
    QRadioButton *m_firstFileButton = nullptr;
    QRadioButton *m_secondFileButton = nullptr;
    QLabel *m_countLabel = nullptr;
    QPushButton *m_dealButton = nullptr;
    QLabel *m_dueLabel = nullptr;
    QPushButton *m_dueButton = nullptr;
};
