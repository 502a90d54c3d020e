// The splash window.
#include "image/VXSplashWnd.h"

#include "image/SplashRes.h"

namespace {

// Returns the string resource nID, or lpszDefault when the resource cannot be loaded.
CString LoadTitle(UINT nID, LPCTSTR lpszDefault)
{
    CString str;
    if (!str.LoadString(nID))
        str = lpszDefault;
    return str;
}

}  // namespace

// Halves the spare room on each axis, with integer division truncating toward zero. For example, a
// 1920 x 1080 screen and a 400 x 300 bitmap give (760, 390); a bitmap larger than the screen gives
// negative coordinates.
CPoint VXSplashPosition(int cxScreen, int cyScreen, int cxBitmap, int cyBitmap)
{
    return CPoint((cxScreen - cxBitmap) / 2, (cyScreen - cyBitmap) / 2);
}

BEGIN_MESSAGE_MAP(VXSplashWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_PALETTECHANGED()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_TIMER()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

VXSplashWnd::VXSplashWnd(UINT nBitmapID, UINT nDisplayTime, BOOL bStayUntilClosed, BOOL bTopmost)
    : m_pParentWnd(NULL), m_hWndParent(NULL), m_bCloseOnClick(TRUE), m_bModal(FALSE), m_nTimerID(0),
      m_bTopmost(bTopmost), m_cyBitmap(0), m_cxBitmap(0), m_bStayUntilClosed(bStayUntilClosed),
      m_nDisplayTime(nDisplayTime), m_nBitmapID((WORD)nBitmapID), m_bCustomTitle(FALSE), m_pPalette(NULL)
{
}

// Destroys the hidden owner window that Create made, unless it is already gone. A splash that has
// a parent or main window never has one.
VXSplashWnd::~VXSplashWnd()
{
    if (m_hWndOwner != NULL && ::IsWindow(m_hWndOwner))
        ::DestroyWindow(m_hWndOwner);
}

BOOL VXSplashWnd::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    ASSERT(m_hWnd == NULL);
    ASSERT(!((dwStyle & WS_POPUP) && (dwStyle & WS_CHILD)));
    // The caller's styles can never make the splash itself a tool window; only the hidden owner
    // gets that style.
    dwExStyle &= ~WS_EX_TOOLWINDOW;
    // CS_CLASSDC gives all windows of this class one shared device context.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_CLASSDC);
    ASSERT(lpszClass != NULL);
    if (m_hWnd != NULL || lpszClass == NULL)
        return FALSE;

    // The owner is chosen in this order: the given parent, then the main window, then a hidden
    // tool-window owner. The hidden owner is skipped when a custom title was set, because that
    // splash wants its own task-bar button.
    HWND hWndOwner = NULL;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pParentWnd != NULL && pParentWnd->m_hWnd != NULL) {
        m_pParentWnd = pParentWnd;
    } else if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL) {
        m_pParentWnd = pMainWnd;
    } else if (!m_bCustomTitle) {
        // Without an owner of its own the splash would get a task-bar button.
        m_hWndOwner = ::CreateWindowEx(WS_EX_TOOLWINDOW, lpszClass,
                                       LoadTitle(IDS_VXSPLASHWNDPARENT, "VXSplashWndParent"), WS_POPUP, 0, 0, 0,
                                       0, NULL, NULL, AfxGetInstanceHandle(), NULL);
        hWndOwner = m_hWndOwner;
        // A splash under the hidden owner is always kept above other windows.
        dwExStyle |= WS_EX_TOPMOST;
    }
    // The parent's handle is kept so that SetModal and OnClose can check it with IsWindow before
    // touching the parent.
    if (m_pParentWnd != NULL) {
        m_hWndParent = m_pParentWnd->m_hWnd;
        hWndOwner = m_hWndParent;
    }

    // LR_CREATEDIBSECTION keeps the resource's own depth and colours instead of converting to the
    // display's format, so CreateFromBitmap sees them.
    HBITMAP hBitmap = static_cast<HBITMAP>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(m_nBitmapID),
                                                       IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT(hBitmap != NULL);
    // On failure the hidden owner is destroyed so that nothing is left behind. The object itself
    // stays the caller's to delete.
    if (hBitmap == NULL) {
        TRACE("ERROR: VXSplashWnd could not load bitmap resource %u\n", (UINT)m_nBitmapID);
        if (m_hWndOwner != NULL)
            ::DestroyWindow(m_hWndOwner);
        m_hWndOwner = NULL;
        return FALSE;
    }
    CBitmap bitmap;
    bitmap.Attach(hBitmap);
    BITMAP bm;
    bitmap.GetBitmap(&bm);
    m_cxBitmap = bm.bmWidth;
    m_cyBitmap = bm.bmHeight;
    // The window is exactly the bitmap's size and is centred on the primary screen.
    CPoint pt = VXSplashPosition(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), m_cxBitmap,
                                 m_cyBitmap);

    if (m_bTopmost)
        dwExStyle |= WS_EX_TOPMOST;
    CString strTitle;
    if (m_bCustomTitle) {
        strTitle = m_strTitle;
        // WS_EX_APPWINDOW gives the splash a task-bar button even though it has an owner.
        dwExStyle |= WS_EX_APPWINDOW;
    } else {
        strTitle = LoadTitle(IDS_VXSPLASHWND, "VXSplashWnd");
    }
    // Shown only once the picture is in place, so that the first paint has it.
    BOOL bCreated = CreateEx(dwExStyle, lpszClass, strTitle, dwStyle & ~WS_VISIBLE, pt.x, pt.y, m_cxBitmap,
                             m_cyBitmap, hWndOwner, (HMENU)0);
    ASSERT(bCreated);
    // The same cleanup as for a missing bitmap.
    if (!bCreated) {
        if (m_hWndOwner != NULL)
            ::DestroyWindow(m_hWndOwner);
        m_hWndOwner = NULL;
        return FALSE;
    }
    {
        // The image is captured through this window's own DC, so the capture matches the display
        // the splash is on.
        CClientDC dc(this);
        m_dib.CreateFromBitmap(&dc, &bitmap);
    }
    // After the capture, painting uses only m_dib, so the resource bitmap is released here.
    bitmap.DeleteObject();
    // The window now exists, so SetPalette realizes the image's palette at once.
    SetPalette(m_dib.GetPalette());
    // A splash that stays until closed gets no timer; SetDisplayTime can start one later.
    if (!m_bStayUntilClosed) {
        m_nTimerID = SetTimer(VX_SPLASH_TIMER_ID, m_nDisplayTime);
        ASSERT(m_nTimerID != 0);
    }
    if (dwStyle & WS_VISIBLE) {
        ShowWindow(SW_SHOW);
        UpdateWindow();
    }
    return TRUE;
}

