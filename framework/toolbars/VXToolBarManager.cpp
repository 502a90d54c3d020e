// VXToolBarManager: construction, default toolbar definitions, images and maps, the global settings,
// customize mode and the bar notifications.
#include "toolbars/VXToolBarManager.h"

#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBarsDlg.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(VXToolBarManager, VXControlBarManager)

UINT VXBarNotifyMessage()
{
    // Registered on the first call and then cached in the function-local static.
    // RegisterWindowMessage gives the same id for the same string in every process of the session.
    static const UINT s_nMessage = ::RegisterWindowMessage("WM_BARNOTIFY");
    return s_nMessage;
}

namespace {
// Registered at program start, before any window exists.
const UINT s_nBarNotifyAtStart = VXBarNotifyMessage();

constexpr DWORD kBarWindowStyle = 0x50002804;  // child, visible, aligned top, bottom border, dynamic size
}  // namespace

VXToolBarManager::VXToolBarManager() : VXToolBarManager(nullptr, nullptr) {}

// The click record and the image store start with one reference each, and the destructor drops
// them. New bars use the VXCustomToolBar class unless m_pToolBarClass is replaced.
VXToolBarManager::VXToolBarManager(CFrameWnd* pFrameWnd, CWnd* pOwnerWnd)
    : VXControlBarManager(pFrameWnd), m_pConfigDialog(nullptr), m_bConfigMode(FALSE), m_bBarsInConfigMode(FALSE),
      m_bToolTips(TRUE), m_bFlyBy(TRUE), m_bCoolLook(FALSE), m_bLargeButtons(FALSE), m_pButtonMap(nullptr),
      m_pOwnedButtonMap(nullptr), m_pSelectionBar(nullptr), m_pClickInfo(new VXToolBarClickInfo),
      m_pMenuBarIds(nullptr), m_nMenuBarIds(0), m_pBmpMgr(new VXBmpMgr), m_pOwnerWnd(pOwnerWnd),
      m_pToolBarClass(RUNTIME_CLASS(VXCustomToolBar))
{
    (void)s_nBarNotifyAtStart;
}

VXToolBarManager::~VXToolBarManager()
{
    m_pBmpMgr->Release();
    // By destruction time every bar must have released the click references it took through
    // BeginClick.
    ASSERT(m_pClickInfo->m_nRefCount == 1);
    m_pClickInfo->Release();
    // The definition records are owned and deleted here. The id arrays they point to are not,
    // except the copies kept in m_ownedIdLists.
    for (VXDefaultToolBarInfo* pInfo : m_defaultToolBars)
        delete pInfo;
    delete[] m_pMenuBarIds;
    delete[] m_pOwnedButtonMap;
}

// ---- default toolbars ----

void VXToolBarManager::DefineToolBar(UINT nID, LPCTSTR lpszTitle, int nCount, const UINT* pIDs, DWORD dwDockStyle,
                                     UINT nDockBarID, UINT nDockBesideID, BOOL bDocked, BOOL bVisible)
{
    // Ids in the reserved range, empty titles and empty lists are rejected in debug builds. A
    // beside-bar must already be defined, on the same dock bar, so definition order matters. The
    // id pointer is stored as given.
    ASSERT(nID < kFirstReservedID || nID > kLastReservedID);
    ASSERT(lpszTitle != nullptr && *lpszTitle != '\0');
    ASSERT(nCount != 0 && pIDs != nullptr);
    if (nDockBesideID != 0) {
        const VXDefaultToolBarInfo* pBeside = FindDefault(nDockBesideID);
        ASSERT(pBeside != nullptr && pBeside->nDockBarID == nDockBarID);
        (void)pBeside;
    }
    m_defaultToolBars.push_back(new VXDefaultToolBarInfo{nID, lpszTitle, nCount, pIDs, dwDockStyle, nDockBarID,
                                                         nDockBesideID, bDocked, bVisible});
}

