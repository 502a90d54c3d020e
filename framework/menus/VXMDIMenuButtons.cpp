// The MDI menu bar's embedded buttons: the maximised child's icon and its three caption buttons.
#include "menus/VXMDIMenuButtons.h"

#include "classlib/win/MDI.h"
#include "menus/VXMenuBar.h"

const VXButtonClass VXMDIFrameButtons::classVXMDIFrameButtons = {&VXMDIFrameButtons::CreateObject};
const VXButtonClass VXMDIIconButton::classVXMDIIconButton = {&VXMDIIconButton::CreateObject};

namespace {

const int kIconSize = 16;
// Both tables are indexed by part: 0 is minimise, 1 is restore, 2 is close, the same values
// m_nPressedPart holds.
const UINT kPartCommands[3] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};
const UINT kPartKinds[3] = {DFCS_CAPTIONMIN, DFCS_CAPTIONRESTORE, DFCS_CAPTIONCLOSE};

CMDIChildWnd* MaximisedChildOf(VXCustomToolBar* pBar)
{
    // This is null for any bar that is not a VXMDIMenuBar, so the buttons then act on no child.
    auto* pMDIBar = dynamic_cast<VXMDIMenuBar*>(pBar);
    return pMDIBar != nullptr ? pMDIBar->MaximisedChild() : nullptr;
}

}  // namespace

// ---- the minimise, restore and close buttons ----

VXMDIFrameButtons::VXMDIFrameButtons() : m_dwChildStyle(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), m_nPressedPart(-1)
{
    m_nType = VXTBT_MENUBAR_LAST;
    m_nID = VX_MDI_BUTTON_ID;
    m_nStyle = VX_MENU_BUTTON_STYLE;
    m_nImage = 0;
}

void VXMDIFrameButtons::CalcSize()
{
    // Three parts wide plus a two-pixel gap before close. For example, SM_CXSIZE 18 gives parts 16
    // wide and a cell 50 wide, with parts starting at offsets 0, 16 and 34.
    m_cx = 3 * PartWidth() + 2;
    m_cy = PartHeight();
    RaiseMaxButtonWidth();
}

CRect VXMDIFrameButtons::GetPartRect(int nPart) const
{
    // Minimise at the cell's top-left, restore beside it, close two pixels further on.
    const int x = m_x + nPart * PartWidth() + (nPart == 2 ? 2 : 0);
    return CRect(x, m_y, x + PartWidth(), m_y + PartHeight());
}

int VXMDIFrameButtons::HitTestPart(CPoint point) const
{
    // Without WS_SYSMENU, no part is painted and none can be hit. Without the minimise box, only
    // close (part 2) is hit; minimise and restore are painted inactive.
    if (!(m_dwChildStyle & WS_SYSMENU))
        return -1;
    const BOOL bMinimise = (m_dwChildStyle & WS_MINIMIZEBOX) != 0;
    for (int nPart = 0; nPart < 3; ++nPart) {
        if ((nPart == 2 || bMinimise) && GetPartRect(nPart).PtInRect(point))
            return nPart;
    }
    return -1;
}

BOOL VXMDIFrameButtons::OnLButtonDown(int x, int y)
{
    if (m_nStyle & VXTBS_DISABLED)
        return FALSE;
    // The press is taken only when it lands on a live part. A miss returns FALSE and leaves
    // nothing pressed.
    m_nPressedPart = HitTestPart(CPoint(x, y));
    if (m_nPressedPart == -1)
        return FALSE;
    m_nStyle |= VXTBS_PRESSED;
    Invalidate(FALSE);
    return TRUE;
}

void VXMDIFrameButtons::OnMouseMove(int x, int y)
{
    // The pressed look follows the mouse, leaving the pressed part and coming back onto it, while
    // the pressed part itself stays recorded until release or cancel.
    if (m_nPressedPart != -1 && GetPartRect(m_nPressedPart).PtInRect(CPoint(x, y)))
        m_nStyle |= VXTBS_PRESSED;
    else
        m_nStyle &= ~VXTBS_PRESSED;
}

