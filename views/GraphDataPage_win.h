// CGraphDataPage: the Graph Data page of the chart properties sheet: one document or several overlaid,
// and which open documents are sets 2 to 4.
#pragma once

#include "Chart2dView_win.h"
#include "classlib/win/PropertySheet.h"

class CGraphDataPage : public CPropertyPage {
public:
    explicit CGraphDataPage(CChart2dView* pView);

    BOOL OnInitDialog() override;
    // Writes the flag and sets 2 to 4 to the view and marks its document modified.
    void OnOK() override;
    bool Check(ErrorCode*) const { return true; }
    // Clears sets 2 to 4 and takes the view's default mode ("Reset All").
    void Reset(int multiDocument);
    void UpdateControls();

    CChart2dView* m_pView;
    int m_MultiDocument;
    CChartDataSet m_DataSets[CHART_MAX_DATA_SETS];
    bool m_Valid;

protected:
    afx_msg void OnSingle();
    afx_msg void OnMulti();
    afx_msg void OnSetChanged(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void SwitchMode(int multiDocument);
};
