// List box drag reordering: the drop and scroll arithmetic, and whole drags on a real list box driven
// by mouse and key messages posted to the drag's capture window from inside its loop.
#include "controls/VXListBoxDragWnd.h"
#include "AssertCounting.h"
#include "framework_test_ids.h"
#include "harness/Harness.h"
#include "TimedScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ListBoxDragMath, TheDragStartsBeyondTheDoubleClickRectangle)
{
  POINT start = {100, 100};
  EXPECT_FALSE(VXDragHasStarted(start, POINT{100, 100}, 4, 4));
  EXPECT_FALSE(VXDragHasStarted(start, POINT{104, 104}, 4, 4));  // 32 is not more than 32
  EXPECT_TRUE(VXDragHasStarted(start, POINT{105, 104}, 4, 4));
  EXPECT_TRUE(VXDragHasStarted(start, POINT{100, 94}, 4, 4));
}

TEST(ListBoxDragMath, PointedItemsSkipTheTrailingRow)
{
  struct Case {
    int index;
    BOOL outside;
    int count;
    BOOL trailing;
    int item;
  } cases[] = {
      {2, FALSE, 5, TRUE, 2},
      {4, FALSE, 5, TRUE, 3},  // the trailing row stands for the item above it
      {4, FALSE, 5, FALSE, 4},
      {3, TRUE, 5, TRUE, VXDRAG_TARGET_NONE},  // outside: the target stays
      {0, FALSE, 1, TRUE, 0},                  // only the trailing row: -1 becomes the last index
  };
  for (const Case& c : cases)
    EXPECT_EQ(VXDragPointedItem(c.index, c.outside, c.count, c.trailing), c.item) << c.index << " " << c.count;
}

TEST(ListBoxDragMath, UpperHalfInsertsBeforeLowerHalfAfter)
{
  RECT item = {0, 30, 100, 45};  // middle at 30 + 15 / 2 = 37
  int target = 0, edge = 0;
  VXDragTargetInItem(2, item, 36, 5, target, edge);
  EXPECT_EQ(target, 2);
  EXPECT_EQ(edge, 30);
  VXDragTargetInItem(2, item, 37, 5, target, edge);
  EXPECT_EQ(target, 3);
  EXPECT_EQ(edge, 45);
  VXDragTargetInItem(4, item, 44, 5, target, edge);
  EXPECT_EQ(target, VXDRAG_TARGET_END);
}

TEST(ListBoxDragMath, DropIndexes)
{
  struct Case {
    int dragged, target, count;
    BOOL trailing;
    int index;
    BOOL moves;
  } cases[] = {
      {1, 4, 5, TRUE, 3, TRUE},                  // downwards: one less, the item was removed first
      {3, 0, 5, TRUE, 0, TRUE},                  // upwards: the target itself
      {2, 2, 5, TRUE, 2, FALSE},                 // lower half of the item above: its own place
      {2, 3, 5, TRUE, 2, FALSE},                 // upper half of the item below: its own place too
      {0, VXDRAG_TARGET_END, 5, TRUE, 3, TRUE},  // the end of a list with a trailing row: before that row
      {0, VXDRAG_TARGET_END, 5, FALSE, 4, TRUE},
      {4, VXDRAG_TARGET_END, 5, FALSE, 4, FALSE},
      {1, VXDRAG_TARGET_NONE, 5, TRUE, VXDRAG_TARGET_NONE, FALSE},
  };
  for (const Case& c : cases) {
    if (c.target != VXDRAG_TARGET_NONE) {
      EXPECT_EQ(VXDropIndex(c.dragged, c.target, c.count, c.trailing), c.index) << c.dragged << " -> " << c.target;
    }
    EXPECT_EQ(VXDropMoves(c.dragged, c.target, c.count, c.trailing), c.moves) << c.dragged << " -> " << c.target;
  }
}

TEST(ListBoxDragMath, ScrollDirectionBits)
{
  RECT client = {100, 100, 200, 300};
  EXPECT_EQ(VXDragScrollDirection(POINT{150, 200}, client), 0u);
  EXPECT_EQ(VXDragScrollDirection(POINT{150, 99}, client), VXDRAG_ABOVE);
  EXPECT_EQ(VXDragScrollDirection(POINT{150, 301}, client), VXDRAG_BELOW);
  EXPECT_EQ(VXDragScrollDirection(POINT{99, 301}, client), VXDRAG_BELOW | VXDRAG_LEFT);
  EXPECT_EQ(VXDragScrollDirection(POINT{201, 99}, client), VXDRAG_ABOVE | VXDRAG_RIGHT);
}

