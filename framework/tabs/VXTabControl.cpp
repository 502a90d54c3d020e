// The flat tab strip: layout, scrolling, scroll buttons with auto-repeat, mouse selection.
#include "tabs/VXTabControl.h"

#include "docking/VXAuxData.h"

IMPLEMENT_DYNAMIC(VXTabControl, VXTabControlBase)

BEGIN_MESSAGE_MAP(VXTabControl, VXTabControlBase)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

VXTabControl::VXTabControl()
    : m_nScrollOffset(0), m_nStripHeight(0), m_bMultiSelect(TRUE), m_dwButtons(0), m_nPressedButton(0),
      m_dwDisabledButtons(0), m_sizeButton(0, 0), m_bInRepeatLoop(FALSE), m_bCaptureLost(FALSE)
{
    for (COLORREF& clr : m_clrText)
        clr = RGB(0, 0, 0);
}

VXTabControl::~VXTabControl() = default;

void VXTabControl::Initialize(DWORD dwStyle)
{
    // CreateFont, CreatePen and CreateSolidBrush need empty objects, so any objects left from an
    // earlier Initialize are deleted first.
    DestroyGdiObjects();
    m_dwButtons = VXTabButtonsForStyle(dwStyle);
    // The strip is one pixel taller than a horizontal scroll bar, and each button is a square of
    // that height; a 17-pixel scroll bar gives 18 by 18 buttons and 16-pixel fonts.
    m_nStripHeight = ::GetSystemMetrics(SM_CYHSCROLL) + 1;
    m_sizeButton = CSize(m_nStripHeight, m_nStripHeight);
    for (int k = 0; k < KIND_COUNT; ++k) {
        // Only the active kind is bold; all three kinds share height, face, pen colour and black
        // text.
        int nWeight = k == KIND_ACTIVE ? FW_BOLD : FW_NORMAL;
        VERIFY(m_fonts[k].CreateFont(m_nStripHeight - 2, 0, 0, 0, nWeight, 0, 0, 0, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS,
                                     "Arial Narrow"));
        VERIFY(m_pens[k].CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
        m_clrText[k] = RGB(0, 0, 0);
    }
    VERIFY(m_penShadow.CreatePen(PS_SOLID, 1, g_AuxData.clrBtnShadow));
    VERIFY(m_brushes[KIND_NORMAL].CreateSolidBrush(g_AuxData.clrBtnFace));
    VERIFY(m_brushes[KIND_SELECTED].CreateSolidBrush(::GetSysColor(COLOR_WINDOW)));
    VERIFY(m_brushes[KIND_ACTIVE].CreateSolidBrush(::GetSysColor(COLOR_WINDOW)));
}

void VXTabControl::DestroyGdiObjects()
{
    for (int k = 0; k < KIND_COUNT; ++k) {
        m_fonts[k].DeleteObject();
        m_pens[k].DeleteObject();
        m_brushes[k].DeleteObject();
    }
    m_penShadow.DeleteObject();
}

void VXTabControl::RecalcLayout()
{
    if (m_hWnd == NULL)
        return;
    {
        CClientDC dc(this);
        // Every tab is measured with the active kind's font, so a tab's width does not change when
        // it becomes active.
        CFont* pOldFont = dc.SelectObject(&m_fonts[KIND_ACTIVE]);
        for (int i = 0; i < GetTabCount(); ++i)
            GetTab(i)->m_bWidth = dc.GetTextExtent(GetTab(i)->m_strLabel).cx + VXTAB_LABEL_PADDING;
        dc.SelectObject(pOldFont);
    }
    // Widths changed: the scroll limits and button states follow at once, not at the next sizing.
    UpdateButtonsAndScroll(m_nScrollOffset);
}

VXTab* VXTabControl::InsertTab(int nTab, LPCTSTR lpszLabel, CWnd* pClient, DWORD dwExtra1, DWORD dwExtra2)
{
    // The base places the tab and shifts the active index; every width is then remeasured, and the
    // new tab and all tabs after it are repainted because they moved right.
    VXTab* pTab = VXTabControlBase::InsertTab(nTab, lpszLabel, pClient, dwExtra1, dwExtra2);
    if (pTab != NULL) {
        RecalcLayout();
        InvalidateFrom(nTab);
    }
    return pTab;
}

void VXTabControl::InvalidateTab(int nTab)
{
    if (m_hWnd == NULL || !IsValidTab(nTab))
        return;
    CRgn rgn;
    GetTabRgn(nTab, &rgn);
    InvalidateRgn(&rgn, TRUE);
}

BOOL VXTabControl::SetTabFont(CFont* pFont, int nWhich, BOOL bRedraw)
{
    if (pFont == NULL || pFont->GetSafeHandle() == NULL)
        return FALSE;
    ASSERT(nWhich >= 0 && nWhich < KIND_COUNT);
    if (nWhich < 0 || nWhich >= KIND_COUNT)
        return FALSE;
    LOGFONT lfNew = {}, lfOld = {};
    if (!pFont->GetLogFont(&lfNew))
        return FALSE;
    // The old font's LOGFONT is kept so that the font can be rebuilt if the new one cannot be
    // created; the kind then keeps its old look.
    BOOL bHadFont = m_fonts[nWhich].GetSafeHandle() != NULL && m_fonts[nWhich].GetLogFont(&lfOld);
    m_fonts[nWhich].DeleteObject();
    if (!m_fonts[nWhich].CreateFontIndirect(&lfNew)) {
        if (bHadFont)
            m_fonts[nWhich].CreateFontIndirect(&lfOld);
        return FALSE;
    }
    if (bRedraw) {
        // The active kind shows only on the active tab, but the other kinds can be on any tab, so
        // the whole row is repainted.
        if (nWhich == KIND_ACTIVE) {
            if (m_bActiveTab)
                InvalidateTab(m_nActiveTab);
        } else {
            InvalidateFrom(0);
        }
    }
    return TRUE;
}

// ---- geometry ----

void VXTabControl::GetTabArea(CRect& rect) const
{
    GetClientRect(&rect);
    rect.left = VXTabButtonsWidth(m_dwButtons, m_sizeButton.cx);
}

void VXTabControl::GetButtonsRect(CRect& rect) const
{
    GetClientRect(&rect);
    rect.right = rect.left + 1 + VXTabButtonsWidth(m_dwButtons, m_sizeButton.cx);
}

void VXTabControl::GetButtonRect(DWORD nButton, CRect& rect) const
{
    rect = VXTabButtonRect(m_dwButtons, nButton, m_sizeButton);
}

int VXTabControl::TabStartX(int nTab) const
{
    CRect rcArea;
    GetTabArea(rcArea);
    // Tabs start at the area's left edge moved by the scroll offset, and each earlier tab adds its
    // width less VXTAB_OVERLAP; with left 40, offset 0 and a first tab 100 wide, tab 1 starts at
    // 140 minus the overlap.
    int x = rcArea.left + m_nScrollOffset;
    for (int j = 0; j < nTab; ++j)
        x += m_pTabArray->GetAt(j)->m_bWidth - VXTAB_OVERLAP;
    return x;
}

CRect VXTabControl::GetTabBox(int nTab) const
{
    CRect rcArea;
    GetTabArea(rcArea);
    return VXTabBox(TabStartX(nTab), GetTab(nTab)->m_bWidth, rcArea);
}

void VXTabControl::GetTabRgn(int nTab, CRgn* pRgn) const
{
    ASSERT(pRgn != NULL);
    CRect rcArea;
    GetTabArea(rcArea);
    POINT pts[4];
    VXTabPolygon(TabStartX(nTab), GetTab(nTab)->m_bWidth, rcArea, pts);
    pRgn->DeleteObject();
    VERIFY(pRgn->CreatePolygonRgn(pts, 4, ALTERNATE));
}

BOOL VXTabControl::TabHitTest(int nTab, CPoint point) const
{
    CRgn rgn;
    GetTabRgn(nTab, &rgn);
    return rgn.PtInRegion(point);
}

int VXTabControl::TabFromPoint(CPoint point) const
{
    // Tabs scrolled under the buttons are hidden there and cannot be hit.
    CRect rcArea;
    GetTabArea(rcArea);
    if (point.x < rcArea.left)
        return -1;
    // Neighbouring tabs share pixels; the lower index wins because the scan stops at the first
    // hit.
    for (int i = 0; i < GetTabCount(); ++i)
        if (TabHitTest(i, point))
            return i;
    return -1;
}

int VXTabControl::GetLabelWidth(int nTab)
{
    // Returns 0 for an invalid index or before the window exists; unlike m_bWidth, the result has
    // no padding.
    if (!CheckTab(nTab) || m_hWnd == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&m_fonts[KIND_ACTIVE]);
    int cx = dc.GetTextExtent(GetTab(nTab)->m_strLabel).cx;
    dc.SelectObject(pOldFont);
    return cx;
}

// ---- scrolling ----

void VXTabControl::InvalidateButtons(DWORD dwButtons)
{
    for (DWORD b : VXTAB_BUTTON_ORDER) {
        // Only buttons that are both asked for and present in the strip are repainted, without
        // erasing.
        if (dwButtons & m_dwButtons & b) {
            CRect rc;
            GetButtonRect(b, rc);
            InvalidateRect(&rc, FALSE);
        }
    }
}

void VXTabControl::UpdateButtons()
{
    if (m_hWnd == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    int nCount = GetTabCount();
    // The last tab's right edge tells how far the row reaches; with no tabs 0 is passed and the
    // has-tabs flag is FALSE.
    int nLastRight = nCount > 0 ? GetTabBox(nCount - 1).right : 0;
    VXTabScrollState s = VXTabUpdateButtons(m_nScrollOffset, m_dwButtons, m_dwDisabledButtons, nCount > 0,
                                            rcClient.right, nLastRight);
    // The offset and disabled mask are stored first, and then only the buttons whose state changed
    // are invalidated; with no tabs the whole button block is repainted instead.
    m_nScrollOffset = s.nOffset;
    m_dwDisabledButtons = s.dwDisabled;
    if (nCount == 0) {
        CRect rc;
        GetButtonsRect(rc);
        InvalidateRect(&rc, FALSE);
    } else {
        InvalidateButtons(s.dwInvalidate);
    }
}

void VXTabControl::UpdateButtonsAndScroll(int nOldOffset)
{
    UpdateButtons();
    // ScrollWindow moves the pixels already drawn by the change in offset, and UpdateWindow paints
    // the exposed strip at once; an offset going from 0 to -60 moves the row 60 pixels left.
    if (m_hWnd != NULL && m_nScrollOffset != nOldOffset) {
        CRect rcArea;
        GetTabArea(rcArea);
        ScrollWindow(m_nScrollOffset - nOldOffset, 0, NULL, &rcArea);
        UpdateWindow();
    }
}

void VXTabControl::ScrollToTab(int nTab)
{
    if (m_hWnd == NULL || !IsValidTab(nTab))
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // An empty client area, as before the first sizing, gives nothing to scroll within, so the
    // offset is left alone.
    if (rcClient.IsRectEmpty())
        return;
    CRect rcArea;
    GetTabArea(rcArea);
    int nOldOffset = m_nScrollOffset;
    // The new offset brings the tab's box into the tab area; UpdateButtonsAndScroll then fixes the
    // button states and moves the drawn row.
    m_nScrollOffset = VXTabScrollToTabOffset(m_nScrollOffset, rcArea, GetTabBox(nTab));
    UpdateButtonsAndScroll(nOldOffset);
}

void VXTabControl::ScrollStep(DWORD nButton, BOOL bFirstStep)
{
    CRect rcArea;
    GetTabArea(rcArea);
    int nCount = GetTabCount();
    int nLastRight = nCount > 0 ? GetTabBox(nCount - 1).right : rcArea.right;
    int nOldOffset = m_nScrollOffset;
    // bFirstStep tells VXTabScrollStepOffset whether this is the press itself or a repeat; with no
    // tabs, the row's end is the area's right edge.
    m_nScrollOffset = VXTabScrollStepOffset(nButton, m_nScrollOffset, bFirstStep, nLastRight, rcArea.right);
    UpdateButtonsAndScroll(nOldOffset);
}

void VXTabControl::ScrollButtonAction(DWORD nButton)
{
    // A disabled button does nothing, not even taking the capture.
    if (m_dwDisabledButtons & nButton)
        return;
    ScrollStep(nButton, TRUE);
    int nSteps = 1;
    DWORD dwLastStep = ::GetTickCount();

    m_bCaptureLost = FALSE;
    m_bInRepeatLoop = TRUE;
    // Capture keeps mouse messages coming here while the button is held, even when the pointer
    // leaves the strip.
    SetCapture();
    BOOL bReleased = FALSE;
    // The loop ends when the mouse button comes up, when capture moves elsewhere, or when WM_QUIT
    // arrives.
    while (!m_bCaptureLost && ::GetCapture() == m_hWnd) {
        MSG msg;
        if (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            // WM_QUIT is posted again so that the outer message loop still sees it and ends.
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage((int)msg.wParam);
                break;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            // WM_LBUTTONUP is dispatched first, so OnLButtonUp has already repainted and cleared
            // the pressed button when the loop ends.
            if (msg.message == WM_LBUTTONUP) {
                bReleased = TRUE;
                break;
            }
            continue;
        }
        // Pending messages are always handled before a timed step; the wait before step nSteps+1
        // comes from VXTabRepeatDelay.
        DWORD dwDelay = VXTabRepeatDelay(nSteps);
        // Unsigned subtraction keeps the elapsed time correct across a GetTickCount wrap.
        DWORD dwElapsed = ::GetTickCount() - dwLastStep;
        // The test is strict, so the wait below adds one millisecond to make sure the step is due
        // when the loop wakes.
        if (dwElapsed > dwDelay) {
            ScrollStep(nButton, FALSE);
            ++nSteps;
            dwLastStep = ::GetTickCount();
            continue;
        }
        // Sleep until a message arrives or the next step is due; the loop never spins.
        ::MsgWaitForMultipleObjectsEx(0, NULL, dwDelay - dwElapsed + 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    // The flag is cleared before release, so the WM_CAPTURECHANGED that ReleaseCapture sends does
    // not count as a loss.
    m_bInRepeatLoop = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!bReleased && m_nPressedButton != 0) {
        // The mouse button's release went elsewhere: the button must not stay drawn pressed.
        InvalidateButtons(m_nPressedButton);
        m_nPressedButton = 0;
    }
}

// ---- messages ----

void VXTabControl::OnDestroy()
{
    VXTabControlBase::OnDestroy();
    DestroyGdiObjects();
}

BOOL VXTabControl::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    // The whole client area is filled with the normal kind's brush; returning TRUE tells Windows
    // the background is erased.
    pDC->FillRect(&rc, &m_brushes[KIND_NORMAL]);
    return TRUE;
}

void VXTabControl::OnSize(UINT nType, int cx, int cy)
{
    UpdateButtonsAndScroll(m_nScrollOffset);
    VXTabControlBase::OnSize(nType, cx, cy);
}

void VXTabControl::OnCaptureChanged(CWnd* pWnd)
{
    // This applies only while the repeat loop runs; losing capture to another window, or to none,
    // ends the loop, since GetSafeHwnd gives NULL for a NULL pWnd.
    if (m_bInRepeatLoop && pWnd->GetSafeHwnd() != m_hWnd)
        m_bCaptureLost = TRUE;
    VXTabControlBase::OnCaptureChanged(pWnd);
}

void VXTabControl::SetTabSelected(int nTab, BOOL bSelected)
{
    GetTab(nTab)->m_bSelected = bSelected;
    InvalidateTab(nTab);
}

void VXTabControl::OnTabClick(int nTab, UINT nFlags)
{
    // A Ctrl-click toggles one tab; if that tab was active it stops being active, but m_nActiveTab
    // keeps its index as the anchor for a later Shift-click.
    if (m_bMultiSelect && (nFlags & MK_CONTROL)) {
        VXTab* pTab = GetTab(nTab);
        pTab->m_bSelected = !pTab->m_bSelected;
        if (m_bActiveTab && m_nActiveTab == nTab)
            m_bActiveTab = FALSE;
        InvalidateTab(nTab);
    } else if (m_bMultiSelect && (nFlags & MK_SHIFT)) {
        int nCount = GetTabCount();
        // The anchor is the last active index clamped to the tabs; with 5 tabs and an index of 7
        // the anchor is 4, and a Shift-click on tab 1 selects tabs 1 to 4.
        int nAnchor = m_nActiveTab < nCount ? (m_nActiveTab < 0 ? 0 : m_nActiveTab) : nCount - 1;
        int nFirst = nAnchor < nTab ? nAnchor : nTab;
        int nLast = nAnchor < nTab ? nTab : nAnchor;
        // Clearing the flag makes ActivateTab run even for the current tab, and keeps it from
        // deselecting the old active tab that lies inside the range.
        m_bActiveTab = FALSE;
        for (int i = 0; i < nCount; ++i) {
            BOOL bInRange = i >= nFirst && i <= nLast;
            // Tabs in the range become selected and selected tabs outside it are cleared; other
            // tabs are left untouched, so they are not repainted.
            if (bInRange || GetTab(i)->m_bSelected)
                SetTabSelected(i, bInRange);
        }
        ActivateTab(nTab);
    } else if (!m_bActiveTab || nTab != m_nActiveTab) {
        // A plain click on a tab that is not active clears every selection and then activates the
        // clicked tab.
        for (int i = 0; i < GetTabCount(); ++i)
            if (GetTab(i)->m_bSelected || i == nTab)
                SetTabSelected(i, FALSE);
        ActivateTab(nTab);
    } else {
        // A click on the tab that is already active only asks the parent to give it focus again.
        RequestTabFocus();
    }
}

void VXTabControl::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_nPressedButton = 0;
    DWORD nButton = VXTabButtonAt(m_dwButtons, m_sizeButton, point);
    if (nButton != 0) {
        m_nPressedButton = nButton;
        InvalidateButtons(nButton);
        // This returns only after the mouse button is released or capture is lost; the base
        // handler is not called for button presses.
        ScrollButtonAction(nButton);
        return;
    }
    int nTab = TabFromPoint(point);
    if (nTab >= 0)
        OnTabClick(nTab, nFlags);
    // The base sees every press outside the buttons, whether or not it lands on a tab.
    VXTabControlBase::OnLButtonDown(nFlags, point);
}

void VXTabControl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nPressedButton & m_dwButtons)
        InvalidateButtons(m_nPressedButton);
    m_nPressedButton = 0;
    VXTabControlBase::OnLButtonUp(nFlags, point);
}

