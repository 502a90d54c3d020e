// VXTabWnd: creation, the per-tab scroll styles and scroll-state blocks, switching tabs.
#include "tabs/VXTabWnd.h"

#include "docking/VXAuxData.h"
#include "tabs/VXTabControl.h"

IMPLEMENT_DYNCREATE(VXTabWnd, VXTabWndBase)
IMPLEMENT_DYNCREATE(VX2DTabWnd, VXTabWnd)

BEGIN_MESSAGE_MAP(VXTabWnd, VXTabWndBase)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_TABACTIVATED, OnTabActivated)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_NCCREATE()
END_MESSAGE_MAP()

namespace {
// Returns a zeroed SCROLLINFO on the heap. The arrays own it, and the destructor or RemoveTab
// deletes it. A block made with a zero mask counts as never saved.
SCROLLINFO* NewBlock(UINT cbSize, UINT fMask)
{
    SCROLLINFO* pInfo = new SCROLLINFO;
    ZeroMemory(pInfo, sizeof(SCROLLINFO));
    pInfo->cbSize = cbSize;
    pInfo->fMask = fMask;
    return pInfo;
}
}  // namespace

VXTabWnd::VXTabWnd()
    : m_nSplitterPos(0), m_nSplitterWanted(0), m_bSplitterPlaced(FALSE), m_cyTabStrip(0), m_cxVScroll(0),
      m_cyHScroll(0), m_nSplitterWidth(5), m_nTrackOffset(0), m_bTracking(FALSE), m_bOverSplitter(FALSE),
      m_bFirstSize(TRUE), m_hSplitCursor(NULL), m_nButtonStyle(0)
{
}

VXTabWnd::~VXTabWnd()
{
    // CPtrArray holds untyped pointers, so each one is cast back to SCROLLINFO before delete.
    for (INT_PTR i = 0; i < m_hScrollInfo.GetSize(); ++i)
        delete (SCROLLINFO*)m_hScrollInfo[i];
    for (INT_PTR i = 0; i < m_vScrollInfo.GetSize(); ++i)
        delete (SCROLLINFO*)m_vScrollInfo[i];
    m_hScrollInfo.RemoveAll();
    m_vScrollInfo.RemoveAll();
    m_scrollStyles.RemoveAll();
}

BOOL VXTabWnd::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    ASSERT(pParentWnd != NULL);
    ASSERT(nID != 0);
    ASSERT((dwStyle & WS_CHILD) != 0);
    // With both bits set, for example dwStyle 0x3, the button style is 2. The base Create calls
    // the virtual CreateTabCtrl, which reads m_nButtonStyle, so it must be set before that call.
    m_nButtonStyle = (dwStyle & 0x2) ? 2 : (dwStyle & 0x1) ? 1 : 0;
    // The two button bits are stripped so that the window itself is created without them.
    if (!VXTabWndBase::Create(pParentWnd, dwStyle & ~(DWORD)0x3, nID))
        return FALSE;  // nothing to put the bars into
    m_hSplitCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(VX_IDC_HSPLITBAR));
    ASSERT(m_hSplitCursor != NULL);
    // Both bars are created hidden; RestoreScrollState shows the ones the active tab uses.
    if (!CreateScrollBar(SBS_HORZ, VX_TABWND_HSCROLL_ID) || !CreateScrollBar(SBS_VERT, VX_TABWND_VSCROLL_ID))
        AfxThrowResourceException();
    m_cxVScroll = ::GetSystemMetrics(SM_CXVSCROLL);
    m_cyHScroll = ::GetSystemMetrics(SM_CYHSCROLL);
    // The strip is given the height of a horizontal scroll bar, so the strip and the bar beside it
    // line up.
    m_cyTabStrip = ::GetSystemMetrics(SM_CYHSCROLL);
    return TRUE;
}

BOOL VXTabWnd::CreateTabCtrl(DWORD, UINT nID)
{
    VXTabControl* pStrip = new VXTabControl;
    m_pTabCtrl = pStrip;
    // On failure the pointer is cleared before the strip is deleted, so OnDestroy and the base
    // destructor do not delete it a second time.
    if (!pStrip->Create(m_nButtonStyle | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID)) {
        m_pTabCtrl = NULL;
        delete pStrip;
    }
    return m_pTabCtrl != NULL;
}

VXTab* VXTabWnd::InsertTab(CRuntimeClass* pViewClass, int nTab, LPCTSTR lpszLabel, CCreateContext* pContext,
                           int nID)
{
    return VXTabWndBase::InsertTab(pViewClass, nTab, lpszLabel, pContext, nID);
}

