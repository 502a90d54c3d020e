// CChart2dPropSheet: the modal "2D Chart Properties" sheet of a chart view: Graph Data, Axis Properties
// and Data Zones pages on copies of the view's settings, written back by OK or Apply Now; "Reset All"
// puts every page's copy back to the view's defaults. At most one sheet exists at a time.
#pragma once

#include "AxisPropsPage_win.h"
#include "DataZonesPage_win.h"
#include "GraphDataPage_win.h"

class CChart2dPropSheet : public CPropertySheet {
public:
    CChart2dPropSheet(CChart2dView* pView, CWnd* pParentWnd, UINT iSelectPage);
    ~CChart2dPropSheet() override;

    // The sheet that exists, or NULL.
    static CChart2dPropSheet* GetCurrent();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Every page's check, then every page's write-back; FALSE (nothing written) with the failing check's
    // code shown.
    BOOL ApplyPages();
    void ResetAll();

    CChart2dView* m_pView;
    CButton m_ResetAllButton;
    CGraphDataPage m_GraphDataPage;
    CAxisPropsPage m_AxisPage;
    CDataZonesPage m_ZonesPage;

private:
    void OnOkButton();
    void OnApplyNow();
};
