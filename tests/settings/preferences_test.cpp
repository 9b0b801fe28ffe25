// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/error.h"
#include "common/palette.h"
#include "settings/zoomlevels.h"
#include "settingsfixture.h"

#include <QFileInfo>
#include <limits>
#include <string>

using namespace plv;

namespace {

using PreferencesTest = test::SettingsFixture;

// The screen calls that saveDragSpeed makes, in order. The failure test below uses the same list
// for the case where showBoard throws, since drawEmptyBoard has already been recorded by then.
const QStringList DrawAndShow = {QStringLiteral("drawEmptyBoard"), QStringLiteral("showBoard")};

TEST_F(PreferencesTest, FirstRunGivesTheDefaults)
{
    // restart() builds a fresh run on the still empty temporary folder and loads every setting in
    // start-up order, so these are the values used when nothing is stored.
    const auto run = restart();

    EXPECT_EQ(run->state.boardColor, 10079436);
    EXPECT_EQ(run->state.dragSpeed, 0.0f);
    EXPECT_EQ(run->state.pauseTime, 0.0f);
    EXPECT_EQ(run->state.chessSet, QStringLiteral("Standard"));
    EXPECT_EQ(run->state.talkFlag, 0);
    // A talk flag of 0 makes applyTalkSetting show the score bar. The one drawEmptyBoard comes
    // from loadBoardColor.
    EXPECT_EQ(run->screen.calls, QStringList({QStringLiteral("drawEmptyBoard"),
                                              QStringLiteral("setScoreBarVisible(true)")}));
    EXPECT_TRUE(run->platform.messages.isEmpty());
    // Only reading was done, so the settings file must not have been created.
    EXPECT_FALSE(QFileInfo::exists(settingsFile())) << "reading wrote the store";
}

TEST_F(PreferencesTest, ColorTextsGiveColors)
{
    // The stored text is read as a leading number. "&H" and "&o" prefixes give hex and octal, so
    // "&HFF" is 255. Spaces among the digits are skipped and trailing text is ignored, so " 2 55x"
    // is 255. Halves round to even, so 12.5 gives 12 and 13.5 gives 14.
    const struct
    {
        const char *text;
        qint32 expected;
    } cases[] = {
        {"", DefaultBoardColor},
        {"10079436", 10079436},
        // A text that is no number names no colour; "0" is black.
        {"abc", DefaultBoardColor},
        {"&Hzz", DefaultBoardColor},
        {"0", 0},
        {"&HFF", 255},
        {"&o17", 15},
        {" 2 55x", 255},
        {"12.5", 12},
        {"13.5", 14},
        {"-1", -1},
        {"2147483647", std::numeric_limits<qint32>::max()},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        // Beyond 32 bits names no colour.
        {"2147483648", DefaultBoardColor},
        {"-2147483649", DefaultBoardColor},
        {"&HFFFFFFFF", DefaultBoardColor},
        {"1e400", DefaultBoardColor},
    };
    for (const auto &c : cases) {
        m_store.write(QStringLiteral("color"), QString::fromLatin1(c.text));
        // Seeded with 7, which no case expects, so a load that left the colour alone would fail.
        m_state.boardColor = 7;
        qint32 colorWhenDrawn = 7;
        m_screen.calls.clear();
        // The colour is captured at draw time, which shows it is set before drawEmptyBoard runs
        // and not after.
        m_screen.onCall = [&](const QString &) { colorWhenDrawn = m_state.boardColor; };

        m_preferences.loadBoardColor();

        EXPECT_EQ(m_state.boardColor, c.expected) << c.text;
        EXPECT_EQ(colorWhenDrawn, c.expected) << c.text;
        EXPECT_EQ(m_screen.calls, QStringList(QStringLiteral("drawEmptyBoard"))) << c.text;
    }
    EXPECT_TRUE(m_platform.messages.isEmpty());
}

TEST_F(PreferencesTest, SpeedTextsGiveSpeeds)
{
    const struct
    {
        std::string text;
        // The last two texts overflow a double in the mantissa. 400 nines times 1E-57 is about
        // 1e343, which is reported. A 0.25 that sits 400 places down, times 1E+50, is about
        // 2.5e-351, which underflows to 0 with no report.
        std::optional<float> expected; // nothing: an overflow is reported
    } cases[] = {
        {"", 0.0f},
        {"0", 0.0f},
        {"abc", 0.0f},
        {"0.0025", 0.0025f},
        {"0.001", 0.001f},
        {"1e-06", 0.000001f},
        {"&H10", 16.0f},
        {"3.4028235E+38", std::numeric_limits<float>::max()},
        {"1E+39", std::nullopt},
        {"-1E+39", std::nullopt},
        // Beyond a double: huge despite a negative exponent, tiny despite a positive one.
        {std::string(400, '9') + "E-57", std::nullopt},
        {"0." + std::string(400, '0') + "25E+50", 0.0f},
    };
    for (const auto &c : cases) {
        m_store.write(QStringLiteral("speed"), QString::fromStdString(c.text));
        // Both fields are seeded with different values. A success must set both from the one
        // stored speed, and a reported overflow must leave both untouched.
        m_state.dragSpeed = 0.5f;
        m_state.pauseTime = 0.25f;
        m_platform.messages.clear();

        m_preferences.loadDragSpeed();

        if (c.expected) {
            EXPECT_EQ(m_state.dragSpeed, *c.expected) << c.text;
            EXPECT_EQ(m_state.pauseTime, *c.expected) << c.text;
            EXPECT_TRUE(m_platform.messages.isEmpty()) << c.text;
        } else {
            EXPECT_EQ(m_state.dragSpeed, 0.5f) << c.text;
            EXPECT_EQ(m_state.pauseTime, 0.25f) << c.text;
            ASSERT_EQ(m_platform.messages.size(), 1) << c.text;
            // The single message must quote the stored text that overflowed.
            EXPECT_TRUE(m_platform.messages.front().contains(QString::fromStdString(c.text)))
                << qPrintable(m_platform.messages.front());
        }
    }
    // Loading the speed never draws.
    EXPECT_TRUE(m_screen.calls.isEmpty());
}

TEST_F(PreferencesTest, ChessSetIsTakenAsStored)
{
    const struct
    {
        const char *text;
        const char *expected;
    } cases[] = {{"", "Standard"}, {"Vistaglen", "Vistaglen"}, {"Staunton", "Staunton"}};
    for (const auto &c : cases) {
        m_store.write(QStringLiteral("pieces"), QString::fromLatin1(c.text));
        m_preferences.loadChessSet();
        EXPECT_EQ(m_state.chessSet, QString::fromLatin1(c.expected)) << c.text;
    }
}

TEST_F(PreferencesTest, TalkTextsGiveTheFlagAndTheScoreBar)
{
    const struct
    {
        const char *text;
        // Halves round to even, so 1.5 and 2.5 both give 2 and 0.5 gives 0. Hex prefixes, trailing
        // text and values beyond a qint16 are refused, and any of these gives 0, unlike the colour
        // parser.
        qint16 flag;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"1", 1},
        {" 1 ", 1},
        {"2", 2},
        {"-1", -1},
        {"0.5", 0},
        {"1.5", 2},
        {"2.5", 2},
        {"0.51", 1},
        // Not a whole number of 16 bits: the bar stays in view.
        {"abc", 0},
        {"1x", 0},
        {"&H1", 0},
        {"40000", 0},
        {"-40000", 0},
    };
    for (const auto &c : cases) {
        m_store.write(QStringLiteral("talk"), QString::fromLatin1(c.text));
        // Seeded with 1, so every case that ends at 0 proves the flag was replaced rather than
        // kept.
        m_state.talkFlag = 1;
        m_screen.calls.clear();

        m_preferences.loadTalkSetting();
        // Only applyTalkSetting touches the screen. The bar is hidden only for a flag of exactly
        // 1, so 2 and -1 keep it visible.
        m_preferences.applyTalkSetting();

        EXPECT_EQ(m_state.talkFlag, c.flag) << c.text;
        EXPECT_EQ(m_screen.calls,
                  QStringList(c.flag == 1 ? QStringLiteral("setScoreBarVisible(false)")
                                          : QStringLiteral("setScoreBarVisible(true)")))
            << c.text;
    }
    EXPECT_TRUE(m_platform.messages.isEmpty());
}