VXTab* VXTabWnd::InsertTabWnd(CWnd* pWnd, int nTab, LPCTSTR lpszLabel)
{
    ASSERT(nTab >= 0 && nTab <= m_scrollStyles.GetSize());
    // The assertion admits an index one past the end, but IsValidTab refuses it; appending goes
    // through AddTabWnd instead.
    if (!IsValidTab(nTab))
        return NULL;
    // A block that has never been saved carries no field mask, so restoring it changes nothing.
    m_scrollStyles.InsertAt(nTab, (DWORD)0);
    m_hScrollInfo.InsertAt(nTab, NewBlock(0, 0));
    m_vScrollInfo.InsertAt(nTab, NewBlock(0, 0));
    VXTab* pTab = VXTabWndBase::InsertTabWnd(pWnd, nTab, lpszLabel);
    // When the strip refuses the tab, the three entries just inserted are removed, so the arrays
    // keep one entry per tab.
    if (pTab == NULL) {
        delete (SCROLLINFO*)m_hScrollInfo[nTab];
        delete (SCROLLINFO*)m_vScrollInfo[nTab];
        m_hScrollInfo.RemoveAt(nTab);
        m_vScrollInfo.RemoveAt(nTab);
        m_scrollStyles.RemoveAt(nTab);
    }
    return pTab;
}

void VXTabWnd::SetScrollStyle(int nTab, DWORD dwStyle)
{
    // An index in range updates the style. If that tab is the active one, its window re-sets the
    // shared bars at once.
    if (nTab >= 0 && nTab < m_scrollStyles.GetSize()) {
        m_scrollStyles[nTab] = dwStyle;
        int nActive;
        if (m_pActiveWnd != NULL && FindTab(m_pActiveWnd, nActive) && nActive == nTab)
            SyncSharedBars(m_pActiveWnd, nTab);
        return;
    }
    // Any index out of range appends a style and two blocks. AddTabWnd relies on this: after a
    // fourth tab is added, the index is 3, which equals the array size of 3.
    m_scrollStyles.Add(dwStyle);
    m_hScrollInfo.Add(NewBlock(sizeof(SCROLLINFO), SIF_ALL));
    m_vScrollInfo.Add(NewBlock(sizeof(SCROLLINFO), SIF_ALL));
}

void VXTabWnd::RemoveTab(int nTab)
{
    ASSERT(IsValidTab(nTab) && nTab < m_scrollStyles.GetSize());
    if (!IsValidTab(nTab) || nTab >= m_scrollStyles.GetSize())
        return;
    // The per-tab entries are removed before the base removes the tab, so the indexes of the
    // remaining tabs keep matching their blocks.
    delete (SCROLLINFO*)m_hScrollInfo[nTab];
    delete (SCROLLINFO*)m_vScrollInfo[nTab];
    m_hScrollInfo.RemoveAt(nTab);
    m_vScrollInfo.RemoveAt(nTab);
    m_scrollStyles.RemoveAt(nTab);
    VXTabWndBase::RemoveTab(nTab);
}

void VXTabWnd::ActivateTab(int nTab)
{
    VXTabWndBase::ActivateTab(nTab);
}

void VXTabWnd::ActivateTabWnd(CWnd* pWnd)
{
    VXTabWndBase::ActivateTabWnd(pWnd);
}

DWORD VXTabWnd::GetScrollStyle(int nTab) const
{
    return nTab >= 0 && nTab < m_scrollStyles.GetSize() ? m_scrollStyles[nTab] : 0;
}

const SCROLLINFO* VXTabWnd::GetScrollInfoBlock(int nBar, int nTab) const
{
    const CPtrArray& blocks = nBar == SB_HORZ ? m_hScrollInfo : m_vScrollInfo;
    return nTab >= 0 && nTab < blocks.GetSize() ? (const SCROLLINFO*)blocks[nTab] : NULL;
}

CScrollBar* VXTabWnd::SharedBar(int nBar) const
{
    return (CScrollBar*)GetDlgItem(nBar == SB_HORZ ? VX_TABWND_HSCROLL_ID : VX_TABWND_VSCROLL_ID);
}

CScrollBar* VXTabWnd::GetScrollBarCtrl(int nBar, CWnd* pWnd) const
{
    if (pWnd == NULL)
        pWnd = m_pActiveWnd;
    int nTab;
    if (pWnd == NULL || !FindTab(pWnd, nTab))
        return NULL;
    // For example, a tab whose style is only WS_VSCROLL gets the vertical shared bar for SB_VERT
    // and NULL for SB_HORZ.
    DWORD dwStyle = GetScrollStyle(nTab);
    if ((nBar == SB_HORZ && (dwStyle & WS_HSCROLL)) || (nBar == SB_VERT && (dwStyle & WS_VSCROLL)))
        return SharedBar(nBar);
    return NULL;
}

