// The single-document frame: resources without a menu, docking and floating through the shared dock
// site, plug-ins and the workspace manager (its own or that of the framework frame it sits in), and the
// drawn caption's messages ahead of the frame's.
#include "frames/VXFrameWnd.h"

#include "docking/VXDockBar.h"
#include "docking/VXMiniDockFrameWnd.h"
#include "frames/VXMDIFrameWnd.h"
#include "menus/VXMenuBar.h"
#include "toolbars/VXStatusBar.h"

// Frame for a single document that combines the class-library frame with the shared dock site, the
// plug-in hooks and a drawn caption. A message passes the plug-in first in WindowProc, then the
// caption and the menu-bar popup request in OnWndMsg, then the class library; a command goes to a
// workspace manager before the class library. LoadFrame records the frame menu id that
// GetMenuForResource and SetDefaultMenuID compare against, OnCreate attaches the plug-in once the
// window exists and DestroyWindow removes it before the window goes.
IMPLEMENT_DYNCREATE(VXFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(VXFrameWnd, CFrameWnd)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_ENTERIDLE()
    ON_WM_CREATE()
    VX_ON_WORKSPACE_COMMANDS()
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

VXFrameWnd::VXFrameWnd() : VXFrameDockSite(this), VXFramePlugIns(this), m_caption(this, VXFrameCaption::redrawPost)
{
    // The lambda reads m_pControlBarManager each time it is called, not at construction, so a
    // manager set later is seen.
    m_caption.m_fnConfigMode = [this] { return IsConfigMode(m_pControlBarManager); };
}

VXFrameWnd::~VXFrameWnd() = default;

BOOL VXFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    ASSERT(nIDResource != 0 && nIDResource < 0x8000);
    // The same bounds are enforced in release builds, where the assert is gone.
    if (nIDResource == 0 || nIDResource >= 0x8000)
        return FALSE;
    m_nIDHelp = nIDResource;
    // GetMenuForResource matches against this id from now on.
    m_nFrameMenuID = nIDResource;

    // A frame whose id has no menu resource is created without a menu instead of failing.
    BOOL bHasMenu = FALSE;
    // With a menu bar the menu is loaded and kept for the bar, and the window itself gets none
    // because bHasMenu stays FALSE.
    if (HasMenuBar()) {
        m_hMenuBarMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    } else if (HMENU hProbe = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource))) {
        // The probe only proves the resource exists; Create then loads its own copy from the id.
        bHasMenu = TRUE;
        ::DestroyMenu(hProbe);
    }

    CString strFull;
    // The title is the text before the first newline, so a string "Editor\nDoc" gives "Editor";
    // without the string the title is left as it was.
    if (strFull.LoadString(nIDResource))
        AfxExtractSubString(m_strTitle, strFull, 0);
    if (!AfxEndDeferRegisterClass(AFX_WNDFRAMEORVIEW_REG))
        return FALSE;
    LPCTSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    if (!Create(lpszClass, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd,
                bHasMenu ? MAKEINTRESOURCE(nIDResource) : NULL, 0, pContext))
        return FALSE;
    // NULL when the frame shows a menu bar or the id had no menu.
    m_hMenuDefault = ::GetMenu(m_hWnd);
    // Accelerators already set are kept.
    if (!m_hAccelTable)
        m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    // Without a create context the views are initialised here.
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

int VXFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    // Attached only after the base creation succeeded; a failed creation returns -1 with no
    // plug-in.
    AttachPlugIns(m_pControlBarManager);
    return 0;
}

BOOL VXFrameWnd::DestroyWindow()
{
    // The plug-in leaves before the window it watches goes.
    DeletePlugIn();
    return CFrameWnd::DestroyWindow();
}

// ---- routing ----

BOOL VXFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The routing frame is restored when this object leaves scope, on every return path.
    CPushRoutingFrame keep(GetRoutingFrame());  // whatever the routing below does, it is put back
    // A frame inside a framework frame shares that frame's workspace commands.
    VXWorkspaceManagerEx* pWorkspace = m_pWorkspacePlugIn;
    if (!pWorkspace) {
        CWnd* pTop = GetTopLevelFrame();
        if (auto* pMDIFrame = dynamic_cast<VXMDIFrameWnd*>(pTop))
            pWorkspace = pMDIFrame->m_pWorkspacePlugIn;
        else if (auto* pFrame = dynamic_cast<VXFrameWnd*>(pTop))
            pWorkspace = pFrame != this ? pFrame->m_pWorkspacePlugIn : nullptr;
    }
    BOOL bResult = FALSE;
    // A manager that stopped the routing supplies the answer, and the class library never sees the
    // command.
    if (WorkspaceCmdMsg(pWorkspace, nID, nCode, pExtra, pHandlerInfo, &bResult))
        return bResult;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL VXFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (PlugInPreTranslate(pMsg, m_pControlBarManager))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT VXFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // A plug-in that stops routing hides the message from the class library and from
    // PlugInAfterWndMsg.
    if (PlugInWndMsg(message, wParam, lParam, &lResult))
        return lResult;
    lResult = CFrameWnd::WindowProc(message, wParam, lParam);
    // Runs after the class library, so a popup gets its images after the library's own handling.
    PlugInAfterWndMsg(message, wParam, lParam);
    return lResult;
}

