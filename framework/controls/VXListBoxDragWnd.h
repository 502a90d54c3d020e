// VXListBoxDragWnd: moves the selected item of a list box to another place while the left button is held,
// with an insertion mark between items and automatic scrolling above and below the list.
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "controls/VXListBoxDragMath.h"

class VXListBoxDragWnd : public CWnd {
 public:
  explicit VXListBoxDragWnd(CListBox* pListBox);
  ~VXListBoxDragWnd() override;

  // With a trailing row, the list's last item is the empty row for new items: never dragged, never a target.
  void SetTrailingRow(BOOL bTrailingRow) { m_bTrailingRow = bTrailingRow; }
  BOOL SetScrollTiming(DWORD dwInitial, DWORD dwMinimum, DWORD dwStep);

  // Runs the whole drag; TRUE when the item moved, with its index before and after.
  BOOL DoDrag(int& nOldIndex, int& nNewIndex);

  // For tests: the insertion mark's line (-1 when none is drawn) and the current target.
  int GetMarkPosition() const { return m_nMarkPos; }
  int GetTargetIndex() const { return m_nTarget; }
  UINT GetScrollDirection() const { return m_nScrollDirection; }

  static const char kClassName[];

 protected:
  BOOL BeginDrag();
  void EndDrag();
  // One turn of the drag's own message loop; waits for a message or the next scroll step.
  void RunLoopTurn();
  void AutoScroll();
  void ScrollStep(int nDirection);
  // Erases the mark drawn and draws one at the given line (-1: none).
  void MoveMark(int nPos);
  void DrawMark(int nPos);
  BOOL Drop(int& nOldIndex, int& nNewIndex);

  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  DECLARE_MESSAGE_MAP()

  BOOL m_bDragging;
  BOOL m_bCancelled;
  BOOL m_bStarted;
  BOOL m_bTrailingRow;
  VXDragScrollTiming m_scrollTiming;
  DWORD m_dwStartTime;
  DWORD m_dwEndTime;
  DWORD m_dwHoldTime;
  UINT m_nScrollDirection;
  int m_nMarkPos;
  int m_nDragged;
  int m_nTarget;
  CPoint m_ptStart;
  CListBox* m_pListBox;
};
