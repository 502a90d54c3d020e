// VXControlBar: creation with unique ids, extended styles, remembered sizes, inside rectangles, recorded
// child positions scaled on resize, and clean-up of the dock bars' repaint lists on destruction.
#include "docking/VXControlBar.h"

#include "classlib/win/DockContext.h"
#include "docking/VXDockContext.h"
#include "classlib/win/Gdi.h"
#include "classlib/win/MiniFrame.h"
#include "docking/VXAuxData.h"
#include "docking/VXBarBorderGeometry.h"
#include "docking/VXBarChildScale.h"
#include "docking/VXBarRepaintList.h"

#include <algorithm>
#include <set>

// The message map routes sizing, destruction, erasing and mouse messages here, along with the
// hide, allow-docking and float commands.
IMPLEMENT_DYNCREATE(VXControlBar, CControlBar)

BEGIN_MESSAGE_MAP(VXControlBar, CControlBar)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(VX_ID_BAR_HIDE, OnHideBar)
    ON_COMMAND(VX_ID_BAR_ALLOWDOCKING, OnAllowDocking)
    ON_COMMAND(VX_ID_BAR_MDIFLOAT, OnFloatInMainWindow)
END_MESSAGE_MAP()

BOOL VXControlBar::s_bOptimizeRedraw = TRUE;
// Every remembered size (docked horizontally, docked vertically, floating) starts from this once
// the window is created.
const CSize VXControlBar::s_szDefault(300, 180);

// A share of 1.0 takes a stretched length whole. The 10-pixel margins apply only with
// CBRS_EX_MARGINS.
VXControlBar::VXControlBar()
    : m_szMRUHorzDock(0, 0), m_szMRUVertDock(0, 0), m_szMRUFloat(0, 0), m_dwMRUDockingState(0),
      m_fPctWidth(1.0f), m_fSavedPctWidth(1.0f), m_dwExStyle(0), m_rcMargins(10, 10, 10, 10),
      m_pManager(nullptr), m_rcHideButton(0, 0, 0, 0), m_bHideButtonDown(FALSE), m_rcExpandButton(0, 0, 0, 0),
      m_bExpandButtonDown(FALSE), m_bExpandButtonEnabled(TRUE), m_bCanExpand(TRUE), m_bExpandButtonHorz(TRUE),
      m_pChildPositions(nullptr)
{
}

VXControlBar::~VXControlBar()
{
    // FreeChildPositions does nothing when OnDestroy has already freed the positions.
    FreeChildPositions();
}

BOOL VXControlBar::Create(CWnd* pParentWnd, LPCTSTR lpszWindowName, DWORD dwStyle, DWORD dwExStyle, UINT nID,
                          CCreateContext* pContext)
{
    // Create always passes a zero rectangle and no class name to CreateEx.
    return CreateEx(nullptr, lpszWindowName, nID, dwStyle, dwExStyle, CRect(0, 0, 0, 0), pParentWnd, pContext);
}

BOOL VXControlBar::CreateEx(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, UINT nID, DWORD dwStyle,
                            DWORD dwExStyle, const RECT& rect, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Only the CBRS_ bits are kept as the bar style, while the full dwStyle still goes to the
    // window.
    m_dwStyle = dwStyle & CBRS_ALL;
    m_dwExStyle = dwExStyle;
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd);
    // This check runs in debug builds only. Id 0, and a parent that is not a frame, are not
    // checked.
    ASSERT(pFrame == nullptr || nID == 0 || IsUniqueBarID(pFrame, nID));
    if (!CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) {
        TRACE("Warning: failed to create VXControlBar.\n");
        return FALSE;
    }
    // Positions are captured right after creation, against the client rectangle the window has at
    // this moment.
    if (m_dwExStyle & CBRS_EX_RECORDCHILDREN)
        RecordChildPositions();
    // The sizes are set after creation, so the creation rectangle has no effect on the remembered
    // sizes.
    m_szMRUFloat = m_szMRUHorzDock = m_szMRUVertDock = s_szDefault;
    EnableToolTips(TRUE);
    return TRUE;
}

BOOL VXControlBar::IsUniqueBarID(CFrameWnd* pFrame, UINT nID)
{
    if (pFrame == nullptr || nID == 0)
        return FALSE;
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
        // Dock bars are skipped, and only bars that have a window are compared.
        if (!pBar->IsKindOf(RUNTIME_CLASS(CDockBar)) && pBar->m_hWnd && pBar->GetDlgCtrlID() == static_cast<int>(nID))
            return FALSE;
    }
    return TRUE;
}

