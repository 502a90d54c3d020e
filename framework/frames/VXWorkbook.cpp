// The workbook frame: its sheets, the tab row's state, layout, clicks, tooltips, the MDI client and the
// active-sheet updates. Painting is in VXWorkbookPaint.cpp.
#include "frames/VXWorkbook.h"

#include "classlib/win/DocView.h"
#include "frames/VXControlBarWorksheet.h"
#include "frames/VXWorkbookClient.h"
#include "frames/VXWorksheet.h"

#include "docking/VXDockBarKinds.h"

#include <string.h>

namespace {

// What the dock bars ask: a workbook in workbook mode gives its left dock bar no extra edge.
BOOL IsFrameInWorkbookMode(CWnd* pFrame)
{
    const VXWorkbook* pWorkbook = dynamic_cast<const VXWorkbook*>(pFrame);
    return pWorkbook && pWorkbook->GetWorkbookMode();
}

}  // namespace

IMPLEMENT_DYNCREATE(VXWorkbook, VXMDIFrameWnd)

BEGIN_MESSAGE_MAP(VXWorkbook, VXMDIFrameWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_WORKBOOKSYNC, OnWorkbookSync)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

VXWorkbook::VXWorkbook()
    : m_bWorkbookMode(FALSE),
      m_bShowTabIcons(TRUE),
      m_pWorkbookClient(nullptr),
      m_nTabWidth(100),
      m_nTabHeight(23),
      m_nTabBevel(2),
      m_nActiveExtraWidth(4),
      m_nActiveExtraHeight(2),
      m_nMaxTabWidth(90),
      m_rectLastLayout(0, 0, 0, 0),
      m_bAlwaysRepaint(FALSE),
      m_nLastActiveTab(0),
      m_pTabToolTip(nullptr)
{
    m_pControlBarMDIChildClass = RUNTIME_CLASS(VXControlBarWorksheet);
    // Each workbook points the dock bars' shared mode query at IsFrameInWorkbookMode. That
    // function checks the frame's type itself, so it answers FALSE for any frame that is not a
    // VXWorkbook, whichever workbook was built last.
    g_pfnVXIsWorkbookMode = &IsFrameInWorkbookMode;
}

VXWorkbook::~VXWorkbook()
{
    // OnDestroy normally has deleted the client and set it to null already. This delete covers a
    // frame that is destroyed without that message.
    delete m_pTabToolTip;
    delete m_pWorkbookClient;
}

// ---- mode ----

void VXWorkbook::SetWorkbookMode(BOOL bOn)
{
    // The margins live on the subclassed client, so the mode flag changes even without one, but
    // the client is not inset.
    ASSERT(m_pWorkbookClient != nullptr);
    m_bWorkbookMode = bOn;
    if (m_pWorkbookClient) {
        const CRect margins = VXWorkbookMargins(bOn);
        // CRect keeps left, top, right, bottom, while SetMargins takes left, right, top, bottom,
        // so the fields are passed in the setter's order.
        m_pWorkbookClient->SetMargins(margins.left, margins.right, margins.top, margins.bottom);
    }
    // The layout has to run again, because VXWorkbookClient::CalcWindowRect applies the new
    // margins only when the client is placed again.
    RecalcLayout(TRUE);
}

void VXWorkbook::SetShowTabIcons(BOOL bShow)
{
    m_bShowTabIcons = bShow;
    // The tab band is repainted even out of workbook mode, where no tabs are drawn.
    InvalidateAllTabs();
}

void VXWorkbook::OnToggleWorkbookMode()
{
    SetWorkbookMode(!m_bWorkbookMode);
}

void VXWorkbook::OnUpdateToggleWorkbookMode(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bWorkbookMode ? 1 : 0);
}

void VXWorkbook::OnToggleTabIcons()
{
    SetShowTabIcons(!m_bShowTabIcons);
}

void VXWorkbook::OnUpdateToggleTabIcons(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bShowTabIcons ? 1 : 0);
}

// ---- the tab row's state ----

CRect VXWorkbook::GetClientWindowRect() const
{
    CRect rect(0, 0, 0, 0);
    // There is no MDI client before CreateClient, so the rectangle stays empty at (0, 0, 0, 0) and
    // every tab geometry built from it collapses.
    if (m_hWndMDIClient) {
        ::GetWindowRect(m_hWndMDIClient, &rect);
        ScreenToClient(&rect);
    }
    return rect;
}

