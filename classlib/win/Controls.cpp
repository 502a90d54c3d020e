// Controls: creation with their window classes, owner-draw reflection, list-box hit testing, tooltips
// and image lists.
#include "classlib/win/Controls.h"

#include "classlib/win/Gdi.h"
#include "classlib/win/ThreadState.h"
#include "classlib/win/WinApp.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {
// Every control's Create goes through this helper, so each control window is made by
// CWnd::CreateEx with the window class the caller names; dwExStyle defaults to 0 because none of
// the callers here pass one.
BOOL CreateControl(CWnd* pWnd, LPCTSTR lpszClass, LPCTSTR lpszText, DWORD dwStyle, const RECT& rect,
                   CWnd* pParentWnd, UINT nID, DWORD dwExStyle = 0)
{
    return pWnd->CreateEx(dwExStyle, lpszClass, lpszText, dwStyle, rect, pParentWnd, nID);
}
}  // namespace

// ---- static ----

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}

void CStatic::DrawItem(LPDRAWITEMSTRUCT)
{
    ASSERT(FALSE);  // an owner-drawn static must override DrawItem
}

// Only WM_DRAWITEM is handled here: it is passed to DrawItem and reported as handled with a result
// of TRUE, while every other message goes on to the CWnd version. pResult may be null, so the
// result is written only when there is somewhere to put it.
BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

// ---- button ----

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
    ASSERT(FALSE);  // an owner-drawn button must override DrawItem
}

// Same reflection as CStatic::OnChildNotify: WM_DRAWITEM goes to the virtual DrawItem and counts
// as handled with TRUE, and everything else goes to CWnd.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

// ---- edit ----

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "EDIT", NULL, dwStyle, rect, pParentWnd, nID);
}

// EM_GETLINE reads the buffer's first WORD as its capacity in characters before writing the line
// over it. A buffer too small to hold that WORD is answered without asking the control: nMaxLength
// 1 gets an empty string and 0, and nMaxLength 0 or less gets nothing written. The control adds no
// terminator, so the returned count of copied characters tells where the line ends.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    // The first WORD of the buffer tells the control its size.
    if (nMaxLength < (int)sizeof(WORD)) {
        if (nMaxLength > 0)
            lpszBuffer[0] = '\0';
        return 0;
    }
    *reinterpret_cast<WORD*>(lpszBuffer) = (WORD)nMaxLength;
    return (int)::SendMessage(m_hWnd, EM_GETLINE, (WPARAM)nIndex, (LPARAM)lpszBuffer);
}

// dwSelection packs the start in its low word and the end in its high word, the layout GetSel
// returns, so a selection read with GetSel can be put back unchanged. EM_SCROLLCARET follows
// unless bNoScroll asks to keep the view where it is.
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, LOWORD(dwSelection), HIWORD(dwSelection));
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

// The int form passes full 32-bit positions, so it can express selections beyond 65535 characters,
// which the packed DWORD form cannot.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, (WPARAM)nStartChar, (LPARAM)nEndChar);
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

int CEdit::CharFromPos(CPoint pt) const
{
    // The raw result is returned: for an edit control the low word holds the character index and
    // the high word the line index.
    return (int)::SendMessage(m_hWnd, EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y));
}

CPoint CEdit::PosFromChar(UINT nChar) const
{
    // The two words of the result are the character's client coordinates. Casting each through
    // short keeps the coordinates of characters scrolled out to the left or above negative, so
    // 0xFFF6 comes back as -10 instead of 65526.
    LRESULT r = ::SendMessage(m_hWnd, EM_POSFROMCHAR, nChar, 0);
    return CPoint((short)LOWORD(r), (short)HIWORD(r));
}

// ---- list box ----

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "LISTBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

