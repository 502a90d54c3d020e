/*
 * Keeps a strip and one child window per tab, and shows only the window of the active tab. A
 * switch asks the strip to activate the tab, and the strip answers with WM_TABACTIVATED, whose
 * handler calls SwitchToTab again; that nested call hides the old window, shows the new one, moves
 * focus and lays out. m_pActiveWnd is shared with derived classes and tracks the shown window.
 * CreateTabCtrl, SetScrollStyle, RecalcLayout and GetInsideRect are hooks for derived classes.
 * Create must succeed first, because most methods use the strip without checking it.
 */
#include "tabs/VXTabWndBase.h"

#include "classlib/win/DocView.h"

IMPLEMENT_DYNAMIC(VXTabWndBase, CWnd)

BEGIN_MESSAGE_MAP(VXTabWndBase, CWnd)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_TABACTIVATED, OnTabActivated)
    ON_MESSAGE(WM_TABREACTIVATE, OnTabReactivate)
END_MESSAGE_MAP()

namespace {
const DWORD kNoScrollStyles = 0xFFCFFFFF;  // the style without WS_HSCROLL and WS_VSCROLL
}

VXTabWndBase::VXTabWndBase() : m_pTabCtrl(NULL), m_pActiveWnd(NULL), m_pWndCreating(NULL), m_pNotifyWnd(NULL) {}

VXTabWndBase::~VXTabWndBase()
{
    // After OnDestroy the pointer is NULL, so this delete does nothing in that case.
    delete m_pTabCtrl;
}

BOOL VXTabWndBase::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT&, CWnd* pParentWnd, UINT nID,
                          CCreateContext*)
{
    // The window class, name, rectangle and create context are ignored.
    return Create(pParentWnd, dwStyle, nID);
}

BOOL VXTabWndBase::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    ASSERT(pParentWnd != NULL);
    ASSERT(nID != 0);
    ASSERT((dwStyle & WS_CHILD) != 0);
    if (pParentWnd == NULL || nID == 0 || (dwStyle & WS_CHILD) == 0)
        return FALSE;
    // The parent receives notifications unless SetNotifyWnd names another window.
    m_pNotifyWnd = pParentWnd;
    DWORD dwReduced = dwStyle & kNoScrollStyles;
    // If the window already exists, only the strip is created.
    if (m_hWnd == NULL) {
        LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS);
        if (!CreateEx(0, lpszClass, NULL, dwReduced, CRect(0, 0, 0, 0), pParentWnd, nID)) {
            TRACE0("VXTabWndBase window create failed.\n");
            return FALSE;
        }
    }
    // A FALSE from CreateTabCtrl and any exception it throws both end here: the window is
    // destroyed and FALSE is returned. The base CreateTabCtrl returns FALSE, so creation fails
    // unless a derived class overrides it.
    TRY
    {
        if (!CreateTabCtrl(dwReduced, VX_TABCTRL_ID))
            AfxThrowResourceException();
    }
    CATCH_ALL(e)
    {
        TRACE0("Failure caught in VXTabWndBase::CreateCommon()\n");
        DestroyWindow();
        return FALSE;
    }
    END_CATCH_ALL
    return TRUE;
}

BOOL VXTabWndBase::CreateScrollBar(DWORD dwStyle, UINT nID)
{
    ASSERT(m_hWnd != NULL);
    ASSERT((dwStyle & WS_VISIBLE) == 0);
    // The bar starts 1 by 1 at the origin and hidden; layout code places it and decides when it is
    // shown.
    HWND hBar = ::CreateWindowEx(0, "SCROLLBAR", NULL, dwStyle | WS_CHILD, 0, 0, 1, 1, m_hWnd,
                                 (HMENU)(UINT_PTR)nID, AfxGetInstanceHandle(), NULL);
    return hBar != NULL;
}

BOOL VXTabWndBase::CreateTabCtrl(DWORD, UINT)
{
    return FALSE;
}