CScrollBar* PASCAL VXTabWnd::SharedScrollBarOf(const CWnd* pView, int nBar)
{
    // Only the view's direct parent is checked, and only a window that has a permanent CWnd object
    // can count as a tab window.
    CWnd* pParent = pView == NULL || pView->m_hWnd == NULL ? NULL : CWnd::FromHandlePermanent(::GetParent(pView->m_hWnd));
    if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(VXTabWnd)))
        return NULL;
    return ((VXTabWnd*)pParent)->GetScrollBarCtrl(nBar, NULL);
}

int VXTabWnd::GetTabScrollPos(const CWnd* pWnd, int nBar) const
{
    ASSERT(pWnd != NULL && pWnd->m_hWnd != NULL);
    int nTab;
    const DWORD dwUses = nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    if (!FindTab(const_cast<CWnd*>(pWnd), nTab) || (GetScrollStyle(nTab) & dwUses) == 0)
        return ::GetScrollPos(pWnd->m_hWnd, nBar);
    // The shared bar holds the live position only while this window's tab is active.
    if (pWnd == m_pActiveWnd)
        return ::GetScrollPos(SharedBar(nBar)->m_hWnd, SB_CTL);
    // A tab that was never left has no saved state: it has scrolled on no shared bar yet.
    const SCROLLINFO* pInfo = GetScrollInfoBlock(nBar, nTab);
    if (pInfo == NULL || (pInfo->fMask & SIF_POS) == 0)
        return ::GetScrollPos(pWnd->m_hWnd, nBar);
    return pInfo->nPos;
}

CPoint PASCAL VXTabWnd::ScrollPositionOf(const CWnd* pView)
{
    ASSERT(pView != NULL && pView->m_hWnd != NULL);
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(pView->m_hWnd));
    if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(VXTabWnd)))
        return CPoint(::GetScrollPos(pView->m_hWnd, SB_HORZ), ::GetScrollPos(pView->m_hWnd, SB_VERT));
    const VXTabWnd* pTabs = (const VXTabWnd*)pParent;
    return CPoint(pTabs->GetTabScrollPos(pView, SB_HORZ), pTabs->GetTabScrollPos(pView, SB_VERT));
}

BOOL VXTabWnd::ActiveUses(DWORD dwStyle) const
{
    int nTab;
    return m_pActiveWnd != NULL && FindTab(m_pActiveWnd, nTab) && (GetScrollStyle(nTab) & dwStyle) != 0;
}

void VXTabWnd::SaveScrollState(int nTab)
{
    const int bars[2] = {SB_HORZ, SB_VERT};
    for (int nBar : bars) {
        // This is called while m_pActiveWnd is still the tab being left, so the bars returned are
        // the ones that tab used.
        CScrollBar* pBar = GetScrollBarCtrl(nBar, m_pActiveWnd);
        if (pBar == NULL)
            continue;
        // Blocks of inserted tabs start without size and mask; every save reads the bar's whole state.
        SCROLLINFO* pInfo = (SCROLLINFO*)(nBar == SB_HORZ ? m_hScrollInfo : m_vScrollInfo)[nTab];
        pInfo->cbSize = sizeof(SCROLLINFO);
        pInfo->fMask = SIF_ALL;
        // A failed read clears the mask, so a later restore leaves the bar as it is.
        if (!::GetScrollInfo(pBar->m_hWnd, SB_CTL, pInfo))
            pInfo->fMask = 0;
    }
}

void VXTabWnd::RestoreScrollState(int nTab)
{
    const int bars[2] = {SB_HORZ, SB_VERT};
    const DWORD uses[2] = {WS_HSCROLL, WS_VSCROLL};
    for (int i = 0; i < 2; ++i) {
        CScrollBar* pBar = SharedBar(bars[i]);
        ASSERT(pBar != NULL);
        if (pBar == NULL)
            continue;
        // A bar the tab does not use is hidden, so a tab with style 0 shows neither bar.
        if ((GetScrollStyle(nTab) & uses[i]) == 0) {
            pBar->ShowWindow(SW_HIDE);
            continue;
        }
        SCROLLINFO* pInfo = (SCROLLINFO*)(bars[i] == SB_HORZ ? m_hScrollInfo : m_vScrollInfo)[nTab];
        if (pInfo->fMask != 0) {  // a block that was never saved restores nothing
            pInfo->cbSize = sizeof(SCROLLINFO);
            ::SetScrollInfo(pBar->m_hWnd, SB_CTL, pInfo, TRUE);
        }
        // The bar is shown only after its range and position are set, so it first appears with the
        // restored state.
        pBar->ShowWindow(SW_SHOW);
    }
}