TEST_F(PreferencesTest, SaveBoardColorStoresReadsBackAndDraws)
{
    // Negative values and 0 are stored as plain decimal text too.
    for (const qint32 color : {255, -5, DefaultBoardColor, 0}) {
        m_screen.calls.clear();
        QList<qint32> colorsWhenDrawn;
        m_screen.onCall = [&](const QString &) { colorsWhenDrawn << m_state.boardColor; };

        m_preferences.saveBoardColor(color);

        EXPECT_EQ(storedText(QStringLiteral("color")), QString::number(color));
        EXPECT_EQ(m_state.boardColor, color);
        EXPECT_EQ(m_screen.calls,
                  QStringList({QStringLiteral("drawEmptyBoard"), QStringLiteral("drawEmptyBoard"),
                               QStringLiteral("showBoard")}))
            << color;
        // Each of the three calls must already see the new colour, so the state is updated before
        // any drawing.
        EXPECT_EQ(colorsWhenDrawn, QList<qint32>({color, color, color}));
    }
}

TEST_F(PreferencesTest, SaveBoardColorRaisesBeforeDrawingWhenTheStoreFails)
{
    // When the store write fails, the error must propagate before the state changes or anything is
    // drawn.
    m_state.boardColor = 7;
    breakStore();
    try {
        m_preferences.saveBoardColor(255);
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), Error::Kind::FileAccess);
    }
    EXPECT_EQ(m_state.boardColor, 7);
    EXPECT_TRUE(m_screen.calls.isEmpty());
}

