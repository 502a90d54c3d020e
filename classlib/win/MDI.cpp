// MDI frames and children: the MDI client as the frame's pane, routing through the active child,
// shared menus and the window menu, titles, and children created through WM_MDICREATE.
#include "classlib/win/MDI.h"

#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/Menu.h"
#include "classlib/win/ThreadState.h"
#include "classlib/win/WinApp.h"

// Builds a multiple-document frame whose pane is a system MDICLIENT window, with child frames
// created inside that client by sending it WM_MDICREATE. The frame asks the client for the active
// child, then offers commands, command-UI updates and accelerator keys to that child before
// handling them itself, and passes unhandled messages to DefFrameProc with the client handle.
// Menus follow activation: each child carries its template's shared menu and accelerators. On
// WM_MDIACTIVATE a child installs that menu through WM_MDISETMENU, or the frame's default menu
// when no child remains. Titles run the other way, from the child's document up to the frame's
// caption.
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_SIZE()
    ON_COMMAND_EX_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(NULL) {}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

// Scans the bar's popups from the last one back and returns the first holding an item in the
// Arrange to Tile Vertical range, Window New, or an ID at or above AFX_IDM_FIRST_MDICHILD, where
// the client lists its children; a null bar gives NULL.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    if (!hMenuBar)
        return NULL;
    for (int i = ::GetMenuItemCount(hMenuBar) - 1; i >= 0; --i) {
        HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        if (!hPopup)
            continue;
        for (int j = 0; j < ::GetMenuItemCount(hPopup); ++j) {
            UINT nID = ::GetMenuItemID(hPopup, j);
            if ((nID >= ID_WINDOW_ARRANGE && nID <= ID_WINDOW_TILE_VERT) || nID == ID_WINDOW_NEW ||
                nID >= AFX_IDM_FIRST_MDICHILD)
                return hPopup;
        }
    }
    return NULL;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    // Reads the menu bar already on the frame, so the client's window popup is the one the user
    // sees.
    HMENU hWindowMenu = GetWindowMenuPopup(::GetMenu(m_hWnd));
    return CreateClient(lpcs, hWindowMenu ? CMenu::FromHandle(hWindowMenu) : nullptr);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    CLIENTCREATESTRUCT ccs;
    // The MDI client adds its list of open children to this popup.
    ccs.hWindowMenu = pWindowMenu->GetSafeHmenu();
    // Children get command IDs counting up from this value, which GetWindowMenuPopup and OnCommand
    // recognise.
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    DWORD dwStyle = WS_VISIBLE | WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL |
                    MDIS_ALLCHILDSTYLES;
    // Created with zero size under the pane ID AFX_IDW_PANE_FIRST, so RecalcLayout treats it as
    // the frame's pane and sizes it into the space the bars leave.
    m_hWndMDIClient = ::CreateWindowEx(WS_EX_CLIENTEDGE, "MDICLIENT", NULL, dwStyle, 0, 0, 0, 0, m_hWnd,
                                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
                                       AfxGetInstanceHandle(), &ccs);
    if (!m_hWndMDIClient) {
        TRACE("Warning: CMDIFrameWnd::OnCreateClient: failed to create MDICLIENT. GetLastError returns 0x%8.8lX\n",
              ::GetLastError());
        return FALSE;
    }
    ::BringWindowToTop(m_hWndMDIClient);
    return TRUE;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Unhandled messages go through DefFrameProc with the client handle, which the system MDI
    // frame handling needs to reach the client.
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// A minimised frame keeps its last layout until the next size change.
void CMDIFrameWnd::OnSize(UINT nType, int, int)
{
    // The client's place comes from the layout, not from the system's MDI frame handling.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    // Before CreateClient succeeds there is no client and so no active child.
    if (!m_hWndMDIClient)
        return nullptr;
    // WM_MDIGETACTIVE also writes whether the active child is maximised into *pbMaximized when
    // that pointer is non-null.
    HWND hWnd = reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(pbMaximized)));
    // Only a window with a permanent C++ object of CMDIChildWnd type counts; any other handle, or
    // none, gives nullptr.
    return dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(hWnd));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pActive = MDIGetActive();
    // Falls back to this frame when no child is active, so callers always get a frame.
    return pActive ? static_cast<CFrameWnd*>(pActive) : this;
}

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu)
{
    // The client swaps in both menus and returns the bar it replaced.
    HMENU hOld = reinterpret_cast<HMENU>(::SendMessage(m_hWndMDIClient, WM_MDISETMENU,
                                                       reinterpret_cast<WPARAM>(pFrameMenu->GetSafeHmenu()),
                                                       reinterpret_cast<LPARAM>(pWindowMenu->GetSafeHmenu())));
    ::DrawMenuBar(m_hWnd);
    // The old menu comes back as its permanent CMenu if one owns it, otherwise as a temporary
    // wrapper from CMenu::FromHandle.
    return hOld ? CMenu::FromHandle(hOld) : nullptr;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active child (its view and document first) before this frame and the application.
    CPushRoutingFrame push(this);
    CMDIChildWnd* pActive = MDIGetActive();
    if (pActive && pActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The frame's own routing runs only when the child declines.
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The active child routes through its view and document, itself, this frame and the application;
    // without one, this frame routes.
    CMDIChildWnd* pActive = MDIGetActive();
    if (pActive) {
        // The child's message map sees WM_COMMAND through AfxCallWndProc; the code takes a
        // non-zero result as handled.
        if (AfxCallWndProc(pActive, pActive->m_hWnd, WM_COMMAND, wParam, lParam) != 0)
            return TRUE;
    } else if (CFrameWnd::OnCommand(wParam, lParam)) {
        return TRUE;
    }
    // The window list and the children's system commands belong to the MDI client.
    if (lParam == 0 && (LOWORD(wParam) & 0xF000) == 0xF000) {
        // DefFrameProc then activates the chosen child or carries out the system command.
        DefWindowProc(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Only keyboard messages are translated here.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        CMDIChildWnd* pActive = MDIGetActive();
        // The MDI system keys such as Ctrl+F4 and Ctrl+F6 go first, and only while a child is
        // active.
        if (pActive && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
            return TRUE;
        // The active child's shared table replaces the frame's own; with no child, or a child
        // without one, the frame's table is used.
        HACCEL hAccel = pActive && pActive->m_hAccelShared ? pActive->m_hAccelShared : m_hAccelTable;
        // Translation is against the frame's window, so the resulting WM_COMMAND enters OnCommand
        // and reaches the active child from there.
        if (hAccel && ::TranslateAccelerator(m_hWnd, hAccel, pMsg))
            return TRUE;
    }
    return FALSE;
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CMDIChildWnd* pActive = MDIGetActive();
    if (pActive) {
        // An active child installs the menu; in its handling hMenuAlt still wins over its shared
        // menu.
        pActive->OnUpdateFrameMenu(TRUE, pActive, hMenuAlt);
        return;
    }
    // With no child, hMenuAlt wins over the default menu; with neither there is nothing to set.
    HMENU hMenu = hMenuAlt ? hMenuAlt : m_hMenuDefault;
    if (!hMenu)
        return;
    HMENU hWindow = GetWindowMenuPopup(hMenu);
    MDISetMenu(CMenu::FromHandle(hMenu), hWindow ? CMenu::FromHandle(hWindow) : nullptr);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Frames without FWS_ADDTOTITLE keep the caption they have.
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    // The document comes from the active child, or from the frame itself when none is active.
    CDocument* pDoc = pActive ? pActive->GetActiveDocument() : GetActiveDocument();
    if (bAddToTitle && pActive && pDoc && !bMaximized) {
        // m_nWindow is swapped for the child's number only around the call, so the caption numbers
        // the window as the child does, and the frame's own value is put back after.
        int nWindow = m_nWindow;
        m_nWindow = pActive->m_nWindow;
        UpdateFrameTitleForDocument(pDoc->GetTitle());
        m_nWindow = nWindow;
    } else {
        // A maximised child shows its own title in the frame's caption already.
        UpdateFrameTitleForDocument(nullptr);
    }
}

// Handles only the four arrangement commands; FALSE for any other ID in the range lets the command
// route on.
BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        return TRUE;
    case ID_WINDOW_CASCADE:
        MDICascade();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        return TRUE;
    default:
        return FALSE;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    // Window commands and Window New are enabled only while a child is active.
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

// Opens a second frame on the active child's document; without an active child, a document or its
// template nothing happens.
void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* pActive = MDIGetActive();
    CDocument* pDoc = pActive ? pActive->GetActiveDocument() : nullptr;
    CDocTemplate* pTemplate = pDoc ? pDoc->GetDocTemplate() : nullptr;
    if (!pTemplate)
        return;
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDoc, pActive);
    if (!pFrame) {
        TRACE("Warning: failed to create new frame.\n");
        return;
    }
    pTemplate->InitialUpdateFrame(pFrame, pDoc);
}

// ---- children ----

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(NULL), m_hAccelShared(NULL) {}

// A child's parent is the MDI client and the client's parent is the frame; a window not placed
// that way, or a frame without a permanent CMDIFrameWnd object, gives nullptr.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND hClient = ::GetParent(m_hWnd);
    return dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(hClient ? ::GetParent(hClient) : NULL));
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // MDI children must be child windows of the client.
    cs.style |= WS_CHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    // Without an explicit parent the main window is used, which must then be an MDI frame with a
    // client.
    if (!pParentWnd)
        pParentWnd = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    ASSERT(pParentWnd != nullptr && pParentWnd->m_hWndMDIClient != NULL);
    if (!pParentWnd || !pParentWnd->m_hWndMDIClient) {
        // Each failure before the window exists calls PostNcDestroy, as a window's destruction
        // would.
        PostNcDestroy();
        return FALSE;
    }
    // A null title is kept as an empty string.
    m_strTitle = lpszWindowName ? lpszWindowName : "";

    CREATESTRUCT cs = {};
    cs.style = dwStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.hwndParent = pParentWnd->m_hWnd;
    cs.hInstance = AfxGetInstanceHandle();
    // WS_EX_MDICHILD goes to PreCreateWindow only; the client makes the window itself from mcs.
    cs.dwExStyle = WS_EX_MDICHILD;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // mcs is filled after PreCreateWindow so any changes it made to class, title, place or style
    // carry over.
    MDICREATESTRUCT mcs;
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    // Maximise and visibility are kept out of creation; the window is shown below, once
    // WM_MDICREATE has returned.
    mcs.style = cs.style & ~(WS_MAXIMIZE | WS_VISIBLE);
    // The create context travels in lParam.
    mcs.lParam = reinterpret_cast<LPARAM>(pContext);

    // The hook is set only around WM_MDICREATE, and a FALSE result from unhooking fails creation.
    AfxHookWindowCreate(this);
    HWND hWnd = reinterpret_cast<HWND>(
        ::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    if (!AfxUnhookWindowCreate()) {
        PostNcDestroy();
        return FALSE;
    }
    if (!hWnd)
        return FALSE;  // refused after attaching: already cleaned up
    // Only a caller that asked for WS_VISIBLE gets the window shown, maximised if asked, and
    // activated here; LoadFrame strips WS_VISIBLE so ActivateFrame does this later.
    if (cs.style & WS_VISIBLE) {
        ::ShowWindow(hWnd, (cs.style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        MDIActivate();
    }
    return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // The resource ID doubles as the help ID and names the string whose first newline-separated
    // part becomes the title.
    m_nIDHelp = nIDResource;
    CString strFull;
    strFull.LoadString(nIDResource);
    AfxExtractSubString(m_strTitle, strFull, 0);
    // Children of one document type share the template's menu and accelerators.
    if (pContext && pContext->m_pNewDocTemplate) {
        // Only a CMultiDocTemplate supplies a shared menu and accelerators; other templates leave
        // both NULL.
        if (auto* pTemplate = dynamic_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate)) {
            m_hMenuShared = pTemplate->m_hMenuShared;
            m_hAccelShared = pTemplate->m_hAccelTable;
        }
    }
    LPCTSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    CMDIFrameWnd* pFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd);
    // Created hidden; ActivateFrame shows and activates it.
    if (!Create(lpszClass, m_strTitle, dwDefaultStyle & ~WS_VISIBLE, rectDefault, pFrame, pContext))
        return FALSE;
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    BOOL bMaximized = FALSE;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    CMDIChildWnd* pActive = pFrame ? pFrame->MDIGetActive(&bMaximized) : nullptr;
    // -1 keeps the current show state, except that a hidden child copies the active child's state
    // (maximised if that one is) and a minimised child is restored.
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = bMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    // A maximised child that gives way to this one is restored by the system before this one shows
    // maximised over it: in between it would paint its restored layout (scroll bars where this child's
    // views will be) over the frame. A child shown for the first time is laid out again for its shown
    // size, and scroll bars draw themselves at once where that layout puts them, before the windows
    // around them paint (scroll bars come first among their siblings). Either way the client draws
    // nothing until this one lies over it in its place, then all of it is drawn again at once.
    const BOOL bFirstShow = nCmdShow != -1 && !IsWindowVisible();
    const BOOL bQuiet =
        ((bMaximized && pActive && pActive != this) || bFirstShow) && pFrame && pFrame->m_hWndMDIClient;
    if (bQuiet)
        ::SendMessage(pFrame->m_hWndMDIClient, WM_SETREDRAW, FALSE, 0);
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    // MDIActivate is sent only when another child was active, so reactivating the active child
    // sends no activation messages.
    if (pActive != this)
        MDIActivate();
    if (bQuiet) {
        ::SendMessage(pFrame->m_hWndMDIClient, WM_SETREDRAW, TRUE, 0);
        ::RedrawWindow(pFrame->m_hWndMDIClient, NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    // Refreshes this child's caption and, through it, the frame's.
    OnUpdateFrameTitle(TRUE);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    // A window already gone reports FALSE.
    if (!m_hWnd)
        return FALSE;
    // A hidden child, or one without a parent, is destroyed directly without WM_MDIDESTROY.
    if ((GetStyle() & WS_VISIBLE) == 0 || ::GetParent(m_hWnd) == NULL)
        return CWnd::DestroyWindow();
    MDIDestroy();  // the client activates the next child and updates the window menu
    return TRUE;
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG*)
{
    return FALSE;  // keys are translated by the MDI frame with this child's accelerators
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Unhandled messages go to DefMDIChildProc, which carries out the client-side parts of sizing,
    // moving and system commands.
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (!pFrame)
        return;
    // Without an explicit menu the child's shared menu is used.
    if (!hMenuAlt)
        hMenuAlt = m_hMenuShared;
    HMENU hMenu = NULL;
    // Trace: activating with a menu sets it; deactivating in favour of another child (pActivateWnd
    // non-null) sets nothing and leaves the menu to that child's activation.
    if (bActivate && hMenuAlt)
        hMenu = hMenuAlt;
    else if (!bActivate && pActivateWnd == nullptr)
        hMenu = pFrame->m_hMenuDefault;  // the last child is going: the frame's own menu comes back
    if (!hMenu)
        return;
    HMENU hWindow = pFrame->GetWindowMenuPopup(hMenu);
    pFrame->MDISetMenu(CMenu::FromHandle(hMenu), hWindow ? CMenu::FromHandle(hWindow) : nullptr);
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*)
{
    // DefMDIChildProc handles the activation before the menus change.
    Default();
    // On deactivation the next child is passed only if it still has a window; nullptr means no
    // child remains and the frame's default menu returns.
    OnUpdateFrameMenu(bActivate, bActivate ? pActivateWnd : (pActivateWnd && pActivateWnd->m_hWnd ? pActivateWnd : nullptr),
                      NULL);
    CView* pView = GetActiveView();
    // The active view is told of the activation as both the activated and the deactivated view.
    if (pView)
        pView->OnActivateView(bActivate, pView, pView);
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // The frame's caption follows the new active child.
    if (pFrame)
        pFrame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDoc = GetActiveDocument();
    // For example, a document titled Report in window 2 gives Report:2; window 0 gives Report
    // alone.
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && pDoc) {
        CString strText = pDoc->GetTitle();
        if (m_nWindow > 0) {
            CString strWindow;
            strWindow.Format(":%d", m_nWindow);
            strText += strWindow;
        }
        CString strOld;
        GetWindowText(strOld);
        // The caption is set only when it changes, so an unchanged title is not written again.
        if (strOld != strText)
            SetWindowText(strText);
    }
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // The frame's caption is updated even when this child's own text was left alone.
    if (pFrame)
        pFrame->OnUpdateFrameTitle(bAddToTitle);
}
