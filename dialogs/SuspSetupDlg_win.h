// CSuspSetupDlg: the modal "Suspension Setup" dialog on a working copy of a document's suspension and its
// brake bias. Per corner a spring, damper, geometry and tire/brake from the catalogues, each with a "Calc"
// button that opens the corner's property sheet on that component's page; per axle an anti-roll bar with
// its own dialog; per corner the static load, wheel rate, peak grip and a step-response chart; the brake
// bias on a slider and in an edit. OK checks the springs against the corner loads (warnings 218 to 221)
// and only then copies the working copy into the document; Cancel leaves the document as it was.
#pragma once

#include "NumericEditCtrl_win.h"
#include "PageField.h"
#include "SuspChart_win.h"
#include "SuspSetupRules.h"
#include "Suspension.h"

class CCorvaneDoc;

class CSuspSetupDlg : public CDialog {
public:
    // Copies the document's suspension into the working copy.
    CSuspSetupDlg(CCorvaneDoc* doc, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Every label, the bias edit and the slider from the working copy.
    void UpdateReadouts();
    // The corner whose picture is drawn.
    void SetHighlightCorner(int corner);

    CPageField m_BrakeBias;  // percent to the front
    CNumericEditCtrl m_BrakeBiasEdit;
    CSliderCtrl* m_BiasSlider;  // m_BiasSliderCtrl
    CImageList m_CornerImages;
    CRect m_PictureRect;
    int m_HighlightCorner;
    CSuspension m_Susp;
    CButton m_CalcButtons[kSuspListCount];
    CComboBox* m_Combos[kSuspListCount];  // m_ComboCtrls
    CSuspChart m_SuspCharts[NUM_CORNERS];
    CCorvaneDoc* m_pDoc;

protected:
    // Attached for the dialog's life: a pointer from GetDlgItem is a temporary that idle time frees.
    CSliderCtrl m_BiasSliderCtrl;
    CComboBox m_ComboCtrls[kSuspListCount];

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void FillLists();
    void CreateCharts();
    void PlotCorner(int corner);
    // The list's component edited in its own dialog; after its OK, or a Cancel that follows an Apply of the
    // corner's sheet, the list shows "Custom", and so does every other list whose component the editor changed.
    void EditInDialog(int list);
    afx_msg void OnListChanged(UINT id);
    afx_msg void OnListFocus(UINT id);
    afx_msg void OnSetFocusBias();
    afx_msg void OnKillFocusBias();
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()
};

// The Calc button beside the list (0..17).
int GetSuspCalcButtonId(int list);
