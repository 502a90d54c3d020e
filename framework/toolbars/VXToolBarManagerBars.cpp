// VXToolBarManager: the bars it makes and looks after: user toolbars with the next free id, the default
// toolbars and the menu bar placed as defined, attaching bars found in the frame, finding bars.
#include "toolbars/VXToolBarManager.h"

#include "docking/VXDockContext.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBarsRes.h"

namespace {

constexpr UINT kTopDockBarID = 0xE81B;     // AFX_IDW_DOCKBAR_TOP
constexpr UINT kBottomDockBarID = 0xE81E;  // AFX_IDW_DOCKBAR_BOTTOM

// When the frame is a VXDockingFrame and the dock bar exists, the bar is docked into that dock bar
// object. Otherwise it falls back to CFrameWnd::DockControlBar with the id.
void DockInto(CFrameWnd* pFrame, CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    auto* pDockBar = dynamic_cast<CDockBar*>(pFrame->GetControlBar(nDockBarID));
    auto* pOps = dynamic_cast<VXDockingFrame*>(pFrame);
    if (pOps != nullptr && pDockBar != nullptr)
        pOps->DockControlBarToDockBar(pBar, pDockBar, lpRect);
    else
        pFrame->DockControlBar(pBar, nDockBarID, lpRect);
}

}  // namespace

CControlBar* VXToolBarManager::GetMenuBar() const
{
    auto* pOps = dynamic_cast<VXDockingFrame*>(m_pFrameWnd);
    return pOps != nullptr ? pOps->GetMenuBarObject() : nullptr;
}

std::vector<CControlBar*> VXToolBarManager::GetToolBars() const
{
    std::vector<CControlBar*> bars;
    // Without a frame the list is empty. Order follows the frame's control-bar list. The menu bar
    // is included only once it has a window.
    if (m_pFrameWnd == nullptr)
        return bars;
    CControlBar* pMenuBar = GetMenuBar();
    for (POSITION pos = m_pFrameWnd->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        auto* pBar = static_cast<CControlBar*>(m_pFrameWnd->m_listControlBars.GetNext(pos));
        if (pBar->IsKindOf(RUNTIME_CLASS(VXCustomToolBar)) || (pBar == pMenuBar && pBar->GetSafeHwnd() != nullptr))
            bars.push_back(pBar);
    }
    return bars;
}

VXCustomToolBar* VXToolBarManager::FindToolBar(UINT nID)
{
    // Matches on control id. The result is NULL when the first bar with that id is not a
    // VXCustomToolBar.
    for (CControlBar* pBar : GetToolBars())
        if (pBar->GetDlgCtrlID() == static_cast<int>(nID))
            return dynamic_cast<VXCustomToolBar*>(pBar);
    return nullptr;
}

CControlBar* VXToolBarManager::ToolBarFromRect(const CRect& rectScreen)
{
    // Returns the first visible bar in frame order whose rectangle meets rectScreen. For a
    // floating bar its mini-frame's rectangle is used.
    for (CControlBar* pBar : GetToolBars()) {
        if (!pBar->IsWindowVisible())
            continue;
        CRect rect;
        if (pBar->IsFloating())
            pBar->GetParentFrame()->GetWindowRect(&rect);
        else
            pBar->GetWindowRect(&rect);
        CRect rectCommon;
        if (rectCommon.IntersectRect(&rect, &rectScreen))
            return pBar;
    }
    return nullptr;
}

void VXToolBarManager::ModifyCommandStyle(UINT nID, int nMode, const VXStyleChange& change)
{
    for (CControlBar* pBar : GetToolBars())
        if (auto* pCustom = dynamic_cast<VXCustomToolBar*>(pBar))
            pCustom->ModifyCommandStyle(nID, nMode, change, FALSE);
}

// ---- making bars ----