CRect VXWorkbook::QueryLayoutRect()
{
    CRect rect(0, 0, 0, 0);
    // With reposQuery, RepositionBars moves no bar. It only fills rect with the area left after
    // them, which RecalcLayout compares between layouts.
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &rect, NULL, TRUE);
    return rect;
}

VXWorkbookTabMetrics VXWorkbook::GetTabMetrics() const
{
    VXWorkbookTabMetrics m;
    m.nTabWidth = m_nTabWidth;
    m.nTabHeight = m_nTabHeight;
    m.nTabBevel = m_nTabBevel;
    m.nActiveExtraWidth = m_nActiveExtraWidth;
    m.nActiveExtraHeight = m_nActiveExtraHeight;
    m.nMaxTabWidth = m_nMaxTabWidth;
    return m;
}

std::vector<VXSheetTab> VXWorkbook::GetSheetTabs() const
{
    CFrameWnd* pActive = const_cast<VXWorkbook*>(this)->GetActiveFrame();
    std::vector<VXSheetTab> tabs;
    for (int i = 0; i < m_worksheets.GetSize(); ++i) {
        VXWorksheet* pSheet = m_worksheets[i];
        VXSheetTab tab;
        // A sheet whose window is gone or hidden is still listed, so the list's indices stay equal
        // to the sheets' m_nTabPos.
        tab.bVisible = pSheet->m_hWnd && (pSheet->GetStyle() & WS_VISIBLE) != 0;
        // The same raised rule as in GetTabPolygon: the active sheet, or a sheet whose tab is
        // being clicked.
        tab.bRaised = pSheet == pActive || pSheet->m_bTabPressed;
        tabs.push_back(tab);
    }
    return tabs;
}

int VXWorkbook::GetActiveSheetIndex() const
{
    VXWorksheet* pActive = dynamic_cast<VXWorksheet*>(const_cast<VXWorkbook*>(this)->GetActiveFrame());
    int nIndex = -1;
    // The active frame may be a control-bar child or another window, which dynamic_cast turns into
    // null, or a sheet of another workbook, which FindSheet rejects; both give -1.
    if (pActive && FindSheet(pActive, nIndex))
        return nIndex;
    return -1;
}

int VXWorkbook::HitTestTabs(CPoint point) const
{
    return VXWorkbookHitTab(GetClientWindowRect(), GetSheetTabs(), GetTabMetrics(), point, GetActiveSheetIndex());
}

BOOL VXWorkbook::FindSheet(VXWorksheet* pSheet, int& nIndex) const
{
    // This is a linear search. On a miss, nIndex is left at the sheet count, which OnWorkbookSync
    // relies on.
    for (nIndex = 0; nIndex < m_worksheets.GetSize(); ++nIndex)
        if (m_worksheets[nIndex] == pSheet)
            return TRUE;
    return FALSE;
}

int VXWorkbook::CalcTabWidth()
{
    return VXWorkbookTabWidth(GetClientWindowRect().Width(), m_worksheets.GetSize(), m_nMaxTabWidth);
}

void VXWorkbook::GetTabAreaRect(CRect& rect)
{
    rect = GetClientWindowRect();
    if (m_pWorkbookClient) {
        const CRect& margins = m_pWorkbookClient->GetMarginRect();
        // InflateRect grows the client's rectangle outwards by each margin, so the result also
        // takes in the tab row and the border drawn in the margins.
        rect.InflateRect(margins.left, margins.top, margins.right, margins.bottom);
    }
}

BOOL VXWorkbook::CanActivateSheet(VXWorksheet*)
{
    return TRUE;
}

void VXWorkbook::GetTabPolygon(VXWorksheet* pSheet, POINT*& pPoints, int& nCount)
{
    ASSERT_VALID(pSheet);
    const std::vector<VXSheetTab> tabs = GetSheetTabs();
    // The slot comes from the sheet's stored m_nTabPos and not from a search, so that position
    // must be current.
    const int nIndex = pSheet->m_nTabPos;
    const bool bRaised = pSheet == GetActiveFrame() || pSheet->m_bTabPressed;
    // The array is allocated with new[]. Callers such as GetTabRgn and IsTabLabelComplete release
    // it with delete[].
    pPoints = new POINT[VX_WORKBOOK_TAB_POINTS];
    nCount = VX_WORKBOOK_TAB_POINTS;
    VXWorkbookTabPolygon(GetClientWindowRect(), VXWorkbookTabSlot(tabs, nIndex), bRaised, GetTabMetrics(), pPoints);
}

