// What the shell needs of the result views, which live in the layer above it: the classes that a child
// frame creates in its chart, track and table panes, and how the setup sheet has them print their pages.
// The program hands the real ones to the application object; without them the panes hold placeholders
// and those pages print nothing.
#pragma once

#include "classlib/win/DocView.h"

class CCorvaneDoc;

struct CResultViews {
    CRuntimeClass* m_pChartView;  // the left "Graph" tab and the upper right pane
    CRuntimeClass* m_pTrackView;  // the lower right pane
    CRuntimeClass* m_pTableView;  // both "Table" tabs
    // Draws part 0 (the first three tables) or part 1 (the segment table) of the document's registered
    // results table into a printing context; null: those pages stay empty.
    void (*m_pPrintResultsPart)(CCorvaneDoc& doc, CDC* pDC, int part);
    // How far that part reaches from the page's origin, in the table view's units; null: unknown.
    CSize (*m_pResultsPartSize)(CCorvaneDoc& doc, int part);
    // Draws the document's G-G diagram into the rectangle of a printing context; null: not drawn.
    void (*m_pPrintGGDiagram)(CCorvaneDoc& doc, CDC* pDC, const CRect& rect);
    // Prints the document's second chart view; null: that page stays empty.
    void (*m_pPrintChart)(CCorvaneDoc& doc, CDC* pDC);
};

// The placeholder view in every result pane, and no printing.
CResultViews PlaceholderResultViews();
// The views the child frames and the setup sheet use from now on.
void SetResultViews(const CResultViews& views);
const CResultViews& GetResultViews();