UINT VXToolBarManager::NextUserToolBarID() const
{
    // The menu bar's id is never a user toolbar's.
    for (UINT nID = VX_FIRST_USER_BAR_ID; nID <= VX_LAST_USER_BAR_ID; ++nID)
        if (m_pFrameWnd->GetControlBar(nID) == nullptr)
            return nID;
    // Zero means every user id from first to last is taken.
    return 0;
}

VXCustomToolBar* VXToolBarManager::NewToolBar()
{
    ASSERT(m_pToolBarClass != nullptr && m_pToolBarClass->IsDerivedFrom(RUNTIME_CLASS(VXCustomToolBar)));
    auto* pBar = static_cast<VXCustomToolBar*>(m_pToolBarClass->CreateObject());
    ASSERT(pBar != nullptr);
    if (m_pOwnerWnd != nullptr)
        pBar->SetOwner(m_pOwnerWnd);
    pBar->SetManager(this);
    pBar->SetBmpMgr(m_pBmpMgr);
    return pBar;
}

BOOL VXToolBarManager::CreateToolBarWindow(VXCustomToolBar* pBar, UINT nID, LPCTSTR lpszTitle)
{
    // On failure the object is deleted here, so the caller must not use pBar after a FALSE return.
    if (!pBar->CreateEx(GetExBarStyle(), m_pFrameWnd, GetBarStyle(), nID, lpszTitle)) {
        delete pBar;
        return FALSE;
    }
    pBar->RecalcButtonSizes();
    pBar->SetConfigMode(m_bBarsInConfigMode);
    // Set only after creation succeeds, so destroying the window frees the object.
    pBar->m_bAutoDelete = TRUE;
    return TRUE;
}

VXCustomToolBar* VXToolBarManager::CreateUserToolBar(LPCTSTR lpszTitle)
{
    ASSERT(m_pFrameWnd != nullptr);
    const UINT nID = NextUserToolBarID();
    if (nID == 0)
        return nullptr;
    CString strTitle(lpszTitle != nullptr ? lpszTitle : "");
    if (lpszTitle == nullptr) {
        CString strFormat;
        strFormat.LoadString(VX_IDS_TOOLBAR_TITLE);
        // The number in the title is 1-based: VX_FIRST_USER_BAR_ID gives 1, and the next id gives
        // 2.
        strTitle.Format(strFormat, static_cast<int>(nID - (VX_FIRST_USER_BAR_ID - 1)));
    }
    VXCustomToolBar* pBar = NewToolBar();
    if (!CreateToolBarWindow(pBar, nID, strTitle))
        return nullptr;
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    return pBar;
}

BOOL VXToolBarManager::CreateMenuBarWindow(CControlBar* pMenuBar)
{
    auto* pBar = static_cast<VXControlBar*>(pMenuBar);
    ASSERT(pBar->GetSafeHwnd() == nullptr);
    CString strTitle;
    VERIFY(strTitle.LoadString(VX_IDS_MENUBAR_TITLE));
    // The manager and image store are attached before Create. The button list is applied only
    // after the sizes are computed.
    pBar->m_pManager = this;
    auto* pCustom = dynamic_cast<VXCustomToolBar*>(pBar);
    if (pCustom != nullptr)
        pCustom->SetBmpMgr(m_pBmpMgr);
    if (!pBar->Create(m_pFrameWnd, strTitle, GetBarStyle(), GetExBarStyle(), VX_MENUBAR_ID))
        return FALSE;
    // The menu bar's buttons: the defaults of LoadMenuBar (or SetMenuBarButtons).
    if (pCustom != nullptr) {
        pCustom->RecalcButtonSizes();
        ASSERT(m_pMenuBarIds != nullptr);
        if (m_pMenuBarIds != nullptr)
            pCustom->SetButtons(m_pMenuBarIds, m_nMenuBarIds);
    }
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    return TRUE;
}

