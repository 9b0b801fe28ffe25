// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;
class QTabWidget;

namespace plv {
struct GameState;
class Platform;
class Preferences;
} // namespace plv

// The modern face's Options dialog: an ordinary dialog with a title bar that opens on its
// first page. The same four preferences as the classic dialog, stored the same way:
// - "Colors": the board colour, chosen with a colour chooser that opens on the current
//   colour, or set back to the default; stored at once, and the dialog stays open.
// - "Speed": the pause between two frames of a move in milliseconds, as a slider and a spin
//   box; "&Measure Again" runs the calibration. A changed pause is stored when the dialog
//   is left, in seconds as before.
// - "Score Bar": hiding the score bar, stored at every change.
// - "Pieces": each piece set as a picture with its name, the one in use chosen; the choice
//   is stored when the dialog is left.
// "&Close" and Escape both leave it, storing what is left to store.
//
// `state`, `preferences` and `platform` must outlive the dialog; `calibrateSpeed` runs the
// game's speed calibration, which sets pauseTime and may store it.
class ModernOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    using ColorChooser = std::function<QColor(const QColor &initial, QWidget *parent)>;

    ModernOptionsDialog(plv::GameState &state, plv::Preferences &preferences,
                        plv::Platform &platform, std::function<void()> calibrateSpeed,
                        QWidget *parent = nullptr);

    // Replaces the colour chooser (QColorDialog by default).
    void setColorChooser(ColorChooser chooser);

    void reject() override;

private:
    QWidget *colorsPage();
    QWidget *speedPage();
    QWidget *scoreBarPage();
    QWidget *piecesPage();
    void showBoardColor();
    void storeBoardColor(qint32 color);
    void showPause(float seconds);
    void leave();

    plv::GameState &m_state;
    plv::Preferences &m_preferences;
    plv::Platform &m_platform;
    std::function<void()> m_calibrateSpeed;
    ColorChooser m_chooseColor;

    QLabel *m_colorSwatch = nullptr;
    QSlider *m_pauseSlider = nullptr;
    QDoubleSpinBox *m_pauseBox = nullptr;
    // The pause as the spin box first showed it: only a change is stored.
    double m_shownPause = 0.0;
    QCheckBox *m_hideScoreBarCheck = nullptr;
    QButtonGroup *m_pieceSets = nullptr;
};
