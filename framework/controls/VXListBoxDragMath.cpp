// Drag arithmetic of list box reordering: plain functions, no window involved.
#include "controls/VXListBoxDragMath.h"

BOOL VXDragHasStarted(POINT ptStart, POINT pt, int cxDoubleClick, int cyDoubleClick)
{
  // Squared distances are compared, so no root is needed. long long keeps the squares from
  // overflowing. For example, with cx = cy = 4 the limit is 32: a move of (4,4) gives 32 and has
  // not started, while (5,4) gives 41 and has.
  long long dx = pt.x - ptStart.x, dy = pt.y - ptStart.y;
  long long limit = (long long)cxDoubleClick * cxDoubleClick + (long long)cyDoubleClick * cyDoubleClick;
  return dx * dx + dy * dy > limit;
}

int VXDragPointedItem(int nIndex, BOOL bOutside, int nCount, BOOL bTrailingRow)
{
  // With nCount 5 and a trailing row, index 4 becomes 3; an index of -1 (no item) maps to the last
  // row below.
  if (bTrailingRow && nIndex == nCount - 1)
    nIndex = nIndex - 1 < -1 ? -1 : nIndex - 1;
  if (bOutside)
    return VXDRAG_TARGET_NONE;
  if (bTrailingRow && nIndex == -1)
    nIndex = nCount - 1;
  return nIndex;
}

void VXDragTargetInItem(int nItem, const RECT& rcItem, int y, int nCount, int& nTarget, int& nEdgeY)
{
  // For example, with top 40 and bottom 56 the middle is 48: y 47 targets nItem with the edge at
  // 40, and y 48 targets the next item (or the end) with the edge at 56.
  int nMiddle = rcItem.top + (rcItem.bottom - rcItem.top) / 2;
  if (y < nMiddle) {
    nTarget = nItem;
    nEdgeY = rcItem.top;
  } else {
    nTarget = nItem + 1 >= nCount ? VXDRAG_TARGET_END : nItem + 1;
    nEdgeY = rcItem.bottom;
  }
}

int VXDropIndex(int nDragged, int nTarget, int nCount, BOOL bTrailingRow)
{
  int nIndex = nTarget;
  // Items after the dragged one shift up by one once it is removed. For example, dragged 1 and
  // target 4 lands at 3. END is -1 and a valid nDragged is at least 0, so END is never
  // decremented.
  if (nDragged < nIndex)
    --nIndex;
  // For example, with nCount 6 and a trailing row, END lands at 4, just before the trailing row in
  // the 5 items that remain.
  if (nIndex == VXDRAG_TARGET_END)
    nIndex = bTrailingRow ? nCount - 2 : nCount - 1;  // the list holds nCount - 1 items once the item is out
  return nIndex;
}

BOOL VXDropMoves(int nDragged, int nTarget, int nCount, BOOL bTrailingRow)
{
  if (nTarget == VXDRAG_TARGET_NONE || nDragged < 0 || nDragged >= nCount)
    return FALSE;
  // Dropping just before or just after the item itself does not move it: dragged 2 with target 2
  // or 3 both land at 2.
  return VXDropIndex(nDragged, nTarget, nCount, bTrailingRow) != nDragged;
}

UINT VXDragScrollDirection(POINT ptScreen, const RECT& rcClientScreen)
{
  UINT nDirection = 0;
  // A point exactly on an edge counts as inside. Two bits can be set together, such as above and
  // left.
  if (ptScreen.x < rcClientScreen.left)
    nDirection |= VXDRAG_LEFT;
  if (ptScreen.x > rcClientScreen.right)
    nDirection |= VXDRAG_RIGHT;
  if (ptScreen.y < rcClientScreen.top)
    nDirection |= VXDRAG_ABOVE;
  if (ptScreen.y > rcClientScreen.bottom)
    nDirection |= VXDRAG_BELOW;
  return nDirection;
}

BOOL VXDragScrollTiming::Set(DWORD dwInitial, DWORD dwMinimum, DWORD dwStep)
{
  ASSERT(dwInitial >= dwMinimum && dwInitial - dwMinimum >= dwStep);
  // The first test short-circuits, so the unsigned subtraction is only made when it cannot wrap.
  // On rejection the old values stay.
  if (dwInitial < dwMinimum || dwInitial - dwMinimum < dwStep)
    return FALSE;
  m_dwInitial = dwInitial;
  m_dwMinimum = dwMinimum;
  m_dwStep = dwStep;
  return TRUE;
}

void VXDragScrollTiming::Restart(DWORD dwNow)
{
  m_dwDelay = m_dwInitial;
  m_dwLastScroll = dwNow;
}

DWORD VXDragScrollTiming::TimeToNext(DWORD dwNow) const
{
  // Unsigned subtraction keeps the elapsed time right across a tick-count wrap.
  DWORD dwElapsed = dwNow - m_dwLastScroll;
  // The +1 matches IsDue, which needs more than the delay. For example, delay 300 and 100 elapsed
  // gives 201.
  return dwElapsed > m_dwDelay ? 0 : m_dwDelay - dwElapsed + 1;
}

void VXDragScrollTiming::Stepped(DWORD dwNow)
{
  m_dwLastScroll = dwNow;
  // With the defaults 300/50/50 the delays run 300, 250, 200, 150, 100, 50, and then stay at 50.
  m_dwDelay = m_dwDelay > m_dwMinimum + m_dwStep ? m_dwDelay - m_dwStep : m_dwMinimum;
}
