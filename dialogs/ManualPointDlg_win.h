// CManualPointDlg: the "Corner Point Coordinate Manual Entry" dialog, the X and Y position of one track
// control point typed in feet. OK writes both back to the point; the caller rebuilds the divisions.
#pragma once

#include "NumericEditCtrl_win.h"
#include "SimSpec.h"

class CManualPointDlg : public CDialog {
public:
    // position: the point's x then y (ft). A coordinate outside the fields' limits shows an empty field
    // and is written back only when the user enters a value for it.
    explicit CManualPointDlg(float* position, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CSimSpecFloat m_XSpec;
    CNumericEditCtrl m_XEdit;
    CSimSpecFloat m_YSpec;
    CNumericEditCtrl m_YEdit;
    float* m_pPoint;

protected:
    afx_msg void OnSetFocusX();
    afx_msg void OnSetFocusY();
    afx_msg void OnKillFocusX();
    afx_msg void OnKillFocusY();
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};
