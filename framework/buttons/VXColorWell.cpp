// The colour well: geometry, palette, painting, keyboard, mouse, focus and the Other button.
#include "buttons/VXColorWell.h"

#include "buttons/WellOtherButton.h"

#include <vector>

namespace {

// The 20 reserved colours of the default palette, for systems whose stock palette yields none.
const COLORREF kReservedColors[20] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};

// Gap in pixels between the client edge and the grid of a plain well; SetMargins adds one more
// when the focus frame is used.
const int kDefaultMargin = 2;
// Margin for a well with the raised border, whose two pixels of 3-D edge PaintWell draws inside
// the focus frame.
const int kRaisedBorderMargin = 4;
// Style bit of a well with a raised 3-D border.
const DWORD kStyleRaisedBorder = 0x0001;
// Cells are 10 by 10 dialog units.
const int kCellDialogUnits = 10;

// Drops peFlags, so entries with the same red, green and blue compare equal in SetColor.
COLORREF EntryColor(const PALETTEENTRY& e)
{
    return RGB(e.peRed, e.peGreen, e.peBlue);
}

}  // namespace

// The shared colours are defined once here; ReloadWellColors gives them their values, so they are
// meaningful only after a well has been constructed.
COLORREF VXColorWell::m_clrHighlight;
COLORREF VXColorWell::m_clrShadow;
COLORREF VXColorWell::m_clrFace;
COLORREF VXColorWell::m_clrDarkShadow;
COLORREF VXColorWell::m_clrLight;
COLORREF VXColorWell::m_clrBrushFace;
COLORREF VXColorWell::m_clrFrame;

IMPLEMENT_DYNAMIC(VXColorWell, CWnd)

BEGIN_MESSAGE_MAP(VXColorWell, CWnd)
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_BN_CLICKED(ID_VXCOLORWELL_OTHER, OnOther)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

VXColorWell::VXColorWell()
    : m_nRows(5), m_nColumns(4), m_nOtherColumn(3), m_nOtherRow(5), m_nCellHeight(0), m_nCellWidth(0),
      m_nHorzMargin(kDefaultMargin), m_nVertMargin(kDefaultMargin), m_nOtherRowHeight(0), m_nCurRow(1),
      m_nCurColumn(1), m_nCustomIndex(20), m_bFocus(FALSE), m_bMouseTracking(FALSE), m_bOtherButton(FALSE),
      m_bCustomActivated(FALSE), m_bPaletteRealization(FALSE), m_pOtherButton(NULL)
{
    // Loads the shared colours before the face brush below is made from m_clrBrushFace.
    ReloadWellColors();
    VERIFY(m_brushFace.CreateSolidBrush(m_clrBrushFace));
    // Qualified call, so this class's ResetState runs even in a derived well. It also leaves no
    // palette, so Create builds one from the grid size.
    VXColorWell::ResetState();
}

VXColorWell::~VXColorWell()
{
    // Only the C++ object is freed here; ResetState is where the button's window is destroyed
    // first.
    delete m_pOtherButton;
}

void VXColorWell::ReloadWellColors()
{
    m_clrHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_clrFace = ::GetSysColor(COLOR_BTNFACE);
    m_clrDarkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    m_clrLight = ::GetSysColor(COLOR_3DLIGHT);
    m_clrBrushFace = ::GetSysColor(COLOR_BTNFACE);
    m_clrFrame = ::GetSysColor(COLOR_WINDOWFRAME);
}

// Returns the well to its state before Create: selection at column 1, row 1, default margins, all
// modes off, no Other button and no palette.
void VXColorWell::ResetState()
{
    m_nCurColumn = 1;
    m_nCurRow = 1;
    m_nHorzMargin = kDefaultMargin;
    m_nVertMargin = kDefaultMargin;
    m_bMouseTracking = FALSE;
    m_bPaletteRealization = FALSE;
    m_bOtherButton = FALSE;
    m_bCustomActivated = FALSE;
    m_bFocus = FALSE;
    if (m_pOtherButton != NULL) {
        if (::IsWindow(m_pOtherButton->m_hWnd))
            m_pOtherButton->DestroyWindow();
        delete m_pOtherButton;
        m_pOtherButton = NULL;
    }
    m_palette.DeleteObject();
}

