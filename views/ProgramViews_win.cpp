/*
 * Supplies the program's chart, track and table view classes, together with four print callbacks.
 * Each callback forwards to a view the document holds and asserts that the view pointer is set
 * first. Building the set also installs the chart cursor lookup and the Tools windows.
 */
#include "ProgramViews_win.h"

#include "shell/Assert.h"
#include "Chart2dView_win.h"
#include "CorvaneDoc.h"
#include "ResultWindows_win.h"
#include "ResultsTableView_win.h"
#include "SampleCursor.h"
#include "TrackView_win.h"

namespace {

void PrintResultsPart(CCorvaneDoc& doc, CDC* pDC, int part)
{
    FAIL_IF(!doc.m_pResultsView);
    doc.m_pResultsView->PrintPart(pDC, part);
}

CSize ResultsPartSize(CCorvaneDoc& doc, int part)
{
    FAIL_IF(!doc.m_pResultsView);
    return doc.m_pResultsView->GetPrintPartSize(part);
}

void PrintGGDiagram(CCorvaneDoc& doc, CDC* pDC, const CRect& rect)
{
    FAIL_IF(!doc.m_pTrackView);
    doc.m_pTrackView->PrintGGDiagram(pDC, rect);
}

void PrintChart(CCorvaneDoc& doc, CDC* pDC)
{
    FAIL_IF(!doc.m_pChartView2);
    doc.m_pChartView2->PrintChart(pDC);
}

}  // namespace

CResultViews ProgramResultViews()
{
    // The track view and its replay move the second chart view's cursor; the main frame's Tools
    // commands open the Time Slip and Data Display windows.
    SetChartCursorLookup(FindChartViewCursor);
    InstallResultWindows();
    // Members not set below keep their placeholder values.
    CResultViews views = PlaceholderResultViews();
    views.m_pChartView = RUNTIME_CLASS(CChart2dView);
    views.m_pTrackView = RUNTIME_CLASS(CTrackView);
    views.m_pTableView = RUNTIME_CLASS(CResultsTableView);
    views.m_pPrintResultsPart = PrintResultsPart;
    views.m_pResultsPartSize = ResultsPartSize;
    views.m_pPrintGGDiagram = PrintGGDiagram;
    views.m_pPrintChart = PrintChart;
    return views;
}
