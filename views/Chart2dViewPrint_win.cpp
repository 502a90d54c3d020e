// CChart2dView: the chart on a printed page and as a BMP image.
#include "Chart2dView_win.h"

#include "shell/Assert.h"
#include "ChartValues.h"
#include "ChartViewLayout.h"
#include "classlib/win/PrintPage.h"
#include "image/VXImage.h"

namespace {

const COLORREF kPrintWhite = RGB(255, 255, 255);
const COLORREF kPrintBlack = RGB(0, 0, 0);

// Chart colours that printing and images force, and what they were.
class SavedChartColors {
public:
    SavedChartColors(CHT_CHART chart, const int32_t* ids, const COLORREF* forced, int count)
        : m_Chart(chart),
          m_Ids(ids),
          m_Count(count)
    {
        for (int k = 0; k < count; ++k) {
            m_Saved[k] = GetChartInt(chart, ids[k]);
            SetChartInt(chart, ids[k], static_cast<int32_t>(forced[k]));
        }
    }
    ~SavedChartColors()
    {
        for (int k = 0; k < m_Count; ++k)
            SetChartInt(m_Chart, m_Ids[k], m_Saved[k]);
    }
    SavedChartColors(const SavedChartColors&) = delete;
    SavedChartColors& operator=(const SavedChartColors&) = delete;

private:
    CHT_CHART m_Chart;
    const int32_t* m_Ids;
    int m_Count;
    int32_t m_Saved[6];
};

const int32_t kPrintColorIds[6] = {cht::kPropBackColor,     cht::kPropPlotBackColor, cht::kPropTextColor,
                                   cht::kPropDataAreaColor, cht::kPropAxisColor,     cht::kPropLegendBackColor};
const COLORREF kPrintColors[6] = {kPrintWhite, kPrintWhite, kPrintBlack, kPrintWhite, kPrintBlack, kPrintWhite};
const int32_t kImageColorIds[3] = {cht::kPropBackColor, cht::kPropPlotBackColor, cht::kPropLegendBackColor};
const COLORREF kImageColors[3] = {kPrintWhite, kPrintWhite, kPrintWhite};

// The page of a printing context: a printer's (or a preview's paper's) physical page and unprintable margin,
// or, for a context without a physical page (a memory context standing in for paper), its whole surface.
void GetPage(CDC* pDC, CSize* page, CSize* offset)
{
    *page = CSize(AfxGetPageCaps(pDC, PHYSICALWIDTH), AfxGetPageCaps(pDC, PHYSICALHEIGHT));
    *offset = CSize(AfxGetPageCaps(pDC, PHYSICALOFFSETX), AfxGetPageCaps(pDC, PHYSICALOFFSETY));
    if (page->cx <= 0 || page->cy <= 0) {
        *page = CSize(AfxGetPageCaps(pDC, HORZRES), AfxGetPageCaps(pDC, VERTRES));
        *offset = CSize(0, 0);
    }
}

}  // namespace

void CChart2dView::UseFonts(HFONT font)
{
    const CHT_CHART h = m_Chart.m_hChart;
    SetChartPointer(h, cht::kPropFont, font);
    SetChartPointer(h, cht::kPropLegendFont, font);
    for (CChartTextArea* title : {m_pXTitle, m_pYTitle, m_pY2Title})
        if (title)
            SetTextAreaPointer(title->GetHandle(), cht::kAreaFont, font);
}

void CChart2dView::DrawOnWhite(CDC* pDC)
{
    // The titles are white on the screen's grey: on white paper or a white image they would vanish. The
    // replay cursor belongs to the screen, not to a page or an exported chart.
    ColorTitles(kPrintBlack);
    const int32_t showCursor = GetChartInt(m_Chart.m_hChart, cht::kPropShowXMarker);
    SetChartInt(m_Chart.m_hChart, cht::kPropShowXMarker, 0);
    OnDraw(pDC);
    SetChartInt(m_Chart.m_hChart, cht::kPropShowXMarker, showCursor);
    ColorTitles(ScreenTitleColor());
}

void CChart2dView::PrintChart(CDC* pDC)
{
    FAIL_IF(!pDC || !pDC->IsPrinting());
    ShowWindow(SW_HIDE);
    HGDIOBJ current = ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT);
    UseFonts(static_cast<HFONT>(current ? current : ::GetStockObject(SYSTEM_FONT)));

    CSize page, offset;
    GetPage(pDC, &page, &offset);
    CClientDC screen(this);
    m_PrintRect = GetPrintChartRect(page, offset, CSize(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY)),
                                    CSize(screen.GetDeviceCaps(LOGPIXELSX), screen.GetDeviceCaps(LOGPIXELSY)));
    {
        SavedChartColors colors(m_Chart.m_hChart, kPrintColorIds, kPrintColors, 6);
        DrawOnWhite(pDC);
    }
    UseFonts(static_cast<HFONT>(m_Font.m_hObject ? m_Font.m_hObject : ::GetStockObject(SYSTEM_FONT)));
    ShowWindow(SW_SHOW);
    // The screen's layout comes back at the next drawing.
    Invalidate(FALSE);
}

BOOL CChart2dView::SaveImage(LPCTSTR path, PrintDialogFunction printDialog)
{
    const bool wasShown = IsWindowVisible() != FALSE;
    if (wasShown)
        ShowWindow(SW_HIDE);
    // The printer's context is the reference of the image; without a printer the screen's serves.
    HDC printer = GetDefaultPrinterDC(printDialog);
    CClientDC screen(this);
    CDC memory;
    CBitmap bitmap;
    BOOL written = FALSE;
    if (memory.CreateCompatibleDC(printer ? CDC::FromHandle(printer) : &screen) &&
        bitmap.CreateCompatibleBitmap(&screen, kChartImageWidth, kChartImageHeight)) {
        CBitmap* pOld = memory.SelectObject(&bitmap);
        if (!pOld && printer) {
            // A printer context that takes no screen bitmap: draw on the screen's terms.
            memory.DeleteDC();
            memory.CreateCompatibleDC(&screen);
            pOld = memory.SelectObject(&bitmap);
        }
        if (pOld) {
            memory.FillSolidRect(0, 0, kChartImageWidth, kChartImageHeight, kPrintWhite);
            m_ImageRect = CRect(0, 0, kChartImageWidth, kChartImageHeight);
            {
                SavedChartColors colors(m_Chart.m_hChart, kImageColorIds, kImageColors, 3);
                m_DrawingImage = true;
                DrawOnWhite(&memory);
                m_DrawingImage = false;
            }
            memory.SelectObject(pOld);
            VXDib image;
            written = image.CreateFromBitmap(&screen, &bitmap) && image.WriteImageFile(path);
        }
    }
    if (printer)
        ::DeleteDC(printer);
    if (wasShown)
        ShowWindow(SW_SHOW);
    Invalidate(FALSE);
    return written;
}
