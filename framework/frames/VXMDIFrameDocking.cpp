// The MDI frame's docking: side dock bars, docking, floating in floating frames or inside the main window,
// the layout with its repaint rule, and the frame's additions to a bar's context menu.
#include "frames/VXMDIFrameWnd.h"

#include "classlib/win/DockContext.h"
#include "classlib/win/Menu.h"
#include "docking/VXControlBar.h"
#include "docking/VXControlBarRes.h"
#include "docking/VXDockBar.h"
#include "docking/VXMiniDockFrameWnd.h"
#include "frames/FrameDockMath.h"
#include "frames/VXControlBarMDIChildWnd.h"
#include "menus/VXMenuBar.h"

namespace {
// Window style every control-bar MDI child is loaded with: a sizable captioned child with system
// menu, minimise and maximise boxes, and added-to-title captions.
const DWORD kControlBarMDIChildStyle = WS_CHILD | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                       WS_MINIMIZEBOX | WS_MAXIMIZEBOX | FWS_ADDTOTITLE | FWS_SNAPTOBARS;

// The control-bar MDI child a bar floats in, or none.
VXControlBarMDIChildWnd* MDIChildOf(CControlBar* pBar)
{
    // A bar that is not docked anywhere gives null. So does a bar whose dock bar sits in any other
    // kind of frame, through the failed dynamic_cast.
    CDockBar* pDockBar = pBar->m_pDockBar;
    return pDockBar ? dynamic_cast<VXControlBarMDIChildWnd*>(pDockBar->GetParentFrame()) : nullptr;
}

}  // namespace

void VXMDIFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    // Each runtime class is filled only when still unset, so a caller can choose its own classes
    // before calling. The side dock bars are then made through CreateDockBar.
    if (!m_pFloatingFrameClass)
        m_pFloatingFrameClass = RUNTIME_CLASS(VXMiniDockFrameWnd);
    if (!m_pControlBarMDIChildClass)
        m_pControlBarMDIChildClass = RUNTIME_CLASS(VXControlBarMDIChildWnd);
    if (!m_pDockBarClass)
        m_pDockBarClass = RUNTIME_CLASS(VXDockBar);
    CreateSideDockBars(dwDockStyle, [this] { return CreateDockBar(); });
}

CDockBar* VXMDIFrameWnd::CreateDockBar()
{
    ASSERT(m_pDockBarClass != nullptr);
    // An object of the wrong kind is deleted and null returned. A missing class also gives null in
    // a release build.
    CObject* pObject = m_pDockBarClass ? m_pDockBarClass->CreateObject() : nullptr;
    auto* pDockBar = dynamic_cast<CDockBar*>(pObject);
    if (!pDockBar)
        delete pObject;
    return pDockBar;
}

void VXMDIFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    ShowBar(pBar, bShow, bDelay);
}

void VXMDIFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    // An id of zero, or one that names no dock bar, passes a null dock bar to DockBarInto.
    CDockBar* pDockBar = nDockBarID ? dynamic_cast<CDockBar*>(GetControlBar(nDockBarID)) : nullptr;
    DockControlBarToDockBar(pBar, pDockBar, lpRect);
}

CControlBar* VXMDIFrameWnd::GetMenuBarObject()
{
    return m_pMenuBar;
}

void VXMDIFrameWnd::DockControlBarToDockBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    DockBarInto(pBar, pDockBar, lpRect);
}

void VXMDIFrameWnd::ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    ReDockBar(pBar, pDockBar, lpRect);
}

void VXMDIFrameWnd::DockControlBarEx(CControlBar* pBar, VXDockPos* pPos, UINT nDockBarID, VXDockSize* pSize)
{
    ASSERT(dynamic_cast<VXControlBar*>(pBar) != nullptr && pPos != nullptr && pSize != nullptr);
    // In a release build, only framework bars with both a position and a size are docked; anything
    // else is ignored.
    if (!dynamic_cast<VXControlBar*>(pBar) || !pPos || !pSize)
        return;
    DockBarAt(pBar, nDockBarID, pPos->m_nCol, pPos->m_nRow, pPos->m_dwFlags, pSize->m_fShare, pSize->m_nLength);
}

