// CFrameWnd: creation from resources, layout of bars and the left-over pane, the message string,
// the active view, the title, command routing and the close chain.
#include "classlib/win/FrameWnd.h"

#include "classlib/win/ControlBar.h"
#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/Menu.h"
#include "classlib/win/WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {
thread_local CFrameWnd* t_pRoutingFrame = nullptr;
const char kReady[] = "Ready";
}  // namespace

CPushRoutingFrame::CPushRoutingFrame(CFrameWnd* pNewFrame) : m_pOldFrame(t_pRoutingFrame)
{
    t_pRoutingFrame = pNewFrame;
}

CPushRoutingFrame::~CPushRoutingFrame()
{
    t_pRoutingFrame = m_pOldFrame;
}

CFrameWnd* PASCAL CFrameWnd::GetRoutingFrame()
{
    return t_pRoutingFrame;
}

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_ENABLE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_ENTERIDLE()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
    : m_nIdleFlags(0), m_bInRecalcLayout(FALSE), m_rectBorder(0, 0, 0, 0), m_nShowDelay(-1),
      m_pFloatingFrameClass(nullptr),
      m_nIDTracking(0), m_nIDLastMessage(0), m_nWindow(-1), m_hMenuDefault(NULL), m_hAccelTable(NULL), m_nIDHelp(0),
      m_bAutoMenuEnable(TRUE), m_pViewActive(nullptr)
{
}

CFrameWnd::~CFrameWnd()
{
    // Bars that outlive the frame must not call back into it.
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->m_pDockSite == this)
            pBar->m_pDockSite = nullptr;
    }
    if (m_hMenuDefault && ::IsMenu(m_hMenuDefault))
        ::DestroyMenu(m_hMenuDefault);
    if (m_hAccelTable)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

// ---- creation ----

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr) {
        VERIFY(AfxEndDeferRegisterClass(AFX_WNDFRAMEORVIEW_REG));
        cs.lpszClass = AFX_WNDFRAMEORVIEW;
    }
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = NULL;
    if (lpszMenuName) {
        hMenu = ::LoadMenu(AfxGetResourceHandle(), lpszMenuName);
        if (!hMenu) {
            TRACE("Warning: failed to load menu for CFrameWnd.\n");
            PostNcDestroy();
            return FALSE;
        }
    }
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), hMenu, static_cast<LPVOID>(pContext))) {
        if (hMenu)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

LPCTSTR CFrameWnd::GetIconWndClass(DWORD dwDefaultStyle, UINT nIDResource)
{
    HICON hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    if (!hIcon)
        return NULL;
    CREATESTRUCT cs = {};
    cs.style = dwDefaultStyle;
    PreCreateWindow(cs);
    WNDCLASS wndcls;
    if (cs.lpszClass && ::GetClassInfo(AfxGetInstanceHandle(), cs.lpszClass, &wndcls) && wndcls.hIcon != hIcon)
        return AfxRegisterWndClass(wndcls.style, wndcls.hCursor, wndcls.hbrBackground, hIcon);
    return NULL;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString strFull;
    strFull.LoadString(nIDResource);
    AfxExtractSubString(m_strTitle, strFull, 0);
    LPCTSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    if (!Create(lpszClass, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCE(nIDResource), 0,
                pContext))
        return FALSE;
    m_hMenuDefault = ::GetMenu(m_hWnd);
    m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    CCreateContext* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (lpcs->dwExStyle & WS_EX_MDICHILD) {
        auto* pMDI = static_cast<MDICREATESTRUCT*>(lpcs->lpCreateParams);
        pContext = pMDI ? reinterpret_cast<CCreateContext*>(pMDI->lParam) : nullptr;
    }
    return OnCreateHelper(lpcs, pContext);
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!OnCreateClient(lpcs, pContext)) {
        TRACE("Failed to create client pane/view for frame.\n");
        return -1;
    }
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass) {
        if (!CreateView(pContext, AFX_IDW_PANE_FIRST))
            return FALSE;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    ASSERT(pContext && pContext->m_pNewViewClass);
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    auto* pView = dynamic_cast<CWnd*>(pObject);
    if (!pView) {
        TRACE("Warning: Dynamic create of view type %s failed.\n", pContext->m_pNewViewClass->m_lpszClassName);
        delete pObject;
        return nullptr;
    }
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) {
        TRACE("Warning: could not create view for frame.\n");
        return nullptr;  // the view deleted itself in PostNcDestroy
    }
    return pView;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = m_pViewActive;
    if (!pView) {
        CWnd* pWnd = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        pView = dynamic_cast<CView*>(pWnd);
        if (pView && bMakeVisible)
            SetActiveView(pView, FALSE);
    }
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    if (bMakeVisible) {
        ActivateFrame(-1);
        if (pView)
            pView->OnActivateView(TRUE, pView, pView);
    }
    if (pDoc)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) {
        ShowWindow(nCmdShow);
        BringWindowToTop();
    }
}

