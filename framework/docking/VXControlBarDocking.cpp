// VXControlBar: what it asks of the VXDockBar it sits in (position, MDI-child hosting, the expand
// gadget), and its record in saved layouts.
#include "docking/VXControlBar.h"

#include "classlib/win/DockContext.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBarInfo.h"
#include "docking/VXControlBarManager.h"
#include "docking/VXDockBar.h"
#include "docking/VXDockContext.h"

namespace {

// Expand and contract modes of VXDockBar::ExpandBar.
const DWORD EXPAND_ROW = 1;
const DWORD SHARE_ROW = 2;

}  // namespace

BOOL VXControlBar::IsDockedInMDIChild() const
{
    // A dock bar asks about itself, reaching VXDockBar through CControlBar; any other bar asks the
    // dock bar it sits in, and a host that is no VXDockBar gives FALSE.
    if (IsDockBar()) {
        const auto* pSelf = dynamic_cast<const VXDockBar*>(static_cast<const CControlBar*>(this));
        return pSelf != nullptr && pSelf->m_bMDIChild;
    }
    const auto* pDockBar = dynamic_cast<const VXDockBar*>(m_pDockBar);
    return pDockBar != nullptr && pDockBar->m_bMDIChild;
}

// nDockBarID and fPctWidth are written only on success, so callers must not read them after FALSE.
BOOL VXControlBar::GetDockPosition(int& nRow, int& nCol, UINT& nDockBarID, float& fPctWidth, int& nRowThickness)
{
    auto* pDockBar = dynamic_cast<VXDockBar*>(m_pDockBar);
    ASSERT(pDockBar != nullptr);
    if (pDockBar == nullptr || !pDockBar->FindBarRowCol(this, nRow, nCol, nRowThickness))
        return FALSE;
    nDockBarID = (UINT)pDockBar->GetDlgCtrlID();
    // The share is the bar's own stored m_fPctWidth, not one measured from the row.
    fPctWidth = m_fPctWidth;
    return TRUE;
}

BOOL VXControlBar::GetDockPosition(int& nRow, int& nCol, UINT& nDockBarID, float& fPctWidth)
{
    // Callers that do not need the thickness get it into a local that is dropped.
    int nRowThickness = 0;
    return GetDockPosition(nRow, nCol, nDockBarID, fPctWidth, nRowThickness);
}

// ---- the expand gadget ----

void VXControlBar::UpdateExpandButton(BOOL bHorz)
{
    // The direction is kept even when there is no VXDockBar, so the drawing below still picks the
    // right arrow pair.
    m_bExpandButtonHorz = bHorz;
    auto* pDockBar = dynamic_cast<VXDockBar*>(m_pDockBar);
    ASSERT(pDockBar != nullptr);
    if (pDockBar == nullptr)
        return;
    m_bCanExpand = !pDockBar->IsBarExpanded(this);
    m_bExpandButtonEnabled = !pDockBar->IsBarAloneInRow(this);
}

namespace {

// The arrow points along the row to expand and back to contract: left or right for horizontal
// rows, up or down for vertical ones.
UINT ExpandArrow(BOOL bHorz, BOOL bCanExpand)
{
    if (bHorz)
        return bCanExpand ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
    return bCanExpand ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
}

void DrawExpandFace(CDC* pDC, const CRect& rcGadget, UINT nState)
{
    CRect rect(rcGadget);
    // The face is drawn one pixel above and left of the gadget rectangle.
    rect.left -= 1;
    rect.top -= 1;
    ::DrawFrameControl(pDC->m_hDC, &rect, DFC_SCROLL, nState);
}

}  // namespace

void VXControlBar::DrawExpandButton(CDC* pDC)
{
    DrawExpandFace(pDC, m_rcExpandButton,
                   ExpandArrow(m_bExpandButtonHorz, m_bCanExpand) | (m_bExpandButtonEnabled ? 0u : DFCS_INACTIVE));
}

void VXControlBar::DrawExpandButtonPressed(CDC* pDC)
{
    // A disabled gadget shows the inactive face, never the pushed one.
    DrawExpandFace(pDC, m_rcExpandButton,
                   ExpandArrow(m_bExpandButtonHorz, m_bCanExpand) |
                       (m_bExpandButtonEnabled ? (UINT)DFCS_PUSHED : (UINT)DFCS_INACTIVE));
}

void VXControlBar::OnExpandBar()
{
    auto* pDockBar = dynamic_cast<VXDockBar*>(m_pDockBar);
    ASSERT(pDockBar != nullptr);
    if (pDockBar != nullptr)
        pDockBar->ExpandBar(this, m_bCanExpand ? EXPAND_ROW : SHARE_ROW);
}