// Hook called first by Create; the Other cell position, custom index, palette and window size all
// follow from these counts.
void VXColorWell::SetGridSize()
{
    m_nRows = 5;
    m_nColumns = 4;
}

// Hook called by CreatePalette after the stock colours are copied; nFilled tells how many of the
// nCount grid entries already hold colours, the rest are zero.
void VXColorWell::CustomizePalette(LPPALETTEENTRY, int, int)
{
}

// CC_RGBINIT makes the colour dialog start at rgbResult, which OnOther sets to the current colour;
// CC_FULLOPEN shows the custom colour part at once.
DWORD VXColorWell::GetColorDialogFlags()
{
    return CC_RGBINIT | CC_FULLOPEN;
}

UINT VXColorWell::GetClassStyle()
{
    return 0;
}

// When TRUE the well keeps a one-pixel edge for a frame drawn while it has focus.
BOOL VXColorWell::UseFocusFrame()
{
    return TRUE;
}

// Worked: a raised-border well with the focus frame gets 4 + 1 = 5 pixels on each side, a plain
// one 2 + 1 = 3. Must run before ComputeWellRect, which sizes the window from these margins.
void VXColorWell::SetMargins(DWORD dwStyle)
{
    m_nHorzMargin = (dwStyle & kStyleRaisedBorder) ? kRaisedBorderMargin : kDefaultMargin;
    m_nVertMargin = m_nHorzMargin;
    if (UseFocusFrame()) {
        ++m_nHorzMargin;
        ++m_nVertMargin;
    }
}

// Fixes the cell size, then the window size, from the parent: a live dialog maps its own dialog
// units, any other parent falls back to the system base units.
CRect VXColorWell::ComputeWellRect(CWnd* pParentWnd, int x, int y, BOOL bMapDialogUnits)
{
    CDialog* pDialog = dynamic_cast<CDialog*>(pParentWnd);
    if (pDialog != NULL && pDialog->m_hWnd != NULL) {
        // A 10 by 10 dialog-unit square mapped through the dialog's font gives the cell size in
        // pixels.
        CRect rectCell(0, 0, kCellDialogUnits, kCellDialogUnits);
        pDialog->MapDialogRect(&rectCell);
        m_nCellWidth = rectCell.Width();
        m_nCellHeight = rectCell.Height();
        if (bMapDialogUnits) {
            CRect rectPos(x, y, x, y);
            pDialog->MapDialogRect(&rectPos);
            x = rectPos.left;
            y = rectPos.top;
        }
    } else {
        // Low word is the base character width, high word its height; a dialog unit is a quarter
        // of the first and an eighth of the second.
        const LONG units = ::GetDialogBaseUnits();
        const int bx = LOWORD(units);
        const int by = HIWORD(units);
        // Worked: with base units 8 by 16, a cell is 8*10/4 = 20 by 16*10/8 = 20 pixels, and x =
        // 12 dialog units becomes 12*8/4 = 24 pixels.
        m_nCellWidth = bx * kCellDialogUnits / 4;
        m_nCellHeight = by * kCellDialogUnits / 8;
        if (bMapDialogUnits) {
            x = x * bx / 4;
            y = y * by / 8;
        }
    }
    // The Other row is two pixels taller than a cell.
    m_nOtherRowHeight = m_nCellHeight + 2;
    CSize size = VXWellClientSize(GetGrid(), m_nHorzMargin, m_nVertMargin, m_bOtherButton != FALSE);
    return CRect(CPoint(x, y), size);
}