BOOL VXToolBarManager::DefineToolBarFromResource(UINT nID, LPCTSTR lpszTitle, UINT nIDResource, DWORD dwDockStyle,
                                                 UINT nDockBarID, UINT nDockBesideID, BOOL bDocked, BOOL bVisible)
{
    CSize sizeImage;
    std::vector<UINT> ids;
    // Fails when the resource cannot be read or yields no ids.
    if (!VXBmpMgr::ReadToolBarResource(MAKEINTRESOURCE(nIDResource), TRUE, sizeImage, ids) || ids.empty())
        return FALSE;
    // The definition keeps a pointer to its list: this copy lives as long as the manager.
    auto* pIDs = new UINT[ids.size()];
    std::copy(ids.begin(), ids.end(), pIDs);
    // unique_ptr<UINT[]> frees the copy with delete[] when the manager goes away.
    m_ownedIdLists.push_back(std::unique_ptr<UINT[]>(pIDs));
    DefineToolBar(nID, lpszTitle, static_cast<int>(ids.size()), pIDs, dwDockStyle, nDockBarID, nDockBesideID, bDocked,
                  bVisible);
    return TRUE;
}

const VXDefaultToolBarInfo* VXToolBarManager::FindDefault(UINT nID) const
{
    // Linear search. With duplicate ids the first definition wins.
    for (const VXDefaultToolBarInfo* pInfo : m_defaultToolBars)
        if (pInfo->nID == nID)
            return pInfo;
    return nullptr;
}

BOOL VXToolBarManager::GetDefaultToolBarButtons(UINT nID, int& nCount, const UINT*& pIDs) const
{
    const VXDefaultToolBarInfo* pInfo = FindDefault(nID);
    // On failure nCount and pIDs are left untouched.
    if (pInfo == nullptr)
        return FALSE;
    nCount = pInfo->nCount;
    pIDs = pInfo->pIDs;
    return TRUE;
}

void VXToolBarManager::SetMenuBarButtons(int nCount, const UINT* pIDs)
{
    ASSERT(nCount != 0 && pIDs != nullptr);
    // Replaces any earlier list with a private copy, so the caller's array may be freed
    // afterwards.
    delete[] m_pMenuBarIds;
    m_pMenuBarIds = new UINT[static_cast<size_t>(nCount)];
    std::copy(pIDs, pIDs + nCount, m_pMenuBarIds);
    m_nMenuBarIds = nCount;
}

// ---- images and maps ----

BOOL VXToolBarManager::AddToolBar(LPCTSTR lpszSmall, LPCTSTR lpszLarge)
{
    ASSERT(lpszSmall != nullptr);
    return m_pBmpMgr->AddToolBar(lpszSmall, lpszLarge, TRUE);
}

BOOL VXToolBarManager::AddToolBar(UINT nSmall, UINT nLarge)
{
    // Only the low 16 bits of each id are used for MAKEINTRESOURCE. An nLarge of 0 means no large
    // images.
    return AddToolBar(MAKEINTRESOURCE(nSmall & 0xFFFF), nLarge != 0 ? MAKEINTRESOURCE(nLarge & 0xFFFF) : nullptr);
}

BOOL VXToolBarManager::AddBitmap(UINT nSmall, UINT nLarge, const UINT* pIDs, int nCount)
{
    return m_pBmpMgr->AddBitmap(MAKEINTRESOURCE(nSmall & 0xFFFF),
                                nLarge != 0 ? MAKEINTRESOURCE(nLarge & 0xFFFF) : nullptr, pIDs, nCount, TRUE);
}

BOOL VXToolBarManager::AddBitmapHandles(HBITMAP hSmall, HBITMAP hLarge, const UINT* pIDs, int nCount)
{
    ASSERT(hSmall != nullptr);
    return m_pBmpMgr->AddBitmapHandles(hSmall, hLarge, pIDs, nCount);
}

void VXToolBarManager::SetButtonMap(const VXButtonMapEntry* pMap)
{
    ASSERT(pMap != nullptr);
    m_pButtonMap = pMap;
}

