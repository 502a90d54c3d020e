// The tab strip's model: tabs, active and selected tabs, notifications to the parent.
#include "tabs/VXTabControlBase.h"

IMPLEMENT_DYNAMIC(VXTabControlBase, CWnd)

BEGIN_MESSAGE_MAP(VXTabControlBase, CWnd)
    ON_WM_SETCURSOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Deletes every tab, then the array, and nulls the pointer, so a second call, as from the
// destructor after OnDestroy, does nothing.
void DeleteTabs(VXTabArray*& pTabs)
{
    if (pTabs == NULL)
        return;
    for (int i = 0; i < (int)pTabs->GetSize(); ++i)
        delete pTabs->GetAt(i);
    delete pTabs;
    pTabs = NULL;
}

}  // namespace

// Index 0 with the flag FALSE means no tab is active; the index counts only while m_bActiveTab is
// set.
VXTabControlBase::VXTabControlBase() : m_pTabArray(NULL), m_nActiveTab(0), m_bActiveTab(FALSE), m_hCursor(NULL)
{
}

VXTabControlBase::~VXTabControlBase()
{
    DeleteTabs(m_pTabArray);
}

BOOL VXTabControlBase::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // CS_DBLCLKS makes Windows send the double-click messages the strip handles; WS_CHILD is
    // always added.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS);
    if (lpszClass == NULL || !CreateEx(0, lpszClass, NULL, dwStyle | WS_CHILD, rect, pParentWnd, nID)) {
        TRACE0("Failed to create tab control.\n");
        return FALSE;
    }
    // Any earlier tab array is freed before a fresh empty one is made; Initialize then lets the
    // derived strip build its drawing objects for the new window.
    DeleteTabs(m_pTabArray);
    m_pTabArray = new VXTabArray;
    m_hCursor = ::LoadCursor(NULL, IDC_ARROW);
    ASSERT(m_hCursor != NULL);
    Initialize(dwStyle);
    return TRUE;
}

// The default hooks do nothing; the derived strip overrides the ones it needs.
void VXTabControlBase::Initialize(DWORD /*dwStyle*/) {}
VXTab* VXTabControlBase::CreateNewTab() { return new VXTab; }
void VXTabControlBase::RecalcLayout() {}
void VXTabControlBase::OnActivateTab(int /*nTab*/) {}
void VXTabControlBase::DestroyGdiObjects() {}
void VXTabControlBase::ScrollToTab(int /*nTab*/) {}
void VXTabControlBase::InvalidateTab(int /*nTab*/) {}

BOOL VXTabControlBase::CheckTab(int nTab) const
{
    // Asserts in debug builds and still reports an invalid index in release builds.
    BOOL bValid = IsValidTab(nTab);
    ASSERT(bValid);
    return bValid;
}

LRESULT VXTabControlBase::NotifyParent(UINT message, WPARAM wParam)
{
    HWND hWndParent = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    // SendMessage waits for the parent's answer; without a window or a parent the result is 0.
    return hWndParent != NULL ? ::SendMessage(hWndParent, message, wParam, 0) : 0;
}

void VXTabControlBase::InvalidateFrom(int nTab)
{
    // Tabs after a changed one move, so every tab from nTab to the end is repainted.
    for (int i = nTab; i < GetTabCount(); ++i)
        InvalidateTab(i);
}

VXTab* VXTabControlBase::NewTab(LPCTSTR lpszLabel, CWnd* pClient, DWORD dwExtra1, DWORD dwExtra2)
{
    VXTab* pTab = CreateNewTab();
    pTab->m_strLabel = lpszLabel;
    pTab->m_pClient = pClient;
    pTab->m_dwExtra1 = dwExtra1;
    pTab->m_dwExtra2 = dwExtra2;
    pTab->m_bSelected = FALSE;
    return pTab;
}

