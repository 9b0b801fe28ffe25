// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"

#include "common/error.h"
#include "common/gamestate.h"
#include "common/numbers.h"
#include "common/palette.h"
#include "common/platform.h"
#include "common/screen.h"
#include "settings/settingsstore.h"
#include "settings/speednumbers.h"

#include <exception>
#include <limits>

namespace plv {

namespace {

const QString ColorKey = QStringLiteral("color");
const QString SpeedKey = QStringLiteral("speed");
const QString PiecesKey = QStringLiteral("pieces");
const QString TalkKey = QStringLiteral("talk");

const QString DefaultSpeedText = QStringLiteral("0");
const QString DefaultPiecesText = QStringLiteral("Standard");
const QString DefaultTalkText = QStringLiteral("0");

template<typename Integer> bool fits(double value)
{
    // NaN and the infinities fail both comparisons.
    return value >= double(std::numeric_limits<Integer>::min()) &&
           value <= double(std::numeric_limits<Integer>::max());
}

} // namespace

Preferences::Preferences(GameState &state, SettingsStore &store, Screen &screen, Platform &platform)
    : m_state(state), m_store(store), m_screen(screen), m_platform(platform)
{
}

QString Preferences::readKey(const QString &key, const QString &defaultText) const
{
    const QString text = m_store.read(key, defaultText);
    return text.isEmpty() ? defaultText : text;
}

void Preferences::GetBoardColor()
{
    const double number = RoundHalfEven(ParseLeadingNumber(
        readKey(ColorKey, IntegerText(DefaultBoardColor)), RadixPrefixes::Accepted));
    // Only a hand-edited setting can hold a number beyond 32 bits; it names no colour, so
    // the board gets the colour a new user starts with.
    m_state.BoardColor = fits<qint32>(number) ? qint32(number) : DefaultBoardColor;
    m_screen.drawRollUpBoard();
}

void Preferences::GetDragSpeed()
{
    const QString text = readKey(SpeedKey, DefaultSpeedText);
    const std::optional<float> speed = ToSingle(ParseLeadingNumber(text, RadixPrefixes::Accepted));
    if (!speed) {
        // The fields keep their values: at start-up that is 0, so the speed is calibrated
        // again and the bad text replaced.
        m_platform.showMessage(
            QStringLiteral("Overflow: the saved piece drag speed \"%1\" is out of range and "
                           "was not used.")
                .arg(text));
        return;
    }
    m_state.DragSpeed = *speed;
    m_state.Pausetime = *speed;
}

void Preferences::GetChessSet()
{
    m_state.ChessSet = readKey(PiecesKey, DefaultPiecesText);
}

void Preferences::GetTalkSetting()
{
    // Only a hand-edited setting can hold anything but "0" or "1". Reading it as 0 keeps
    // the score bar in view, where the user can hide it again from the Options dialog.
    qint16 flag = 0;
    try {
        const double number = RoundHalfEven(ParseNumberStrict(readKey(TalkKey, DefaultTalkText)));
        if (fits<qint16>(number))
            flag = qint16(number);
    } catch (const Error &) {
        // Not a number: the flag stays 0.
    }
    m_state.TalkFlag = flag;
}

void Preferences::SetTalkDisplay()
{
    m_screen.setScoreBarVisible(m_state.TalkFlag != 1);
}

void Preferences::SaveBoardColor(qint32 NewColor)
{
    m_store.write(ColorKey, IntegerText(NewColor));
    GetBoardColor();
    m_screen.drawRollUpBoard();
    m_screen.showCBoard();
}

void Preferences::SaveSpeedOption(float SpeedChoice)
{
    // The calibration calls this at the window's activation, with no handler above it
    // that could show a failure; so the failure is shown here, and play goes on.
    try {
        m_store.write(SpeedKey, SingleText(SpeedChoice));
        m_state.DragSpeed = SpeedChoice;
        m_screen.drawRollUpBoard();
        m_screen.showCBoard();
    } catch (const std::exception &e) {
        m_platform.showMessage(QString::fromUtf8(e.what()));
    }
}

void Preferences::SaveTalkSetting(qint16 value)
{
    m_store.write(TalkKey, IntegerText(value));
    m_state.TalkFlag = value;
}

void Preferences::SaveSetOption()
{
    m_store.write(PiecesKey, m_state.ChessSet);
}

} // namespace plv