BOOL VXColorWell::Create(DWORD dwStyle, int x, int y, CWnd* pParentWnd, UINT nID, BOOL bMapDialogUnits,
                         BOOL bOtherButton, LPVOID lpParam)
{
    ASSERT(pParentWnd != NULL);
    // Grid counts come first, because the Other cell, custom palette index, rectangle and palette
    // all derive from them.
    SetGridSize();
    // With the default 4 by 5 grid the custom cell is column 3 of the extra row 5, and its palette
    // entry is index 20, just past the grid's 0 to 19.
    m_nOtherColumn = m_nColumns - 1;
    m_nOtherRow = m_nRows;
    m_nCustomIndex = m_nColumns * m_nRows;
    m_bOtherButton = bOtherButton;
    SetMargins(dwStyle);
    CRect rect = ComputeWellRect(pParentWnd, x, y, bMapDialogUnits);
    // A palette already made by SetColor before Create is kept.
    if (m_palette.m_hObject == NULL)
        CreatePalette();

    LPCTSTR lpszClass = AfxRegisterWndClass(GetClassStyle());
    // A popup well stays a top-level window owned by the parent; the child style would make it a child.
    DWORD dwWndStyle = dwStyle | WS_CLIPCHILDREN | ((dwStyle & WS_POPUP) ? 0 : WS_CHILD);
    // On failure the palette is dropped so a later Create builds it afresh.
    if (!CreateEx(0, lpszClass, NULL, dwWndStyle, rect, pParentWnd, nID, lpParam)) {
        TRACE("Failed to create VXColorWell\n");
        m_palette.DeleteObject();
        return FALSE;
    }
    // Without an Other button the well is finished; no custom cell is ever used.
    if (!m_bOtherButton)
        return TRUE;

    CString strOther;
    VERIFY(strOther.LoadString(IDS_VXCOLORWELL_OTHER));
    CRect rectClient;
    GetClientRect(&rectClient);
    // The button spans the grid width in the bottom row: worked, client height 140, row height 22
    // and margin 3 give top 140 - 22 - 3 = 115 and bottom 137.
    CRect rectOther(m_nHorzMargin, rectClient.Height() - m_nOtherRowHeight - m_nVertMargin,
                    rectClient.Width() - m_nHorzMargin, 0);
    rectOther.bottom = rectOther.top + m_nOtherRowHeight;
    m_pOtherButton = new VXWellOtherButton;
    // On failure everything Create built is torn down, including the well's own window, so the
    // caller is left with no half-made control.
    if (!m_pOtherButton->Create(strOther, WS_CHILD | WS_VISIBLE, rectOther, this, ID_VXCOLORWELL_OTHER)) {
        TRACE("Failed to create \"other\" button for color well");
        if (::IsWindow(m_pOtherButton->m_hWnd))
            m_pOtherButton->DestroyWindow();
        delete m_pOtherButton;
        m_pOtherButton = NULL;
        m_palette.DeleteObject();
        DestroyWindow();
        return FALSE;
    }
    // The button takes the parent's font so its caption matches; with no parent font it keeps its
    // default.
    if (CFont* pFont = pParentWnd->GetFont())
        m_pOtherButton->SetFont(pFont);
    return TRUE;
}

int VXColorWell::FillFromDefaultPalette(LPPALETTEENTRY pEntries, int nCount)
{
    // Copies up to nCount entries of the stock palette; when that yields nothing, the built-in
    // table is used, capped at its 20 colours.
    int nFilled = (int)::GetPaletteEntries((HPALETTE)::GetStockObject(DEFAULT_PALETTE), 0, (UINT)nCount, pEntries);
    if (nFilled <= 0) {
        nFilled = nCount < 20 ? nCount : 20;
        for (int i = 0; i < nFilled; ++i) {
            pEntries[i].peRed = GetRValue(kReservedColors[i]);
            pEntries[i].peGreen = GetGValue(kReservedColors[i]);
            pEntries[i].peBlue = GetBValue(kReservedColors[i]);
        }
    }
    // Flags are cleared in both cases, so no entry carries palette flags.
    for (int i = 0; i < nFilled; ++i)
        pEntries[i].peFlags = 0;
    return nFilled;
}

// Builds a logical palette of one entry per cell plus one for the custom colour at index nCells.
BOOL VXColorWell::CreatePalette()
{
    ASSERT(m_palette.m_hObject == NULL);
    ASSERT(m_nRows >= 1 && m_nColumns >= 1);
    const int nCells = m_nRows * m_nColumns;
    // The vector zero-fills the buffer, so entries left alone by the default palette and
    // CustomizePalette stay black.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * (size_t)(nCells + 1));
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(buffer.data());
    // 0x300 is the logical palette version GDI expects.
    pLog->palVersion = 0x300;
    pLog->palNumEntries = (WORD)(nCells + 1);
    int nFilled = FillFromDefaultPalette(pLog->palPalEntry, nCells);
    CustomizePalette(pLog->palPalEntry, nCells, nFilled);
    PALETTEENTRY& custom = pLog->palPalEntry[nCells];
    // The custom entry starts black until SetColor stores a colour not in the grid.
    custom.peRed = custom.peGreen = custom.peBlue = custom.peFlags = 0;
    m_bCustomActivated = FALSE;
    return m_palette.CreatePalette(pLog);
}

