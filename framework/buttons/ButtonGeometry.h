// The arithmetic of the owner-drawn buttons and colour wells: frame and focus rectangles, the bitmap
// button's image and caption layout, the colour-well grid, its keyboard moves and the popup's placement.
// Pure functions on rectangles, checked without any window.
#pragma once

#include "classlib/core/PointSizeRect.h"

// ---- owner-drawn button ----

// The face left inside the frame of a button of rectangle rcItem, which is also where its focus
// rectangle goes: one pixel in (two in the old look with its outline), then one more on the bottom-right
// side, or on the top-left side while pushed, so that a pushed face sits one pixel down and right.
CRect VXButtonInnerRect(const CRect& rcItem, bool bNewLook, bool bPushed);

// ---- bitmap button ----

enum VXBitmapAlignment { VXAlignLeft = 0, VXAlignRight = 1, VXAlignTop = 2, VXAlignBottom = 3, VXAlignCenter = 4 };

struct VXButtonLayout {
    CRect rectImage;  // in coordinates of the inner face
    CRect rectText;   // empty for Center
};
// Places a bitmap of sizeBitmap and the caption on a button whose client area is sizeClient. Both
// rectangles are clipped to the face (client size less 3 each way). nAlignment must be 0 to 4.
VXButtonLayout VXLayoutBitmapButton(CSize sizeClient, CSize sizeBitmap, CSize sizeIndents, int nAlignment);
// Window size that fits a bitmap and a caption of sizeText (ignored for Center).
CSize VXBitmapButtonContentSize(CSize sizeText, CSize sizeBitmap, CSize sizeIndents, int nAlignment);
// The focus rectangle around a caption box of sizeText placed at ptText by a centring DrawText in
// rectText (all in the same coordinates).
CRect VXCaptionFocusRect(const CRect& rectText, CPoint ptText, CSize sizeText);

// ---- colour well ----

// The grid of a well: sizes in pixels.
struct VXWellGrid {
    int nColumns;
    int nRows;
    int cxCell;
    int cyCell;
};
// A cell of a well by column and row; the custom cell is (columns-1, rows).
struct VXWellCell {
    int nColumn;
    int nRow;
    bool operator==(const VXWellCell& o) const { return nColumn == o.nColumn && nRow == o.nRow; }
    bool operator!=(const VXWellCell& o) const { return !(*this == o); }
};
// Client size of a well with the given margins, with or without the Other row under the grid.
CSize VXWellClientSize(const VXWellGrid& grid, int cxMargin, int cyMargin, bool bOtherButton);
// Rectangle of a cell whose grid starts at rectGrid's top-left corner; the custom cell sits 5 pixels lower.
CRect VXWellCellRect(const VXWellGrid& grid, const CRect& rectGrid, VXWellCell cell);
// The cell under a point: grid cells first (column by column, each grown by a pixel), then the custom
// cell when bCustomHit. FALSE when the point hits no cell.
bool VXWellHitTest(const VXWellGrid& grid, const CRect& rectGrid, CPoint point, bool bCustomHit, VXWellCell* pCell);
// Palette index of a grid cell (column + row * columns); the custom cell has index columns * rows.
int VXWellCellIndex(const VXWellGrid& grid, VXWellCell cell);

// The cell an arrow key (VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN) moves to from cur; bCustomAvailable when the
// custom cell may be reached. FALSE for any other key.
bool VXWellKeyMove(const VXWellGrid& grid, VXWellCell cur, unsigned nKey, bool bCustomAvailable, VXWellCell* pNext);

// Top-left corner of a popup of sizePopup dropped from a button at rectButton (screen coordinates):
// under the button at its left edge, above it near the bottom of the screen, right-aligned with it near
// the right edge.
CPoint VXPopupWellPosition(const CRect& rectButton, CSize sizePopup, CSize sizeScreen);

// ---- colour-well button ----

// The drop-down arrow's top-left corner on the inner face r; the swatch lies left of it.
CPoint VXWellButtonArrowOrigin(const CRect& r);
CRect VXWellButtonSwatchRect(const CRect& r);
