#include "PaneWindows_win.h"

#include "shell/Assert.h"

IMPLEMENT_DYNCREATE(CSplitterPaneTabWnd, VXTabWnd)
IMPLEMENT_DYNCREATE(CPistoraSplitterWnd, CSplitterWnd)

CSplitterPaneTabWnd::~CSplitterPaneTabWnd()
{
    // The frame deletes its panes only after their windows are gone.
    if (m_hWnd != NULL)
        AssertFailed(__FILE__, __LINE__);
}

BOOL CSplitterPaneTabWnd::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return VXTabWnd::Create(pParentWnd, dwStyle | kPaneStyle, nID);
}

BEGIN_MESSAGE_MAP(CPistoraSplitterWnd, CSplitterWnd)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

BOOL CPistoraSplitterWnd::OnMouseWheel(UINT, short, CPoint)
{
    return TRUE;
}
