// The editable list box's geometry and small rules as plain functions: header height, header and list
// rectangles, header buttons, the in-place edit with its browse button, moves and space advance.
#pragma once

#include "ClassLib.h"

// Header buttons, in this order everywhere.
enum VXListBoxEditorButton { VXLBE_NEW, VXLBE_DELETE, VXLBE_MOVEUP, VXLBE_MOVEDOWN, VXLBE_BUTTON_COUNT };

// The larger of the text line (character height plus four borders) and every picture plus 2.
int VXHeaderHeight(int nCharHeight, int nCyBorder, const int nPictureHeights[VXLBE_BUTTON_COUNT]);

// The header takes the top nHeaderHeight pixels of the list's old rectangle; the list starts two
// borders below the header and keeps its bottom.
void VXSplitHeaderAndList(const RECT& rcList, int nHeaderHeight, int nCyBorder, RECT& rcHeader, RECT& rcNewList);

// Shown buttons placed right to left from the header's right edge (Move Down rightmost, then Move Up,
// Delete, New), each as wide as its picture and as high as the header. Hidden buttons get empty rectangles.
void VXLayoutHeaderButtons(int nHeaderWidth, int nHeaderHeight, const BOOL bShown[VXLBE_BUTTON_COUNT],
                           const int nPictureWidths[VXLBE_BUTTON_COUNT], RECT rcButtons[VXLBE_BUTTON_COUNT]);

// The shown button under a point, or -1.
int VXHeaderButtonAt(const RECT rcButtons[VXLBE_BUTTON_COUNT], const BOOL bShown[VXLBE_BUTTON_COUNT], POINT pt);

// The in-place edit over an item: the item two pixels taller at the top and the bottom.
RECT VXInPlaceEditRect(const RECT& rcItem);
// With a browse button the edit gives up nBrowseWidth on the right and the button fills that part of
// the item's width, at the edit's height.
void VXSplitEditAndBrowse(const RECT& rcEdit, int nItemRight, int nBrowseWidth, RECT& rcNewEdit, RECT& rcButton);

// Whether an item can move: only items before the trailing row move; up needs 1 .. n-1, down 0 .. n-2,
// n counting the items without the trailing row.
BOOL VXCanMoveItem(int nIndex, int nCount, BOOL bTrailingRow, BOOL bUp);

// A space typed with the caret at nCaret in a text whose length without trailing blanks is nTrimmed
// moves on when it lies at least nAdvanceCount positions past that end.
BOOL VXSpaceAdvances(int nCaret, int nTrimmed, int nAdvanceCount);
