// Painting of the workbook frame: the background around the MDI client, the tab row and the client border.
#include "frames/VXWorkbook.h"

#include "frames/VXWorkbookClient.h"
#include "frames/VXWorksheet.h"
#include "frames/WorkbookTabPaint.h"

namespace {

VXWorkbookPens PensOf(CPen& highlight, CPen& dark, CPen& shadow)
{
    return VXWorkbookPens{&highlight, &dark, &shadow};
}

}  // namespace

BOOL VXWorkbook::OnEraseBkgnd(CDC* pDC)
{
    const CRect client = GetClientWindowRect();
    pDC->ExcludeClipRect(&client);

    const CRect area = QueryLayoutRect();
    CRect frame;
    GetClientRect(&frame);
    if (!area.IsRectEmpty()) {
        if (m_bAlwaysRepaint && m_bWorkbookMode) {
            CRect tabArea;
            GetTabAreaRect(tabArea);
            pDC->FillSolidRect(&tabArea, ::GetSysColor(COLOR_BTNFACE));
            Invalidate(FALSE);
        } else {
            pDC->FillSolidRect(&area, ::GetSysColor(COLOR_BTNFACE));
        }
    }
    // Lit and shadowed lines where the area meets bars below or right of it.
    const COLORREF lit = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    if (area.bottom != frame.bottom) {
        pDC->FillSolidRect(area.left, area.bottom - 1, area.Width(), 1, lit);
        pDC->FillSolidRect(area.left, area.bottom - 2, area.Width(), 1, shadow);
    }
    if (area.right != frame.right) {
        pDC->FillSolidRect(area.right - 1, area.top + 1, 1, area.Height() - 1, lit);
        pDC->FillSolidRect(area.right - 2, area.top, 1, area.Height() - 2, shadow);
    }
    // The system erases the frame at once when a sheet moves or shows (a new document's): the tabs are drawn
    // with the background, or they would be gone until the frame's next paint.
    DrawSheetTabs(pDC);
    return TRUE;
}

void VXWorkbook::OnPaint()
{
    CPaintDC dc(this);
    if (!DrawSheetTabs(&dc))
        return;
    if (m_bAlwaysRepaint) {
        CRect now;
        ::GetClientRect(m_hWndMDIClient, &now);
        if (now != m_rectLastLayout) {
            m_rectLastLayout = now;
            Invalidate(FALSE);
        }
    }
}

BOOL VXWorkbook::DrawSheetTabs(CDC* pDC)
{
    if (!m_bWorkbookMode || !m_hWndMDIClient)
        return FALSE;
    CRect inside;
    ::GetClientRect(m_hWndMDIClient, &inside);
    if (inside.IsRectEmpty())
        return FALSE;

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const std::vector<VXSheetTab> tabs = GetSheetTabs();
    const std::vector<int> order = VXWorkbookPaintOrder(tabs, GetActiveSheetIndex());
    int nVisible = 0;
    for (const VXSheetTab& tab : tabs)
        nVisible += tab.bVisible ? 1 : 0;
    // Every visible tab, the border, then the active sheet's tab once more so that it lies over its neighbours.
    for (int n = 0; n < (int)order.size(); ++n) {
        if (n == nVisible)
            DrawClientBorder(pDC);
        DrawTab(pDC, m_worksheets[order[n]]);
        DrawTabLabel(pDC, m_worksheets[order[n]]);
    }
    if (nVisible == (int)order.size())
        DrawClientBorder(pDC);
    pDC->SetBkMode(nOldMode);
    return TRUE;
}

void VXWorkbook::DrawTab(CDC* pDC, VXWorksheet* pSheet)
{
    POINT* pPoints = nullptr;
    int nCount = 0;
    GetTabPolygon(pSheet, pPoints, nCount);
    VXDrawWorkbookTab(pDC, pPoints, PensOf(m_penHighlight, m_penDark, m_penShadow));
    delete[] pPoints;
}

void VXWorkbook::DrawTabLabel(CDC* pDC, VXWorksheet* pSheet)
{
    POINT* pPoints = nullptr;
    int nCount = 0;
    GetTabPolygon(pSheet, pPoints, nCount);
    const int iconSize = m_bShowTabIcons ? VX_WORKBOOK_ICON_SIZE : 0;
    VXDrawWorkbookTabLabel(pDC, pPoints, GetTabIcon(pSheet), iconSize, GetTabLabel(pSheet),
                           m_tabFont.GetSafeHandle() ? &m_tabFont : nullptr);
    delete[] pPoints;
}

void VXWorkbook::DrawClientBorder(CDC* pDC)
{
    const CRect margins = m_pWorkbookClient ? m_pWorkbookClient->GetMarginRect() : CRect(0, 0, 0, 0);
    VXDrawWorkbookClientBorder(pDC, GetClientWindowRect(), margins, PensOf(m_penHighlight, m_penDark, m_penShadow));
}
