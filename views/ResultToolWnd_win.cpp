// The tool windows' shared window class, creation, self-deletion and paint set-up.
#include "ResultToolWnd_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "classlib/win/MDI.h"

#include <algorithm>

namespace {

const int kToolWindowTop = 100;
const int kFontPoints = 80;  // tenths of a point

}  // namespace

// The brush must exist before CreateIn, which registers the window class with it as the
// background.
CResultToolWnd::CResultToolWnd(COLORREF background) { m_BkBrush.CreateSolidBrush(background); }

CCorvaneDoc* CResultToolWnd::GetActiveCorvaneDoc()
{
    // Each failed step returns null, so a paint with no Corvane document open can draw nothing
    // instead of failing.
    auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!pMain || !pMain->GetSafeHwnd())
        return nullptr;
    CMDIChildWnd* pChild = pMain->MDIGetActive();
    if (!pChild)
        return nullptr;
    CDocument* pDoc = pChild->GetActiveDocument();
    return pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)) ? static_cast<CCorvaneDoc*>(pDoc) : nullptr;
}

void CResultToolWnd::CreateIn(CFrameWnd* pMainFrame, const char* title, int left, int width, int height)
{
    FAIL_IF(!pMainFrame || !pMainFrame->GetSafeHwnd());
    // AfxRegisterWndClass names a class for each combination of style, cursor and brush, so
    // windows with different backgrounds get different classes.
    LPCTSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(NULL, IDC_ARROW),
                                              static_cast<HBRUSH>(m_BkBrush.GetSafeHandle()));
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    // The main frame is the parent, so the tool window lives inside the frame. Its top is always
    // kToolWindowTop.
    FAIL_IF(!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass, title, style, left, kToolWindowTop,
                      width, height, pMainFrame->GetSafeHwnd(), 0));
    BringWindowToTop();
    CClientDC dc(this);
    // The font is made after the window exists, because its client DC converts the point size to
    // pixels.
    m_Font.CreatePointFont(kFontPoints, "MS Sans Serif", &dc);
}

void CResultToolWnd::GrowClientTo(int width, int height)
{
    CRect client, window;
    GetClientRect(&client);
    GetWindowRect(&window);
    // For 200 x 100 requested against a 180 x 120 client area, dx is 20 and dy is 0. The window
    // widens by 20 and its height stays. It never shrinks.
    const int dx = std::max(width - client.Width(), 0), dy = std::max(height - client.Height(), 0);
    if (dx > 0 || dy > 0)
        SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The object must come from new, as Open in ResultWindows does. No pointer to it may be used after
// destruction.
void CResultToolWnd::PostNcDestroy() { delete this; }

CResultToolWnd::CPaintText::CPaintText(CDC& dc, CFont& font) : m_dc(dc)
{
    dc.SetMapMode(MM_TEXT);
    dc.SetBkMode(TRANSPARENT);
    m_pOldPen = dc.SelectStockObject(BLACK_PEN);
    m_pOldFont =
        font.GetSafeHandle() ? static_cast<CGdiObject*>(dc.SelectObject(&font)) : dc.SelectStockObject(SYSTEM_FONT);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    // Clamping to 1 keeps h and cw from ever being zero.
    h = metrics.tmHeight > 0 ? metrics.tmHeight : 1;
    cw = metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 1;
}

CResultToolWnd::CPaintText::~CPaintText()
{
    m_dc.SelectObject(m_pOldFont);
    m_dc.SelectObject(m_pOldPen);
}

int CResultToolWnd::CPaintText::Width(const char* text) const
{
    return m_dc.GetTextExtent(text, static_cast<int>(strlen(text))).cx;
}

void CResultToolWnd::CPaintText::Text(int x, int y, const char* text) const
{
    m_dc.TextOut(x, y, text, static_cast<int>(strlen(text)));
}

void CResultToolWnd::CPaintText::Rule(int x1, int x2, int y) const
{
    m_dc.MoveTo(x1, y);
    m_dc.LineTo(x2, y);
}
