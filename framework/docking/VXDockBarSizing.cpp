// VXDockBar's sizers: cursors, hit tests, drag limits, and turning a sizer's displacement into row
// thicknesses, bar lengths and shares.
#include "docking/VXDockBar.h"

#include "docking/DockSizerMath.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBar.h"
#include "docking/VXDockBarKinds.h"
#include "docking/VXDockBarSizer.h"

namespace {

// Loads one split cursor from the program's resources; without it the system's sizing cursor serves.
HCURSOR LoadSplitCursor(UINT nID, LPCTSTR lpszSystemCursor)
{
    // AfxGetResourceHandle names the module the class library currently loads resources from, so
    // the split cursor must be in that module for it to be found.
    HCURSOR hCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
    if (hCursor == nullptr) {
        TRACE("Warning: split cursor %u is missing from the resources; using the system's sizing cursor.\n", nID);
        // With no instance handle, LoadCursor loads a predefined system cursor, here the sizing
        // cursor passed by the caller.
        hCursor = ::LoadCursor(nullptr, lpszSystemCursor);
    }
    return hCursor;
}

// The length along a row of a bar's size in its layout mode.
int AlongOf(DWORD dwMode, CSize size)
{
    // For example, a bar whose layout size is 200 x 24 gives 200 in a mode that includes LM_HORZ
    // and 24 otherwise.
    return (dwMode & LM_HORZ) ? size.cx : size.cy;
}

DWORD ResizeMode(const CControlBar* pBar)
{
    DWORD dwMode = VXDockBar::GetBarLayoutMode(pBar);
    // Only a mode exactly equal to LM_VERTDOCK gets LM_LENGTHY, so the length asked of the bar is
    // read as a height, matching AlongOf, which reads cy for any mode without LM_HORZ; all other
    // modes pass through unchanged.
    return dwMode == LM_VERTDOCK ? (dwMode | LM_LENGTHY) : dwMode;
}

}  // namespace

int VXDockBar::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CControlBar::OnCreate(lpcs) == -1)
        return -1;
    // The cursors live in the shared g_AuxData, so only the first dock bar created loads them and
    // later ones reuse the handles.
    if (g_AuxData.hcurHSplitBar == nullptr)
        g_AuxData.hcurHSplitBar = LoadSplitCursor(VX_IDC_HSPLITBAR, IDC_SIZEWE);
    if (g_AuxData.hcurVSplitBar == nullptr)
        g_AuxData.hcurVSplitBar = LoadSplitCursor(VX_IDC_VSPLITBAR, IDC_SIZENS);
    return 0;
}

BOOL VXDockBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Returning TRUE keeps default handling from resetting the cursor on each WM_SETCURSOR, which
    // would fight the cursor OnMouseMove chose.
    if (nHitTest == HTCLIENT && pWnd == this)
        return TRUE;  // OnMouseMove sets it
    return CDockBar::OnSetCursor(pWnd, nHitTest, message);
}

void VXDockBar::OnMouseMove(UINT nFlags, CPoint point)
{
    VXDockBarSizer* pSizer = SizerFromPoint(point);
    if (pSizer)
        ::SetCursor(pSizer->m_nOrientation == VXSIZER_VERT ? g_AuxData.hcurHSplitBar : g_AuxData.hcurVSplitBar);
    else
        ::SetCursor(g_AuxData.hcurArrow);
    CDockBar::OnMouseMove(nFlags, point);
}

void VXDockBar::OnLButtonDown(UINT, CPoint point)
{
    // A press outside every sizer does nothing, and the base class never sees the button-down.
    if (VXDockBarSizer* pSizer = SizerFromPoint(point))
        TrackSizer(pSizer, point);
}

VXDockBarSizer* VXDockBar::SizerFromPoint(CPoint point)
{
    // Searching from the last sizer back means that where sizer rectangles overlap, the one added
    // last takes the hit.
    for (int i = (int)m_arrSizers.GetSize() - 1; i >= 0; --i)
        if (GetSizer(i)->m_rect.PtInRect(point))
            return GetSizer(i);
    return nullptr;
}

void VXDockBar::TrackSizer(VXDockBarSizer* pSizer, CPoint point)
{
    ASSERT(pSizer != nullptr);
    CFrameWnd* pFrame = GetParentFrame();
    ASSERT(pFrame != nullptr);
    if (pSizer == nullptr || pFrame == nullptr)
        return;
    // The limits are recomputed from the current layout on every press, just before tracking, and
    // stored in the sizer's m_nMin and m_nMax.
    CalcSizerLimits(pSizer);
    int nDelta = pSizer->Track(this, point.x, point.y, pFrame);
    // A zero displacement leaves the layout untouched and asks for no relayout.
    if (nDelta != 0) {
        MoveSizer(pSizer, nDelta);
        // DelayRecalcLayout marks the frame for layout later instead of laying it out at once.
        pFrame->DelayRecalcLayout();
    }
}

