// The docking side of CFrameWnd: dock bars on its edges, docking and floating bars, the dock test of a
// dragged rectangle, floating frames, and saving and restoring the bar layout.
#include "classlib/win/FrameWnd.h"

#include "classlib/win/ControlBar.h"
#include "classlib/win/DockContext.h"
#include "classlib/win/DockState.h"
#include "classlib/win/MiniFrame.h"

namespace {
// Dock bars in the order in which they take their slices: top and bottom span the whole width.
const struct {
    // The id the dock bar is created with, and later found by through GetControlBar.
    UINT nID;
    // The alignment bit names the frame edge, is tested against a caller's or a bar's dock style,
    // and is what CanDock returns.
    DWORD dwStyle;
} kDockBars[] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT},
};
}  // namespace

// Also sets the floating frame class that CreateFloatingFrame uses. Only the edges named in
// dwDockStyle get a dock bar.
void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    ASSERT((dwDockStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI)) == 0);
    m_pFloatingFrameClass = RUNTIME_CLASS(CMiniDockFrameWnd);
    for (const auto& dock : kDockBars) {
        // An edge that was not asked for, or that already has its dock bar, is skipped, so a
        // second call with the same style creates nothing.
        if (!(dwDockStyle & dock.dwStyle) || GetControlBar(dock.nID))
            continue;
        auto* pDock = new CDockBar;
        pDock->m_bAutoDelete = TRUE;
        if (!pDock->Create(this, WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CHILD | WS_VISIBLE | dock.dwStyle, dock.nID)) {
            // The dock bar that failed to create is freed before the exception leaves.
            delete pDock;
            AfxThrowResourceException();
        }
    }
}

// Edges are tried in kDockBars order, so where a rectangle overlaps both the top and the left dock
// bar, top wins. Returns the edge's alignment bit, and the dock bar through ppDockBar, or 0 when
// no visible dock bar is hit.
DWORD CFrameWnd::CanDock(CRect rect, DWORD dwDockStyle, CDockBar** ppDockBar)
{
    for (const auto& dock : kDockBars) {
        if (!(dwDockStyle & dock.dwStyle))
            continue;
        auto* pDockBar = dynamic_cast<CDockBar*>(GetControlBar(dock.nID));
        if (!pDockBar || !pDockBar->IsWindowVisible())
            continue;
        CRect rectBar;
        pDockBar->GetWindowRect(&rectBar);
        // An empty dock bar still catches a rectangle that touches its edge.
        if (rectBar.Width() == 0)
            rectBar.right++;
        if (rectBar.Height() == 0)
            rectBar.bottom++;
        CRect rectHit;
        if (rectHit.IntersectRect(&rectBar, &rect)) {
            if (ppDockBar)
                *ppDockBar = pDockBar;
            return dock.dwStyle;
        }
    }
    return 0;
}

// With nDockBarID 0 or an id that names no dock bar, the bar goes to the first allowed edge in
// kDockBars order. A bar allowed left and bottom docks at the bottom, since bottom comes before
// left.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    CDockBar* pDockBar = nDockBarID ? dynamic_cast<CDockBar*>(GetControlBar(nDockBarID)) : nullptr;
    if (!pDockBar) {
        // The first dock bar that the bar may dock in.
        DWORD dwStyle = pBar->m_dwDockStyle & CBRS_ALIGN_ANY;
        for (const auto& dock : kDockBars) {
            if ((dwStyle & dock.dwStyle) && (pDockBar = dynamic_cast<CDockBar*>(GetControlBar(dock.nID))) != nullptr)
                break;
        }
    }
    ASSERT(pDockBar != nullptr);
    if (pDockBar)
        DockControlBar(pBar, pDockBar, lpRect);
}

// Requires EnableDocking on the bar, which makes its dock context. The layout waits for idle time
// through DelayRecalcLayout.
void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    ASSERT(pBar != nullptr && pDockBar != nullptr);
    ASSERT(pBar->m_pDockContext != nullptr);  // EnableDocking first
    // Read before docking, because docking changes pBar->m_pDockBar.
    CDockBar* pOldDockBar = pBar->m_pDockBar;
    pDockBar->DockControlBar(pBar, lpRect);
    // A floating frame left empty goes.
    if (pOldDockBar && pOldDockBar != pDockBar && pOldDockBar->m_bFloating && pOldDockBar->GetDockedCount() == 0) {
        CFrameWnd* pFloat = pOldDockBar->GetParentFrame();
        if (pFloat && pFloat != this)
            pFloat->DestroyWindow();
    }
    DelayRecalcLayout();
}

