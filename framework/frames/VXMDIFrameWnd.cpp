// The MDI frame: construction, loading and creation, command and help routing through the active child,
// the frame title and menu (with the caption buttons of a maximised child drawn by the frame), activation of
// the active view, and the plug-ins' share of each message.
#include "frames/VXMDIFrameWnd.h"

#include "classlib/win/DocView.h"
#include "classlib/win/Menu.h"
#include "classlib/win/WinApp.h"
#include "docking/VXControlBarRes.h"
#include "frames/FrameDockMath.h"
#include "frames/MDICaptionButtons.h"
#include "frames/VXFrameWnd.h"
#include "frames/VXMDIChildWnd.h"
#include "toolbars/VXStatusBar.h"
#include "workspace/VXDocTemplateUtils.h"

IMPLEMENT_DYNCREATE(VXMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(VXMDIFrameWnd, CMDIFrameWnd)
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_BARCONTEXTMENU, OnBarContextMenu)
    ON_WM_ACTIVATEAPP()
    ON_WM_ACTIVATE()
    ON_WM_ENTERIDLE()
    ON_WM_CREATE()
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
    VX_ON_WORKSPACE_COMMANDS()
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

namespace {
// Help ids of commands: the command id added to this base.
const LPARAM kCommandHelpBase = 0x10000;

BOOL IsWin4()
{
    // GetVersion's low byte of the low word is the major version, so this holds for version 4 and
    // later.
    return LOBYTE(LOWORD(::GetVersion())) >= 4;
}
}  // namespace

// The MDI float cascade starts at kStart on both axes. The caption redraws by sending messages,
// and it asks the control bar manager whether customising is under way.
VXMDIFrameWnd::VXMDIFrameWnd()
    : VXFrameDockSite(this), VXFramePlugIns(this), m_pDockBarClass(nullptr), m_pControlBarMDIChildClass(nullptr),
      m_ptNextMDIFloat(VXMDIFloatCascade::kStart, VXMDIFloatCascade::kStart), m_pActiveControlBarChild(nullptr),
      m_bReactivateView(FALSE), m_nDefaultMenuID(0), m_bChildAsked(FALSE),
      m_caption(this, VXFrameCaption::redrawSend)
{
    m_caption.m_bWin4 = IsWin4();
    m_caption.m_fnConfigMode = [this] { return IsConfigMode(m_pControlBarManager); };
}

VXMDIFrameWnd::~VXMDIFrameWnd()
{
    // Every menu LoadMenus kept is destroyed here, and the map emptied.
    POSITION pos = m_mapMenus.GetStartPosition();
    while (pos) {
        UINT nID = 0;
        HMENU hMenu = NULL;
        m_mapMenus.GetNextAssoc(pos, nID, hMenu);
        if (hMenu)
            ::DestroyMenu(hMenu);
    }
    m_mapMenus.RemoveAll();
}

// ---- loading and creation ----

BOOL VXMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    ASSERT(nIDResource != 0 && nIDResource < 0x8000);
    ASSERT(m_nIDHelp == 0 || m_nIDHelp == nIDResource);
    // The resource id must lie between 1 and 0x7FFF. The check holds in release builds too, where
    // LoadFrame returns FALSE.
    if (nIDResource == 0 || nIDResource >= 0x8000)
        return FALSE;
    // The one id serves as help id, default menu-bar menu id and frame menu id. GetMenuForResource
    // matches the frame menu id.
    m_nIDHelp = nIDResource;
    m_nDefaultMenuID = nIDResource;
    m_nFrameMenuID = nIDResource;

    CString strFull;
    if (strFull.LoadString(nIDResource))
        AfxExtractSubString(m_strTitle, strFull, 0);
    if (!AfxEndDeferRegisterClass(AFX_WNDFRAMEORVIEW_REG))
        return FALSE;
    LPCTSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    // With a menu bar the window is created without a menu, so m_hMenuDefault stays NULL. The
    // bar's menu is loaded next and SwitchMenu((UINT)-1) shows it.
    if (!Create(lpszClass, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd,
                HasMenuBar() ? NULL : MAKEINTRESOURCE(nIDResource), 0, pContext))
        return FALSE;
    m_hMenuDefault = ::GetMenu(m_hWnd);
    if (HasMenuBar()) {
        m_hMenuBarMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
        SwitchMenu((UINT)-1);
    }
    // Accelerators already set are kept.
    if (!m_hAccelTable)
        m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    // Without a create context, the descendants are sent WM_INITIALUPDATE here.
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

int VXMDIFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CMDIFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    // Plug-ins attach only after the base creation succeeded.
    AttachPlugIns(m_pControlBarManager);
    return 0;
}

BOOL VXMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    CMenu* pWindowMenu = nullptr;
    // This runs inside Create, before m_hMenuDefault is captured. For a window menu of File, Edit,
    // View, Window, Help the count is 5, and index 3 is Window. With a menu bar, no window menu is
    // given and RefreshMDIWindowMenu sets it later.
    if (!m_hMenuDefault && !HasMenuBar()) {
        // The window list goes into the second-to-last popup of the frame's menu.
        HMENU hMenu = GetCurrentMenu();
        ASSERT(hMenu != NULL);
        const int nCount = hMenu ? ::GetMenuItemCount(hMenu) : 0;
        ASSERT(nCount >= 2);
        HMENU hPopup = nCount >= 2 ? ::GetSubMenu(hMenu, nCount - 2) : NULL;
        ASSERT(hPopup != NULL);
        if (!hPopup)
            return FALSE;
        pWindowMenu = CMenu::FromHandle(hPopup);
    }
    return CreateClient(lpcs, pWindowMenu);
}

BOOL VXMDIFrameWnd::DestroyWindow()
{
    // The plug-in leaves before the window it watches goes.
    DeletePlugIn();
    return CMDIFrameWnd::DestroyWindow();
}

// ---- routing ----

CFrameWnd* VXMDIFrameWnd::ActiveChild() const
{
    // An active control-bar child wins over the MDI client's active child, for both commands and
    // help.
    if (m_pActiveControlBarChild)
        return m_pActiveControlBarChild;
    return MDIGetActive();
}

BOOL VXMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // m_bChildAsked is set by OnCommand while the base OnCommand runs, so a child that declined a
    // command is not routed to again.
    CFrameWnd* pChild = m_bChildAsked ? nullptr : ActiveChild();
    if (pChild) {
        // The child must not route on to this frame by itself: this frame goes on after the workspace
        // manager has had its turn.
        CPushRoutingFrame push(this);
        if (pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    BOOL bResult = FALSE;
    // A handled command returns the workspace manager's own result.
    if (WorkspaceCmdMsg(m_pWorkspacePlugIn, nID, nCode, pExtra, pHandlerInfo, &bResult))
        return bResult;
    // CFrameWnd is used, not CMDIFrameWnd, so the MDI base does not route to its active child a
    // second time.
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL VXMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CFrameWnd* pChild = ActiveChild()) {
        CPushRoutingFrame push(this);
        // The child sees the command through its own window procedure, and a nonzero result counts
        // as handled.
        if (AfxCallWndProc(pChild, pChild->m_hWnd, WM_COMMAND, wParam, lParam) != 0)
            return TRUE;
    }
    // The child, its view and its document have declined: they are not asked a second time.
    const BOOL bWasAsked = m_bChildAsked;
    m_bChildAsked = ActiveChild() != nullptr;
    const BOOL bHandled = CFrameWnd::OnCommand(wParam, lParam);
    m_bChildAsked = bWasAsked;
    if (bHandled)
        return TRUE;
    // The window list and the children's system commands belong to the MDI client.
    if (lParam == 0 && (LOWORD(wParam) & 0xF000) == 0xF000) {
        DefWindowProc(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

LRESULT VXMDIFrameWnd::OnCommandHelp(WPARAM wParam, LPARAM lParam)
{
    // Help asked for while a menu item is tracked is help on that item.
    if (lParam == 0 && m_nIDTracking != 0 && m_nIDTracking != AFX_IDS_IDLEMESSAGE)
        lParam = kCommandHelpBase + m_nIDTracking;
    if (CFrameWnd* pChild = ActiveChild()) {
        if (AfxCallWndProc(pChild, pChild->m_hWnd, WM_COMMANDHELP, wParam, lParam) != 0)
            return TRUE;
    }
    // A help id that no child took goes to the application's WinHelp and counts as handled. With
    // no id, FALSE is returned.
    if (lParam != 0) {
        if (CWinApp* pApp = AfxGetApp())
            pApp->WinHelp((DWORD)lParam);
        return TRUE;
    }
    return FALSE;
}

BOOL VXMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Plug-ins see each message first. One they consume never reaches the MFC translation.
    if (PlugInPreTranslate(pMsg, m_pControlBarManager))
        return TRUE;
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT VXMDIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // A plug-in can consume a message entirely. Otherwise the plug-ins see it again only after the
    // base has processed it.
    if (PlugInWndMsg(message, wParam, lParam, &lResult))
        return lResult;
    lResult = CMDIFrameWnd::WindowProc(message, wParam, lParam);
    PlugInAfterWndMsg(message, wParam, lParam);
    return lResult;
}

BOOL VXMDIFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The caption takes its messages first. The framework's menu request message is answered here
    // and never reaches the base.
    if (m_caption.OnWndMsg(message, wParam, lParam, pResult))
        return TRUE;
    if (message == VXGetMenuMessage()) {
        *pResult = OnGetMenu(wParam, lParam);
        return TRUE;
    }
    return CMDIFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
}

LRESULT VXMDIFrameWnd::OnGetMenu(WPARAM wParam, LPARAM lParam)
{
    // wParam carries the menu resource id and lParam the popup index.
    return PopupOf(GetMenuForResource((UINT)wParam), (int)lParam);
}

// ---- active child, title and menu ----

CFrameWnd* VXMDIFrameWnd::GetActiveFrame()
{
    // An active control-bar child counts as the active frame, so active-view and active-document
    // lookups reach into it.
    if (m_pActiveControlBarChild)
        return m_pActiveControlBarChild;
    return CMDIFrameWnd::GetActiveFrame();
}

void VXMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    // The frame's document comes first, then the active child's.
    CFrameWnd* pChild = ActiveChild();
    CDocument* pDoc = GetActiveDocument();
    if (!pDoc && pChild)
        pDoc = pChild->GetActiveDocument();
    // The child's window number is lent to the frame for the title and then restored, so the title
    // numbers the document as the child does.
    if (bAddToTitle && pChild && !(pChild->GetStyle() & WS_MAXIMIZE) && pDoc) {
        const int nWindow = m_nWindow;
        m_nWindow = pChild->m_nWindow;
        UpdateFrameTitleForDocument(pDoc->GetTitle());
        m_nWindow = nWindow;
        return;
    }
    // A maximised MDI child's title is shown by the client's frame procedure, in brackets after ours.
    CString strChild;
    // Any other child gives its own text. With no child, or an empty text, the title gets no
    // document part.
    if (pChild && !((pChild->GetStyle() & WS_MAXIMIZE) && pChild->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))))
        pChild->GetWindowText(strChild);
    UpdateFrameTitleForDocument(strChild.IsEmpty() ? nullptr : (LPCTSTR)strChild);
}

void VXMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (m_pActiveControlBarChild) {
        // A framework frame activated in place of an MDI child updates the menu as on its own activation;
        // an MDI child hosting a bar as an MDI child does.
        if (auto* pFrame = dynamic_cast<VXFrameWnd*>(m_pActiveControlBarChild))
            pFrame->OnFrameActivate(WA_ACTIVE, pFrame, FALSE);
        else if (auto* pMDIChild = dynamic_cast<CMDIChildWnd*>(m_pActiveControlBarChild))
            pMDIChild->OnUpdateFrameMenu(TRUE, pMDIChild, hMenuAlt);
        return;
    }
    if (CMDIChildWnd* pActive = MDIGetActive()) {
        pActive->OnUpdateFrameMenu(TRUE, pActive, hMenuAlt);
        return;
    }
    ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, (WPARAM)(hMenuAlt ? hMenuAlt : m_hMenuDefault), 0);
    DrawMenuBar();
    if (HasMenuBar())
        RefreshMDIWindowMenu();
}

// ---- activation ----

void VXMDIFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    // Floating windows are told of activation and deactivation before the view.
    NotifyFloatingWindows(nState != WA_INACTIVE ? FS_ACTIVATE : FS_DEACTIVATE);
    OnFrameActivate(nState, pWndOther, bMinimized);
}

void VXMDIFrameWnd::OnFrameActivate(UINT nState, CWnd*, BOOL bMinimized)
{
    // The frame's own view comes first, then the active frame's view. With neither, nothing is
    // done.
    CView* pView = GetActiveView();
    if (!pView) {
        CFrameWnd* pFrame = GetActiveFrame();
        pView = pFrame ? pFrame->GetActiveView() : nullptr;
    }
    if (!pView)
        return;
    if (nState != WA_INACTIVE && !bMinimized) {
        // With m_bReactivateView, the view is told it is activated again, as both the new and the
        // old view.
        if (m_bReactivateView)
            pView->OnActivateView(TRUE, pView, pView);
        // The view learns that it has the focus again without the focus being moved away from a bar.
        HWND hFocus = ::GetFocus();
        // This applies only when the view's top-level window is the active window and the focus is
        // outside the view. The messages are posted, so the real focus stays on whatever window
        // holds it.
        if (::GetAncestor(pView->m_hWnd, GA_ROOT) == ::GetActiveWindow() && hFocus != pView->m_hWnd &&
            !::IsChild(pView->m_hWnd, hFocus)) {
            if (hFocus)
                ::PostMessage(hFocus, WM_KILLFOCUS, (WPARAM)pView->m_hWnd, 0);
            ::PostMessage(pView->m_hWnd, WM_SETFOCUS, (WPARAM)hFocus, 0);
        }
    }
    // The view hears of every activation change of the frame, whether the frame is activated,
    // deactivated or minimised.
    pView->OnActivateFrame(nState, this);
}