BOOL VXControlBar::CheckUniqueBarIDs(CFrameWnd* pFrame)
{
    ASSERT(pFrame != nullptr);
    std::set<UINT> seen;
    BOOL bUnique = TRUE;
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
        if (pBar->IsKindOf(RUNTIME_CLASS(CDockBar)) || pBar->m_hWnd == nullptr)
            continue;
        const UINT nID = static_cast<UINT>(pBar->GetDlgCtrlID());
        // insert fails for an id already seen, so each repeat after the first is reported. Every
        // bar is checked before the result is returned.
        if (seen.insert(nID).second)
            continue;
        CRuntimeClass* pClass = pBar->GetRuntimeClass();
        if (pClass != nullptr)
            TRACE("Warning: duplicate controlbar id %d created for object of type %s.\n", nID, pClass->m_lpszClassName);
        else
            TRACE("Warning: duplicate controlbar id %d created.\n", nID);
        bUnique = FALSE;
    }
    return bUnique;
}

UINT VXControlBar::GetUniqueBarID(CFrameWnd* pFrame, UINT nFirstID)
{
    if (pFrame == nullptr)
        return 0;
    std::set<UINT> used;
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
        // Unlike the two checks above, this counts dock bars' ids as used.
        if (pBar->m_hWnd)
            used.insert(static_cast<UINT>(pBar->GetDlgCtrlID()));
    }
    // This tries nFirstID up to nFirstID + 999. A result of 0 means none was free, and 0 is also
    // the id IsUniqueBarID refuses.
    const UINT nTries = 1000;
    for (UINT n = 0; n < nTries; ++n)
        if (used.count(nFirstID + n) == 0)
            return nFirstID + n;
    TRACE("Warning, VXControlBar::GetUniqueBarID could not locate a unique bar id!\n");
    return 0;
}

void VXControlBar::EnableDocking(DWORD dwDockStyle)
{
    // Only the alignment bits and the multi-float bit are accepted.
    ASSERT((dwDockStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI)) == 0);
    m_dwDockStyle = dwDockStyle;
    // The dock context is made once, by the overridable CreateDockContext, and later calls keep
    // it.
    if (m_pDockContext == nullptr)
        m_pDockContext = CreateDockContext();
    // The frame the bar is made in stays its owner wherever it docks or floats: command updates and
    // tooltip texts are asked of the owner, not of the dock bar or floating frame the bar sits in.
    if (m_hWndOwner == nullptr && m_hWnd)
        m_hWndOwner = ::GetParent(m_hWnd);
}

CDockContext* VXControlBar::CreateDockContext()
{
    return new VXDockContext(this);
}

void VXControlBar::SetExBarStyle(DWORD dwExStyle, BOOL bRedraw)
{
    // A floating bar's mini frame switches between the four-way thick frame, for one-axis sizing,
    // and the ordinary thick frame.
    if (IsFloating()) {
        CWnd* pFrame = GetParentFrame();
        ASSERT(pFrame != nullptr);
        if (pFrame != nullptr) {
            if (dwExStyle & CBRS_EX_ONEAXISSIZE)
                pFrame->ModifyStyle(0, MFS_4THICKFRAME);
            else
                pFrame->ModifyStyle(MFS_4THICKFRAME, WS_THICKFRAME | MFS_THICKFRAME);
        }
    }
    // Children are recorded afresh only when the bit turns on. Positions recorded earlier are kept
    // while the bit stays on and are freed whenever it is off.
    if (!((m_dwExStyle & CBRS_EX_RECORDCHILDREN) && (dwExStyle & CBRS_EX_RECORDCHILDREN))) {
        if (dwExStyle & CBRS_EX_RECORDCHILDREN)
            RecordChildPositions();
        else
            FreeChildPositions();
    }
    if (dwExStyle != m_dwExStyle && bRedraw && m_hWnd)
        SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOACTIVATE);
    m_dwExStyle = dwExStyle;
}

void VXControlBar::ModifyExBarStyle(DWORD dwRemove, DWORD dwAdd, BOOL bRedraw)
{
    // Example: style 0x3 with remove 0x1 and add 0x4 gives 0x6.
    SetExBarStyle((m_dwExStyle & ~dwRemove) | dwAdd, bRedraw);
}

