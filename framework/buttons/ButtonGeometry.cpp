// Geometry of the owner-drawn buttons and colour wells.
#include "buttons/ButtonGeometry.h"

#include "classlib/core/Debug.h"

#include <algorithm>

namespace {

// Virtual-key codes of the arrow keys.
const unsigned kKeyLeft = 0x25;
const unsigned kKeyUp = 0x26;
const unsigned kKeyRight = 0x27;
const unsigned kKeyDown = 0x28;

// The frame and the caption keep this much of the client size for themselves.
const int kFaceInset = 3;
// Gap between bitmap and caption when sizing a button to its content.
const int kContentGap = 5;
// Gap between cells of a well, and how far the custom cell sits below the grid's last row.
const int kCellGap = 2;
const int kCustomCellDrop = 5;
// The Other row is this much taller than its button.
const int kOtherRowExtra = 6;

}  // namespace

CRect VXButtonInnerRect(const CRect& rcItem, bool bNewLook, bool bPushed)
{
    CRect r = rcItem;
    // Both sides shrink first, then one side loses one more pixel. For example, rcItem (0,0,20,20)
    // in the new look becomes (1,1,19,19), then (1,1,18,18) when not pushed or (2,2,19,19) when
    // pushed.
    r.DeflateRect(bNewLook ? 1 : 2, bNewLook ? 1 : 2);
    if (bPushed) {
        r.left += 1;
        r.top += 1;
    } else {
        r.right -= 1;
        r.bottom -= 1;
    }
    return r;
}

VXButtonLayout VXLayoutBitmapButton(CSize sizeClient, CSize sizeBitmap, CSize sizeIndents, int nAlignment)
{
    // W and H are the face size. Every offset below and the final clip are in face coordinates
    // starting at 0,0.
    const int W = sizeClient.cx - kFaceInset;
    const int H = sizeClient.cy - kFaceInset;
    const int bw = sizeBitmap.cx;
    const int bh = sizeBitmap.cy;
    VXButtonLayout layout;
    layout.rectImage.SetRect(0, 0, bw, bh);
    layout.rectText.SetRect(0, 0, W, H);
    switch (nAlignment) {
    case VXAlignLeft:
        // The image sits sizeIndents.cx in from the left, centred vertically, and the caption
        // takes the rest one pixel after it. For example, W=97, H=27, a 16x16 bitmap and indents
        // of 5 give image (5,5,21,21) and text (22,0,97,27).
        layout.rectImage.OffsetRect(sizeIndents.cx, (H - bh) / 2);
        layout.rectText.left = layout.rectImage.right + 1;
        break;
    case VXAlignRight:
        // This mirrors Left: the image is sizeIndents.cx in from the right edge and the caption
        // ends one pixel before it.
        layout.rectImage.OffsetRect(W - bw - sizeIndents.cx, (H - bh) / 2);
        layout.rectText.right = layout.rectImage.left - 1;
        break;
    case VXAlignTop:
        // The image is centred horizontally, sizeIndents.cy below the top, and the caption fills
        // the face under it.
        layout.rectImage.OffsetRect((W - bw) / 2, sizeIndents.cy);
        layout.rectText.top = layout.rectImage.bottom + 1;
        break;
    case VXAlignBottom:
        layout.rectImage.OffsetRect((W - bw) / 2, H - bh - sizeIndents.cy);
        layout.rectText.bottom = layout.rectImage.top - 1;
        break;
    case VXAlignCenter:
        layout.rectImage.OffsetRect((W - bw) / 2, (H - bh) / 2);
        // With Center there is no caption area, so DrawContents and DrawFocusRect skip the text.
        layout.rectText.SetRectEmpty();
        break;
    default:
        ASSERT(FALSE);  // alignment outside Left..Center
        break;
    }
    // The clip keeps both rectangles inside 0..W and 0..H, so a bitmap larger than the face is cut
    // at its edges.
    for (CRect* r : {&layout.rectImage, &layout.rectText}) {
        r->left = std::max<LONG>(r->left, 0);
        r->top = std::max<LONG>(r->top, 0);
        r->right = std::min<LONG>(r->right, W);
        r->bottom = std::min<LONG>(r->bottom, H);
    }
    return layout;
}

