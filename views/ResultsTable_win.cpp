// CResultsTable: drawing of the frame, title, rows and cells on screen or printer.
#include "ResultsTable.h"

#include "shell/Assert.h"
#include "classlib/win/Gdi.h"

#include <algorithm>
#include <cstring>

namespace {

// When printing, all ink is black on white paper, whatever the colour scheme.
const COLORREF kPrintInk = RGB(0, 0, 0);
const COLORREF kPrintPaper = RGB(255, 255, 255);

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

bool IsEmptyText(const char* text) { return text == nullptr || *text == '\0'; }

void CheckDC(CDC* pDC) { FAIL_IF(!pDC || !pDC->m_hDC); }

}  // namespace

void CResultsTable::DrawGrid(CDC* pDC, CFont* pTitleFont) const
{
    CheckDC(pDC);
    FAIL_IF(!IsInitialized());
    const bool printing = pDC->IsPrinting() != FALSE;
    const int titleHeight = GetTitleHeight();
    const int height = GetHeight();
    const int right = m_Left + m_Width;
    const int titleBottom = m_Top + titleHeight;
    const int bottom = m_Top + height;

    CPen pen(PS_SOLID, 1, printing ? kPrintInk : m_LineColor);
    CPen* pOldPen = pDC->SelectObject(&pen);

    if (!printing) {
        // On screen, the panel colour reaches m_Margin past the table's left, right and bottom
        // edges, but not above its top. The title band is then filled over it.
        pDC->FillSolidRect(m_Left - m_Margin, m_Top, m_Width + 2 * m_Margin, height + m_Margin, m_PanelColor);
        pDC->FillSolidRect(m_Left, m_Top, m_Width, titleHeight, m_TitleBkColor);
    } else {
        // On paper the title band has no fill. An empty-brush rectangle gives it only an outline.
        CPen ink(PS_SOLID, 1, kPrintInk);
        CPen* pPrevPen = pDC->SelectObject(&ink);
        CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(m_Left, m_Top, right, titleBottom);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pPrevPen);
    }
    if (m_Title) {
        CFont* pOldFont = nullptr;
        if (pTitleFont && pTitleFont->m_hObject)
            pOldFont = pDC->SelectObject(pTitleFont);
        pDC->SetTextColor(printing ? kPrintInk : m_TitleTextColor);
        // The title starts one character in from the left edge. It is placed a quarter of the
        // spare band height below the top: with a 26-pixel band and 13-pixel rows, that is 3
        // pixels down.
        pDC->TextOut(m_Left + m_CharWidth, m_Top + (titleHeight - m_RowHeight) / 4, m_Title, (int)std::strlen(m_Title));
        if (pOldFont)
            pDC->SelectObject(pOldFont);
    }

    int x = m_Left;
    for (int c = 0; c < m_Cols; ++c) {
        const int width = m_ColWidths[c] * m_CharWidth;
        if (m_ColBkColors) {
            // Column fills are clipped at the table's right edge, so columns whose widths add up
            // past the table width are not filled outside it. A column that starts at or past the
            // edge gets no fill.
            const int shown = std::min(width, right - x);
            if (shown > 0)
                pDC->FillSolidRect(x, titleBottom, shown, bottom - titleBottom, m_ColBkColors[c]);
        }
        // A column's double line is two 1-pixel lines at its left edge, x and x + 1, running from
        // the title's bottom to the table's bottom.
        if (m_ColLines[c] == 1) {
            Line(pDC, x, titleBottom, x, bottom);
            Line(pDC, x + 1, titleBottom, x + 1, bottom);
        }
        x += width;
    }
    for (int r = 0; r < m_Rows; ++r) {
        // A row marked in m_RowLines gets a double line just above its top edge.
        if (m_RowLines[r] == 1)
            DrawHorzDoubleLine(pDC, GetRowTop(r) - 1);
    }
    // The lines under the title and along the bottom are drawn for every table, whatever
    // m_RowLines holds.
    DrawHorzDoubleLine(pDC, titleBottom);
    DrawHorzDoubleLine(pDC, bottom);
    pDC->SelectObject(pOldPen);
}

// Draws two 1-pixel lines across the full table width, at y - 1 and y.
void CResultsTable::DrawHorzDoubleLine(CDC* pDC, int y) const
{
    Line(pDC, m_Left, y - 1, m_Left + m_Width, y - 1);
    Line(pDC, m_Left, y, m_Left + m_Width, y);
}

COLORREF CResultsTable::CellTextColor(CDC* pDC, int col) const
{
    return pDC->IsPrinting() ? kPrintInk : GetColumnTextColor(col);
}

void CResultsTable::DrawText(CDC* pDC, int row, int col, const char* text) const
{
    pDC->SetTextColor(CellTextColor(pDC, col));
    // The background colour only shows when text is drawn opaquely. The results view sets
    // TRANSPARENT before drawing.
    pDC->SetBkColor(pDC->IsPrinting() ? kPrintPaper : GetColumnBkColor(col));
    pDC->TextOut(GetColumnTextLeft(col), GetRowTop(row), text, (int)std::strlen(text));
}

// `texts` needs one entry per column. Null or empty entries leave their cell untouched.
void CResultsTable::DrawRow(CDC* pDC, int row, const char* const* texts) const
{
    CheckDC(pDC);
    CheckRow(row);
    FAIL_IF(!texts);
    for (int c = 0; c < m_Cols; ++c) {
        if (!IsEmptyText(texts[c]))
            DrawText(pDC, row, c, texts[c]);
    }
}

// Same as the char-pointer overload, but for CString entries; empty strings are skipped.
void CResultsTable::DrawRow(CDC* pDC, int row, const CString* texts) const
{
    CheckDC(pDC);
    CheckRow(row);
    FAIL_IF(!texts);
    for (int c = 0; c < m_Cols; ++c) {
        if (!texts[c].IsEmpty())
            DrawText(pDC, row, c, texts[c]);
    }
}

void CResultsTable::DrawCell(CDC* pDC, int row, int col, const char* text, bool underline) const
{
    CheckDC(pDC);
    CheckRow(row);
    CheckCol(col);
    if (IsEmptyText(text))
        return;
    DrawText(pDC, row, col, text);
    if (!underline)
        return;
    // The underline runs along the bottom of the row, one row height below its top. It is as wide
    // as the text's extent in the font currently selected, and drawn in the cell's text colour.
    const int x = GetColumnTextLeft(col);
    const int y = GetRowTop(row) + m_RowHeight;
    const CSize extent = pDC->GetTextExtent(text, (int)std::strlen(text));
    CPen pen(PS_SOLID, 1, CellTextColor(pDC, col));
    CPen* pOldPen = pDC->SelectObject(&pen);
    Line(pDC, x, y, x + extent.cx, y);
    pDC->SelectObject(pOldPen);
}
