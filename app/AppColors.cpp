// The colour table and the scheme in force. In the Windows build the one CAppColors object is defined
// here, beside the state it sets up: a program that asks for any colour links this file and so builds
// the object, and a program that links the Windows half (which sets this state) links this file too.
#include "AppColors.h"

#include "shell/Assert.h"

const COLORREF g_SchemeColors[kColorSchemeCount * kSchemeColorCount] = {
    // Scheme 0: the standard Windows greys, as fixed values (the system colours are not followed).
    RGB(192, 192, 192),  //  0 sheet panels and control backgrounds, editor background
    RGB(192, 192, 192),  //  1 sheet background, outer colour of the section gradients
    RGB(0, 0, 0),        //  2 section caption text
    RGB(0, 0, 0),        //  3 label text
    RGB(255, 255, 255),  //  4 editor text of display-only values
    RGB(0, 0, 128),      //  5 editor text of editable values
    RGB(255, 255, 255),  //  6 editor text with the focus
    RGB(128, 128, 128),  //  7 editor background with the focus
    RGB(128, 128, 128),  //  8 disabled editor text
    RGB(255, 255, 255),  //  9 disabled editor text shadow
    RGB(192, 192, 192),  // 10 divider lines, lower line
    RGB(192, 192, 192),  // 11 divider lines, upper line; chart backgrounds
    RGB(0, 0, 0),        // 12 chart foreground
    RGB(255, 255, 255),  // 13 chart plotting area
    RGB(0, 0, 0),        // 14 chart foreground
    RGB(0, 0, 0),        // 15 chart title text areas
    RGB(255, 255, 255),  // 16 chart title text areas
    RGB(128, 0, 128),    // 17 chart Y series 1
    RGB(0, 0, 128),      // 18 chart Y series 2
    RGB(128, 128, 0),    // 19 chart Y series 3
    RGB(0, 0, 0),        // 20 chart Y series 4
    RGB(255, 0, 0),      // 21 chart Y2 series 1
    RGB(0, 128, 0),      // 22 chart Y2 series 2
    RGB(0, 128, 128),    // 23 chart Y2 series 3
    RGB(128, 128, 128),  // 24 chart Y2 series 4
    RGB(192, 192, 192),  // 25 results table background
    RGB(128, 128, 128),  // 26 results table title fill and panel
    RGB(255, 255, 255),  // 27 results table title text
    RGB(0, 0, 0),        // 28 not used
    RGB(128, 128, 128),  // 29 results table lines
    RGB(128, 128, 128),  // 30 not used
    // Scheme 1: the program's own blue look; from 12 on only 13 and 25 differ from scheme 0.
    RGB(99, 117, 214),   //  0
    RGB(122, 161, 230),  //  1
    RGB(255, 255, 255),  //  2
    RGB(255, 255, 255),  //  3
    RGB(246, 255, 0),    //  4
    RGB(0, 255, 255),    //  5
    RGB(255, 255, 0),    //  6
    RGB(34, 89, 202),    //  7
    RGB(70, 82, 150),    //  8
    RGB(177, 186, 235),  //  9
    RGB(148, 179, 235),  // 10
    RGB(148, 179, 235),  // 11
    RGB(0, 0, 0),        // 12
    RGB(239, 243, 255),  // 13
    RGB(0, 0, 0),        // 14
    RGB(0, 0, 0),        // 15
    RGB(255, 255, 255),  // 16
    RGB(128, 0, 128),    // 17
    RGB(0, 0, 128),      // 18
    RGB(128, 128, 0),    // 19
    RGB(0, 0, 0),        // 20
    RGB(255, 0, 0),      // 21
    RGB(0, 128, 0),      // 22
    RGB(0, 128, 128),    // 23
    RGB(128, 128, 128),  // 24
    RGB(148, 179, 235),  // 25
    RGB(128, 128, 128),  // 26
    RGB(255, 255, 255),  // 27
    RGB(0, 0, 0),        // 28
    RGB(128, 128, 128),  // 29
    RGB(128, 128, 128),  // 30
};

bool CAppColors::s_bHighColor = false;
int CAppColors::s_Scheme = 0;

#ifdef _WIN32
CAppColors g_AppColors;
#endif

bool IsLowColorDevice(bool paletteBased, int paletteSize, int colorCount)
{
    const int kMaxLowColors = 256;
    if (paletteBased && paletteSize <= kMaxLowColors)
        return true;
    return colorCount >= 0 && colorCount <= kMaxLowColors;
}

bool CAppColors::IsHighColor() { return s_bHighColor; }

void CAppColors::SetHighColor() { s_bHighColor = true; }

void CAppColors::ForceLowColor()
{
    s_bHighColor = false;
    s_Scheme = 0;
}

int CAppColors::GetScheme() { return s_Scheme; }

void CAppColors::SetScheme(int scheme) { s_Scheme = (scheme == 0 || scheme == 1) ? scheme : 0; }

COLORREF CAppColors::GetColor(BYTE index)
{
    FAIL_IF(index >= kSchemeColorCount);
    return g_SchemeColors[s_Scheme * kSchemeColorCount + index];
}