void VXToolBarManager::CreateDefaultToolBar(const VXDefaultToolBarInfo& info)
{
    VXCustomToolBar* pBar = NewToolBar();
    if (!CreateToolBarWindow(pBar, info.nID, info.strTitle))
        return;
    // Buttons are set before sizing so RecalcButtonSizes sees the real list.
    pBar->SetButtons(info.pIDs, info.nCount);
    pBar->RecalcButtonSizes();
    pBar->EnableDocking(info.dwDockStyle);
    if (info.nDockBesideID == 0) {
        DockInto(m_pFrameWnd, pBar, info.nDockBarID, nullptr);
        return;
    }
    ASSERT(FindDefault(info.nDockBesideID) != nullptr);
    // The frame's layout is brought up to date so the beside-bar's window rectangle is current.
    // That bar must have been created by an earlier definition.
    m_pFrameWnd->RecalcLayout();
    CControlBar* pBeside = m_pFrameWnd->GetControlBar(info.nDockBesideID);
    ASSERT(pBeside != nullptr && pBeside->IsKindOf(RUNTIME_CLASS(VXCustomToolBar)));
    if (pBeside == nullptr) {
        DockInto(m_pFrameWnd, pBar, info.nDockBarID, nullptr);
        return;
    }
    // Just past the bar it goes beside: to its right on a horizontal side, below it on a vertical one.
    CRect rect;
    pBeside->GetWindowRect(&rect);
    const BOOL bHorzSide = info.nDockBarID == kTopDockBarID || info.nDockBarID == kBottomDockBarID;
    // A one-pixel shift past the beside-bar's top-left makes docking place the new bar after it.
    rect.OffsetRect(bHorzSide ? 1 : 0, bHorzSide ? 0 : 1);
    DockInto(m_pFrameWnd, pBar, info.nDockBarID, &rect);
}

void VXToolBarManager::CreateDefaultToolBars()
{
    ASSERT(m_pFrameWnd != nullptr);
    // The menu bar is created and docked on top before any default toolbar, so it comes first
    // there. A menu bar that already has a window is left as is.
    if (CControlBar* pMenuBar = GetMenuBar()) {
        ASSERT(m_pMenuBarIds != nullptr);
        if (pMenuBar->GetSafeHwnd() == nullptr && CreateMenuBarWindow(pMenuBar))
            DockInto(m_pFrameWnd, pMenuBar, kTopDockBarID, nullptr);
    }
    for (const VXDefaultToolBarInfo* pInfo : m_defaultToolBars)
        CreateDefaultToolBar(*pInfo);
    // All bars are laid out docked first. Hiding and floating come afterwards, and ToggleDocking
    // floats a bar defined as undocked.
    m_pFrameWnd->RecalcLayout();
    for (const VXDefaultToolBarInfo* pInfo : m_defaultToolBars) {
        CControlBar* pBar = m_pFrameWnd->GetControlBar(pInfo->nID);
        ASSERT(pBar != nullptr);
        if (pBar == nullptr)
            continue;
        if (!pInfo->bVisible)
            m_pFrameWnd->ShowControlBar(pBar, FALSE, FALSE);
        if (!pInfo->bDocked && pBar->m_pDockContext != nullptr)
            pBar->m_pDockContext->ToggleDocking();
    }
}

void VXToolBarManager::AttachToolBars()
{
    if (m_pFrameWnd == nullptr)
        return;
    BOOL bAny = FALSE;
    // Bars already in the frame are bound to this manager and its image store, then repainted. The
    // default toolbars are created only when none is found.
    for (CControlBar* pBar : GetToolBars()) {
        auto* pCustom = dynamic_cast<VXCustomToolBar*>(pBar);
        if (pCustom == nullptr)
            continue;
        bAny = TRUE;
        pCustom->SetManager(this);
        pCustom->SetBmpMgr(m_pBmpMgr);
        pCustom->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    if (!bAny)
        CreateDefaultToolBars();
}
