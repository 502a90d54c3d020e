// CBestDampPropPage: the iterator sheet's "Ideal Damper Calculator". For a spring rate (from the
// document's left-front spring to begin with) it runs the quarter-car step test with each damper of a
// chosen range of the catalogue, ranks the three that settle fastest (DamperSearch.h), shows the best
// one's settling time and draws its response. Nothing is written into the document.
#pragma once

#include "DamperSearch.h"
#include "DialogChart_win.h"
#include "NumericEditCtrl_win.h"
#include "SimSpec.h"

class CCorvaneDoc;

class CBestDampPropPage : public CPropertyPage {
public:
    // The rate comes from the document's left-front spring.
    explicit CBestDampPropPage(CCorvaneDoc* pDoc);
    ~CBestDampPropPage() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The rate field marked not set, then given the left-front spring's rate when the field can hold it.
    void ResetRate(const CCorvaneDoc& doc);
    void ShowResults();
    // The catalogue row's step test, drawn; its settling time in m_SettleTime.
    void RunDamperStepTest(int row);
    // "Find Optimal": every row from the "From" row to the "to" row.
    void FindOptimalDamper();

    CNumericEditCtrl m_RateEdit;
    CSimSpecFloat m_Rate;
    CComboBox m_From;  // catalogue rows
    CComboBox m_To;
    CChart2D m_Chart;
    CFont m_ChartFont;
    CChartData* m_pResponseData;
    CChartData* m_pMarkerData;
    float m_SettleTime;     // s, of the last step test
    CDamperRanking m_Best;  // times 0 until a search has run

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void FillCombo(CComboBox& combo, int selected);
    afx_msg void OnFindOptimal();
    afx_msg void OnSetFocusRate();
    afx_msg void OnKillFocusRate();
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()
};
