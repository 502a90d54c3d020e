// The docking the framework's frames share: side dock bars, docking, floating, showing bars, the repaint
// after a layout and new system colours.
#include "frames/VXFrameDockSite.h"

#include "classlib/win/MiniFrame.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBar.h"
#include "docking/VXDockBar.h"
#include "docking/VXMiniDockFrameWnd.h"
#include "frames/FrameDockMath.h"
#include "toolbars/VXBarColors.h"

// Top, bottom, left, right: CreateSideDockBars makes them in this order and ReDockBar searches
// them in it; each bar's border lies on the side that faces the client area.
const VXFrameDockSite::SideDockBar VXFrameDockSite::s_sideDockBars[4] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT},
};

namespace {
// The dock bar of a floating frame that holds its bars.
CDockBar* FloatingDockBarOf(CFrameWnd* pFrame)
{
    // A framework mini frame holds its dock bar as a member; any other floating frame is searched
    // for the child with the floating dock bar id, and a child of another class gives null.
    if (auto* pVXFrame = dynamic_cast<VXMiniDockFrameWnd*>(pFrame))
        return &pVXFrame->m_wndVXDockBar;
    return dynamic_cast<CDockBar*>(pFrame->GetDlgItem(AFX_IDW_DOCKBAR_FLOAT));
}

// Lays a floating frame out around its bars at a screen point.
void PlaceFloatingFrame(CFrameWnd* pFrame, CPoint point)
{
    // A framework mini frame lays itself out at the point in one step; any other frame is moved
    // without a size change and then laid out with notification.
    if (auto* pVXFrame = dynamic_cast<VXMiniDockFrameWnd*>(pFrame)) {
        pVXFrame->RecalcLayoutAt(point.x, point.y, TRUE);
        return;
    }
    pFrame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pFrame->RecalcLayout(TRUE);
}

int DockedVisibleCount(CDockBar* pDockBar)
{
    if (auto* pVXDockBar = dynamic_cast<VXDockBar*>(pDockBar))
        return pVXDockBar->GetDockedVisibleCount();
    return pDockBar->GetDockedVisibleCount();
}
}  // namespace

VXFrameDockSite::VXFrameDockSite(CFrameWnd* pFrame) : m_pControlBarManager(nullptr), m_pSite(pFrame) {}

VXFrameDockSite::~VXFrameDockSite()
{
    // Every bar in the list is owned here and deleted through its CControlBar pointer before the
    // list is emptied.
    POSITION pos = m_listDynamicBars.GetHeadPosition();
    while (pos)
        delete static_cast<CControlBar*>(m_listDynamicBars.GetNext(pos));
    m_listDynamicBars.RemoveAll();
}

VXControlBar* VXFrameDockSite::FindControlBarByID(UINT nID) const
{
    POSITION pos = m_pSite->m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* pBar = dynamic_cast<VXControlBar*>(static_cast<CControlBar*>(m_pSite->m_listControlBars.GetNext(pos)));
        // Bars that are not framework bars or have no window yet are skipped; with duplicate ids
        // the first one in the frame's bar list wins.
        if (pBar && pBar->m_hWnd && (UINT)pBar->GetDlgCtrlID() == nID)
            return pBar;
    }
    return nullptr;
}

void VXFrameDockSite::CreateSideDockBars(DWORD dwDockStyle, const std::function<CDockBar*()>& fnCreateDockBar)
{
    ASSERT((dwDockStyle & ~kDockStyleMask) == 0);
    for (const SideDockBar& side : s_sideDockBars) {
        // A side not asked for, or one whose dock bar the frame already has, is skipped, so
        // calling this again creates no duplicates.
        if (!(dwDockStyle & side.dwStyle & CBRS_ALIGN_ANY) || m_pSite->GetControlBar(side.nID))
            continue;
        CDockBar* pDockBar = fnCreateDockBar();
        ASSERT(pDockBar != nullptr);
        if (!pDockBar)
            AfxThrowResourceException();
        // With auto-delete set the dock bar deletes itself when its window is destroyed; the
        // explicit delete below is only for a bar whose window was never created.
        pDockBar->m_bAutoDelete = TRUE;
        if (!pDockBar->Create(m_pSite, kDockBarWndStyle | side.dwStyle, side.nID)) {
            delete pDockBar;
            AfxThrowResourceException();
        }
    }
}