void VXTabWndBase::OnDestroy()
{
    // The strip is destroyed and deleted before this window goes, and m_pActiveWnd is cleared so
    // nothing keeps pointing at a child being destroyed.
    if (m_pTabCtrl != NULL) {
        if (m_pTabCtrl->m_hWnd != NULL)
            m_pTabCtrl->DestroyWindow();
        delete m_pTabCtrl;
        m_pTabCtrl = NULL;
    }
    m_pActiveWnd = NULL;
    CWnd::OnDestroy();
}

CWnd* VXTabWndBase::CreateTabWindow(CRuntimeClass* pViewClass, CCreateContext* pContext, UINT nID)
{
    ASSERT(pViewClass != NULL && pViewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)));
    CWnd* pWnd = NULL;
    TRY
    {
        pWnd = pViewClass == NULL ? NULL : (CWnd*)pViewClass->CreateObject();
        if (pWnd == NULL)
            AfxThrowMemoryException();
    }
    CATCH_ALL(e)
    {
        TRACE0("Out of memory creating a tab window view\n");
        return NULL;
    }
    END_CATCH_ALL
    // Views delete themselves when their window goes, so a failed view may already be gone.
    BOOL bDeletesItself = pWnd->IsKindOf(RUNTIME_CLASS(CView));
    // m_pWndCreating names the window only while its Create call runs.
    m_pWndCreating = pWnd;
    BOOL bCreated = pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext);
    m_pWndCreating = NULL;
    if (!bCreated) {
        TRACE0("Warning: couldn't create the tab window view\n");
        if (!bDeletesItself)
            delete pWnd;
        return NULL;
    }
    return pWnd;
}

VXTab* VXTabWndBase::InsertTab(CRuntimeClass* pViewClass, int nTab, LPCTSTR lpszLabel, CCreateContext* pContext,
                               int nID)
{
    // Only an existing index is accepted, and the new tab goes before it; appending is done by
    // AddTab.
    ASSERT(IsValidTab(nTab));
    if (!IsValidTab(nTab))
        return NULL;
    if (nID == -1)
        nID = VX_TABWND_FIRST_ID + GetTabCount();
    CWnd* pWnd = CreateTabWindow(pViewClass, pContext, (UINT)nID);
    return pWnd == NULL ? NULL : InsertTabWnd(pWnd, nTab, lpszLabel);
}

VXTab* VXTabWndBase::AddTab(CRuntimeClass* pViewClass, LPCTSTR lpszLabel, CCreateContext* pContext, int nID)
{
    if (nID == -1)
        nID = VX_TABWND_FIRST_ID + GetTabCount();
    CWnd* pWnd = CreateTabWindow(pViewClass, pContext, (UINT)nID);
    return pWnd == NULL ? NULL : AddTabWnd(pWnd, lpszLabel);
}

VXTab* VXTabWndBase::AddTabWnd(CWnd* pWnd, LPCTSTR lpszLabel)
{
    ASSERT(m_pTabCtrl != NULL && pWnd != NULL);
    VXTab* pTab = m_pTabCtrl->AddTab(lpszLabel, pWnd, 0, 0);
    if (pTab != NULL)
        SetScrollStyle(GetTabCount() - 1, 0);
    return pTab;
}

VXTab* VXTabWndBase::InsertTabWnd(CWnd* pWnd, int nTab, LPCTSTR lpszLabel)
{
    ASSERT(m_pTabCtrl != NULL && pWnd != NULL);
    VXTab* pTab = m_pTabCtrl->InsertTab(nTab, lpszLabel, pWnd, 0, 0);
    if (pTab != NULL)
        SetScrollStyle(nTab, 0);
    return pTab;
}

void VXTabWndBase::SetTabIcon(int nTab, LPCTSTR lpszResourceName, int)
{
    m_pTabCtrl->SetTabIcon(nTab, lpszResourceName);
}

