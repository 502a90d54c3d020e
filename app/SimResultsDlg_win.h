// CSimResultsDlg: the "Simulation Results Setup" dialog. It edits a document's run options: how a run
// samples its results, its failure limits, and the optimisation, save and display switches.
#pragma once

#include "NumericEditCtrl_win.h"
#include "SimSpec.h"
#include "classlib/win/ClassLibWin.h"

class CCorvaneDoc;

class CSimResultsDlg : public CDialog {
public:
    // The fields take the document's values, each shown at its nearest limit when it lies outside.
    explicit CSimResultsDlg(CCorvaneDoc* doc, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Enter in a field only checks that field; the OK button itself hands the options to the document.
    void OnOK() override;

    // The five numeric fields, in English units.
    CSimSpecFloat m_SaveInterval;   // s
    CSimSpecFloat m_SaveDistance;   // ft
    CSimSpecFloat m_MaxBodyRoll;    // deg
    CSimSpecFloat m_MaxOffLine;     // ft
    CSimSpecFloat m_YawTolerance;

protected:
    afx_msg void OnFieldSetFocus(UINT id);
    afx_msg void OnFieldKillFocus(UINT id);
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    afx_msg void OnByInterval();
    afx_msg void OnByDistance();
    DECLARE_MESSAGE_MAP()

private:
    static const int kFieldCount = 5;
    // The parameter behind a numeric field's control id, null for any other control.
    CSimSpecFloat* FieldSpec(UINT id);
    void KeepOneSamplingMode(int clicked, int other);
    void StoreInDocument();

    CCorvaneDoc* m_pDoc;
    CNumericEditCtrl m_Edits[kFieldCount];
};