CSize VXBitmapButtonContentSize(CSize sizeText, CSize sizeBitmap, CSize sizeIndents, int nAlignment)
{
    // Left and Right add the widths and take the taller height. Top, Bottom and Center stack the
    // heights, so Center still counts the 5-pixel gap. For example, text 40x13, a 16x16 bitmap and
    // indents of 5 with Left give cx = 40+16+5+10+3 = 74 and cy = 16+10+3 = 29.
    if (nAlignment == VXAlignCenter)
        sizeText = CSize(0, 0);
    CSize size;
    if (nAlignment == VXAlignLeft || nAlignment == VXAlignRight) {
        size.cy = std::max(sizeText.cy, sizeBitmap.cy);
        size.cx = sizeText.cx + sizeBitmap.cx + kContentGap;
    } else {
        size.cy = sizeText.cy + sizeBitmap.cy + kContentGap;
        size.cx = std::max(sizeText.cx, sizeBitmap.cx);
    }
    size.cy += 2 * sizeIndents.cy + kFaceInset;
    size.cx += 2 * sizeIndents.cx + kFaceInset;
    return size;
}

CRect VXCaptionFocusRect(const CRect& rectText, CPoint ptText, CSize sizeText)
{
    CRect r;
    // The measured caption is centred in rectText's width and shifted by ptText, with one extra
    // pixel on each side horizontally and none vertically.
    r.left = (rectText.Width() - sizeText.cx) / 2 + ptText.x - 1;
    r.right = r.left + sizeText.cx + 2;
    r.top = (rectText.Height() - sizeText.cy) / 2 + ptText.y;
    r.bottom = r.top + sizeText.cy;
    return r;
}

CSize VXWellClientSize(const VXWellGrid& grid, int cxMargin, int cyMargin, bool bOtherButton)
{
    // Each cell takes its size plus the gap, and the trailing gap is taken back. For example, 8
    // columns of 12-pixel cells with a margin of 4 give 8*14 + 8 - 2 = 118.
    CSize size(grid.nColumns * (grid.cxCell + kCellGap) + 2 * cxMargin - kCellGap,
               grid.nRows * (grid.cyCell + kCellGap) + 2 * cyMargin - kCellGap);
    // The Other row adds one more cell height, a gap and 6 pixels.
    if (bOtherButton)
        size.cy += grid.cyCell + kCellGap + kOtherRowExtra;
    return size;
}

CRect VXWellCellRect(const VXWellGrid& grid, const CRect& rectGrid, VXWellCell cell)
{
    CRect r(0, 0, grid.cxCell, grid.cyCell);
    r.OffsetRect(rectGrid.left + cell.nColumn * (grid.cxCell + kCellGap),
                 rectGrid.top + cell.nRow * (grid.cyCell + kCellGap));
    // The custom cell is row nRows in the last column, directly under the grid's last cell,
    // lowered by a further 5 pixels.
    if (cell.nRow == grid.nRows && cell.nColumn == grid.nColumns - 1)
        r.OffsetRect(0, kCustomCellDrop);
    return r;
}

bool VXWellHitTest(const VXWellGrid& grid, const CRect& rectGrid, CPoint point, bool bCustomHit, VXWellCell* pCell)
{
    // Each cell is grown by one pixel each way. Cells are 2 pixels apart and PtInRect excludes the
    // right and bottom edges, so neighbouring grown cells meet exactly. A point in a gap therefore
    // picks one cell and never two.
    for (int c = 0; c < grid.nColumns; ++c) {
        for (int r = 0; r < grid.nRows; ++r) {
            CRect rect = VXWellCellRect(grid, rectGrid, VXWellCell{c, r});
            rect.InflateRect(1, 1);
            if (rect.PtInRect(point)) {
                *pCell = VXWellCell{c, r};
                return true;
            }
        }
    }
    // The custom cell is tested without the one-pixel growth, and only when bCustomHit is set.
    const VXWellCell custom{grid.nColumns - 1, grid.nRows};
    if (bCustomHit && VXWellCellRect(grid, rectGrid, custom).PtInRect(point)) {
        *pCell = custom;
        return true;
    }
    return false;
}