VXTab* VXTabControlBase::InsertTab(int nTab, LPCTSTR lpszLabel, CWnd* pClient, DWORD dwExtra1, DWORD dwExtra2)
{
    ASSERT(m_pTabArray != NULL);
    ASSERT(lpszLabel != NULL);
    // nTab must name an existing tab, so this call cannot append; AddTab does that.
    if (!CheckTab(nTab) || lpszLabel == NULL)
        return NULL;
    VXTab* pTab = NewTab(lpszLabel, pClient, dwExtra1, dwExtra2);
    // Inserting at 2 while tab 2 is active makes the active index 3, so the same tab stays active.
    m_pTabArray->InsertAt(nTab, pTab);
    // The active tab moved one place along with the tabs after the new one.
    if (nTab <= m_nActiveTab)
        ++m_nActiveTab;
    return pTab;
}

VXTab* VXTabControlBase::AddTab(LPCTSTR lpszLabel, CWnd* pClient, DWORD dwExtra1, DWORD dwExtra2)
{
    ASSERT(m_pTabArray != NULL);
    ASSERT(lpszLabel != NULL);
    if (m_pTabArray == NULL || lpszLabel == NULL)
        return NULL;
    VXTab* pTab = NewTab(lpszLabel, pClient, dwExtra1, dwExtra2);
    // An appended tab lies after every other tab, so the active index stays as it is.
    int nTab = (int)m_pTabArray->Add(pTab);
    RecalcLayout();
    InvalidateTab(nTab);
    return pTab;
}

void VXTabControlBase::SetTabIcon(int, LPCTSTR)
{
    TRACE0("SetTabIcon() not implemented by this tab control variant.\n");
}

void VXTabControlBase::SetTabIcon(int, UINT)
{
    TRACE0("SetTabIcon() not implemented by this tab control variant.\n");
}

void VXTabControlBase::SetTabIcon(int, HICON)
{
    TRACE0("SetTabIcon() not implemented by this tab control variant.\n");
}

void VXTabControlBase::DeleteTab(int nTab)
{
    if (!CheckTab(nTab))
        return;
    // Repainting before removal clears the old positions; the pass after removal paints the
    // shifted tabs.
    InvalidateFrom(nTab);
    delete m_pTabArray->GetAt(nTab);
    m_pTabArray->RemoveAt(nTab);

    int nCount = GetTabCount();
    if (nTab < m_nActiveTab) {
        // The active tab moved one place left: the index follows it, nothing else changes.
        --m_nActiveTab;
    } else if (m_bActiveTab && nTab == m_nActiveTab) {
        // Deleting the active tab passes activation to the tab now at its index, or else to the
        // new last tab; with 5 tabs, deleting active tab 4 activates tab 3.
        m_bActiveTab = FALSE;
        if (nCount > 0)
            ActivateTab(nTab < nCount ? nTab : nCount - 1);
    }
    InvalidateFrom(nTab);
    RecalcLayout();
}

void VXTabControlBase::RenameTab(int nTab, LPCTSTR lpszLabel)
{
    ASSERT(lpszLabel != NULL);
    if (!CheckTab(nTab) || lpszLabel == NULL)
        return;
    // The tabs are repainted before and after, since the new label can change this tab's width and
    // the positions of the tabs after it.
    InvalidateFrom(nTab);
    GetTab(nTab)->m_strLabel = lpszLabel;
    RecalcLayout();
    InvalidateFrom(nTab);
}

void VXTabControlBase::ActivateTab(int nTab)
{
    if (!CheckTab(nTab))
        return;
    // Activating the active tab again does nothing, not even a notification.
    if (m_bActiveTab && m_nActiveTab == nTab)
        return;
    // The old active tab loses its selection; other selected tabs keep theirs.
    if (m_bActiveTab) {
        GetTab(m_nActiveTab)->m_bSelected = FALSE;
        InvalidateTab(m_nActiveTab);
    }
    m_nActiveTab = nTab;
    m_bActiveTab = TRUE;
    GetTab(nTab)->m_bSelected = TRUE;
    // The derived hook runs before the repaint, the scroll into view and the parent's
    // WM_TABACTIVATED.
    OnActivateTab(nTab);
    InvalidateTab(nTab);
    ScrollToTab(nTab);
    NotifyParent(WM_TABACTIVATED, (WPARAM)m_nActiveTab);
}

