// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace plv {
struct GameState;
class Platform;
class Preferences;
} // namespace plv

// The Options dialog: board colour, animation delay, score bar and piece set. A frameless
// modal window of 227 x 159 pixels, centred on the screen, opening on the page "Hinter".
//
// Creating it fills the speed box from pauseTime and the check box from talkFlag. The
// check box stores "talk" and shows or hides the score bar at every change; the speed
// box and the piece choice reach the game and the store only through "&Close"; either
// colour button stores the colour and closes the dialog, dropping an edited speed. Only
// those three buttons close it (accept()); Escape works as "&Close", and Ctrl+Tab and
// Ctrl+Shift+Tab step through the tabs.
//
// `state`, `preferences` and `platform` must outlive the dialog. `calibrateSpeed` is the
// main window's speed calibration, run by "&Default"; it sets pauseTime and may store it.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // Picks a colour, starting from `initial`; returns an invalid colour when the user
    // cancels.
    using ColorChooser = std::function<QColor(const QColor &initial, QWidget *parent)>;

    OptionsDialog(plv::GameState &state, plv::Preferences &preferences, plv::Platform &platform,
                  std::function<void()> calibrateSpeed, QWidget *parent = nullptr);

    // Replaces the colour chooser of "&Change Board Color" (QColorDialog by default).
    void setColorChooser(ColorChooser chooser);

    void reject() override;

private:
    void onCloseClicked();
    void onChooseColorClicked();
    void onDefaultColorClicked();
    void onFasterClicked();
    void onSlowerClicked();
    void onDefaultSpeedClicked();
    void onHideScoreBarToggled(bool checked);
    void onPieceSetChosen(int index);

    void showTalkSetting();
    void leaveWithColor(qint32 newColor);
    std::optional<double> speedBoxNumber();

    plv::GameState &m_state;
    plv::Preferences &m_preferences;
    plv::Platform &m_platform;
    std::function<void()> m_calibrateSpeed;
    ColorChooser m_chooseColor;

    QLineEdit *m_dragSpeedEdit = nullptr;
    QCheckBox *m_hideScoreBarCheck = nullptr;
};
