// The windows a child frame is built from: CSplitterPaneTabWnd, a tab window that lives in a splitter
// cell with both shared scroll bars, and CPistoraSplitterWnd, a static splitter that ignores the mouse
// wheel.
#pragma once

#include "classlib/win/Splitter.h"
#include "tabs/VXTabWnd.h"

class CSplitterPaneTabWnd : public VXTabWnd {
    DECLARE_DYNCREATE(CSplitterPaneTabWnd)

public:
    // Both shared scroll bars and the strip's placement code 2 with bit 0x10.
    static constexpr DWORD kPaneStyle = 0x300012;

    ~CSplitterPaneTabWnd() override;

    using VXTabWnd::Create;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) override;
};

class CPistoraSplitterWnd : public CSplitterWnd {
    DECLARE_DYNCREATE(CPistoraSplitterWnd)

protected:
    // The wheel never scrolls the panes: consumed here.
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()
};
