// CAxisPropsPage: the Axis Properties page of the chart properties sheet: data type and range of the X,
// Y1 and Y2 axes, with the limits and the unit each gives.
#pragma once

#include "Chart2dView_win.h"
#include "NumericEditCtrl_win.h"
#include "classlib/win/PropertySheet.h"

class CAxisPropsPage : public CPropertyPage {
public:
    explicit CAxisPropsPage(CChart2dView* pView);

    BOOL OnInitDialog() override;
    // Writes the three axes to the view and marks its document modified.
    void OnOK() override;
    bool Check(ErrorCode*) const { return true; }
    // Distance (Hi-Range), Time (Auto-Range) and no Y2: the axes of a changed document mode.
    void SetModeDefaults();
    // The three axes of a chart settings block ("Reset All").
    void SetAxes(const CChartAxis& x, const CChartAxis& y, const CChartAxis& y2);
    // Refills the data-type lists (they depend on the Graph Data page's mode) and shows every row.
    void UpdateControls();

    CChart2dView* m_pView;
    CChartAxis m_XAxis;
    CChartAxis m_YAxis;
    CChartAxis m_Y2Axis;
    CNumericEditCtrl m_Edits[6];
    bool m_Valid;

protected:
    afx_msg void OnTypeChanged(UINT nID);
    afx_msg void OnRangeChanged(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CChartAxis& Axis(int row);
    bool IsMultiDocument() const;
};
