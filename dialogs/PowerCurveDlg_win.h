// CPowerCurveDlg: the modal "Power Curve Data" dialog on an engine power curve: four peak values from
// which the curve is synthesised, or a table of up to 28 points with power or torque entered at evenly
// spaced engine speeds, beside a chart of both. It edits a working copy and writes it to the caller's
// curve only when OK finds the copy valid.
#pragma once

#include "Chart2D_win.h"
#include "ChartHandles.h"
#include "NumericEditCtrl_win.h"
#include "PowerCurve.h"
#include "SimSpec.h"

#include <memory>

class CPowerCurveDlg : public CDialog {
public:
    CPowerCurveDlg(CPowerCurve* curve, CWnd* parent = nullptr);
    ~CPowerCurveDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    CPowerCurve* m_pCurve;
    CPowerCurve m_Curve;
    CSimSpecFloat m_StartSpeed;
    CSimSpecFloat m_StepSpeed;
    bool m_bCanClose;
    bool m_bLastFieldValid;

    CNumericEditCtrl m_PeakEdits[4];
    CNumericEditCtrl m_StartEdit;
    CNumericEditCtrl m_StepEdit;
    CNumericEditCtrl m_PowerEdits[CURVE_MAX_POINTS];
    CNumericEditCtrl m_TorqueEdits[CURVE_MAX_POINTS];
    CSpinButtonCtrl m_CountSpin;
    CChart2D m_Chart;
    // Declared after the chart: released before it.
    std::unique_ptr<CChartData> m_pCurveData;
    std::unique_ptr<CChartData> m_pDummyData;
    CFont m_ChartFont;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void FillFields();
    void UpdatePeakFields();
    void EnableFields();
    void RebuildFromPeaks();
    void CreateChart();
    void UpdateChart();
    void ShowCount();
    void CheckTypeRadio();
    bool FieldComplaintWaiting() const;
    CSimSpecFloat* FieldSpec(int id);
    void FollowUpField(int id);
    void FollowUpRow(int id, bool powerEntered);
    void DrawLegendLine(CDC& dc, int captionId, COLORREF color);

    afx_msg void OnSetFocusField(UINT id);
    afx_msg void OnKillFocusField(UINT id);
    afx_msg void OnFromPeaks();
    afx_msg void OnFromPower();
    afx_msg void OnFromTorque();
    afx_msg void OnResetAll();
    afx_msg void OnDeltaPosCount(NMHDR* header, LRESULT* result);
    afx_msg void OnPaint();
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    afx_msg LRESULT OnTorqueOutOfRange(WPARAM id, LPARAM);
    afx_msg LRESULT OnPowerOutOfRange(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};
