// The dialog toolbar's command update.
#include "DlgToolBar_win.h"

BEGIN_MESSAGE_MAP(CDlgToolBar, VXToolBar)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

LRESULT CDlgToolBar::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM)
{
    CControlBar::OnIdleUpdateCmdUI(disableIfNoHandler, 0);
    CWnd* parent = GetParent();
    if ((GetStyle() & WS_VISIBLE) && parent) {
        // The update route only needs a command target: the dialog stands where a frame would.
        OnUpdateCmdUI(reinterpret_cast<CFrameWnd*>(parent), static_cast<BOOL>(disableIfNoHandler));
    }
    return 0;
}
