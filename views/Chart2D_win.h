// CChart2D: a chart of the charting library in a child window of its class "Chart2DWnd", with the chart
// handle bound to it. Its owner sets the chart's properties and data through the handle.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include "chart2d.h"

class CChart2D : public CWnd {
    DECLARE_DYNAMIC(CChart2D)

public:
    CChart2D();
    // Destroys the window, then the chart.
    ~CChart2D() override;

    // Creates the child window and a chart bound to it. FALSE when the window cannot be created or the
    // library gives no chart; nothing is then left behind and m_hChart is 0.
    BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Notifications are never reflected back to the chart window.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CHT_CHART m_hChart;

private:
    using CWnd::Create;
};
