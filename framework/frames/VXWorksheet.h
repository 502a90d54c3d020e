// VXWorksheet: an MDI child frame that is a sheet of its workbook: it joins the workbook's tab row when its
// frame is loaded (with the 16 by 16 icon of its resource id) and leaves it when its window goes; title,
// visibility and menu changes repaint its tab.
#pragma once

#include "frames/VXMDIChildWnd.h"

class VXWorkbook;

class VXWorksheet : public VXMDIChildWnd {
    DECLARE_DYNCREATE(VXWorksheet)

public:
    VXWorksheet();

    // The MDI frame this sheet lives in; it must be a workbook.
    VXWorkbook* GetWorkbook() const;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt) override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    HICON m_hTabIcon;     // the tab's icon; kept for the sheet's lifetime
    int m_nTabPos;        // index in the workbook's sheet array
    BOOL m_bTabPressed;   // the activating mouse button is down over the tab

protected:
    afx_msg void OnDestroy();
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()
};
