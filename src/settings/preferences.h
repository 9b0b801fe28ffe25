// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace plv {

struct GameState;
class Platform;
class Screen;
class SettingsStore;

// The four preferences kept between runs, on the settings store:
//
//   key      field(s)               stored text                       default
//   "color"  boardColor             decimal 32-bit colour             "10079436"
//   "speed"  dragSpeed, pauseTime   shortest single-precision text    "0"
//   "pieces" chessSet               "Standard" or "Vistaglen"         "Standard"
//   "talk"   talkFlag               "0" (bar shown) or "1" (hidden)   "0"
//   "zoom"   (the window's)         percent, 100 to 400               "100"
//   "face"   (the window's)         "classic" or "modern"             "modern"
//   "geometry" (the modern window's) its place and size, base64        none
//   "panelZoom" (the modern window's) its panel's text size, percent   "100"
//
// A missing key and a key stored as the empty text both read as the default. The readers
// run once at start-up, in the order loadBoardColor, loadDragSpeed, loadChessSet,
// loadTalkSetting, applyTalkSetting; the writers store at once, whether or not the Options
// dialog is on screen. All four references must outlive the object.
class Preferences
{
public:
    Preferences(GameState &state, SettingsStore &store, Screen &screen, Platform &platform);

    // boardColor := "color", read leniently ("&H" and "&O" accepted) and rounded halves to
    // even; a text that is no number, or a number outside 32 bits, gives the default
    // colour. Then draws the empty board.
    void loadBoardColor();
    // dragSpeed and pauseTime := "speed", read leniently. A number beyond single precision
    // is reported in a message box and leaves both fields as they were.
    void loadDragSpeed();
    // chessSet := "pieces", as stored; the renderer draws the standard set for a name it
    // does not know.
    void loadChessSet();
    // talkFlag := "talk" as a whole number, halves to even; a text that is not a number
    // of 16 bits reads as 0.
    void loadTalkSetting();
    // Hides the score bar when talkFlag is 1 and shows it otherwise.
    void applyTalkSetting();

    // Stores "color", reads it back with loadBoardColor, draws the empty board once more
    // and then the position. Raises Error::Kind::FileAccess, before anything is drawn,
    // when the store cannot be written.
    void saveBoardColor(qint32 newColor);
    // Stores "speed", sets dragSpeed (not pauseTime), draws the empty board and the
    // position. Any failure is shown in a message box and skips the remaining steps.
    void saveDragSpeed(float speed);
    // Stores "talk" and sets talkFlag to `value`; the score bar is left to applyTalkSetting.
    // Raises Error::Kind::FileAccess, leaving talkFlag alone, when the store cannot be
    // written.
    void saveTalkSetting(qint16 value);
    // Stores "pieces" = chessSet. Raises Error::Kind::FileAccess when the store cannot be
    // written.
    void saveChessSet();

    // The size of the window's client area in percent, from "zoom" (ZoomLevels::fromText).
    int zoom() const;
    // Stores "zoom" = `percent`. Raises Error::Kind::FileAccess when the store cannot be
    // written.
    void saveZoom(int percent);

    // Whether the classic face of the main window was chosen ("face" is "classic"; any other
    // text, or none, chooses the modern face).
    bool classicLayout() const;
    // Stores "face" = "classic" or "modern". Raises Error::Kind::FileAccess when the store
    // cannot be written.
    void saveClassicLayout(bool classic);
    // The modern window's place, size and maximized state as QWidget::saveGeometry() gives
    // them, from "geometry"; empty when none is stored or the text is not base64.
    QByteArray windowGeometry() const;
    // Stores "geometry". Raises Error::Kind::FileAccess when the store cannot be written.
    void saveWindowGeometry(const QByteArray &geometry);
    // The size of the modern window's panel texts in percent, from "panelZoom"
    // (ZoomLevels::fromText).
    int panelZoom() const;
    // Stores "panelZoom". Raises Error::Kind::FileAccess when the store cannot be written.
    void savePanelZoom(int percent);

private:
    QString readKey(const QString &key, const QString &defaultText) const;

    GameState &m_state;
    SettingsStore &m_store;
    Screen &m_screen;
    Platform &m_platform;
};

} // namespace plv
