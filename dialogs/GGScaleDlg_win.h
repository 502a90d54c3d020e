// CGGScaleDlg: the "G-G Diagram Scale" dialog. It sets the document's G-G diagram scale from 1 to 10 g;
// a value typed or chosen with the slider becomes a whole number of g. The caller redraws the diagram.
#pragma once

#include "NumericEditCtrl_win.h"
#include "SimSpec.h"

class CCorvaneDoc;

class CGGScaleDlg : public CDialog {
public:
    explicit CGGScaleDlg(CCorvaneDoc* doc, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CSimSpecFloat m_ScaleSpec;
    CNumericEditCtrl m_ScaleEdit;
    CCorvaneDoc* m_pDoc;
    CSliderCtrl m_Slider;

protected:
    void ShowScale();
    afx_msg void OnSetFocusScale();
    afx_msg void OnKillFocusScale();
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};

// The track view's "Scale..." command opens this dialog from now on.
void InstallGGScaleDialog();
// Set once installed by static initialisation of this source.
extern const bool g_GGScaleDialogInstalled;
