// The plug-in hooks the framework's frames share: creating and attaching the menu-bar feature or the
// bitmap-menu plug-in, their share of messages, commands and translation, menu images, and the workspace
// manager.
#include "frames/VXFramePlugIns.h"

#include "docking/VXControlBarManager.h"
#include "menus/VXBmpMenuPlugIn.h"
#include "menus/VXMenuBar.h"
#include "menus/VXMenuBarFeature.h"
#include "toolbars/VXToolBarManager.h"

// Routes a frame's messages, key translation and commands through one window plug-in and an owned
// workspace manager. AttachPlugIns picks the plug-in once: the menu-bar feature when a menu bar is
// set, else the bitmap-menu plug-in when bitmap menus are on. The frame calls PlugInWndMsg before
// its own window procedure, PlugInAfterWndMsg after it, PlugInPreTranslate before its translation
// and WorkspaceCmdMsg before command routing. The image methods reach the bitmap-menu plug-in only
// while bitmap menus are on, and the registered message number is computed on the first call and
// kept in a function static.
UINT VXGetMenuMessage()
{
    static const UINT s_nMessage = ::RegisterWindowMessage("WM_VXGETMENU");
    return s_nMessage;
}

namespace {
// Registered at program start, before any window exists.
const UINT s_nGetMenuAtStart = VXGetMenuMessage();
}  // namespace

// Only the host comes from the argument; the cast just marks the namespace-scope registration as
// used.
VXFramePlugIns::VXFramePlugIns(CFrameWnd* pFrame)
    : m_pPlugIn(nullptr), m_bBitmapMenus(FALSE), m_bBitmapMenusOption(FALSE), m_pMenuBar(nullptr),
      m_hMenuBarMenu(NULL), m_nFrameMenuID(0), m_pWorkspacePlugIn(nullptr), m_pHost(pFrame)
{
    (void)s_nGetMenuAtStart;
}

// The menu bar itself is not owned and is not deleted here; the plug-in may already be gone after
// DestroyWindow, and deleting the null pointer then does nothing.
VXFramePlugIns::~VXFramePlugIns()
{
    if (m_hMenuBarMenu)
        ::DestroyMenu(m_hMenuBarMenu);
    DeletePlugIn();
    delete m_pWorkspacePlugIn;
    m_pWorkspacePlugIn = nullptr;
}

BOOL VXFramePlugIns::IsConfigMode(VXControlBarManager* pManager)
{
    auto* pToolBarManager = dynamic_cast<VXToolBarManager*>(pManager);
    return pToolBarManager && pToolBarManager->IsConfigMode();
}

void VXFramePlugIns::AttachPlugIns(VXControlBarManager* pManager)
{
    // A menu bar takes precedence: with one, no bitmap-menu plug-in is created even when bitmap
    // menus are on.
    if (HasMenuBar()) {
        auto* pFeature = new VXMenuBarFeature;
        // The menu bar is handed to the feature before it is plugged into the host.
        pFeature->SetMenuBar(m_pMenuBar);
        m_pPlugIn = pFeature;
        pFeature->PlugIn(m_pHost);
    } else if (m_bBitmapMenus) {
        m_pPlugIn = new VXBmpMenuPlugIn(TRUE);
        m_pPlugIn->PlugIn(m_pHost);
    }
    // Menus show the toolbars' own images.
    auto* pToolBarManager = dynamic_cast<VXToolBarManager*>(pManager);
    // Images are shared only when the plug-in is a bitmap-menu plug-in, bitmap menus are on and
    // the manager is a toolbar manager; any other manager leaves the plug-in without them.
    auto* pBmpPlugIn = dynamic_cast<VXBmpMenuPlugIn*>(m_pPlugIn);
    if (pBmpPlugIn && m_bBitmapMenus && pToolBarManager)
        pBmpPlugIn->SetBmpMgr(pToolBarManager->GetBmpMgr());
}

void VXFramePlugIns::DeletePlugIn()
{
    // Nulled so the destructor's later call, or a repeated call, deletes nothing twice.
    delete m_pPlugIn;
    m_pPlugIn = nullptr;
}

BOOL VXFramePlugIns::PlugInWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!m_pPlugIn)
        return FALSE;
    // The plug-in's BOOL is not the frame's business: only its stop flag and the frame's own slot count.
    LRESULT lResult = 0;
    // The return value is discarded; *pResult is written only when the plug-in set its stop flag.
    m_pPlugIn->OnWndMsg(message, wParam, lParam, &lResult);
    if (!m_pPlugIn->m_bStopRouting)
        return FALSE;
    *pResult = lResult;
    return TRUE;
}

void VXFramePlugIns::PlugInAfterWndMsg(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only popups about to open, and only with bitmap menus, get their images; everything else
    // passes untouched.
    if (message != WM_INITMENUPOPUP || !m_bBitmapMenus)
        return;
    if (auto* pBmpPlugIn = dynamic_cast<VXBmpMenuPlugIn*>(m_pPlugIn))
        pBmpPlugIn->InitMenuPopup(wParam, lParam);
}

BOOL VXFramePlugIns::PlugInPreTranslate(MSG* pMsg, VXControlBarManager* pManager)
{
    // Returning TRUE means the message is consumed and the class library never translates it.
    if (m_pPlugIn && m_pPlugIn->PreTranslateMessage(pMsg))
        return TRUE;
    // The frame cannot be closed while its toolbars are being customised.
    return pMsg->message == WM_SYSCOMMAND && (pMsg->wParam & 0xFFF0) == SC_CLOSE && IsConfigMode(pManager);
}

