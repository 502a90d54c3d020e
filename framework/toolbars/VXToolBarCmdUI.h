// VXToolBarCmdUI: the command-UI state of one button of a customisable toolbar: enabling sets or clears the
// disabled bit, checking sets the check-box bit with checked (1) or indeterminate (2). Only changed
// buttons are repainted.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXToolBarCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR) override {}
};