CDockBar* VXFrameDockSite::SideDockBarFor(DWORD dwBarStyle) const
{
    for (const SideDockBar& side : s_sideDockBars) {
        // The side bits must match exactly: a style such as CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT
        // equals no table entry and gives null.
        if ((side.dwStyle & CBRS_ALIGN_ANY) == (dwBarStyle & CBRS_ALIGN_ANY))
            return dynamic_cast<CDockBar*>(m_pSite->GetControlBar(side.nID));
    }
    return nullptr;
}

void VXFrameDockSite::ShowBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    ASSERT(pBar != nullptr);
    if (!pBar)
        return;
    CFrameWnd* pDockFrame = pBar->GetDockingFrame();
    // The bar's frame is this frame, a floating frame it owns or a child frame inside it.
    ASSERT(pDockFrame != nullptr &&
           ::GetAncestor(pDockFrame->m_hWnd, GA_ROOTOWNER) == ::GetAncestor(m_pSite->m_hWnd, GA_ROOTOWNER));
    if (!pDockFrame)
        return;
    if (bDelay) {
        pBar->DelayShow(bShow);
        pDockFrame->DelayRecalcLayout();
    } else {
        pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                           SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE |
                               (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        // The window already is as asked, so DelayShow only cancels any contrary pending request.
        pBar->DelayShow(bShow);  // the window already is as asked: this only cancels a contrary request
        // Hiding a floating bar skips this layout because the floating frame is handled below.
        if (bShow || !pBar->IsFloating())
            pDockFrame->RecalcLayout(FALSE);
    }
    if (pBar->IsFloating()) {
        // The floating frame shows while it holds a visible bar.
        const int nCount = pBar->m_pDockBar ? DockedVisibleCount(pBar->m_pDockBar) : (bShow ? 1 : 0);
        // A count of 1 while showing means this bar is the frame's only visible one, so the hidden
        // floating frame is shown without taking activation.
        if (nCount == 1 && bShow) {
            if (bDelay) {
                pDockFrame->m_nShowDelay = SW_SHOWNA;
                pDockFrame->RecalcLayout(FALSE);
            } else {
                pDockFrame->ShowWindow(SW_SHOWNA);
            }
        } else if (nCount == 0) {
            ASSERT(!bShow);
            if (bDelay)
                pDockFrame->m_nShowDelay = SW_HIDE;
            else
                pDockFrame->ShowWindow(SW_HIDE);
        } else if (!bDelay) {
            pDockFrame->RecalcLayout(FALSE);
        }
    }
    // The dock bar records the bar so that AfterRecalcLayout repaints it after the next layout.
    if (auto* pVXDockBar = dynamic_cast<VXDockBar*>(pBar->m_pDockBar))
        pVXDockBar->MarkForRepaint(pBar);
}

void VXFrameDockSite::DockBarInto(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    auto* pVXBar = dynamic_cast<VXControlBar*>(pBar);
    ASSERT(pVXBar != nullptr && pBar->m_pDockContext != nullptr);
    // A bar that is not a framework bar is left where it is, and no begin or end notification is
    // sent.
    if (!pVXBar)
        return;
    pVXBar->OnBarBeginDock();
    if (!pDockBar)
        pDockBar = SideDockBarFor(pBar->m_dwStyle);
    ASSERT(pDockBar != nullptr);
    ASSERT(m_pSite->m_listControlBars.Find(pBar) != nullptr && pBar->m_pDockSite == m_pSite);
    if (pDockBar) {
        if (auto* pVXDockBar = dynamic_cast<VXDockBar*>(pDockBar))
            pVXDockBar->DockControlBar(pBar, lpRect);
        else
            pDockBar->DockControlBar(pBar, lpRect);
        m_pSite->DelayRecalcLayout();
    }
    pVXBar->OnBarEndDock();
}