BOOL VXFramePlugIns::WorkspaceCmdMsg(VXWorkspaceManagerEx* pManager, UINT nID, int nCode, void* pExtra,
                                     AFX_CMDHANDLERINFO* pHandlerInfo, BOOL* pbResult)
{
    if (!pManager)
        return FALSE;
    // Cleared before the call so a value left from an earlier command is not mistaken for this
    // one's, and cleared again after so the next command starts clear.
    pManager->m_bStopRouting = FALSE;
    const BOOL bResult = pManager->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (!pManager->m_bStopRouting)
        return FALSE;
    pManager->m_bStopRouting = FALSE;
    *pbResult = bResult;
    return TRUE;
}

VXWorkspaceManagerEx* VXFramePlugIns::CreateWorkspaceManagerOf(LPCTSTR lpszKey, int nStorageMode, CRuntimeClass* pClass,
                                                               BOOL bAppRegistryMRU)
{
    // No class gives none at once, without touching an existing manager.
    if (!pClass)
        return nullptr;
    ASSERT(pClass->IsDerivedFrom(RUNTIME_CLASS(VXWorkspaceManagerEx)));
    ASSERT(m_pWorkspacePlugIn == nullptr);
    // A wrong class, or a second call once a manager exists, returns the current manager
    // unchanged: the second call gets the first manager and nothing new is built.
    if (!pClass->IsDerivedFrom(RUNTIME_CLASS(VXWorkspaceManagerEx)) || m_pWorkspacePlugIn)
        return m_pWorkspacePlugIn;
    CObject* pObject = pClass->CreateObject();
    ASSERT(pObject != nullptr);
    auto* pManager = dynamic_cast<VXWorkspaceManagerEx*>(pObject);
    // Covers both a failed CreateObject and an object of another class.
    if (!pManager) {
        delete pObject;
        return nullptr;
    }
    // The manager's settings are kept under HKEY_CURRENT_USER.
    pManager->Initialize(lpszKey, nStorageMode, HKEY_CURRENT_USER, bAppRegistryMRU);
    // On a failed attach m_pWorkspacePlugIn stays null, so a later call may try again.
    if (!pManager->PlugIn(m_pHost)) {
        delete pManager;
        return nullptr;
    }
    m_pWorkspacePlugIn = pManager;
    return pManager;
}

void VXFramePlugIns::LayOutWhileCustomising(UINT nWhy, VXControlBarManager* pManager)
{
    // Only idle inside a dialog box, while customising, with a layout still pending; idleNotify
    // decides whether the layout notifies.
    if (nWhy == MSGF_DIALOGBOX && IsConfigMode(pManager) && (m_pHost->m_nIdleFlags & CFrameWnd::idleLayout)) {
        m_pHost->RecalcLayout((m_pHost->m_nIdleFlags & CFrameWnd::idleNotify) != 0);
        // Paints the changed bars at once instead of waiting for the dialog to finish.
        m_pHost->UpdateWindow();
    }
}

LRESULT VXFramePlugIns::PopupOf(HMENU hMenu, int nPos)
{
    // A null menu, or a position holding no popup, answers 0.
    return hMenu ? reinterpret_cast<LRESULT>(::GetSubMenu(hMenu, nPos)) : 0;
}

VXBmpMenuPlugIn* VXFramePlugIns::GetBmpMenuPlugIn() const
{
    return dynamic_cast<VXBmpMenuPlugIn*>(m_pPlugIn);
}

namespace {
// Debug builds assert on misuse; release builds give none when bitmap menus are off or when the
// plug-in is not a bitmap-menu one, so every Add method then returns FALSE.
VXBmpMenuPlugIn* ImagePlugIn(const VXFramePlugIns& frame)
{
    VXBmpMenuPlugIn* pPlugIn = frame.GetBmpMenuPlugIn();
    ASSERT(frame.m_bBitmapMenus && pPlugIn != nullptr);
    return frame.m_bBitmapMenus ? pPlugIn : nullptr;
}
}  // namespace

BOOL VXFramePlugIns::AddToolBarResource(LPCTSTR lpszName)
{
    VXBmpMenuPlugIn* pPlugIn = ImagePlugIn(*this);
    // Short-circuits: the plug-in is not called when there is none.
    return pPlugIn && pPlugIn->AddToolBarResource(lpszName);
}

BOOL VXFramePlugIns::AddToolBarResourceID(UINT nID)
{
    VXBmpMenuPlugIn* pPlugIn = ImagePlugIn(*this);
    return pPlugIn && pPlugIn->AddToolBarResourceID(nID);
}

BOOL VXFramePlugIns::AddBitmapResource(LPCTSTR lpszName, const UINT* pCmdIDs, int nCount)
{
    VXBmpMenuPlugIn* pPlugIn = ImagePlugIn(*this);
    return pPlugIn && pPlugIn->AddBitmapResource(lpszName, pCmdIDs, nCount);
}

BOOL VXFramePlugIns::AddBitmapResourceID(UINT nID, const UINT* pCmdIDs, int nCount)
{
    VXBmpMenuPlugIn* pPlugIn = ImagePlugIn(*this);
    return pPlugIn && pPlugIn->AddBitmapResourceID(nID, pCmdIDs, nCount);
}

BOOL VXFramePlugIns::AddBitmapHandle(HBITMAP hBitmap, const UINT* pCmdIDs, int nCount)
{
    VXBmpMenuPlugIn* pPlugIn = ImagePlugIn(*this);
    return pPlugIn && pPlugIn->AddBitmapHandle(hBitmap, pCmdIDs, nCount);
}