void VXMDIFrameWnd::DockControlBarAt(CControlBar* pBar, UINT nDockBarID, int nCol, int nRow, float fShare,
                                     int nLength)
{
    // Both position and size are built with zero flags.
    VXDockPos pos(nCol, nRow, 0);
    VXDockSize size(fShare, nLength, 0);
    DockControlBarEx(pBar, &pos, nDockBarID, &size);
}

void VXMDIFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    ASSERT(pBar != nullptr);
    // A bar alone in its floating frame may only have that frame moved. FloatBarInNewFrame is
    // reached only when MoveLoneFloatingFrame declines.
    if (!pBar || MoveLoneFloatingFrame(pBar, point, dwStyle))
        return;
    FloatBarInNewFrame(pBar, point, dwStyle, FALSE);
}

void VXMDIFrameWnd::ReFloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    ASSERT(pBar != nullptr);
    // Unlike FloatControlBar, this always floats the bar in a new frame and passes TRUE.
    if (pBar)
        FloatBarInNewFrame(pBar, point, dwStyle, TRUE);
}

CMDIChildWnd* VXMDIFrameWnd::CreateControlBarMDIChild()
{
    ASSERT(m_pControlBarMDIChildClass != nullptr);
    if (!m_pControlBarMDIChildClass)
        return nullptr;
    // A failed CreateObject throws a memory exception. An object that is not an MDI child is
    // deleted and null returned.
    CObject* pObject = m_pControlBarMDIChildClass->CreateObject();
    if (!pObject)
        AfxThrowMemoryException();
    auto* pChild = dynamic_cast<CMDIChildWnd*>(pObject);
    ASSERT(pChild != nullptr);
    if (!pChild) {
        delete pObject;
        return nullptr;
    }
    // A failed load destroys the child object itself.
    if (!pChild->LoadFrame(VX_IDR_CONTROLBAR_MDICHILD, kControlBarMDIChildStyle, this, nullptr)) {
        TRACE("%s", "Warning: VXMDIFrameWnd couldn't create a control bar MDI child.\n");
        return nullptr;
    }
    return pChild;
}

VXDockBar* VXMDIFrameWnd::CreateMDIFloatDockBar(DWORD dwStyle)
{
    CMDIChildWnd* pChild = CreateControlBarMDIChild();
    ASSERT(pChild != nullptr);
    if (!pChild)
        return nullptr;
    // The child's floating dock bar is found by the AFX_IDW_DOCKBAR_FLOAT id. Without it the child
    // window is destroyed and null returned.
    auto* pDockBar = dynamic_cast<VXDockBar*>(pChild->GetDlgItem(AFX_IDW_DOCKBAR_FLOAT));
    ASSERT(pDockBar != nullptr);
    if (!pDockBar) {
        pChild->DestroyWindow();
        return nullptr;
    }
    // Only the alignment bits come from dwStyle. For example, a request of CBRS_ALIGN_TOP leaves
    // every other style bit of the dock bar as it was and makes top the only alignment.
    pDockBar->m_dwStyle = (pDockBar->m_dwStyle & ~CBRS_ALIGN_ANY) | (dwStyle & CBRS_ALIGN_ANY);
    return pDockBar;
}