TEST(ListBoxDragMath, ScrollingSpeedsUpFromTheInitialDelayToTheMinimum)
{
  VXDragScrollTiming timing;
  DWORD now = 100000;
  timing.Restart(now);
  EXPECT_FALSE(timing.IsDue(now + 300));  // more than the delay must pass
  EXPECT_TRUE(timing.IsDue(now + 301));
  EXPECT_EQ(timing.TimeToNext(now + 100), 201u);
  std::vector<DWORD> delays;
  for (int i = 0; i < 7; ++i) {
    delays.push_back(timing.GetDelay());
    now += timing.GetDelay() + 1;
    ASSERT_TRUE(timing.IsDue(now));
    timing.Stepped(now);
  }
  EXPECT_EQ(delays, (std::vector<DWORD>{300, 250, 200, 150, 100, 50, 50}));
  timing.Restart(now);
  EXPECT_EQ(timing.GetDelay(), 300u);  // leaving the list again starts slow again

  CAssertHookScope hook(CountingAssertHook);
  g_nAssertions = 0;
  EXPECT_FALSE(timing.Set(40, 50, 10));
  EXPECT_FALSE(timing.Set(100, 50, 60));
  EXPECT_EQ(g_nAssertions, 2);
  EXPECT_TRUE(timing.Set(100, 20, 40));
  timing.Restart(0);
  timing.Stepped(101);
  EXPECT_EQ(timing.GetDelay(), 60u);
  timing.Stepped(200);
  EXPECT_EQ(timing.GetDelay(), 20u);
}

// A modeless dialog whose list box holds A, B, C, D and a trailing empty row.
class ListBoxDragTest : public testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_dlg.Create(IDD_TEST_CONTROLS, nullptr));
    m_dlg.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(m_list.SubclassDlgItem(IDC_TEST_LIST, &m_dlg));
    Fill({"A", "B", "C", "D", ""});
  }
  void TearDown() override
  {
    m_dlg.DestroyWindow();
    harness::PumpUntilIdle();
  }

  void Fill(const std::vector<std::string>& items)
  {
    m_list.ResetContent();
    for (size_t i = 0; i < items.size(); ++i) {
      m_list.AddString(items[i].c_str());
      m_list.SetItemData((int)i, 100 + i);
    }
  }
  std::vector<std::string> Items() const
  {
    std::vector<std::string> items;
    for (int i = 0; i < m_list.GetCount(); ++i) {
      CString strText;
      m_list.GetText(i, strText);
      items.push_back((LPCSTR)strText);
    }
    return items;
  }
  // A point of item nIndex, at fraction of its height, in screen coordinates.
  CPoint ItemPoint(int nIndex, double fraction) const
  {
    CRect rc;
    m_list.GetItemRect(nIndex, &rc);
    CPoint pt(rc.left + 20, rc.top + (int)(rc.Height() * fraction));
    m_list.ClientToScreen(&pt);
    return pt;
  }
  static HWND DragWindow() { return ::FindWindowA(VXListBoxDragWnd::kClassName, VXListBoxDragWnd::kClassName); }
  // Posts a mouse move (button held) to the drag window at a screen point.
  static void MoveTo(CPoint ptScreen)
  {
    HWND hDrag = DragWindow();
    ::ScreenToClient(hDrag, &ptScreen);
    ::PostMessage(hDrag, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptScreen.x, ptScreen.y));
  }
  static void Release() { ::PostMessage(DragWindow(), WM_LBUTTONUP, 0, 0); }

  // Selects the item, presses at its middle and drags it to the point; released after dwHoldMs.
  BOOL Drag(VXListBoxDragWnd& drag, int nFrom, CPoint ptTo, DWORD dwHoldMs, int& nOld, int& nNew)
  {
    m_list.SetCurSel(nFrom);
    harness::PointerScope pointer(ItemPoint(nFrom, 0.5));
    TimedScript script;
    script.Then(0, [&] { MoveTo(ItemPoint(nFrom, 0.5) + CPoint(0, 20)); });
    script.Then(10, [&] { MoveTo(ptTo); });
    script.Then(dwHoldMs, [] { Release(); });
    script.Start();
    BOOL bMoved = drag.DoDrag(nOld, nNew);
    EXPECT_TRUE(script.Done());
    return bMoved;
  }

  CDialog m_dlg;
  CListBox m_list;
};

