// VXControlBarWorksheet: a sheet that hosts one control bar floated inside the workbook's MDI area. The bar
// sits in an embedded floating dock bar; the sheet follows the bar's size and title, remembers where it
// floats, and closing it hides the bar instead of destroying the sheet.
#pragma once

#include "docking/VXDockBar.h"
#include "frames/VXWorksheet.h"

class VXControlBarWorksheet : public VXWorksheet {
    DECLARE_DYNCREATE(VXControlBarWorksheet)

public:
    VXControlBarWorksheet();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    VXDockBar m_wndDockBar;  // floating, inside an MDI child; never deleted by its window

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()
};