// The length from GetTextLen sizes the string's buffer before LB_GETTEXT fills it, and
// ReleaseBuffer then settles the string. An index the list box rejects with LB_ERR leaves rString
// empty instead of asking for a buffer of negative size.
void CListBox::GetText(int nIndex, CString& rString) const
{
    int nLen = GetTextLen(nIndex);
    if (nLen == LB_ERR) {
        rString = "";
        return;
    }
    GetText(nIndex, rString.GetBufferSetLength(nLen));
    rString.ReleaseBuffer();
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    // The low word of the result is the index and the high word the outside flag, so only 16 bits
    // of index come back.
    DWORD dw = (DWORD)::SendMessage(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
    bOutside = HIWORD(dw) != 0;
    return LOWORD(dw);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT)
{
    ASSERT(FALSE);  // an owner-drawn list box must override DrawItem
}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT)
{
    ASSERT(FALSE);  // a variable-height owner-drawn list box must override MeasureItem
}

int CListBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    ASSERT(FALSE);  // a sorted owner-drawn list box must override CompareItem
    return 0;
}

// The base does nothing, so data attached with SetItemData or SetItemDataPtr stays the caller's to
// release; an override receives each item as the list box removes it.
void CListBox::DeleteItem(LPDELETEITEMSTRUCT)
{
}

// -1 tells the list box to take its own default action for the key; an override returns an item
// index to move to, or -2 when it has handled the key completely.
int CListBox::VKeyToItem(UINT, UINT)
{
    return -1;
}

// Same contract as VKeyToItem, applied to the characters of WM_CHARTOITEM.
int CListBox::CharToItem(UINT, UINT)
{
    return -1;
}

// Drawing, measuring and deleting are answered with TRUE after the virtual runs. Comparing and the
// two key messages instead pass the virtual's own return back as the result; for example, a
// CompareItem result of -1 puts the first item before the second. The key messages carry the key
// in the low word of wParam and the caret index in the high word, which become nKey and nIndex.
// Every other message goes to CWnd.
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    case WM_COMPAREITEM:
        if (pResult)
            *pResult = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    case WM_VKEYTOITEM:
        if (pResult)
            *pResult = VKeyToItem(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_CHARTOITEM:
        if (pResult)
            *pResult = CharToItem(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    default:
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

// ---- combo box ----

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "COMBOBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

// Same sizing as CListBox::GetText, with CB_ERR marking an index the combo box rejects.
void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    int nLen = GetLBTextLen(nIndex);
    if (nLen == CB_ERR) {
        rString = "";
        return;
    }
    GetLBText(nIndex, rString.GetBufferSetLength(nLen));
    rString.ReleaseBuffer();
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT)
{
    ASSERT(FALSE);
}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT)
{
    ASSERT(FALSE);
}

int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    ASSERT(FALSE);
    return 0;
}

void CComboBox::DeleteItem(LPDELETEITEMSTRUCT)
{
}

// Like the list box reflection without the key messages: only CompareItem's return is passed back
// as the result, and the other three owner-draw messages are answered with TRUE.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    case WM_COMPAREITEM:
        if (pResult)
            *pResult = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    default:
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

// ---- scroll bar and common controls ----

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "SCROLLBAR", NULL, dwStyle, rect, pParentWnd, nID);
}

// The limit is the highest position the thumb can reach: nMax minus one page less one, never below
// nMin. With nMin 0, nMax 99 and nPage 10 it is 90; with nPage 0 or 1 it is nMax; with nMax 5 and
// nPage 20 the raw -14 is lifted to 0. If the scroll information cannot be read, the result is 0.
int CScrollBar::GetScrollLimit()
{
    SCROLLINFO info = {};
    if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE))
        return 0;
    int nLimit = info.nMax;
    if (info.nPage > 1)
        nLimit -= (int)info.nPage - 1;
    return nLimit < info.nMin ? info.nMin : nLimit;
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The deferred registration step for AFX_WNDCOMMCTLS_REG runs before the class is named to
    // CreateEx. The progress, spin and tooltip Create methods start the same way.
    AfxEndDeferRegisterClass(AFX_WNDCOMMCTLS_REG);
    return CreateControl(this, TRACKBAR_CLASS, NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxEndDeferRegisterClass(AFX_WNDCOMMCTLS_REG);
    return CreateControl(this, PROGRESS_CLASS, NULL, dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    // PBM_GETRANGE with wParam 0 fills both limits of the PBRANGE in one call. The structure
    // starts at zero, so both outputs are 0 if the control fills nothing.
    PBRANGE range = {0, 0};
    ::SendMessage(m_hWnd, PBM_GETRANGE, 0, (LPARAM)&range);
    nLower = range.iLow;
    nUpper = range.iHigh;
}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxEndDeferRegisterClass(AFX_WNDCOMMCTLS_REG);
    return CreateControl(this, UPDOWN_CLASS, NULL, dwStyle, rect, pParentWnd, nID);
}

