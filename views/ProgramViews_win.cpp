#include "ProgramViews_win.h"

#include "Assert.h"
#include "CorvaneDoc.h"
#include "ResultsTableView_win.h"

namespace {

void PrintResultsPart(CCorvaneDoc& doc, CDC* pDC, int part)
{
    if (!doc.m_pResultsView)
        AssertFailed(__FILE__, __LINE__);
    doc.m_pResultsView->PrintPart(pDC, part);
}

}  // namespace

CResultViews ProgramResultViews()
{
    CResultViews views = PlaceholderResultViews();
    views.m_pTableView = RUNTIME_CLASS(CResultsTableView);
    views.m_pPrintResultsPart = PrintResultsPart;
    return views;
}
