// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"

#include "common/gamestate.h"
#include "common/numbers.h"
#include "common/palette.h"
#include "common/platform.h"
#include "common/screen.h"
#include "settings/settingsstore.h"
#include "settings/settingtext.h"
#include "settings/speednumbers.h"
#include "settings/zoomlevels.h"

#include <QCoreApplication>
#include <exception>

namespace plv {

namespace {

// Names of the values in the settings store.
const QString ColorKey = QStringLiteral("color");
const QString SpeedKey = QStringLiteral("speed");
const QString PiecesKey = QStringLiteral("pieces");
const QString TalkKey = QStringLiteral("talk");
const QString ZoomKey = QStringLiteral("zoom");
const QString AcceptOtherWinsKey = QStringLiteral("acceptOtherWins");
const QString FaceKey = QStringLiteral("face");
const QString GeometryKey = QStringLiteral("geometry");
const QString PanelZoomKey = QStringLiteral("panelZoom");
// The two stored values of the face setting.
const QString ClassicFace = QStringLiteral("classic");
const QString ModernFace = QStringLiteral("modern");

const QString DefaultSpeedText = QStringLiteral("0");
const QString DefaultPiecesText = QStringLiteral("Standard");
const QString DefaultTalkText = QStringLiteral("0");

} // namespace

Preferences::Preferences(GameState &state, SettingsStore &store, Screen &screen, Platform &platform)
    : m_state(state), m_store(store), m_screen(screen), m_platform(platform)
{
}

// A stored empty text counts as missing, so the parsers never receive a blank value.
QString Preferences::readKey(const QString &key, const QString &defaultText) const
{
    const QString text = m_store.read(key, defaultText);
    return text.isEmpty() ? defaultText : text;
}

void Preferences::loadBoardColor()
{
    // The stored text is parsed as a colour, and the empty board is redrawn in it.
    m_state.boardColor = boardColorFromText(readKey(ColorKey, integerText(DefaultBoardColor)));
    m_screen.drawEmptyBoard();
}

void Preferences::loadDragSpeed()
{
    const QString text = readKey(SpeedKey, DefaultSpeedText);
    // An empty optional stands for an out-of-range text. The early return leaves both dragSpeed
    // and pauseTime as they were.
    const std::optional<float> speed = dragSpeedFromText(text);
    if (!speed) {
        // The fields keep their values: at start-up that is 0, so the speed is calibrated
        // again and the bad text replaced.
        m_platform.showMessage(
            QCoreApplication::translate(
                "Preferences", "Overflow: the saved piece drag speed \"%1\" is out of range and "
                               "was not used.")
                .arg(text));
        return;
    }
    // Both fields take the same loaded value.
    m_state.dragSpeed = *speed;
    m_state.pauseTime = *speed;
}

void Preferences::loadChessSet()
{
    m_state.chessSet = readKey(PiecesKey, DefaultPiecesText);
}

void Preferences::loadTalkSetting()
{
    m_state.talkFlag = talkFlagFromText(readKey(TalkKey, DefaultTalkText));
}

void Preferences::applyTalkSetting()
{
    // The score bar is hidden only when talkFlag is exactly 1.
    m_screen.setScoreBarVisible(m_state.talkFlag != 1);
}

void Preferences::saveBoardColor(qint32 newColor)
{
    // After writing, the colour is read back through loadBoardColor, so the state holds the parsed
    // value just as at start-up.
    m_store.write(ColorKey, integerText(newColor));
    loadBoardColor();
    m_screen.drawEmptyBoard();
    m_screen.showBoard();
}

void Preferences::saveDragSpeed(float speed)
{
    // The calibration calls this at the window's activation, with no handler above it
    // that could show a failure; so the failure is shown here, and play goes on.
    try {
        // The store is written first: if the write throws, dragSpeed keeps its old value and the
        // board is not redrawn. pauseTime is not changed here.
        m_store.write(SpeedKey, floatText(speed));
        m_state.dragSpeed = speed;
        m_screen.drawEmptyBoard();
        m_screen.showBoard();
    } catch (const std::exception &e) {
        m_platform.showMessage(QString::fromUtf8(e.what()));
    }
}

void Preferences::saveTalkSetting(qint16 value)
{
    // The value is stored and kept as given, without checks.
    m_store.write(TalkKey, integerText(value));
    m_state.talkFlag = value;
}

void Preferences::saveChessSet()
{
    m_store.write(PiecesKey, m_state.chessSet);
}

void Preferences::loadAcceptOtherWins()
{
    // A missing setting defaults to "1", and any text other than "0" (after trimming) accepts
    // other wins.
    m_state.acceptOtherWins = readKey(AcceptOtherWinsKey, QStringLiteral("1")).trimmed() != u"0";
}

void Preferences::saveAcceptOtherWins(bool accept)
{
    m_store.write(AcceptOtherWinsKey, accept ? QStringLiteral("1") : QStringLiteral("0"));
    m_state.acceptOtherWins = accept;
}

int Preferences::zoom() const
{
    // A missing or empty setting falls back to the normal zoom level.
    return ZoomLevels::fromText(readKey(ZoomKey, integerText(ZoomLevels::Normal)));
}

void Preferences::saveZoom(int percent)
{
    m_store.write(ZoomKey, integerText(percent));
}

bool Preferences::classicLayout() const
{
    // Case and surrounding blanks are ignored; any text other than "classic" means the modern
    // face.
    return readKey(FaceKey, ModernFace).trimmed().compare(ClassicFace, Qt::CaseInsensitive) == 0;
}

void Preferences::saveClassicLayout(bool classic)
{
    m_store.write(FaceKey, classic ? ClassicFace : ModernFace);
}

QByteArray Preferences::windowGeometry() const
{
    // The geometry is stored as Base64 text. A decoding error aborts and yields an empty array.
    const auto decoded = QByteArray::fromBase64Encoding(readKey(GeometryKey, QString()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

void Preferences::saveWindowGeometry(const QByteArray &geometry)
{
    // Base64 keeps the binary geometry readable as Latin-1 text in the store.
    m_store.write(GeometryKey, QString::fromLatin1(geometry.toBase64()));
}

int Preferences::panelZoom() const
{
    // Stored apart from the window zoom, with the same default.
    return ZoomLevels::fromText(readKey(PanelZoomKey, integerText(ZoomLevels::Normal)));
}

void Preferences::savePanelZoom(int percent)
{
    m_store.write(PanelZoomKey, integerText(percent));
}

} // namespace plv