TEST_F(ListBoxDragTest, DropsMoveTheItemWithItsData)
{
  struct Case {
    int from, onto;
    double fraction;
    std::vector<std::string> after;
    int newIndex;
  } cases[] = {
      {1, 3, 0.75, {"A", "C", "D", "B", ""}, 3},   // downwards onto the lower half of D
      {3, 0, 0.25, {"D", "A", "B", "C", ""}, 0},   // upwards onto the upper half of A
      {0, 4, 0.5, {"B", "C", "D", "A", ""}, 3},    // onto the trailing row: just before it
  };
  for (const Case& c : cases) {
    Fill({"A", "B", "C", "D", ""});
    VXListBoxDragWnd drag(&m_list);
    int nOld = -1, nNew = -1;
    ASSERT_TRUE(Drag(drag, c.from, ItemPoint(c.onto, c.fraction), 300, nOld, nNew)) << c.from << " onto " << c.onto;
    EXPECT_EQ(Items(), c.after);
    EXPECT_EQ(nOld, c.from);
    EXPECT_EQ(nNew, c.newIndex);
    EXPECT_EQ(m_list.GetCurSel(), c.newIndex);
    EXPECT_EQ(m_list.GetItemData(nNew), (DWORD_PTR)(100 + c.from));
    EXPECT_EQ(drag.GetMarkPosition(), -1);
    EXPECT_EQ(DragWindow(), (HWND)NULL);
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
  }
}

TEST_F(ListBoxDragTest, DropsThatChangeNothingMoveNothing)
{
  int nOld = -1, nNew = -1;
  {
    VXListBoxDragWnd drag(&m_list);  // onto the lower half of the item just above
    EXPECT_FALSE(Drag(drag, 2, ItemPoint(1, 0.75), 300, nOld, nNew));
  }
  {
    VXListBoxDragWnd drag(&m_list);  // released within the hold time
    EXPECT_FALSE(Drag(drag, 0, ItemPoint(3, 0.75), 0, nOld, nNew));
  }
  {
    VXListBoxDragWnd drag(&m_list);  // the trailing row cannot be dragged
    m_list.SetCurSel(4);
    EXPECT_FALSE(drag.DoDrag(nOld, nNew));
    EXPECT_EQ(DragWindow(), (HWND)NULL);
  }
  {
    VXListBoxDragWnd drag(&m_list);  // nothing selected
    m_list.SetCurSel(-1);
    EXPECT_FALSE(drag.DoDrag(nOld, nNew));
  }
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D", ""}));
}