void VXTabWndBase::SetTabIcon(int nTab, UINT nIDResource, int)
{
    m_pTabCtrl->SetTabIcon(nTab, nIDResource);
}

void VXTabWndBase::SetTabIcon(int nTab, HICON hIcon)
{
    m_pTabCtrl->SetTabIcon(nTab, hIcon);
}

void VXTabWndBase::SetScrollStyle(int, DWORD) {}

void VXTabWndBase::RemoveTab(int nTab)
{
    ASSERT(IsValidTab(nTab));
    if (!IsValidTab(nTab))
        return;
    // Removing the active tab leaves no tab active; no other tab is activated here.
    if (m_pTabCtrl->GetTab(nTab)->m_pClient == m_pActiveWnd)
        m_pActiveWnd = NULL;
    m_pTabCtrl->DeleteTab(nTab);
}

void VXTabWndBase::RemoveTabWnd(CWnd* pWnd)
{
    int nTab;
    // VERIFY evaluates its expression in release builds as well, so FindTab runs twice; the second
    // call decides.
    VERIFY(FindTab(pWnd, nTab));
    if (FindTab(pWnd, nTab))
        RemoveTab(nTab);
}

void VXTabWndBase::RenameTab(int nTab, LPCTSTR lpszLabel)
{
    m_pTabCtrl->RenameTab(nTab, lpszLabel);
}

void VXTabWndBase::RenameTabWnd(CWnd* pWnd, LPCTSTR lpszLabel)
{
    int nTab;
    VERIFY(FindTab(pWnd, nTab));
    if (FindTab(pWnd, nTab))
        RenameTab(nTab, lpszLabel);
}

void VXTabWndBase::ActivateTab(int nTab)
{
    ASSERT(IsValidTab(nTab));
    if (IsValidTab(nTab))
        SwitchToTab(m_pTabCtrl->GetTab(nTab)->m_pClient, nTab);
}

void VXTabWndBase::ActivateTabWnd(CWnd* pWnd)
{
    int nTab;
    VERIFY(FindTab(pWnd, nTab));
    if (FindTab(pWnd, nTab))
        SwitchToTab(pWnd, nTab);
}

void VXTabWndBase::SwitchToTab(CWnd* pWnd, int nTab)
{
    ASSERT(pWnd != NULL && TabExists(pWnd));
    // A NULL window and the window already shown are both ignored.
    if (pWnd == NULL || pWnd == m_pActiveWnd)
        return;
    int nActive;
    if (!m_pTabCtrl->GetActiveTab(nActive) || nActive != nTab) {
        // The strip tells us at once (WM_TABACTIVATED), and that handler completes the switch.
        m_pTabCtrl->ActivateTab(nTab);
        // The strip's WM_TABACTIVATED has already led to a nested SwitchToTab that finished the
        // switch.
        if (pWnd == m_pActiveWnd)
            return;
    }
    if (m_pActiveWnd != NULL)
        m_pActiveWnd->ShowWindow(SW_HIDE);
    m_pActiveWnd = pWnd;
    pWnd->ShowWindow(SW_SHOW);
    // Focus goes first to this window and then to the tab's window.
    SetFocus();
    pWnd->SetFocus();
    pWnd->SetActiveWindow();
    // A view is also made the frame's active view; RecalcLayout and Invalidate then fit the layout
    // and repaint for the new tab.
    ActivateViewInFrame(pWnd);
    RecalcLayout();
    Invalidate(TRUE);
}

void VXTabWndBase::ActivateViewInFrame(CWnd* pWnd)
{
    if (!pWnd->IsKindOf(RUNTIME_CLASS(CView)))
        return;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL)
        pFrame->SetActiveView((CView*)pWnd, TRUE);
}

void VXTabWndBase::ClearSelection()
{
    m_pTabCtrl->ClearSelection();
}

void VXTabWndBase::ScrollToTab(int nTab)
{
    m_pTabCtrl->ScrollToTab(nTab);
}

