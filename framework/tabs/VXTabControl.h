// VXTabControl: the flat tab strip. Trapezoid tabs hang from a line along the top, overlapping by
// 5 pixels; when they do not fit, the row scrolls sideways with up to four buttons at the left end
// (first, left, right, last) that repeat while held. Ctrl- and Shift-clicks select several tabs.
#pragma once

#include "tabs/TabStripGeometry.h"
#include "tabs/VXTabControlBase.h"

// Style bits of the strip (low word of the window style): which scroll buttons it has.
#define VXTCS_LEFTRIGHT 0x0001  // LEFT and RIGHT
#define VXTCS_ALLBUTTONS 0x0002  // FIRST, LEFT, RIGHT and LAST

class VXTabControl : public VXTabControlBase {
    DECLARE_DYNAMIC(VXTabControl)

public:
    // Tab kinds, each with its font, pen, brush and text colour.
    enum { KIND_NORMAL = 0, KIND_SELECTED = 1, KIND_ACTIVE = 2, KIND_COUNT = 3 };

    VXTabControl();
    ~VXTabControl() override;

    void Initialize(DWORD dwStyle) override;
    void RecalcLayout() override;
    VXTab* InsertTab(int nTab, LPCTSTR lpszLabel, CWnd* pClient = NULL, DWORD dwExtra1 = 0,
                     DWORD dwExtra2 = 0) override;
    void ScrollToTab(int nTab) override;
    void InvalidateTab(int nTab) override;
    // Draws one tab with the kind's objects already selected into pDC.
    virtual void DrawTab(CDC* pDC, int nTab, CRgn* pRgn);
    // Replaces the font of a kind with a copy of pFont; FALSE (and the old font kept) when it fails.
    virtual BOOL SetTabFont(CFont* pFont, int nWhich, BOOL bRedraw = TRUE);

    void GetTabArea(CRect& rect) const;
    void GetButtonsRect(CRect& rect) const;
    void GetButtonRect(DWORD nButton, CRect& rect) const;
    void GetTabRgn(int nTab, CRgn* pRgn) const;
    CRect GetTabBox(int nTab) const;
    BOOL TabHitTest(int nTab, CPoint point) const;
    // The first tab whose region holds the point, or -1.
    int TabFromPoint(CPoint point) const;
    int GetLabelWidth(int nTab);
    // Paints the whole strip into pDC, limited to what meets rcClip (WM_PAINT and WM_PRINTCLIENT).
    void PaintStrip(CDC* pDC, const CRect& rcClip);

    int GetScrollOffset() const { return m_nScrollOffset; }
    DWORD GetButtons() const { return m_dwButtons; }
    DWORD GetDisabledButtons() const { return m_dwDisabledButtons; }
    DWORD GetPressedButton() const { return m_nPressedButton; }
    CSize GetButtonSize() const { return m_sizeButton; }
    CFont* GetTabFont(int nWhich) { return &m_fonts[nWhich]; }

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void DestroyGdiObjects() override;
    void DrawButton(CDC* pDC, DWORD nButton);
    void DrawKind(CDC* pDC, int nKind);
    // Brings button states and offset in line with the tabs; scrolls the drawn row by any change.
    void UpdateButtons();
    void UpdateButtonsAndScroll(int nOldOffset);
    // One step of a held button, then the auto-repeat loop until the mouse button is released or the
    // capture is lost.
    void ScrollButtonAction(DWORD nButton);
    void ScrollStep(DWORD nButton, BOOL bFirstStep);
    void InvalidateButtons(DWORD dwButtons);
    int TabStartX(int nTab) const;
    void OnTabClick(int nTab, UINT nFlags);
    void SetTabSelected(int nTab, BOOL bSelected);

    int m_nScrollOffset;
    int m_nStripHeight;
    BOOL m_bMultiSelect;
    CFont m_fonts[KIND_COUNT];
    CPen m_pens[KIND_COUNT];
    CPen m_penShadow;
    CBrush m_brushes[KIND_COUNT];
    COLORREF m_clrText[KIND_COUNT];
    DWORD m_dwButtons;
    DWORD m_nPressedButton;
    DWORD m_dwDisabledButtons;
    CSize m_sizeButton;
    BOOL m_bInRepeatLoop;
    BOOL m_bCaptureLost;  // set by WM_CAPTURECHANGED while the repeat loop runs
};
