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

CMDIChildWnd* VXMDIMenuBar::ActiveChild() const
{
    BOOL bMaximized = FALSE;
    CWnd* pFrame = m_pDockSite ? static_cast<CWnd*>(m_pDockSite) : GetTopLevelParent();
    if (pFrame == nullptr || !pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return nullptr;
    CMDIChildWnd* pChild = static_cast<CMDIFrameWnd*>(pFrame)->MDIGetActive(&bMaximized);
    return bMaximized ? pChild : nullptr;
}

BOOL VXMDIMenuBar::UpdateChildButtons(BOOL bHide)
{
    CMDIChildWnd* pChild = bHide ? nullptr : ActiveChild();
    BOOL bShow = pChild != nullptr && (pChild->GetStyle() & WS_SYSMENU);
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

CRect VXMDIMenuBar::GetChildIconRect() const
{
    CRect rcInside;
    GetInsideRect(rcInside);
    return CRect(rcInside.left, rcInside.top, rcInside.left + LeadingWidth(), rcInside.bottom);
}

int VXMDIMenuBar::ChildButtonHitTest(CPoint point) const
{
    if (!m_bChildButtons)
        return -1;
    const DWORD needs[3] = {WS_MINIMIZEBOX, WS_MINIMIZEBOX, 0};  // restore goes with minimise
    for (int i = 0; i < 3; ++i) {
        if (GetChildButtonRect(i).PtInRect(point))
            return (needs[i] == 0 || (m_dwChildStyle & needs[i])) ? i : -1;
    }
    return -1;
}

BOOL VXMDIMenuBar::OnClickBesideItems(CPoint point)
{
    CMDIChildWnd* pChild = m_bChildButtons ? ActiveChild() : nullptr;
    if (pChild == nullptr)
        return FALSE;
    CPoint ptScreen(point);
    ClientToScreen(&ptScreen);
    const int nButton = ChildButtonHitTest(point);
    if (nButton >= 0) {
        const UINT commands[3] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};
        pChild->PostMessage(WM_SYSCOMMAND, commands[nButton], MAKELPARAM(ptScreen.x, ptScreen.y));
        return TRUE;
    }
    if (!GetChildIconRect().PtInRect(point))
        return FALSE;
    HMENU hMenu = ::GetSystemMenu(pChild->m_hWnd, FALSE);
    if (hMenu == nullptr)
        return FALSE;
    if (::GetMenuDefaultItem(hMenu, FALSE, 0) == static_cast<UINT>(-1))
        ::SetMenuDefaultItem(hMenu, SC_CLOSE, FALSE);
    CRect rcIcon = GetChildIconRect();
    ClientToScreen(&rcIcon);
    const UINT nCmd = ::TrackPopupMenu(hMenu, TPM_LEFTALIGN | TPM_RETURNCMD, rcIcon.left, rcIcon.bottom, 0,
                                       GetHostWnd()->m_hWnd, nullptr);
    if (nCmd != 0)
        pChild->PostMessage(WM_SYSCOMMAND, nCmd, 0);
    return TRUE;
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
    const DWORD needs[3] = {WS_MINIMIZEBOX, WS_MINIMIZEBOX, 0};  // restore goes with minimise
    for (int i = 0; i < 3; ++i) {
        CRect rc = GetChildButtonRect(i);
        const UINT nState = (needs[i] != 0 && !(m_dwChildStyle & needs[i])) ? DFCS_INACTIVE : 0;
        ::DrawFrameControl(hDC, &rc, DFC_CAPTION, kinds[i] | nState);
    }
}
