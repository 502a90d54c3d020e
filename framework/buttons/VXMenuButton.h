// VXMenuButton: a bitmap button with a small arrow that drops a popup menu under (or beside) itself.
// The chosen command goes to the button's dialog (or the frame of its view) as WM_COMMAND; the click
// that closes the menu on the button does not open it again.
#pragma once

#include "buttons/VXBitmapButton.h"

enum VXMenuDirection { VXMenuDown = 0, VXMenuRight = 1 };

class VXMenuButton : public VXBitmapButton {
    DECLARE_DYNAMIC(VXMenuButton)

public:
    VXMenuButton();
    ~VXMenuButton() override;

    using VXBitmapButton::AttachButton;
    using VXBitmapButton::Create;
    // The menu handle is used, not owned: it is detached, never destroyed, when the button goes.
    virtual BOOL AttachButton(UINT nID, CWnd* pParentWnd, HMENU hMenu, int nDirection);
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        HMENU hMenu, int nDirection);
    // Attaches the menu and stores the direction; returns the alignment for the caption and the arrow's
    // bitmap id in *pnBitmapID.
    virtual int PrepareMenu(LPCTSTR lpszCaption, HMENU hMenu, int nDirection, UINT* pnBitmapID);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void OnClicked() override;
    // Drops the menu and waits until it closes.
    void TrackMenu();

    void SetDirection(int nDirection);
    int GetDirection() const { return m_nDirection; }
    void SetMenu(HMENU hMenu);
    HMENU GetMenuHandle() const { return m_menu.m_hMenu; }
    BOOL IsRedrawAllowed() const { return m_bRedrawAllowed; }

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    void PostNcDestroy() override;
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CMenu m_menu;
    int m_nDirection;
    BOOL m_bRedrawAllowed;
};
