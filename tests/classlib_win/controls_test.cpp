// Controls with behaviour of their own: list-box hit testing and the check list box (item states, the
// user's clicks and keys, drawing of the check boxes).
#include "TestWindows.h"

#include <gtest/gtest.h>

namespace {

const UINT IDC_LIST = 300;

class CListParent : public CWnd {
public:
    int changes = 0;
    afx_msg void OnCheckChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CListParent, CWnd)
    ON_CLBN_CHKCHANGE(IDC_LIST, OnCheckChange)
END_MESSAGE_MAP()

struct CheckListFixture : ::testing::Test {
    CListParent parent;
    CCheckListBox list;
    void SetUp() override
    {
        ASSERT_TRUE(CreatePlainFrame(parent, 200, 200));
        // The list fills the parent's 200 by 200 area. Its items are owner-drawn with stored
        // strings, and LBS_NOTIFY is set, so clicks and keys reach the check list box's own
        // handling.
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                                CRect(0, 0, 200, 200), &parent, IDC_LIST));
        // Three items at indices 0 to 2, all unchecked at the start of every fixture test.
        for (const char* text : {"alpha", "beta", "gamma"})
            list.AddString(text);
    }
    // Only the parent window is destroyed here; the list box window is its child.
    void TearDown() override { parent.DestroyWindow(); }

    // Gives the middle of item nIndex's check box. x is one pixel in from the item's left edge
    // plus half of kCheckSize, using integer division, and y is the item's vertical centre.
    // Example: for an item at left 0, a kCheckSize of 12 would give x = 0 + 1 + 6 = 7.
    CPoint CheckCentre(int nIndex)
    {
        CRect item;
        list.GetItemRect(nIndex, &item);
        return CPoint(item.left + 1 + CCheckListBox::kCheckSize / 2, item.CenterPoint().y);
    }
    // Sends button down and then button up straight to the list window at the same client point,
    // so the whole click is handled before this returns, without the real mouse or the message
    // queue.
    void Click(CPoint pt)
    {
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
};

TEST(ListBox, ItemFromPointFindsTheNearestItemAndSaysWhenThePointIsOutside)
{
    CWnd parent;
    ASSERT_TRUE(CreatePlainFrame(parent, 200, 200));
    CListBox list;
    // LBS_NOINTEGRALHEIGHT keeps the given height of 180, so the point at y 170 stays inside the
    // window but lies below the three items.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 150, 180), &parent, IDC_LIST));
    for (const char* text : {"one", "two", "three"})
        list.AddString(text);
    CRect second;
    ASSERT_NE(list.GetItemRect(1, &second), LB_ERR);
    // Starts as TRUE so the first check proves that ItemFromPoint clears it for a point on an
    // item.
    BOOL bOutside = TRUE;
    EXPECT_EQ(list.ItemFromPoint(second.CenterPoint(), bOutside), 1u);
    EXPECT_FALSE(bOutside);
    EXPECT_EQ(list.ItemFromPoint(CPoint(10, 170), bOutside), 2u) << "below the last item: the last one";
    EXPECT_TRUE(bOutside);
    EXPECT_EQ(list.ItemFromPoint(CPoint(10, -5), bOutside), 0u) << "above the list: the top item";
    EXPECT_TRUE(bOutside);
    // x 300 is past the 150-pixel width, yet the item on the point's row is still returned, with
    // bOutside set.
    EXPECT_EQ(list.ItemFromPoint(CPoint(300, second.CenterPoint().y), bOutside), 1u) << "right of the list";
    EXPECT_TRUE(bOutside);
    parent.DestroyWindow();
}

TEST_F(CheckListFixture, ChecksFollowInsertionsAndDeletionsAndLeaveTheItemDataAlone)
{
    // Item data is set before the check, to show that the check state is kept apart from the item
    // data.
    list.SetItemData(1, 0xE805);
    list.SetCheck(1, 1);
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_EQ(list.GetCheck(1), 1);
    // Inserting at index 0 moves "beta" from index 1 to index 2.
    list.InsertString(0, "first");
    EXPECT_EQ(list.GetCheck(2), 1) << "the check moves with its item";
    EXPECT_EQ(list.GetItemData(2), (DWORD_PTR)0xE805);
    // The two deletions remove "first" and then "alpha", which leaves "beta" at 0 and "gamma" at
    // 1.
    list.DeleteString(0);
    list.DeleteString(0);
    EXPECT_EQ(list.GetCheck(0), 1);
    EXPECT_EQ(list.GetCheck(1), 0);
    // An index past the end gives LB_ERR, not a state.
    EXPECT_EQ(list.GetCheck(7), LB_ERR);
    list.ResetContent();
    list.AddString("again");
    EXPECT_EQ(list.GetCheck(0), 0) << "a new item starts unchecked";
    // The item height leaves at least one pixel above and one below the box, and it equals what
    // CalcMinimumItemHeight reports.
    EXPECT_GE(list.GetItemHeight(0), CCheckListBox::kCheckSize + 2);
    EXPECT_EQ(list.GetItemHeight(0), list.CalcMinimumItemHeight());
}