void VXTabWndBase::ScrollToTabWnd(CWnd* pWnd)
{
    int nTab;
    VERIFY(FindTab(pWnd, nTab));
    if (FindTab(pWnd, nTab))
        ScrollToTab(nTab);
}

void VXTabWndBase::FocusActiveTab()
{
    int nTab;
    if (!m_pTabCtrl->GetActiveTab(nTab) || m_pActiveWnd == NULL)
        return;
    // A view is focused through its frame; any other window receives focus directly.
    if (m_pActiveWnd->IsKindOf(RUNTIME_CLASS(CView))) {
        ActivateViewInFrame(m_pActiveWnd);
        return;
    }
    SetFocus();
    m_pActiveWnd->SetFocus();
    m_pActiveWnd->SetActiveWindow();
}

void VXTabWndBase::SetNotifyWnd(CWnd* pWnd)
{
    // Passing NULL restores the parent as the notify window.
    m_pNotifyWnd = pWnd != NULL ? pWnd : GetParent();
}

void VXTabWndBase::GetInsideRect(CRect& rect) const
{
    GetClientRect(&rect);
}

void VXTabWndBase::RecalcLayout() {}

BOOL VXTabWndBase::TabExists(CWnd* pWnd) const
{
    return m_pTabCtrl != NULL && m_pTabCtrl->TabExists(pWnd);
}

BOOL VXTabWndBase::IsValidTab(int nTab) const
{
    return m_pTabCtrl != NULL && m_pTabCtrl->IsValidTab(nTab);
}

int VXTabWndBase::GetTabCount() const
{
    return m_pTabCtrl == NULL ? 0 : m_pTabCtrl->GetTabCount();
}

BOOL VXTabWndBase::FindTab(CWnd* pWnd, int& nTab) const
{
    return m_pTabCtrl != NULL && m_pTabCtrl->FindTab(pWnd, nTab);
}

BOOL VXTabWndBase::GetTabInfo(int nTab, CString& strLabel, BOOL& bSelected, CWnd*& pWnd, DWORD& dwExtra2) const
{
    // The strip's first extra value is read and thrown away; only dwExtra2 reaches the caller.
    DWORD dwExtra1;
    return m_pTabCtrl != NULL && m_pTabCtrl->GetTabInfo(nTab, strLabel, bSelected, pWnd, dwExtra1, dwExtra2);
}

BOOL VXTabWndBase::GetActiveTab(CWnd*& pWnd) const
{
    int nTab;
    if (!GetActiveTab(nTab))
        return FALSE;
    pWnd = m_pTabCtrl->GetTab(nTab)->m_pClient;
    return TRUE;
}

BOOL VXTabWndBase::GetActiveTab(int& nTab) const
{
    return m_pTabCtrl != NULL && m_pTabCtrl->GetActiveTab(nTab);
}

VXTabWndBase* PASCAL VXTabWndBase::FindParentTabWnd(CWnd* pWnd)
{
    if (pWnd == NULL || pWnd->m_hWnd == NULL)
        return NULL;
    // Walks every ancestor, nearest first, and returns the first tab window found, whatever its
    // depth.
    for (HWND h = ::GetParent(pWnd->m_hWnd); h != NULL; h = ::GetParent(h)) {
        CWnd* pParent = CWnd::FromHandlePermanent(h);
        if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(VXTabWndBase)))
            return (VXTabWndBase*)pParent;
    }
    return NULL;
}

LRESULT VXTabWndBase::OnTabActivated(WPARAM wParam, LPARAM)
{
    int nTab = (int)wParam;
    // An index that names no tab is ignored.
    if (IsValidTab(nTab))
        SwitchToTab(m_pTabCtrl->GetTab(nTab)->m_pClient, nTab);
    return 0;
}

LRESULT VXTabWndBase::OnTabReactivate(WPARAM, LPARAM)
{
    // WM_TABREACTIVATE only gives focus back to the active tab; the tab itself does not change.
    FocusActiveTab();
    return 0;
}
