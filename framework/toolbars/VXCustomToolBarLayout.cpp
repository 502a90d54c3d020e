// VXCustomToolBar layout: the size reported for each docking state, cached until a committed layout, and
// the buttons' positions; the row arithmetic itself is in CustomBarRows.
#include "toolbars/VXCustomToolBar.h"

#include "toolbars/CustomBarRows.h"
#include "toolbars/VXReBar.h"

namespace {

// The length used when the layout is not to be limited. It is also forced for CBRS_SIZE_FIXED
// bars.
constexpr int kLayoutUnlimited = 0x7FFF;
constexpr UINT kLeftDockBarID = 0xE81C;
constexpr UINT kRightDockBarID = 0xE81D;
// A floating bar reports this much less each way than its committed size.
constexpr int kFloatingShrink = 2;
// Room left at the far end of a full row for the menu bar's last button.
constexpr int kFarEndGap = 2;
// What a rebar keeps of a full row for its band's gripper and borders.
constexpr int kReBarBandRoom = 12;

}  // namespace

// Does nothing unless the bits change; otherwise it passes them to each button. CommitLayout calls
// this on every committed layout with the bar's CBRS_ORIENT_VERT bits.
void VXCustomToolBar::SetOrientation(DWORD dwVertBits)
{
    if (dwVertBits == m_dwOrientation)
        return;
    m_dwOrientation = dwVertBits;
    for (VXToolBarButton* pButton : m_buttons)
        pButton->SetOrientation(dwVertBits);
}

// Asks for length -1 docked horizontally or vertically. LM_COMMIT is not set, so CalcLayout
// recomputes positions only for a rebar band and otherwise returns the cached docked size.
CSize VXCustomToolBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    return CalcLayout(-1, bHorz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK);
}

CSize VXCustomToolBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    // An uncommitted query for a mode whose cached size is dirty becomes a committed layout. The
    // length is 0 for vertical docking and unlimited otherwise, so the cache is refreshed before
    // it is reported.
    if (!(dwMode & LM_COMMIT)) {
        const BOOL bDirty = ((dwMode & LM_HORZDOCK) && m_bHorzSizeDirty) ||
                            ((dwMode & LM_VERTDOCK) && m_bVertSizeDirty) ||
                            ((dwMode & LM_MRUWIDTH) && m_bFloatSizeDirty);
        if (bDirty)
            return CalcLayout((dwMode & LM_VERTDOCK) ? 0 : kLayoutUnlimited, dwMode | LM_COMMIT);
    }
    // Uncommitted queries go to the base class. So do horizontal docking asked by height and
    // vertical docking asked by width. Only the remaining committed requests are laid out here.
    if (!(dwMode & LM_COMMIT) || ((dwMode & LM_HORZDOCK) && (dwMode & LM_LENGTHY)) ||
        ((dwMode & LM_VERTDOCK) && !(dwMode & LM_LENGTHY)))
        return VXControlBar::CalcDynamicLayout(nLength, dwMode);
    return CalcLayout(nLength, dwMode);
}

VXReBar* VXCustomToolBar::GetReBar() const
{
    return DYNAMIC_DOWNCAST(VXReBar, GetParent());
}

// Returns the length a full-row bar takes. When docked horizontally, it is the parent's client
// width less kReBarBandRoom inside a rebar, so a 600-pixel client gives 588; with no parent it is
// nLength. Otherwise, when nLength is 0, it is the height of a left or right dock bar from the
// frame's bar list.
int VXCustomToolBar::FullRowLength(int nLength, DWORD dwMode) const
{
    if (dwMode & LM_HORZDOCK) {
        CWnd* pOwner = GetParent();
        if (pOwner != nullptr) {
            CRect rect;
            pOwner->GetClientRect(rect);
            return rect.Width() - (GetReBar() != nullptr ? kReBarBandRoom : 0);
        }
        return nLength;
    }
    CFrameWnd* pFrame = GetParentFrame();
    // The search runs only while nLength is 0, so it stops at the first dock bar with a nonzero
    // height, and a nonzero nLength skips it entirely.
    for (POSITION pos = pFrame ? pFrame->m_listControlBars.GetHeadPosition() : nullptr; pos != nullptr && nLength == 0;) {
        auto* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
        // A bar without a window counts as id 0, which matches neither dock bar.
        const UINT nID = pBar->GetSafeHwnd() ? static_cast<UINT>(pBar->GetDlgCtrlID()) : 0;
        if (pBar->IsKindOf(RUNTIME_CLASS(CDockBar)) && (nID == kLeftDockBarID || nID == kRightDockBarID)) {
            CRect rect;
            pBar->GetWindowRect(rect);
            nLength = rect.Height();
        }
    }
    return nLength;
}

