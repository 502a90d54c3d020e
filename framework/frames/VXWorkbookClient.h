// VXWorkbookClient: subclasses a workbook's MDI client window to keep it inset by four margins (the room
// for the sheet tabs and the border) and to tell the workbook after every MDI menu change, which is after
// every change of the active child.
#pragma once

#include "classlib/win/ClassLibWin.h"

// Sent by the client to its parent workbook after an MDI menu change or a refresh request (0, 0).
#define WM_WORKBOOKSYNC (WM_USER + 1101)
// Sent by a sheet to the MDI client (-1, -1): report a change without touching the MDI menu.
#define WM_WORKBOOKREFRESH (WM_USER + 1102)

class VXWorkbookClient : public CWnd {
    DECLARE_DYNCREATE(VXWorkbookClient)

public:
    VXWorkbookClient();

    // Note the order: left, right, top, bottom. Margins are 0 or more.
    void SetMargins(int nLeft, int nRight, int nTop, int nBottom);
    void GetMargins(int& nLeft, int& nRight, int& nTop, int& nBottom) const;
    const CRect& GetMarginRect() const { return m_margins; }

    // The layout's rectangle for the client, moved in by the margins before the usual border adjustment.
    void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    CRect m_margins;  // left, top, right, bottom

    afx_msg LRESULT OnMDISetMenu(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
