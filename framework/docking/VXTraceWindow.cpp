// A debug description of a window and its parent chain.
#include "docking/VXTraceWindow.h"

namespace {

// The buffer holds a caption of up to 255 characters plus its terminator; a longer caption is cut
// short.
const int VX_TRACE_CAPTION_MAX = 255;

// The framework class of the window's object, or "???" for a window the framework does not own.
CString ObjectClassName(HWND hWnd)
{
    // FromHandlePermanent looks only in the permanent handle map, so it never makes a temporary
    // wrapper whose class would just read CWnd.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL)
        return "???";
    return pWnd->GetRuntimeClass()->m_lpszClassName;
}

}  // namespace

CString VXWindowChain(HWND hWnd, int nMaxChars)
{
    CString strChain;
    // The walk climbs with GetParent until it returns NULL; for an owned top-level window
    // GetParent yields the owner, so the chain can go on past it.
    for (HWND h = hWnd; h != NULL; h = ::GetParent(h)) {
        CString strName = ObjectClassName(h);
        if (!strChain.IsEmpty())
            strName = ":" + strName;
        // The length check counts the ":" separator. With nMaxChars 10, "CFrameWnd" (9) fits, but
        // ":CWnd" would make 14, so the result is "CFrameWnd...".
        if (strChain.GetLength() + strName.GetLength() > nMaxChars) {
            strChain += "...";
            break;
        }
        strChain += strName;
    }
    return strChain;
}

CString VXFormatWindowTrace(LPCTSTR lpszPrefix, HWND hWnd, LPCTSTR lpszSuffix)
{
    LPCTSTR lpszPre = lpszPrefix != NULL ? lpszPrefix : "";
    LPCTSTR lpszPost = lpszSuffix != NULL ? lpszSuffix : "";
    CString strLine;
    // A NULL handle gives only the prefix, "null" and the suffix, with no caption or chain.
    if (hWnd == NULL) {
        strLine.Format("%snull%s", lpszPre, lpszPost);
        return strLine;
    }
    char szCaption[VX_TRACE_CAPTION_MAX + 1] = "";
    ::GetWindowTextA(hWnd, szCaption, VX_TRACE_CAPTION_MAX + 1);
    CString strChain = VXWindowChain(hWnd);
    strLine.Format("%s<hwnd=0x%lx, caption='%s', winchain='%s'>%s", lpszPre,
                   (unsigned long)(ULONG_PTR)hWnd, szCaption, (LPCTSTR)strChain, lpszPost);
    return strLine;
}

void TraceWindow(std::ostream* pStream, LPCTSTR lpszPrefix, HWND hWnd, LPCTSTR lpszSuffix)
{
    CString strLine = VXFormatWindowTrace(lpszPrefix, hWnd, lpszSuffix);
    if (pStream != NULL)
        *pStream << (LPCTSTR)strLine;
    else
        AfxTraceText(strLine);
}

void TraceWindow(std::ostream* pStream, LPCTSTR lpszPrefix, const CWnd* pWnd, LPCTSTR lpszSuffix)
{
    // A NULL object maps to a NULL handle and so to the "null" line; GetSafeHwnd also gives NULL
    // for an object that has no window.
    TraceWindow(pStream, lpszPrefix, pWnd != NULL ? pWnd->GetSafeHwnd() : (HWND)NULL, lpszSuffix);
}
