// VXOwnerDrawButton: the base of the framework's self-painting push buttons. The face is composed
// off-screen (frame, contents, engraved disabled look) and copied in one transfer; subclasses supply
// the contents and the focus rectangle's shape.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXOwnerDrawButton : public CButton {
    DECLARE_DYNAMIC(VXOwnerDrawButton)

public:
    VXOwnerDrawButton();
    ~VXOwnerDrawButton() override;

    // Colours shared by every owner-drawn button, reloaded by each constructor and on a system colour change.
    static COLORREF m_clrFace;             // COLOR_BTNFACE: background, focus background, mask transparency
    static COLORREF m_clrHighlight;        // COLOR_BTNHIGHLIGHT: light edges, embossed highlight
    static COLORREF m_clrShadow;           // COLOR_BTNSHADOW: dark edges, embossed shadow
    static COLORREF m_clrFrame;            // COLOR_WINDOWFRAME: outer edge, old-look outline
    static COLORREF m_clrSeparatorShadow;  // COLOR_BTNSHADOW: the colour-well button's separator
    static void ReloadButtonColors();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Takes over the dialog's push button nID, which must carry BS_OWNERDRAW in its template.
    virtual BOOL AttachButton(UINT nID, CWnd* pParentWnd);
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void OnClicked();
    // BM_SETSTYLE lands here: bits are only added, so the button stays owner-drawn.
    virtual LRESULT SetButtonStyle(UINT nStyle, BOOL bRedraw);

    BOOL IsNewLook() const { return m_bNewLook; }

protected:
    virtual void PreDrawItem(CDC* pScreenDC, CDC* pDrawDC);
    // Fills the face and draws the frame; returns the rectangle left for the contents.
    virtual CRect DrawFrame(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void PostDrawItem(CDC* pScreenDC, CDC* pDrawDC);
    // Engraves the face: every pixel that is neither face nor highlight becomes a shadow line with a
    // highlight one pixel below and to the right.
    virtual void DrawDisabled(CDC* pDC, int nWidth, int nHeight);
    virtual void DrawFocusRect(CDC* pDC, LPRECT lpRect) = 0;
    virtual void DrawFocus(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void DrawContents(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, LPRECT lpRect) = 0;

    afx_msg void OnSysColorChange();
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // TRUE on Windows 4 and later: the frame without outline and a focus rectangle inset by one.
    BOOL m_bNewLook;

    // True when a left button release at point ends a click of this button (inside, pushed, captured).
    BOOL IsClickRelease(CPoint point) const;

private:
    void DrawOutline(CDC* pDC, const CRect& r);
};