// Grid cells are valid in 0..columns-1 by 0..rows-1; the one cell outside is the custom cell,
// valid whenever the well has an Other button, even before activation.
BOOL VXColorWell::IsValidCell(int nColumn, int nRow) const
{
    if (nColumn >= 0 && nColumn < m_nColumns && nRow >= 0 && nRow < m_nRows)
        return TRUE;
    return m_bOtherButton && nColumn == m_nOtherColumn && nRow == m_nOtherRow;
}

// What is left for the cells once margins are taken off; the separator and Other row lie in it
// too.
CRect VXColorWell::GetGridRect() const
{
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(m_nHorzMargin, m_nVertMargin);
    return rect;
}

// In palette realization mode the brush names the palette slot, so the colour follows the realized
// palette; otherwise the entry's RGB is used directly.
COLORREF VXColorWell::CellFill(int nColumn, int nRow) const
{
    int nIndex = VXWellCellIndex(GetGrid(), VXWellCell{nColumn, nRow});
    if (m_bPaletteRealization)
        return PALETTEINDEX(nIndex);
    PALETTEENTRY entry = {};
    m_palette.GetPaletteEntries((UINT)nIndex, 1, &entry);
    return EntryColor(entry);
}

// Reads the entry of the current cell; with no palette yet it returns black (0).
COLORREF VXColorWell::GetColor() const
{
    PALETTEENTRY entry = {};
    if (m_palette.m_hObject == NULL)
        return 0;
    m_palette.GetPaletteEntries((UINT)VXWellCellIndex(GetGrid(), GetCurCell()), 1, &entry);
    return EntryColor(entry);
}

// A selected cell's frame reaches one pixel outside the cell, so the invalidated rectangle is
// grown by one to clear it.
void VXColorWell::InvalidateCell(int nColumn, int nRow)
{
    if (m_hWnd == NULL)
        return;
    CRect rect = VXWellCellRect(GetGrid(), GetGridRect(), VXWellCell{nColumn, nRow});
    rect.InflateRect(1, 1);
    InvalidateRect(&rect, FALSE);
}

// Both the old and the new cell are repainted; selecting the current cell again does nothing.
void VXColorWell::SetCurCell(int nColumn, int nRow)
{
    ASSERT(IsValidCell(nColumn, nRow));
    if (nColumn == m_nCurColumn && nRow == m_nCurRow)
        return;
    InvalidateCell(m_nCurColumn, m_nCurRow);
    m_nCurColumn = nColumn;
    m_nCurRow = nRow;
    InvalidateCell(m_nCurColumn, m_nCurRow);
}

// Searches column by column and stops at the first match, so a colour present twice selects its
// leftmost occurrence.
void VXColorWell::SetColor(COLORREF clr)
{
    if (m_palette.m_hObject == NULL)
        CreatePalette();
    for (int c = 0; c < m_nColumns; ++c) {
        for (int r = 0; r < m_nRows; ++r) {
            PALETTEENTRY entry = {};
            // Entries are stored row after row: column c of row r is index c + r * columns, e.g.
            // column 2, row 3 of a 4-wide grid is 14.
            m_palette.GetPaletteEntries((UINT)(c + r * m_nColumns), 1, &entry);
            if (EntryColor(entry) == clr) {
                SetCurCell(c, r);
                return;
            }
        }
    }
    // Colours outside the grid are dropped when there is no custom cell to hold them.
    if (!m_bOtherButton)
        return;
    PALETTEENTRY custom = {GetRValue(clr), GetGValue(clr), GetBValue(clr), 0};
    m_palette.SetPaletteEntries((UINT)m_nCustomIndex, 1, &custom);
    // First custom colour only: the Other button is narrowed by a cell width plus 2 to free the
    // end of its row for the custom cell; later colours reuse that cell.
    if (!m_bCustomActivated) {
        m_bCustomActivated = TRUE;
        if (m_pOtherButton != NULL && ::IsWindow(m_pOtherButton->m_hWnd)) {
            CRect rect;
            m_pOtherButton->GetWindowRect(&rect);
            ScreenToClient(&rect);
            rect.right -= m_nCellWidth + 2;
            m_pOtherButton->MoveWindow(&rect, TRUE);
        }
    }
    // Repainted even when it is already current, since SetCurCell then skips repainting although
    // the colour changed.
    InvalidateCell(m_nOtherColumn, m_nOtherRow);
    SetCurCell(m_nOtherColumn, m_nOtherRow);
}

