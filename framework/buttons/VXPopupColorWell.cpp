// The drop-down colour well.
#include "buttons/VXPopupColorWell.h"

namespace {

// Style bit of a well with a raised 3-D border.
const DWORD kPopupStyleRaisedBorder = 0x0001;

}  // namespace

IMPLEMENT_DYNAMIC(VXPopupColorWell, VXColorWell)

BEGIN_MESSAGE_MAP(VXPopupColorWell, VXColorWell)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_KILLFOCUS()
    ON_BN_CLICKED(ID_VXCOLORWELL_OTHER, OnOther)
END_MESSAGE_MAP()

VXPopupColorWell::VXPopupColorWell() : m_pNotifyWnd(NULL), m_bCreated(FALSE), m_bClosing(FALSE)
{
}

VXPopupColorWell::~VXPopupColorWell()
{
    // Closing here is harmless when the window is already gone, because Close first tests m_hWnd.
    Close();
}

BOOL VXPopupColorWell::Create(DWORD dwStyle, const RECT& rectButton, CWnd* pParentWnd, BOOL bOtherButton,
                              LPVOID lpParam)
{
    const DWORD dwPopupStyle = dwStyle | WS_POPUP | kPopupStyleRaisedBorder;
    m_bOtherButton = bOtherButton;
    SetGridSize();
    // The size the well will have, so that it can be kept on the screen.
    SetMargins(dwPopupStyle);
    CSize size = ComputeWellRect(pParentWnd, 0, 0, FALSE).Size();
    CPoint pt = VXPopupWellPosition(rectButton, size,
                                    CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    // The size and position computed above, from the button rectangle and the screen size, decide
    // where the popup opens.
    if (!VXColorWell::Create(dwPopupStyle, pt.x, pt.y, pParentWnd, 0, FALSE, bOtherButton, lpParam)) {
        TRACE("Failed to create VXPopupColorWell\n");
        return FALSE;
    }
    // Focus and capture are taken at once. The capture routes every click to OnLButtonDown, which
    // closes the popup on a click outside, and losing the focus closes it through OnKillFocus.
    SetFocus();
    m_bMouseTracking = TRUE;
    SetCapture();
    // This flag is set last, so a failed Create leaves IsCreated false and the well button can try
    // again later.
    m_bCreated = TRUE;
    return TRUE;
}

void VXPopupColorWell::Close()
{
    if (m_hWnd == NULL || m_bClosing)
        return;
    // m_bClosing blocks re-entry, because releasing the capture and destroying the window can
    // trigger handlers such as OnKillFocus that call Close again.
    m_bClosing = TRUE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    DestroyWindow();
}

void VXPopupColorWell::PostNcDestroy()
{
    // Both flags are cleared so that the same object can be created again. VXWellButton reuses one
    // popup object for every drop-down.
    m_bCreated = FALSE;
    m_bClosing = FALSE;
    VXColorWell::PostNcDestroy();
}

void VXPopupColorWell::ResetState()
{
    VXColorWell::ResetState();
    m_pNotifyWnd = NULL;
}

UINT VXPopupColorWell::GetClassStyle()
{
    return CS_SAVEBITS;
}

BOOL VXPopupColorWell::UseFocusFrame()
{
    return FALSE;
}

void VXPopupColorWell::NotifyParent()
{
    if (m_pNotifyWnd != NULL)
        m_pNotifyWnd->SendMessage(WM_WELLCOLOR, 0, (LPARAM)GetColor());
}

void VXPopupColorWell::SelectCell(int nColumn, int nRow, int nHow)
{
    ASSERT(IsValidCell(nColumn, nRow));
    SetCurCell(nColumn, nRow);
    // Any other value of nHow only moves the current cell. A click-style selection also reports
    // the colour and closes the popup.
    if (nHow == VXSelectByClick) {
        NotifyParent();
        Close();
    }
}

void VXPopupColorWell::OnLButtonDown(UINT nFlags, CPoint point)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    // Because of the capture, clicks anywhere on the screen arrive here. A point outside the
    // client area is converted to screen coordinates before it is passed on.
    if (!rectClient.PtInRect(point)) {
        ClientToScreen(&point);
        OnClickOutside(nFlags, point);
        return;
    }
    // Under the capture the Other button receives no clicks of its own, so the click is hit-tested
    // against its rectangle here.
    if (m_pOtherButton != NULL) {
        CRect rectOther;
        m_pOtherButton->GetWindowRect(&rectOther);
        ScreenToClient(&rectOther);
        if (rectOther.PtInRect(point)) {
            OnOther();
            return;
        }
    }
    VXColorWell::OnLButtonDown(nFlags, point);
}

void VXPopupColorWell::OnClickOutside(UINT nFlags, CPoint ptScreen)
{
    HWND hWndHit = ::WindowFromPoint(ptScreen);
    // A click on the notify window, the well button, is consumed and the popup stays open.
    if (m_pNotifyWnd != NULL && hWndHit == m_pNotifyWnd->m_hWnd)
        return;
    // The popup closes first so that the capture is released. The press is then re-sent to the
    // window under the pointer in that window's client coordinates, so the click that dismissed
    // the popup still reaches its target.
    Close();
    if (hWndHit != NULL && ::IsWindow(hWndHit)) {
        CPoint pt = ptScreen;
        ::ScreenToClient(hWndHit, &pt);
        ::SendMessage(hWndHit, WM_LBUTTONDOWN, nFlags, MAKELPARAM(pt.x, pt.y));
    }
}

void VXPopupColorWell::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_RETURN:
        // Enter acts like a click on the current cell.
        SelectCell(m_nCurColumn, m_nCurRow, VXSelectByClick);
        break;
    case VK_ESCAPE:
        Close();
        break;
    case VK_TAB:
        // Tab moves the focus to the Other button. OnKillFocus recognises that target and keeps
        // the popup open.
        if (m_pOtherButton != NULL)
            m_pOtherButton->SetFocus();
        break;
    default:
        // Other keys go to the well's key handling. Keys it does not handle go to CWnd::OnKeyDown
        // directly, bypassing VXColorWell's handler.
        if (!HandleWellKey(nChar))
            CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}

void VXPopupColorWell::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE)
        SelectCell(m_nCurColumn, m_nCurRow, VXSelectByClick);
    else
        VXColorWell::OnKeyUp(nChar, nRepCnt, nFlags);
}

void VXPopupColorWell::OnKillFocus(CWnd* pNewWnd)
{
    VXColorWell::OnKillFocus(pNewWnd);
    // The popup closes when the focus goes to any window other than its Other button.
    if (m_pOtherButton == NULL || pNewWnd->GetSafeHwnd() != m_pOtherButton->m_hWnd)
        Close();
}

void VXPopupColorWell::OnOther()
{
    if (m_pNotifyWnd != NULL)
        m_pNotifyWnd->PostMessage(WM_WELLOTHER);
    Close();
}

void VXPopupColorWell::Dump(CDumpContext& dc) const
{
    VXColorWell::Dump(dc);
    dc << "Handle of notification window = " << (const void*)m_pNotifyWnd->GetSafeHwnd() << "\n";
    dc << "Created = " << m_bCreated << "\n";
}
