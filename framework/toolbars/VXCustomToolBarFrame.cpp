// VXCustomToolBar in its frame: show and hide notices, the immediate hide of a floating bar in customize
// mode, position changes, mouse activation, fitting to the parent, bar style changes and the gripper's room.
#include "toolbars/VXCustomToolBar.h"

#include "toolbars/VXBarPosChanging.h"
#include "toolbars/VXToolBarManager.h"

const UINT g_nNoDelayHideMessage = ::RegisterWindowMessage("WM_NODELAYHIDE");

namespace {

// The hide gadget sits in the gripper band, which grows by this much.
constexpr int kHideGadgetRoom = 2;
// Bar-style bits that make a bar without dock context stand upright in its parent.
constexpr DWORD kUprightBits = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT;

}  // namespace

BOOL VXCustomToolBar::IsManagerConfigMode() const
{
    auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
    return pManager != nullptr && pManager->IsConfigMode();
}

void VXCustomToolBar::OnShowWindow(BOOL bShow, UINT nStatus)
{
    NotifyManager(bShow ? VXBAR_SHOWN : VXBAR_HIDDEN);
    VXControlBar::OnShowWindow(bShow, nStatus);
}

void VXCustomToolBar::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // Frames show and hide bars through their positions as well as by ShowWindow.
    if (lpwndpos->flags & SWP_HIDEWINDOW)
        NotifyManager(VXBAR_HIDDEN);
    else if (lpwndpos->flags & SWP_SHOWWINDOW)
        NotifyManager(VXBAR_SHOWN);
    VXBarPosChanging(*this, *lpwndpos, [&] { VXControlBar::OnWindowPosChanging(lpwndpos); });
}

void VXCustomToolBar::DelayShow(BOOL bShow)
{
    if (!bShow && IsManagerConfigMode() && IsFloating() && !(m_nStateFlags & delayHide)) {
        m_nStateFlags = (m_nStateFlags & ~delayShow) | delayHide;
        PostMessage(g_nNoDelayHideMessage);
        return;
    }
    VXControlBar::DelayShow(bShow);
}

LRESULT VXCustomToolBar::OnNoDelayHide(WPARAM, LPARAM)
{
    if (!IsManagerConfigMode() || !IsFloating())
        return 0;
    // Still marked, so that the docking frame's hide does not post again.
    if (CFrameWnd* pDockFrame = GetDockingFrame())
        pDockFrame->ShowControlBar(this, FALSE, FALSE);
    m_nStateFlags &= ~delayHide;
    return 0;
}

int VXCustomToolBar::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    // Customising a docked bar leaves the active window as it is.
    if (m_bConfigMode && !IsFloating())
        return MA_NOACTIVATE;
    return VXControlBar::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

void VXCustomToolBar::FitToParent()
{
    CWnd* pParent = GetParent();
    if (m_pDockContext != nullptr || pParent == nullptr)
        return;
    CRect rcParent;
    pParent->GetClientRect(&rcParent);
    CRect rcBar;
    GetWindowRect(&rcBar);
    CSize size(rcParent.Width(), rcBar.Height());
    if (m_dwStyle & kUprightBits) {
        ASSERT(m_dwStyle & CBRS_SIZE_DYNAMIC);
        size = CSize(rcBar.Width(), rcParent.Height());
    }
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT VXCustomToolBar::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    FitToParent();
    return VXControlBar::OnSizeParent(wParam, lParam);
}

void VXCustomToolBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    VXControlBar::OnBarStyleChange(dwOldStyle, dwNewStyle);
    for (VXToolBarButton* pButton : m_buttons)
        pButton->OnBarStyleChange(dwNewStyle);
}

void VXCustomToolBar::AdjustRectForGripper(CRect& rect, BOOL bHorz) const
{
    VXControlBar::AdjustRectForGripper(rect, bHorz);
    if (m_dwExStyle & CBRS_EX_HIDEBUTTON)
        (bHorz ? rect.left : rect.top) += kHideGadgetRoom;
}
