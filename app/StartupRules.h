// The start-up rules of the application that need no window: the colour preferences kept between runs
// and the splash picture's minimum time.
#pragma once

// The three values kept in the "Preferences" profile section.
struct CAppPreferences {
    int m_SuppressLowColorMsg = 0;     // the user asked not to see the low-colour notice again
    int m_HighColorModeLastUsed = 0;   // the display showed more than 256 colours when the program last ended
    int m_ColorSchemeLastUsed = 1;     // 0 the standard Windows colours, 1 the program's own
};

// The scheme to start in, and whether to show the low-colour notice, for a display that is or is not a
// low-colour one. On a low-colour display the scheme is 0, and the notice shows unless the user
// suppressed it, or again when the colour depth has dropped since the last run (which clears the
// suppression).
struct CStartupColors {
    int m_Scheme;
    bool m_ShowLowColorNotice;
};
CStartupColors DecideStartupColors(CAppPreferences& prefs, bool lowColorDisplay);

// The values written at exit: the scheme in force and whether the display is a high-colour one.
void RecordExitColors(CAppPreferences& prefs, int scheme, bool lowColorDisplay);

// Whether the splash picture has been up for `minimumMs`, given the tick count at which the wait started
// (updated: a tick count that wrapped below it restarts the wait) and the tick count now.
bool SplashTimeElapsed(unsigned& startTick, unsigned nowTick, unsigned minimumMs);
