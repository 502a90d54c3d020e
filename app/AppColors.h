// CAppColors: the colour scheme in force (0 the standard Windows greys, 1 the program's own blue look)
// and its table of 31 colours per scheme; in the Windows build also whether the display can show scheme 1,
// and a horizontal two-colour gradient through the system's optional GradientFill.
#pragma once

#include "Types.h"

const int kColorSchemeCount = 2;
const int kSchemeColorCount = 31;

// Scheme s, colour index i is g_SchemeColors[s * kSchemeColorCount + i].
extern const COLORREF g_SchemeColors[kColorSchemeCount * kSchemeColorCount];

// A device that shows 256 colours or fewer: palette-based with at most 256 entries, or reporting a colour
// count from 0 to 256 (a device of more than 8 bits per pixel reports -1).
bool IsLowColorDevice(bool paletteBased, int paletteSize, int colorCount);

#ifdef _WIN32
class CDC;
class CRect;
#endif

// All operations are class-wide. The one object, g_AppColors, exists in the Windows build only: it is
// built by static initialisation, reads the display and loads the gradient. In the host build there is
// no display, so the scheme is 0 and the display counts as low-colour until they are set.
class CAppColors {
public:
#ifdef _WIN32
    CAppColors();
    ~CAppColors();
    CAppColors(const CAppColors&) = delete;
    CAppColors& operator=(const CAppColors&) = delete;

    // Asks the screen's device context; ends the program through AssertFailed when there is none.
    static bool IsLowColorDisplay();
    static bool HasGradientFill();
    // From `from` at the rectangle's left edge to `to` at its right edge. Callers check HasGradientFill.
    static void FillGradientHorz(CDC* pDC, const CRect& rect, COLORREF from, COLORREF to);
#endif

    static bool IsHighColor();
    // The display can show scheme 1 again; the scheme stays as it is.
    static void SetHighColor();
    // The display cannot show scheme 1: back to scheme 0.
    static void ForceLowColor();
    static int GetScheme();
    // 0 or 1; any other value selects 0.
    static void SetScheme(int scheme);
    // The colour of the scheme in force; an index above 30 ends the program through AssertFailed.
    static COLORREF GetColor(BYTE index);

private:
    // Initialised without code, so that they hold their values before any constructor of the program runs.
    static bool s_bHighColor;
    static int s_Scheme;
#ifdef _WIN32
    typedef BOOL(WINAPI* GradientFillProc)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);
    static HMODULE s_hGradientLib;
    static GradientFillProc s_pGradientFill;
    static int s_InstanceCount;
#endif
};

#ifdef _WIN32
extern CAppColors g_AppColors;
#endif