// UDM_GETRANGE32 writes the two limits straight into the caller's ints, so a full 32-bit range set
// by SetRange32 comes back intact.
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    ::SendMessage(m_hWnd, UDM_GETRANGE32, (WPARAM)&lower, (LPARAM)&upper);
}

// ---- tooltip control ----

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    AfxEndDeferRegisterClass(AFX_WNDCOMMCTLS_REG);
    RECT rect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    // The control is a WS_POPUP window at the default position and size, with the parent's handle
    // passed to CreateEx. The CWnd owner is recorded only when creation succeeded, so a failed
    // Create leaves no owner set.
    BOOL bResult = CreateEx(0, TOOLTIPS_CLASS, NULL, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), NULL);
    (void)rect;
    if (bResult)
        SetOwner(pParentWnd);
    return bResult;
}

// A tool can be named in two ways. With nIDTool 0, pWnd itself is the tool, identified by its
// handle (TTF_IDISHWND) and registered with its parent as the owning window. Any other value means
// a tool with that ID inside pWnd. The structure is cleared and cbSize is set to the value every
// message in this class sends, so each caller only adds text, a rectangle or flags.
void CToolTipCtrl::FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool)
{
    memset(&ti, 0, sizeof ti);
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    HWND hWnd = pWnd->GetSafeHwnd();
    if (nIDTool == 0) {
        ti.hwnd = ::GetParent(hWnd);
        ti.uFlags = TTF_IDISHWND;
        ti.uId = (UINT_PTR)hWnd;
    } else {
        ti.hwnd = hWnd;
        ti.uFlags = 0;
        ti.uId = nIDTool;
    }
}

// TTF_SUBCLASS lets the control watch the tool window's mouse messages itself, so tools added here
// need no RelayEvent calls. The default text LPSTR_TEXTCALLBACK makes the control ask for the text
// with a TTN_NEEDTEXT notification each time it shows the tip. lpRectTool matters only for tools
// with a nonzero nIDTool, because the control ignores the rectangle of a TTF_IDISHWND tool.
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    if (lpRectTool)
        ti.rect = *lpRectTool;
    ti.lpszText = const_cast<LPTSTR>(lpszText);
    ti.uFlags |= TTF_SUBCLASS;
    return (BOOL)SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti);
}

// The text is a string resource: hinst is the resource handle and lpszText is the resource ID made
// into a pointer, so the control loads the string itself.
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    if (lpRectTool)
        ti.rect = *lpRectTool;
    ti.hinst = AfxGetResourceHandle();
    ti.lpszText = MAKEINTRESOURCE(nIDText);
    ti.uFlags |= TTF_SUBCLASS;
    return (BOOL)SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti);
}