void VXTabControl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    m_nPressedButton = 0;
    // The second click of a double-click on a button acts as another press with its own repeat
    // loop.
    DWORD nButton = VXTabButtonAt(m_dwButtons, m_sizeButton, point);
    if (nButton != 0) {
        m_nPressedButton = nButton;
        InvalidateButtons(nButton);
        ScrollButtonAction(nButton);
        return;
    }
    // A double-click on a tab reaches the parent after the base handler runs; the first click has
    // already gone through OnLButtonDown.
    VXTabControlBase::OnLButtonDblClk(nFlags, point);
    int nTab = TabFromPoint(point);
    if (nTab >= 0)
        NotifyParent(WM_TABDBLCLICKED, (WPARAM)nTab);
}

// ---- diagnostics ----

void VXTabControl::AssertValid() const
{
    VXTabControlBase::AssertValid();
    ASSERT(m_dwButtons <= VXTAB_BUTTON_ALL);
    ASSERT(m_nPressedButton <= VXTAB_BUTTON_ALL);
    ASSERT(m_dwDisabledButtons <= VXTAB_BUTTON_ALL);
}

namespace {

void DumpButtons(CDumpContext& dc, DWORD dw, const char* const names[4], const char* lpszNone)
{
    if (dw == 0) {
        dc << lpszNone;
        return;
    }
    // names runs parallel to VXTAB_BUTTON_ORDER, and each set bit prints its name in that order.
    for (int i = 0; i < 4; ++i)
        if (dw & VXTAB_BUTTON_ORDER[i])
            dc << names[i];
}

}  // namespace

void VXTabControl::Dump(CDumpContext& dc) const
{
    // The set names carry trailing spaces as separators; the pressed names have none.
    static const char* const kSetNames[4] = {"[FIRST]  ", "[LEFT]  ", "[RIGHT]  ", "[LAST]"};
    static const char* const kPressedNames[4] = {"[FIRST]", "[LEFT]", "[RIGHT]", "[LAST]"};
    VXTabControlBase::Dump(dc);
    dc << "Tab control buttons = ";
    DumpButtons(dc, m_dwButtons, kSetNames, "No buttons.");
    dc << "\nPressed buttons = ";
    DumpButtons(dc, m_nPressedButton, kPressedNames, "No button.");
    dc << "\nDesensed buttons = ";
    DumpButtons(dc, m_dwDisabledButtons, kSetNames, "No buttons.");
    dc << "\nButton Size = " << (int)m_sizeButton.cx << " x " << (int)m_sizeButton.cy << "\n";
}
