// VXControlBar: presses on the hide gadget, gadget tooltips, the bar's context menu and its commands.
#include "classlib/win/DockContext.h"
#include "classlib/win/Menu.h"
#include "classlib/win/MiniFrame.h"
#include "docking/VXControlBar.h"
#include "docking/VXDockContext.h"

#include <cstring>

namespace {

// Tool ids of the gadget tooltips.
const int kHideTool = 1024;
// The ids are returned as the hit result, so moving from one gadget to the other gives a different
// tool and a fresh tip.
const int kExpandTool = 2048;

CString LoadMenuText(UINT nID)
{
    CString s;
    // VERIFY asserts in debug builds on a missing string resource; release builds get an empty
    // item text.
    VERIFY(s.LoadString(nID));
    return s;
}

}  // namespace

BOOL VXControlBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    // Without CBRS_TOOLTIPS the bar gives no tip at all, not even the base class's.
    if (!(m_dwStyle & CBRS_TOOLTIPS))
        return -1;
    // The base class tests first; the gadgets are checked only where it found no tool.
    const int nHit = CControlBar::OnToolHitTest(point, pTI);
    if (nHit != -1)
        return nHit;
    if (pTI == nullptr || IsFloating())
        return -1;
    const CString* pText = nullptr;
    CRect rect;
    int nTool = -1;
    // The hide gadget is tested first, so it wins where the two rectangles overlap.
    if ((m_dwExStyle & CBRS_EX_HIDEBUTTON) && m_rcHideButton.PtInRect(point)) {
        nTool = kHideTool;
        rect = m_rcHideButton;
        pText = &m_gripper.m_strHideTip;
    } else if ((m_dwExStyle & CBRS_EX_EXPANDBUTTON) && m_rcExpandButton.PtInRect(point)) {
        nTool = kExpandTool;
        rect = m_rcExpandButton;
        // Once the bar is expanded the same gadget shows the contract tip.
        pText = m_bCanExpand ? &m_gripper.m_strExpandTip : &m_gripper.m_strContractTip;
    }
    if (nTool == -1)
        return -1;
    pTI->hwnd = m_hWnd;
    pTI->rect = rect;
    pTI->uId = static_cast<UINT_PTR>(nTool);
    pTI->lpszText = strdup(*pText);  // the tooltip filter frees it once the control has copied it
    return nTool;
}

void VXControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press on a gadget only arms it and captures the mouse; the action happens on release in
    // OnLButtonUp.
    if ((m_dwExStyle & CBRS_EX_HIDEBUTTON) && m_rcHideButton.PtInRect(point)) {
        if (IsFloating()) {
            m_bHideButtonDown = FALSE;  // a floating bar has no gadgets: the rectangle is stale
        } else if (!m_bHideButtonDown && CanHide()) {
            m_bHideButtonDown = TRUE;
            SetCapture();
        }
        return;
    }
    // The expand gadget ignores presses while disabled, that is while the bar is alone in its row.
    if ((m_dwExStyle & CBRS_EX_EXPANDBUTTON) && m_bExpandButtonEnabled && m_rcExpandButton.PtInRect(point)) {
        if (IsFloating()) {
            m_bExpandButtonDown = FALSE;
        } else if (!m_bExpandButtonDown && CanExpand()) {
            m_bExpandButtonDown = TRUE;
            Invalidate();
            SetCapture();
        }
        return;
    }
    // A press anywhere else clears a pressed state left from an earlier press.
    if (m_bHideButtonDown || m_bExpandButtonDown) {
        m_bHideButtonDown = m_bExpandButtonDown = FALSE;
        Invalidate();
    }
    CFrameWnd* pFrame = GetParentFrame();
    // A bar floating in a frame other than the mini dock frame gets the plain window handling, not
    // CControlBar's drag start.
    if (IsFloating() && pFrame != nullptr && !pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd))) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    CControlBar::OnLButtonDown(nFlags, point);
}

void VXControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Capture is released first, so every path below ends the tracking begun by OnLButtonDown.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // The action runs only when the release lands on the same gadget that was pressed; a release
    // elsewhere cancels it.
    if ((m_dwExStyle & CBRS_EX_HIDEBUTTON) && m_bHideButtonDown && m_rcHideButton.PtInRect(point)) {
        m_bHideButtonDown = FALSE;
        Invalidate();
        OnHideBar();
        return;
    }
    if ((m_dwExStyle & CBRS_EX_EXPANDBUTTON) && m_bExpandButtonEnabled && m_bExpandButtonDown &&
        m_rcExpandButton.PtInRect(point)) {
        m_bExpandButtonDown = FALSE;
        Invalidate();
        OnExpandBar();
        return;
    }
    if (m_bHideButtonDown || m_bExpandButtonDown) {
        m_bHideButtonDown = m_bExpandButtonDown = FALSE;
        Invalidate();
    }
    CWnd::OnLButtonUp(nFlags, point);
}

void VXControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Double-clicks on a gadget are swallowed so they do not reach CControlBar's docking toggle.
    if (((m_dwExStyle & CBRS_EX_HIDEBUTTON) && m_rcHideButton.PtInRect(point)) ||
        ((m_dwExStyle & CBRS_EX_EXPANDBUTTON) && m_rcExpandButton.PtInRect(point)))
        return;
    CFrameWnd* pFrame = GetParentFrame();
    if (IsFloating() && pFrame != nullptr && !pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd))) {
        CWnd::OnLButtonDblClk(nFlags, point);
        return;
    }
    CControlBar::OnLButtonDblClk(nFlags, point);
}

void VXControlBar::BuildContextMenu(CMenu& menu)
{
    // The item is checked while any docking side is allowed.
    const UINT nCheck = (m_dwDockStyle & CBRS_ALIGN_ANY) ? MF_CHECKED : MF_UNCHECKED;
    menu.AppendMenu(MF_STRING | nCheck, VX_ID_BAR_ALLOWDOCKING, LoadMenuText(VX_ID_BAR_ALLOWDOCKING));
    menu.AppendMenu(MF_STRING, VX_ID_BAR_HIDE, LoadMenuText(VX_ID_BAR_HIDE));
    OnExtendContextMenu(&menu);
    // The frame is sent the bar and the menu in WM_BARCONTEXTMENU so it can append its own items.
    CFrameWnd* pFrame = m_pDockContext ? m_pDockContext->m_pDockSite : m_pDockSite;
    if (pFrame != nullptr)
        pFrame->SendMessage(WM_BARCONTEXTMENU, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(&menu));
}

void VXControlBar::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // Without CBRS_EX_CONTEXTMENU the message gets default processing.
    if (!(m_dwExStyle & CBRS_EX_CONTEXTMENU)) {
        Default();
        return;
    }
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    BuildContextMenu(menu);
    // (-1, -1) is what Windows sends when the menu is opened from the keyboard.
    if (point.x == -1 && point.y == -1 && pWnd != nullptr) {
        // Opened from the keyboard: a quarter of the way across the window, 10 pixels down.
        CRect rcClient;
        pWnd->GetClientRect(&rcClient);
        // For a client 200 pixels wide the menu opens at client point (50, 10).
        point = CPoint(rcClient.Width() / 4, 10);
        pWnd->ClientToScreen(&point);
    }
    // The bar is the owner, so the chosen command is routed to it.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void VXControlBar::OnHideBar()
{
    // The last argument shows the change at once instead of delaying the frame layout.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->ShowControlBar(this, FALSE, FALSE);
}

void VXControlBar::OnAllowDocking()
{
    if (m_dwDockStyle & CBRS_ALIGN_ANY) {
        // The allowed sides are remembered so re-enabling restores them; a docked bar is first
        // toggled out of its dock before docking is switched off.
        m_dwMRUDockingState = m_dwDockStyle & CBRS_ALIGN_ANY;
        ASSERT(m_pDockContext != nullptr);
        if (m_pDockContext != nullptr && m_pDockBar != nullptr && !IsFloating())
            m_pDockContext->ToggleDocking();
        EnableDocking(0);
    } else {
        EnableDocking(m_dwMRUDockingState);
    }
}

void VXControlBar::OnFloatInMainWindow()
{
    auto* pContext = dynamic_cast<VXDockContext*>(m_pDockContext);
    // The command expects CBRS_EX_MDIFLOAT and a VXDockContext; without the context nothing
    // happens.
    ASSERT((m_dwExStyle & CBRS_EX_MDIFLOAT) && pContext != nullptr);
    if (pContext != nullptr)
        pContext->ToggleMDIFloating();
}