TEST_F(ListBoxDragTest, WithoutATrailingRowTheLastItemDragsAndTheEndIsATarget)
{
  Fill({"A", "B", "C"});
  VXListBoxDragWnd drag(&m_list);
  drag.SetTrailingRow(FALSE);
  int nOld = -1, nNew = -1;
  ASSERT_TRUE(Drag(drag, 0, ItemPoint(2, 0.75), 300, nOld, nNew));
  EXPECT_EQ(Items(), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(nNew, 2);
}

TEST_F(ListBoxDragTest, EscapeLostCaptureAndQuitEndTheDragWithoutChanges)
{
  enum Ending { kEscape, kCapture, kQuit };
  for (Ending ending : {kEscape, kCapture, kQuit}) {
    VXListBoxDragWnd drag(&m_list);
    m_list.SetCurSel(0);
    int nMarkDuringDrag = -1;
    TimedScript script;
    script.Then(0, [&] { MoveTo(ItemPoint(0, 0.5) + CPoint(0, 20)); });
    script.Then(10, [&] { MoveTo(ItemPoint(3, 0.75)); });
    script.Then(300, [&] {
      nMarkDuringDrag = drag.GetMarkPosition();
      if (ending == kEscape)
        ::PostMessage(DragWindow(), WM_KEYDOWN, VK_ESCAPE, 0);
      else if (ending == kCapture)
        ::SetCapture(m_dlg.m_hWnd);
      else
        ::PostQuitMessage(3);
    });
    script.Then(200, [] { Release(); });  // too late: the drag is over
    script.Start();
    int nQuitsBefore = harness::QuitMessagesSeen();
    int nOld = -1, nNew = -1;
    EXPECT_FALSE(drag.DoDrag(nOld, nNew)) << ending;
    EXPECT_GT(nMarkDuringDrag, 0) << ending;
    EXPECT_EQ(drag.GetMarkPosition(), -1) << ending;
    EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D", ""})) << ending;
    ::ReleaseCapture();
    harness::PumpFor(250);
    EXPECT_EQ(harness::QuitMessagesSeen() - nQuitsBefore, ending == kQuit ? 1 : 0) << ending;
  }
}

TEST_F(ListBoxDragTest, TheMarkIsDrawnBetweenItemsAndErasedAgain)
{
  VXListBoxDragWnd drag(&m_list);
  m_list.SetCurSel(0);
  CRect rcItem;
  m_list.GetItemRect(2, &rcItem);
  m_dlg.UpdateWindow();
  harness::PumpUntilIdle();
  CDC* pBefore = m_list.GetDC();
  COLORREF during = 0, before = pBefore->GetPixel(rcItem.left + 10, rcItem.bottom + 1);
  m_list.ReleaseDC(pBefore);
  TimedScript script;
  script.Then(0, [&] { MoveTo(ItemPoint(0, 0.5) + CPoint(0, 20)); });
  script.Then(10, [&] { MoveTo(ItemPoint(2, 0.75)); });
  script.Then(50, [&] {
    CDC* pDC = m_list.GetDC();
    during = pDC->GetPixel(rcItem.left + 10, rcItem.bottom + 1);
    m_list.ReleaseDC(pDC);
    ::PostMessage(DragWindow(), WM_KEYUP, VK_ESCAPE, 0);
  });
  script.Start();
  int nOld, nNew;
  EXPECT_FALSE(drag.DoDrag(nOld, nNew));
  // The grey line in "not xor" mode: drawn twice, it leaves the pixel as it was.
  EXPECT_EQ(during, (COLORREF)(~(RGB(128, 128, 128) ^ before) & 0xFFFFFF));
  EXPECT_NE(during, before);
  CDC* pDC = m_list.GetDC();
  EXPECT_EQ(pDC->GetPixel(rcItem.left + 10, rcItem.bottom + 1), before);
  m_list.ReleaseDC(pDC);
}

TEST_F(ListBoxDragTest, HoldingBelowTheListScrollsItAfterTheInitialDelayAndFaster)
{
  std::vector<std::string> items;
  for (int i = 0; i < 40; ++i)
    items.push_back("item " + std::to_string(i));
  items.push_back("");
  Fill(items);
  VXListBoxDragWnd drag(&m_list);
  m_list.SetCurSel(0);
  CRect rcClient;
  m_list.GetClientRect(&rcClient);
  m_list.ClientToScreen(&rcClient);
  int nTopEarly = -1, nTopLate = -1, nTargetLate = -2;
  FILETIME created, exited, kernelBefore, userBefore, kernelAfter, userAfter;
  TimedScript script;
  script.Then(0, [&] { MoveTo(ItemPoint(0, 0.5) + CPoint(0, 20)); });
  script.Then(300, [&] {
    MoveTo(CPoint(rcClient.left + 20, rcClient.bottom + 15));  // below the list, held long enough
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernelBefore, &userBefore);
  });
  script.Then(200, [&] { nTopEarly = m_list.GetTopIndex(); });
  script.Then(1000, [&] {
    nTopLate = m_list.GetTopIndex();
    nTargetLate = drag.GetTargetIndex();
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernelAfter, &userAfter);
    ::PostMessage(DragWindow(), WM_KEYDOWN, VK_ESCAPE, 0);
  });
  script.Start();
  int nOld, nNew;
  EXPECT_FALSE(drag.DoDrag(nOld, nNew));
  EXPECT_EQ(nTopEarly, 0);          // not before 300 ms
  EXPECT_GE(nTopLate, 4);           // 300, 250, 200, 150, 100 ms ... within 1.2 s
  // The target is the place after the last item wholly in view, where the mark is.
  CRect rcItem;
  int nLastVisible = nTopLate;
  m_list.SetTopIndex(nTopLate);
  CRect rcListClient;
  m_list.GetClientRect(&rcListClient);
  for (int i = nTopLate; i < m_list.GetCount(); ++i) {
    m_list.GetItemRect(i, &rcItem);
    if (rcItem.bottom > rcListClient.bottom)
      break;
    nLastVisible = i;
  }
  EXPECT_EQ(nTargetLate, nLastVisible + 1);
  // The loop sleeps between scroll steps instead of spinning: far less CPU than the 1.2 s it ran.
  auto ms = [](FILETIME a, FILETIME b) {
    ULARGE_INTEGER x, y;
    x.LowPart = a.dwLowDateTime, x.HighPart = a.dwHighDateTime;
    y.LowPart = b.dwLowDateTime, y.HighPart = b.dwHighDateTime;
    return (double)(y.QuadPart - x.QuadPart) / 10000.0;
  };
  EXPECT_LT(ms(kernelBefore, kernelAfter) + ms(userBefore, userAfter), 400.0);
}

}  // namespace
