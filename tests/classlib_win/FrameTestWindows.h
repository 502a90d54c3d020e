// Frames and bars shared by the frame, document/view and printing tests.
#pragma once

#include "TestWindows.h"
#include "classlib/win/ControlBar.h"
#include "classlib/win/DockContext.h"
#include "classlib/win/DockState.h"
#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/MDI.h"
#include "classlib/win/MiniFrame.h"
#include "classlib/win/Splitter.h"
#include "frames_test_ids.h"

// A bar of fixed thickness and length; stretched bars span the frame.
class CFixedBar : public CControlBar {
public:
    CFixedBar(int thickness, int length = 100) : m_thickness(thickness), m_length(length) {}
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override
    {
        if (bHorz)
            return CSize(bStretch ? 32767 : m_length, m_thickness);
        return CSize(m_thickness, bStretch ? 32767 : m_length);
    }
    BOOL CreateBar(CWnd* pParent, DWORD dwStyle, UINT nID, LPCTSTR lpszName = "Bar")
    {
        return Create(NULL, lpszName, WS_CHILD | WS_VISIBLE | dwStyle, CRect(0, 0, 0, 0), pParent, nID);
    }

private:
    int m_thickness;
    int m_length;
};

// Where a child sits in its parent's client area.
inline CRect RectInParent(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    ::MapWindowPoints(NULL, ::GetParent(pWnd->m_hWnd), reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

inline CRect RectInParent(HWND hWnd)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    ::MapWindowPoints(NULL, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

// Sizes a top-level frame so that its client area is exactly width x height.
inline void SetClientSize(CWnd* pFrame, int width, int height)
{
    CRect rect(0, 0, width, height);
    ::AdjustWindowRectEx(&rect, pFrame->GetStyle(), ::GetMenu(pFrame->m_hWnd) != NULL, pFrame->GetExStyle());
    pFrame->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    CRect client;
    pFrame->GetClientRect(&client);
    // A menu bar may wrap: correct by what is still missing.
    if (client.Height() != height || client.Width() != width)
        pFrame->SetWindowPos(nullptr, 0, 0, rect.Width() + width - client.Width(),
                             rect.Height() + height - client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Makes a frame the application's main window for the life of the object (idle updates go to it).
class MainWindowScope {
public:
    explicit MainWindowScope(CWnd* pWnd) : m_pOld(AfxGetApp()->m_pMainWnd) { AfxGetApp()->m_pMainWnd = pWnd; }
    ~MainWindowScope() { AfxGetApp()->m_pMainWnd = m_pOld; }
    MainWindowScope(const MainWindowScope&) = delete;
    MainWindowScope& operator=(const MainWindowScope&) = delete;

private:
    CWnd* m_pOld;
};
