// The Other button of a colour well.
#include "buttons/WellOtherButton.h"

#include "buttons/VXColorWell.h"
#include "buttons/VXPopupColorWell.h"

IMPLEMENT_DYNAMIC(VXWellOtherButton, CButton)

BEGIN_MESSAGE_MAP(VXWellOtherButton, CButton)
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

VXColorWell* VXWellOtherButton::GetWell() const
{
    // This returns NULL when the parent has no permanent CWnd or the parent is not a VXColorWell.
    return dynamic_cast<VXColorWell*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

BOOL VXWellOtherButton::InPopup() const
{
    VXColorWell* pWell = GetWell();
    return pWell != NULL && pWell->IsKindOf(RUNTIME_CLASS(VXPopupColorWell));
}

UINT VXWellOtherButton::OnGetDlgCode()
{
    // DLGC_WANTTAB makes Tab reach OnKeyDown instead of moving to the next dialog control.
    return DLGC_BUTTON | DLGC_WANTTAB;
}

void VXWellOtherButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    VXColorWell* pWell = GetWell();
    if (pWell != NULL && InPopup()) {
        // Inside a popup, Tab and the arrow keys send the focus back to the well, and the base
        // handler still runs afterwards.
        if (nChar == VK_TAB || nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN)
            pWell->SetFocus();
    } else if (pWell != NULL && nChar == VK_TAB) {
        // In an embedded well, Shift+Tab returns the focus to the well. Plain Tab jumps to the
        // dialog control after the well and skips the base handler.
        if (::GetKeyState(VK_SHIFT) < 0) {
            pWell->SetFocus();
        } else {
            CWnd* pDlg = pWell->GetParent();
            CWnd* pNext = pDlg != NULL ? pDlg->GetNextDlgTabItem(pWell, FALSE) : NULL;
            if (pNext != NULL)
                pNext->SetFocus();
            return;
        }
    }
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

void VXWellOtherButton::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    VXColorWell* pWell = GetWell();
    // Focus moving back to the well keeps the popup open, and any other target closes it. InPopup
    // has already checked the type, which allows the static_cast.
    if (pWell != NULL && InPopup() && pNewWnd->GetSafeHwnd() != pWell->m_hWnd)
        static_cast<VXPopupColorWell*>(pWell)->Close();
}
