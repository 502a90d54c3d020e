// CGearChartDlg: the "Gear Chart" dialog, a display of the document's gearing: engine speed against road
// speed in every gear up to the top of the power curve, the gear and overall ratios, and the shift speeds
// at 90 % of the redline. It changes nothing. The caller sets m_pDoc before DoModal.
#pragma once

#include "Chart2D_win.h"
#include "ChartHandles.h"

class CCorvaneDoc;
struct Gearing;

class CGearChartDlg : public CDialog {
public:
    explicit CGearChartDlg(CWnd* parent = nullptr);
    // Deletes both data holders, then the chart window and its chart go.
    ~CGearChartDlg() override;

    BOOL OnInitDialog() override;

    CCorvaneDoc* m_pDoc;
    CChart2D m_Chart;
    CChartData* m_pCurveData;  // one set of 2 x gear count points
    CChartData* m_pDummyData;  // one point at (0, 0), shown until the curve is plotted
    CFont m_Font;

protected:
    void CreateChart();
    void UpdateChart();
    void ShowRatios(const Gearing& gearing);
    void ShowShiftLines(const Gearing& gearing);
    void SetLabelMargins();

    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