void VXFrameDockSite::ReDockBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    auto* pVXBar = dynamic_cast<VXControlBar*>(pBar);
    ASSERT(pVXBar != nullptr && pBar->m_pDockContext != nullptr);
    if (!pVXBar)
        return;
    pVXBar->OnBarBeginDock();
    if (!pDockBar) {
        // The side that keeps the bar's place, else the side of its style.
        for (const SideDockBar& side : s_sideDockBars) {
            auto* pSide = dynamic_cast<CDockBar*>(m_pSite->GetControlBar(side.nID));
            // A place holder means the bar was docked here before; the first side in table order
            // that keeps one is used, so a re-docked bar returns to its old place.
            if (pSide && pSide->FindPlaceHolder(pBar) > 0) {
                pDockBar = pSide;
                break;
            }
        }
        if (!pDockBar)
            pDockBar = SideDockBarFor(pBar->m_dwStyle);
    }
    ASSERT(pDockBar != nullptr);
    ASSERT(m_pSite->m_listControlBars.Find(pBar) != nullptr && pBar->m_pDockSite == m_pSite);
    if (pDockBar) {
        if (auto* pVXDockBar = dynamic_cast<VXDockBar*>(pDockBar))
            pVXDockBar->ReDockControlBar(pBar, lpRect);
        else
            pDockBar->ReDockControlBar(pBar, lpRect);
        m_pSite->DelayRecalcLayout();
    }
    pVXBar->OnBarEndDock();
}

void VXFrameDockSite::DockBarAt(CControlBar* pBar, UINT nDockBarID, int nCol, int nRow, DWORD dwPosFlags,
                                float fShare, int nLength)
{
    ASSERT(pBar != nullptr && pBar->m_pDockContext != nullptr);
    if (!pBar)
        return;
    auto* pVXBar = dynamic_cast<VXControlBar*>(pBar);
    if (pVXBar)
        pVXBar->OnBarBeginDock();
    // An id of 0 takes the side from the bar's style; only a framework dock bar can dock at a
    // column and row.
    CDockBar* pDockBar = nDockBarID ? dynamic_cast<CDockBar*>(m_pSite->GetControlBar(nDockBarID))
                                    : SideDockBarFor(pBar->m_dwStyle);
    auto* pVXDockBar = dynamic_cast<VXDockBar*>(pDockBar);
    ASSERT(pVXDockBar != nullptr);
    ASSERT(m_pSite->m_listControlBars.Find(pBar) != nullptr && pBar->m_pDockSite == m_pSite);
    if (pVXDockBar) {
        if (pVXBar)
            pVXBar->m_fPctWidth = fShare;
        pBar->CalcDynamicLayout(nLength, VXDockCommitMode(pBar->m_dwStyle));
        VXDockPos pos(nCol, nRow, dwPosFlags);
        pVXDockBar->DockControlBarAt(pBar, &pos);
        m_pSite->DelayRecalcLayout();
    }
    if (pVXBar)
        pVXBar->OnBarEndDock();
}

BOOL VXFrameDockSite::MoveLoneFloatingFrame(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    CDockBar* pDockBar = pBar->m_pDockBar;
    // Every condition must hold: floating, in a floating dock bar holding exactly one bar, and the
    // dock bar sharing a side bit with dwStyle; example: a dock bar styled CBRS_ALIGN_TOP asked
    // for CBRS_ALIGN_LEFT gives FALSE.
    if (!pBar->IsFloating() || !pDockBar || !pDockBar->m_bFloating || pDockBar->GetDockedCount() != 1 ||
        !(pDockBar->m_dwStyle & dwStyle & CBRS_ALIGN_ANY))
        return FALSE;
    CFrameWnd* pFrame = pDockBar->GetParentFrame();
    ASSERT(dynamic_cast<CMiniDockFrameWnd*>(pFrame) != nullptr);
    if (!pFrame)
        return FALSE;
    PlaceFloatingFrame(pFrame, point);
    // UpdateWindow repaints the moved frame at once instead of waiting for the next paint message.
    pFrame->UpdateWindow();
    return TRUE;
}

