// CFormView: a view created from a dialog template; the template's size is its scroll size.
#include "classlib/win/DocView.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(LPCTSTR lpszTemplateName)
    : m_lpszTemplateName(lpszTemplateName), m_pCreateContext(nullptr), m_hWndFocus(NULL)
{
}

CFormView::CFormView(UINT nIDTemplate)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_pCreateContext(nullptr), m_hWndFocus(NULL)
{
}

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext)
{
    ASSERT(pParentWnd != nullptr && m_lpszTemplateName != nullptr);
    // The dialog manager does not pass the creation context on: OnCreate takes it from here.
    m_pCreateContext = pContext;
    if (!CreateDlg(m_lpszTemplateName, pParentWnd)) {
        TRACE("Warning: could not create the form view from its dialog template.\n");
        m_pCreateContext = nullptr;
        return FALSE;
    }
    m_pCreateContext = nullptr;
    CRect rectTemplate;
    GetWindowRect(&rectTemplate);
    SetScrollSizes(MM_TEXT, rectTemplate.Size());
    ModifyStyle(WS_BORDER | WS_CAPTION | WS_POPUP, WS_CHILD | WS_CLIPSIBLINGS);
    if (dwStyle & WS_BORDER)
        ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    SetDlgCtrlID((int)nID);
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

int CFormView::OnCreate(LPCREATESTRUCT lpcs)
{
    lpcs->lpCreateParams = m_pCreateContext;
    return CView::OnCreate(lpcs);
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    // The dialog manager would eat the frames' accelerators: they come first.
    for (CFrameWnd* pFrame = GetParentFrame(); pFrame; pFrame = pFrame->CWnd::GetParentFrame()) {
        if (pFrame->PreTranslateMessage(pMsg))
            return TRUE;
    }
    // Tab and arrow keys move between the form's controls, as in a dialog.
    return ::IsDialogMessage(m_hWnd, pMsg);
}

void CFormView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    if (m_hWndFocus && ::IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus)) {
        ::SetFocus(m_hWndFocus);
        return;
    }
    HWND hFirst = ::GetNextDlgTabItem(m_hWnd, NULL, FALSE);
    if (hFirst)
        ::SetFocus(hFirst);
}