// Sends WM_WELLCOLOR synchronously with the control id and the current colour.
void VXColorWell::NotifyParent()
{
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->SendMessage(WM_WELLCOLOR, (WPARAM)GetDlgCtrlID(), (LPARAM)GetColor());
}

// nHow is not used here; every way of selecting notifies the parent.
void VXColorWell::SelectCell(int nColumn, int nRow, int)
{
    ASSERT(IsValidCell(nColumn, nRow));
    SetCurCell(nColumn, nRow);
    NotifyParent();
}

// The custom cell is a target only once it is activated.
BOOL VXColorWell::HitTest(CPoint point, VXWellCell* pCell) const
{
    return VXWellHitTest(GetGrid(), GetGridRect(), point, m_bOtherButton && m_bCustomActivated, pCell);
}

// ---- painting ----

void VXColorWell::OnPaint()
{
    // With palette realization on, the palette is selected and realized so PALETTEINDEX fills map
    // to its colours.
    CPaintDC dc(this);
    CPalette* pOldPalette = NULL;
    if (m_bPaletteRealization) {
        pOldPalette = dc.SelectPalette(&m_palette, TRUE);
        dc.RealizePalette();
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    CDC memDC;
    CBitmap bitmap;
    // Paints into an off-screen bitmap and copies only the clip box, to avoid flicker; if the
    // memory DC or bitmap cannot be made it paints straight to the screen.
    if (memDC.CreateCompatibleDC(&dc) && bitmap.CreateCompatibleBitmap(&dc, rectClient.Width(), rectClient.Height())) {
        CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
        // The memory DC needs the palette too, since PALETTEINDEX colours are resolved in the DC
        // they are drawn into.
        CPalette* pOldMemPalette = m_bPaletteRealization ? memDC.SelectPalette(&m_palette, TRUE) : NULL;
        PaintWell(&memDC, &dc);
        CRect rectClip;
        dc.GetClipBox(&rectClip);
        dc.BitBlt(rectClip.left, rectClip.top, rectClip.Width(), rectClip.Height(), &memDC, rectClip.left,
                  rectClip.top, SRCCOPY);
        if (pOldMemPalette != NULL)
            memDC.SelectPalette(pOldMemPalette, TRUE);
        memDC.SelectObject(pOldBitmap);
    } else {
        PaintWell(&dc, &dc);
    }
    if (pOldPalette != NULL)
        dc.SelectPalette(pOldPalette, TRUE);
}

// pDC is drawn into; pPaintDC only decides which cells lie in the update region.
void VXColorWell::PaintWell(CDC* pDC, CDC* pPaintDC)
{
    CRect rect;
    GetClientRect(&rect);
    // The face colour fills everything first, which also erases a focus frame after focus is lost.
    pDC->FillSolidRect(&rect, m_clrFace);
    // The outer pixel is reserved whether or not the well has focus, so the layout does not shift
    // when focus changes.
    if (UseFocusFrame()) {
        if (m_bFocus) {
            CBrush brushFrame(m_clrFrame);
            pDC->FrameRect(&rect, &brushFrame);
        }
        rect.DeflateRect(1, 1);
    }
    if (GetStyle() & kStyleRaisedBorder) {
        pDC->Draw3dRect(&rect, m_clrLight, m_clrDarkShadow);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, m_clrHighlight, m_clrShadow);
    }
    const CRect rectGrid = GetGridRect();
    for (int c = 0; c < m_nColumns; ++c) {
        for (int r = 0; r < m_nRows; ++r) {
            // The current cell gets the selected look; when it is the custom cell, no grid cell
            // does.
            if (c == m_nCurColumn && r == m_nCurRow)
                DrawSelectedCell(pDC, pPaintDC, rectGrid, c, r);
            else
                DrawCell(pDC, pPaintDC, rectGrid, c, r);
        }
    }
    if (m_bOtherButton) {
        // Worked: 5 rows of 20-pixel cells put the 2-pixel separator 5 * 22 = 110 pixels below the
        // grid top.
        CRect rectSeparator(rectGrid.left, rectGrid.top + m_nRows * (m_nCellHeight + 2), rectGrid.right, 0);
        rectSeparator.bottom = rectSeparator.top + 2;
        pDC->Draw3dRect(&rectSeparator, m_clrShadow, RGB(255, 255, 255));
        // Before activation the custom cell is not drawn; the Other button fills its place.
        if (m_bCustomActivated) {
            if (m_nCurColumn == m_nOtherColumn && m_nCurRow == m_nOtherRow)
                DrawSelectedCell(pDC, pPaintDC, rectGrid, m_nOtherColumn, m_nOtherRow);
            else
                DrawCell(pDC, pPaintDC, rectGrid, m_nOtherColumn, m_nOtherRow);
        }
    }
}