CSize VXCustomToolBar::CalcLayout(int nLength, DWORD dwMode)
{
    ASSERT(GetSafeHwnd() != nullptr);
    ASSERT(!(dwMode & LM_HORZDOCK) || (dwMode & LM_HORZ));
    // Hidden buttons keep their places in the list but take no part in the layout.
    const std::vector<VXToolBarButton*> all = m_buttons;
    std::vector<VXToolBarButton*> shown;
    for (VXToolBarButton* pButton : all)
        if (!pButton->HasStyle(VXTBS_HIDDEN))
            shown.push_back(pButton);
    m_buttons = shown;

    CRect rcInside(0, 0, 0, 0);
    CalcInsideRect(rcInside, (dwMode & LM_HORZ) != 0);
    // A band of a rebar is laid out whenever it is asked: the rebar has no committing layout of its own.
    VXReBar* pReBar = GetReBar();
    // rcInside starts empty and CalcInsideRect shrinks it, so its negated size is the total border
    // added to each result. For example, an inside rect of (4,2,-4,-2) gives a border of 8 by 4.
    const CSize sizeBorder(-rcInside.Width(), -rcInside.Height());
    const BOOL bFullRow = (m_dwExStyle & CBRS_EX_OWNROW) != 0;
    if (bFullRow && (dwMode & (LM_HORZDOCK | LM_VERTDOCK)))
        nLength = FullRowLength(nLength, dwMode);

    // A button cell is the image size plus 7 each way, so 16x15 images give 23x22 cells. The
    // separator width comes from the bar.
    const VXBarMetrics metrics = {m_pBmpMgr->GetImageWidth() + 7, m_pBmpMgr->GetImageHeight() + 7, m_nSepWidth};
    CSize result;
    if (m_buttons.empty()) {
        // One button square plus the borders.
        result = CSize(metrics.cxButton + sizeBorder.cx, metrics.cyButton + sizeBorder.cy);
        if (bFullRow && (dwMode & LM_HORZDOCK))
            result.cx = nLength;
        else if (bFullRow && (dwMode & LM_VERTDOCK))
            result.cy = nLength;
    } else {
        // Positions are recomputed only for committed layouts, or on every call inside a rebar.
        // Otherwise the size cached by the last commit for this mode is reported.
        if ((dwMode & LM_COMMIT) || pReBar != nullptr)
            CommitLayout(nLength, dwMode, metrics, rcInside, sizeBorder);
        result = (dwMode & LM_HORZDOCK) ? m_szHorzDock : (dwMode & LM_VERTDOCK) ? m_szVertDock : m_szFloat;
    }
    if (m_dwStyle & CBRS_FLOATING)
        result -= CSize(kFloatingShrink, kFloatingShrink);
    m_buttons = all;
    // Inside a rebar, a full-row bar's result also becomes its band's minimum child size.
    UpdateReBarBand(pReBar, result);
    return result;
}

// Looks for the band holding this window and skips bands whose minimum height is 0. It writes
// nothing when the height already matches and the width either matches or is not positive. A
// negative height is written as 0.
void VXCustomToolBar::UpdateReBarBand(VXReBar* pReBar, CSize size)
{
    if (pReBar == nullptr || !(m_dwExStyle & CBRS_EX_OWNROW))
        return;
    for (int nBand = 0; nBand < pReBar->GetBandCount(); ++nBand) {
        REBARBANDINFOA info = {};
        info.cbSize = VXReBar::kBandInfoSize;
        info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE;
        if (!pReBar->GetBandInfo(nBand, &info) || info.hwndChild != m_hWnd || info.cyMinChild == 0)
            continue;
        // Only a positive width is compared and written, so a width of 0 leaves the band's minimum
        // width as it was.
        const BOOL bWidth = size.cx > 0 && info.cxMinChild != static_cast<UINT>(size.cx);
        if (info.cyMinChild == static_cast<UINT>(size.cy) && !bWidth)
            return;
        info.fMask = RBBIM_CHILDSIZE;
        info.cyMinChild = static_cast<UINT>(std::max(size.cy, 0L));
        if (size.cx > 0)
            info.cxMinChild = static_cast<UINT>(size.cx);
        pReBar->SetBandInfo(nBand, &info);
        return;
    }
}