CSize VXControlBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    // The stretch flag is ignored here, and the remembered docked size for the orientation is
    // returned.
    return bHorz ? m_szMRUHorzDock : m_szMRUVertDock;
}

CSize VXControlBar::CalcDynamicLayout(int nLength, DWORD nMode)
{
    // With LM_COMMIT, the length is remembered for the mode's state before any size is returned.
    if (nMode & LM_COMMIT) {
        // A stretched length is first scaled by the bar's share of the row. Example: length 400
        // with share 0.25 commits 100.
        if (nMode & LM_STRETCH)
            nLength = static_cast<int>(nLength * m_fPctWidth);
        const bool bLengthY = (nMode & LM_LENGTHY) != 0;
        // LM_LENGTHY picks the height, otherwise the width, of the remembered size for horizontal
        // docking, vertical docking or floating. A floating width also goes to m_nMRUWidth.
        if (nMode & LM_HORZDOCK)
            (bLengthY ? m_szMRUHorzDock.cy : m_szMRUHorzDock.cx) = nLength;
        else if (nMode & LM_VERTDOCK)
            (bLengthY ? m_szMRUVertDock.cy : m_szMRUVertDock.cx) = nLength;
        else if (bLengthY)
            m_szMRUFloat.cy = nLength;
        else
            m_szMRUFloat.cx = m_nMRUWidth = nLength;
    }
    // Docked modes answer through CalcFixedLayout, so an override of it changes this path too.
    // Floating returns the floating size.
    if (nMode & (LM_HORZDOCK | LM_VERTDOCK))
        return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZ) != 0);
    return m_szMRUFloat;
}

void VXControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

void VXControlBar::DoPaint(CDC* pDC)
{
    ASSERT(m_hWnd != nullptr && pDC != nullptr);
    CRect rect;
    GetClientRect(&rect);
    DrawBorders(pDC, rect);
}

void VXControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    // Without border bits, the rectangle is left unchanged.
    if (!(m_dwStyle & CBRS_BORDER_ANY))
        return;
    // The rectangle must be client-relative, since VXBarBorderLines draws from (0, 0).
    ASSERT(rect.left == 0 && rect.top == 0);
    // Flat bars draw no lines. Each bordered side gives up one pixel, and the gripper, when the
    // bar has one, goes into what remains.
    if (m_dwExStyle & CBRS_EX_FLAT) {
        VXDeflateBorderSides(rect, m_dwStyle, 1, 1);
        if (m_dwExStyle & CBRS_EX_GRIPPER)
            DrawGripper(pDC, rect);
        return;
    }
    // Without 3-D borders the lines take the face colour, so the bar looks borderless but keeps its size.
    const bool b3D = (m_dwExStyle & CBRS_EX_3DBORDERS) != 0;
    // With 3-D borders, dark lines take the shadow colour in the 3-D look and the window frame
    // colour otherwise.
    const COLORREF clrDark = !b3D ? g_AuxData.clrBtnFace : g_AuxData.bWin95 ? g_AuxData.clrBtnShadow
                                                                             : g_AuxData.clrWindowFrame;
    const COLORREF clrLight = b3D ? g_AuxData.clrBtnHilite : g_AuxData.clrBtnFace;
    for (const VXBorderLine& line : VXBarBorderLines(rect, m_dwStyle, g_AuxData.cyBorder2))
        pDC->FillSolidRect(&line.rect, line.bDark ? clrDark : clrLight);
    // The rectangle is left as the area inside the borders, for the caller to keep drawing in.
    VXDeflateBorderSides(rect, m_dwStyle, g_AuxData.cxBorder2, g_AuxData.cyBorder2);
}

VXGripperMetrics VXControlBar::GripperMetrics(BOOL bHorz) const
{
    const VXBarGripper& g = m_gripper;
    // A bar docked along a horizontal row uses the x metrics, and any other bar uses the y
    // metrics.
    if (bHorz)
        return {{g.m_cxGapBefore, g.m_cxLine1, g.m_cxGapBetween, g.m_cxLine2, g.m_cxGapAfter}};
    return {{g.m_cyGapBefore, g.m_cyLine1, g.m_cyGapBetween, g.m_cyLine2, g.m_cyGapAfter}};
}

