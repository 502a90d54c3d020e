// VXToolBarMenuButton: label measurement and drawing, the menu check at initialisation, the mnemonic.
#include "toolbars/VXToolBarMenuButton.h"

#include "docking/VXAuxData.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBarDrawContext.h"

const VXButtonClass VXToolBarMenuButton::classVXToolBarMenuButton = {&VXToolBarMenuButton::CreateObject};

namespace {

// The label's room: measured text plus 10 by plus 6; drawn from 4, 3 in (one more when sunken).
constexpr int kLabelExtraWidth = 10;
// Worked size: a label measuring 40 by 13 pixels gives a button of 50 by 19.
constexpr int kLabelExtraHeight = 6;
constexpr int kLabelLeft = 4;
constexpr int kLabelTop = 3;
constexpr int kLabelRightBottom = 2;

}  // namespace

HFONT VXToolBarMenuButton::LabelFont() const
{
    HFONT hFont = m_pToolBar->GetTextFont();
    // A toolbar without its own text font falls back to its default font; CalcSize and DrawFace
    // both use this, so the measured and drawn text match.
    return hFont != nullptr ? hFont : m_pToolBar->GetDefaultFont();
}

void VXToolBarMenuButton::Init(VXCustomToolBar* pBar, const DWORD_PTR* pParams)
{
    SetOwner(pBar);
    if (pParams != nullptr) {
        m_nMenuID = static_cast<UINT>(pParams[0]);
        m_nSubMenu = static_cast<int>(pParams[1]);
        LPCTSTR lpszLabel = reinterpret_cast<LPCTSTR>(pParams[2]);
        m_dwExtra = static_cast<DWORD>(pParams[3]);
        LPCTSTR lpszMenu = MAKEINTRESOURCE(m_nMenuID);
        // The menu is loaded only to check that the submenu index exists; the handle is destroyed
        // right after, and a missing submenu only produces a trace.
        HMENU hMenu = ::LoadMenu(AfxFindResourceHandle(lpszMenu, RT_MENU), lpszMenu);
        ASSERT(hMenu != nullptr);
        if (hMenu != nullptr) {
            if (::GetSubMenu(hMenu, m_nSubMenu) == nullptr)
                TRACE("Menubar failed to load submenu index %d of menu resource %d, possible placeholder for "
                      "dynamic population?\n",
                      m_nSubMenu, static_cast<int>(m_nMenuID));
            ::DestroyMenu(hMenu);
        }
        // A null label pointer gives an empty label, whose mnemonic is then 0.
        m_strLabel = lpszLabel != nullptr ? lpszLabel : "";
        UpdateMnemonic();
    }
    // CalcSize runs even without params, sizing the button from whatever label is already set.
    CalcSize();
}

void VXToolBarMenuButton::UpdateMnemonic()
{
    m_chMnemonic = 0;
    const int nAmp = m_strLabel.Find('&');
    // With no '&', or '&' as the last character, there is no mnemonic; only the first '&' counts,
    // so "&&Save" gives '&'.
    if (nAmp < 0 || nAmp + 1 >= m_strLabel.GetLength())
        return;
    // The letter is lowered: "&File" gives 'f'.
    char sz[2] = {m_strLabel[nAmp + 1], 0};
    ::CharLowerBuffA(sz, 1);
    m_chMnemonic = sz[0];
}

void VXToolBarMenuButton::CalcSize()
{
    ASSERT(m_pToolBar != nullptr);
    if (m_pToolBar == nullptr)
        return;
    // The text is measured on the screen DC with the label font selected; the old font is put back
    // before the DC is released.
    HDC hScreen = ::GetDC(nullptr);
    HGDIOBJ hOldFont = ::SelectObject(hScreen, LabelFont());
    RECT rc = {0, 0, 0, 0};
    ::DrawText(hScreen, m_strLabel, m_strLabel.GetLength(), &rc, DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE);
    ::SelectObject(hScreen, hOldFont);
    ::ReleaseDC(nullptr, hScreen);
    m_cx = rc.right - rc.left + kLabelExtraWidth;
    m_cy = rc.bottom - rc.top + kLabelExtraHeight;
    RaiseMaxButtonWidth();
}

void VXToolBarMenuButton::DrawFace(VXToolBarDrawContext* pContext, BOOL bPlain, int& x, int& y, int& cx, int& cy,
                                   int)
{
    const int x0 = x;
    const int y0 = y;
    const int cx0 = cx;
    const int cy0 = cy;
    // The overlay rectangle shrinks by 2 on each side when DrawFaceFrame returns TRUE or the
    // button is pressed or checked; a 50 by 19 face at (0,0) becomes 46 by 15 at (2,2).
    if (DrawFaceFrame(pContext, bPlain, x, y, cx, cy) || (m_nStyle & (VXTBS_PRESSED | VXTBS_CHECKED))) {
        // A pressed or checked menu button always gives its overlays the face less 2 pixels each side.
        x = x0 + 2, y = y0 + 2, cx = cx0 - 4, cy = cy0 - 4;
    }
    const BOOL bSunken = (m_nStyle & (VXTBS_PRESSED | VXTBS_CHECKED)) != 0;
    // The text box comes from the original face, not the shrunk one: for a 50 by 19 face at (0,0)
    // it is (4,3)-(48,17), or (5,4)-(48,17) when sunken.
    CRect rcText(x0 + kLabelLeft + (bSunken ? 1 : 0), y0 + kLabelTop + (bSunken ? 1 : 0),
                 x0 + cx0 - kLabelRightBottom, y0 + cy0 - kLabelRightBottom);
    CDC& face = pContext->m_dcFace;
    HGDIOBJ hOldFont = face.SelectObject(static_cast<HGDIOBJ>(LabelFont()));
    const COLORREF clrOldText = face.SetTextColor(::GetSysColor(COLOR_MENUTEXT));
    const COLORREF clrOldBk = face.SetBkColor(g_AuxData.clrBtnFace);
    face.DrawText(m_strLabel, m_strLabel.GetLength(), rcText, DT_SINGLELINE);
    // Colours and font are restored in reverse order, leaving the shared face DC as it was.
    face.SetBkColor(clrOldBk);
    face.SetTextColor(clrOldText);
    face.SelectObject(hOldFont);
}

BOOL VXToolBarMenuButton::OnLButtonDown(int, int)
{
    if (m_nStyle & VXTBS_DISABLED)
        return FALSE;
    m_nStyle |= VXTBS_PRESSED;
    // The bar is repainted before DropMenu, so the pressed state shows while the popup is tracked.
    Invalidate(FALSE);
    if (m_pToolBar->GetSafeHwnd() != nullptr)
        m_pToolBar->UpdateWindow();
    DropMenu();
    return FALSE;
}

void VXToolBarMenuButton::DropMenu()
{
    m_pToolBar->TrackButtonMenu(this, m_nMenuID, m_nSubMenu);
}