void CFrameWnd::PostNcDestroy()
{
    delete this;  // frames are always made with new
}

void CFrameWnd::OnDestroy()
{
    // Floating frames of this dock site go with it.
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->m_pDockSite == this)
            pBar->m_pDockSite = nullptr;
    }
    m_listControlBars.RemoveAll();
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault && !(GetStyle() & WS_CHILD))
        ::SetMenu(m_hWnd, m_hMenuDefault);  // the default menu goes with the window; a shared one stays
    if (m_hMenuDefault && ::GetMenu(m_hWnd) == m_hMenuDefault)
        m_hMenuDefault = NULL;
    CWnd::OnDestroy();
}

// ---- layout ----

void CFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    (void)bNotify;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    CommitDelayedBarStates();
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL bNotify)
{
    m_nIdleFlags |= idleLayout | (bNotify ? idleNotify : 0);
}

void CFrameWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    CWnd::CalcWindowRect(lpClientRect, nAdjustType);
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    Default();
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC*)
{
    // The pane covers the client area; erasing below it would only flicker.
    if (GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE))
        return TRUE;
    return (BOOL)Default();
}

void CFrameWnd::CommitDelayedBarStates()
{
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        pBar->CommitDelayedShow();
    }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_nIdleFlags & idleMenu)
        OnUpdateFrameMenu(NULL);
    if (m_nIdleFlags & idleTitle)
        OnUpdateFrameTitle(TRUE);
    // Bars shown or hidden with a delay take effect now, and lay the frame out again.
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->m_nStateFlags & (CControlBar::delayHide | CControlBar::delayShow))
            m_nIdleFlags |= idleLayout;
    }
    if (m_nIdleFlags & idleLayout) {
        RecalcLayout((m_nIdleFlags & idleNotify) != 0);
        UpdateWindow();
    }
    m_nIdleFlags &= ~(idleMenu | idleTitle);
    if (m_nShowDelay >= 0) {
        int nCmdShow = m_nShowDelay;
        m_nShowDelay = -1;
        ShowWindow(nCmdShow);
    }
    return 0;
}

// ---- control bars ----

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    ASSERT(pBar != nullptr);
    if (!m_listControlBars.Find(pBar))
        m_listControlBars.AddTail(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    POSITION pos = m_listControlBars.Find(pBar);
    if (pos)
        m_listControlBars.RemoveAt(pos);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    if (nID == 0)
        return nullptr;
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->m_hWnd && (UINT)pBar->GetDlgCtrlID() == nID)
            return pBar;
    }
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    ASSERT(pBar != nullptr);
    CFrameWnd* pParentFrame = pBar->GetDockingFrame();
    if (bDelay) {
        pBar->DelayShow(bShow);
        pParentFrame->DelayRecalcLayout();
        // A floating frame follows its bars at the same idle time: it hides with the last visible one
        // (a frame of a caption alone would stay on the screen) and shows with the first.
        if (pBar->IsFloating() && pParentFrame != this) {
            const int nVisible = pBar->m_pDockBar->GetDockedVisibleCount();
            if (nVisible == 0)
                pParentFrame->m_nShowDelay = SW_HIDE;
            else if (bShow && nVisible == 1)
                pParentFrame->m_nShowDelay = SW_SHOWNA;
        }
        return;
    }
    pBar->DelayShow(bShow);
    pBar->CommitDelayedShow();
    if (pBar->IsFloating() || (pBar->m_pDockBar && pBar->m_pDockBar->m_bFloating)) {
        // A floating frame shows while it holds a visible bar and hides when its last one goes.
        CDockBar* pDockBar = pBar->m_pDockBar;
        CFrameWnd* pFloat = pDockBar->GetParentFrame();
        if (pFloat) {
            if (pDockBar->GetDockedVisibleCount() == 0)
                pFloat->ShowWindow(SW_HIDE);
            else {
                pFloat->RecalcLayout();
                pFloat->ShowWindow(SW_SHOWNA);
            }
        }
    } else if (pParentFrame) {
        pParentFrame->RecalcLayout();
    }
    if (pParentFrame != this)
        RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    if (!pBar)
        return FALSE;
    ShowControlBar(pBar, (pBar->GetStyle() & WS_VISIBLE) == 0, FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar) {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0);
        return;
    }
    // No such bar here. A child frame leaves the command to the frame that holds it (and its bars): a
    // verdict of its own would grey the menu item, or keep the frame from carrying the command out. A frame
    // of its own without the bar would do nothing, so it shows the command disabled unless a later target
    // says otherwise.
    if (!GetParentFrame())
        pCmdUI->Enable(FALSE);
    pCmdUI->ContinueRouting();
}