TEST_F(PreferencesTest, SaveSpeedOptionStoresTheSpeedForTheNextRun)
{
    const struct
    {
        float speed;
        const char *text;
    } cases[] = {
        {0.004f, "0.004"},   {0.0025f, "0.0025"},     {0.0001f, "0.0001"},
        {0.0315f, "0.0315"}, {0.000001f, "0.000001"}, {0.0f, "0"},
    };
    for (const auto &c : cases) {
        m_state.pauseTime = 0.125f;
        m_screen.calls.clear();

        // Saving sets dragSpeed but not pauseTime in this run. The next run loads both from the
        // stored speed, as checked below.
        m_preferences.saveDragSpeed(c.speed);

        // The stored text is the shortest one that reads back to the float, so 0.000001f stays in
        // fixed notation.
        EXPECT_EQ(storedText(QStringLiteral("speed")), QString::fromLatin1(c.text));
        EXPECT_EQ(m_state.dragSpeed, c.speed) << c.text;
        EXPECT_EQ(m_state.pauseTime, 0.125f) << "changed by saving " << c.text;
        EXPECT_EQ(m_screen.calls, DrawAndShow) << c.text;

        const auto next = restart();
        EXPECT_EQ(next->state.dragSpeed, c.speed) << c.text;
        EXPECT_EQ(next->state.pauseTime, c.speed) << c.text;
    }
    EXPECT_TRUE(m_platform.messages.isEmpty());
}

TEST_F(PreferencesTest, SaveSpeedOptionReportsAFailureAndSkipsTheRest)
{
    const struct
    {
        const char *failingStep;
        QStringList callsMade;
        float dragSpeedAfter;
    } cases[] = {
        {"write", {}, 0.5f},
        {"drawEmptyBoard", {QStringLiteral("drawEmptyBoard")}, 0.004f},
        {"showBoard", DrawAndShow, 0.004f},
    };
    // saveDragSpeed catches the error and reports it as one message rather than throwing. The
    // steps after the failing one are skipped.
    for (const auto &c : cases) {
        const QString failingStep = QString::fromLatin1(c.failingStep);
        m_state.dragSpeed = 0.5f;
        m_screen.calls.clear();
        m_platform.messages.clear();
        if (failingStep == QStringLiteral("write"))
            breakStore();
        // Throws when the named step is recorded. Because record() appends first, the failing call
        // still appears in the list.
        m_screen.onCall = [&](const QString &call) {
            if (call == failingStep)
                throw Error(Error::Kind::FileAccess, QStringLiteral("cannot draw"));
        };

        m_preferences.saveDragSpeed(0.004f);

        EXPECT_EQ(m_screen.calls, c.callsMade) << c.failingStep;
        // A failed write leaves the old speed in place. A failed draw comes after the state was
        // already set, so the new speed stays.
        EXPECT_EQ(m_state.dragSpeed, c.dragSpeedAfter) << c.failingStep;
        ASSERT_EQ(m_platform.messages.size(), 1) << c.failingStep;
        if (failingStep == QStringLiteral("write")) {
            EXPECT_TRUE(m_platform.messages.front().contains(QStringLiteral("speed")));
            // The store is put back so that the later cases can write.
            repairStore();
        } else {
            EXPECT_EQ(m_platform.messages.front(), QStringLiteral("cannot draw"));
        }
    }
}

TEST_F(PreferencesTest, SaveTalkSettingStoresTheFlagForTheNextRun)
{
    for (const qint16 value : {1, 0}) {
        // Saving stores the flag and sets it in the state but leaves the bar alone. The next run
        // applies the flag at start-up, so its last screen call is the bar.
        m_preferences.saveTalkSetting(value);
        EXPECT_EQ(storedText(QStringLiteral("talk")), QString::number(value));
        EXPECT_EQ(m_state.talkFlag, value);

        const auto next = restart();
        EXPECT_EQ(next->state.talkFlag, value);
        EXPECT_EQ(next->screen.calls.last(), value == 1
                                                 ? QStringLiteral("setScoreBarVisible(false)")
                                                 : QStringLiteral("setScoreBarVisible(true)"));
    }
    // The bar itself is left to applyTalkSetting.
    EXPECT_TRUE(m_screen.calls.isEmpty());
}