void VXWorkbook::GetTabRgn(VXWorksheet* pSheet, CRgn& rgn)
{
    POINT* pPoints = nullptr;
    int nCount = 0;
    GetTabPolygon(pSheet, pPoints, nCount);
    rgn.CreatePolygonRgn(pPoints, nCount, ALTERNATE);
    delete[] pPoints;
}

BOOL VXWorkbook::GetTabLabelRect(const POINT* pPoints, int nIconWidth, CRect& rect)
{
    return VXWorkbookTabLabelRect(pPoints, nIconWidth, rect);
}

LPCTSTR VXWorkbook::GetTabLabel(VXWorksheet* pSheet)
{
    // One string for all calls, so the pointer stays valid whichever source the label came from.
    static CString s_label;
    ASSERT_VALID(pSheet);
    // A sheet that shows a document is labelled with the document's title; otherwise its own
    // window caption is used.
    if (CDocument* pDoc = pSheet->GetActiveDocument())
        s_label = pDoc->GetTitle();
    else
        pSheet->GetWindowText(s_label);
    return s_label;
}

BOOL VXWorkbook::IsTabLabelComplete(VXWorksheet* pSheet)
{
    if (!pSheet)
        return FALSE;
    LPCTSTR pszLabel = GetTabLabel(pSheet);
    if (!pszLabel)
        return FALSE;
    // The label is copied at once, because the buffer behind pszLabel is the shared static that
    // the next GetTabLabel call overwrites.
    const CString label = pszLabel;
    CClientDC dc(this);
    // The width is measured with the tab font when CreateClient made one, and otherwise with the
    // DC's default font. The old font is put back before the DC is released.
    CFont* pOldFont = m_tabFont.GetSafeHandle() ? dc.SelectObject(&m_tabFont) : nullptr;
    const int labelWidth = dc.GetTextExtent(label).cx;
    if (pOldFont)
        dc.SelectObject(pOldFont);

    POINT* pPoints = nullptr;
    int nCount = 0;
    GetTabPolygon(pSheet, pPoints, nCount);
    CRect rect;
    // The icon's width is taken off the label room even when tab icons are hidden, so a label can
    // be judged cut a little early.
    GetTabLabelRect(pPoints, VX_WORKBOOK_ICON_SIZE, rect);
    delete[] pPoints;
    return rect.Width() >= labelWidth;
}

HICON VXWorkbook::GetTabIcon(VXWorksheet* pSheet)
{
    ASSERT_VALID(pSheet);
    // Turning icons off hides them without clearing each sheet's m_hTabIcon, so turning them back
    // on shows the same icons.
    return m_bShowTabIcons ? pSheet->m_hTabIcon : NULL;
}

BOOL VXWorkbook::SetTabIcon(VXWorksheet* pSheet, HICON hIcon, BOOL bRedraw)
{
    if (!pSheet)
        return FALSE;
    pSheet->m_hTabIcon = hIcon;
    if (bRedraw)
        InvalidateTab(pSheet, FALSE);
    return TRUE;
}

// ---- sheets ----

void VXWorkbook::AddSheet(VXWorksheet* pSheet)
{
    ASSERT_VALID(pSheet);
    // CArray::Add returns the new element's index, so the sheet's position is always the last slot
    // when it is added.
    pSheet->m_nTabPos = m_worksheets.Add(pSheet);

    const int nWidth = CalcTabWidth();
    // A new width moves every tab, so the whole band is repainted. Otherwise only the new tab
    // needs paint. The first sheet repaints the whole frame, since the tab row and border are then
    // drawn for the first time.
    if (nWidth != m_nTabWidth) {
        m_nTabWidth = nWidth;
        if (m_bWorkbookMode)
            InvalidateAllTabs();
    } else if (m_bWorkbookMode) {
        if (m_worksheets.GetSize() < 2)
            Invalidate(TRUE);
        else
            InvalidateTab(pSheet, FALSE);
    }

    // The tooltip control is made once, on the first sheet, and is then kept. If creation fails,
    // m_pTabToolTip is null again, so the next AddSheet tries again.
    if (!m_pTabToolTip) {
        m_pTabToolTip = new CToolTipCtrl;
        if (m_pTabToolTip->Create(this)) {
            m_pTabToolTip->Activate(TRUE);
            EnableToolTips(TRUE);
        } else {
            delete m_pTabToolTip;
            m_pTabToolTip = nullptr;
            TRACE("VXWorkbook - Tooltip creation failed!\n");
        }
    }
}

