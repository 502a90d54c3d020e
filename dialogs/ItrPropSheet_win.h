// CItrPropSheet: the modal "Iterator" sheet with the ideal gears and the ideal damper calculators. At
// most one exists at a time. Neither page writes into the document; OK and Cancel only close the sheet.
#pragma once

#include "BestDampPropPage_win.h"
#include "BestGearPropPage_win.h"

class CCorvaneDoc;

class CItrPropSheet : public CPropertySheet {
public:
    // First page: 0 the gears, 1 the damper. The pages read the document, which must outlive the sheet.
    CItrPropSheet(CCorvaneDoc* pDoc, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CItrPropSheet() override;

    static CItrPropSheet* GetCurrent();

    // The system sheet's set-up, then the Apply button goes.
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CBestGearPropPage m_GearPage;
    CBestDampPropPage m_DampPage;

protected:
    void OnOkButton();
};

// The document's iterator command: the sheet on the document when it validates, else the first failing
// check's message. True when the sheet closed with OK.
bool RunIterators(CCorvaneDoc* pDoc);
