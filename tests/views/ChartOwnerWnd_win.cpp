// The test window that owns charts.
#include "ChartOwnerWnd.h"

BEGIN_MESSAGE_MAP(CChartOwnerWnd, CWnd)
    ON_MESSAGE(WM_CHART_DRAWN, OnChartDrawn)
END_MESSAGE_MAP()

BOOL CChartOwnerWnd::CreateOwner()
{
    LPCTSTR cls = AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_WINDOW + 1));
    return CreateEx(0, cls, "chart owner", WS_OVERLAPPEDWINDOW, 0, 0, 460, 360, NULL, NULL);
}

// wParam names the chart that drew, and lParam points to its ChtDrawnInfo. The overlay draws into
// that DC while the message is being handled.
LRESULT CChartOwnerWnd::OnChartDrawn(WPARAM wParam, LPARAM lParam)
{
    ++drawn;
    drawnBy = reinterpret_cast<HWND>(wParam);
    drawnDC = reinterpret_cast<const ChtDrawnInfo*>(lParam)->m_hDC;
    if (overlay)
        overlay(drawnDC);
    return 1;
}
