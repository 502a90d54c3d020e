// CChart2dDlg: the "2D Chart Properties" dialog of a chart view without data zones: which documents are
// overlaid and the data type and range of X, Y1 and Y2 on one page, on copies of the view's settings.
// Any other open document may be overlaid, whatever its track; X offers Time and Distance, the types the
// view draws over. OK writes the copies to the view without marking its document modified; whoever
// opened the dialog refreshes the view after IDOK, as the properties command does after the sheet.
#pragma once

#include "Chart2dView_win.h"
#include "NumericEditCtrl_win.h"
#include "classlib/win/Dialog.h"

class CChart2dDlg : public CDialog {
public:
    CChart2dDlg(CChart2dView* pView, CWnd* pParent = NULL);

    BOOL OnInitDialog() override;
    // Reads the lists of sets 2 to 4 and writes the flag, those sets and the three axes to the view.
    void OnOK() override;

    CChart2dView* m_pView;
    int m_MultiDocument;
    CChartDataSet m_DataSets[CHART_MAX_DATA_SETS];
    CChartAxis m_XAxis;
    CChartAxis m_YAxis;
    CChartAxis m_Y2Axis;
    CNumericEditCtrl m_Edits[6];

protected:
    afx_msg void OnSingle();
    afx_msg void OnMulti();
    afx_msg void OnResetAll();
    afx_msg void OnTypeChanged(UINT nID);
    afx_msg void OnRangeChanged(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    CChartAxis& Axis(int row);
    void SwitchMode(int multiDocument);
    // Refills the data-type lists (they depend on the mode) and shows the sets and the axes.
    void UpdateControls();
};
