// The arithmetic of dragging a list box item to a new place: when a drag starts, which item the cursor
// points at, where the insertion mark goes, where the item lands, and the automatic scroll timing.
#pragma once

#include "ClassLib.h"

// Target index values besides item indexes.
const int VXDRAG_TARGET_END = -1;   // after the last item
const int VXDRAG_TARGET_NONE = -2;  // no target yet

// Bits of the scroll direction: where the cursor is relative to the list's client area.
const UINT VXDRAG_LEFT = 1;
const UINT VXDRAG_ABOVE = 2;
const UINT VXDRAG_RIGHT = 4;
const UINT VXDRAG_BELOW = 8;

// The drag has started once the cursor is farther from the start point than the diagonal of the
// double-click rectangle.
BOOL VXDragHasStarted(POINT ptStart, POINT pt, int cxDoubleClick, int cyDoubleClick);

// The item a point inside the list stands for, from the list's own item-from-point answer: with a
// trailing row, pointing at the last item counts as the item before it. VXDRAG_TARGET_NONE when the
// point lies outside the client area (the target stays as it was).
int VXDragPointedItem(int nIndex, BOOL bOutside, int nCount, BOOL bTrailingRow);

// Target and insertion-mark edge for a point at height y over item nItem (rectangle rcItem): the upper
// half inserts before the item (mark at its top edge), the lower half after it (mark at its bottom edge;
// the end of the list when that is past the last item).
void VXDragTargetInItem(int nItem, const RECT& rcItem, int y, int nCount, int& nTarget, int& nEdgeY);

// The index the dragged item ends at when dropped before nTarget in a list of nCount items (the dragged
// item is removed first; the end of a list with a trailing row means just before that row).
int VXDropIndex(int nDragged, int nTarget, int nCount, BOOL bTrailingRow);
// TRUE when a drop at nTarget moves the item at all.
BOOL VXDropMoves(int nDragged, int nTarget, int nCount, BOOL bTrailingRow);

// Where a screen point lies relative to the list's client rectangle (screen coordinates).
UINT VXDragScrollDirection(POINT ptScreen, const RECT& rcClientScreen);

// The delays of automatic scrolling: the first step after the initial delay, each next one a step
// sooner, never sooner than the minimum.
class VXDragScrollTiming {
 public:
  VXDragScrollTiming() : m_dwInitial(300), m_dwMinimum(50), m_dwStep(50), m_dwDelay(0), m_dwLastScroll(0) {}

  // Accepted when initial >= minimum and initial - minimum >= step.
  BOOL Set(DWORD dwInitial, DWORD dwMinimum, DWORD dwStep);
  // The cursor has just left the list: the next step comes after the initial delay from now.
  void Restart(DWORD dwNow);
  // TRUE when more than the delay has passed since the last step.
  BOOL IsDue(DWORD dwNow) const { return dwNow - m_dwLastScroll > m_dwDelay; }
  // Milliseconds until the next step is due (0 when it is due now).
  DWORD TimeToNext(DWORD dwNow) const;
  // Records a step taken now and shortens the delay.
  void Stepped(DWORD dwNow);
  DWORD GetDelay() const { return m_dwDelay; }

 private:
  DWORD m_dwInitial;
  DWORD m_dwMinimum;
  DWORD m_dwStep;
  DWORD m_dwDelay;
  DWORD m_dwLastScroll;
};