// A tool is found by the same window and ID pair it was added with, so DelTool, GetToolInfo,
// SetToolRect and UpdateTipText must be given the pWnd and nIDTool that were used in AddTool.
void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    SendMessage(TTM_DELTOOL, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::GetToolInfo(TOOLINFO& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const
{
    FillInToolInfo(ToolInfo, pWnd, nIDTool);
    return (BOOL)::SendMessage(m_hWnd, TTM_GETTOOLINFO, 0, (LPARAM)&ToolInfo);
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // lpRect is in pWnd's client coordinates and is dereferenced, so it must not be null.
    ti.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECT, 0, (LPARAM)&ti);
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = const_cast<LPTSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXT, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const
{
    // pt is in pWnd's client coordinates. The tool information is copied to lpToolInfo only on a
    // hit, and lpToolInfo may be null when only the answer is wanted.
    TTHITTESTINFO hti = {};
    hti.hwnd = pWnd->GetSafeHwnd();
    hti.pt.x = pt.x;
    hti.pt.y = pt.y;
    hti.ti.cbSize = TTTOOLINFOA_V2_SIZE;
    if (::SendMessage(m_hWnd, TTM_HITTEST, 0, (LPARAM)&hti)) {
        if (lpToolInfo)
            *lpToolInfo = hti.ti;
        return TRUE;
    }
    return FALSE;
}

// ---- tooltips of any window: CWnd::EnableToolTips and its filter ----

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    // The previous setting is returned. Turning tooltips off also cancels the thread's shared
    // tooltip when this window currently owns it, so a tip does not stay up for a window that no
    // longer wants them.
    BOOL bResult = (m_nFlags & WF_TOOLTIPS) != 0;
    if (bEnable) {
        m_nFlags |= WF_TOOLTIPS;
    } else {
        m_nFlags &= ~WF_TOOLTIPS;
        AfxThreadState* st = AfxGetThreadState();
        if (st->hWndToolOwner == m_hWnd)
            CancelToolTips(FALSE);
    }
    return bResult;
}

void PASCAL CWnd::CancelToolTips(BOOL)
{
    // Removes the tool that FilterToolTipMessage last added (remembered in lastInfo) and
    // deactivates the control. It then forgets the last hit, so the next mouse message counts as
    // entering a new tool.
    AfxThreadState* st = AfxGetThreadState();
    if (st->pToolTip && st->pToolTip->m_hWnd) {
        if (st->nLastHit != -1)
            st->pToolTip->SendMessage(TTM_DELTOOL, 0, (LPARAM)&st->lastInfo);
        st->pToolTip->SendMessage(TTM_ACTIVATE, FALSE);
    }
    st->hWndLastHit = NULL;
    st->nLastHit = -1;
}

int CWnd::OnToolHitTestChild(CPoint point, TOOLINFO* pTI) const
{
    // The visible child window under the point, identified by its handle.
    POINT pt = {point.x, point.y};
    // CWP_SKIPINVISIBLE and CWP_SKIPTRANSPARENT keep hidden and transparent children out of the
    // test. A point on this window's own surface returns this window, which counts as no hit.
    HWND hWndChild = ::ChildWindowFromPointEx(m_hWnd, pt, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!hWndChild || hWndChild == m_hWnd)
        return -1;
    // The child's control ID is the hit value. The tool is registered on this window with the
    // child's handle as its ID and its text supplied by callback; AfxToolTipCommand later turns
    // such a handle back into the control ID with GetDlgCtrlID.
    int nHit = ::GetDlgCtrlID(hWndChild);
    if (pTI) {
        pTI->hwnd = m_hWnd;
        pTI->uId = (UINT_PTR)hWndChild;
        pTI->uFlags |= TTF_IDISHWND;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        pTI->uFlags |= TTF_CENTERTIP;
    }
    return nHit;
}

BOOL CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    // The base hit test looks only at child windows. Derived classes may return their own hit
    // values, and any value other than -1 is treated as a tool.
    return OnToolHitTestChild(point, pTI);
}

