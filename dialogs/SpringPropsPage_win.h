// CSpringPropsPage: the "Spring" page of the suspension property sheet. It edits one corner's spring in the
// sheet's working copy of the suspension: its type (rate entered, coil, torsion bar or leaf), the
// dimensions of each type and the rate they give (CSpringFields), with the corner's wheel rate. OnOK
// writes the spring back; it works whether or not the page was ever shown.
#pragma once

#include "NumericEditCtrl_win.h"
#include "SpringFields.h"

class CSuspension;

class CSpringPropsPage : public CPropertyPage {
public:
    // The suspension is not owned; the corner is LF to RR.
    CSpringPropsPage(CSuspension* suspension, int corner);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The sheet's "Reset All": the fields show nothing from now on, the type becomes coil, nothing is redrawn.
    void ResetFields();

    CSpringFields m_Fields;
    CNumericEditCtrl m_Edits[SPRING_FIELD_COUNT];
    CButton m_TypeButtons[4];  // Manual, Coil Spring, Torsion Bar, Leaf Spring: the type's order
    CComboBox m_CopyCorner;
    CSuspension* m_Susp;
    int m_Corner;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowFields();
    // Checks the type's radio button and enables only its edits.
    void UpdateTypeControls();
    // The rate field and the wheel rate of the corner as last written to the suspension.
    void ShowRate();
    int FieldOf(UINT id) const;
    afx_msg void OnSetFocusField(UINT id);
    afx_msg void OnKillFocusField(UINT id);
    afx_msg void OnTypeButton(UINT id);
    afx_msg void OnCopyFrom();
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};
