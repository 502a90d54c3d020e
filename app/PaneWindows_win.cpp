/*
 * Registers both pane windows for dynamic creation; the tab window always adds kPaneStyle to the
 * caller's style, and the splitter consumes every wheel message so its panes never scroll by it.
 */
#include "PaneWindows_win.h"

#include "shell/Assert.h"

IMPLEMENT_DYNCREATE(CSplitterPaneTabWnd, VXTabWnd)
IMPLEMENT_DYNCREATE(CPistoraSplitterWnd, CSplitterWnd)

CSplitterPaneTabWnd::~CSplitterPaneTabWnd()
{
    // The frame deletes its panes only after their windows are gone.
    FAIL_IF(m_hWnd != NULL);
}

BOOL CSplitterPaneTabWnd::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return VXTabWnd::Create(pParentWnd, dwStyle | kPaneStyle, nID);
}

BEGIN_MESSAGE_MAP(CPistoraSplitterWnd, CSplitterWnd)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

BOOL CPistoraSplitterWnd::OnMouseWheel(UINT, short, CPoint) { return TRUE; }