BOOL VXWorkbook::RemoveSheet(VXWorksheet* pSheet)
{
    int nIndex = 0;
    if (!FindSheet(pSheet, nIndex))
        return FALSE;
    m_worksheets.RemoveAt(nIndex);
    // OnDestroy nulls the client, so sheets that remove themselves while the frame closes skip the
    // renumbering and repainting below.
    if (!m_pWorkbookClient)
        return TRUE;  // the frame is going: nothing left to lay out or paint

    // Only the sheets after the removed one shift down by one, so only their positions are
    // renumbered.
    for (int i = nIndex; i < m_worksheets.GetSize(); ++i)
        m_worksheets[i]->m_nTabPos = i;

    if (m_worksheets.GetSize() > 0) {
        const int nWidth = CalcTabWidth();
        if (nWidth != m_nTabWidth) {
            m_nTabWidth = nWidth;
            if (m_bWorkbookMode)
                InvalidateAllTabs();
            // When the width changed, the whole band has already been repainted, so the single-tab
            // repaint below is skipped.
            return TRUE;
        }
    }
    if (m_bWorkbookMode) {
        if (m_worksheets.GetSize() == 0)
            Invalidate(TRUE);
        else
            InvalidateTab(pSheet, TRUE);  // its m_nTabPos still names its old place
    }
    return TRUE;
}

void VXWorkbook::InvalidateTab(VXWorksheet* pSheet, BOOL bToRightEdge)
{
    ASSERT_VALID(pSheet);
    CRect frame;
    GetClientRect(&frame);
    const int slot = VXWorkbookTabSlot(GetSheetTabs(), pSheet->m_nTabPos);
    const CRect rect = VXWorkbookTabInvalidRect(GetClientWindowRect(), slot, GetTabMetrics(), frame.right, bToRightEdge);
    InvalidateRect(&rect, TRUE);
}

void VXWorkbook::InvalidateAllTabs()
{
    CRect frame;
    GetClientRect(&frame);
    const CRect rect = VXWorkbookTabBand(GetClientWindowRect(), GetTabMetrics(), frame.left, frame.right);
    InvalidateRect(&rect, TRUE);
}

// ---- layout, activation, clicks and tooltips ----

void VXWorkbook::RecalcLayout(BOOL bNotify)
{
    // The base layout runs first, so the query below sees the bars in their new places.
    VXMDIFrameWnd::RecalcLayout(bNotify);
    if (!m_bWorkbookMode)
        return;
    const CRect rect = QueryLayoutRect();
    // Repaints happen only when the area left for the client changed. The tab width is recomputed
    // only with sheets present, so an empty workbook keeps its old width.
    if (rect != m_rectLastLayout) {
        if (m_worksheets.GetSize() > 0)
            m_nTabWidth = CalcTabWidth();
        Invalidate(TRUE);
        m_rectLastLayout = rect;
    }
}

LRESULT VXWorkbook::OnWorkbookSync(WPARAM, LPARAM)
{
    // The tab that was active at the last sync is repainted, flat again. An index that is out of
    // range, such as the count stored when no sheet was active, is skipped.
    if (m_nLastActiveTab >= 0 && m_nLastActiveTab < m_worksheets.GetSize())
        InvalidateTab(m_worksheets[m_nLastActiveTab], FALSE);

    CFrameWnd* pActive = GetActiveFrame();
    VXWorksheet* pSheet = dynamic_cast<VXWorksheet*>(pActive);
    int nIndex = m_worksheets.GetSize();
    if (pSheet && FindSheet(pSheet, nIndex))
        InvalidateTab(pSheet, FALSE);
    else
        nIndex = m_worksheets.GetSize();
    m_nLastActiveTab = nIndex;

    // A pending repaint is pushed through at once, except when the active child is maximised.
    if (pActive && !pActive->IsZoomed())
        UpdateWindow();
    return 0;
}

void VXWorkbook::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bWorkbookMode) {
        // The tab drawn on top wins; a click on the active sheet's own tab does nothing.
        const int nHit = HitTestTabs(point);
        if (nHit >= 0 && nHit != GetActiveSheetIndex()) {
            VXWorksheet* pSheet = m_worksheets[nHit];
            if (CanActivateSheet(pSheet)) {
                // The pressed flag raises the tab, and UpdateWindow paints it raised before
                // ActivateFrame switches sheets. OnLButtonUp clears the flag on every sheet.
                pSheet->m_bTabPressed = TRUE;
                UpdateWindow();
                pSheet->ActivateFrame(-1);
            }
        }
    }
    VXMDIFrameWnd::OnLButtonDown(nFlags, point);
}