int VXWellCellIndex(const VXWellGrid& grid, VXWellCell cell)
{
    // The custom cell's index is one past the last grid index.
    if (cell.nRow == grid.nRows && cell.nColumn == grid.nColumns - 1)
        return grid.nColumns * grid.nRows;
    return cell.nColumn + cell.nRow * grid.nColumns;
}

bool VXWellKeyMove(const VXWellGrid& grid, VXWellCell cur, unsigned nKey, bool bCustomAvailable, VXWellCell* pNext)
{
    const int lastColumn = grid.nColumns - 1;
    const int lastRow = grid.nRows - 1;
    const VXWellCell custom{lastColumn, grid.nRows};
    const VXWellCell last{lastColumn, lastRow};
    const bool bOnCustom = cur == custom;
    const int c = cur.nColumn;
    const int r = cur.nRow;
    // Left and Right walk the cells in reading order and wrap. Up and Down wrap within a column,
    // and the custom cell is reached only from the last column. From the custom cell, Up gives the
    // last cell (its row nRows is above 0), and Down falls through to row 0 of its column.
    switch (nKey) {
    case kKeyLeft:
        if (bOnCustom)
            *pNext = last;
        else if (c > 0)
            *pNext = VXWellCell{c - 1, r};
        else if (r > 0)
            *pNext = VXWellCell{lastColumn, r - 1};
        else
            *pNext = bCustomAvailable ? custom : last;
        return true;
    case kKeyUp:
        if (r > 0)
            *pNext = VXWellCell{c, r - 1};
        else if (bCustomAvailable && c == custom.nColumn)
            *pNext = custom;
        else
            *pNext = VXWellCell{c, lastRow};
        return true;
    case kKeyRight:
        if (bOnCustom)
            *pNext = VXWellCell{0, 0};
        else if (c < lastColumn)
            *pNext = VXWellCell{c + 1, r};
        else if (cur == last)
            *pNext = bCustomAvailable ? custom : VXWellCell{0, 0};
        else
            *pNext = VXWellCell{0, r + 1};
        return true;
    case kKeyDown:
        if (r < lastRow)
            *pNext = VXWellCell{c, r + 1};
        else if (bCustomAvailable && c == custom.nColumn && r != custom.nRow)
            *pNext = custom;
        else
            *pNext = VXWellCell{c, 0};
        return true;
    default:
        // For any other key, *pNext is left untouched.
        return false;
    }
}

CPoint VXPopupWellPosition(const CRect& rectButton, CSize sizePopup, CSize sizeScreen)
{
    CPoint pt(rectButton.left, rectButton.bottom);
    // The comparison is >=, so a popup ending exactly at the screen edge is also flipped.
    if (rectButton.bottom + sizePopup.cy >= sizeScreen.cy)
        pt.y = rectButton.top - sizePopup.cy;
    if (rectButton.left + sizePopup.cx >= sizeScreen.cx)
        pt.x = rectButton.right - sizePopup.cx;
    return pt;
}

CPoint VXWellButtonArrowOrigin(const CRect& r)
{
    // The arrow starts 7 pixels in from the right and is centred for a height of 3 pixels.
    return CPoint(r.right - 7, (r.Height() - 3) / 2 + r.top);
}

CRect VXWellButtonSwatchRect(const CRect& r)
{
    // The swatch is inset 3 pixels from the left and 2 from the top and bottom, and ends 6 pixels
    // left of the arrow.
    return CRect(r.left + 3, r.top + 2, VXWellButtonArrowOrigin(r).x - 6, r.bottom - 2);
}
