// The chart window wrapper.
#include "Chart2D_win.h"

IMPLEMENT_DYNAMIC(CChart2D, CWnd)

CChart2D::CChart2D()
    : m_hChart(0)
{
}

CChart2D::~CChart2D()
{
    DestroyWindow();
    if (m_hChart)
        ChtDestroy(m_hChart);
}

BOOL CChart2D::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Called on every Create, so the window class exists before CWnd::Create asks for it.
    ChtRegisterWindowClass();
    if (!CWnd::Create(CHT_WINDOW_CLASS, lpszWindowName, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    m_hChart = ChtCreate();
    if (m_hChart && ChtAttachWindow(m_hChart, m_hWnd))
        return TRUE;
    // A chart the library gave but could not attach is destroyed together with the window.
    DestroyWindow();
    if (m_hChart)
        ChtDestroy(m_hChart);
    m_hChart = 0;
    return FALSE;
}

BOOL CChart2D::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}