// ---- settings ----

DWORD VXToolBarManager::GetBarStyle() const
{
    // Bars created later get the current fly-by and tooltip bits. SetBarStyleBit updates the bars
    // that already exist.
    return kBarWindowStyle | (m_bFlyBy ? CBRS_FLYBY : 0) | (m_bToolTips ? CBRS_TOOLTIPS : 0);
}

void VXToolBarManager::SetBarStyleBit(DWORD dwBit, BOOL bSet)
{
    for (CControlBar* pBar : GetToolBars())
        pBar->SetBarStyle(bSet ? pBar->GetBarStyle() | dwBit : pBar->GetBarStyle() & ~dwBit);
}

void VXToolBarManager::EnableToolTips(BOOL bEnable)
{
    // Normalising to TRUE or FALSE keeps the equality test meaningful. A caller passing 2 would
    // otherwise always count as a change.
    bEnable = bEnable ? TRUE : FALSE;
    if (bEnable == m_bToolTips)
        return;
    m_bToolTips = bEnable;
    SetBarStyleBit(CBRS_TOOLTIPS, bEnable);
}

void VXToolBarManager::EnableFlyBy(BOOL bEnable)
{
    bEnable = bEnable ? TRUE : FALSE;
    if (bEnable == m_bFlyBy)
        return;
    m_bFlyBy = bEnable;
    SetBarStyleBit(CBRS_FLYBY, bEnable);
}