// Create reads m_bCustomTitle, so a title set after Create would have no effect; the call is then
// ignored.
void VXSplashWnd::SetTitle(LPCTSTR lpszTitle)
{
    ASSERT(m_hWnd == NULL);
    if (m_hWnd != NULL)
        return;
    m_bCustomTitle = TRUE;
    m_strTitle = lpszTitle;
}

// Without a window the value is only stored, and Create applies it.
void VXSplashWnd::SetTopmost(BOOL bTopmost)
{
    m_bTopmost = bTopmost;
    if (m_hWnd != NULL)
        ::SetWindowPos(m_hWnd, bTopmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

void VXSplashWnd::SetCloseOnClick(BOOL bCloseOnClick)
{
    m_bCloseOnClick = bCloseOnClick;
}

// While modal, the parent is disabled and the splash is explicitly enabled so that it still takes
// input. OnClose enables the parent again. Nothing happens when there is no live parent.
void VXSplashWnd::SetModal(BOOL bModal)
{
    ASSERT(::IsWindow(m_hWnd));
    if (m_hWndParent != NULL && ::IsWindow(m_hWndParent)) {
        m_bModal = bModal;
        ::EnableWindow(m_hWndParent, !bModal);
        EnableWindow(TRUE);
    }
}

void VXSplashWnd::SetDisplayTime(UINT nMilliseconds)
{
    ASSERT(::IsWindow(m_hWnd));
    if (!::IsWindow(m_hWnd))
        return;
    m_nDisplayTime = nMilliseconds;
    // SetTimer with the same id replaces a running timer, so the countdown starts again from
    // nMilliseconds.
    m_nTimerID = SetTimer(VX_SPLASH_TIMER_ID, nMilliseconds);
    ASSERT(m_nTimerID != 0);
    // Once a display time is set, the splash closes on its own and, with close-on-click, on a key
    // or click.
    m_bStayUntilClosed = FALSE;
}

// This also turns off stay-until-closed, like any SetDisplayTime call.
void VXSplashWnd::RestartTimer()
{
    SetDisplayTime(m_nDisplayTime);
}

void VXSplashWnd::Dismiss()
{
    ASSERT(::IsWindow(m_hWnd));
    // SendMessage returns only after OnClose has destroyed the window and deleted this object, so
    // the caller must not use the pointer afterwards.
    if (::IsWindow(m_hWnd))
        SendMessage(WM_CLOSE);
}

BOOL VXSplashWnd::CloseSplash(HWND hWndSplash)
{
    if (hWndSplash == NULL || !::IsWindow(hWndSplash))
        return FALSE;
    // FromHandlePermanent finds only windows attached to a CWnd object. The dynamic_cast rejects
    // any window that is not a splash, so no other window is closed.
    VXSplashWnd* pSplash = dynamic_cast<VXSplashWnd*>(CWnd::FromHandlePermanent(hWndSplash));
    if (pSplash == NULL)
        return FALSE;
    ::SendMessage(hWndSplash, WM_CLOSE, 0, 0);
    return TRUE;
}

void VXSplashWnd::OnDrawSplash(CDC*, const CRect&)
{
}

// Returns the previous palette; the new one is realized in the foreground when the window exists.
CPalette* VXSplashWnd::SetPalette(CPalette* pPalette)
{
    CPalette* pOld = m_pPalette;
    m_pPalette = pPalette;
    if (m_hWnd != NULL)
        RealizeSplashPalette(FALSE);
    return pOld;
}

BOOL VXSplashWnd::RealizeSplashPalette(BOOL bForceBackground)
{
    if (m_pPalette == NULL || m_pPalette->m_hObject == NULL)
        return FALSE;
    CClientDC dc(this);
    // The palette is selected only long enough to realize it, then the DC's old palette is put
    // back.
    CPalette* pOld = dc.SelectPalette(m_pPalette, bForceBackground);
    UINT nChanged = dc.RealizePalette();
    if (pOld != NULL)
        dc.SelectPalette(pOld, TRUE);
    // A repaint is needed only when realizing changed system palette entries. The result is what
    // OnQueryNewPalette reports to Windows.
    if (nChanged != 0) {
        Invalidate(TRUE);
        return TRUE;
    }
    return FALSE;
}

BOOL VXSplashWnd::OnQueryNewPalette()
{
    return RealizeSplashPalette(FALSE);
}

void VXSplashWnd::OnPaletteChanged(CWnd* pFocusWnd)
{
    HWND hWndChanged = pFocusWnd->GetSafeHwnd();
    // A change caused by this window or its child is ignored; realizing again would start an
    // endless realize-and-repaint loop.
    if (hWndChanged == m_hWnd || ::IsChild(m_hWnd, hWndChanged))
        return;
    RealizeSplashPalette(TRUE);
}

void VXSplashWnd::OnPaint()
{
    CPaintDC dc(this);
    CPalette* pOld = NULL;
    // In the paint DC the palette is selected as a background palette.
    if (m_pPalette != NULL && m_pPalette->m_hObject != NULL) {
        pOld = dc.SelectPalette(m_pPalette, TRUE);
        dc.RealizePalette();
    }
    // The image is drawn at 1:1 from the window's top-left corner, only once it has both a header
    // and pixels.
    if (m_dib.m_lpHeader != NULL && m_dib.m_lpBits != NULL)
        m_dib.StretchDIBits(&dc, 0, 0, m_dib.GetWidth(), m_dib.GetHeight(), 0, 0, m_dib.GetWidth(),
                            m_dib.GetHeight(), m_dib.m_lpBits, reinterpret_cast<BITMAPINFO*>(m_dib.m_lpHeader),
                            DIB_RGB_COLORS, SRCCOPY);
    if (pOld != NULL)
        dc.SelectPalette(pOld, TRUE);
    // OnDrawSplash runs after the palette has been restored, over the finished picture.
    CRect rcClient;
    GetClientRect(&rcClient);
    OnDrawSplash(&dc, rcClient);
}

void VXSplashWnd::OnTimer(UINT_PTR nIDEvent)
{
    // Timers with other ids go to the base class.
    if (nIDEvent != VX_SPLASH_TIMER_ID) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // One close request per display time, however many ticks are queued.
    KillTimer(VX_SPLASH_TIMER_ID);
    m_nTimerID = 0;
    // Posting lets this handler return before the window is destroyed and the object deleted.
    PostMessage(WM_CLOSE);
}

BOOL VXSplashWnd::PreTranslateMessage(MSG* pMsg)
{
    // The message is swallowed by returning TRUE and closes the splash only when it may close
    // itself and close-on-click is on.
    if (!m_bStayUntilClosed && m_bCloseOnClick) {
        switch (pMsg->message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
            PostMessage(WM_CLOSE);
            return TRUE;
        default:
            break;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void VXSplashWnd::OnClose()
{
    if (m_nTimerID != 0) {
        KillTimer(VX_SPLASH_TIMER_ID);
        m_nTimerID = 0;
    }
    // The hidden owner is closed by a posted message; the destructor destroys it if it is still
    // there.
    if (m_hWndOwner != NULL && ::IsWindow(m_hWndOwner))
        ::PostMessage(m_hWndOwner, WM_CLOSE, 0, 0);
    // The parent is enabled before the splash is destroyed, so it can be activated when the splash
    // goes.
    if (m_bModal && m_hWndParent != NULL && ::IsWindow(m_hWndParent))
        ::EnableWindow(m_hWndParent, TRUE);
    // Destroys the window; PostNcDestroy deletes this object, so nothing follows.
    Default();
}

// The splash window and its object end together; no code may use the object after its window is
// destroyed.
void VXSplashWnd::PostNcDestroy()
{
    delete this;
}
