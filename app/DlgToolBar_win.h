// CDlgToolBar: a toolbar that can sit in a dialog. At idle time its buttons follow the update handlers of
// the dialog that holds it instead of a frame's.
#pragma once

#include "toolbars/VXToolBar.h"

class CDlgToolBar : public VXToolBar {
protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM);
    DECLARE_MESSAGE_MAP()
};