void VXControlBar::DrawGripper(CDC* pDC, const CRect& rect)
{
    ASSERT(m_dwExStyle & CBRS_EX_GRIPPER);
    // Floating bars get no gripper, and their gadget rectangles keep their last values.
    if (IsFloating())
        return;
    const BOOL bHorz = IsHorzDocked();
    const VXGripperMetrics metrics = GripperMetrics(bHorz);
    CRect band = VXGripperBand(rect, bHorz, metrics, m_gripper.m_nInset);
    // The hide gadget is placed first and the expand gadget second. Each placement moves the band
    // past its square, so the gadgets stack from the band's start and the lines fill the rest.
    if (m_dwExStyle & CBRS_EX_HIDEBUTTON) {
        m_rcHideButton = VXPlaceGadget(band, bHorz, metrics);
        pDC->Draw3dRect(&m_rcHideButton, g_AuxData.clrBtnHilite, g_AuxData.clrBtnShadow);
    }
    if (m_dwExStyle & CBRS_EX_EXPANDBUTTON) {
        UpdateExpandButton(bHorz);
        m_rcExpandButton = VXPlaceGadget(band, bHorz, metrics);
        if (m_bExpandButtonDown)
            DrawExpandButtonPressed(pDC);
        else
            DrawExpandButton(pDC);
    }
    CRect first, second;
    VXGripperLines(band, bHorz, metrics, first, second);
    pDC->Draw3dRect(&first, g_AuxData.clrBtnHilite, g_AuxData.clrBtnShadow);
    pDC->Draw3dRect(&second, g_AuxData.clrBtnHilite, g_AuxData.clrBtnShadow);
}

BOOL VXControlBar::IsHorzDocked() const
{
    // The orientation comes from the bar's style bits.
    return (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
}

void VXControlBar::GetInsideRect(CRect& rect) const
{
    GetClientRect(&rect);
    const int nInset = m_gripper.m_nInset;
    // A docked gripper takes the leading edge plus the inset on the other three sides. Margins are
    // used only when there is no docked gripper.
    if ((m_dwExStyle & CBRS_EX_GRIPPER) && !IsFloating()) {
        if (IsHorzDocked()) {
            rect.left += m_gripper.GetHorzWidth();
            rect.top += nInset;
        } else {
            rect.top += m_gripper.GetVertHeight();
            rect.left += nInset;
        }
        rect.right -= nInset;
        rect.bottom -= nInset;
    } else if (m_dwExStyle & CBRS_EX_MARGINS) {
        rect.left += m_rcMargins.left;
        rect.top += m_rcMargins.top;
        rect.right -= m_rcMargins.right;
        rect.bottom -= m_rcMargins.bottom;
    }
}

void VXControlBar::AdjustRectForGripper(CRect& rect, BOOL bHorz) const
{
    ASSERT(m_dwExStyle & CBRS_EX_GRIPPER);
    if (bHorz)
        rect.left += m_gripper.GetHorzWidth();
    else
        rect.top += m_gripper.GetVertHeight();
}

void VXControlBar::CalcInsideRect(CRect& rect, BOOL bHorz, BOOL bVertGripper) const
{
    // Bars that are not flat use the base class's border arithmetic unchanged.
    if (!(m_dwExStyle & CBRS_EX_FLAT)) {
        CControlBar::CalcInsideRect(rect, bHorz);
        return;
    }
    VXDeflateBorderSides(rect, m_dwStyle, 1, 1);
    const bool bGripper = (m_dwExStyle & CBRS_EX_GRIPPER) && !IsFloating();
    if (bHorz) {
        if (bGripper)
            AdjustRectForGripper(rect, TRUE);
        else
            rect.left += m_cxLeftBorder;
        rect.top += m_cyTopBorder;
        rect.right -= m_cxRightBorder;
        rect.bottom -= m_cyBottomBorder;
    } else {
        // A vertical bar uses the border widths turned: top on the left, left on the top, bottom
        // on the right and right on the bottom. The gripper gets room only when bVertGripper asks
        // for it.
        rect.left += m_cyTopBorder;
        if (bGripper && bVertGripper)
            AdjustRectForGripper(rect, FALSE);
        else
            rect.top += m_cxLeftBorder;
        rect.right -= m_cyBottomBorder;
        rect.bottom -= m_cxRightBorder;
    }
}

void VXControlBar::EraseNonClient()
{
    // A window DC reaches the non-client frame. The client area is clipped out below.
    CWindowDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    ScreenToClient(&rectWindow);
    // This moves the client rectangle into window coordinates, whose origin is the window's
    // top-left corner.
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    dc.ExcludeClipRect(&rectClient);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    // The bar's colour first: a control's own erasing (a toolbar's) may leave the margins around its
    // client area alone, which would then show whatever lay there before (black on a new window).
    dc.FillSolidRect(&rectWindow, g_AuxData.clrBtnFace);
    DrawBorders(&dc, rectWindow);
    dc.IntersectClipRect(&rectWindow);
    // WM_ERASEBKGND is sent with the same window DC, still clipped to exclude the client area, so
    // the bar's own erasing reaches only the non-client strip.
    SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC));
}

