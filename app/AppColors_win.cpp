// The Windows half of CAppColors: the one object's construction and destruction, the display's colour
// depth, and the gradient through "msimg32.dll", which a system may lack.
#include "AppColors.h"

#include "shell/Assert.h"

#include "classlib/win/ClassLibWin.h"

// Both stay null when msimg32.dll cannot be loaded; the constructor sets them and the destructor
// clears them.
HMODULE CAppColors::s_hGradientLib = nullptr;
CAppColors::GradientFillProc CAppColors::s_pGradientFill = nullptr;
int CAppColors::s_InstanceCount = 0;

CAppColors::CAppColors()
{
    // A second object ends the program here, since all the class-wide state belongs to the one
    // g_AppColors.
    FAIL_IF(s_InstanceCount != 0);
    s_InstanceCount = 1;

    // Overwrites whatever scheme was set before this runs: an 8-bit palette display picks scheme
    // 0, a 32-bit display scheme 1.
    if (IsLowColorDisplay()) {
        s_bHighColor = false;
        s_Scheme = 0;
    } else {
        s_bHighColor = true;
        s_Scheme = 1;
    }

    FAIL_IF(s_hGradientLib || s_pGradientFill);
    s_hGradientLib = LoadLibraryA("msimg32.dll");
    // A library without this export stays loaded with the pointer null, so HasGradientFill is
    // false.
    if (s_hGradientLib)
        s_pGradientFill = reinterpret_cast<GradientFillProc>(GetProcAddress(s_hGradientLib, "GradientFill"));
}

CAppColors::~CAppColors()
{
    if (s_hGradientLib)
        FreeLibrary(s_hGradientLib);
    // Cleared so that HasGradientFill turns false and FillGradientHorz ends the program instead of
    // calling into a freed library.
    s_hGradientLib = nullptr;
    s_pGradientFill = nullptr;
}

bool CAppColors::IsLowColorDisplay()
{
    HDC screen = GetDC(nullptr);
    FAIL_IF(!screen);
    bool paletteBased = (GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) != 0;
    int paletteSize = GetDeviceCaps(screen, SIZEPALETTE);
    int colorCount = GetDeviceCaps(screen, NUMCOLORS);
    ReleaseDC(nullptr, screen);
    return IsLowColorDevice(paletteBased, paletteSize, colorCount);
}

bool CAppColors::HasGradientFill() { return s_pGradientFill != nullptr; }

namespace {

// An 8-bit channel as the 16-bit channel of a gradient vertex.
COLOR16 GradientChannel(BYTE channel) { return static_cast<COLOR16>(channel << 8); }

// Channel 255 becomes 0xFF00 and 0 stays 0, so full intensity sits just under the 16-bit maximum.
TRIVERTEX GradientVertex(LONG x, LONG y, COLORREF color)
{
    TRIVERTEX vertex = {};
    vertex.x = x;
    vertex.y = y;
    vertex.Red = GradientChannel(GetRValue(color));
    vertex.Green = GradientChannel(GetGValue(color));
    vertex.Blue = GradientChannel(GetBValue(color));
    vertex.Alpha = 0;
    return vertex;
}

}  // namespace

void CAppColors::FillGradientHorz(CDC* pDC, const CRect& rect, COLORREF from, COLORREF to)
{
    FAIL_IF(!pDC || !s_pGradientFill);
    // The first vertex is the top-left corner and the second the bottom-right; the GRADIENT_RECT
    // pairs them by their indices 0 and 1.
    TRIVERTEX vertices[2] = {GradientVertex(rect.left, rect.top, from), GradientVertex(rect.right, rect.bottom, to)};
    GRADIENT_RECT joined = {0, 1};
    s_pGradientFill(pDC->m_hDC, vertices, 2, &joined, 1, GRADIENT_FILL_RECT_H);
}
