// The "Other..." push button inside a colour well: keeps the keyboard within the well (or its popup)
// and closes an enclosing popup when the focus leaves for another window.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXColorWell;

class VXWellOtherButton : public CButton {
    DECLARE_DYNAMIC(VXWellOtherButton)

public:
    VXWellOtherButton() = default;

protected:
    VXColorWell* GetWell() const;
    BOOL InPopup() const;

    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()
};
