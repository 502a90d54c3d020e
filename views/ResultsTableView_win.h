// CResultsTableView: the last run of a document as four ruled tables in a scrolling view (vehicle
// performance, conditions, engine power curve, segment data). Printed by its own print job as two
// pages, or in two parts by the setup sheet's pages (PrintPart).
#pragma once

#include "ResultsTable.h"
#include "ResultsTableLayout.h"
#include "classlib/win/DocView.h"

class CCorvaneDoc;

class CResultsTableView : public CScrollView {
    DECLARE_DYNCREATE(CResultsTableView)

public:
    CResultsTableView();
    ~CResultsTableView() override;

    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    // For its own print job: one screen pixel becomes as much of the page as it covers on screen.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    // Draws part 0 (the first three tables) or part 1 (the segment table, at the top of the page) into
    // a printing context.
    void PrintPart(CDC* pDC, int part);
    // How far part 0 or part 1 reaches from the page's origin, in the view's units; (0, 0) before the
    // initial update has placed the tables.
    CSize GetPrintPartSize(int part) const;

    CCorvaneDoc* GetCorvaneDoc() const;
    const CResultsTable& GetTable(int index) const;
    int GetRowHeight() const { return m_RowHeight; }
    int GetCharWidth() const { return m_CharWidth; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CResultsTable& Table(int index);
    void MeasureFont();
    void ApplyColors(bool printing);
    void DrawTable(CDC* pDC, int index);

    CFont m_Font;
    CFont m_TitleFont;
    int m_RowHeight;
    int m_CharWidth;
    CResultsTable m_PerformanceTable;
    CResultsTable m_ConditionsTable;
    CResultsTable m_PowerCurveTable;
    CResultsTable m_SegmentTable;
    int m_PrintPart;
};