void VXDockBar::CalcSizerLimits(VXDockBarSizer* pSizer)
{
    ASSERT(pSizer != nullptr);
    VXDockArray arr = BuildDockArray();
    VXSizerLimits limits;
    if (pSizer->m_bBetweenBars) {
        int nBefore = 0, nAfter = 0;
        // A sizer between bars is limited by how many bars lie before and after it in the dock
        // array and by this bar's client area.
        CountBarsAroundSizer(arr, pSizer->m_nIndex, &nBefore, &nAfter);
        CRect rectClient;
        GetClientRect(&rectClient);
        limits = CalcBetweenSizerLimits(rectClient, pSizer->m_nOrientation, nBefore, nAfter);
    } else {
        const int nThickness = CalcRowThickness(pSizer->m_nIndex);
        CRect rectFree(0, 0, 0, 0);
        if (CWnd* pMain = GetTopLevelParent()) {
            // reposQuery with rectFree asks the top-level window which area would remain for its
            // pane once all bars are placed, without moving any; the result is in that window's
            // client coordinates and is carried through screen coordinates into this dock bar's.
            pMain->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rectFree, nullptr, TRUE);
            pMain->ClientToScreen(&rectFree);
            ScreenToClient(&rectFree);
        }
        limits = CalcRowSizerLimits(DockSideFromStyle(m_dwStyle), pSizer->m_rect, nThickness, rectFree);
    }
    pSizer->m_nMin = limits.nMin;
    pSizer->m_nMax = limits.nMax;
}

void VXDockBar::MarkRowToolBarsForRepaint(CControlBar* pBar)
{
    CPtrList list;
    // Nothing is marked when the bar's row cannot be gathered; of the row's bars only the custom
    // toolbars are queued for repainting.
    if (!GetRowBars(list, pBar))
        return;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        auto* pRowBar = static_cast<CControlBar*>(list.GetNext(pos));
        if (VXIsCustomToolBar(pRowBar))
            AddToRepaintList(pRowBar);
    }
}

int VXDockBar::ResizeBarInRow(CControlBar* pBar, int nDelta, int nRowSize)
{
    if (pBar == nullptr)
        return nDelta;
    const DWORD dwMode = ResizeMode(pBar);
    VXDockEntry entry = VXDockBarEntry(pBar, this);
    int nLength = AlongOf(dwMode, pBar->CalcDynamicLayout(-1, dwMode));
    // The position argument is ignored: the lambda always commits pBar at the wanted length and
    // returns the length the bar actually took, which may be shorter or longer than asked.
    auto commit = [pBar, dwMode](int, int nWanted) {
        return AlongOf(dwMode, pBar->CalcDynamicLayout(nWanted, dwMode | LM_COMMIT));
    };
    int nLeft = ::ResizeBarInRow(entry, nLength, nDelta, nRowSize, m_fMinShare, commit);
    if (auto* pVX = dynamic_cast<VXControlBar*>(pBar))
        pVX->m_fPctWidth = entry.fShare;
    return nLeft;
}

void VXDockBar::MoveSizer(VXDockBarSizer* pSizer, int nDelta)
{
    ASSERT(pSizer != nullptr);
    m_bDeferRepaint = TRUE;
    const int nIndex = pSizer->m_nIndex;
    // The sizer's index must name a slot of the bar array; otherwise nothing moves.
    if (nIndex < 0 || nIndex >= m_arrBars.GetSize())
        return;
    MarkRowToolBarsForRepaint(GetDockedControlBar(nIndex));
    if (!pSizer->m_bBetweenBars) {
        // A sizer at the edge of a row only changes that row's thickness, with the displacement's
        // sign turned by the dock side.
        ChangeRowThickness(nIndex, RowSizerThicknessDelta(DockSideFromStyle(m_dwStyle), nDelta));
        return;
    }
    CRect rectWnd;
    GetWindowRect(&rectWnd);
    VXDockArray arr = BuildDockArray();
    const int nRowSize =
        SizerRowSize(arr, nIndex, pSizer->m_nOrientation == VXSIZER_VERT ? rectWnd.Width() : rectWnd.Height());
    std::vector<int> lengths(arr.size(), 0);
    // Every slot's current length is read with a length of -1; slots holding no bar keep a length
    // of 0.
    for (int i = 0; i < (int)arr.size(); ++i)
        if (CControlBar* pBar = GetDockedControlBar(i))
            lengths[i] = AlongOf(ResizeMode(pBar), pBar->CalcDynamicLayout(-1, ResizeMode(pBar)));
    auto commit = [this](int nPos, int nWanted) {
        CControlBar* pBar = GetDockedControlBar(nPos);
        return AlongOf(ResizeMode(pBar), pBar->CalcDynamicLayout(nWanted, ResizeMode(pBar) | LM_COMMIT));
    };
    // MoveBetweenSizer returns the positions of the bars it resized, and each of them is queued
    // for repainting.
    for (int nPos : MoveBetweenSizer(arr, lengths, nIndex, nDelta, nRowSize, m_fMinShare, commit))
        AddToRepaintList(GetDockedControlBar(nPos));
    // The changed dock array is written back to the dock bar.
    ApplyDockArray(arr, TRUE);
}