void CWnd::FilterToolTipMessage(MSG* pMsg)
{
    UINT message = pMsg->message;
    // Only mouse movement and button releases are considered, and nothing happens while the left
    // or right button is down, so a tip does not appear in the middle of a drag or click.
    if ((message != WM_MOUSEMOVE && message != WM_NCMOUSEMOVE && message != WM_LBUTTONUP &&
         message != WM_RBUTTONUP && message != WM_MBUTTONUP) ||
        (GetKeyState(VK_LBUTTON) & 0x8000) || (GetKeyState(VK_RBUTTON) & 0x8000))
        return;

    // A window inside this one that shows tooltips of its own (a toolbar in a frame) has the message first.
    for (HWND hWnd = pMsg->hwnd; hWnd && hWnd != m_hWnd; hWnd = ::GetParent(hWnd)) {
        // The walk runs from the window that got the message up to, but not including, this
        // window. A wrapper found on the way with WF_TOOLTIPS set handles the message in its own
        // call.
        CWnd* pInner = FromHandlePermanent(hWnd);
        if (pInner && (pInner->m_nFlags & WF_TOOLTIPS))
            return;
    }

    AfxThreadState* st = AfxGetThreadState();
    // The tooltip control is created for the window GetParentOwner returns; without one, nothing
    // can own it and the message is left alone.
    CWnd* pOwner = GetParentOwner();
    if (!pOwner)
        return;
    // One tooltip control per thread, owned by the top-level window of the last tool.
    if (!st->pToolTip || st->hWndToolOwner != pOwner->m_hWnd || !::IsWindow(st->pToolTip->m_hWnd)) {
        // The control is rebuilt when there is none yet, when it belongs to another owner or when
        // its window has gone. The old wrapper is destroyed and deleted first. A failed Create
        // leaves pToolTip null, so the next message tries again.
        if (st->pToolTip) {
            if (st->pToolTip->m_hWnd)
                st->pToolTip->DestroyWindow();
            delete st->pToolTip;
        }
        st->pToolTip = new CToolTipCtrl;
        if (!st->pToolTip->Create(pOwner, TTS_ALWAYSTIP)) {
            delete st->pToolTip;
            st->pToolTip = nullptr;
            return;
        }
        // A fresh control starts inactive with no last hit, so the first tool the hit test below
        // finds is always treated as new.
        st->pToolTip->SendMessage(TTM_ACTIVATE, FALSE);
        st->hWndToolOwner = pOwner->m_hWnd;
        st->hWndLastHit = NULL;
        st->nLastHit = -1;
    }

    // pMsg->pt is in screen coordinates. It is converted to this window's client coordinates for
    // OnToolHitTest, whichever window the message was sent to.
    CPoint point(pMsg->pt.x, pMsg->pt.y);
    POINT pt = {point.x, point.y};
    ::ScreenToClient(m_hWnd, &pt);
    TOOLINFO ti = {};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    INT_PTR nHit = OnToolHitTest(CPoint(pt.x, pt.y), &ti);
    // Work is done only when the hit changes, meaning a different hit value or the same value in
    // another window; while the mouse stays on one tool, the control just keeps receiving relayed
    // messages. For example, moving from a child with ID 101 to one with ID 102 deletes the tool
    // for 101, adds the one for 102 and reactivates the control.
    if (st->nLastHit != nHit || st->hWndLastHit != m_hWnd) {
        // Leaving the last tool: remove it so that the control forgets its text.
        if (st->nLastHit != -1)
            st->pToolTip->SendMessage(TTM_DELTOOL, 0, (LPARAM)&st->lastInfo);
        st->pToolTip->SendMessage(TTM_ACTIVATE, FALSE);
        if (nHit != -1) {
            // TTF_SUBCLASS is cleared because this filter relays the mouse messages itself with
            // TTM_RELAYEVENT, and a hit test may have set it.
            ti.uFlags &= ~TTF_SUBCLASS;
            st->pToolTip->SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti);
            st->pToolTip->SendMessage(TTM_ACTIVATE, TRUE);
            // lastInfo keeps the window and ID that TTM_DELTOOL needs to remove this tool later,
            // here or in CancelToolTips.
            st->lastInfo = ti;
            st->lastInfo.lpszText = NULL;  // the control keeps its own copy
        }
        st->nLastHit = nHit;
        st->hWndLastHit = m_hWnd;
    }
    // A text that the hit test allocated (malloc, strdup) belongs to us once the control has copied it.
    if (ti.lpszText && ti.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(ti.lpszText))
        free(ti.lpszText);
    // Messages are relayed only while the mouse is over a tool, so the control gets the moves it
    // needs to time and show the tip.
    if (nHit != -1)
        st->pToolTip->SendMessage(TTM_RELAYEVENT, 0, (LPARAM)pMsg);
}

