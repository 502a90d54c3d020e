// CResultsTableView: layout from the screen font, drawing of the four tables, printing in two parts.
#include "ResultsTableView_win.h"

#include "AppColors.h"
#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "ResultsTableText.h"
#include "tabs/VXTabWnd.h"

#include <algorithm>
#include <vector>

namespace {

// Palette indices passed to CAppColors::GetColor, so the colours follow the active scheme.
const BYTE kBackgroundColor = 25;
const BYTE kTitleColor = 26;
const BYTE kTableTitleTextColor = 27;
const BYTE kLineColor = 29;

}  // namespace

IMPLEMENT_DYNCREATE(CResultsTableView, CScrollView)

BEGIN_MESSAGE_MAP(CResultsTableView, CScrollView)
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CResultsTableView::CResultsTableView() : m_RowHeight(0), m_CharWidth(0), m_PrintPart(0) {}

CResultsTableView::~CResultsTableView() = default;

// Null when the view has no document. A document of any other class fails the assertion.
CCorvaneDoc* CResultsTableView::GetCorvaneDoc() const
{
    CDocument* pDoc = GetDocument();
    FAIL_IF(pDoc && !pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)));
    return static_cast<CCorvaneDoc*>(pDoc);
}

CResultsTable& CResultsTableView::Table(int index)
{
    switch (index) {
    case kPerformanceTable:
        return m_PerformanceTable;
    case kConditionsTable:
        return m_ConditionsTable;
    case kPowerCurveTable:
        return m_PowerCurveTable;
    case kSegmentTable:
        return m_SegmentTable;
    default:
        AssertFailed(__FILE__, __LINE__);
    }
}

// Shares Table's switch. Table only picks a member and changes nothing, so dropping const here
// leaves the view unchanged.
const CResultsTable& CResultsTableView::GetTable(int index) const
{
    return const_cast<CResultsTableView*>(this)->Table(index);
}

// Inside a tab window that shares its scroll bars, the view scrolls with the shared bar. Otherwise
// it uses its own.
CScrollBar* CResultsTableView::GetScrollBarCtrl(int nBar) const
{
    CScrollBar* pShared = VXTabWnd::SharedScrollBarOf(this, nBar);
    return pShared ? pShared : CScrollView::GetScrollBarCtrl(nBar);
}

void CResultsTableView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    // Only the first results view of a document registers itself there. OnDestroy clears the
    // pointer only if it still names this view.
    if (pDoc && !pDoc->m_pResultsView)
        pDoc->m_pResultsView = this;

    // The font must be measured first: both the scroll size and the table layout are worked out
    // from its row height and character width.
    MeasureFont();
    int width = 0, height = 0;
    GetResultsScrollSize(m_RowHeight, m_CharWidth, &width, &height);
    SetScrollSizes(MM_TEXT, CSize(width, height));

    // The layout is built into a local array and then copied into the four member tables by index.
    CResultsTable tables[kResultsTableCount];
    LayoutResultsTables(tables, m_RowHeight, m_CharWidth);
    for (int i = 0; i < kResultsTableCount; ++i)
        Table(i) = tables[i];

    // Made only once, even if the initial update runs again. CreatePointFontIndirect reads
    // lfHeight in tenths of a point, so this is a 10-point bold title font.
    if (!m_TitleFont.m_hObject) {
        LOGFONT logFont = {};
        logFont.lfHeight = 100;
        logFont.lfWeight = FW_BOLD;
        lstrcpyn(logFont.lfFaceName, "MS Sans Serif", LF_FACESIZE);
        m_TitleFont.CreatePointFontIndirect(&logFont);
    }
}

// The row height and average character width of the 8-point table font (the system font when the
// font cannot be made), measured on the view's own screen context.
void CResultsTableView::MeasureFont()
{
    CClientDC dc(this);
    if (!m_Font.m_hObject)
        m_Font.CreatePointFont(80, "MS Sans Serif", &dc);
    CGdiObject* pOld =
        m_Font.m_hObject ? static_cast<CGdiObject*>(dc.SelectObject(&m_Font)) : dc.SelectStockObject(SYSTEM_FONT);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(pOld);
    // Both values are kept at 1 or more, because the layout requires a line height and character
    // width above 0.
    m_RowHeight = metrics.tmHeight > 0 ? metrics.tmHeight : 1;
    m_CharWidth = metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 1;
}

void CResultsTableView::ApplyColors(bool printing)
{
    // Column fills and column text colours are used only for scheme 1 on screen. When printing, or
    // under any other scheme, the tables get null column colours.
    const bool colourful = CAppColors::GetScheme() == 1 && !printing;
    for (int i = 0; i < kResultsTableCount; ++i) {
        const CResultsTableSpec& param = g_ResultsTableSpecs[i];
        Table(i).SetColors(CAppColors::GetColor(kTitleColor), CAppColors::GetColor(kTableTitleTextColor),
                           CAppColors::GetColor(kLineColor), CAppColors::GetColor(kTitleColor),
                           colourful ? param.colBkColors : nullptr, colourful ? param.colTextColors : nullptr);
    }
}

