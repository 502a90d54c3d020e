// VXSplashWnd: a bitmap resource shown in a borderless window centred on the screen, closed by its
// timer, a key or a click, or the application; it deletes itself when its window is destroyed.
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "image/VXImage.h"

// Id of the display timer.
const UINT_PTR VX_SPLASH_TIMER_ID = 1245;

// Top-left corner that centres a bitmap on a screen.
CPoint VXSplashPosition(int cxScreen, int cyScreen, int cxBitmap, int cyBitmap);

class VXSplashWnd : public CWnd {
public:
    // The object must be made with new: it deletes itself after its window is destroyed.
    VXSplashWnd(UINT nBitmapID, UINT nDisplayTime, BOOL bStayUntilClosed = FALSE, BOOL bTopmost = FALSE);
    ~VXSplashWnd() override;

    using CWnd::Create;
    // Creates the window for pParentWnd (or the main window); without either, under a hidden owner
    // window. When creation fails the object is still the caller's to delete.
    virtual BOOL Create(CWnd* pParentWnd = NULL, DWORD dwStyle = WS_POPUP | WS_VISIBLE, DWORD dwExStyle = 0);
    // Only before Create: the window gets this title and a task-bar button.
    virtual void SetTitle(LPCTSTR lpszTitle);
    virtual void Dismiss();
    virtual void RestartTimer();
    virtual void SetDisplayTime(UINT nMilliseconds);
    virtual void SetModal(BOOL bModal);
    virtual void SetTopmost(BOOL bTopmost);
    virtual void SetCloseOnClick(BOOL bCloseOnClick);
    // Called after the picture has been painted, for a derived class to draw over it.
    virtual void OnDrawSplash(CDC* pDC, const CRect& rcClient);

    CPalette* SetPalette(CPalette* pPalette);

    // Closes the splash whose window this is, when it still exists. Code that may run after the splash
    // has closed itself (its timer, a click) keeps the window handle and closes through this, never
    // through a pointer to the object, which is gone with its window.
    static BOOL CloseSplash(HWND hWndSplash);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PostNcDestroy() override;
    BOOL RealizeSplashPalette(BOOL bForceBackground);

    afx_msg void OnPaint();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

    // CWnd::m_hWndOwner holds the hidden owner window this splash created, or NULL.
    CWnd* m_pParentWnd;
    HWND m_hWndParent;          // checked with IsWindow before the parent is touched again
    BOOL m_bCloseOnClick;
    BOOL m_bModal;
    UINT_PTR m_nTimerID;
    BOOL m_bTopmost;
    int m_cyBitmap;
    int m_cxBitmap;
    BOOL m_bStayUntilClosed;
    UINT m_nDisplayTime;
    WORD m_nBitmapID;
    BOOL m_bCustomTitle;
    CString m_strTitle;
    VXDib m_dib;
    CPalette* m_pPalette;
};
