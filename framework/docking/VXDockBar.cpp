// VXDockBar: the bar array on plain records, the array queries, the repaint list, the dock bar's part of
// the frame's layout, painting and saved layouts. Layout, docking and sizers are in VXDockBarLayout.cpp,
// VXDockBarDocking.cpp and VXDockBarSizing.cpp.
#include "docking/VXDockBar.h"

#include "classlib/win/DockContext.h"
#include "classlib/win/MDI.h"
#include "docking/DockRowLayout.h"
#include "docking/DockShares.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBar.h"
#include "docking/VXControlBarInfo.h"
#include "docking/VXDockBarKinds.h"
#include "docking/VXDockBarSizer.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(VXDockBar, CDockBar)

BEGIN_MESSAGE_MAP(VXDockBar, CDockBar)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// Place holders are stored in m_arrBars as bar ids masked to 16 bits (see ApplyDockArray), so a
// non-null value below 0x10000 is an id and not a CControlBar pointer; nullptr is a row break.
BOOL IsPlaceHolderEntry(void* p)
{
    return p != nullptr && reinterpret_cast<UINT_PTR>(p) < 0x10000;
}

}  // namespace

// m_sizeLastAvail stays (0,0) until a layout records one; CalcDropRect then falls back to the
// frame's client size.
VXDockBar::VXDockBar(BOOL bFloating, BOOL bMDIChild)
    : CDockBar(bFloating), m_bMDIChild(bMDIChild), m_pLayout(nullptr), m_pFavouredBar(nullptr),
      m_bRepainting(FALSE), m_bDeferRepaint(FALSE), m_fMinShare(DOCK_DEFAULT_MIN_SHARE), m_sizeLastAvail(0, 0)
{
}

VXDockBar::~VXDockBar()
{
    // OnDestroy deletes the sizers and separators too; the arrays are emptied each time, so a
    // second call finds nothing to delete.
    DeleteSizersAndSeparators();
}

void VXDockBar::DeleteSizersAndSeparators()
{
    // Each element is cast back to its type before delete, because the CPtrArray holds only void
    // pointers.
    for (int i = 0; i < m_arrSizers.GetSize(); ++i)
        delete static_cast<VXDockBarSizer*>(m_arrSizers[i]);
    m_arrSizers.RemoveAll();
    for (int i = 0; i < m_arrSeparators.GetSize(); ++i)
        delete static_cast<VXDockBarSeparator*>(m_arrSeparators[i]);
    m_arrSeparators.RemoveAll();
}

// ---- the bar array on plain records ----

DWORD VXDockBar::GetBarLayoutMode(const CControlBar* pBar)
{
    ASSERT(pBar != nullptr);
    // A dynamic floating bar is laid out by its most recently used width, whatever its side;
    // otherwise the orientation bit chooses horizontal or vertical docking.
    if ((pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) && (pBar->m_dwStyle & CBRS_FLOATING))
        return LM_HORZ | LM_MRUWIDTH;
    if (pBar->m_dwStyle & CBRS_ORIENT_HORZ)
        return LM_HORZ | LM_HORZDOCK;
    return LM_VERTDOCK;
}

VXDockEntry VXDockBarEntry(CControlBar* pBar, CWnd* pDockBar)
{
    // A bar that is not a VXControlBar gets the one-axis style and a share of 0.
    const VXControlBar* pVX = dynamic_cast<const VXControlBar*>(pBar);
    // A bar without a window gets id 0, counts as hidden and keeps the record's default rect and
    // size.
    VXDockEntry e = VXDockEntry::Bar(pBar->m_hWnd ? (UINT)pBar->GetDlgCtrlID() : 0u,
                                     pBar->m_hWnd != nullptr && pBar->IsVisible(),
                                     pVX ? pVX->m_dwExStyle : DOCKROW_EX_ONE_AXIS, pVX ? pVX->m_fPctWidth : 0.0f);
    e.pBar = pBar;
    e.bFlatBorder = (e.dwExStyle & CBRS_EX_FLAT) && VXIsCustomToolBar(pBar);
    if (pBar->m_hWnd) {
        pBar->GetWindowRect(&e.rect);
        // The rect is in this dock bar's client coordinates only when the dock bar has a window;
        // otherwise it stays in screen coordinates.
        if (pDockBar && pDockBar->m_hWnd)
            pDockBar->ScreenToClient(&e.rect);
        DWORD dwMode = VXDockBar::GetBarLayoutMode(pBar);
        if (dwMode == LM_VERTDOCK)
            dwMode |= LM_LENGTHY;
        e.size = pBar->CalcDynamicLayout(-1, dwMode);
    }
    return e;
}

