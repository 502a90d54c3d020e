// Geometry and small rules of the editable list box: plain functions, no window involved.
#include "controls/VXListBoxEditorLayout.h"

#include <algorithm>

namespace {
// The in-place edit reaches this far above and below its item.
const int kEditOverhang = 2;
}  // namespace

int VXHeaderHeight(int nCharHeight, int nCyBorder, const int nPictureHeights[VXLBE_BUTTON_COUNT])
{
  // The text line counts the character height plus four borders, and each picture plus 2 can only
  // raise that. Example: character height 16 and border 1 give 20; a 22-pixel picture raises it to
  // 24.
  int nHeight = nCharHeight + 4 * nCyBorder;
  for (int i = 0; i < VXLBE_BUTTON_COUNT; ++i)
    nHeight = std::max(nHeight, nPictureHeights[i] + 2);
  return nHeight;
}

void VXSplitHeaderAndList(const RECT& rcList, int nHeaderHeight, int nCyBorder, RECT& rcHeader, RECT& rcNewList)
{
  rcHeader = rcList;
  rcHeader.bottom = rcList.top + nHeaderHeight;
  rcNewList = rcList;
  // The list's new top lies two borders below the header's bottom, leaving that gap between them;
  // the list keeps its old bottom.
  rcNewList.top = rcHeader.bottom + 2 * nCyBorder;
}

void VXLayoutHeaderButtons(int nHeaderWidth, int nHeaderHeight, const BOOL bShown[VXLBE_BUTTON_COUNT],
                           const int nPictureWidths[VXLBE_BUTTON_COUNT], RECT rcButtons[VXLBE_BUTTON_COUNT])
{
  int nRight = nHeaderWidth;
  // The loop walks from the last button to the first, so index order runs left to right. nRight
  // moves left only past shown buttons, so a hidden one leaves no gap. Example: width 100 and
  // 20-pixel pictures, all shown: Move Down 80..100, Move Up 60..80, Delete 40..60, New 20..40.
  for (int i = VXLBE_BUTTON_COUNT - 1; i >= 0; --i) {
    if (!bShown[i]) {
      rcButtons[i] = RECT{0, 0, 0, 0};
      continue;
    }
    rcButtons[i] = RECT{nRight - nPictureWidths[i], 0, nRight, nHeaderHeight};
    nRight -= nPictureWidths[i];
  }
}

int VXHeaderButtonAt(const RECT rcButtons[VXLBE_BUTTON_COUNT], const BOOL bShown[VXLBE_BUTTON_COUNT], POINT pt)
{
  for (int i = 0; i < VXLBE_BUTTON_COUNT; ++i) {
    const RECT& rc = rcButtons[i];
    // The hit test is half-open: the left and top edges belong to a button, the right and bottom
    // edges do not.
    if (bShown[i] && pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom)
      return i;
  }
  return -1;
}

RECT VXInPlaceEditRect(const RECT& rcItem)
{
  return RECT{rcItem.left, rcItem.top - kEditOverhang, rcItem.right, rcItem.bottom + kEditOverhang};
}

void VXSplitEditAndBrowse(const RECT& rcEdit, int nItemRight, int nBrowseWidth, RECT& rcNewEdit, RECT& rcButton)
{
  rcNewEdit = rcEdit;
  // The max keeps the edit from turning inside out: an edit 0..30 with a browse width of 40
  // becomes 0..0, and the button then starts at the edit's left.
  rcNewEdit.right = std::max(rcEdit.left, rcEdit.right - nBrowseWidth);
  rcButton = RECT{rcNewEdit.right, rcEdit.top, nItemRight, rcEdit.bottom};
}

BOOL VXCanMoveItem(int nIndex, int nCount, BOOL bTrailingRow, BOOL bUp)
{
  // Example: 5 items with a trailing row give nMovable 4, so up is allowed for 1..3 and down for
  // 0..2; no item moves onto or off the trailing row.
  int nMovable = bTrailingRow ? nCount - 1 : nCount;
  if (bUp)
    return nIndex >= 1 && nIndex <= nMovable - 1;
  return nIndex >= 0 && nIndex <= nMovable - 2;
}

BOOL VXSpaceAdvances(int nCaret, int nTrimmed, int nAdvanceCount)
{
  // Example: a trimmed length of 5 and a count of 2: caret 6 gives 6 - 5 + 1 = 2 and advances;
  // caret 5 gives 1 and does not.
  return nCaret - nTrimmed + 1 >= nAdvanceCount;
}