// ---- message string ----

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage.Empty();
    CString strFull;
    if (nID != 0 && strFull.LoadString(nID))
        AfxExtractSubString(rMessage, strFull, 0);  // the prompt is the part before the line break
    if (nID == AFX_IDS_IDLEMESSAGE && rMessage.IsEmpty())
        rMessage = kReady;
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, (WPARAM)nID);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    UINT nIDLast = m_nIDLastMessage;
    m_nIDLastMessage = (UINT)wParam;
    m_nIDTracking = (UINT)wParam;
    CWnd* pMessageBar = GetMessageBar();
    if (pMessageBar) {
        CString strMessage;
        LPCTSTR lpsz = nullptr;
        if (lParam) {
            lpsz = reinterpret_cast<LPCTSTR>(lParam);
        } else if (wParam) {
            GetMessageString((UINT)wParam, strMessage);
            lpsz = strMessage;
        } else {
            lpsz = "";
        }
        pMessageBar->SetWindowText(lpsz);
    }
    return (LRESULT)nIDLast;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    if (m_nFlags & WF_NOPOPMSG)
        return 0;
    return SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    if (nFlags == 0xFFFF && hSysMenu == NULL) {
        // The menu closed: back to the idle prompt.
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
        SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        return;
    }
    UINT nID = 0;
    if (nFlags & (MF_SEPARATOR | MF_POPUP | MF_MENUBREAK | MF_MENUBARBREAK))
        nID = 0;
    else if (nItemID >= 0xF000 && nItemID < 0xF1F0)
        nID = AFX_IDS_SCFIRST + ((nItemID - 0xF000) >> 4);  // system commands have prompts of their own
    else
        nID = nItemID;
    if (nID != m_nIDLastMessage || nID == 0)
        SendMessage(WM_SETMESSAGESTRING, (WPARAM)nID);
    m_nIDTracking = nID;
}

void CFrameWnd::OnEnterIdle(UINT nWhy, CWnd* pWho)
{
    CWnd::OnEnterIdle(nWhy, pWho);
    if (nWhy == MSGF_MENU && m_nIDTracking != m_nIDLastMessage)
        SendMessage(WM_SETMESSAGESTRING, (WPARAM)m_nIDTracking);
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    const UINT nID = AfxToolTipCommand(pNMHDR);
    if (nID == 0)
        return FALSE;
    // The tooltip is the part after the line break of the command's prompt string.
    CString strFull, strTip;
    if (strFull.LoadString(nID))
        AfxExtractSubString(strTip, strFull, 1);
    AfxSetToolTipText(pNMHDR, strTip, pResult);
    return TRUE;
}