void VXMDIFrameButtons::Cancel()
{
    m_nPressedPart = -1;
    VXToolBarButton::Cancel();
}

UINT VXMDIFrameButtons::OnLButtonUp(int x, int y)
{
    const int nPart = m_nPressedPart;
    // The command goes out only if the mouse is released over the same part it was pressed on. The
    // point is turned into screen coordinates for the WM_SYSCOMMAND lParam.
    if (nPart != -1 && GetPartRect(nPart).PtInRect(CPoint(x, y))) {
        if (CMDIChildWnd* pChild = MaximisedChildOf(m_pToolBar)) {
            CPoint ptScreen(x, y);
            m_pToolBar->ClientToScreen(&ptScreen);
            pChild->PostMessage(WM_SYSCOMMAND, kPartCommands[nPart], MAKELPARAM(ptScreen.x, ptScreen.y));
        }
    }
    // The press is cleared whether or not a command was posted.
    m_nPressedPart = -1;
    m_nStyle &= ~VXTBS_PRESSED;
    return 0;
}

void VXMDIFrameButtons::Paint(CDC* pScreenDC, VXToolBarDrawContext*)
{
    CRect rect;
    GetRect(rect);
    // The whole cell is filled with the face colour first, so a hidden or style-less cell shows as
    // blank face.
    pScreenDC->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
    if (!(m_dwChildStyle & WS_SYSMENU))
        return;
    const BOOL bMinimise = (m_dwChildStyle & WS_MINIMIZEBOX) != 0;
    for (int nPart = 0; nPart < 3; ++nPart) {
        CRect rcPart = GetPartRect(nPart);
        UINT nState = kPartKinds[nPart];
        if (nPart < 2 && !bMinimise)
            nState |= DFCS_INACTIVE;
        // The part looks pushed only while it is the pressed part and the mouse is still over it,
        // as OnMouseMove keeps the flag.
        if (nPart == m_nPressedPart && (m_nStyle & VXTBS_PRESSED))
            nState |= DFCS_PUSHED;
        ::DrawFrameControl(pScreenDC->GetSafeHdc(), &rcPart, DFC_CAPTION, nState);
    }
}

// ---- the child's icon ----

VXMDIIconButton::VXMDIIconButton() : m_hIcon(nullptr)
{
    m_nType = VXTBT_MENUBAR_FIRST;
    m_nID = VX_MDI_BUTTON_ID;
    m_nStyle = VX_MENU_BUTTON_STYLE;
}

void VXMDIIconButton::Init(VXCustomToolBar* pBar, const DWORD_PTR*)
{
    // The parameters are ignored; the button only needs its bar as owner.
    SetOwner(pBar);
}

void VXMDIIconButton::CalcSize()
{
    m_cx = m_cy = kIconSize;
    RaiseMaxButtonWidth();
}

void VXMDIIconButton::Paint(CDC* pScreenDC, VXToolBarDrawContext*)
{
    CRect rect;
    GetRect(rect);
    pScreenDC->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
    // The icon is drawn at 16 by 16 at the cell's top-left, the same size CalcSize gives the cell.
    if (m_hIcon != nullptr)
        ::DrawIconEx(pScreenDC->GetSafeHdc(), m_x, m_y, m_hIcon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
}

void VXMDIIconButton::DropMenu()
{
    CMDIChildWnd* pChild = MaximisedChildOf(m_pToolBar);
    HMENU hMenu = pChild != nullptr ? ::GetSystemMenu(pChild->m_hWnd, FALSE) : nullptr;
    // With no maximised child, or no system menu, the press is cancelled and nothing is tracked.
    if (hMenu == nullptr) {
        Cancel();
        return;
    }
    // A system menu with no default item is given Close as its default before it is shown.
    if (::GetMenuDefaultItem(hMenu, FALSE, 0) == static_cast<UINT>(-1))
        ::SetMenuDefaultItem(hMenu, SC_CLOSE, FALSE);
    // A menu handle with no popup position: the tracker shows that menu itself.
    m_pToolBar->TrackButtonMenu(this, static_cast<UINT>(reinterpret_cast<UINT_PTR>(hMenu)), -1);
}
