// CNumericEditCtrl: the edit control of every numeric dialog field. It lets through only the
// characters of a signed decimal number and beeps at any other; a typed comma becomes a point.
// Owners keep one as a member and attach it to the dialog's edit item with SubclassDlgItem.
#pragma once

#include "classlib/win/ClassLibWin.h"

class CNumericEditCtrl : public CEdit {
public:
    CNumericEditCtrl() = default;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
