// VXDockBar's layout: shares, row normalisation, and CalcFixedLayout, which measures the bars, has
// DockRowLayout place them and moves their windows in one deferred batch.
#include "docking/VXDockBar.h"

#include "classlib/win/DockContext.h"
#include "docking/DockRowLayout.h"
#include "docking/DockShares.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBar.h"
#include "docking/VXDockBarKinds.h"
#include "docking/VXDockBarSizer.h"

// The minimum share depends on the client size, so it is recomputed before every use; with no
// window yet the rectangle stays 0 by 0. A bar aligned neither left nor right, including one with
// no alignment, counts as horizontal.
void VXDockBar::CalcMinShare()
{
    CRect rect(0, 0, 0, 0);
    if (m_hWnd)
        GetClientRect(&rect);
    const BOOL bHorz = !(m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT));
    m_fMinShare = ::CalcMinShare(bHorz, rect.Width(), rect.Height());
}

// Only VXControlBar carries a share (m_fPctWidth), so any other bar takes none of the amount and
// fAmount comes back whole for the caller to place elsewhere.
float VXDockBar::AddToShare(float fAmount, CControlBar* pBar)
{
    auto* pVX = dynamic_cast<VXControlBar*>(pBar);
    if (pVX == nullptr)
        return fAmount;
    return ::AddToShare(pVX->m_fPctWidth, fAmount, m_fMinShare);
}

// Works on a copy of the bars as records and writes it back with ApplyDockArray. A share that no
// bar could take is only traced, never raised as an error. The counts are zeroed first, so a
// caller also gets 0 and 0 from an empty row.
void VXDockBar::NormalizeRow(int nStart, CControlBar* pFavouredBar, int& nStretchCount, int& nFixedCount)
{
    nStretchCount = nFixedCount = 0;
    CalcMinShare();
    VXDockArray arr = BuildDockArray();
    VXRowCounts counts = {0, 0};
    float fLeft = ::NormalizeRow(arr, nStart, PosOf(pFavouredBar), m_fMinShare, &counts);
    if (fLeft != 0.0f)
        TRACE("VXDockBar::NormalizeRow could not find a controlbar to apply %f width overlap\n", (double)fLeft);
    ApplyDockArray(arr, TRUE);
    nStretchCount = counts.nStretch;
    nFixedCount = counts.nFixed;
}

// A sizer is matched only by its exact rectangle, so an unmoved sizer keeps its object and its
// drag limits from one layout to the next. A moved sizer gets a new object, and the old one, left
// unmarked, is deleted by SweepUnused.
void VXDockBar::AddSizer(BOOL bBetweenBars, int nOrientation, int nLeft, int nTop, int nRight, int nBottom, int nIndex)
{
    ASSERT(nOrientation == VXSIZER_HORZ || nOrientation == VXSIZER_VERT);
    const CRect rect(nLeft, nTop, nRight, nBottom);
    for (int i = 0; i < m_arrSizers.GetSize(); ++i) {
        VXDockBarSizer* pSizer = GetSizer(i);
        if (pSizer->m_rect == rect) {
            pSizer->m_bBetweenBars = bBetweenBars;
            pSizer->m_nOrientation = nOrientation;
            pSizer->m_nIndex = nIndex;
            pSizer->m_bInUse = TRUE;
            return;
        }
    }
    m_arrSizers.Add(new VXDockBarSizer(bBetweenBars, nOrientation, rect, nIndex));
}

void VXDockBar::AddRowSeparator(int nOrientation, int nLeft, int nTop, int nRight, int nBottom)
{
    ASSERT(nOrientation == VXSIZER_HORZ || nOrientation == VXSIZER_VERT);
    const CRect rect(nLeft, nTop, nRight, nBottom);
    for (int i = 0; i < m_arrSeparators.GetSize(); ++i) {
        VXDockBarSeparator* pSep = GetSeparator(i);
        if (pSep->m_rect == rect) {
            pSep->m_nOrientation = nOrientation;
            pSep->m_bInUse = TRUE;
            return;
        }
    }
    m_arrSeparators.Add(new VXDockBarSeparator(nOrientation, rect));
}

