// Helpers of the frame tests: readable rectangles in failure messages, and the shared drawing data put
// back as it was before the first dock bar, so that the tests do not depend on their order.
#pragma once

#include "classlib/win/WinApp.h"
#include "docking/VXAuxData.h"


#include <string>

// "(left, top, right, bottom)": compare rectangles through it for readable failures.
inline std::string RectText(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " + std::to_string(rect.right) +
           ", " + std::to_string(rect.bottom) + ")";
}

// The first dock bar of the program loads the sizer cursors into g_AuxData; a test that makes dock bars
// leaves them as it found them.
class AuxCursorScope {
public:
    AuxCursorScope() : m_hHorz(g_AuxData.hcurHSplitBar), m_hVert(g_AuxData.hcurVSplitBar) {}
    ~AuxCursorScope()
    {
        g_AuxData.hcurHSplitBar = m_hHorz;
        g_AuxData.hcurVSplitBar = m_hVert;
    }
    AuxCursorScope(const AuxCursorScope&) = delete;
    AuxCursorScope& operator=(const AuxCursorScope&) = delete;

private:
    HCURSOR m_hHorz;
    HCURSOR m_hVert;
};

// Makes a window the application's main window (the one idle updates and delayed layouts reach) for the
// life of the object.
class MainWindowScope {
public:
    explicit MainWindowScope(CWnd* pWnd) : m_pOld(AfxGetApp()->m_pMainWnd) { AfxGetApp()->m_pMainWnd = pWnd; }
    ~MainWindowScope() { AfxGetApp()->m_pMainWnd = m_pOld; }
    MainWindowScope(const MainWindowScope&) = delete;
    MainWindowScope& operator=(const MainWindowScope&) = delete;

private:
    CWnd* m_pOld;
};