void VXControlBar::RecordChildPositions()
{
    // Any earlier recording is replaced.
    FreeChildPositions();
    m_pChildPositions = new CArray<VXChildPosition, const VXChildPosition&>;
    // Entry 0 is not a child. It holds the client rectangle that the children's proportions are
    // measured against.
    VXChildPosition first = {nullptr, CRect(0, 0, 0, 0)};
    GetClientRect(&first.rect);
    m_pChildPositions->Add(first);
    // Only direct children are recorded, in z-order, each in client coordinates.
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        VXChildPosition entry = {hChild, CRect(0, 0, 0, 0)};
        ::GetWindowRect(hChild, &entry.rect);
        ScreenToClient(&entry.rect);
        m_pChildPositions->Add(entry);
    }
}

void VXControlBar::FreeChildPositions()
{
    if (m_pChildPositions == nullptr)
        return;
    m_pChildPositions->RemoveAll();
    delete m_pChildPositions;
    m_pChildPositions = nullptr;
}

CPoint VXControlBar::InsideOrigin(int& cx, int& cy) const
{
    // This reduces cx and cy to the inside size and returns the inside's top-left corner. Example:
    // a horizontal gripper 17 wide, inset 3 and a 200 by 40 bar give origin (17, 3) and a size of
    // 180 by 34.
    CPoint origin(0, 0);
    const int nInset = m_gripper.m_nInset;
    if (m_dwExStyle & CBRS_EX_GRIPPER) {
        if (IsHorzDocked()) {
            origin = CPoint(m_gripper.GetHorzWidth(), nInset);
            cx -= m_gripper.GetHorzWidth() + nInset;
            cy -= 2 * nInset;
        } else {
            origin = CPoint(nInset, m_gripper.GetVertHeight());
            cx -= 2 * nInset;
            cy -= m_gripper.GetVertHeight() + nInset;
        }
    } else if (m_dwExStyle & CBRS_EX_MARGINS) {
        // With margins, the origin stays (0, 0). OnSize and ScaleChildren add the margins'
        // top-left themselves.
        cx -= m_rcMargins.left + m_rcMargins.right;
        cy -= m_rcMargins.top + m_rcMargins.bottom;
    }
    // The size is never negative, even when the bar is smaller than its gripper or margins.
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    return origin;
}

void VXControlBar::OnSize(UINT nType, int cx, int cy)
{
    // Minimised or empty sizes lay nothing out but still reach the base class.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0) {
        CPoint origin = InsideOrigin(cx, cy);
        // Recorded positions take precedence over filling with a child, and a floating bar is
        // never filled.
        if ((m_dwExStyle & CBRS_EX_RECORDCHILDREN) && m_pChildPositions != nullptr)
            ScaleChildren(cx, cy, origin);
        else if ((m_dwExStyle & CBRS_EX_FILLCHILD) && !IsFloating())
            FillWithChild(cx, cy, (m_dwExStyle & CBRS_EX_GRIPPER) ? origin
                                  : (m_dwExStyle & CBRS_EX_MARGINS) ? m_rcMargins.TopLeft()
                                                                     : CPoint(0, 0));
    }
    CControlBar::OnSize(nType, cx, cy);
}