void VXToolBarManager::EnableCoolLook(BOOL bEnable, DWORD dwBits)
{
    bEnable = bEnable ? TRUE : FALSE;
    if (bEnable == m_bCoolLook)
        return;
    m_bCoolLook = bEnable;
    for (CControlBar* pBar : GetToolBars()) {
        auto* pVX = static_cast<VXControlBar*>(pBar);
        // The extended bits are set or cleared together. Only a flat-style change repaints frames,
        // and only for bars that have a window.
        pVX->ModifyExBarStyle(bEnable ? 0 : dwBits, bEnable ? dwBits : 0, FALSE);
        if ((dwBits & CBRS_EX_FLAT) && pBar->GetSafeHwnd() != nullptr)
            pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
    // Bar sizes change with the look, so the frame's layout is redone later rather than at once.
    if (m_pFrameWnd != nullptr && m_pFrameWnd->GetSafeHwnd() != nullptr)
        m_pFrameWnd->DelayRecalcLayout();
}

void VXToolBarManager::EnableLargeButtons(BOOL bEnable)
{
    bEnable = bEnable ? TRUE : FALSE;
    if (bEnable == m_bLargeButtons)
        return;
    m_bLargeButtons = bEnable;
    ApplyLargeButtons();
}

void VXToolBarManager::ApplyLargeButtons()
{
    // The image size is switched before RecalcButtonSizes so the bars measure the new images.
    // Floating bars relayout their own frame; docked ones rely on the frame's delayed layout.
    m_pBmpMgr->UseSmallImages(!m_bLargeButtons);
    const std::vector<CControlBar*> bars = GetToolBars();
    for (CControlBar* pBar : bars) {
        auto* pCustom = dynamic_cast<VXCustomToolBar*>(pBar);
        if (pCustom == nullptr)
            continue;
        pCustom->RecalcButtonSizes();
        if (pCustom->IsFloating())
            if (CFrameWnd* pFloat = pCustom->GetParentFrame())
                pFloat->RecalcLayout();
    }
    if (!bars.empty() && m_pFrameWnd != nullptr && m_pFrameWnd->GetSafeHwnd() != nullptr)
        m_pFrameWnd->DelayRecalcLayout();
}

void VXToolBarManager::ApplySettings(BOOL bToolTips, BOOL bCoolLook, BOOL bLargeButtons)
{
    EnableToolTips(bToolTips);
    EnableCoolLook(bCoolLook, kCoolLookBits);
    EnableLargeButtons(bLargeButtons);
}

// ---- customize mode ----

void VXToolBarManager::EnterConfigMode()
{
    if (m_bConfigMode)
        return;
    m_bConfigMode = TRUE;
    // Expects a modal dialog to have disabled the frame. The frame is re-enabled so its bars take
    // drags, and every other enabled child except control bars is disabled and recorded.
    ASSERT(m_pFrameWnd != nullptr && !m_pFrameWnd->IsWindowEnabled());
    m_pFrameWnd->EnableWindow(TRUE);
    for (HWND hChild = ::GetWindow(m_pFrameWnd->m_hWnd, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        // Children that were already disabled are not recorded, so leaving the mode does not
        // enable them.
        if (!::IsWindowEnabled(hChild) || dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(hChild)) != nullptr)
            continue;
        ::EnableWindow(hChild, FALSE);
        m_disabledWnds.Add(hChild);
    }
}

void VXToolBarManager::LeaveConfigMode()
{
    if (!m_bConfigMode)
        return;
    m_bConfigMode = FALSE;
    // Puts the frame back in its disabled state under the dialog. It then re-enables only the
    // recorded children that still exist.
    m_pFrameWnd->EnableWindow(FALSE);
    for (INT_PTR i = 0; i < m_disabledWnds.GetSize(); ++i)
        if (::IsWindow(m_disabledWnds[i]))
            ::EnableWindow(m_disabledWnds[i], TRUE);
    m_disabledWnds.RemoveAll();
}

void VXToolBarManager::SetBarsConfigMode(BOOL bConfigMode)
{
    bConfigMode = bConfigMode ? TRUE : FALSE;
    if (bConfigMode == m_bBarsInConfigMode)
        return;
    m_bBarsInConfigMode = bConfigMode;
    for (CControlBar* pBar : GetToolBars())
        if (auto* pCustom = dynamic_cast<VXCustomToolBar*>(pBar))
            pCustom->SetConfigMode(bConfigMode);
}

void VXToolBarManager::GetConfigDialogRect(CRect& rect) const
{
    rect.SetRectEmpty();
    // Leaves the rectangle empty when no dialog is set or its window is gone.
    if (m_pConfigDialog != nullptr && ::IsWindow(m_pConfigDialog->GetSafeHwnd()))
        m_pConfigDialog->GetWindowRect(&rect);
}

// ---- notification ----

void VXToolBarManager::AddNotifyWnd(CWnd* pWnd)
{
    ASSERT(pWnd != nullptr);
    for (INT_PTR i = 0; i < m_notifyWnds.GetSize(); ++i)
        if (m_notifyWnds[i] == pWnd) {
            ASSERT(FALSE);
            return;
        }
    m_notifyWnds.Add(pWnd);
}

void VXToolBarManager::RemoveNotifyWnd(CWnd* pWnd)
{
    for (INT_PTR i = 0; i < m_notifyWnds.GetSize(); ++i)
        if (m_notifyWnds[i] == pWnd) {
            m_notifyWnds.RemoveAt(i);
            return;
        }
    ASSERT(FALSE);
}

void VXToolBarManager::NotifyBar(UINT nBarID, int nCode)
{
    // A window may unregister itself while it is told: walk a copy.
    std::vector<CWnd*> wnds;
    for (INT_PTR i = 0; i < m_notifyWnds.GetSize(); ++i)
        wnds.push_back(static_cast<CWnd*>(m_notifyWnds[i]));
    // Windows without a live handle are skipped. SendMessage delivers each notification
    // synchronously, with the bar id in wParam and the code in lParam.
    for (CWnd* pWnd : wnds)
        if (pWnd->GetSafeHwnd() != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
            pWnd->SendMessage(VXBarNotifyMessage(), nBarID, static_cast<LPARAM>(nCode));
}

INT_PTR VXToolBarManager::ShowToolBarsDialog()
{
    VXToolBarsDlg dlg(this, m_pFrameWnd);
    return dlg.DoModal();
}