VXDockArray VXDockBar::BuildDockArray()
{
    VXDockArray arr;
    arr.reserve((size_t)m_arrBars.GetSize());
    // Records and slots match one to one, so every index in the returned array is also an index
    // into m_arrBars; callers pass these positions straight back to GetDockedControlBar and
    // MarkPosForRepaint.
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        void* p = m_arrBars[i];
        if (p == nullptr)
            arr.push_back(VXDockEntry::RowBreak());
        else if (IsPlaceHolderEntry(p))
            arr.push_back(VXDockEntry::PlaceHolder((UINT)reinterpret_cast<UINT_PTR>(p)));
        else
            arr.push_back(VXDockBarEntry(static_cast<CControlBar*>(p), this));
    }
    return arr;
}

void VXDockBar::ApplyDockArray(const VXDockArray& arr, BOOL bShares)
{
    // Every slot is overwritten below, so no stale pointer survives the resize.
    m_arrBars.SetSize((int)arr.size());
    for (int i = 0; i < (int)arr.size(); ++i) {
        const VXDockEntry& e = arr[i];
        if (e.IsRowBreak()) {
            m_arrBars[i] = nullptr;
        } else if (e.nKind == VXDockEntry::PLACE_HOLDER) {
            // Masked to 16 bits so that IsPlaceHolderEntry recognises it when the array is read
            // back; for example, id 0x10064 is stored as 0x64.
            m_arrBars[i] = reinterpret_cast<void*>(static_cast<UINT_PTR>(e.nID & 0xFFFF));
        } else {
            m_arrBars[i] = e.pBar;
            // Shares are written only when the caller asks (ExpandBar passes TRUE); inserts and
            // removals pass FALSE, so the bars keep their m_fPctWidth.
            if (bShares)
                if (auto* pVX = dynamic_cast<VXControlBar*>(static_cast<CControlBar*>(e.pBar)))
                    pVX->m_fPctWidth = e.fShare;
        }
    }
}

int VXDockBar::PosOf(CControlBar* pBar)
{
    // -1 for a null bar; otherwise FindBar's result, which is also -1 when the bar is not docked
    // here.
    return pBar ? FindBar(pBar) : -1;
}

// ---- queries ----

int VXDockBar::GetDockedVisibleCount() const
{
    int nCount = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        CControlBar* pBar = GetDockedControlBar(i);
        // GetDockedControlBar yields no bar for row breaks and place holders; bars without a
        // window are not counted either.
        if (pBar && pBar->m_hWnd && pBar->IsVisible())
            ++nCount;
    }
    return nCount;
}

CControlBar* VXDockBar::GetFirstControlBar()
{
    // Slot 0 is the leading row break, so a first bar can only sit in slot 1; if that slot is a
    // place holder the result is nullptr.
    return m_arrBars.GetSize() < 2 ? nullptr : GetDockedControlBar(1);
}

namespace {
CControlBar* BarAt(VXDockBar* pDock, int nPos)
{
    // The free functions mark "none" with a negative position, and that becomes nullptr here.
    return nPos < 0 ? nullptr : pDock->GetDockedControlBar(nPos);
}
}  // namespace

CControlBar* VXDockBar::GetPrevDockedBar(int nPos)
{
    // Each query rebuilds the records from the live array, so the position it returns indexes
    // m_arrBars as it is now.
    return BarAt(this, ::GetPrevDockedBar(BuildDockArray(), nPos));
}

CControlBar* VXDockBar::GetPrevVisibleBar(int nPos)
{
    return BarAt(this, ::GetPrevVisibleBar(BuildDockArray(), nPos));
}

CControlBar* VXDockBar::GetNextDockedBar(int nPos)
{
    return BarAt(this, ::GetNextDockedBar(BuildDockArray(), nPos));
}