TEST_F(CheckListFixture, ClickingTheBoxTogglesTheCheckAndTellsTheParent)
{
    Click(CheckCentre(1));
    EXPECT_EQ(list.GetCheck(1), 1);
    EXPECT_EQ(parent.changes, 1);
    Click(CheckCentre(1));
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_EQ(parent.changes, 2);

    CRect item;
    list.GetItemRect(0, &item);
    // Five pixels in from the right edge is on the text, far from the check box at the left.
    Click(CPoint(item.right - 5, item.CenterPoint().y));
    EXPECT_EQ(list.GetCheck(0), 0) << "a click on the text only selects";
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(parent.changes, 2);

    // Once item 2 is disabled, a click on its box changes nothing and sends no notification.
    list.Enable(2, FALSE);
    Click(CheckCentre(2));
    EXPECT_EQ(list.GetCheck(2), 0) << "a disabled item keeps its check";
    EXPECT_EQ(parent.changes, 2);
}

TEST_F(CheckListFixture, EachCheckStyleTakesItsNextState)
{
    struct Case {
        UINT style;
        int expected[3];  // check after one, two and three clicks from unchecked
    } cases[] = {
        {BS_AUTOCHECKBOX, {1, 0, 1}},
        {BS_AUTO3STATE, {1, 2, 0}},
        {BS_CHECKBOX, {0, 0, 0}},  // the parent decides; it is still told
        {BS_3STATE, {0, 0, 0}},
    };
    // For each style, item 0 is reset to unchecked and the counter to zero, then item 0 is clicked
    // three times. Every click notifies the parent, even when the style leaves the state as it
    // was. Example for BS_AUTO3STATE: 0 goes to 1, then 2, then back to 0.
    for (const Case& c : cases) {
        list.SetCheckStyle(c.style);
        list.SetCheck(0, 0);
        parent.changes = 0;
        for (int click = 0; click < 3; ++click) {
            Click(CheckCentre(0));
            EXPECT_EQ(list.GetCheck(0), c.expected[click]) << "style " << c.style << " click " << click + 1;
        }
        EXPECT_EQ(parent.changes, 3);
    }
}

TEST_F(CheckListFixture, TheSpaceBarTogglesTheItemWithTheCaret)
{
    // The selection puts the caret on item 2, so the space key toggles that item only.
    list.SetCurSel(2);
    list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(list.GetCheck(2), 1);
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_EQ(parent.changes, 1);
}

TEST_F(CheckListFixture, CheckedBoxesAreDrawnWithAMark)
{
    list.SetCheck(0, 1);
    // UpdateWindow paints at once, so the capture sees the drawn boxes.
    parent.ShowWindow(SW_SHOWNA);
    parent.UpdateWindow();
    auto canvas = harness::CaptureWindow(list.m_hWnd);
    ASSERT_TRUE(canvas);
    // Counts pixels in the 7 by 7 square around the box centre whose red plus green is below 200.
    // Black (0 + 0) counts; white (255 + 255 = 510) does not.
    auto darkPixelsInBox = [&](int nIndex) {
        CPoint c = CheckCentre(nIndex);
        int dark = 0;
        for (int y = c.y - 3; y <= c.y + 3; ++y)
            for (int x = c.x - 3; x <= c.x + 3; ++x)
                dark += GetRValue(canvas->Pixel(x, y)) + GetGValue(canvas->Pixel(x, y)) < 200 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(darkPixelsInBox(0), 3) << "the check mark";
    EXPECT_EQ(darkPixelsInBox(1), 0) << "an empty box";
    harness::SaveScreenshot(list.m_hWnd, "checklist");
}

TEST(CheckListBox, SubclassingAFilledListKeepsItsItemsUnchecked)
{
    CListParent parent;
    ASSERT_TRUE(CreatePlainFrame(parent, 200, 200));
    // The list is created and filled through the plain API before any CCheckListBox is attached to
    // it.
    HWND hList = ::CreateWindowEx(0, "LISTBOX", "", WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 0, 0, 150, 150,
                                  parent.m_hWnd, (HMENU)(UINT_PTR)IDC_LIST, NULL, NULL);
    ASSERT_TRUE(hList);
    ::SendMessage(hList, LB_ADDSTRING, 0, (LPARAM)"standing");
    ::SendMessage(hList, LB_ADDSTRING, 0, (LPARAM)"floating");
    CCheckListBox list;
    // Attaches list to the existing child found by IDC_LIST under the parent. Items that were
    // already there get the unchecked state.
    ASSERT_TRUE(list.SubclassDlgItem(IDC_LIST, &parent));
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_EQ(list.GetCheck(1), 0);
    list.SetCheck(1, 1);
    ::SendMessage(hList, LB_INSERTSTRING, 0, (LPARAM)"added through the handle");
    EXPECT_EQ(list.GetCheck(2), 1) << "messages sent to the handle are followed too";
    parent.DestroyWindow();
}

}  // namespace
