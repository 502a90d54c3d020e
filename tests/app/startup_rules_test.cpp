// The application's start-up rules: the colour scheme and low-colour notice from the saved preferences and
// the display, what is recorded at exit, and the splash picture's minimum time across a tick-count wrap.
#include "StartupRules.h"

#include <gtest/gtest.h>

namespace {

struct ColorCase {
    const char* what;
    CAppPreferences before;
    bool lowColor;
    int scheme;
    bool notice;
    int suppressAfter;
};

TEST(StartupColors, SchemeAndNoticeFollowThePreferencesAndTheDisplay)
{
    const ColorCase cases[] = {
        {"high colour keeps the saved scheme 1", {0, 1, 1}, false, 1, false, 0},
        {"high colour keeps the saved scheme 0", {1, 1, 0}, false, 0, false, 1},
        {"low colour at the first start: scheme 0 and the notice", {0, 0, 1}, true, 0, true, 0},
        {"low colour after the notice was suppressed: no notice", {1, 0, 1}, true, 0, false, 1},
        {"low colour after a run on a high-colour display: notice again", {1, 1, 1}, true, 0, true, 0},
    };
    for (const ColorCase& c : cases) {
        CAppPreferences prefs = c.before;
        const CStartupColors colors = DecideStartupColors(prefs, c.lowColor);
        EXPECT_EQ(c.scheme, colors.m_Scheme) << c.what;
        EXPECT_EQ(c.notice, colors.m_ShowLowColorNotice) << c.what;
        EXPECT_EQ(c.suppressAfter, prefs.m_SuppressLowColorMsg) << c.what;
        EXPECT_EQ(c.before.m_ColorSchemeLastUsed, prefs.m_ColorSchemeLastUsed) << c.what << ": nothing saved yet";
    }
}

TEST(StartupColors, DefaultsAreNoSuppressionNoHighColourAndTheProgramsScheme)
{
    const CAppPreferences prefs;
    EXPECT_EQ(0, prefs.m_SuppressLowColorMsg);
    EXPECT_EQ(0, prefs.m_HighColorModeLastUsed);
    EXPECT_EQ(1, prefs.m_ColorSchemeLastUsed);
}

TEST(StartupColors, ExitRecordsTheSchemeAndWhetherTheDisplayWasAHighColourOne)
{
    CAppPreferences prefs{1, 0, 1};
    RecordExitColors(prefs, 0, false);
    EXPECT_EQ(1, prefs.m_HighColorModeLastUsed);
    EXPECT_EQ(0, prefs.m_ColorSchemeLastUsed);
    EXPECT_EQ(1, prefs.m_SuppressLowColorMsg) << "the user's choice is kept";
    RecordExitColors(prefs, 1, true);
    EXPECT_EQ(0, prefs.m_HighColorModeLastUsed);
    EXPECT_EQ(1, prefs.m_ColorSchemeLastUsed);
}

TEST(SplashTime, ElapsesAfterTheMinimumAndRestartsWhenTheTickCountWraps)
{
    unsigned start = 1000;
    EXPECT_FALSE(SplashTimeElapsed(start, 1000, 2000));
    EXPECT_FALSE(SplashTimeElapsed(start, 2999, 2000));
    EXPECT_TRUE(SplashTimeElapsed(start, 3000, 2000));
    EXPECT_EQ(1000u, start);

    // Just before the wrap the wait has 500 ms to go; after it, the wait starts again from the new tick.
    start = 0xFFFFFFFFu - 1500;
    EXPECT_FALSE(SplashTimeElapsed(start, 0xFFFFFFFFu, 2000));
    EXPECT_FALSE(SplashTimeElapsed(start, 5, 2000));
    EXPECT_EQ(5u, start);
    EXPECT_FALSE(SplashTimeElapsed(start, 2004, 2000));
    EXPECT_TRUE(SplashTimeElapsed(start, 2005, 2000));
}

}  // namespace