void VXTabWnd::SwitchToTab(CWnd* pWnd, int nTab)
{
    if (pWnd != m_pActiveWnd) {
        int nActive;
        if (!m_pTabCtrl->GetActiveTab(nActive) || nActive != nTab) {
            // The strip answers with WM_TABACTIVATED, whose handler makes the whole switch. Saving here
            // first would let that nested switch save the new tab's restored state over the old tab's.
            m_pTabCtrl->ActivateTab(nTab);
            if (pWnd == m_pActiveWnd)
                return;
        }
        // m_pActiveWnd is still the old window at this point, because the base SwitchToTab below
        // changes it only after the save and restore.
        if (m_pActiveWnd != NULL && FindTab(m_pActiveWnd, nActive) && nActive < m_scrollStyles.GetSize())
            SaveScrollState(nActive);
        if (nTab >= 0 && nTab < m_scrollStyles.GetSize())
            RestoreScrollState(nTab);
    }
    // This step runs even when pWnd is already active; the base then returns early, but
    // SyncSharedBars still re-sets the bars.
    VXTabWndBase::SwitchToTab(pWnd, nTab);
    SyncSharedBars(pWnd, nTab);
}

void VXTabWnd::SyncSharedBars(CWnd* pWnd, int nTab)
{
    // A window that scrolls with the shared bars set its range while another tab was active, or before
    // its tab was added, on bars of its own: a size notice has it set the shared bars now (and put its
    // own away).
    if (pWnd == NULL || pWnd->m_hWnd == NULL || pWnd != m_pActiveWnd || nTab < 0 || nTab >= m_scrollStyles.GetSize() ||
        (GetScrollStyle(nTab) & (WS_HSCROLL | WS_VSCROLL)) == 0)
        return;
    CRect rect;
    pWnd->GetClientRect(&rect);
    // The WM_SIZE carries the window's current client size, so it does not resize anything; it
    // only makes the window recompute its scroll ranges.
    pWnd->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
}

LRESULT VXTabWnd::OnTabActivated(WPARAM wParam, LPARAM lParam)
{
    // The base handler completes the switch first, so the notify window hears of the change only
    // after the new tab is shown.
    VXTabWndBase::OnTabActivated(wParam, lParam);
    if (m_pNotifyWnd != NULL && m_pNotifyWnd->m_hWnd != NULL)
        m_pNotifyWnd->SendMessage(WM_TABACTIVATED, wParam, 0);
    return 0;
}

void VXTabWnd::ForwardToActiveWnd()
{
    if (m_pActiveWnd != NULL) {
        const MSG* pMsg = GetCurrentMessage();
        // The shared bars are children of this window, so their scroll messages arrive here. They
        // are passed on unchanged, and lParam still holds the shared bar's handle.
        m_pActiveWnd->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
    }
}

void VXTabWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    ForwardToActiveWnd();
}

void VXTabWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    ForwardToActiveWnd();
}

BOOL VXTabWnd::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!VXTabWndBase::OnNcCreate(lpCreateStruct))
        return FALSE;
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    return TRUE;
}

void VXTabWnd::SetSelectedTabFont(CFont* pFont, BOOL bRedraw)
{
    ((VXTabControl*)m_pTabCtrl)->SetTabFont(pFont, 1, bRedraw);
}

CFont* VXTabWnd::GetSelectedTabFont() const
{
    return ((VXTabControl*)m_pTabCtrl)->GetTabFont(1);
}

void VXTabWnd::SetUnselectedTabFont(CFont* pFont, BOOL bRedraw)
{
    ((VXTabControl*)m_pTabCtrl)->SetTabFont(pFont, 0, bRedraw);
}

CFont* VXTabWnd::GetUnselectedTabFont() const
{
    return ((VXTabControl*)m_pTabCtrl)->GetTabFont(0);
}

void VXTabWnd::SetActiveTabFont(CFont* pFont, BOOL bRedraw)
{
    ((VXTabControl*)m_pTabCtrl)->SetTabFont(pFont, 2, bRedraw);
}

CFont* VXTabWnd::GetActiveTabFont() const
{
    return ((VXTabControl*)m_pTabCtrl)->GetTabFont(2);
}
