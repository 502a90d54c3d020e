// CTirePropsPage: the "Tire" page of the suspension property sheet. It edits one corner's tire parameters
// and brake in the sheet's working copy of the suspension (CTireFields), shows the slip angle and slip
// ratio of the tire's peak forces and charts its lateral and longitudinal force curves, redrawn after every
// change. OnOK writes the tire and brake back; it works whether or not the page was ever shown.
#pragma once

#include "NumericEditCtrl_win.h"
#include "PageChart_win.h"
#include "TireFields.h"

class CSuspension;

class CTirePropsPage : public CPropertyPage {
public:
    // The suspension is not owned; the corner is LF to RR.
    CTirePropsPage(CSuspension* suspension, int corner);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The sheet's "Reset All": the edited fields show nothing from now on; the values stay, nothing is redrawn.
    void ResetFields();
    // Every edit and the two peak slips.
    void ShowFields();
    // Charts the force curves of the page's current values.
    void PlotCurves();

    CTireFields m_Fields;
    CNumericEditCtrl m_Edits[TIRE_FIELD_EDIT_COUNT];
    CComboBox m_CopyCorner;
    CPageChart m_Chart;
    CSuspension* m_Susp;
    int m_Corner;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int FieldOf(UINT id) const;
    afx_msg void OnSetFocusField(UINT id);
    afx_msg void OnKillFocusField(UINT id);
    afx_msg void OnCopyFrom();
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};
