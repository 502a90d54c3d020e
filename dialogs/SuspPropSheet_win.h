// CSuspPropSheet: the modal "Suspension Setup" property sheet on one corner of the suspension setup's
// working copy, with the Spring, Damper, Geometry and Tire pages. OK and Apply write every page into the
// working copy, also pages that were never shown (from the values they loaded); Cancel leaves the working
// copy as the last Apply left it. "Reset All" blanks every page's fields. One sheet exists at a time.
#pragma once

#include "DamperPropsPage_win.h"
#include "GeomPropsPage_win.h"
#include "SpringPropsPage_win.h"
#include "TirePropsPage_win.h"

// The pages in their order; the first page shown is one of them.
enum SuspPage { SUSP_PAGE_SPRING, SUSP_PAGE_DAMPER, SUSP_PAGE_GEOMETRY, SUSP_PAGE_TIRE };

class CSuspPropSheet : public CPropertySheet {
public:
    CSuspPropSheet(CSuspension* suspension, int corner, CWnd* parent, int firstPage);
    ~CSuspPropSheet() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Every page's OnOK in page order.
    void ApplyPages();
    // Every page's reset step, then every page marked modified.
    void ResetAll();

    static CSuspPropSheet* GetCurrent();
    // Apply wrote the pages into the suspension at least once: the changes stay after Cancel.
    bool HasApplied() const { return m_bApplied; }

    CSpringPropsPage m_SpringPage;
    CDamperPropsPage m_DamperPage;
    CGeomPropsPage m_GeomPage;
    CTirePropsPage m_TirePage;
    CButton m_ResetAllButton;
    CSuspension* m_Susp;
    CWnd* m_pParent;

private:
    bool m_bApplied;

    void OnOkButton();
    void OnApplyNow();
    CPropertyPage* Page(int index);
};
