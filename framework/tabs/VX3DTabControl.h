// VX3DTabControl: raised 3-D tabs with an optional icon and a label along one edge of the window (top,
// bottom, left or right; labels turned on the sides), double-buffered. Labels that do not fit are
// shortened with "..." (their full text as a tooltip) or, in the other mode, hidden to leave icons.
#pragma once

#include "tabs/Tab3DGeometry.h"
#include "tabs/Tab3DLabelFit.h"
#include "tabs/VX3DTab.h"
#include "tabs/VXTabControlBase.h"

class VX3DTabControl : public VXTabControlBase {
    DECLARE_DYNAMIC(VX3DTabControl)

public:
    enum { FONT_NORMAL = 0, FONT_ACTIVE = 1 };

    VX3DTabControl();
    ~VX3DTabControl() override;

    BOOL OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void Initialize(DWORD dwStyle) override;
    VXTab* CreateNewTab() override;
    void RecalcLayout() override;
    void OnActivateTab(int nTab) override;
    void DestroyGdiObjects() override;
    VXTab* InsertTab(int nTab, LPCTSTR lpszLabel, CWnd* pClient = NULL, DWORD dwExtra1 = 0,
                     DWORD dwExtra2 = 0) override;
    VXTab* AddTab(LPCTSTR lpszLabel, CWnd* pClient = NULL, DWORD dwExtra1 = 0, DWORD dwExtra2 = 0) override;
    void SetTabIcon(int nTab, LPCTSTR lpszResourceName) override;
    void SetTabIcon(int nTab, UINT nIDResource) override;
    void SetTabIcon(int nTab, HICON hIcon) override;
    // Loads the icon (cx by cy) from the resource module; the strip frees it when it is destroyed.
    void SetTabIcon(int nTab, LPCTSTR lpszResourceName, int cx, int cy);
    void RenameTab(int nTab, LPCTSTR lpszLabel) override;
    void InvalidateTab(int nTab) override;

    virtual void CreateFonts(DWORD dwStyle);
    virtual void EnableTab(int nTab, BOOL bEnable);
    virtual BOOL IsTabEnabled(int nTab);
    // Changes the window style; a new orientation replaces the old one, turns the fonts and lays out anew.
    virtual BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    // Replaces the normal (0) or active (1) font by a copy of pFont turned to the strip's edge.
    virtual BOOL SetTabFont(CFont* pFont, int nWhich, BOOL bRedraw = TRUE);
    virtual void GetTabRect(int nTab, CRect& rect);
    virtual void DrawTab(CDC* pDC, int nTab);
    virtual void FillSolidRect(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr);
    virtual void DrawTopFrame(CDC* pDC, VX3DTab* pTab, DWORD dwStyle);
    virtual void DrawBottomFrame(CDC* pDC, VX3DTab* pTab, DWORD dwStyle);
    virtual void DrawRightFrame(CDC* pDC, VX3DTab* pTab, DWORD dwStyle);
    virtual void DrawLeftFrame(CDC* pDC, VX3DTab* pTab, DWORD dwStyle);
    virtual void DrawTabContents(CDC* pDC, VX3DTab* pTab, DWORD dwStyle);
    // Embosses what is drawn in pDC (width by height): face and highlight stay, the rest turns into a
    // shadow-coloured shape with a highlight copy one pixel right and below.
    virtual void DrawDisabled(CDC* pDC, int nWidth, int nHeight);

    // Shorten labels to fit (TRUE) or hide them all when they do not fit; every label is shown in full again.
    void SetShortenLabels(BOOL bShorten);
    BOOL TabHitTest(int nTab, CPoint point);
    // The enabled tab a click at the point acts on (the one drawn on top), or -1.
    int TabFromPoint(CPoint point) const;
    int GetLabelWidth(int nTab);
    void PaintStrip(CDC* pDC, const CRect& rcClip);

    VX3DTab* Get3DTab(int nTab) const { return static_cast<VX3DTab*>(GetTab(nTab)); }
    BOOL AreLabelsCut() const { return m_bLabelsCut; }
    BOOL AreLabelsShown() const { return m_bShowLabels; }
    BOOL IsShortenLabels() const { return m_bShortenLabels; }
    int GetMeasuredCount() const { return m_nMeasuredCount; }
    int GetLastExtent() const { return m_nLastExtent; }
    CFont* GetTabFont(int nWhich) { return &m_fonts[nWhich]; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }

protected:
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Label width in the active font (the measure of the layout).
    int TextWidth(const CString& str);
    // Runs the size handling as WM_SIZE would with the current client size, 3 x (tab count) times.
    void SettleLabels();
    void DrawFrame(CDC* pDC, const CRect& rc, DWORD dwEdge);
    // Destroys the icons the strip loaded from resources (with the window or the strip).
    void FreeLoadedIcons();

    BOOL m_bLabelsCut;
    int m_nLastExtent;
    int m_nMinExtent;
    int m_nMeasuredCount;
    BOOL m_bShortenLabels;
    CFont m_fonts[2];
    CPen m_penNormal;
    CPen m_penActive;
    CPen m_penShadow;
    CPen m_penWhite;
    CBrush m_brushNormal;
    CBrush m_brushActive;
    COLORREF m_clrTextNormal;
    COLORREF m_clrTextActive;
    BOOL m_bShowLabels;
    CToolTipCtrl* m_pToolTip;
    std::vector<HICON> m_loadedIcons;  // icons the strip loaded from resources, freed with it
};