// Works like DockControlBar, except the dock bar's ReDockControlBar does the placing. With no dock
// bar, it falls back to the first allowed edge.
void CFrameWnd::ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    if (!pDockBar) {
        DockControlBar(pBar, 0u, lpRect);
        return;
    }
    CDockBar* pOldDockBar = pBar->m_pDockBar;
    pDockBar->ReDockControlBar(pBar, lpRect);
    if (pOldDockBar && pOldDockBar != pDockBar && pOldDockBar->m_bFloating && pOldDockBar->GetDockedCount() == 0) {
        CFrameWnd* pFloat = pOldDockBar->GetParentFrame();
        if (pFloat && pFloat != this)
            pFloat->DestroyWindow();
    }
    DelayRecalcLayout();
}

// Without a class set by EnableDocking, a CMiniDockFrameWnd is made. A null object, also one of a
// class that is no CMiniDockFrameWnd, throws.
CMiniDockFrameWnd* CFrameWnd::CreateFloatingFrame(DWORD dwStyle)
{
    CRuntimeClass* pClass = m_pFloatingFrameClass ? m_pFloatingFrameClass : RUNTIME_CLASS(CMiniDockFrameWnd);
    auto* pFrame = dynamic_cast<CMiniDockFrameWnd*>(pClass->CreateObject());
    if (!pFrame)
        AfxThrowMemoryException();
    if (!pFrame->Create(this, dwStyle))
        AfxThrowResourceException();  // a failed Create has already deleted the frame
    return pFrame;
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    ASSERT(pBar != nullptr);
    CMiniDockFrameWnd* pDockFrame = nullptr;
    if (pBar->IsFloating()) {
        pDockFrame = dynamic_cast<CMiniDockFrameWnd*>(pBar->m_pDockBar->GetParent());
    }
    // A bar alone in its floating frame keeps that frame and is only moved. A docked bar, or one
    // sharing a frame, gets a new frame.
    if (!pDockFrame || pDockFrame->m_wndDockBar.GetDockedCount() > 1) {
        CDockBar* pOld = pBar->m_pDockBar;
        // The bar keeps its place in its row for when it docks again.
        if (pOld && !pOld->m_bFloating)
            pOld->RemoveControlBar(pBar, -1, 1);
        pDockFrame = CreateFloatingFrame(dwStyle);
        pDockFrame->m_wndDockBar.DockControlBar(pBar);
        // The floating frame the bar came from is destroyed once it holds no bar.
        if (pOld && pOld->m_bFloating && pOld->GetDockedCount() == 0) {
            CFrameWnd* pOldFrame = pOld->GetParentFrame();
            if (pOldFrame && pOldFrame != this)
                pOldFrame->DestroyWindow();
        }
    }
    // point becomes the floating frame's top-left corner; its size comes from RecalcLayout.
    pDockFrame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pDockFrame->RecalcLayout(TRUE);
    // A hidden bar does not show its new frame.
    if (!(pBar->GetStyle() & WS_VISIBLE))
        pDockFrame->ShowWindow(SW_HIDE);
    RecalcLayout();
}

// Fills the fields only a dock bar has. The position stays (-1,-1) unless the dock bar floats, and
// then it is its frame's top-left corner.
void AfxGetDockBarInfo(CDockBar* pDockBar, CControlBarInfo* pInfo)
{
    ASSERT(pDockBar != nullptr && pInfo != nullptr);
    pInfo->m_bDockBar = TRUE;
    pInfo->m_bDocking = FALSE;
    pInfo->m_bFloating = pDockBar->m_bFloating;
    pInfo->m_bHorz = (pDockBar->m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    pInfo->m_pointPos = CPoint(-1, -1);
    if (pDockBar->m_bFloating) {
        CWnd* pFrame = pDockBar->GetParent();
        CRect rect;
        pFrame->GetWindowRect(&rect);
        pInfo->m_pointPos = rect.TopLeft();
        pInfo->m_bVisible = pFrame->IsWindowVisible();
    }
    // Ids in row order, 0 before each row; a place kept for a floating bar has 0x10000 added.
    pInfo->m_arrBarID.RemoveAll();
    for (int i = 0; i < pDockBar->m_arrBars.GetSize(); ++i) {
        void* pEntry = pDockBar->m_arrBars[i];
        CControlBar* pDocked = pDockBar->GetDockedControlBar(i);
        // A docked bar gives its id. A non-null entry with no bar docked gives that entry's value
        // plus 0x10000, so 200 becomes 65736. A null entry gives 0, the row break.
        UINT nID = pDocked ? (UINT)pDocked->GetDlgCtrlID() : (pEntry ? ((UINT)(UINT_PTR)pEntry | 0x10000) : 0u);
        pInfo->m_arrBarID.Add((void*)(UINT_PTR)nID);
    }
}

// The previous infos are cleared first. One info per bar is added, in the frame's bar list order,
// dock bars included, and the state owns them.
void CFrameWnd::GetDockState(CDockState& state) const
{
    state.Clear();
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        auto* pInfo = new CControlBarInfo;
        pBar->GetBarInfo(pInfo);
        if (auto* pDockBar = dynamic_cast<CDockBar*>(pBar))
            AfxGetDockBarInfo(pDockBar, pInfo);
        state.m_arrBarInfo.Add(pInfo);
    }
}