void VXMDIFrameWnd::FloatControlBarInMDIChild(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    auto* pVXBar = dynamic_cast<VXControlBar*>(pBar);
    ASSERT(pVXBar != nullptr);
    if (!pVXBar)
        return;
    // Every path after this call ends with OnBarEndMDIFloat, so the begin and end notifications
    // always pair.
    pVXBar->OnBarBeginMDIFloat();
    CRect rectClient;
    ::GetWindowRect(m_hWndMDIClient, &rectClient);
    const CSize sizeClient = rectClient.Size();
    // A negative coordinate means no place was given, and the next cascade point is taken from
    // m_ptNextMDIFloat. A given point is in screen coordinates and is converted to MDI client
    // coordinates. Either way the point is clamped to the client size.
    if (point.x < 0 || point.y < 0) {
        point = VXMDIFloatCascade::Next(m_ptNextMDIFloat, sizeClient);
    } else {
        ::ScreenToClient(m_hWndMDIClient, &point);
    }
    point = VXMDIFloatCascade::Clamp(point, sizeClient);

    // A bar alone in its MDI child only moves the child.
    VXControlBarMDIChildWnd* pOld = MDIChildOf(pBar);
    // The old child is reused only when the bar is its only docked bar and the old dock bar allows
    // an alignment that dwStyle also asks for.
    if (pOld && pBar->m_pDockBar->GetDockedCount() == 1 && (pBar->m_pDockBar->m_dwStyle & dwStyle & CBRS_ALIGN_ANY)) {
        pOld->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pOld->RecalcLayout();
        pOld->UpdateWindow();
        pVXBar->OnBarEndMDIFloat();
        return;
    }

    dwStyle = VXFloatingFrameStyle(pBar->m_dwStyle, dwStyle);
    VXDockBar* pDockBar = CreateMDIFloatDockBar(dwStyle);
    if (!pDockBar) {
        pVXBar->OnBarEndMDIFloat();
        return;
    }
    CFrameWnd* pChild = pDockBar->GetParentFrame();
    // The bar becomes the child's owner only when the child has none.
    if (!pChild->m_hWndOwner)
        pChild->SetOwner(pBar);
    ASSERT(pBar->m_pDockSite == this);
    // The bar is docked before layout and positioning. SWP_NOSIZE keeps the size RecalcLayout
    // gave, and SW_SHOWNA shows the child without activating it.
    pDockBar->DockControlBar(pBar, nullptr);
    pChild->RecalcLayout();
    pChild->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE);
    pChild->ShowWindow(SW_SHOWNA);
    pChild->UpdateWindow();
    pVXBar->OnBarEndMDIFloat();
}

void VXMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    // The frame's own before and after steps bracket the MFC layout on every call.
    BeforeRecalcLayout();
    CMDIFrameWnd::RecalcLayout(bNotify);
    AfterRecalcLayout();
}

LRESULT VXMDIFrameWnd::OnBarContextMenu(WPARAM wParam, LPARAM lParam)
{
    // The message carries the bar in wParam and the menu in lParam. Missing ones return 0 without
    // changing the menu.
    auto* pBar = reinterpret_cast<VXControlBar*>(wParam);
    auto* pMenu = reinterpret_cast<CMenu*>(lParam);
    ASSERT(pBar != nullptr && pMenu != nullptr && pMenu->m_hMenu != NULL);
    if (!pBar || !pMenu || !pMenu->m_hMenu)
        return 0;
    const BOOL bInMDIChild = pBar->IsDockedInMDIChild();
    // Docking cannot be allowed from inside an MDI child, so the item is greyed. Only bars with
    // CBRS_EX_MDIFLOAT get the MDI-float item, checked while the bar is in an MDI child.
    if (bInMDIChild)
        pMenu->EnableMenuItem(VX_ID_BAR_ALLOWDOCKING, MF_BYCOMMAND | MF_GRAYED);
    if (pBar->m_dwExStyle & CBRS_EX_MDIFLOAT) {
        CString strItem;
        VERIFY(strItem.LoadString(VX_ID_BAR_MDIFLOAT));
        pMenu->AppendMenu(MF_SEPARATOR);
        pMenu->AppendMenu(MF_STRING | (bInMDIChild ? MF_CHECKED : MF_UNCHECKED), VX_ID_BAR_MDIFLOAT, strItem);
    }
    return 0;
}
