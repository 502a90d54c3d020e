/*
 * Decides the start-up colour scheme and the low-colour notice from the kept preferences, writes
 * them back at exit, and times the splash picture.
 */
#include "StartupRules.h"

CStartupColors DecideStartupColors(CAppPreferences& prefs, bool lowColorDisplay)
{
    CStartupColors colors = {prefs.m_ColorSchemeLastUsed, false};
    if (!lowColorDisplay)
        return colors;
    colors.m_Scheme = 0;
    // With the suppression set, the notice shows again only after a high-colour last run
    // (m_HighColorModeLastUsed 1), and the suppression is cleared.
    if (prefs.m_SuppressLowColorMsg == 0 || prefs.m_HighColorModeLastUsed != 0) {
        prefs.m_SuppressLowColorMsg = 0;
        colors.m_ShowLowColorNotice = true;
    }
    return colors;
}

void RecordExitColors(CAppPreferences& prefs, int scheme, bool lowColorDisplay)
{
    prefs.m_HighColorModeLastUsed = lowColorDisplay ? 0 : 1;
    prefs.m_ColorSchemeLastUsed = scheme;
}

bool SplashTimeElapsed(unsigned& startTick, unsigned nowTick, unsigned minimumMs)
{
    // Restarting from nowTick keeps the unsigned difference below from wrapping to a huge value
    // that would end the wait at once.
    if (nowTick < startTick)
        startTick = nowTick;
    return nowTick - startTick >= minimumMs;
}
