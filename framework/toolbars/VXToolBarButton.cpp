// VXToolBarButton: size, style, mouse, tooltip and notification of the standard button (its painting is
// in VXToolBarButtonPaint.cpp).
#include "toolbars/VXToolBarButton.h"

#include "toolbars/VXBmpMgr.h"
#include "toolbars/VXCustomToolBar.h"

// Creation record for standard buttons: its function makes a new VXToolBarButton with default
// members.
const VXButtonClass VXToolBarButton::classVXToolBarButton = {&VXToolBarButton::CreateObject};

namespace {

// A standard button is its image plus 7 pixels each way; a separator a third of (image width + 8).
constexpr int kButtonExtra = 7;
constexpr int kSeparatorExtra = 8;

}  // namespace

void VXToolBarButton::SetOwner(VXCustomToolBar* pBar)
{
    ASSERT(pBar != nullptr);
    // Stored before sizing, because CalcSize reads the image size from this bar and does nothing
    // while the owner is null.
    m_pToolBar = pBar;
    CalcSize();
}

void VXToolBarButton::Init(VXCustomToolBar* pBar, const DWORD_PTR*)
{
    SetOwner(pBar);
    CalcSize();
}

void VXToolBarButton::RaiseMaxButtonWidth()
{
    // Only grows the bar's value; a button that shrinks leaves the old maximum.
    if (m_pToolBar != nullptr && m_pToolBar->m_nMaxButtonWidth < m_cx)
        m_pToolBar->m_nMaxButtonWidth = m_cx;
}

void VXToolBarButton::CalcSize()
{
    if (m_pToolBar == nullptr)
        return;
    const VXBmpMgr* pStore = m_pToolBar->GetBmpMgr();
    const int cxImage = pStore->GetImageWidth();
    const int cyImage = pStore->GetImageHeight();
    // With 16 x 15 images a button is 16 + 7 = 23 by 22, the member defaults, and a separator is
    // (16 + 8) / 3 = 8 wide with the same height.
    m_cx = IsSeparator() ? (cxImage + kSeparatorExtra) / 3 : cxImage + kButtonExtra;
    m_cy = cyImage + kButtonExtra;
    RaiseMaxButtonWidth();
}

void VXToolBarButton::Invalidate(BOOL bErase)
{
    // Without a bar window there is nothing to invalidate; the style itself is still kept.
    if (m_pToolBar == nullptr || m_pToolBar->GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    GetRect(rect);
    m_pToolBar->InvalidateRect(rect, bErase);
}

void VXToolBarButton::ModifyStyle(int nMode, const VXStyleChange& change)
{
    ASSERT(nMode == VXSTYLE_ADD_REMOVE);
    if (nMode != VXSTYLE_ADD_REMOVE)
        return;
    m_nStyle = VXApplyStyleChange(m_nStyle, change);
    Invalidate(FALSE);
}

BOOL VXToolBarButton::OnLButtonDown(int, int)
{
    if (m_nStyle & VXTBS_DISABLED)
        return FALSE;
    m_nStyle |= VXTBS_PRESSED;
    // A plain button stays pressed, and TRUE lets the bar capture the mouse for OnMouseMove and
    // OnLButtonUp.
    if (!(m_nStyle & VXTBS_DROPDOWN))
        return TRUE;
    // A drop-down button notifies its owner itself and never captures the mouse or sends a command.
    Invalidate(FALSE);
    // The pressed look is painted now, before the owner handles the notification inside
    // SendMessage.
    if (m_pToolBar != nullptr && m_pToolBar->GetSafeHwnd() != nullptr)
        m_pToolBar->UpdateWindow();
    VXCustomToolBar::SetDispatching(TRUE);
    SendNotify(VXTBN_DROPDOWN, 0, 0);
    VXCustomToolBar::SetDispatching(FALSE);
    // The owner has returned by now, so the button is released and repainted.
    m_nStyle &= ~VXTBS_PRESSED;
    Invalidate(FALSE);
    if (m_pToolBar != nullptr)
        m_pToolBar->HotTrack(TRUE);
    return FALSE;
}

void VXToolBarButton::OnMouseMove(int x, int y)
{
    // Inside with the right and bottom edges counted in.
    const BOOL bInside = x >= m_x && x <= m_x + m_cx && y >= m_y && y <= m_y + m_cy;
    // Only the bit changes here, with no repaint. With m_x 10 and m_cx 23, x 33 is inside and 34
    // outside.
    if (bInside)
        m_nStyle |= VXTBS_PRESSED;
    else
        m_nStyle &= ~VXTBS_PRESSED;
}

void VXToolBarButton::Cancel()
{
    m_nStyle &= ~VXTBS_PRESSED;
    Invalidate(FALSE);
}

UINT VXToolBarButton::OnLButtonUp(int x, int y)
{
    // Cleared even for a release outside, so a release off the button leaves it up and returns 0.
    m_nStyle &= ~VXTBS_PRESSED;
    if (x < m_x || x > m_x + m_cx || y < m_y || y > m_y + m_cy)
        return 0;
    if ((m_nStyle & VXTBS_CHECKBOX) && !(m_nStyle & VXTBS_DISABLED) && m_pToolBar != nullptr) {
        const BOOL bChecked = (m_nStyle & VXTBS_CHECKED) != 0;
        // Checked becomes unchecked with both check bits removed; unchecked or indeterminate
        // becomes checked with indeterminate removed.
        const VXStyleChange change = {bChecked ? 0u : VXTBS_CHECKED,
                                      bChecked ? VXTBS_CHECKED | VXTBS_INDETERMINATE : VXTBS_INDETERMINATE};
        m_pToolBar->ModifyCommandStyle(m_nID, VXSTYLE_ADD_REMOVE, change, TRUE);
    }
    return m_nID;
}

INT_PTR VXToolBarButton::GetToolInfo(CPoint, TOOLINFO* pTI) const
{
    if (pTI != nullptr) {
        pTI->uFlags = 0;
        pTI->hwnd = m_pToolBar ? m_pToolBar->GetSafeHwnd() : nullptr;
        pTI->uId = m_nID;
        CRect rect;
        GetRect(rect);
        pTI->rect = rect;
        // The tooltip asks the window in hwnd for the text through TTN_GETDISPINFO, keyed by uId,
        // the command id.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return m_nID;
}

LRESULT VXToolBarButton::SendNotify(int nCode, int nValue1, int nValue2)
{
    if (m_pToolBar == nullptr || m_pToolBar->GetSafeHwnd() == nullptr)
        return 0;
    VXToolBarNotify notify;
    ::ZeroMemory(&notify, sizeof(notify));
    const int nBarID = m_pToolBar->GetDlgCtrlID();
    notify.tbhdr.hdr.hwndFrom = m_pToolBar->GetSafeHwnd();
    // Both idFrom and wParam carry the bar's control id.
    notify.tbhdr.hdr.idFrom = static_cast<UINT_PTR>(nBarID);
    notify.tbhdr.hdr.code = static_cast<UINT>(nCode);
    notify.tbhdr.iItem = static_cast<int>(m_nID);
    notify.nIndex = m_pToolBar->ButtonToIndex(this);
    notify.nValue1 = nValue1;
    notify.nValue2 = nValue2;
    CWnd* pOwner = m_pToolBar->GetOwner();
    if (pOwner == nullptr || pOwner->GetSafeHwnd() == nullptr)
        return 0;
    return pOwner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(nBarID), reinterpret_cast<LPARAM>(&notify));
}