void VXCustomToolBar::CommitLayout(int nLength, DWORD dwMode, const VXBarMetrics& metrics, const CRect& rcInside,
                                   CSize sizeBorder)
{
    // With LM_STRETCH, the work length is nLength scaled by m_fPctWidth, so 400 at 0.5 gives 200.
    // A fixed-size bar replaces both lengths with the unlimited length.
    int nWork = (dwMode & LM_STRETCH) ? static_cast<int>(nLength * m_fPctWidth) : nLength;
    if (m_dwStyle & CBRS_SIZE_FIXED)
        nLength = nWork = kLayoutUnlimited;
    SetOrientation(m_dwStyle & CBRS_ORIENT_VERT);

    std::vector<VXBarItem> items;
    for (const VXToolBarButton* pButton : m_buttons)
        items.push_back(VXBarItem{pButton->m_cx, pButton->m_cy, pButton->IsSeparator() != FALSE,
                                  pButton->HasStyle(VXTBS_CENTERVERT) != FALSE});
    // Picks the length the rows must fit and whether it bounds the height. Dynamic MRU requests
    // and floating dynamic bars use m_nMRUWidth. Other dynamic requests use the work length plus
    // the negative inside-rect size, so 200 with an inside width of -8 gives 192. All remaining
    // cases use 0 vertically or unlimited horizontally.
    int nSizeFor = kLayoutUnlimited;
    bool bHeight = false;
    const BOOL bDynamic = (m_dwStyle & CBRS_SIZE_DYNAMIC) != 0;
    if (bDynamic && (dwMode & LM_MRUWIDTH)) {
        nSizeFor = m_nMRUWidth;
        bHeight = !(dwMode & LM_HORZ);
    } else if (bDynamic && nWork != -1) {
        bHeight = (dwMode & LM_LENGTHY) != 0;
        nSizeFor = nWork + (bHeight ? rcInside.Height() : rcInside.Width());
    } else if (bDynamic && (m_dwStyle & CBRS_FLOATING)) {
        nSizeFor = m_nMRUWidth;
        bHeight = !(dwMode & LM_HORZ);
    } else {
        bHeight = !(dwMode & LM_HORZ);
        nSizeFor = bHeight ? 0 : kLayoutUnlimited;
    }
    std::vector<VXBarRow> rows;
    std::vector<bool> wrapped;
    // SizeBarItems fills one wrapped flag per item, and PlaceBarItems uses those flags to position
    // every item from the inside rect's top-left corner.
    const VXBarExtent extent = SizeBarItems(items, nSizeFor, bHeight, metrics, rows, wrapped);
    // The inside of an empty rectangle starts at the border and gripper allowance.
    const std::vector<VXBarPoint> points =
        PlaceBarItems(items, wrapped, VXBarPoint{rcInside.left, rcInside.top}, m_nSepWidth);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        VXToolBarButton* pButton = m_buttons[i];
        // VXTBS_WRAPPED is cleared before it is set, so a wrap from an earlier layout never
        // survives.
        DWORD dwStyle = pButton->GetStyle() & ~VXTBS_WRAPPED;
        if (wrapped[i])
            dwStyle |= VXTBS_WRAPPED;
        pButton->SetStyle(dwStyle);
        pButton->SetPos(points[i].x, points[i].y);
    }
    CSize size(extent.cx + sizeBorder.cx, extent.cy + sizeBorder.cy);
    const BOOL bFullRow = (m_dwExStyle & CBRS_EX_OWNROW) != 0;
    // m_buttons is not empty here, because CalcLayout calls this only when shown buttons exist.
    VXToolBarButton* pLast = m_buttons.back();
    if (dwMode & LM_HORZDOCK) {
        if (bFullRow) {
            size.cx = nLength;
            // A trailing menu-bar-last button moves to the far end of a full row, leaving
            // kFarEndGap. A 600 length and a 20-wide button give x = 578.
            if (pLast->m_nType == VXTBT_MENUBAR_LAST)
                pLast->SetPos(nLength - kFarEndGap - pLast->m_cx, pLast->m_y);
        }
    } else if (dwMode & LM_VERTDOCK) {
        if (bFullRow) {
            // When asked by width with one-axis sizing, the width becomes twice the height before
            // the height is set to the full row length.
            if (!(dwMode & LM_LENGTHY) && (m_dwExStyle & CBRS_EX_ONEAXISSIZE))
                size.cx = size.cy * 2;
            size.cy = nLength;
            if (pLast->m_nType == VXTBT_MENUBAR_LAST)
                pLast->SetPos(pLast->m_x, nLength - kFarEndGap - pLast->m_cy);
        }
    }
    StoreLayoutSize(size, dwMode);
}

// Stores a committed size as both the current and most-recent size of its mode and clears that
// mode's dirty flag. A floating size also becomes m_nMRUWidth unless the request was by height.
void VXCustomToolBar::StoreLayoutSize(CSize size, DWORD dwMode)
{
    if (dwMode & LM_HORZDOCK) {
        m_szMRUHorzDock = m_szHorzDock = size;
        m_bHorzSizeDirty = FALSE;
    } else if (dwMode & LM_VERTDOCK) {
        m_szMRUVertDock = m_szVertDock = size;
        m_bVertSizeDirty = FALSE;
    } else {
        m_szMRUFloat = size;
        if (!(dwMode & LM_LENGTHY))
            m_nMRUWidth = size.cx;
        m_szFloat = size;
        m_bFloatSizeDirty = FALSE;
    }
}