// Walks backwards so RemoveAt never shifts an entry that has not been checked yet. The arrays own
// their objects, so each one is deleted before its slot is removed.
void VXDockBar::SweepUnused()
{
    for (int i = (int)m_arrSizers.GetSize() - 1; i >= 0; --i) {
        if (!GetSizer(i)->m_bInUse) {
            delete GetSizer(i);
            m_arrSizers.RemoveAt(i);
        }
    }
    for (int i = (int)m_arrSeparators.GetSize() - 1; i >= 0; --i) {
        if (!GetSeparator(i)->m_bInUse) {
            delete GetSeparator(i);
            m_arrSeparators.RemoveAt(i);
        }
    }
}

VXDockLayoutInput VXDockBar::LayoutInput(CSize sizeAvail, CSize sizeStart, BOOL bMeasuring)
{
    CalcMinShare();
    VXDockLayoutInput in;
    in.side = DockSideFromStyle(m_dwStyle);
    in.bFloating = m_bFloating;
    in.bMeasuring = bMeasuring;
    in.sizeAvail = sizeAvail;
    in.sizeStart = sizeStart;
    in.nBorderStep = g_AuxData.bWin95 ? 2 : 1;
    // With no workbook hook set, the extra 2 pixels at the last row's edge always apply.
    in.bLastBarEdgeExtra = !(g_pfnVXIsWorkbookMode && g_pfnVXIsWorkbookMode(GetParent()));
    in.fMinShare = m_fMinShare;
    in.nFavoured = PosOf(m_pFavouredBar);
    return in;
}

namespace {

// Gives a stretch bar the length and thickness the layout placed it with.
void CommitStretchBar(CControlBar* pBar, const CRect& rect, BOOL bMeasuring)
{
    // The length along the bar is committed first. The thickness is committed only when not
    // measuring, so a size query never changes how thick the bar is.
    const DWORD dwMode = VXDockBar::GetBarLayoutMode(pBar);
    const BOOL bHorz = (dwMode & LM_HORZ) != 0;
    // Along: the width of a horizontal bar, the height of a vertical one (LM_LENGTHY).
    if (bHorz)
        pBar->CalcDynamicLayout(rect.Width(), dwMode | LM_COMMIT);
    else
        pBar->CalcDynamicLayout(rect.Height(), dwMode | LM_COMMIT | LM_LENGTHY);
    if (bMeasuring)
        return;
    if (bHorz)
        pBar->CalcDynamicLayout(rect.Height(), dwMode | LM_COMMIT | LM_LENGTHY);
    else
        pBar->CalcDynamicLayout(rect.Width(), dwMode | LM_COMMIT);
}

}  // namespace

