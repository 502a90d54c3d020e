// The single-document frame: resources without a menu, and the drawn caption's messages ahead of the frame's.
#include "frames/VXFrameWnd.h"

IMPLEMENT_DYNCREATE(VXFrameWnd, CFrameWnd)

VXFrameWnd::VXFrameWnd() : m_nFrameMenuID(0), m_hMenuBarMenu(NULL), m_caption(this)
{
}

VXFrameWnd::~VXFrameWnd()
{
    if (m_hMenuBarMenu)
        ::DestroyMenu(m_hMenuBarMenu);
}

BOOL VXFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    m_nFrameMenuID = nIDResource;

    // A frame whose id has no menu resource is created without a menu instead of failing.
    HMENU hProbe = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    const BOOL bHasMenu = hProbe != NULL;
    if (hProbe)
        ::DestroyMenu(hProbe);

    CString strFull;
    strFull.LoadString(nIDResource);
    AfxExtractSubString(m_strTitle, strFull, 0);
    LPCTSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    if (!Create(lpszClass, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd,
                bHasMenu ? MAKEINTRESOURCE(nIDResource) : NULL, 0, pContext))
        return FALSE;
    m_hMenuDefault = ::GetMenu(m_hWnd);
    m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

HMENU VXFrameWnd::GetMenuForResource(UINT nIDResource)
{
    if (m_hMenuBarMenu && nIDResource == m_nFrameMenuID)
        return m_hMenuBarMenu;
    return NULL;
}

BOOL VXFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (m_caption.OnWndMsg(message, wParam, lParam, pResult))
        return TRUE;
    return CFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
}