void VXFrameDockSite::FloatBarInNewFrame(CControlBar* pBar, CPoint point, DWORD dwStyle, BOOL bRefloat)
{
    auto* pVXBar = dynamic_cast<VXControlBar*>(pBar);
    ASSERT(pVXBar != nullptr);
    if (!pVXBar)
        return;
    pVXBar->OnBarBeginFloat();
    // The bar's current style and the requested one are combined before the floating frame is
    // created, so the frame is built with the merged style.
    dwStyle = VXFloatingFrameStyle(pBar->m_dwStyle, dwStyle);
    CMiniDockFrameWnd* pFrame = m_pSite->CreateFloatingFrame(dwStyle);
    ASSERT(pFrame != nullptr);
    // Without an owner of its own the frame's messages go to the bar.
    if (!pFrame->m_hWndOwner)
        pFrame->SetOwner(pBar);
    CDockBar* pDockBar = FloatingDockBarOf(pFrame);
    ASSERT(pDockBar != nullptr);
    ASSERT(pBar->m_pDockSite == m_pSite);
    auto* pVXDockBar = dynamic_cast<VXDockBar*>(pDockBar);
    // Re-floating needs a framework dock bar; in a release build any other dock bar falls back to
    // a plain dock, which keeps no place holders.
    ASSERT(!bRefloat || pVXDockBar != nullptr);
    if (pVXDockBar) {
        if (bRefloat)
            pVXDockBar->ReDockControlBar(pBar, nullptr);
        else
            pVXDockBar->DockControlBar(pBar, nullptr);
    } else if (pDockBar) {
        pDockBar->DockControlBar(pBar, nullptr);
    }
    // A bar that sizes along both axes gets a frame that sizes in both directions.
    if (!(pVXBar->m_dwExStyle & CBRS_EX_ONEAXISSIZE))
        pFrame->ModifyStyle(MFS_4THICKFRAME, WS_THICKFRAME | MFS_THICKFRAME, SWP_NOSIZE | SWP_NOMOVE);
    PlaceFloatingFrame(pFrame, point);
    // A new frame starts hidden; it is shown only when re-floating or when the bar's window is
    // visible.
    if (bRefloat || (pBar->GetStyle() & WS_VISIBLE)) {
        pFrame->ShowWindow(SW_SHOWNA);
        pFrame->UpdateWindow();
    }
    pVXBar->OnBarEndFloat();
}

void VXFrameDockSite::BeforeRecalcLayout()
{
    std::vector<HWND> children;
    std::vector<VXLayoutChildKind> kinds;
    HWND hFirstDockBar = nullptr;
    // Children are visited in z-order from top to bottom, which is the order the class library
    // lays them out in.
    for (HWND hChild = ::GetTopWindow(m_pSite->m_hWnd); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CWnd* pChild = CWnd::FromHandlePermanent(hChild);
        VXLayoutChildKind kind = VXLAYOUT_OTHER;
        if (dynamic_cast<CDockBar*>(pChild) != nullptr)
            kind = VXLAYOUT_DOCK_BAR;
        else if (dynamic_cast<CControlBar*>(pChild) != nullptr)
            kind = VXLAYOUT_OWN_BAR;
        if (kind == VXLAYOUT_DOCK_BAR && hFirstDockBar == nullptr)
            hFirstDockBar = hChild;
        children.push_back(hChild);
        kinds.push_back(kind);
    }
    const std::vector<int> late = VXOwnBarsToLayOutFirst(kinds);
    if (late.empty())
        return;
    // The moved bars go straight above the first dock bar; when that dock bar is topmost
    // GW_HWNDPREV gives null and HWND_TOP is used instead.
    HWND hAfter = ::GetWindow(hFirstDockBar, GW_HWNDPREV);
    if (hAfter == nullptr)
        hAfter = HWND_TOP;
    for (int i : late) {
        ::SetWindowPos(children[i], hAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // Each moved bar becomes the anchor for the next, so they keep the order given back;
        // example: [top dock, bottom dock, status] with the status bar given back becomes [status,
        // top dock, bottom dock].
        hAfter = children[i];
    }
}

void VXFrameDockSite::AfterRecalcLayout()
{
    // An empty remembered client means no layout has finished yet, so the whole frame and all its
    // children are invalidated instead of only the marked bars.
    if (!m_rectLastClient.IsRectEmpty()) {
        for (CWnd* pChild = m_pSite->GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
            if (auto* pDockBar = dynamic_cast<VXDockBar*>(CWnd::FromHandlePermanent(pChild->m_hWnd)))
                pDockBar->RepaintMarkedBars();
        }
    } else {
        m_pSite->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    // reposQuery moves nothing; it only stores the client rectangle the bars leave over, which the
    // next call compares against empty.
    m_pSite->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &m_rectLastClient, nullptr, TRUE);
}

void VXFrameDockSite::OnSysColorsChanged(const std::function<void()>& fnDefault)
{
    // The shared drawing colours are refreshed first so that the default handling and the bars'
    // images both use the new values.
    g_AuxData.UpdateSysColors();
    fnDefault();
    VXUpdateBarSysColors(m_pSite);
}