CControlBar* VXDockBar::GetNextVisibleBar(int nPos)
{
    return BarAt(this, ::GetNextVisibleBar(BuildDockArray(), nPos));
}

int VXDockBar::CalcRowThickness(int nPos)
{
    int nThickness = 0;
    // Walks from nPos up to the next row break, so nPos should be the row's first slot; slots
    // before it are not looked at. Place holders yield no bar and are skipped.
    for (int i = nPos; i >= 0 && i < m_arrBars.GetSize() && m_arrBars[i] != nullptr; ++i) {
        CControlBar* pBar = GetDockedControlBar(i);
        if (!pBar)
            continue;
        DWORD dwMode = GetBarLayoutMode(pBar);
        if (dwMode != LM_VERTDOCK)
            dwMode |= LM_LENGTHY;
        CSize size = pBar->CalcDynamicLayout(-1, dwMode);
        // The thickness is the largest extent across the dock bar: height in horizontal modes,
        // width in vertical ones. For example, bars 26 and 30 high in a top row give 30.
        nThickness = std::max<int>(nThickness, (dwMode & LM_HORZ) ? size.cy : size.cx);
    }
    return nThickness;
}

void VXDockBar::CommitRowLength(int nPos, int nLength)
{
    // Commits nLength to each bar from nPos up to the row break, in the bar's own layout mode.
    for (int i = nPos; i >= 0 && i < m_arrBars.GetSize() && m_arrBars[i] != nullptr; ++i)
        if (CControlBar* pBar = GetDockedControlBar(i))
            pBar->CalcDynamicLayout(nLength, GetBarLayoutMode(pBar) | LM_COMMIT);
}

void VXDockBar::ChangeRowThickness(int nPos, int nDelta)
{
    for (int i = nPos; i >= 0 && i < m_arrBars.GetSize() && m_arrBars[i] != nullptr; ++i) {
        CControlBar* pBar = GetDockedControlBar(i);
        if (!pBar)
            continue;
        DWORD dwMode = GetBarLayoutMode(pBar);
        if (dwMode != LM_VERTDOCK)
            dwMode |= LM_LENGTHY;
        CSize size = pBar->CalcDynamicLayout(-1, dwMode);
        // With LM_LENGTHY the length is the height, otherwise the width; the bar is then committed
        // nDelta shorter, so 100 with nDelta 10 becomes 90.
        int nLength = (dwMode & LM_LENGTHY) ? size.cy : size.cx;
        pBar->CalcDynamicLayout(nLength - nDelta, dwMode | LM_COMMIT);
    }
}

// ---- repainting after changes ----

void VXDockBar::AddToRepaintList(CControlBar* pBar)
{
    // Null is ignored; the same bar can be listed twice and is then redrawn twice.
    if (pBar)
        m_arrRepaint.Add(pBar);
}

void VXDockBar::MarkPosForRepaint(int nPos)
{
    ASSERT(nPos >= 0 && nPos < m_arrBars.GetSize());
    // The range guard repeats the assertion so that release builds skip a bad position.
    if (nPos >= 0 && nPos < m_arrBars.GetSize())
        AddToRepaintList(GetDockedControlBar(nPos));
}

void VXDockBar::MarkRowsForRepaint(int nPos)
{
    // Bottom and right dock bars are flagged so that the row helper can pick the rows on the
    // correct side.
    const BOOL bBottomOrRight = (m_dwStyle & (CBRS_ALIGN_BOTTOM | CBRS_ALIGN_RIGHT)) != 0;
    for (int i : GetRowsToRepaint(BuildDockArray(), nPos, bBottomOrRight))
        MarkPosForRepaint(i);
}

void VXDockBar::MarkForRepaint(CControlBar* pBar)
{
    int nPos = PosOf(pBar);
    // Taking away or adding a bar that is alone in its row changes the set of rows, so the rows
    // GetRowsToRepaint picks are marked as well as the bar.
    if (nPos >= 0 && GetPrevDockedBar(nPos) == nullptr && GetNextDockedBar(nPos) == nullptr)
        MarkRowsForRepaint(nPos);
    AddToRepaintList(pBar);
    m_pFavouredBar = pBar;
}

