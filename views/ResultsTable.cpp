// CResultsTable: set-up and measures (both builds).
#include "ResultsTable.h"

#include "shell/Assert.h"

// The -1 sizes and null arrays mark a table not yet set up. IsInitialized tests only the row
// height, and Init must run before any measure is taken.
CResultsTable::CResultsTable()
    : m_Left(-1),
      m_Top(-1),
      m_Width(-1),
      m_RowHeight(-1),
      m_CharWidth(-1),
      m_Rows(-1),
      m_Cols(-1),
      m_Margin(-1),
      m_Title(nullptr),
      m_ColWidths(nullptr),
      m_ColLines(nullptr),
      m_RowLines(nullptr),
      m_TitleBkColor(RGB(0, 0, 0)),
      m_TitleTextColor(RGB(255, 255, 255)),
      m_CellTextColor(RGB(0, 0, 0)),
      m_CellBkColor(RGB(192, 192, 192)),
      m_LineColor(0),
      m_PanelColor(0),
      m_ColBkColors(nullptr),
      m_ColTextColors(nullptr)
{
}

void CResultsTable::Init(int left, int top, int width, int rows, int cols, int rowHeight, int charWidth,
                         const int* colWidths, const char* colLines, const char* rowLines, int margin)
{
    // A left or top of 0 is rejected too, so a table can never start at the origin.
    FAIL_IF(left <= 0 || top <= 0 || width <= 0 || rows <= 0 || cols <= 0 || rowHeight <= 0 || charWidth <= 0 ||
            !colWidths || !colLines || !rowLines || margin < 0);
    m_Left = left;
    m_Top = top;
    m_Width = width;
    m_Rows = rows;
    m_Cols = cols;
    m_RowHeight = rowHeight;
    m_CharWidth = charWidth;
    m_ColWidths = colWidths;
    m_ColLines = colLines;
    m_RowLines = rowLines;
    m_Margin = margin;
}

void CResultsTable::SetPosition(int left, int top)
{
    m_Left = left;
    m_Top = top;
}

void CResultsTable::SetColors(COLORREF titleBk, COLORREF titleText, COLORREF line, COLORREF panel,
                              const COLORREF* colBkColors, const COLORREF* colTextColors)
{
    // HasColumnColors checks only the background array, so the two arrays must be set or cleared
    // together.
    FAIL_IF((colBkColors == nullptr) != (colTextColors == nullptr));
    m_TitleBkColor = titleBk;
    m_TitleTextColor = titleText;
    m_LineColor = line;
    m_PanelColor = panel;
    m_ColBkColors = colBkColors;
    m_ColTextColors = colTextColors;
}

int CResultsTable::GetTitleHeight() const
{
    FAIL_IF(m_RowHeight <= 0);
    // A row height of 16 gives 24. For 15, integer division gives 22.
    return m_RowHeight * 3 / 2;
}

// Each row takes five quarters of the row height. For 7 rows of 16, this is 24 + 140 = 164.
int CResultsTable::GetHeight() const { return GetTitleHeight() + (m_Rows * m_RowHeight * 5) / 4; }

int CResultsTable::GetRowTop(int row) const
{
    CheckRow(row);
    // With top 100 and a row height of 16, row 2 sits at 100 + 40 + 24 = 164. Dividing the whole
    // product per row keeps rounding from piling up.
    return m_Top + (row * m_RowHeight * 5) / 4 + GetTitleHeight();
}

int CResultsTable::GetColumnLeft(int col) const
{
    CheckCol(col);
    int x = m_Left;
    // Widths are in characters. With widths of 20 and a character width of 8, column 2 starts 320
    // pixels right of the table's left edge.
    for (int c = 0; c < col; ++c)
        x += m_ColWidths[c] * m_CharWidth;
    return x;
}

// Text is inset by one character width from the column's left edge.
int CResultsTable::GetColumnTextLeft(int col) const { return GetColumnLeft(col) + m_CharWidth; }

COLORREF CResultsTable::GetColumnTextColor(int col) const
{
    CheckCol(col);
    return m_ColTextColors ? m_ColTextColors[col] : m_CellTextColor;
}

COLORREF CResultsTable::GetColumnBkColor(int col) const
{
    CheckCol(col);
    return m_ColBkColors ? m_ColBkColors[col] : m_CellBkColor;
}

void CResultsTable::CheckRow(int row) const { FAIL_IF(row < 0 || row >= m_Rows); }

// The column-widths check makes any column lookup before Init fail the assertion.
void CResultsTable::CheckCol(int col) const { FAIL_IF(col < 0 || col >= m_Cols || !m_ColWidths); }
