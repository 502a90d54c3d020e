// VXMDIMenuBar: the maximised MDI child's icon before the items and its three buttons after them.
#include "menus/VXMenuBar.h"

#include "classlib/win/Gdi.h"
#include "classlib/win/MDI.h"

IMPLEMENT_DYNCREATE(VXMDIMenuBar, VXMenuBar)

namespace {

const DWORD kChildButtonStyles = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

int ButtonSize()
{
    return ::GetSystemMetrics(SM_CYMENUSIZE);
}

HICON ChildIcon(HWND hWnd)
{
    HICON hIcon = reinterpret_cast<HICON>(::SendMessage(hWnd, WM_GETICON, ICON_SMALL, 0));
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICONSM));
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICON));
    return hIcon;
}

}  // namespace

VXMDIMenuBar::VXMDIMenuBar() : m_bChildButtons(FALSE), m_hChildIcon(nullptr), m_dwChildStyle(0) {}

BOOL VXMDIMenuBar::UpdateChildButtons(BOOL bHide)
{
    CMDIChildWnd* pChild = nullptr;
    BOOL bMaximized = FALSE;
    CWnd* pFrame = m_pDockSite ? static_cast<CWnd*>(m_pDockSite) : GetTopLevelParent();
    if (!bHide && pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        pChild = static_cast<CMDIFrameWnd*>(pFrame)->MDIGetActive(&bMaximized);
    BOOL bShow = pChild != nullptr && bMaximized && (pChild->GetStyle() & WS_SYSMENU);
    const HICON hIcon = bShow ? ChildIcon(pChild->m_hWnd) : nullptr;
    const DWORD dwStyle = bShow ? (pChild->GetStyle() & kChildButtonStyles) : 0;
    const BOOL bChanged = bShow != m_bChildButtons || hIcon != m_hChildIcon || dwStyle != m_dwChildStyle;
    m_bChildButtons = bShow;
    m_hChildIcon = hIcon;
    m_dwChildStyle = dwStyle;
    if (bChanged && m_hWnd != nullptr)
        Invalidate();
    return bChanged;
}

int VXMDIMenuBar::LeadingWidth() const
{
    return m_bChildButtons ? ::GetSystemMetrics(SM_CXSMICON) + 4 : 0;
}

int VXMDIMenuBar::TrailingWidth() const
{
    return m_bChildButtons ? 3 * ButtonSize() + 2 : 0;
}

CRect VXMDIMenuBar::GetChildButtonRect(int nButton) const
{
    CRect rcInside;
    GetInsideRect(rcInside);
    const int cx = ButtonSize();
    // Close at the right end, restore before it and minimise before that.
    const int right = rcInside.right - (2 - nButton) * cx;
    return CRect(right - cx, rcInside.top, right, rcInside.top + cx);
}

void VXMDIMenuBar::DoPaint(CDC* pDC)
{
    VXMenuBar::DoPaint(pDC);
    if (!m_bChildButtons)
        return;
    HDC hDC = pDC->GetSafeHdc();
    CRect rcInside;
    GetInsideRect(rcInside);
    const int cxIcon = ::GetSystemMetrics(SM_CXSMICON);
    if (m_hChildIcon != nullptr)
        ::DrawIconEx(hDC, rcInside.left + 2, rcInside.top + 2, m_hChildIcon, cxIcon, cxIcon, 0, nullptr, DI_NORMAL);
    const UINT kinds[3] = {DFCS_CAPTIONMIN, DFCS_CAPTIONRESTORE, DFCS_CAPTIONCLOSE};
    const DWORD needs[3] = {WS_MINIMIZEBOX, WS_MAXIMIZEBOX, 0};
    for (int i = 0; i < 3; ++i) {
        CRect rc = GetChildButtonRect(i);
        const UINT nState = (needs[i] != 0 && !(m_dwChildStyle & needs[i])) ? DFCS_INACTIVE : 0;
        ::DrawFrameControl(hDC, &rc, DFC_CAPTION, kinds[i] | nState);
    }
}