void VXControlBar::ScaleChildren(int cx, int cy, CPoint ptOrigin)
{
    // With both a gripper and margins, the margins' offset is added on top of the gripper origin.
    if (m_dwExStyle & CBRS_EX_MARGINS)
        ptOrigin.Offset(m_rcMargins.left, m_rcMargins.top);
    const int nCount = static_cast<int>(m_pChildPositions->GetSize());
    const CSize szRecorded = (*m_pChildPositions)[0].rect.Size();
    UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (s_bOptimizeRedraw)
        nFlags |= SWP_NOREDRAW;
    // BeginDeferWindowPos is given at least 1, even when only the client entry was recorded.
    HDWP hdwp = ::BeginDeferWindowPos(nCount > 1 ? nCount - 1 : 1);
    for (int i = 1; i < nCount && hdwp != nullptr; ++i) {
        const VXChildPosition& entry = (*m_pChildPositions)[i];
        CRect rc;
        // A recorded client size of 0 in either direction stops the loop. Children deferred before
        // that are still applied.
        if (!VXScaleChildRect(entry.rect, szRecorded, cx, cy, ptOrigin, rc))
            break;
        hdwp = ::DeferWindowPos(hdwp, entry.hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), nFlags);
        if (hdwp == nullptr)
            TRACE("Warning: DeferWindowPos failed - low system resources.  Code=0x%x\n", static_cast<unsigned>(::GetLastError()));
    }
    // The deferral is ended only while its handle is still live.
    if (hdwp != nullptr && !::EndDeferWindowPos(hdwp))
        TRACE("Warning: DeferWindowPos failed - low system resources.  Code=0x%x\n", static_cast<unsigned>(::GetLastError()));
    // SWP_NOREDRAW may have held back painting, so a floating bar is invalidated and erased whole
    // afterwards.
    if (IsFloating())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void VXControlBar::FillWithChild(int cx, int cy, CPoint ptOrigin)
{
    // Only the first child in z-order is sized, and any others stay where they are.
    HWND hChild = ::GetWindow(m_hWnd, GW_CHILD);
    if (hChild == nullptr)
        return;
    if (::GetWindow(hChild, GW_HWNDNEXT) != nullptr)
        TRACE("More than one toplevel child of this control bar. Which one should be sized to fit?\n");
    UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (s_bOptimizeRedraw)
        nFlags |= SWP_NOREDRAW;
    if (!::SetWindowPos(hChild, nullptr, ptOrigin.x, ptOrigin.y, cx, cy, nFlags))
        TRACE("Warning: SetWindowPos failed - low system resources.  Code=0x%x\n", static_cast<unsigned>(::GetLastError()));
}

void VXControlBar::OnDestroy()
{
    // m_pDockSite is read before the base class's OnDestroy runs, for use after it.
    CFrameWnd* pFrame = m_pDockSite;
    if (!IsDockBar() && pFrame != nullptr) {
        // Every dock bar of the frame, not only the one holding the bar: a bar that moved between dock
        // bars may still be listed in another.
        for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
            CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
            // dynamic_cast picks out only the dock bars that keep a repaint list, and every
            // occurrence of this bar is removed from each.
            if (VXBarRepaintList* pList = dynamic_cast<VXBarRepaintList*>(pBar))
                VXRemoveAllOccurrences(pList->m_arrRepaint, this);
        }
    }
    FreeChildPositions();
    CControlBar::OnDestroy();
    // The frame's layout is recalculated later, and only while the frame's window still exists.
    if (pFrame != nullptr && ::IsWindow(pFrame->m_hWnd))
        pFrame->DelayRecalcLayout();
}

BOOL VXControlBar::OnEraseBkgnd(CDC* pDC)
{
    // With margins, the four strips between the clip box and the inside rectangle are painted in
    // the face colour, and then the base class erases as usual.
    if (m_dwExStyle & CBRS_EX_MARGINS) {
        CRect rcClip;
        pDC->GetClipBox(&rcClip);
        CRect rcInside;
        GetInsideRect(rcInside);
        CBrush brush(::GetSysColor(COLOR_BTNFACE));
        pDC->FillRect(CRect(rcClip.left, rcClip.top, rcClip.right, rcInside.top), &brush);
        pDC->FillRect(CRect(rcClip.left, rcInside.bottom, rcClip.right, rcClip.bottom), &brush);
        pDC->FillRect(CRect(rcClip.left, rcClip.top, rcInside.left, rcClip.bottom), &brush);
        pDC->FillRect(CRect(rcInside.right, rcClip.top, rcClip.right, rcClip.bottom), &brush);
    }
    return CControlBar::OnEraseBkgnd(pDC);
}
