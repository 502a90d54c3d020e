// VXCustomToolBar: hot tracking of the flat look, popup tracking of menu buttons and the buttons' command
// state.
#include "toolbars/VXCustomToolBar.h"

#include "toolbars/VXToolBarCmdUI.h"

namespace {

// While a button is hot, this timer keeps calling HotTrack, so the highlight drops once the cursor
// leaves. It is killed when no button is hot.
constexpr UINT kHotTimerMs = 100;

}  // namespace

// Chooses the hot button, either the tracked menu button or the enabled button under the cursor.
// It raises that button, lowers the previous one, and starts or stops the timer as hotness begins
// or ends.
void VXCustomToolBar::HotTrack(BOOL bUpdate)
{
    if (!IsCoolLook() || GetSafeHwnd() == nullptr)
        return;
    if (::GetActiveWindow() == nullptr || IsDispatching() || IsAltDragging())
        return;
    // While a menu is tracked, nothing changes unless some other button is hot.
    if (m_nTrackButton != -1 && (m_nHotButton == -1 || m_nHotButton == m_nTrackButton))
        return;
    // A pressed button keeps its state until it is released.
    if (m_nCurButton != -1 && !m_bConfigMode) {
        if (!GetButton(m_nCurButton)->HasStyle(VXTBS_RAISED))
            TRACE("VXCustomToolBar: the captured button is not raised.\n");
        return;
    }
    int nCandidate = m_nTrackButton;
    if (nCandidate == -1) {
        CPoint point;
        ::GetCursorPos(&point);
        // Only a cursor directly over this window, not a child of it, picks a button.
        if (::WindowFromPoint(point) == m_hWnd) {
            ScreenToClient(&point);
            nCandidate = HitTest(point);
        }
    }
    if (nCandidate != -1) {
        const VXToolBarButton* pButton = GetButton(nCandidate);
        // Separators and disabled buttons never become hot.
        if (pButton->IsSeparator() || pButton->HasStyle(VXTBS_DISABLED))
            nCandidate = -1;
    }
    if (nCandidate == -1) {
        if (m_nHotButton != -1) {
            VXToolBarButton* pHot = GetButton(m_nHotButton);
            pHot->SetStyle(pHot->GetStyle() & ~VXTBS_RAISED);
            pHot->Invalidate(FALSE);
            m_nHotButton = -1;
            KillTimer(kHotTrackTimerID);
        }
    } else if (nCandidate != m_nHotButton) {
        // The timer starts when the first button turns hot. Moving between buttons keeps it
        // running.
        if (m_nHotButton == -1) {
            SetTimer(kHotTrackTimerID, kHotTimerMs, nullptr);
        } else {
            VXToolBarButton* pOld = GetButton(m_nHotButton);
            pOld->SetStyle(pOld->GetStyle() & ~VXTBS_RAISED);
            pOld->Invalidate(FALSE);
        }
        m_nHotButton = nCandidate;
        VXToolBarButton* pHot = GetButton(nCandidate);
        pHot->SetStyle(pHot->GetStyle() | VXTBS_RAISED);
        pHot->Invalidate(FALSE);
    }
    if (bUpdate)
        UpdateWindow();
}

void VXCustomToolBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kHotTrackTimerID)
        HotTrack(TRUE);
    else
        VXControlBar::OnTimer(nIDEvent);
}

void VXCustomToolBar::TrackButtonMenu(VXToolBarButton* pButton, UINT nMenuID, int nSubMenu)
{
    // The tracked index is set first, so HotTrack raises this button before the button sends its
    // menu notification.
    m_nTrackButton = ButtonToIndex(pButton);
    HotTrack(FALSE);
    pButton->SendNotify(VXTBN_TRACKMENU, static_cast<int>(nMenuID), nSubMenu);
}

void VXCustomToolBar::SetTrackingButton(int nIndex)
{
    ASSERT(nIndex >= 0 && nIndex < GetButtonCount() && GetButton(nIndex)->IsTrackable());
    // The previous tracked button is cancelled. The new one is then pressed at its own origin, and
    // m_nTrackButton is not set here.
    if (m_nTrackButton != -1) {
        GetButton(m_nTrackButton)->Cancel();
        m_nTrackButton = -1;
    }
    VXToolBarButton* pButton = GetButton(nIndex);
    pButton->OnLButtonDown(pButton->m_x, pButton->m_y);
}