void VXDockBar::RepaintMarkedBars()
{
    // RDW_UPDATENOW paints synchronously, so the DoPaint it triggers sees m_bRepainting set,
    // redraws the listed bars and empties the list; any other paint leaves the list alone.
    m_bRepainting = TRUE;
    // Nothing is redrawn when the array is empty or the dock bar has no window.
    if (m_arrBars.GetSize() > 0 && m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    m_bRepainting = FALSE;
}

void VXDockBar::ApplyChange(const VXDockChange& change, const VXDockArray& arr)
{
    (void)arr;
    // Each request is checked against the array already written back; a negative value means none.
    if (change.nMarkRowsFrom >= 0 && change.nMarkRowsFrom < m_arrBars.GetSize())
        MarkRowsForRepaint(change.nMarkRowsFrom);
    if (change.nDisplaced >= 0 && change.nDisplaced < m_arrBars.GetSize())
        MarkPosForRepaint(change.nDisplaced);
    if (change.bDeferRepaint)
        m_bDeferRepaint = TRUE;
}

void VXDockBar::RepositionBarWindow(HDWP* phDWP, CWnd* pWnd, const CRect& rect, UINT nFlags)
{
    ASSERT(pWnd != nullptr && pWnd->m_hWnd != nullptr);
    // When a deferred batch already holds no handle, nothing is added to it.
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr || (phDWP != nullptr && *phDWP == nullptr))
        return;
    HWND hParent = ::GetParent(pWnd->m_hWnd);
    ASSERT(hParent != nullptr);
    CRect rectOld;
    ::GetWindowRect(pWnd->m_hWnd, &rectOld);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<LPPOINT>(&rectOld), 2);
    if (rectOld == rect)
        return;
    // Z-order and activation are never changed, whatever flags the caller passes.
    nFlags |= SWP_NOZORDER | SWP_NOACTIVATE;
    if (phDWP)
        *phDWP = ::DeferWindowPos(*phDWP, pWnd->m_hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                  nFlags);
    else
        ::SetWindowPos(pWnd->m_hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
}

// ---- the frame's layout ----

LRESULT VXDockBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* lpLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // m_pLayout points at the frame's parameters only during this call; it is cleared before
    // returning.
    m_pLayout = lpLayout;
    // The query flag and layout rect are saved here and restored at the end; a null hDWP means the
    // frame is only measuring.
    const BOOL bSavedQuery = m_bLayoutQuery;
    const CRect rectSaved = m_rectLayout;
    m_bLayoutQuery = lpLayout->hDWP == nullptr;
    m_rectLayout = lpLayout->rect;
    const BOOL bSavedOptimize = VXControlBar::GetOptimizeRedraw();
    // Optimised redraw stays on only while a deferred repaint is pending; if it was off it stays
    // off, and the saved value is put back at the end.
    if (bSavedOptimize)
        VXControlBar::SetOptimizeRedraw(m_bDeferRepaint);

    // Delayed shows, such as those that ReDockControlBar requests, are committed only in a real
    // layout and never in a measuring pass.
    if (lpLayout->hDWP)
        CommitDelayedShow();
    // A hidden dock bar, or one that has no side, takes no room.
    if ((GetStyle() & WS_VISIBLE) && (m_dwStyle & CBRS_ALIGN_ANY)) {
        CRect rect(lpLayout->rect);
        DWORD dwMode = lpLayout->bStretch ? LM_STRETCH : 0;
        if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (m_dwStyle & CBRS_FLOATING))
            dwMode |= LM_HORZ | LM_MRUWIDTH;
        else if (m_dwStyle & CBRS_ORIENT_HORZ)
            dwMode |= LM_HORZ | LM_HORZDOCK;
        else
            dwMode |= LM_VERTDOCK;
        CSize size = CalcDynamicLayout(-1, dwMode);
        CSize sizeTotal = lpLayout->sizeTotal;
        CRect rcLayout(lpLayout->rect);
        // The dock bar's strip is taken from the layout rectangle and sizeTotal grows; both are
        // written back so that the next bar in the frame gets what is left.
        rect = PlaceDockBarInLayout(DockSideFromStyle(m_dwStyle), size, rcLayout, sizeTotal);
        lpLayout->rect = rcLayout;
        lpLayout->sizeTotal = sizeTotal;
        if (lpLayout->hDWP) {
            UINT nFlags = 0;
            if (VXControlBar::GetOptimizeRedraw()) {
                CRect rectNow;
                GetWindowRect(&rectNow);
                const BOOL bHorz = IsHorzDockBar();
                // When the size is unchanged the window only moves and its old bits are not
                // copied; when neither the size nor the length matches, the default flags let
                // Windows redraw it.
                if (rectNow.Size() == rect.Size())
                    nFlags = SWP_NOCOPYBITS;
                else if ((bHorz ? rectNow.Width() : rectNow.Height()) == (bHorz ? rect.Width() : rect.Height()))
                    nFlags = SWP_NOREDRAW;  // only the thickness changed
            }
            RepositionBarWindow(&lpLayout->hDWP, this, rect, nFlags);
        }
    }

    m_bLayoutQuery = bSavedQuery;
    m_rectLayout = rectSaved;
    VXControlBar::SetOptimizeRedraw(bSavedOptimize);
    m_pLayout = nullptr;
    return 0;
}

