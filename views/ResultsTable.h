// CResultsTable: one ruled text table of the results table view: its place, size, column widths,
// double rulings and colours, the measures that follow from them, and (Windows build) the drawing of
// its frame, title, rows and single cells.
#pragma once

#include "CString.h"
#include "Types.h"

#ifdef _WIN32
class CDC;
class CFont;
#endif

class CResultsTable {
public:
    CResultsTable();

    // Every size and count must be above 0 and both arrays set (assertions). `colLines` holds one flag
    // per column (1: a double line at its left edge), `rowLines` one per row (1: a double line above it).
    // The arrays are not copied: they must live as long as the table.
    void Init(int left, int top, int width, int rows, int cols, int rowHeight, int charWidth,
              const int* colWidths, const char* colLines, const char* rowLines, int margin);
    // NULL: no title. The text is not copied.
    void SetTitle(const char* title) { m_Title = title; }
    void SetPosition(int left, int top);
    // The per-column arrays (one entry a column) are both NULL or both set (assertion).
    void SetColors(COLORREF titleBk, COLORREF titleText, COLORREF line, COLORREF panel,
                   const COLORREF* colBkColors, const COLORREF* colTextColors);

    // Row height x 3 / 2.
    int GetTitleHeight() const;
    // Title height + rows x row height x 5 / 4.
    int GetHeight() const;
    // The top of row r's text (0 <= r < rows, asserted).
    int GetRowTop(int row) const;
    // The left end of column c's text (0 <= c < cols, asserted).
    int GetColumnTextLeft(int col) const;
    // The left edge of column c's body (0 <= c < cols, asserted).
    int GetColumnLeft(int col) const;

    int GetLeft() const { return m_Left; }
    int GetTop() const { return m_Top; }
    int GetWidth() const { return m_Width; }
    int GetRows() const { return m_Rows; }
    int GetCols() const { return m_Cols; }
    int GetMargin() const { return m_Margin; }
    const char* GetTitle() const { return m_Title; }
    bool HasColumnColors() const { return m_ColBkColors != nullptr; }
    // The body text colour of a column on screen: its own when the table has per-column colours,
    // else the cell text colour.
    COLORREF GetColumnTextColor(int col) const;
    COLORREF GetColumnBkColor(int col) const;
    bool IsInitialized() const { return m_RowHeight > 0; }

#ifdef _WIN32
    // Panel (screen only), title bar with the title in `pTitleFont` (when it exists), column fills and
    // the double rulings. Printing: no fills, black lines and text.
    void DrawGrid(CDC* pDC, CFont* pTitleFont) const;
    // Each non-empty text of `texts` (m_Cols of them; NULL entries allowed) at its column's text position.
    void DrawRow(CDC* pDC, int row, const char* const* texts) const;
    void DrawRow(CDC* pDC, int row, const CString* texts) const;
    // One cell's text, and with `underline` a line under it in the text's colour.
    void DrawCell(CDC* pDC, int row, int col, const char* text, bool underline) const;
    void DrawCell(CDC* pDC, int row, int col, const CString& text, bool underline) const
    {
        DrawCell(pDC, row, col, (const char*)text, underline);
    }
#endif

private:
    void CheckRow(int row) const;
    void CheckCol(int col) const;
#ifdef _WIN32
    COLORREF CellTextColor(CDC* pDC, int col) const;
    void DrawText(CDC* pDC, int row, int col, const char* text) const;
    void DrawHorzDoubleLine(CDC* pDC, int y) const;
#endif

    int m_Left, m_Top;
    int m_Width;
    int m_RowHeight;
    int m_CharWidth;
    int m_Rows, m_Cols;
    int m_Margin;
    const char* m_Title;
    const int* m_ColWidths;
    const char* m_ColLines;
    const char* m_RowLines;
    COLORREF m_TitleBkColor, m_TitleTextColor;
    COLORREF m_CellTextColor, m_CellBkColor;
    COLORREF m_LineColor;
    COLORREF m_PanelColor;
    const COLORREF* m_ColBkColors;
    const COLORREF* m_ColTextColors;
};
