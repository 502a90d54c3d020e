// VXToolBarManager: the settings in profile sections and persistent trees, and what saved bar layouts ask
// of it (type ids, extra state, re-created bars).
#include "toolbars/VXToolBarManager.h"

#include "docking/VXControlBarInfo.h"
#include "docking/VXDockContext.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXCustomToolBarInfoEx.h"
#include "utility/VXPersistentTree.h"

namespace {

const char kManagerNodeName[] = "ToolBarMgr";
const char kToolTips[] = "ToolTips";
const char kCoolLook[] = "CoolLook";
const char kLargeButtons[] = "LargeButtons";

// The section is the profile name with "-ToolBarManager" appended, so "Main" gives
// "Main-ToolBarManager"; both profile SaveState and LoadState build it here, so they always agree.
CString SectionName(LPCTSTR lpszProfileName)
{
    CString strSection;
    strSection.Format("%s-ToolBarManager", lpszProfileName);
    return strSection;
}

}  // namespace

// ---- settings ----

void VXToolBarManager::SaveState(LPCTSTR lpszProfileName)
{
    CWinApp* pApp = AfxGetApp();
    const CString strSection = SectionName(lpszProfileName);
    pApp->WriteProfileInt(strSection, kToolTips, m_bToolTips);
    pApp->WriteProfileInt(strSection, kCoolLook, m_bCoolLook);
    pApp->WriteProfileInt(strSection, kLargeButtons, m_bLargeButtons);
}

void VXToolBarManager::LoadState(LPCTSTR lpszProfileName)
{
    CWinApp* pApp = AfxGetApp();
    const CString strSection = SectionName(lpszProfileName);
    // Each missing value defaults to the current member, so an empty section leaves the settings
    // unchanged; any nonzero stored value counts as TRUE.
    const BOOL bToolTips = pApp->GetProfileInt(strSection, kToolTips, m_bToolTips) != 0;
    const BOOL bCoolLook = pApp->GetProfileInt(strSection, kCoolLook, m_bCoolLook) != 0;
    const BOOL bLarge = pApp->GetProfileInt(strSection, kLargeButtons, m_bLargeButtons) != 0;
    ApplySettings(bToolTips, bCoolLook, bLarge);
    AttachToolBars();
}

BOOL VXToolBarManager::SaveState(VXPersistentNodePool* pPool, VXPersistentTreeNode* pParent)
{
    // The base class writes the bar layout first; if it fails, or the pool is null, FALSE returns
    // before any manager node is written.
    if (!VXControlBarManager::SaveState(pPool, pParent) || pPool == nullptr)
        return FALSE;
    // An existing child named ToolBarMgr is reused, so saving twice into the same parent keeps a
    // single node.
    VXPersistentTreeNode* pNode = pParent->FindChild(kManagerNodeName);
    if (pNode == nullptr)
        pNode = pPool->AddNode(kManagerNodeName, pParent);
    if (pNode == nullptr)
        return FALSE;
    pNode->SetBoolValue(kToolTips, m_bToolTips, TRUE);
    pNode->SetBoolValue(kCoolLook, m_bCoolLook, TRUE);
    pNode->SetBoolValue(kLargeButtons, m_bLargeButtons, TRUE);
    return TRUE;
}

BOOL VXToolBarManager::LoadState(VXPersistentTreeNode* pNode)
{
    if (!VXControlBarManager::LoadState(pNode))
        return FALSE;
    if (VXPersistentTreeNode* pChild = pNode->FindChild(kManagerNodeName)) {
        // The locals start at TRUE, so a key left unread keeps that setting on, large buttons
        // included, unlike the branch below where large buttons default to FALSE.
        BOOL bToolTips = TRUE, bCoolLook = TRUE, bLarge = TRUE;
        pChild->GetBoolValue(kToolTips, bToolTips, TRUE);
        pChild->GetBoolValue(kCoolLook, bCoolLook, TRUE);
        pChild->GetBoolValue(kLargeButtons, bLarge, TRUE);
        ApplySettings(bToolTips, bCoolLook, bLarge);
    } else {
        // No saved settings: the defaults hold for bars made from now on; bars that exist keep their look.
        m_bToolTips = TRUE;
        m_bCoolLook = TRUE;
        m_bLargeButtons = FALSE;
    }
    AttachToolBars();
    return TRUE;
}

// ---- saved layouts ----

int VXToolBarManager::GetBarTypeID(CControlBar* pBar)
{
    // The menu bar is matched by identity first, so it gets kMenuBarTypeID even if it also passes
    // the VXCustomToolBar class test.
    if (pBar != nullptr && pBar == GetMenuBar())
        return kMenuBarTypeID;
    if (pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(VXCustomToolBar)))
        return kCustomToolBarTypeID;
    return VXControlBarManager::GetBarTypeID(pBar);
}

VXControlBarInfoEx* VXToolBarManager::CreateControlBarInfoEx(VXControlBarInfo* pInfo)
{
    if (pInfo != nullptr && pInfo->m_dwBarTypeID == kCustomToolBarTypeID)
        return new VXCustomToolBarInfoEx;
    return VXControlBarManager::CreateControlBarInfoEx(pInfo);
}

CControlBar* VXToolBarManager::CreateControlBar(VXControlBarInfo* pInfo)
{
    // A missing info, no frame, or a bar id already in use in the frame yields null, so a saved
    // layout never makes a second bar with the same id.
    if (pInfo == nullptr || m_pFrameWnd == nullptr || !VXControlBar::IsUniqueBarID(m_pFrameWnd, pInfo->m_nBarID))
        return nullptr;
    if (pInfo->m_dwBarTypeID == kMenuBarTypeID) {
        CControlBar* pMenuBar = GetMenuBar();
        // The menu bar object already exists and is only given its window here; one that already
        // has a window is refused.
        ASSERT(pMenuBar != nullptr && pMenuBar->GetSafeHwnd() == nullptr);
        if (pMenuBar == nullptr || pMenuBar->GetSafeHwnd() != nullptr || !CreateMenuBarWindow(pMenuBar))
            return nullptr;
        return pMenuBar;
    }
    if (pInfo->m_dwBarTypeID != kCustomToolBarTypeID)
        return VXControlBarManager::CreateControlBar(pInfo);
    VXCustomToolBar* pBar = NewToolBar();
    // Only the saved CBRS_ bits are kept; WS_CHILD is always added, and WS_VISIBLE only when the
    // bar was saved visible.
    const DWORD dwStyle = (pInfo->m_dwStyle & CBRS_ALL) | WS_CHILD | (pInfo->m_bVisible ? WS_VISIBLE : 0);
    if (!pBar->CreateEx(pInfo->m_dwExStyle, m_pFrameWnd, dwStyle, pInfo->m_nBarID, pInfo->m_strWindowName)) {
        // Creation failed: the object is freed here because m_bAutoDelete is not set yet.
        delete pBar;
        return nullptr;
    }
    // From here on the bar deletes itself when its window is destroyed.
    pBar->m_bAutoDelete = TRUE;
    // The new bar joins the customize mode the other bars are currently in.
    pBar->SetConfigMode(m_bBarsInConfigMode);
    pBar->RecalcButtonSizes();
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    return pBar;
}