// ---- painting ----

void VXDockBar::DoPaint(CDC* pDC)
{
    // Separators paint first, then sizers in reverse order, so the first sizer ends on top where
    // sizers overlap.
    for (int i = 0; i < m_arrSeparators.GetSize(); ++i)
        GetSeparator(i)->Paint(pDC);
    for (int i = (int)m_arrSizers.GetSize() - 1; i >= 0; --i)
        GetSizer(i)->Paint(pDC);
    // Only the paint caused by RepaintMarkedBars redraws the listed bars, clears the list and
    // resets the deferred-repaint flag.
    if (m_bRepainting) {
        for (int i = 0; i < m_arrRepaint.GetSize(); ++i) {
            auto* pBar = static_cast<CControlBar*>(m_arrRepaint[i]);
            ASSERT(pBar != nullptr);
            if (pBar && pBar->m_hWnd)
                pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
        }
        m_arrRepaint.RemoveAll();
        m_bDeferRepaint = FALSE;
    }
    CDockBar::DoPaint(pDC);
}

void VXDockBar::OnDestroy()
{
    DeleteSizersAndSeparators();
    CControlBar::OnDestroy();
}

void VXDockBar::AssertValid() const
{
    const int nSize = (int)m_arrBars.GetSize();
    // The last slot's index is traced as nSize - 1, which is -1 for an empty array.
    if (nSize == 0 || m_arrBars[nSize - 1] != nullptr) {
        const char* pszSide = (m_dwStyle & CBRS_ALIGN_TOP)    ? "Top: "
                              : (m_dwStyle & CBRS_ALIGN_LEFT)  ? "Left: "
                              : (m_dwStyle & CBRS_ALIGN_RIGHT) ? "Right: "
                                                               : "Bottom: ";
        TRACE("%s%d\n", pszSide, nSize - 1);
        for (int i = 0; i < nSize; ++i)
            TRACE("m_arrBars[%d] = %x\n", i, (unsigned)reinterpret_cast<UINT_PTR>(m_arrBars[i]));
    }
    CDockBar::AssertValid();
}

// ---- saved layouts ----

void VXDockBar::GetBarInfo(CControlBarInfo* pInfo)
{
    ASSERT(pInfo != nullptr);
    CControlBar::GetBarInfo(pInfo);
    // Only a VXControlBarInfo has the MDI fields; any other record gets just the base data.
    auto* pVXInfo = dynamic_cast<VXControlBarInfo*>(pInfo);
    if (pVXInfo == nullptr)
        return;
    pVXInfo->m_bMDIChild = m_bMDIChild;
    if (m_bMDIChild) {
        // An MDI child's dock bar stores a zero point and the frame's window placement instead.
        pVXInfo->m_pointPos = CPoint(0, 0);
        CFrameWnd* pFrame = GetParentFrame();
        ASSERT(pFrame != nullptr);
        if (pFrame) {
            // GetWindowPlacement needs the length field set before the call.
            pVXInfo->m_wpMDIChild.length = sizeof(WINDOWPLACEMENT);
            pFrame->GetWindowPlacement(&pVXInfo->m_wpMDIChild);
        }
    }
}

void VXDockBar::SetBarInfo(CControlBarInfo* pInfo, CFrameWnd* pFrameWnd)
{
    CControlBar::SetBarInfo(pInfo, pFrameWnd);
}