void VXTabControlBase::SelectTab(int nTab)
{
    if (!CheckTab(nTab))
        return;
    // Adds a tab to the selection without changing the active one; the parent still gets
    // WM_TABACTIVATED with the active index.
    GetTab(nTab)->m_bSelected = TRUE;
    InvalidateTab(nTab);
    NotifyParent(WM_TABACTIVATED, (WPARAM)m_nActiveTab);
}

void VXTabControlBase::ClearSelection()
{
    for (int i = 0; i < GetTabCount(); ++i) {
        VXTab* pTab = GetTab(i);
        if (pTab->m_bSelected) {
            InvalidateTab(i);
            pTab->m_bSelected = FALSE;
        }
    }
    // m_nActiveTab keeps its value, but no tab counts as active.
    m_bActiveTab = FALSE;
    NotifyParent(WM_TABSDESELECTED, 0);
}

void VXTabControlBase::RequestTabFocus()
{
    NotifyParent(WM_TABREACTIVATE, (WPARAM)m_nActiveTab);
}

VXTab* VXTabControlBase::GetTab(int nTab) const
{
    // Returns NULL for an invalid index.
    if (!CheckTab(nTab))
        return NULL;
    VXTab* pTab = m_pTabArray->GetAt(nTab);
    ASSERT(pTab != NULL);
    return pTab;
}

BOOL VXTabControlBase::TabExists(CWnd* pClient) const
{
    int nTab;
    return FindTab(pClient, nTab);
}

BOOL VXTabControlBase::FindTab(CWnd* pClient, int& nTab) const
{
    BOOL bFound = FALSE;
    // Every tab is scanned, so when several tabs share one client the last index is reported; nTab
    // is left untouched when none matches.
    for (int i = 0; i < GetTabCount(); ++i) {
        if (m_pTabArray->GetAt(i)->m_pClient == pClient) {
            nTab = i;
            bFound = TRUE;
        }
    }
    return bFound;
}

BOOL VXTabControlBase::GetActiveTab(int& nTab) const
{
    // nTab is written even when no tab is active.
    nTab = m_nActiveTab;
    return m_bActiveTab;
}

BOOL VXTabControlBase::GetTabInfo(int nTab, CString& strLabel, BOOL& bSelected, CWnd*& pClient, DWORD& dwExtra1,
                                  DWORD& dwExtra2) const
{
    if (!IsValidTab(nTab)) {
        TRACE0("Failed in VXTabControlBase::GetTabInfo()\n");
        return FALSE;
    }
    const VXTab* pTab = m_pTabArray->GetAt(nTab);
    // The full label is reported, not any shortened form a strip draws.
    strLabel = pTab->GetFullLabel();
    bSelected = pTab->m_bSelected;
    pClient = pTab->m_pClient;
    dwExtra1 = pTab->m_dwExtra1;
    dwExtra2 = pTab->m_dwExtra2;
    return TRUE;
}

BOOL VXTabControlBase::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(m_hCursor);
    return TRUE;
}

void VXTabControlBase::OnDestroy()
{
    // The tabs go with the window; the destructor then finds the array already NULL.
    DeleteTabs(m_pTabArray);
    CWnd::OnDestroy();
}

void VXTabControlBase::AssertValid() const
{
    CWnd::AssertValid();
    // The index is checked only while a tab counts as active.
    if (m_bActiveTab)
        ASSERT(IsValidTab(m_nActiveTab));
}

void VXTabControlBase::Dump(CDumpContext& dc) const
{
    CWnd::Dump(dc);
    dc << "\nNumber of tabs = " << GetTabCount();
    if (m_bActiveTab)
        dc << "\nActive Tab = " << m_nActiveTab;
    dc << "\n";
}