TEST_F(PreferencesTest, SaveSetOptionStoresTheChessSet)
{
    m_state.chessSet = QStringLiteral("Vistaglen");
    // The set saved is the one already held in the state, not a parameter.
    m_preferences.saveChessSet();
    EXPECT_EQ(storedText(QStringLiteral("pieces")), QStringLiteral("Vistaglen"));
    EXPECT_EQ(restart()->state.chessSet, QStringLiteral("Vistaglen"));
    EXPECT_TRUE(m_screen.calls.isEmpty());
}

TEST_F(PreferencesTest, AcceptingOtherWinsIsOnUnlessStoredOff)
{
    EXPECT_TRUE(restart()->state.acceptOtherWins) << "first run";
    // Only a text that reads "0" after trimming turns the setting off. An empty text, "yes" and
    // "01" all leave it on, so this is not a numeric parse.
    for (const char *text : {"1", "", "yes", "01"}) {
        m_store.write(QStringLiteral("acceptOtherWins"), QString::fromLatin1(text));
        EXPECT_TRUE(restart()->state.acceptOtherWins) << text;
    }
    m_store.write(QStringLiteral("acceptOtherWins"), QStringLiteral(" 0 "));
    EXPECT_FALSE(restart()->state.acceptOtherWins);

    m_preferences.saveAcceptOtherWins(true);
    EXPECT_EQ(storedText(QStringLiteral("acceptOtherWins")), QStringLiteral("1"));
    m_preferences.saveAcceptOtherWins(false);
    EXPECT_FALSE(m_state.acceptOtherWins);
    EXPECT_EQ(storedText(QStringLiteral("acceptOtherWins")), QStringLiteral("0"));
    EXPECT_FALSE(restart()->state.acceptOtherWins);

    breakStore();
    // Unlike saveDragSpeed, this save throws on a failed write, and the state keeps its previous
    // false.
    EXPECT_THROW(m_preferences.saveAcceptOtherWins(true), Error);
    EXPECT_FALSE(m_state.acceptOtherWins) << "a setting that was not stored is not taken";
    repairStore();
}

TEST_F(PreferencesTest, ZoomIsStoredAsPercentAndReadBackWithinItsRange)
{
    EXPECT_EQ(m_preferences.zoom(), 100) << "first run";
    // Zoom is stored as whole-percent text and saving it draws nothing.
    m_preferences.saveZoom(250);
    EXPECT_EQ(storedText(QStringLiteral("zoom")), QStringLiteral("250"));
    EXPECT_EQ(restart()->preferences.zoom(), 250);
    EXPECT_TRUE(m_screen.calls.isEmpty());

    breakStore();
    EXPECT_THROW(m_preferences.saveZoom(300), Error);
    repairStore();
}

TEST(ZoomLevels, StepsAndStoredTexts)
{
    // A zoom between two steps moves to the next step in the asked direction: 210 goes up to 250
    // and down to 200. The ends 100 and 400 stay where they are.
    EXPECT_EQ(ZoomLevels::larger(100), 125);
    EXPECT_EQ(ZoomLevels::larger(175), 200);
    EXPECT_EQ(ZoomLevels::larger(210), 250) << "between two steps";
    EXPECT_EQ(ZoomLevels::larger(400), 400);
    EXPECT_EQ(ZoomLevels::smaller(400), 350);
    EXPECT_EQ(ZoomLevels::smaller(210), 200);
    EXPECT_EQ(ZoomLevels::smaller(100), 100);
    // Up and down again goes back to where it started, from every step.
    for (int zoom = 100; zoom < 400; zoom = ZoomLevels::larger(zoom))
        EXPECT_EQ(ZoomLevels::smaller(ZoomLevels::larger(zoom)), zoom);

    // Any whole number from 100 to 400 is kept even when it is off a step (210), and surrounding
    // spaces are allowed. Out-of-range, exponent, negative and non-numeric texts give 100.
    const struct
    {
        const char *text;
        int expected;
    } texts[] = {{"100", 100}, {" 150 ", 150}, {"400", 400}, {"210", 210}, {"", 100},
                 {"99", 100},  {"401", 100},   {"2e2", 100}, {"abc", 100}, {"-200", 100}};
    for (const auto &t : texts)
        EXPECT_EQ(ZoomLevels::fromText(QLatin1String(t.text)), t.expected) << t.text;
}

} // namespace