void VXDockBar::DockBarsFromInfo(const CControlBarInfo* pInfo, CFrameWnd* pFrame, const std::set<UINT>& layoutDockedIDs)
{
    ASSERT(pInfo != nullptr && pFrame != nullptr);
    if (pInfo == nullptr || pFrame == nullptr)
        return;
    // Ids the record docks as real bars; a place holder for any of these ids is dropped, because
    // the bar itself is placed.
    std::set<UINT> named;
    for (int j = 0; j < pInfo->m_arrBarID.GetSize(); ++j) {
        const UINT nID = (UINT)(UINT_PTR)pInfo->m_arrBarID[j];
        // Id 0 is a row break; bit 0x10000 marks a place holder.
        if (nID != 0 && !(nID & 0x10000))
            named.insert(nID);
    }
    // The bars docked here before the rebuild, so that any the record does not name can be kept.
    std::vector<CControlBar*> before;
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (CControlBar* pBar = GetDockedControlBar(i))
            before.push_back(pBar);

    // The array always starts and ends with a row break, with no two in a row.
    std::vector<void*> rows{nullptr};
    // A break is added only after a non-break, so consecutive ids 0, 0 give a single break.
    auto breakRow = [&rows] {
        if (rows.back() != nullptr)
            rows.push_back(nullptr);
    };
    // A linear search; a bar or place holder named twice in the record is listed once.
    auto listed = [&rows](void* p) { return std::find(rows.begin(), rows.end(), p) != rows.end(); };
    for (int j = 0; j < pInfo->m_arrBarID.GetSize(); ++j) {
        const UINT nID = (UINT)(UINT_PTR)pInfo->m_arrBarID[j];
        if (nID == 0) {
            breakRow();
            continue;
        }
        // The low 16 bits are the control id, so 0x10064 is a place holder for bar 0x64.
        const UINT nBarID = nID & 0xFFFF;
        CControlBar* pBar = pFrame->GetControlBar(nBarID);
        if (pBar == nullptr || pBar->IsDockBar())
            continue;  // a bar the frame lacks, or a stored id that names a dock bar
        if (nID & 0x10000) {
            void* pHolder = reinterpret_cast<void*>(static_cast<UINT_PTR>(nBarID));
            if (!named.count(nBarID) && !listed(pHolder))
                rows.push_back(pHolder);
            continue;
        }
        if (listed(pBar))
            continue;
        // Moved here first: an emptied floating frame destroys itself with the windows it still holds.
        if (pBar->GetParent() != this)
            pBar->SetParent(this);
        // The bar leaves its old dock bar through the framework's removal when that dock bar is a
        // VXDockBar; a bar already here needs no removal, because m_arrBars is replaced below.
        CDockBar* pOld = pBar->m_pDockBar;
        if (pOld != nullptr && pOld != this && pOld->FindBar(pBar) >= 0) {
            if (auto* pVXOld = dynamic_cast<VXDockBar*>(pOld))
                pVXOld->RemoveControlBar(pBar);
            else
                pOld->RemoveControlBar(pBar);
        }
        rows.push_back(pBar);
    }
    // Each leftover bar gets a row of its own after the record's rows, unless another record of
    // the layout docks it.
    for (CControlBar* pBar : before) {
        if (listed(pBar) || layoutDockedIDs.count((UINT)pBar->GetDlgCtrlID()))
            continue;
        breakRow();
        rows.push_back(pBar);
    }
    breakRow();

    // The new list replaces the whole array in one step; then each bar is reparented, pointed at
    // this dock bar and given its docked styles.
    m_arrBars.SetSize((int)rows.size());
    for (int i = 0; i < (int)rows.size(); ++i)
        m_arrBars[i] = rows[i];
    for (void* p : rows) {
        if (p == nullptr || IsPlaceHolderEntry(p))
            continue;
        auto* pBar = static_cast<CControlBar*>(p);
        if (pBar->GetParent() != this)
            pBar->SetParent(this);
        pBar->m_pDockBar = this;
        // SetDockedStyles copies each bar's size style onto the dock bar, so the last bar listed
        // decides it.
        SetDockedStyles(pBar);
    }
}