// Appends the listed bars to the dock bar, in order. For ids {0, 100, 0, 200} the leading 0 is
// ignored, 100 is added, and the second 0 puts a null before 200, giving 100, null, 200.
void AfxDockBarsFromInfo(CDockBar* pDockBar, const CControlBarInfo* pInfo, CFrameWnd* pFrame)
{
    ASSERT(pDockBar != nullptr && pInfo != nullptr && pFrame != nullptr);
    BOOL bNewRow = FALSE;
    for (int j = 0; j < pInfo->m_arrBarID.GetSize(); ++j) {
        UINT nID = (UINT)(UINT_PTR)pInfo->m_arrBarID[j];
        if (nID == 0) {
            bNewRow = j > 0;
            continue;
        }
        if (nID & 0x10000)
            continue;  // the place of a bar that floated: it floats again below
        CControlBar* pBar = pFrame->GetControlBar(nID);
        if (!pBar || pBar->IsDockBar())
            continue;
        // The bar first leaves the dock bar that holds it, so that no two dock bars hold it.
        if (pBar->m_pDockBar)
            pBar->m_pDockBar->RemoveControlBar(pBar);
        // A row break is added only when the array does not already end in one, so breaks never
        // double.
        if (bNewRow && pDockBar->m_arrBars[pDockBar->m_arrBars.GetSize() - 1] != nullptr)
            pDockBar->m_arrBars.Add(nullptr);
        bNewRow = FALSE;
        pDockBar->m_arrBars.Add(pBar);
        if (pBar->GetParent() != pDockBar)
            pBar->SetParent(pDockBar);
        pBar->m_pDockBar = pDockBar;
        // The bar takes the dock bar's edge, and is marked floating only when that dock bar
        // floats.
        pBar->SetBarStyle((pBar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) |
                          (pDockBar->m_dwStyle & CBRS_ALIGN_ANY) | (pDockBar->m_bFloating ? CBRS_FLOATING : 0));
    }
}

// Dock bars are rebuilt first, so bars already sit in their rows when SetBarInfo gives them their
// settings. Infos for ids the frame no longer has are skipped.
void CFrameWnd::SetDockState(const CDockState& state)
{
    // Bars first go to the dock bars named in the state, row by row.
    for (int i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
        auto* pInfo = static_cast<CControlBarInfo*>(state.m_arrBarInfo[i]);
        if (!pInfo->m_bDockBar)
            continue;
        CDockBar* pDockBar = nullptr;
        if (pInfo->m_bFloating) {
            // Each saved floating dock bar gets a new frame at its saved position: a horizontal
            // one is created with CBRS_ALIGN_TOP, a vertical one with CBRS_ALIGN_LEFT.
            CMiniDockFrameWnd* pFrame = CreateFloatingFrame(pInfo->m_bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
            pFrame->SetWindowPos(nullptr, pInfo->m_pointPos.x, pInfo->m_pointPos.y, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            pDockBar = &pFrame->m_wndDockBar;
        } else {
            pDockBar = dynamic_cast<CDockBar*>(GetControlBar(pInfo->m_nBarID));
        }
        if (!pDockBar)
            continue;
        AfxDockBarsFromInfo(pDockBar, pInfo, this);
        // The floating frame sizes itself to its new bars, then hides if it was saved hidden.
        if (pInfo->m_bFloating) {
            CFrameWnd* pFrame = pDockBar->GetParentFrame();
            pFrame->RecalcLayout();
            if (!pInfo->m_bVisible)
                pFrame->ShowWindow(SW_HIDE);
        }
    }
    // Then each bar takes back its own settings and visibility.
    for (int i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
        auto* pInfo = static_cast<CControlBarInfo*>(state.m_arrBarInfo[i]);
        if (pInfo->m_bDockBar)
            continue;
        CControlBar* pBar = GetControlBar(pInfo->m_nBarID);
        if (pBar)
            pBar->SetBarInfo(pInfo, this);
    }
    // One layout of the frame once every bar is in place.
    RecalcLayout();
}

// The state lives only for this call, so its infos are freed on return.
void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName)
{
    CDockState state;
    state.LoadState(lpszProfileName);
    SetDockState(state);
}

// Collects the current layout into a temporary state, then writes it under the profile name.
void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const
{
    CDockState state;
    GetDockState(state);
    state.SaveState(lpszProfileName);
}