BOOL VXFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The drawn caption sees the message before the menu request and the class library.
    if (m_caption.OnWndMsg(message, wParam, lParam, pResult))
        return TRUE;
    if (message == VXGetMenuMessage()) {
        *pResult = PopupOf(GetMenuForResource((UINT)wParam), (int)lParam);
        return TRUE;
    }
    return CFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
}

// ---- docking ----

void VXFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_pFloatingFrameClass = RUNTIME_CLASS(VXMiniDockFrameWnd);
    // The factory calls the virtual CreateDockBar, so a derived frame's dock bars are used.
    CreateSideDockBars(dwDockStyle, [this] { return CreateDockBar(); });
}

CDockBar* VXFrameWnd::CreateDockBar()
{
    return new VXDockBar(FALSE, FALSE);
}

void VXFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    ShowBar(pBar, bShow, bDelay);
}

void VXFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    ASSERT(dynamic_cast<VXControlBar*>(pBar) != nullptr);
    // Id zero, or an id whose bar is not a dock bar, passes a null dock bar.
    CDockBar* pDockBar = nDockBarID ? dynamic_cast<CDockBar*>(GetControlBar(nDockBarID)) : nullptr;
    DockBarInto(pBar, pDockBar, lpRect);
}

CControlBar* VXFrameWnd::GetMenuBarObject()
{
    return m_pMenuBar;
}

void VXFrameWnd::DockControlBarToDockBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    DockBarInto(pBar, pDockBar, lpRect);
}

void VXFrameWnd::ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect)
{
    ReDockBar(pBar, pDockBar, lpRect);
}

void VXFrameWnd::DockControlBarEx(CControlBar* pBar, UINT nDockBarID, int nCol, int nRow, float fShare, int nLength)
{
    DockBarAt(pBar, nDockBarID, nCol, nRow, 0, fShare, nLength);
}

void VXFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    ASSERT(pBar != nullptr);
    // A null bar does nothing; when MoveLoneFloatingFrame returns TRUE no new floating frame is
    // made.
    if (!pBar || MoveLoneFloatingFrame(pBar, point, dwStyle))
        return;
    FloatBarInNewFrame(pBar, point, dwStyle, FALSE);
}

void VXFrameWnd::RecalcLayout(BOOL bNotify)
{
    // The dock site's steps bracket the class library's layout in this order.
    BeforeRecalcLayout();
    CFrameWnd::RecalcLayout(bNotify);
    AfterRecalcLayout();
}

void VXFrameWnd::OnSetPreviewMode(BOOL bPreview, void*)
{
    // Leaving print preview erases and repaints the frame and all its children.
    if (!bPreview)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void VXFrameWnd::OnSysColorChange()
{
    // Default is passed in so the default handling runs inside OnSysColorsChanged.
    OnSysColorsChanged([this] { Default(); });
}

// ---- menus, idle and the workspace manager ----

HMENU VXFrameWnd::GetMenuForResource(UINT nIDResource)
{
    // A frame without a menu-bar menu always answers NULL.
    if (m_hMenuBarMenu && nIDResource == m_nFrameMenuID)
        return m_hMenuBarMenu;
    return NULL;
}

HMENU VXFrameWnd::GetCurrentMenu()
{
    // Without a menu bar this is the window's real menu; with one, a menu id other than the
    // frame's own gives NULL.
    if (!HasMenuBar())
        return ::GetMenu(m_hWnd);
    return GetMenuForResource(m_pMenuBar->GetCurrentMenuID());
}

void VXFrameWnd::SetDefaultMenuID(UINT nIDResource)
{
    ASSERT(HasMenuBar());
    // The same id, or a frame without a menu bar, changes nothing.
    if (!HasMenuBar() || nIDResource == m_nFrameMenuID)
        return;
    m_nFrameMenuID = nIDResource;
    m_pMenuBar->SwitchMenu(nIDResource);
    HMENU hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    ASSERT(hMenu != NULL);
    if (hMenu) {
        // The old menu is destroyed only once the new one has loaded; a failed load keeps it.
        if (m_hMenuBarMenu)
            ::DestroyMenu(m_hMenuBarMenu);
        m_hMenuBarMenu = hMenu;
    }
    RecalcLayout(TRUE);
    m_pMenuBar->Invalidate();
}

void VXFrameWnd::OnEnterIdle(UINT nWhy, CWnd* pWho)
{
    // Forwarding lets an override of OnEnterIdleEx see every WM_ENTERIDLE.
    OnEnterIdleEx(nWhy, pWho);
}

void VXFrameWnd::OnEnterIdleEx(UINT nWhy, CWnd* pWho)
{
    // The pending layout is done before the class library's idle handling.
    LayOutWhileCustomising(nWhy, m_pControlBarManager);
    CFrameWnd::OnEnterIdle(nWhy, pWho);
}

VXWorkspaceManagerEx* VXFrameWnd::CreateWorkspaceManager(LPCTSTR lpszKey, int nStorageMode, CRuntimeClass* pClass,
                                                         BOOL bAppRegistryMRU)
{
    return CreateWorkspaceManagerOf(lpszKey, nStorageMode, pClass, bAppRegistryMRU);
}

void VXFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    VXStatusBar::UpdateKeyIndicator(pCmdUI);
}