// ---- image list ----

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    // Only wrappers made by Attach are found; a null handle gives null without a lookup.
    return hImageList ? AfxGetThreadState()->imageLists.LookupPermanent(hImageList) : nullptr;
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    // The lookup tries a permanent wrapper from Attach, then a temporary one made earlier, and
    // only then makes a new temporary wrapper. A temporary wrapper lives until DeleteTempMap runs,
    // so callers must not keep the pointer beyond that.
    if (!hImageList)
        return nullptr;
    AfxThreadState* st = AfxGetThreadState();
    if (CImageList* p = st->imageLists.LookupPermanent(hImageList))
        return p;
    if (CImageList* p = st->imageLists.LookupTemporary(hImageList))
        return p;
    auto* p = new CImageList;
    p->m_hImageList = hImageList;
    st->imageLists.temporary[hImageList] = p;
    return p;
}

void PASCAL CImageList::DeleteTempMap()
{
    AfxThreadState* st = AfxGetThreadState();
    // The map is moved out first, so it is already empty while the wrappers are deleted. Each
    // wrapper's handle is cleared before delete, so the destructor's DeleteImageList returns early
    // and the image list the wrapper only borrowed is not destroyed.
    auto temps = std::move(st->imageLists.temporary);
    st->imageLists.temporary.clear();
    for (auto& kv : temps) {
        kv.second->m_hImageList = NULL;
        delete kv.second;
    }
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    // The temporary map's entry is erased so that FromHandle finds this object for the handle from
    // then on. A null handle, which is what a failed ImageList_Create or ImageList_LoadImage
    // gives, returns FALSE; this is how the Create overloads report failure.
    ASSERT(m_hImageList == NULL);
    if (!hImageList)
        return FALSE;
    AfxThreadState* st = AfxGetThreadState();
    st->imageLists.temporary.erase(hImageList);
    st->imageLists.permanent[hImageList] = this;
    m_hImageList = hImageList;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    // The permanent entry is removed only when it points at this object, so detaching does not
    // drop another wrapper's registration for the same handle. The handle itself stays alive and
    // is handed back to the caller.
    HIMAGELIST h = m_hImageList;
    if (h) {
        AfxThreadState* st = AfxGetThreadState();
        auto it = st->imageLists.permanent.find(h);
        if (it != st->imageLists.permanent.end() && it->second == this)
            st->imageLists.permanent.erase(it);
    }
    m_hImageList = NULL;
    return h;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    // Detach runs first, so the map no longer names the handle when ImageList_Destroy frees it.
    // FALSE is returned when nothing is attached.
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    // The bitmap resource is loaded as a DIB section and cut into images cx pixels wide, and
    // crMask picks the color treated as transparent.
    return Attach(ImageList_LoadImage(AfxGetResourceHandle(), lpszBitmapID, cx, nGrow, crMask, IMAGE_BITMAP,
                                      LR_CREATEDIBSECTION));
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Add(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()),
                         static_cast<HBITMAP>(pbmMask->GetSafeHandle()));
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()), crMask);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Replace(m_hImageList, nImage, static_cast<HBITMAP>(pbmImage->GetSafeHandle()),
                             static_cast<HBITMAP>(pbmMask->GetSafeHandle()));
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    // pt is where the image goes on pDC, and nStyle takes the ILD_ drawing flags.
    return ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}