void VXWorkbook::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bWorkbookMode)
        for (int i = 0; i < m_worksheets.GetSize(); ++i)
            m_worksheets[i]->m_bTabPressed = FALSE;
    VXMDIFrameWnd::OnLButtonUp(nFlags, point);
}

void VXWorkbook::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
}

BOOL VXWorkbook::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int nHit = HitTestTabs(point);
    // -1 means no tool: no tooltip is shown over empty space or over a tab whose label fits.
    if (nHit < 0)
        return -1;
    VXWorkbook* pThis = const_cast<VXWorkbook*>(this);
    VXWorksheet* pSheet = m_worksheets[nHit];
    if (pThis->IsTabLabelComplete(pSheet))
        return -1;
    CRgn rgn;
    pThis->GetTabRgn(pSheet, rgn);
    // Tool ids are the array index plus one, so the first tab gets id 1 and not 0.
    const int nID = nHit + 1;
    if (pTI) {
        pTI->hwnd = m_hWnd;
        pTI->uId = nID;
        // The tool's rectangle is the bounding box of the tab outline, so a part of a neighbouring
        // tab's box can also show this tooltip.
        rgn.GetRgnBox(&pTI->rect);
        // The text is a heap copy, because the pointer GetTabLabel returns is overwritten by its
        // next call.
        pTI->lpszText = ::strdup(pThis->GetTabLabel(pSheet));
    }
    return nID;
}

// ---- the MDI client ----

BOOL VXWorkbook::CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu)
{
    const BOOL bResult = VXMDIFrameWnd::CreateClient(lpCreateStruct, pWindowMenu);
    if (!bResult)
        return bResult;
    m_pWorkbookClient = new VXWorkbookClient;
    // If subclassing fails, the frame keeps a plain MDI client and still reports success. Without
    // m_pWorkbookClient, no margins can be set and RemoveSheet skips its layout work.
    if (!m_pWorkbookClient->SubclassWindow(m_hWndMDIClient)) {
        delete m_pWorkbookClient;
        m_pWorkbookClient = nullptr;
        return bResult;
    }
    // The tab font is the stock GUI font, or the variable-width ANSI stock font when that one is
    // missing.
    HGDIOBJ hFont = ::GetStockObject(DEFAULT_GUI_FONT);
    if (!hFont)
        hFont = ::GetStockObject(ANSI_VAR_FONT);
    m_tabFont.Attach(hFont);
    m_penHighlight.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    m_penDark.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    // The shadow pen takes the button shadow colour of the moment it is created.
    m_penShadow.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    return bResult;
}

void VXWorkbook::OnDestroy()
{
    if (m_pWorkbookClient) {
        // The client is unsubclassed and deleted while the MDI client window still exists. The
        // null pointer then tells later RemoveSheet calls and AssertValid that the frame is
        // closing.
        m_pWorkbookClient->UnsubclassWindow();
        delete m_pWorkbookClient;
        m_pWorkbookClient = nullptr;
    }
    VXMDIFrameWnd::OnDestroy();
}

// ---- diagnostics ----

void VXWorkbook::AssertValid() const
{
    VXMDIFrameWnd::AssertValid();
    ASSERT(m_nTabWidth >= 0);
    ASSERT(m_nTabHeight >= 0);
    // Positions are renumbered only while the frame lives; a closing frame just lets its sheets go.
    for (int i = 0; i < m_worksheets.GetSize(); ++i)
        ASSERT(m_worksheets[i] != nullptr && (!m_pWorkbookClient || m_worksheets[i]->m_nTabPos == i));
}

void VXWorkbook::Dump(CDumpContext& dc) const
{
    VXMDIFrameWnd::Dump(dc);
    dc << "m_bWorkbookMode = " << (int)m_bWorkbookMode << "\n";
    dc << "m_bShowTabIcons = " << (int)m_bShowTabIcons << "\n";
    dc << "sheets = " << (int)m_worksheets.GetSize() << "\n";
    dc << "m_nTabWidth = " << m_nTabWidth << "\n";
    dc << "m_nLastActiveTab = " << m_nLastActiveTab << "\n";
}
