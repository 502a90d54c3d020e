// A dock bar's bar array on plain records: row breaks, docked bars and place holders, the row queries,
// insertion by drop rectangle, by row and column, and removal. No windows: the dock bar copies its
// m_arrBars into a VXDockArray, calls these functions and copies the result back.
#pragma once

#include "classlib/core/PointSizeRect.h"

#include <vector>

// Extended bar style bits (m_dwExStyle) that the dock rows read or write.
const DWORD DOCKROW_EX_ONE_AXIS = 0x0004;   // sized like a toolbar: a row of these keeps positions
const DWORD DOCKROW_EX_IN_FIXED_ROW = 0x0008;  // set by the layout while the bar lies in a toolbar row
const DWORD DOCKROW_EX_OWN_ROW = 0x0080;    // the bar never shares its row

// One entry of a dock bar's array.
struct VXDockEntry {
    enum Kind { ROW_BREAK, BAR, PLACE_HOLDER };
    Kind nKind = ROW_BREAK;
    UINT nID = 0;            // control id of a bar or of a place holder
    BOOL bVisible = FALSE;   // the bar's IsVisible
    DWORD dwExStyle = 0;     // the bar's m_dwExStyle
    float fShare = 0.0f;     // the bar's m_fPctWidth
    CRect rect;              // the bar's window rectangle in the dock bar's client coordinates
    CSize size;              // the bar's own size, CalcDynamicLayout (-1, its layout mode)
    BOOL bFlatBorder = FALSE;  // a customisable toolbar with the flat style: no border around it
    void* pBar = nullptr;    // the caller's bar object, carried unchanged

    static VXDockEntry RowBreak() { return VXDockEntry(); }
    static VXDockEntry PlaceHolder(UINT nID);
    static VXDockEntry Bar(UINT nID, BOOL bVisible, DWORD dwExStyle = 0, float fShare = 1.0f);

    BOOL IsRowBreak() const { return nKind == ROW_BREAK; }
    BOOL IsBar() const { return nKind == BAR; }
    BOOL IsVisibleBar() const { return nKind == BAR && bVisible; }
    // The same bar: the same object when both carry one, else the same control id.
    BOOL IsSameBar(const VXDockEntry& other) const;
};

typedef std::vector<VXDockEntry> VXDockArray;

// Where to dock a bar by row and column.
struct VXDockPos {
    enum { ROW_FROM_END = 0x1, COL_FROM_END = 0x2, NEW_ROW = 0x4 };
    int m_nRow;
    int m_nCol;
    DWORD m_dwFlags;
    VXDockPos(int nCol = 0, int nRow = 0, DWORD dwFlags = 0) : m_nRow(nRow), m_nCol(nCol), m_dwFlags(dwFlags) {}
};

// Row queries; positions outside the array give -1 or FALSE.
int GetRowStart(const VXDockArray& arr, int nPos);  // first entry after the row break before nPos
int GetRowEnd(const VXDockArray& arr, int nPos);    // the row break that ends nPos's row
int GetPrevDockedBar(const VXDockArray& arr, int nPos);
int GetNextDockedBar(const VXDockArray& arr, int nPos);
int GetPrevVisibleBar(const VXDockArray& arr, int nPos);
int GetNextVisibleBar(const VXDockArray& arr, int nPos);
int GetLastDockedBar(const VXDockArray& arr);
int GetDockedVisibleCount(const VXDockArray& arr);
int FindBar(const VXDockArray& arr, const VXDockEntry& bar, int nExclude = -1);
int FindPlaceHolder(const VXDockArray& arr, UINT nID);
std::vector<int> GetRowBars(const VXDockArray& arr, int nPos);  // docked bars of nPos's row
BOOL IsBarAloneInRow(const VXDockArray& arr, int nPos);        // no other visible bar in the row
// Bars to repaint when the rows from nPos change: a top or left dock bar the docked bars from nPos to
// the end, a bottom or right one those before nPos.
std::vector<int> GetRowsToRepaint(const VXDockArray& arr, int nPos, BOOL bBottomOrRight);
// Row and column of a visible bar (rows counted by row breaks after the first docked bar, place holders
// keep their row; columns by docked bars); FALSE for a hidden bar or no bar.
BOOL FindBarRowCol(const VXDockArray& arr, int nPos, int* pnRow, int* pnCol);

// The position Insert would take for a bar dropped with this rectangle and point (client coordinates),
// without inserting. nBorderStep is the shared border step (1 or 2).
int FindInsertPos(const VXDockArray& arr, BOOL bHorz, const CRect& rect, CPoint pt, int nBorderStep);

// What an insertion or removal asks of the window side.
struct VXDockChange {
    int nPos = -1;                 // the bar's new position
    int nMarkRowsFrom = -1;        // MarkRowsForRepaint from here, -1 for none
    int nDisplaced = -1;           // position of a docked bar that was at the place (repaint it), or -1
    BOOL bDeferRepaint = FALSE;    // set m_bDeferRepaint
};

// Inserts before the entry at nPos (0 < nPos < size), keeping own-row bars alone; gives the bar's position.
int InsertBarAt(VXDockArray& arr, int nPos, const VXDockEntry& bar);
// Inserts the bar as a new row before the first occupied row, or appends it.
int InsertNewFirstRow(VXDockArray& arr, const VXDockEntry& bar);
// Inserts by drop rectangle and point (client coordinates), walking the visible bars' rectangles.
VXDockChange InsertByDrop(VXDockArray& arr, BOOL bHorz, const CRect& rect, CPoint pt, const VXDockEntry& bar);
// Inserts by row and column. The array must start and end with a row break.
VXDockChange InsertAtPos(VXDockArray& arr, const VXDockEntry& bar, const VXDockPos& pos);

// Puts a returning bar into its place holder (the first entry after the leading row break holding its
// id); gives its position, or -1 when the array keeps no place for it.
int ReplacePlaceHolder(VXDockArray& arr, const VXDockEntry& bar);
// TRUE when dropping a bar that sits at nCurPos where FindInsertPos gives nInsertPos leaves it in place.
BOOL IsDropOnOwnPlace(int nCurPos, int nInsertPos);

// Takes the bar out, leaving its place holder (only one per id); nExclude is a position to skip when
// finding the bar (its new entry when it moves within the array). FALSE when the bar is not there.
BOOL RemoveBar(VXDockArray& arr, const VXDockEntry& bar, int nExclude, VXDockChange* pChange);
