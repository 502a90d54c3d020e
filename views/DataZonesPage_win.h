// CDataZonesPage: the Data Zones page of the chart properties sheet: zone type, count, limits and colours.
#pragma once

#include "Chart2dView_win.h"
#include "NumericEditCtrl_win.h"
#include "SimSpec.h"
#include "buttons/VXWellButton.h"
#include "classlib/win/PropertySheet.h"

class CDataZonesPage : public CPropertyPage {
public:
    explicit CDataZonesPage(CChart2dView* pView);

    BOOL OnInitDialog() override;
    // Writes the zone set to the view and marks its document modified.
    void OnOK() override;
    // The zones in use ascend (116, 117 otherwise).
    bool Check(ErrorCode* code) const { return m_ZoneSet.Validate(code); }
    // Empties the zone set ("Reset All").
    void Reset();
    void UpdateControls(bool withCount);

    CChart2dView* m_pView;
    CDataZoneSet m_ZoneSet;
    CNumericEditCtrl m_MinEdits[ZONE_MAX_COUNT];
    CNumericEditCtrl m_MaxEdits[ZONE_MAX_COUNT];
    CSimSpecFloat m_MinSpecs[ZONE_MAX_COUNT];
    CSimSpecFloat m_MaxSpecs[ZONE_MAX_COUNT];
    VXWellButton m_ColorWells[ZONE_MAX_COUNT];
    bool m_Valid;
    bool m_CountSpinAllowed;

protected:
    afx_msg void OnShowZones();
    afx_msg void OnTypeChanged();
    afx_msg void OnDeltaPosCount(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnSetFocusLimit(UINT nID);
    afx_msg void OnKillFocusLimit(UINT nID);
    afx_msg LRESULT OnFieldInvalid(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWellColor(WPARAM wParam, LPARAM lParam);
    afx_msg void OnBlendColors();
    DECLARE_MESSAGE_MAP()

private:
    void LoadSpecs();
};
