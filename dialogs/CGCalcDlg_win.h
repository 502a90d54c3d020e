// CCGCalcDlg: the "CG Calculator" dialog. It works out the vehicle's weight, balance and CG height from
// scale readings (the four corner weights, and one axle's weight with the other axle jacked up) and stores
// them into the document's vehicle on "USE"; Cancel stores nothing. It works in US units (lb, in) whatever
// units the document shows.
#pragma once

#include "NumericEditCtrl_win.h"
#include "SimSpec.h"

class CCorvaneDoc;

class CCGCalcDlg : public CDialog {
public:
    explicit CCGCalcDlg(CCorvaneDoc* doc, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CSimSpecFloat m_LFSpec;
    CSimSpecFloat m_RFSpec;
    CSimSpecFloat m_LRSpec;
    CSimSpecFloat m_RRSpec;
    CSimSpecFloat m_JackHeightSpec;
    CSimSpecFloat m_FrontJackedSpec;
    CSimSpecFloat m_RearJackedSpec;
    CNumericEditCtrl m_LFEdit;
    CNumericEditCtrl m_RFEdit;
    CNumericEditCtrl m_LREdit;
    CNumericEditCtrl m_RREdit;
    CNumericEditCtrl m_JackHeightEdit;
    CNumericEditCtrl m_FrontJackedEdit;
    CNumericEditCtrl m_RearJackedEdit;
    CButton* m_pOnFront;  // the radio buttons, attached to m_OnFrontButton and m_OnRearButton
    CButton* m_pOnRear;
    CCorvaneDoc* m_pDoc;
    float m_CGLong;       // % of the weight on the front axle
    float m_CGLat;        // % of the weight on the left side
    float m_TotalWeight;  // lb
    float m_CGHeight;     // in

protected:
    void DistributeWeights(float total, float latPercent, float longPercent);
    void ComputeTotals();
    void ComputeCGHeight();
    void ComputeJackedWeights();
    void ShowFields();
    void ShowResults();
    void ChooseJackedAxle(bool front);
    CSimSpecFloat* FieldSpec(int id);

    CButton m_OnFrontButton;
    CButton m_OnRearButton;

    afx_msg void OnSetFocusField(UINT id);
    afx_msg void OnKillFocusField(UINT id);
    afx_msg void OnJackedOnFront();
    afx_msg void OnJackedOnRear();
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};
