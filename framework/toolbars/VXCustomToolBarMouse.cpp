// VXCustomToolBar messages: the message map, clicks routed to the buttons and their commands sent to the
// owner, colour changes, tooltips, and the toolbar-control messages that add and delete buttons.
#include "toolbars/VXCustomToolBar.h"

#include "toolbars/VXToolBarDrawContext.h"
#include "toolbars/VXToolBarManager.h"

#include <commctrl.h>

namespace {

constexpr UINT kSetMessageString = 0x0362;  // WM_SETMESSAGESTRING
constexpr UINT kIdlePrompt = 0xE001;        // AFX_IDS_IDLEMESSAGE

// The high bit of GetKeyState is set while the key is held.
BOOL IsAltDown()
{
    return (::GetKeyState(VK_MENU) & 0x8000) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(VXCustomToolBar, VXControlBar)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_SHOWWINDOW()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_MOUSEACTIVATE()
    ON_REGISTERED_MESSAGE(g_nNoDelayHideMessage, OnNoDelayHide)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(TB_ADDBUTTONS, OnAddButtons)
    ON_MESSAGE(TB_DELETEBUTTON, OnDeleteButton)
END_MESSAGE_MAP()

void VXCustomToolBar::SendToOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages to an owner without a window are dropped.
    CWnd* pOwner = GetOwner();
    if (pOwner != nullptr && pOwner->GetSafeHwnd() != nullptr)
        pOwner->SendMessage(message, wParam, lParam);
}

// Refuses in config mode. It refreshes the button's command state first, so a handler can disable
// it before the press. Only a button that accepts the press becomes current, takes the capture and
// shows its prompt. TRUE is returned either way.
BOOL VXCustomToolBar::PressButton(int nIndex, CPoint point)
{
    if (m_bConfigMode)
        return FALSE;
    // Precondition: no other button is pressed.
    ASSERT(m_nCurButton == -1);
    UpdateButton(nIndex);
    VXToolBarButton* pButton = GetButton(nIndex);
    if (!pButton->OnLButtonDown(point.x, point.y))
        return TRUE;  // disabled or a drop-down: handled by the button
    m_nCurButton = nIndex;
    pButton->Invalidate(FALSE);
    UpdateWindow();
    SetCapture();
    SendToOwner(kSetMessageString, pButton->m_nID, 0);
    return TRUE;
}

void VXCustomToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nIndex = HitTest(point);
    const BOOL bAlt = IsAltDown();
    // With a manager and outside command dispatching, a press on a button in config mode or with
    // Alt held starts a button drag.
    if (nIndex != -1 && m_pManager != nullptr && !IsDispatching() && (m_bConfigMode || bAlt)) {
        // Customising: the button is dragged (and this bar may be gone when that returns).
        DragFromPress(nIndex, point);
        return;
    }
    // A disabled button clicked without Alt also falls through to the bar, as does any press
    // during command dispatching.
    if (nIndex == -1 || IsDispatching() || (!m_bConfigMode && GetButton(nIndex)->HasStyle(VXTBS_DISABLED) && !bAlt) ||
        m_bConfigMode || bAlt) {
        // Off the buttons, or without a manager to customise with, the bar itself is dragged.
        VXControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    PressButton(nIndex, point);
}

void VXCustomToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int nIndex = HitTest(point);
    // A double click presses an enabled button again, but only outside config mode, without Alt
    // and outside dispatching.
    if (nIndex != -1 && !m_bConfigMode && !IsAltDown() && !GetButton(nIndex)->HasStyle(VXTBS_DISABLED) &&
        !IsDispatching()) {
        PressButton(nIndex, point);
        return;
    }
    VXControlBar::OnLButtonDblClk(nFlags, point);
}

void VXCustomToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nCurButton != -1 && !m_bConfigMode) {
        VXToolBarButton* pButton = GetButton(m_nCurButton);
        const DWORD dwOld = pButton->GetStyle();
        // If the capture was lost, the press is cancelled and the idle prompt restored.
        if (::GetCapture() == m_hWnd) {
            pButton->OnMouseMove(point.x, point.y);
        } else {
            pButton->Cancel();
            m_nCurButton = -1;
            SendToOwner(kSetMessageString, kIdlePrompt, 0);
        }
        // The button is repainted only when its style changed.
        if (pButton->GetStyle() != dwOld) {
            pButton->Invalidate(FALSE);
            UpdateWindow();
        }
    } else {
        // With no press in progress, the move only updates the hot button and does not force a
        // repaint.
        HotTrack(FALSE);
    }
    VXControlBar::OnMouseMove(nFlags, point);
}

void VXCustomToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nCurButton == -1 || m_bConfigMode) {
        VXControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    VXToolBarButton* pButton = GetButton(m_nCurButton);
    // The capture is released before the button decides which command, if any, the release
    // produces.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    const UINT nCommand = pButton->OnLButtonUp(point.x, point.y);
    SendToOwner(kSetMessageString, kIdlePrompt, 0);
    pButton->Invalidate(FALSE);
    UpdateWindow();
    // Cleared before WM_COMMAND is sent, so the handler sees no pressed button.
    m_nCurButton = -1;
    if (nCommand == 0)
        return;
    CRect rect;
    pButton->GetRect(rect);
    ClientToScreen(rect);
    // While the command is sent, the dispatching flag makes presses and hot tracking ignore input.
    // The manager's click record holds the button's screen rectangle.
    SetDispatching(TRUE);
    auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
    VXToolBarClickInfo* pClick = pManager ? pManager->BeginClick() : nullptr;
    if (pClick != nullptr) {
        pClick->m_rect = rect;
        pClick->m_bActive = TRUE;
    }
    SendToOwner(WM_COMMAND, nCommand, 0);
    if (pClick != nullptr) {
        pClick->m_bActive = FALSE;
        pClick->Release();
    }
    SetDispatching(FALSE);
}

void VXCustomToolBar::OnCancelMode()
{
    VXControlBar::OnCancelMode();
    // Nothing is cancelled in config mode, during an Alt drag, or with no pressed button.
    if (m_bConfigMode || IsAltDragging() || m_nCurButton == -1)
        return;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    GetButton(m_nCurButton)->Cancel();
    UpdateWindow();
    m_nCurButton = -1;
}

void VXCustomToolBar::OnSysColorChange()
{
    VXControlBar::OnSysColorChange();
    // Both the bar's own draw context and the manager's rebuild their brushes, then the bitmaps
    // reload.
    if (m_pDrawContext != nullptr)
        m_pDrawContext->RecreateBrush();
    if (auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager))
        pManager->GetDrawContext()->RecreateBrush();
    m_pBmpMgr->ReloadBitmaps(TRUE);
}

LRESULT VXCustomToolBar::OnAddButtons(WPARAM wParam, LPARAM lParam)
{
    const auto* pButtons = reinterpret_cast<const TBBUTTON*>(lParam);
    ASSERT(pButtons != nullptr);
    if (pButtons == nullptr)
        return FALSE;
    const int nCount = static_cast<int>(wParam);
    for (int i = 0; i < nCount; ++i) {
        const TBBUTTON& tb = pButtons[i];
        const int nIndex = GetButtonCount();
        // An id of 0 inserts a separator. The last argument is TRUE for all but the final button
        // of the batch.
        InsertButton(nIndex, static_cast<UINT>(tb.idCommand), tb.idCommand == 0, i + 1 < nCount);
        VXToolBarButton* pButton = GetButton(nIndex);
        // The state's enabled bit is the opposite of our disabled bit; every other state bit matches.
        const DWORD dwState = (static_cast<DWORD>(tb.fsState) << 16) ^ VXTBS_DISABLED;
        pButton->SetStyle(pButton->GetStyle() | tb.fsStyle | dwState);
    }
    return TRUE;
}

LRESULT VXCustomToolBar::OnDeleteButton(WPARAM wParam, LPARAM)
{
    RemoveButton(static_cast<int>(wParam), FALSE);
    return TRUE;
}

BOOL VXCustomToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    // A gadget hit from the base class wins. Otherwise the button under the point answers, and -1
    // means the point is off the buttons.
    const BOOL nGadget = VXControlBar::OnToolHitTest(point, pTI);
    if (nGadget != -1)
        return nGadget;
    const int nIndex = HitTest(point);
    if (nIndex == -1)
        return -1;
    return static_cast<BOOL>(GetButton(nIndex)->GetToolInfo(point, pTI));
}