// ---- active view, document and title ----

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    m_pViewActive = nullptr;
    if (pViewOld && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CFrameWnd* pFrame = GetActiveFrame();
    CView* pView = pFrame ? pFrame->GetActiveView() : nullptr;
    return pView ? pView->GetDocument() : nullptr;
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString strText;
    if (GetStyle() & FWS_PREFIXTITLE) {
        if (lpszDocName && *lpszDocName) {
            strText = lpszDocName;
            if (m_nWindow > 0) {
                CString strWindow;
                strWindow.Format(":%d", m_nWindow);
                strText += strWindow;
            }
            strText += " - ";
        }
        strText += m_strTitle;
    } else {
        strText = m_strTitle;
        if (lpszDocName && *lpszDocName) {
            if (!strText.IsEmpty())
                strText += " - ";
            strText += lpszDocName;
            if (m_nWindow > 0) {
                CString strWindow;
                strWindow.Format(":%d", m_nWindow);
                strText += strWindow;
            }
        }
    }
    CString strOld;
    GetWindowText(strOld);
    if (strOld != strText)
        SetWindowText(strText);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* pDoc = GetActiveDocument();
    if (bAddToTitle && pDoc)
        UpdateFrameTitleForDocument(pDoc->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (!hMenuAlt)
        hMenuAlt = m_hMenuDefault;
    if (hMenuAlt && ::GetMenu(m_hWnd) != hMenuAlt)
        ::SetMenu(m_hWnd, hMenuAlt);
}

// ---- routing ----

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CFrameWnd* pRouting = t_pRoutingFrame;
    CPushRoutingFrame push(this);
    // The active view first (it passes the command on to its document), then this frame.
    CView* pView = GetActiveView();
    if (pView && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // A child frame is followed by the frame that holds it, then the application. When that frame is
    // the one asking, it goes on by itself.
    CFrameWnd* pParentFrame = CWnd::GetParentFrame();
    if (pParentFrame) {
        if (pRouting == pParentFrame)
            return FALSE;
        CPushRoutingFrame pushParent(pParentFrame);
        if (pParentFrame->CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        HACCEL hAccel = m_hAccelTable;
        return hAccel && ::TranslateAccelerator(m_hWnd, hAccel, pMsg);
    }
    return FALSE;
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive && m_pViewActive->m_hWnd)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    NotifyFloatingWindows(nState != WA_INACTIVE ? FS_ACTIVATE : FS_DEACTIVATE);
    CView* pView = GetActiveView();
    if (pView && nState != WA_INACTIVE && !bMinimized)
        pView->OnActivateView(TRUE, pView, pView);
    if (pView)
        pView->OnActivateFrame(nState, this);
}

BOOL CFrameWnd::OnNcActivate(BOOL bActive)
{
    // Floating tool windows keep their owner's caption active.
    if (m_nFlags & WF_STAYACTIVE)
        bActive = TRUE;
    return (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, 0);
}

void CFrameWnd::OnEnable(BOOL bEnable)
{
    CWnd::OnEnable(bEnable);
    // A modal dialog, a message box or a common dialog disables the main frame it belongs to; the floating
    // windows that frame owns are top-level windows of their own, which would go on taking input and
    // running the frame's commands under the dialog. They follow the frame, on every way the dialog ends.
    if (::GetWindow(m_hWnd, GW_OWNER) == NULL)
        NotifyFloatingWindows(bEnable ? FS_ENABLE : FS_DISABLE);
}

void CFrameWnd::NotifyFloatingWindows(DWORD dwFlags)
{
    if (GetStyle() & WS_CHILD)
        return;
    for (HWND hWnd = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (::GetWindow(hWnd, GW_OWNER) == m_hWnd && ::SendMessage(hWnd, WM_QUERYAFXWNDPROC, 0, 0))
            ::SendMessage(hWnd, WM_FLOATSTATUS, dwFlags, 0);
    }
}

void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pMenu)
        return;
    // Each item is enabled, checked and labelled by its update handler along the command route.
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pMenu->GetMenuItemID((int)state.m_nIndex);
        if (state.m_nID == 0)
            continue;
        if (state.m_nID == (UINT)-1) {
            HMENU hSub = ::GetSubMenu(pMenu->m_hMenu, (int)state.m_nIndex);
            if (!hSub)
                continue;
            UINT nFirst = ::GetMenuItemID(hSub, 0);
            if (nFirst == 0 || nFirst == (UINT)-1)
                continue;
            state.m_nID = nFirst;
            state.m_pSubMenu = CMenu::FromHandle(hSub);
            state.DoUpdate(this, FALSE);
            state.m_pSubMenu = nullptr;
        } else {
            state.m_pSubMenu = nullptr;
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        UINT nCount = (UINT)pMenu->GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {  // an update handler removed items
            state.m_nIndex -= (state.m_nIndexMax - nCount);
            while (state.m_nIndex < nCount && pMenu->GetMenuItemID((int)state.m_nIndex) == state.m_nID)
                ++state.m_nIndex;
        }
        state.m_nIndexMax = nCount;
    }
}

// ---- closing ----

void CFrameWnd::OnClose()
{
    // The document of this frame's own view: an MDI frame has none and asks about all documents below.
    CDocument* pDocument = m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
    if (pDocument && !pDocument->CanCloseFrame(this))
        return;
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        // Closing the main window closes every document, after asking to save the modified ones.
        if (!pDocument && !pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(FALSE);
        if (pApp->m_pMainWnd == nullptr)
            return;
    }
    if (pDocument && pDocument->m_bAutoDelete) {
        // The last frame onto a document closes the document, which destroys the frame.
        BOOL bOtherFrame = FALSE;
        POSITION pos = pDocument->GetFirstViewPosition();
        while (pos) {
            CView* pView = pDocument->GetNextView(pos);
            if (pView->GetParentFrame() != this) {
                bOtherFrame = TRUE;
                break;
            }
        }
        if (!bOtherFrame) {
            pDocument->OnCloseDocument();
            return;
        }
        pDocument->PreCloseFrame(this);
    }
    DestroyWindow();
}
