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
    if (IsDockBar()) {
        const auto* pSelf = dynamic_cast<const VXDockBar*>(static_cast<const CControlBar*>(this));
        return pSelf != nullptr && pSelf->m_bMDIChild;
    }
    const auto* pDockBar = dynamic_cast<const VXDockBar*>(m_pDockBar);
    return pDockBar != nullptr && pDockBar->m_bMDIChild;
}

BOOL VXControlBar::GetDockPosition(int& nRow, int& nCol, UINT& nDockBarID, float& fPctWidth, int& nRowThickness)
{
    auto* pDockBar = dynamic_cast<VXDockBar*>(m_pDockBar);
    ASSERT(pDockBar != nullptr);
    if (pDockBar == nullptr || !pDockBar->FindBarRowCol(this, nRow, nCol, nRowThickness))
        return FALSE;
    nDockBarID = (UINT)pDockBar->GetDlgCtrlID();
    fPctWidth = m_fPctWidth;
    return TRUE;
}

BOOL VXControlBar::GetDockPosition(int& nRow, int& nCol, UINT& nDockBarID, float& fPctWidth)
{
    int nRowThickness = 0;
    return GetDockPosition(nRow, nCol, nDockBarID, fPctWidth, nRowThickness);
}

// ---- the expand gadget ----

void VXControlBar::UpdateExpandButton(BOOL bHorz)
{
    m_bExpandButtonHorz = bHorz;
    auto* pDockBar = dynamic_cast<VXDockBar*>(m_pDockBar);
    ASSERT(pDockBar != nullptr);
    if (pDockBar == nullptr)
        return;
    m_bCanExpand = !pDockBar->IsBarExpanded(this);
    m_bExpandButtonEnabled = !pDockBar->IsBarAloneInRow(this);
}

namespace {

UINT ExpandArrow(BOOL bHorz, BOOL bCanExpand)
{
    if (bHorz)
        return bCanExpand ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
    return bCanExpand ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
}

void DrawExpandFace(CDC* pDC, const CRect& rcGadget, UINT nState)
{
    CRect rect(rcGadget);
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

// ---- saved layouts ----

void VXControlBar::GetBarInfo(CControlBarInfo* pInfo)
{
    ASSERT(pInfo != nullptr);
    CControlBar::GetBarInfo(pInfo);
    auto* pVXInfo = dynamic_cast<VXControlBarInfo*>(pInfo);
    if (pVXInfo == nullptr)
        return;
    pVXInfo->m_sizeMRUFloat = m_szMRUFloat;
    pVXInfo->m_sizeMRUHorzDock = m_szMRUHorzDock;
    pVXInfo->m_sizeMRUVertDock = m_szMRUVertDock;
    pVXInfo->m_dwMRUDockingState = m_dwMRUDockingState;
    pVXInfo->m_dwDockStyle = m_dwDockStyle;
    pVXInfo->m_fPctWidth = m_fPctWidth;
    pVXInfo->m_dwStyle = m_dwStyle;
    pVXInfo->m_dwExStyle = m_dwExStyle;
    if (m_pManager != nullptr)
        pVXInfo->m_dwBarTypeID = (DWORD)m_pManager->GetBarTypeID(this);
    if (auto* pContext = dynamic_cast<VXDockContext*>(m_pDockContext))
        pVXInfo->m_bPrevFloating = pContext->m_bPrevFloating;
    CRuntimeClass* pClass = GetRuntimeClass();
    ASSERT(pClass != nullptr);
    pVXInfo->m_strClassName = pClass ? pClass->m_lpszClassName : "";
    if (m_hWnd)
        GetWindowText(pVXInfo->m_strWindowName);
    GetBarInfoEx(pVXInfo);
}

void VXControlBar::SetBarInfo(CControlBarInfo* pInfo, CFrameWnd* pFrameWnd)
{
    ASSERT(pInfo != nullptr);
    auto* pVXInfo = dynamic_cast<VXControlBarInfo*>(pInfo);
    if (pVXInfo == nullptr) {
        CControlBar::SetBarInfo(pInfo, pFrameWnd);
        return;
    }
    m_nMRUWidth = pInfo->m_nMRUWidth;
    m_szMRUFloat = pVXInfo->m_sizeMRUFloat;
    m_szMRUHorzDock = pVXInfo->m_sizeMRUHorzDock;
    m_szMRUVertDock = pVXInfo->m_sizeMRUVertDock;
    m_dwMRUDockingState = pVXInfo->m_dwMRUDockingState;
    m_dwDockStyle = pVXInfo->m_dwDockStyle;
    m_fPctWidth = pVXInfo->m_fPctWidth;
    SetBarStyle(pVXInfo->m_dwStyle);
    if (pInfo->m_bDocking) {
        ASSERT(m_pDockContext != nullptr);
        if (m_pDockContext != nullptr) {
            m_pDockContext->m_uMRUDockID = pInfo->m_uMRUDockID;
            m_pDockContext->m_rectMRUDockPos = pInfo->m_rectMRUDockPos;
            m_pDockContext->m_dwMRUFloatStyle = pInfo->m_dwMRUFloatStyle;
            m_pDockContext->m_ptMRUFloatPos = pInfo->m_ptMRUFloatPos;
            if (auto* pContext = dynamic_cast<VXDockContext*>(m_pDockContext))
                pContext->m_bPrevFloating = pVXInfo->m_bPrevFloating;
        }
    }
    if (pVXInfo->m_pBarInfoEx != nullptr)
        SetBarInfoEx(pVXInfo, pFrameWnd);
    UINT nFlags = SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER | (pInfo->m_bVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    if (m_pDockBar == nullptr)
        nFlags |= SWP_NOMOVE;
    if (m_hWnd)
        SetWindowPos(nullptr, pInfo->m_pointPos.x, pInfo->m_pointPos.y, 0, 0, nFlags);
}