void VXColorWell::DrawCell(CDC* pDC, CDC* pPaintDC, const CRect& rectGrid, int nColumn, int nRow)
{
    CRect rect = VXWellCellRect(GetGrid(), rectGrid, VXWellCell{nColumn, nRow});
    if (!pPaintDC->RectVisible(&rect))
        return;
    // Two sunken 3-D edges, then the colour fill inset two pixels.
    pDC->Draw3dRect(&rect, m_clrShadow, m_clrHighlight);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, m_clrDarkShadow, m_clrLight);
    rect.DeflateRect(1, 1);
    CBrush brush(CellFill(nColumn, nRow));
    pDC->FillRect(&rect, &brush);
}

void VXColorWell::DrawSelectedCell(CDC* pDC, CDC* pPaintDC, const CRect& rectGrid, int nColumn, int nRow)
{
    CRect rect = VXWellCellRect(GetGrid(), rectGrid, VXWellCell{nColumn, nRow});
    // Grown one pixel so that after three one-pixel frames the fill sits where an unselected
    // cell's does: +1 - 3 = 2 pixels in.
    rect.InflateRect(1, 1);
    if (!pPaintDC->RectVisible(&rect))
        return;
    const COLORREF frames[3] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0)};
    for (COLORREF clr : frames) {
        CBrush brushFrame(clr);
        pDC->FrameRect(&rect, &brushFrame);
        rect.DeflateRect(1, 1);
    }
    CBrush brush(CellFill(nColumn, nRow));
    pDC->FillRect(&rect, &brush);
}

// ---- input ----

UINT VXColorWell::OnGetDlgCode()
{
    // Tab is taken only when there is an Other button, so OnKeyDown can move focus to it;
    // otherwise the dialog moves focus as usual.
    return m_bOtherButton ? (DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS)
                          : (DLGC_WANTARROWS | DLGC_WANTCHARS);
}

BOOL VXColorWell::HandleWellKey(UINT nChar)
{
    VXWellCell next;
    // The move itself comes from VXWellKeyMove; the custom cell is reachable by key only once
    // activated.
    if (!VXWellKeyMove(GetGrid(), GetCurCell(), nChar, IsCustomAvailable() != FALSE, &next))
        return FALSE;
    SelectCell(next.nColumn, next.nRow, VXSelectByKey);
    return TRUE;
}

void VXColorWell::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Tab goes to the Other button, Shift+Tab to the parent's previous tab stop; a negative
    // GetKeyState means the key is down.
    if (nChar == VK_TAB) {
        if (::GetKeyState(VK_SHIFT) >= 0) {
            if (m_pOtherButton != NULL)
                m_pOtherButton->SetFocus();
        } else if (CWnd* pParent = GetParent()) {
            if (CWnd* pPrev = pParent->GetNextDlgTabItem(this, TRUE))
                pPrev->SetFocus();
        }
        return;
    }
    // Keys that do not move the selection get default handling.
    if (!HandleWellKey(nChar))
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void VXColorWell::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Focus comes first, so any click also shows the focus frame.
    SetFocus();
    VXWellCell cell;
    if (HitTest(point, &cell))
        SelectCell(cell.nColumn, cell.nRow, VXSelectByClick);
    else
        CWnd::OnLButtonDown(nFlags, point);
}

