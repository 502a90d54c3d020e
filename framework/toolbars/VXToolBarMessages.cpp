// VXToolBar: the owner and the control's notification parent, the window's creation, system colour and
// setting changes, position changes and bar style changes.
#include "toolbars/VXToolBar.h"

#include "toolbars/VXBarPosChanging.h"

void VXToolBar::SetOwner(CWnd* pOwnerWnd)
{
    if (m_hWnd != nullptr)
        DefWindowProc(TB_SETPARENT, reinterpret_cast<WPARAM>(pOwnerWnd->GetSafeHwnd()), 0);
    VXControlBar::SetOwner(pOwnerWnd);
}

BOOL VXToolBar::OnNcCreate(LPCREATESTRUCT)
{
    if (!Default())
        return FALSE;
    if (m_hWndOwner != nullptr)
        DefWindowProc(TB_SETPARENT, reinterpret_cast<WPARAM>(m_hWndOwner), 0);
    // The control's button records are the platform's TBBUTTON, whose reserved bytes depend on the target.
    DefWindowProc(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    return TRUE;
}

void VXToolBar::OnSysColorChange()
{
    ReloadBitmap();
    Invalidate();
}

void VXToolBar::OnWindowPosChanging(WINDOWPOS* lpWndPos)
{
    VXBarPosChanging(*this, *lpWndPos, [&] { VXControlBar::OnWindowPosChanging(lpWndPos); });
}

LRESULT VXToolBar::DefaultWithFlatStyle()
{
    if (GetComCtlVersion() < kComCtlVersion471)
        return Default();
    const DWORD dwStyle = GetStyle();
    ::SetWindowLong(m_hWnd, GWL_STYLE, dwStyle | TBSTYLE_TRANSPARENT | TBSTYLE_FLAT);
    const LRESULT lResult = Default();
    ::SetWindowLong(m_hWnd, GWL_STYLE, dwStyle);
    return lResult;
}

LRESULT VXToolBar::OnFlatStyleMessage(WPARAM, LPARAM)
{
    return DefaultWithFlatStyle();
}

void VXToolBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    if (dwNewStyle & CBRS_SIZE_DYNAMIC) {
        ASSERT(!(m_dwDockStyle & CBRS_FLOAT_MULTI));
        ASSERT(!(dwNewStyle & CBRS_SIZE_FIXED));
    }
    ASSERT(!(dwOldStyle & CBRS_SIZE_DYNAMIC) || (dwNewStyle & CBRS_SIZE_DYNAMIC));
    if ((dwOldStyle & CBRS_BORDER_ANY) != (dwNewStyle & CBRS_BORDER_ANY) && m_hWnd != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Docked on another side or floated: the buttons take that place's rows.
    ShowLayoutOfPlace();
    m_bDelayedButtonLayout = TRUE;
}