// With m_bLayoutQuery set, this only measures: bars still get their fixed-row flag and
// along-length, and sizers are recorded. It does not store m_sizeLastAvail, move windows, mark
// separators or sweep. An empty m_rectLayout falls back to the parent frame's client area.
CSize VXDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize sizeResult = CControlBar::CalcFixedLayout(bStretch, bHorz);
    CSize sizeAvail = m_rectLayout.Size();
    if (m_rectLayout.IsRectEmpty()) {
        CRect rect(0, 0, 0, 0);
        if (CWnd* pFrame = GetParentFrame())
            pFrame->GetClientRect(&rect);
        sizeAvail = rect.Size();
    }
    const BOOL bMeasuring = m_bLayoutQuery;
    const BOOL bOptimize = VXControlBar::GetOptimizeRedraw();
    if (!bMeasuring)
        m_sizeLastAvail = sizeAvail;
    const VXDockLayoutInput in = LayoutInput(sizeAvail, sizeResult, bMeasuring);

    VXDockArray arr = BuildDockArray();
    VXDockLayout layout = CalcDockLayout(arr, in);
    ApplyDockArray(arr, TRUE);

    // Asks for at least one slot, so even a dock bar with no bars gets a batch.
    HDWP hDWP = bMeasuring ? nullptr : ::BeginDeferWindowPos(std::max<int>(1, m_arrBars.GetSize()));
    if (!bMeasuring) {
        // Every sizer and separator is marked unused here. Only the ones this layout produces
        // again are re-marked by AddSizer and AddRowSeparator, and the rest are deleted by
        // SweepUnused at the end.
        for (int i = 0; i < m_arrSizers.GetSize(); ++i)
            GetSizer(i)->m_bInUse = FALSE;
        for (int i = 0; i < m_arrSeparators.GetSize(); ++i)
            GetSeparator(i)->m_bInUse = FALSE;
    }

    for (const VXDockBarPlace& place : layout.bars) {
        CControlBar* pBar = GetDockedControlBar(place.nPos);
        auto* pVX = dynamic_cast<VXControlBar*>(pBar);
        if (pVX) {
            if (place.bInFixedRow)
                pVX->m_dwExStyle |= DOCKROW_EX_IN_FIXED_ROW;
            else
                pVX->m_dwExStyle &= ~DOCKROW_EX_IN_FIXED_ROW;
        }
        if (!place.bInFixedRow)
            CommitStretchBar(pBar, place.rect, bMeasuring);
        if (!place.bMove || bMeasuring)
            continue;
        // A docked bar's new rectangle becomes its most recent dock position, where it returns
        // when it is docked again.
        if (!(pBar->m_dwStyle & CBRS_FLOATING) && pBar->m_pDockContext)
            pBar->m_pDockContext->m_rectMRUDockPos = place.rect;
        // With optimized redraw the move paints nothing. Bars in fixed rows and bars whose size
        // changed go on the repaint list instead.
        UINT nFlags = bOptimize ? SWP_NOREDRAW : 0;
        if (!place.bSizeChanged)
            nFlags |= SWP_NOSIZE;
        RepositionBarWindow(&hDWP, pBar, place.rect, nFlags);
        if (place.bInFixedRow || place.bSizeChanged)
            AddToRepaintList(pBar);
    }
    if (!bMeasuring) {
        // Delayed shows are committed only after every move is queued, so bars appear in their new
        // places.
        for (int i = 0; i < m_arrBars.GetSize(); ++i)
            if (CControlBar* pBar = GetDockedControlBar(i))
                pBar->CommitDelayedShow();
    }
    for (const VXDockSizerPlace& s : layout.sizers)
        AddSizer(s.bBetweenBars, s.nOrientation, s.rect.left, s.rect.top, s.rect.right, s.rect.bottom, s.nIndex);
    if (!bMeasuring) {
        for (const VXDockSeparatorPlace& s : layout.separators)
            AddRowSeparator(s.nOrientation, s.rect.left, s.rect.top, s.rect.right, s.rect.bottom);
        // The queued moves happen together here. A failure, or a batch that never began, is only
        // traced.
        if (hDWP == nullptr || !::EndDeferWindowPos(hDWP))
            TRACE("Warning: DeferWindowPos failed - low system resources.  Code=0x%x\n", (unsigned)::GetLastError());
        SweepUnused();
        // A negative row index means no row's thickness changed, so nothing is repainted.
        if (layout.nThicknessChanged >= 0)
            MarkRowsForRepaint(layout.nThicknessChanged);
    }

    CSize size = layout.size;
    CRect rectInside(0, 0, 0, 0);
    CControlBar::CalcInsideRect(rectInside, bHorz);
    const BOOL bDockHorz = IsHorzDockBar();
    // Adds back the borders that CalcInsideRect takes off a zero rectangle. If it removes 2 on
    // each side, rectInside becomes left 2 and right -2, and cx grows by 4. This is skipped when
    // the bar stretches that way or when the length is 0.
    if (bDockHorz && !(bStretch && bHorz) && size.cx != 0)
        size.cx += rectInside.left - rectInside.right;
    if (!bDockHorz && !(bStretch && !bHorz) && size.cy != 0)
        size.cy += rectInside.top - rectInside.bottom;
    // The favoured bar applies to one layout only.
    m_pFavouredBar = nullptr;
    return size;
}