// The grid, then each row's plain texts, then the underlined headings one by one.
void CResultsTableView::DrawTable(CDC* pDC, int index)
{
    // The table text is built again from the document on every draw, so the tables always show the
    // document's current values.
    const CResultsTable& table = Table(index);
    table.DrawGrid(pDC, &m_TitleFont);
    const CTableText text = MakeResultsTableText(*GetCorvaneDoc(), index);
    std::vector<CString> plain(text.GetCols());
    for (int r = 0; r < text.GetRows(); ++r) {
        for (int c = 0; c < text.GetCols(); ++c)
            plain[c] = text.IsUnderlined(r, c) ? CString() : text.GetText(r, c);
        table.DrawRow(pDC, r, plain.data());
        for (int c = 0; c < text.GetCols(); ++c) {
            if (text.IsUnderlined(r, c))
                table.DrawCell(pDC, r, c, text.GetText(r, c), true);
        }
    }
}

void CResultsTableView::OnDraw(CDC* pDC)
{
    FAIL_IF(!pDC || !pDC->m_hDC || !GetCorvaneDoc());
    // Nothing to place the tables by before the initial update has measured the font.
    if (!m_PerformanceTable.IsInitialized())
        return;
    // On screen the view uses pixel mapping and selects its table font. When printing, the mapping
    // set in OnPrepareDC stays, and no font is chosen here.
    const bool printing = pDC->IsPrinting() != FALSE;
    CGdiObject* pOldFont = nullptr;
    if (!printing) {
        pDC->SetMapMode(MM_TEXT);
        pOldFont = m_Font.m_hObject ? static_cast<CGdiObject*>(pDC->SelectObject(&m_Font))
                                    : pDC->SelectStockObject(SYSTEM_FONT);
    }
    // Cell text is drawn without a background box, so the column fills drawn by DrawGrid show
    // through.
    pDC->SetBkMode(TRANSPARENT);
    ApplyColors(printing);

    // On screen all four tables are drawn. When printing, m_PrintPart chooses between the first
    // three tables and the segment table.
    if (!printing || m_PrintPart == 0) {
        DrawTable(pDC, kPerformanceTable);
        DrawTable(pDC, kConditionsTable);
        DrawTable(pDC, kPowerCurveTable);
    }
    if (!printing || m_PrintPart == 1) {
        if (printing) {
            // At the top of its own page; its place on screen stays below the power curve.
            const int left = m_SegmentTable.GetLeft(), top = m_SegmentTable.GetTop();
            m_SegmentTable.SetPosition(kResultsTableLeft, kResultsTableFirstTop);
            DrawTable(pDC, kSegmentTable);
            m_SegmentTable.SetPosition(left, top);
        } else {
            DrawTable(pDC, kSegmentTable);
        }
    }
    if (pOldFont)
        pDC->SelectObject(pOldFont);
}

// m_PrintPart keeps this part after the call, until PrintPart or OnPrint sets it again.
void CResultsTableView::PrintPart(CDC* pDC, int part)
{
    FAIL_IF(!pDC || !pDC->m_hDC || !pDC->IsPrinting() || part < 0 || part > 1);
    m_PrintPart = part;
    OnDraw(pDC);
}

CSize CResultsTableView::GetPrintPartSize(int part) const
{
    FAIL_IF(part < 0 || part > 1);
    if (!m_PerformanceTable.IsInitialized())
        return CSize(0, 0);
    // Part 1 is drawn at the first table's position, so its extent is measured from there and not
    // from the segment table's screen place.
    if (part == 1)
        return CSize(kResultsTableLeft + m_SegmentTable.GetWidth(), kResultsTableFirstTop + m_SegmentTable.GetHeight());
    // Part 0 reaches as far right and down as the furthest of the first three tables, at their
    // screen positions.
    CSize size(0, 0);
    for (const CResultsTable* table : {&m_PerformanceTable, &m_ConditionsTable, &m_PowerCurveTable}) {
        size.cx = std::max(size.cx, static_cast<LONG>(table->GetLeft() + table->GetWidth()));
        size.cy = std::max(size.cy, static_cast<LONG>(table->GetTop() + table->GetHeight()));
    }
    return size;
}

// The view's own print job: the first three tables on page 1, the segment table on page 2.
BOOL CResultsTableView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // Page 1 is part 0 and page 2 is part 1, as OnPrint maps them.
    pInfo->SetMaxPage(2);
    return DoPreparePrinting(pInfo);
}

void CResultsTableView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CScrollView::OnPrepareDC(pDC, pInfo);
    if (!pDC->IsPrinting())
        return;
    // The tables are measured in screen pixels; at the printer's resolution they would shrink to a
    // corner of the page.
    CClientDC screen(nullptr);
    // One screen inch becomes one printer inch. For example, at 96 dpi on screen and 600 dpi on
    // the printer, each screen pixel covers 6.25 printer dots.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(screen.GetDeviceCaps(LOGPIXELSX), screen.GetDeviceCaps(LOGPIXELSY));
    pDC->SetViewportExt(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY));
}

void CResultsTableView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    FAIL_IF(!pDC || !pDC->IsPrinting() || !pInfo);
    // CScrollView::OnPrint draws through OnDraw, which reads this part. Any page from 2 on prints
    // the segment table.
    m_PrintPart = pInfo->m_nCurPage >= 2 ? 1 : 0;
    CScrollView::OnPrint(pDC, pInfo);
}

BOOL CResultsTableView::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // The whole client area is filled with the scheme's background. Returning TRUE tells Windows
    // the background is already erased.
    pDC->FillSolidRect(&client, CAppColors::GetColor(kBackgroundColor));
    return TRUE;
}

// The document may outlive this view (another view of it stays open): it must not keep pointing here.
void CResultsTableView::OnDestroy()
{
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    if (pDoc && pDoc->m_pResultsView == this)
        pDoc->m_pResultsView = nullptr;
    CScrollView::OnDestroy();
}
