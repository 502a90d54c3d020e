// VXColorWell: a grid of colour cells (the 20 reserved colours of the default palette, 4 columns by 5
// rows) with an optional "Other..." button that opens the system colour dialog and a custom cell for
// the colour chosen there. VXPopupColorWell (VXPopupColorWell.h) is the same grid as a drop-down.
#pragma once

#include "buttons/ButtonGeometry.h"
#include "buttons/ButtonRes.h"
#include "classlib/win/ClassLibWin.h"

class CDataExchange;

// How a cell came to be selected.
enum VXSelectHow { VXSelectByKey = 0, VXSelectByTracking = 1, VXSelectByClick = 2 };

class VXColorWell : public CWnd {
    DECLARE_DYNAMIC(VXColorWell)

public:
    VXColorWell();
    ~VXColorWell() override;

    // Colours shared by every well, reloaded by each constructor and on a system colour change.
    static COLORREF m_clrHighlight;    // COLOR_BTNHIGHLIGHT
    static COLORREF m_clrShadow;       // COLOR_BTNSHADOW
    static COLORREF m_clrFace;         // COLOR_BTNFACE
    static COLORREF m_clrDarkShadow;   // COLOR_3DDKSHADOW
    static COLORREF m_clrLight;        // COLOR_3DLIGHT
    static COLORREF m_clrBrushFace;    // COLOR_BTNFACE, for the face brush
    static COLORREF m_clrFrame;        // COLOR_WINDOWFRAME
    static void ReloadWellColors();

    using CWnd::Create;
    // Creates the well at (x, y) of pParentWnd (dialog units when bMapDialogUnits). Style bit 0 gives it
    // a raised border; bOtherButton adds the Other button and the custom cell.
    virtual BOOL Create(DWORD dwStyle, int x, int y, CWnd* pParentWnd, UINT nID, BOOL bMapDialogUnits,
                        BOOL bOtherButton, LPVOID lpParam = NULL);

    // Selects the cell of that colour; a colour not in the grid goes to the custom cell when the well has
    // an Other button, and is ignored otherwise.
    void SetColor(COLORREF clr);
    COLORREF GetColor() const;
    void SetMouseTracking(BOOL bTracking) { m_bMouseTracking = bTracking; }
    BOOL GetMouseTracking() const { return m_bMouseTracking; }
    void SetPaletteRealization(BOOL bRealize) { m_bPaletteRealization = bRealize; }
    BOOL GetPaletteRealization() const { return m_bPaletteRealization; }

    VXWellCell GetCurCell() const { return VXWellCell{m_nCurColumn, m_nCurRow}; }
    BOOL IsValidCell(int nColumn, int nRow) const;
    VXWellGrid GetGrid() const { return VXWellGrid{m_nColumns, m_nRows, m_nCellWidth, m_nCellHeight}; }
    CRect GetGridRect() const;
    BOOL IsCustomCellActive() const { return m_bCustomActivated; }
    BOOL HasOtherButton() const { return m_bOtherButton; }
    CButton* GetOtherButton() const { return m_pOtherButton; }
    // The window rectangle Create would give the well, from the geometry of its parent.
    CRect ComputeWellRect(CWnd* pParentWnd, int x, int y, BOOL bMapDialogUnits);

    virtual void DrawCell(CDC* pDC, CDC* pPaintDC, const CRect& rectGrid, int nColumn, int nRow);
    virtual void DrawSelectedCell(CDC* pDC, CDC* pPaintDC, const CRect& rectGrid, int nColumn, int nRow);
    virtual void NotifyParent();
    virtual void SelectCell(int nColumn, int nRow, int nHow);
    virtual BOOL CreatePalette();
    virtual void SetGridSize();
    virtual void CustomizePalette(LPPALETTEENTRY pEntries, int nCount, int nFilled);
    virtual DWORD GetColorDialogFlags();
    virtual UINT GetClassStyle();
    virtual void ResetState();
    virtual BOOL UseFocusFrame();

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    // Fills up to nCount entries with the reserved colours of the default palette; returns how many.
    static int FillFromDefaultPalette(LPPALETTEENTRY pEntries, int nCount);

protected:
    void SetCurCell(int nColumn, int nRow);
    // Margins around the grid for a well of style dwStyle (wider with the raised border and the focus frame).
    void SetMargins(DWORD dwStyle);
    void InvalidateCell(int nColumn, int nRow);
    void PaintWell(CDC* pDC, CDC* pPaintDC);
    COLORREF CellFill(int nColumn, int nRow) const;
    BOOL HitTest(CPoint point, VXWellCell* pCell) const;
    BOOL IsCustomAvailable() const { return m_bOtherButton && m_bCustomActivated; }
    // What a key does to the selection; FALSE when it is not a well key.
    BOOL HandleWellKey(UINT nChar);

    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnOther();
    afx_msg void OnSysColorChange();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

    CPalette m_palette;
    int m_nRows;
    int m_nColumns;
    int m_nOtherColumn;
    int m_nOtherRow;
    int m_nCellHeight;
    int m_nCellWidth;
    int m_nHorzMargin;
    int m_nVertMargin;
    int m_nOtherRowHeight;
    int m_nCurRow;
    int m_nCurColumn;
    int m_nCustomIndex;
    BOOL m_bFocus;
    BOOL m_bMouseTracking;
    BOOL m_bOtherButton;
    BOOL m_bCustomActivated;
    BOOL m_bPaletteRealization;
    CBrush m_brushFace;
    CButton* m_pOtherButton;
};

void DDX_ColorWell(CDataExchange* pDX, VXColorWell& rWell, COLORREF& rColor);
