// CBestGearPropPage: the iterator sheet's "Ideal Gears Calculator". Within ranges the user can narrow it
// searches for gear ratios 1 to 6 and a final drive (GearSearch.h), drawing each candidate's gear lines in
// its chart and the race line's speed histogram above it. The search runs in slices on a timer, so that
// the page answers its messages while it searches; "Find Gears" reads "Stop" meanwhile and cancels it.
// Nothing is written into the document.
#pragma once

#include "DialogChart_win.h"
#include "GearSearch.h"
#include "NumericEditCtrl_win.h"
#include "SpeedHistogram.h"

#include <memory>

class CCorvaneDoc;

// The fifteen fields: seven starts, seven ends, the step.
const int kIdealGearFieldCount = 2 * kIdealRatios + 1;

class CBestGearPropPage : public CPropertyPage {
public:
    // The ranges come from the document, which must outlive the page.
    explicit CBestGearPropPage(CCorvaneDoc* pDoc);
    ~CBestGearPropPage() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    void ShowFields();
    // "Find Gears": starts the search, or stops the one that runs.
    void FindIdealGears();
    bool IsSearching() const { return m_pSearch != nullptr; }
    // Takes the race line's speeds (calculating the line when it is due); the histogram's frame gives way
    // to the drawing.
    void BuildSpeedHistogram();
    void DrawHistogram(CDC* pDC);
    // Gears 1 to 6 and the final drive, drawn at the power curve's largest rpm.
    void PlotGearLines(const float ratios[kIdealRatios]);

    CIdealGearFields m_Fields;
    CNumericEditCtrl m_Edits[kIdealGearFieldCount];
    CChart2D m_Chart;
    CFont m_ChartFont;
    CChartData* m_pLineData;
    CChartData* m_pMarkerData;
    CRect m_HistogramRect;
    SpeedHistogram m_SpeedHistogram;  // its first and last filled bins included
    float m_BestRatio[kIdealRatios];  // 0 until a search has run to its end

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The field of an edit id, or null.
    CSimSpecFloat* FieldOf(UINT id);
    void EnableGearEdits();
    void CreateChart();
    // One slice of the running search; the last candidate of the slice is drawn.
    void RunSearchSlice();
    void EndSearch();
    afx_msg void OnFindGears();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnSetFocusField(UINT id);
    afx_msg void OnKillFocusField(UINT id);
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    CCorvaneDoc* m_pDoc;
    GearSearchDocument m_DocData;
    std::unique_ptr<CGearSearch> m_pSearch;
    long m_CandidatesPerSlice;
};
