// The menu button.
#include "buttons/VXMenuButton.h"

#include "buttons/ButtonRes.h"
#include "image/SysColorBitmap.h"

namespace {

// Length of the caption buffer read from a dialog's template button.
const int kCaptionBuffer = 100;

// Any direction other than VXMenuDown gets the right arrow.
UINT ArrowBitmapID(int nDirection) { return nDirection == VXMenuDown ? IDB_VXMENUBUTTON_DOWN : IDB_VXMENUBUTTON_RIGHT; }

// True when pWnd is a view (whose commands belong to its frame).
BOOL IsView(const CWnd* pWnd)
{
    // The view class is looked up by name at run time; when it is not registered no parent counts
    // as a view.
    const CRuntimeClass* pViewClass = CRuntimeClass::FromName("CView");
    return pViewClass != NULL && pWnd->IsKindOf(pViewClass);
}

}  // namespace

IMPLEMENT_DYNAMIC(VXMenuButton, VXBitmapButton)

BEGIN_MESSAGE_MAP(VXMenuButton, VXBitmapButton)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

VXMenuButton::VXMenuButton() : m_nDirection(VXMenuDown), m_bRedrawAllowed(TRUE) {}

VXMenuButton::~VXMenuButton()
{
    // Detaching keeps the menu alive; otherwise CMenu's destructor would destroy it.
    if (m_menu.m_hMenu != NULL)
        m_menu.Detach();
}

void VXMenuButton::PostNcDestroy()
{
    if (m_menu.m_hMenu != NULL)
        m_menu.Detach();
    VXBitmapButton::PostNcDestroy();
}

int VXMenuButton::PrepareMenu(LPCTSTR lpszCaption, HMENU hMenu, int nDirection, UINT* pnBitmapID)
{
    ASSERT(hMenu != NULL);
    ASSERT(m_menu.m_hMenu == NULL);
    if (m_menu.m_hMenu == NULL)
        m_menu.Attach(hMenu);
    m_nDirection = nDirection;
    *pnBitmapID = ArrowBitmapID(nDirection);
    // A caption puts the arrow beside it; an empty or null caption centres the arrow alone.
    return (lpszCaption != NULL && lpszCaption[0] != '\0') ? VXAlignRight : VXAlignCenter;
}

BOOL VXMenuButton::AttachButton(UINT nID, CWnd* pParentWnd, HMENU hMenu, int nDirection)
{
    // The caption comes from the existing control, at most 99 characters; it stays empty when the
    // control is absent.
    char szCaption[kCaptionBuffer] = "";
    if (pParentWnd != NULL && ::GetDlgItem(pParentWnd->GetSafeHwnd(), (int)nID) != NULL)
        ::GetDlgItemText(pParentWnd->GetSafeHwnd(), (int)nID, szCaption, kCaptionBuffer);
    UINT nBitmapID = 0;
    int nAlignment = PrepareMenu(szCaption, hMenu, nDirection, &nBitmapID);
    if (!VXBitmapButton::AttachButton(nID, nAlignment, nBitmapID, pParentWnd)) {
        TRACE("VXMenuButton failed to attach to button id=%d\n", (int)nID);
        return FALSE;
    }
    return TRUE;
}

BOOL VXMenuButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, HMENU hMenu,
                          int nDirection)
{
    UINT nBitmapID = 0;
    int nAlignment = PrepareMenu(lpszCaption, hMenu, nDirection, &nBitmapID);
    // BS_OWNERDRAW is forced so DrawItem paints the arrow.
    if (!VXBitmapButton::Create(lpszCaption, dwStyle | BS_OWNERDRAW, nAlignment, nBitmapID, rect, pParentWnd, nID)) {
        TRACE("VXMenuButton failed to create button id=%d\n", (int)nID);
        return FALSE;
    }
    return TRUE;
}

void VXMenuButton::SetDirection(int nDirection)
{
    m_nDirection = nDirection;
    // The arrow bitmap is reloaded in system colours, then the layout is redone for it.
    m_lpszBitmapName = MAKEINTRESOURCE(ArrowBitmapID(nDirection));
    m_bitmap.DeleteObject();
    LoadSysColorBitmap(&m_bitmap, m_lpszBitmapName);
    LayoutButton();
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void VXMenuButton::SetMenu(HMENU hMenu)
{
    ASSERT(hMenu != NULL);
    if (m_menu.m_hMenu != NULL)
        m_menu.Detach();
    m_menu.Attach(hMenu);
}

void VXMenuButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Drawing is suppressed while the menu is open.
    if (m_bRedrawAllowed)
        VXBitmapButton::DrawItem(lpDrawItemStruct);
}

void VXMenuButton::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    // The button is released before its menu opens.
    const BOOL bClick = IsClickRelease(point);
    // The click test is read before Default lets the button process the release.
    VXBitmapButton::Default();
    if (bClick)
        OnClicked();
}

void VXMenuButton::OnClicked() { TrackMenu(); }

void VXMenuButton::TrackMenu()
{
    if (m_menu.m_hMenu == NULL)
        return;
    CRect rect;
    GetWindowRect(&rect);
    // Bottom-left corner drops the menu below; top-right corner opens it to the right.
    const CPoint pt = m_nDirection == VXMenuDown ? CPoint(rect.left, rect.bottom) : CPoint(rect.right, rect.top);
    m_bRedrawAllowed = FALSE;
    CWnd* pParent = GetParent();
    CWnd* pOwner = pParent;
    if (pParent != NULL && IsView(pParent))
        pOwner = reinterpret_cast<CWnd*>(pParent->GetParentFrame());
    ASSERT(pOwner != NULL);
    // With flags 0 the call returns once the menu closes and the command goes to pOwner; a press
    // on the button that closed the menu is then removed so it does not reopen it.
    if (pOwner != NULL && m_menu.TrackPopupMenu(0, pt.x, pt.y, pOwner, NULL)) {
        MSG msg;
        ::PeekMessage(&msg, m_hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE);
    }
    // Redraw is re-enabled and forced at once so the button shows its released look.
    m_bRedrawAllowed = TRUE;
    Invalidate(FALSE);
    UpdateWindow();
}

void VXMenuButton::AssertValid() const
{
    VXBitmapButton::AssertValid();
    ASSERT(m_menu.m_hMenu != NULL);
}

void VXMenuButton::Dump(CDumpContext& dc) const
{
    VXBitmapButton::Dump(dc);
    dc << "Menu handle = " << (const void*)m_menu.m_hMenu << "\n";
    dc << "Direction = " << (m_nDirection == VXMenuDown ? "Down" : "Right") << "\n";
}