void VXMDIFrameWnd::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    // While a control-bar child is active, the MDI client is posted these messages so they are
    // handled after this activation returns.
    if (m_pActiveControlBarChild) {
        ::PostMessage(m_hWndMDIClient, WM_MDIACTIVATE, 0, 0);
        ::PostMessage(m_hWndMDIClient, WM_NCACTIVATE, 0, 0);
    }
    CMDIFrameWnd::OnActivateApp(bActive, dwThreadID);
}

void VXMDIFrameWnd::ActivateControlBarChild(CFrameWnd* pChild)
{
    // The old child is deactivated only on a change. The MDI client is reactivated only when no
    // new child comes.
    if (pChild != m_pActiveControlBarChild)
        DeactivateControlBarChild(pChild == nullptr);
    if (pChild) {
        // The new child is drawn active, and the MDI client is sent both messages so it does not
        // show its own child as active.
        pChild->SendMessage(WM_NCACTIVATE, TRUE);
        m_pActiveControlBarChild = pChild;
        ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, 0, 0);
        ::SendMessage(m_hWndMDIClient, WM_NCACTIVATE, 0, 0);
        if (CView* pView = pChild->GetActiveView())
            pView->SetFocus();
    }
    OnUpdateFrameTitle(TRUE);
    // Without a menu bar the standard menu update runs. With one, the child's frame resource id
    // picks the menu, and id 0 falls back to the default through (UINT)-1.
    if (!GetActiveMenuBar()) {
        OnUpdateFrameMenu(NULL);
        DrawMenuBar();
    } else {
        VXDocTemplateUtils utils;
        const UINT nID = pChild ? utils.GetFrameResourceID(pChild) : 0;
        SwitchMenu(nID ? nID : (UINT)-1);
    }
}

void VXMDIFrameWnd::DeactivateControlBarChild(BOOL bReactivateMDIClient)
{
    if (m_pActiveControlBarChild) {
        // The child's caption is drawn inactive and the focus is cleared.
        m_pActiveControlBarChild->SendMessage(WM_NCACTIVATE, FALSE);
        m_pActiveControlBarChild = nullptr;
        ::SetFocus(NULL);
    }
    if (bReactivateMDIClient)
        ::SendMessage(m_hWndMDIClient, WM_NCACTIVATE, TRUE, 0);
}

// ---- idle and colours ----

void VXMDIFrameWnd::OnEnterIdle(UINT nWhy, CWnd* pWho)
{
    OnEnterIdleEx(nWhy, pWho);
}

void VXMDIFrameWnd::OnEnterIdleEx(UINT nWhy, CWnd* pWho)
{
    // Bars are laid out while customising, before the base idle processing.
    LayOutWhileCustomising(nWhy, m_pControlBarManager);
    CMDIFrameWnd::OnEnterIdle(nWhy, pWho);
}

void VXMDIFrameWnd::OnSysColorChange()
{
    // The default processing is passed in, so it runs inside the shared colour handling.
    OnSysColorsChanged([this] { Default(); });
}

void VXMDIFrameWnd::OnSetPreviewMode(BOOL bPreview, void*)
{
    // Leaving the preview: everything is drawn again.
    if (!bPreview)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void VXMDIFrameWnd::OwnerDrawCaptionButtons()
{
    HMENU hMenu = ::GetMenu(m_hWnd);
    // The menu bar is redrawn only when the helper reports that it changed the menu.
    if (hMenu && VXOwnerDrawCaptionButtons(hMenu))
        DrawMenuBar();
}

void VXMDIFrameWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // Caption buttons are measured here. Any other item goes to the base.
    if (!VXMeasureCaptionButton(lpMeasureItemStruct))
        CMDIFrameWnd::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

void VXMDIFrameWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Caption buttons are drawn here. Any other item goes to the base.
    if (!VXDrawCaptionButton(lpDrawItemStruct))
        CMDIFrameWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void VXMDIFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    // The caps, num and scroll indicators share one update.
    VXStatusBar::UpdateKeyIndicator(pCmdUI);
}