void VXColorWell::OnMouseMove(UINT nFlags, CPoint point)
{
    VXWellCell cell;
    // Only in tracking mode, and only on entering a different cell, so a still pointer does not
    // notify the parent again and again.
    if (m_bMouseTracking && HitTest(point, &cell) && cell != GetCurCell())
        SelectCell(cell.nColumn, cell.nRow, VXSelectByTracking);
    else
        CWnd::OnMouseMove(nFlags, point);
}

void VXColorWell::OnSetFocus(CWnd* pOldWnd)
{
    // Shift+Tab arriving from outside lands on the Other button first, keeping reverse tab order;
    // focus coming from the button itself stays on the well.
    if (m_bOtherButton && m_pOtherButton != NULL && ::GetKeyState(VK_SHIFT) < 0 &&
        pOldWnd->GetSafeHwnd() != m_pOtherButton->m_hWnd) {
        m_pOtherButton->SetFocus();
        return;
    }
    CWnd::OnSetFocus(pOldWnd);
    if (UseFocusFrame()) {
        m_bFocus = TRUE;
        Invalidate(FALSE);
    }
}

void VXColorWell::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    if (UseFocusFrame()) {
        m_bFocus = FALSE;
        Invalidate(FALSE);
    }
}

// Opens the colour dialog at the current colour; on OK it stores and selects the result, then
// tells the parent. Cancel changes nothing.
void VXColorWell::OnOther()
{
    CColorDialog dlg(0, 0, NULL);
    dlg.m_cc.rgbResult = GetColor();
    dlg.m_cc.Flags |= GetColorDialogFlags();
    if (dlg.DoModal() == IDOK) {
        SetColor(dlg.GetColor());
        NotifyParent();
    }
}

// Reloads the shared colours and rebuilds the face brush from them, then repaints with erase.
void VXColorWell::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    ReloadWellColors();
    m_brushFace.DeleteObject();
    m_brushFace.CreateSolidBrush(m_clrBrushFace);
    Invalidate(TRUE);
}

HBRUSH VXColorWell::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Child buttons such as the Other button get the face colour as background so they blend into
    // the well.
    if (nCtlColor == CTLCOLOR_BTN) {
        pDC->SetBkColor(m_clrFace);
        return m_brushFace;
    }
    return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}

// ---- diagnostics ----

void VXColorWell::AssertValid() const
{
    CWnd::AssertValid();
    // A valid well has a palette and a current cell that IsValidCell accepts.
    ASSERT(m_palette.m_hObject != NULL);
    ASSERT(IsValidCell(m_nCurColumn, m_nCurRow));
}

void VXColorWell::Dump(CDumpContext& dc) const
{
    CWnd::Dump(dc);
    dc << "No. of rows = " << m_nRows << "\n";
    dc << "No. of columns = " << m_nColumns << "\n";
    dc << "Column index of \"other\" cell = " << m_nOtherColumn << "\n";
    dc << "Row index of \"other\" cell = " << m_nOtherRow << "\n";
    dc << "Height of cell = " << m_nCellHeight << "\n";
    dc << "Width of cell = " << m_nCellWidth << "\n";
    dc << "Current row = " << m_nCurRow << "\n";
    dc << "Current column = " << m_nCurColumn << "\n";
    dc << "Mouse tracking mode = " << m_bMouseTracking << "\n";
    dc << "Other button = " << m_bOtherButton << "\n";
    dc << "Other color cell activated = " << m_bCustomActivated << "\n";
    dc << "Palette realization mode = " << m_bPaletteRealization << "\n";
}

// On save the current colour goes out; on load the well selects rColor, possibly as the custom
// colour.
void DDX_ColorWell(CDataExchange* pDX, VXColorWell& rWell, COLORREF& rColor)
{
    if (pDX->m_bSaveAndValidate)
        rColor = rWell.GetColor();
    else
        rWell.SetColor(rColor);
}