int VXCustomToolBar::GetFirstTrackableButton() const
{
    for (int i = 0; i < GetButtonCount(); ++i)
        if (GetButton(i)->IsTrackable() && !GetButton(i)->HasStyle(VXTBS_HIDDEN))
            return i;
    return -1;
}

int VXCustomToolBar::GetLastTrackableButton() const
{
    for (int i = GetButtonCount() - 1; i >= 0; --i)
        if (GetButton(i)->IsTrackable() && !GetButton(i)->HasStyle(VXTBS_HIDDEN))
            return i;
    return -1;
}

int VXCustomToolBar::GetNextTrackableButton(BOOL bForward) const
{
    if (m_nTrackButton == -1)
        return bForward ? GetFirstTrackableButton() : GetLastTrackableButton();
    const int nStep = bForward ? 1 : -1;
    // Stepping stops at either end without wrapping, and -1 is returned there.
    for (int i = m_nTrackButton + nStep; i >= 0 && i < GetButtonCount(); i += nStep)
        if (GetButton(i)->IsTrackable() && !GetButton(i)->HasStyle(VXTBS_HIDDEN))
            return i;
    return -1;
}

BOOL VXCustomToolBar::FilterTrackingMessage(const MSG* pMsg)
{
    if (m_nTrackButton == -1 || pMsg == nullptr)
        return FALSE;
    // The signed 16-bit halves are read as a screen point, so negative coordinates keep their
    // sign.
    CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    ScreenToClient(&point);
    const int nIndex = HitTest(point);
    VXToolBarButton* pTracked = GetButton(m_nTrackButton);
    switch (pMsg->message) {
    case WM_MOUSEMOVE:
        // Moving onto another trackable button switches tracking to it, and moving onto any other
        // button ends the menu. TRUE tells the caller the message was handled.
        if (nIndex == -1 || nIndex == m_nTrackButton)
            return FALSE;
        if (GetButton(nIndex)->IsTrackable())
            SetTrackingButton(nIndex);
        else
            pTracked->SendNotify(VXTBN_ENDMENU, 0, 0);
        return TRUE;
    case WM_LBUTTONDOWN:
        // A click on the tracked button itself ends its menu. Clicks elsewhere pass through.
        if (nIndex != m_nTrackButton)
            return FALSE;
        pTracked->SendNotify(VXTBN_ENDMENU, 0, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

void VXCustomToolBar::EndTracking()
{
    // The bound check covers buttons removed while the menu was tracked.
    if (m_nTrackButton != -1 && m_nTrackButton < GetButtonCount())
        GetButton(m_nTrackButton)->Cancel();
    m_nTrackButton = -1;
    HotTrack(TRUE);
}

// Updates one button's command state against the owner frame, or else the parent frame. A
// VXTBS_KEEPENABLED button is never auto-disabled; for the others, the frame's m_bAutoMenuEnable
// decides.
void VXCustomToolBar::UpdateButton(int nIndex)
{
    VXToolBarButton* pButton = GetButton(nIndex);
    if (pButton->IsSeparator())
        return;
    CWnd* pOwner = GetOwner();
    CFrameWnd* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, pOwner);
    if (pTarget == nullptr)
        pTarget = GetParentFrame();
    if (pTarget == nullptr)
        return;
    VXToolBarCmdUI state;
    state.m_pOther = this;
    state.m_nIndex = static_cast<UINT>(nIndex);
    state.m_nIndexMax = static_cast<UINT>(GetButtonCount());
    state.m_nID = pButton->m_nID;
    const BOOL bDisable = pButton->HasStyle(VXTBS_KEEPENABLED) ? FALSE : pTarget->m_bAutoMenuEnable;
    state.DoUpdate(pTarget, bDisable);
}

void VXCustomToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    VXToolBarCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetButtonCount());
    // Runs the same update for every button except separators, then for the bar's dialog controls.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const VXToolBarButton* pButton = GetButton(static_cast<int>(state.m_nIndex));
        if (pButton->IsSeparator())
            continue;
        state.m_nID = pButton->m_nID;
        state.DoUpdate(pTarget, pButton->HasStyle(VXTBS_KEEPENABLED) ? FALSE : bDisableIfNoHndler);
    }
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}
