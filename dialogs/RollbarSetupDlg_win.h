// CRollbarSetupDlg: the "Anti-Rollbar Setup" dialog on one axle's anti-roll bar of a suspension: bar length,
// inner and outer diameter and arm length in inches, with the bar's rate shown as they are typed. OK writes
// the dimensions and the rate back to the bar; Cancel leaves it as it was.
#pragma once

#include "NumericEditCtrl_win.h"
#include "RollbarFields.h"

class CSuspension;

class CRollbarSetupDlg : public CDialog {
public:
    // axle: FRONT or REAR. The suspension stays the caller's.
    CRollbarSetupDlg(CSuspension* suspension, int axle, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Recomputes the rate from the fields and shows it.
    void UpdateRate();

    CNumericEditCtrl m_LengthEdit;
    CNumericEditCtrl m_InnerDiameterEdit;
    CNumericEditCtrl m_OuterDiameterEdit;
    CNumericEditCtrl m_ArmLengthEdit;
    CRollbarFields m_Fields;
    float m_Rate;  // lb/in
    CSuspension* m_pSuspension;
    int m_Axle;

protected:
    afx_msg void OnSetFocusLength();
    afx_msg void OnSetFocusInnerDiameter();
    afx_msg void OnSetFocusOuterDiameter();
    afx_msg void OnSetFocusArmLength();
    afx_msg void OnKillFocusLength();
    afx_msg void OnKillFocusInnerDiameter();
    afx_msg void OnKillFocusOuterDiameter();
    afx_msg void OnKillFocusArmLength();
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    CRollbar& Bar() const;
    void FieldGotFocus(int id, const CSimSpecFloat& field);
    void FieldLostFocus(int id, CSimSpecFloat& field);
};
