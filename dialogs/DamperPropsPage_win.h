// CDamperPropsPage: the "Damper" page of the suspension property sheet. It edits the six curve parameters
// of one corner's damper in the sheet's working copy of the suspension and charts the bump and rebound
// forces against shaft velocity, redrawn after every change. OnOK writes the fields back; it works
// whether or not the page was ever shown.
#pragma once

#include "NumericEditCtrl_win.h"
#include "PageChart_win.h"
#include "PageField.h"

class CSuspension;
class CDamper;

const int kDamperFieldCount = 6;

class CDamperPropsPage : public CPropertyPage {
public:
    // The suspension is not owned; the corner is LF to RR.
    CDamperPropsPage(CSuspension* suspension, int corner);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The sheet's reset: every field shows nothing from now on; the values stay and nothing is redrawn.
    void ResetFields();
    // Charts the curves of the page's current field values.
    void PlotCurves();

    // Bump force, bump velocity, bump slope, rebound force, rebound velocity, rebound slope.
    CPageField m_Fields[kDamperFieldCount];
    CNumericEditCtrl m_Edits[kDamperFieldCount];
    CComboBox m_CopyCorner;
    CPageChart m_Chart;
    CSuspension* m_Susp;
    int m_Corner;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadFields(const CDamper& damper);
    // The six field values into the damper's parameters, in field order.
    void StoreFields(CDamper& damper) const;
    void ShowFields();
    afx_msg void OnSetFocusField(UINT id);
    afx_msg void OnKillFocusField(UINT id);
    afx_msg void OnCopyFrom();
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};
