// The editable list box on a modeless test dialog, driven by posted mouse and key messages: set-up and
// layout, in-place editing, new items and the trailing row, deletes and moves, header buttons, dragging,
// space advance and the browse variant; plus its geometry as plain functions.
#include "controls/VXListBoxBrowseEditors.h"
#include "controls/VXListBoxDragWnd.h"
#include "controls/VXListBoxEditor.h"
#include "framework_test_ids.h"
#include "harness/Harness.h"
#include "TimedScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// VXHeaderHeight takes the larger of two heights: the pictures plus 2, or the font height plus 4.
// With a font of 24 that gives 24 + 4 = 28, more than 20 + 2. VXSplitHeaderAndList puts the header
// at the top of the rectangle, 22 pixels tall (50 to 72). The list starts two border widths lower,
// at 72 + 2 * 1 = 74, and keeps the bottom at 250.
TEST(ListBoxEditorLayout, HeaderHeightAndRectangles)
{
  int pictures[VXLBE_BUTTON_COUNT] = {20, 20, 20, 20};
  EXPECT_EQ(VXHeaderHeight(13, 1, pictures), 22);  // pictures + 2 beat 13 + 4
  EXPECT_EQ(VXHeaderHeight(24, 1, pictures), 28);
  RECT header, list;
  VXSplitHeaderAndList(RECT{10, 50, 210, 250}, 22, 1, header, list);
  EXPECT_EQ(CRect(header), CRect(10, 50, 210, 72));
  EXPECT_EQ(CRect(list), CRect(10, 74, 210, 250));
}

// Shown buttons are laid out from the right edge leftwards, each taking its own width. Move down
// takes 200 - 20 = 180 to 200, move up takes 158 to 180 and new takes 136 to 158. Delete is
// hidden, so it gets an empty rectangle and takes no room.
TEST(ListBoxEditorLayout, ButtonsRightToLeftSkippingHiddenOnes)
{
  BOOL shown[VXLBE_BUTTON_COUNT] = {TRUE, FALSE, TRUE, TRUE};
  int widths[VXLBE_BUTTON_COUNT] = {22, 22, 22, 20};
  RECT rects[VXLBE_BUTTON_COUNT];
  VXLayoutHeaderButtons(200, 24, shown, widths, rects);
  EXPECT_EQ(CRect(rects[VXLBE_MOVEDOWN]), CRect(180, 0, 200, 24));
  EXPECT_EQ(CRect(rects[VXLBE_MOVEUP]), CRect(158, 0, 180, 24));
  EXPECT_EQ(CRect(rects[VXLBE_NEW]), CRect(136, 0, 158, 24));
  EXPECT_TRUE(CRect(rects[VXLBE_DELETE]).IsRectEmpty());
  // The hit test counts the right and bottom edges as outside the rectangle, so 199,23 still hits
  // move down. A point left of every shown button gives -1.
  EXPECT_EQ(VXHeaderButtonAt(rects, shown, POINT{140, 5}), VXLBE_NEW);
  EXPECT_EQ(VXHeaderButtonAt(rects, shown, POINT{199, 23}), VXLBE_MOVEDOWN);
  EXPECT_EQ(VXHeaderButtonAt(rects, shown, POINT{100, 5}), -1);
}

// The in-place edit is the item rectangle grown by 2 pixels above and below: 16..32 becomes
// 14..34. When the row is 150 wide and the browse button is 30 wide, the button takes the last 30
// pixels (120 to 150) and the edit keeps the rest.
TEST(ListBoxEditorLayout, EditRectanglesMovesAndSpaceAdvance)
{
  EXPECT_EQ(CRect(VXInPlaceEditRect(RECT{0, 16, 150, 32})), CRect(0, 14, 150, 34));
  RECT edit, button;
  VXSplitEditAndBrowse(RECT{0, 14, 150, 34}, 150, 30, edit, button);
  EXPECT_EQ(CRect(edit), CRect(0, 14, 120, 34));
  EXPECT_EQ(CRect(button), CRect(120, 14, 150, 34));
  // Each case gives an index, an item count, whether there is a trailing row, the direction (up or
  // down) and the expected answer; index -1 stands for no selection.
  struct Case {
    int index, count;
    BOOL trailing, up, can;
  } cases[] = {
      {0, 5, TRUE, TRUE, FALSE},  {1, 5, TRUE, TRUE, TRUE},   {3, 5, TRUE, TRUE, TRUE},
      {4, 5, TRUE, TRUE, FALSE},  // the trailing row does not move
      {2, 5, TRUE, FALSE, TRUE},  {3, 5, TRUE, FALSE, FALSE},  // not below the trailing row
      {3, 5, FALSE, FALSE, TRUE}, {4, 5, FALSE, TRUE, TRUE},  {-1, 5, FALSE, FALSE, FALSE},
  };
  // Expected results from the table: the first item never moves up. The trailing row never moves.
  // Nothing moves down into the trailing row. Without a trailing row, the last item can move up.
  for (const Case& c : cases)
    EXPECT_EQ(VXCanMoveItem(c.index, c.count, c.trailing, c.up), c.can) << c.index << " " << c.up << " " << c.trailing;
  // In these four cases the space advances only at 5 with (5, 1) and at 6 with (5, 2); one
  // position short of either gives FALSE.
  EXPECT_TRUE(VXSpaceAdvances(5, 5, 1));   // a space right at the end
  EXPECT_FALSE(VXSpaceAdvances(4, 5, 1));  // inside the text
  EXPECT_FALSE(VXSpaceAdvances(5, 5, 2));
  EXPECT_TRUE(VXSpaceAdvances(6, 5, 2));
}

// The test dialog, recording the list box notifications it receives.
class RecordingDialog : public CDialog {
 public:
  // Each note holds a notification code taken from the high word of WM_COMMAND, plus the editor's
  // notify indexes read at the moment that command arrives.
  struct Note {
    UINT code;
    int index, newIndex;
  };
  std::vector<Note> notes;
  // While this is null, no notes are recorded at all.
  VXListBoxEditor* pEditor = nullptr;

  // Only commands from the list box id are recorded. The base class still handles every command
  // afterwards, so the dialog's normal processing is unchanged.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
  {
    if (LOWORD(wParam) == IDC_TEST_LIST && pEditor != nullptr)
      notes.push_back({HIWORD(wParam), pEditor->GetNotifyIndex(), pEditor->GetNotifyNewIndex()});
    return CDialog::OnCommand(wParam, lParam);
  }
  // Counts how many recorded notes carry the given code, across every note since the last clear.
  int Count(UINT code) const
  {
    int n = 0;
    for (const Note& note : notes)
      n += note.code == code ? 1 : 0;
    return n;
  }
};

// An editor that records its hooks and checks that the in-place edit still exists while it ends.
class RecordingEditor : public VXListBoxDirEditor {
 public:
  // Holds the hook calls in the order they arrived, so tests can check for example that a rename
  // comes before the stop.
  std::vector<std::string> calls;
  // The edit's handle is captured before the base StopEditing runs, because after that GetEdit may
  // no longer give it.
  HWND hEditAtStop = NULL;
  bool bEditAliveInStop = false;

  // Records the handle and then defers to the base class, so the directory editor still ends the
  // edit in its own way.
  void StopEditing() override
  {
    hEditAtStop = GetEdit() ? GetEdit()->m_hWnd : NULL;
    VXListBoxDirEditor::StopEditing();
  }
  void OnEditingStopped() override
  {
    // Called from inside the edit's own key handler: its window must still be there.
    bEditAliveInStop = hEditAtStop != NULL && ::IsWindow(hEditAtStop);
    calls.push_back("stopped");
    VXListBoxDirEditor::OnEditingStopped();
  }
  // Each hook records its arguments as text and then calls the base version, so the editor's own
  // behaviour still runs.
  void OnItemRenamed(int nIndex, const CString& strOld, const CString& strNew) override
  {
    calls.push_back("renamed " + std::to_string(nIndex) + " " + (LPCSTR)strOld + ">" + (LPCSTR)strNew);
    VXListBoxDirEditor::OnItemRenamed(nIndex, strOld, strNew);
  }
  void OnItemAdded(int nIndex, const CString& strText) override
  {
    calls.push_back("added " + std::to_string(nIndex) + " " + (LPCSTR)strText);
    VXListBoxDirEditor::OnItemAdded(nIndex, strText);
  }
};

// Each test creates the dialog afresh, with four items in its list box. The editor is only
// attached when a test calls Init or Initialize.
class ListBoxEditorTest : public testing::Test {
 protected:
  // The dialog is placed at the screen origin and made the active window before the list box is
  // filled.
  void SetUp() override
  {
    ASSERT_TRUE(m_dlg.Create(IDD_TEST_CONTROLS, nullptr));
    m_dlg.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_dlg.ShowWindow(SW_SHOW);
    m_dlg.SetActiveWindow();
    m_hList = ::GetDlgItem(m_dlg.m_hWnd, IDC_TEST_LIST);
    for (LPCSTR item : {"A", "B", "C", "D"})
      ::SendMessage(m_hList, LB_ADDSTRING, 0, (LPARAM)item);
    // Attaching the editor here means every note recorded later carries the editor's notify
    // indexes.
    m_dlg.pEditor = &m_editor;
  }
  // Pumping after the destroy lets the messages it triggers be handled before the next test
  // creates its dialog.
  void TearDown() override
  {
    m_dlg.DestroyWindow();
    harness::PumpUntilIdle();
  }
  // Notes are cleared only after pumping, so notifications sent while initializing (such as the
  // selection change) are not counted by the test.
  void Init(DWORD dwOptions)
  {
    ASSERT_TRUE(m_editor.Initialize(&m_dlg, IDC_TEST_LIST, dwOptions));
    harness::PumpUntilIdle();
    m_dlg.notes.clear();
  }
  // Replaces the dialog's list box by a multiple-selection one with the same id and items.
  void MakeMultipleSelection()
  {
    CRect rc;
    ::GetWindowRect(m_hList, &rc);
    m_dlg.ScreenToClient(&rc);
    // SetWindowPos with the old handle places the new window right after the old one in the Z
    // order, which is also the tab order, before the old one is destroyed. The new list box is
    // also given the dialog's font.
    HWND hOld = m_hList;
    m_hList = ::CreateWindowA("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_MULTIPLESEL, rc.left,
                              rc.top, rc.Width(), rc.Height(), m_dlg.m_hWnd, (HMENU)IDC_TEST_LIST, NULL, NULL);
    ::SetWindowPos(m_hList, hOld, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::DestroyWindow(hOld);
    ::SendMessage(m_hList, WM_SETFONT, (WPARAM)::SendMessage(m_dlg.m_hWnd, WM_GETFONT, 0, 0), 0);
    // The replacement list box starts empty, so the same four items are added again.
    for (LPCSTR item : {"A", "B", "C", "D"})
      ::SendMessage(m_hList, LB_ADDSTRING, 0, (LPARAM)item);
  }

  // Reads through m_hList rather than an MFC object, so it also sees the list box that
  // MakeMultipleSelection put in place.
  std::vector<std::string> Items() const
  {
    std::vector<std::string> items;
    int nCount = (int)::SendMessage(m_hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i) {
      char sz[256] = {0};
      ::SendMessage(m_hList, LB_GETTEXT, i, (LPARAM)sz);
      items.push_back(sz);
    }
    return items;
  }
  int CurSel() const { return (int)::SendMessage(m_hList, LB_GETCURSEL, 0, 0); }
  void Select(int nIndex) { ::SendMessage(m_hList, LB_SETCURSEL, nIndex, 0); }
  // Gives NULL whenever the editor has no in-place edit, which is how tests check that an edit has
  // gone.
  HWND Edit() const { return m_editor.GetEdit() ? m_editor.GetEdit()->m_hWnd : NULL; }
  std::string EditText() const
  {
    char sz[256] = {0};
    ::GetWindowTextA(Edit(), sz, sizeof(sz));
    return sz;
  }
  // Posting and then pumping until idle means the message, and everything it sets off, is handled
  // before the caller checks anything.
  static void Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam = 0)
  {
    ::PostMessage(hWnd, message, wParam, lParam);
    harness::PumpUntilIdle();
  }
  void KeyToList(UINT vk) { Post(m_hList, WM_KEYDOWN, vk); }
  // Bit 29 of lParam is the context code, marking the key as pressed with Alt held.
  void AltKeyToList(UINT vk) { Post(m_hList, WM_SYSKEYDOWN, vk, 1 << 29); }
  void KeyToEdit(UINT vk) { Post(Edit(), WM_KEYDOWN, vk); }
  // Sets the text directly and puts the caret at its end, without sending any WM_CHAR. The
  // editor's key handling never sees these characters.
  void Type(const char* text)
  {
    ::SetWindowTextA(Edit(), text);
    int nLength = (int)strlen(text);
    ::SendMessage(Edit(), EM_SETSEL, nLength, nLength);
  }
  // Gives a point in list client coordinates, 10 pixels in from the item's left edge and at its
  // vertical middle, packed as the lParam of a mouse message.
  LPARAM ItemPoint(int nIndex) const
  {
    RECT rc;
    ::SendMessage(m_hList, LB_GETITEMRECT, nIndex, (LPARAM)&rc);
    return MAKELPARAM(rc.left + 10, (rc.top + rc.bottom) / 2);
  }
  // Both messages are posted before pumping, so the button down and the button up arrive as one
  // click.
  void ClickItem(int nIndex)
  {
    ::PostMessage(m_hList, WM_LBUTTONDOWN, MK_LBUTTON, ItemPoint(nIndex));
    ::PostMessage(m_hList, WM_LBUTTONUP, 0, ItemPoint(nIndex));
    harness::PumpUntilIdle();
  }

  // The dialog and the editor are members, so they live for the whole test and are destroyed after
  // TearDown.
  RecordingDialog m_dlg;
  RecordingEditor m_editor;
  HWND m_hList = NULL;
};

TEST_F(ListBoxEditorTest, InitializePutsTheHeaderAboveTheListAndAddsTheTrailingRow)
{
  CRect rcBefore;
  ::GetWindowRect(m_hList, &rcBefore);
  m_dlg.ScreenToClient(&rcBefore);
  HWND hBefore = ::GetWindow(m_hList, GW_HWNDPREV);
  ASSERT_TRUE(m_editor.Initialize(&m_dlg, IDC_TEST_LIST, VXLBE_OPT_BUTTONS | 0xF00));
  harness::PumpUntilIdle();
  // Initialize is called directly here rather than through Init, so its one selection change is
  // still in the notes.
  EXPECT_EQ(m_dlg.Count(LBN_SELCHANGE), 1);
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D", ""}));
  CRect rcHeader, rcList;
  m_editor.GetWindowRect(&rcHeader);
  m_dlg.ScreenToClient(&rcHeader);
  ::GetWindowRect(m_hList, &rcList);
  m_dlg.ScreenToClient(&rcList);
  int cyBorder = ::GetSystemMetrics(SM_CYBORDER);
  EXPECT_EQ(m_editor.GetHeaderHeight(), std::max(22, 0));  // the 20-pixel pictures + 2 beat the font here
  // The header takes the list's old top edge and width and is exactly the header height tall. The
  // list then starts two border widths below the header and keeps its old bottom.
  EXPECT_EQ(rcHeader, CRect(rcBefore.left, rcBefore.top, rcBefore.right, rcBefore.top + m_editor.GetHeaderHeight()));
  EXPECT_EQ(rcList, CRect(rcBefore.left, rcHeader.bottom + 2 * cyBorder, rcBefore.right, rcBefore.bottom));
  EXPECT_EQ(::GetWindow(hBefore, GW_HWNDNEXT), m_editor.m_hWnd);  // tab order: ..., header, list
  EXPECT_EQ(::GetWindow(m_editor.m_hWnd, GW_HWNDNEXT), m_hList);
  EXPECT_TRUE(m_editor.IsWindowVisible());
  CRect rcHeaderClient;
  m_editor.GetClientRect(&rcHeaderClient);
  EXPECT_EQ(m_editor.GetButtonRect(VXLBE_MOVEDOWN).right, rcHeaderClient.right);
  EXPECT_EQ(m_editor.GetToolTips().GetSafeHwnd(), (HWND)NULL);  // no tooltips without their option

  // Initialize fails when the dialog has no control with the given id.
  RecordingEditor other;
  EXPECT_FALSE(other.Initialize(&m_dlg, 4242, 0));
}

TEST_F(ListBoxEditorTest, WithoutTrailingRowOptionNoRowIsAdded)
{
  Init(VXLBE_OPT_NO_TRAILING_ROW);
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(ListBoxEditorTest, DoubleClickEditsAndEnterCommitsAfterTheEditsHandlerReturns)
{
  Init(0);
  Select(1);
  Post(m_hList, WM_LBUTTONDBLCLK, MK_LBUTTON, ItemPoint(1));
  ASSERT_TRUE(m_editor.IsEditing());
  EXPECT_EQ(EditText(), "B");
  DWORD dwSel = (DWORD)::SendMessage(Edit(), EM_GETSEL, 0, 0);
  EXPECT_EQ(dwSel, MAKELONG(0, 1));  // all selected
  EXPECT_EQ(::GetFocus(), Edit());
  Type("Bee");
  // The handle is kept before Enter is posted, because Edit() gives NULL once the commit has
  // finished.
  HWND hEdit = Edit();
  ::PostMessage(hEdit, WM_KEYDOWN, VK_RETURN, 0);
  harness::PumpUntilIdle();
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "Bee", "C", "D", ""}));
  EXPECT_EQ(CurSel(), 1);
  EXPECT_FALSE(m_editor.IsEditing());
  EXPECT_TRUE(m_editor.bEditAliveInStop);  // not deleted while its own handler ran
  EXPECT_FALSE(::IsWindow(hEdit));         // gone afterwards
  // The rename hook reports the index and both texts, and it comes before the stop.
  EXPECT_EQ(m_editor.calls, (std::vector<std::string>{"renamed 1 B>Bee", "stopped"}));
  EXPECT_EQ(m_dlg.Count(LBN_SELCHANGE), 2);  // editing started and stopped
}

TEST_F(ListBoxEditorTest, TypingIntoTheTrailingRowAddsAnItemAndAFreshRow)
{
  // With type-to-edit, a character typed into the list opens the edit on the selected row, already
  // holding that character.
  Init(VXLBE_OPT_TYPE_TO_EDIT);
  Select(4);
  Post(m_hList, WM_CHAR, 'x');
  ASSERT_TRUE(m_editor.IsEditing());
  EXPECT_EQ(EditText(), "x");
  EXPECT_EQ((DWORD)::SendMessage(Edit(), EM_GETSEL, 0, 0), (DWORD)MAKELONG(1, 1));  // caret after it
  Type("xyz");
  KeyToEdit(VK_RETURN);
  // The committed text becomes a new item at the trailing row's place, index 4, and a fresh empty
  // row is appended after it.
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D", "xyz", ""}));
  EXPECT_EQ(m_editor.calls, (std::vector<std::string>{"added 4 xyz", "stopped"}));
  // Blanks typed into the trailing row leave it an empty trailing row.
  Select(5);
  Post(m_hList, WM_CHAR, 'q');
  Type("   ");
  KeyToEdit(VK_RETURN);
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D", "xyz", ""}));
  // This editor has only the type-to-edit option; a Delete key in the list leaves all six rows in
  // place.
  KeyToList(VK_DELETE);
  EXPECT_EQ(Items().size(), 6u);
}

TEST_F(ListBoxEditorTest, InsertMakesANewItemThatEscapeRemovesAgain)
{
  Init(VXLBE_OPT_KEYS);
  Select(1);
  // The new item goes in just before the trailing row, at index 4, and not at the selected index
  // 1.
  KeyToList(VK_INSERT);
  ASSERT_TRUE(m_editor.IsEditing());
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D", "", ""}));
  EXPECT_EQ(CurSel(), 4);
  KeyToEdit(VK_ESCAPE);
  EXPECT_FALSE(m_editor.IsEditing());
  EXPECT_TRUE(m_editor.IsCancelled());
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D", ""}));
  // Cancelling removes the new row again and restores the selection from before the Insert.
  EXPECT_EQ(CurSel(), 1);  // the previous selection
  EXPECT_EQ(m_editor.calls, (std::vector<std::string>{"stopped"}));  // no item hook for a cancelled edit

  // This time the new item is committed with text, so it stays at index 4 and the cancelled flag
  // is cleared.
  KeyToList(VK_INSERT);
  Type("E");
  KeyToEdit(VK_RETURN);
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D", "E", ""}));
  EXPECT_FALSE(m_editor.IsCancelled());
}

TEST_F(ListBoxEditorTest, RenamingToBlanksDeletesTheItemAndTellsTheDialog)
{
  Init(0);
  Select(2);
  Post(m_hList, WM_LBUTTONDBLCLK, MK_LBUTTON, ItemPoint(2));
  Type("   ");
  KeyToEdit(VK_RETURN);
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "D", ""}));
  // The deleted-item notification carries the index the item had before it was removed.
  ASSERT_EQ(m_dlg.Count(VXLBN_ITEMDELETED), 1);
  for (const RecordingDialog::Note& note : m_dlg.notes) {
    if (note.code == VXLBN_ITEMDELETED) {
      EXPECT_EQ(note.index, 2);
    }
  }
}

TEST_F(ListBoxEditorTest, DeleteAndMovesByKeyKeepTheTrailingRowInPlace)
{
  Init(VXLBE_OPT_KEYS);
  Select(4);
  // A Delete on the trailing row removes nothing and sends no notification.
  KeyToList(VK_DELETE);  // the trailing row
  EXPECT_EQ(m_dlg.Count(VXLBN_ITEMDELETED), 0);
  Select(0);
  KeyToList(VK_DELETE);
  EXPECT_EQ(Items(), (std::vector<std::string>{"B", "C", "D", ""}));
  EXPECT_EQ(CurSel(), 0);
  EXPECT_EQ(m_dlg.Count(VXLBN_ITEMDELETED), 1);

  ::SendMessage(m_hList, LB_SETITEMDATA, 0, 77);
  AltKeyToList(VK_DOWN);
  EXPECT_EQ(Items(), (std::vector<std::string>{"C", "B", "D", ""}));
  EXPECT_EQ(CurSel(), 1);
  EXPECT_EQ(::SendMessage(m_hList, LB_GETITEMDATA, 1, 0), 77);
  ASSERT_EQ(m_dlg.Count(VXLBN_ITEMMOVED), 1);
  // The last note is the move itself, from 0 to 1.
  EXPECT_EQ(m_dlg.notes.back().index, 0);
  EXPECT_EQ(m_dlg.notes.back().newIndex, 1);
  Select(2);
  // Index 3 is the trailing row, so the item at 2 has nowhere to go down.
  EXPECT_FALSE(m_editor.MoveDown());  // just above the trailing row
  // Alt+Up moves D from index 2 to 1, swapping it with B.
  AltKeyToList(VK_UP);
  EXPECT_EQ(Items(), (std::vector<std::string>{"C", "D", "B", ""}));
  Select(0);
  EXPECT_FALSE(m_editor.MoveUp());
  Select(3);
  EXPECT_FALSE(m_editor.MoveUp());  // the trailing row does not move
  EXPECT_EQ(m_dlg.Count(VXLBN_ITEMMOVED), 2);
}

TEST_F(ListBoxEditorTest, WithoutATrailingRowABlankNewItemGoesAgain)
{
  // Without a trailing row, Insert appends the empty new item at the end of the list.
  Init(VXLBE_OPT_KEYS | VXLBE_OPT_NO_TRAILING_ROW);
  Select(0);
  KeyToList(VK_INSERT);
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D", ""}));
  Type("  ");
  KeyToEdit(VK_RETURN);
  // Committing only blanks removes that new item again.
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D"}));
  Select(3);
  // Without a trailing row, index 3 is the last real item: it cannot move down but can move up.
  EXPECT_FALSE(m_editor.MoveDown());
  EXPECT_TRUE(m_editor.MoveUp());
}

TEST_F(ListBoxEditorTest, AClickInTheListCommitsATypedEditAndDropsAnEmptyOne)
{
  Init(VXLBE_OPT_KEYS);
  Select(1);
  Post(m_hList, WM_LBUTTONDBLCLK, MK_LBUTTON, ItemPoint(1));
  Type("Bx");
  // Clicking another item commits the typed text, and then the clicked item becomes the selection.
  ClickItem(3);
  EXPECT_FALSE(m_editor.IsEditing());
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "Bx", "C", "D", ""}));
  EXPECT_EQ(CurSel(), 3);

  KeyToList(VK_INSERT);
  ASSERT_TRUE(m_editor.IsEditing());
  // The edit opened by Insert has no typed text, so clicking elsewhere drops the new row instead
  // of committing it.
  ClickItem(0);
  EXPECT_FALSE(m_editor.IsEditing());
  EXPECT_EQ(Items(), (std::vector<std::string>{"A", "Bx", "C", "D", ""}));
}

TEST_F(ListBoxEditorTest, F2DoesNotEditWithoutTheBrowseOption)
{
  Init(VXLBE_OPT_KEYS);
  Select(0);
  KeyToList(VK_F2);
  EXPECT_FALSE(m_editor.IsEditing());
}

TEST_F(ListBoxEditorTest, F2EditsWithTheBrowseOptionAndAddsTheBrowseButton)
{
  Init(VXLBE_OPT_BROWSE);
  Select(0);
  KeyToList(VK_F2);
  ASSERT_TRUE(m_editor.IsEditing());
  // The browse button is a child of the list box and is found by its fixed id.
  HWND hButton = ::GetDlgItem(m_hList, VXLBE_BROWSE_ID);
  ASSERT_NE(hButton, (HWND)NULL);
  CRect rcEdit, rcButton, rcItem;
  ::GetWindowRect(Edit(), &rcEdit);
  ::GetWindowRect(hButton, &rcButton);
  // The button starts where the edit ends and reaches the item's right edge; the comparison is
  // made in screen coordinates.
  EXPECT_EQ(rcButton.left, rcEdit.right);
  ::SendMessage(m_hList, LB_GETITEMRECT, 0, (LPARAM)&rcItem);
  ::MapWindowPoints(m_hList, NULL, (LPPOINT)&rcItem, 2);
  EXPECT_EQ(rcButton.right, rcItem.right);
  KeyToEdit(VK_RETURN);
  // Committing destroys the browse button together with the edit.
  EXPECT_FALSE(::IsWindow(hButton));
}

TEST_F(ListBoxEditorTest, TheDirectoryEditorFillsTheEditFromTheChooser)
{
  char szTemp[MAX_PATH];
  ::GetTempPathA(MAX_PATH, szTemp);
  // Adding the process id gives each run its own temporary directory; the test removes it at the
  // end.
  std::string dir = std::string(szTemp) + "CorvaneLbe" + std::to_string(::GetCurrentProcessId());
  ::CreateDirectoryA(dir.c_str(), NULL);
  Init(VXLBE_OPT_BROWSE);
  Select(1);
  KeyToList(VK_F2);
  Type(dir.c_str());
  // Registers an action that presses OK on the dialog titled "Select Directory" as soon as it
  // appears modally. F2 pressed inside the edit opens that chooser.
  harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDOK); }, "Select Directory");
  KeyToEdit(VK_F2);
  EXPECT_TRUE(harness::ModalActionsDone());
  ASSERT_TRUE(m_editor.IsEditing());
  // The chooser's result comes back with a trailing backslash; the comparison ignores case.
  EXPECT_EQ(lstrcmpiA(EditText().c_str(), (dir + "\\").c_str()), 0) << EditText();
  EXPECT_EQ(::GetFocus(), Edit());
  KeyToEdit(VK_RETURN);
  EXPECT_EQ(lstrcmpiA(Items()[1].c_str(), (dir + "\\").c_str()), 0);
  ::RemoveDirectoryA(dir.c_str());
}

// The list box is replaced by a multiple-selection one first, so the editor is set up on the new
// window.
TEST_F(ListBoxEditorTest, MultipleSelectionMovesOnlyOneAndDeletesAllSelected)
{
  MakeMultipleSelection();
  Init(VXLBE_OPT_KEYS);
  ::SendMessage(m_hList, LB_SETSEL, TRUE, 0);
  ::SendMessage(m_hList, LB_SETSEL, TRUE, 2);
  // With two items selected, both moves are refused.
  EXPECT_FALSE(m_editor.MoveUp());
  EXPECT_FALSE(m_editor.MoveDown());
  KeyToList(VK_DELETE);
  EXPECT_EQ(Items(), (std::vector<std::string>{"B", "D", ""}));
  // Delete removes every selected item and sends one notification for each of them.
  EXPECT_EQ(m_dlg.Count(VXLBN_ITEMDELETED), 2);
  ::SendMessage(m_hList, LB_SETSEL, TRUE, 1);
  // With only D at index 1 selected, a move is allowed again. The moved item stays selected at its
  // new index.
  EXPECT_TRUE(m_editor.MoveUp());
  EXPECT_EQ(Items(), (std::vector<std::string>{"D", "B", ""}));
  EXPECT_TRUE(::SendMessage(m_hList, LB_GETSEL, 0, 0) > 0);
}

TEST_F(ListBoxEditorTest, MovingKeysInTheEditCommitAndMoveTheListsSelection)
{
  Init(0);
  struct Case {
    UINT key;
    int selection;
  } cases[] = {{VK_DOWN, 2}, {VK_UP, 0}, {VK_HOME, 0}, {VK_END, 4}};
  for (const Case& c : cases) {
    Select(1);
    Post(m_hList, WM_LBUTTONDBLCLK, MK_LBUTTON, ItemPoint(1));
    ASSERT_TRUE(m_editor.IsEditing());
    Type("Bk");
    KeyToEdit(c.key);
    EXPECT_FALSE(m_editor.IsEditing()) << c.key;
    EXPECT_EQ(Items()[1], "Bk") << c.key;
    EXPECT_EQ(CurSel(), c.selection) << c.key;
  }
}

TEST_F(ListBoxEditorTest, TabAndSpaceAdvanceMoveToTheNextControl)
{
  Init(VXLBE_OPT_TYPE_TO_EDIT);
  HWND hNext = ::GetDlgItem(m_dlg.m_hWnd, IDC_TEST_NEXT);
  ::SetWindowTextA(hNext, "next");
  Select(0);
  Post(m_hList, WM_LBUTTONDBLCLK, MK_LBUTTON, ItemPoint(0));
  Type("Ay");
  // Tab commits the edit and moves focus to the next control, whose text ends up fully selected (0
  // to 4 of "next").
  KeyToEdit(VK_TAB);
  EXPECT_EQ(Items()[0], "Ay");
  EXPECT_EQ(::GetFocus(), hNext);
  EXPECT_EQ((DWORD)::SendMessage(hNext, EM_GETSEL, 0, 0), (DWORD)MAKELONG(0, 4));

  m_editor.SetSpaceAdvance(TRUE);
  ::SetFocus(m_hList);
  Post(m_hList, WM_CHAR, ' ');  // space in the list moves on instead of editing
  EXPECT_FALSE(m_editor.IsEditing());
  EXPECT_EQ(::GetFocus(), hNext);

  ::SetFocus(m_hList);
  Select(1);
  Post(m_hList, WM_LBUTTONDBLCLK, MK_LBUTTON, ItemPoint(1));
  // The text ends with a space, so the caret is moved into it; a space typed there is an ordinary
  // character.
  Type("Bz ");
  ::SendMessage(Edit(), EM_SETSEL, 1, 1);
  KeyToEdit(VK_SPACE);  // inside the text: an ordinary key, typed
  EXPECT_TRUE(m_editor.IsEditing());
  EXPECT_EQ(EditText(), "B z ");
  ::SendMessage(Edit(), EM_SETSEL, 4, 4);
  // Caret 4 is one past the end of "B z", so here the space commits the edit and moves focus to
  // the next control.
  KeyToEdit(VK_SPACE);  // one past the trimmed end
  EXPECT_FALSE(m_editor.IsEditing());
  EXPECT_EQ(Items()[1], "B z ");
  EXPECT_EQ(::GetFocus(), hNext);
}

TEST_F(ListBoxEditorTest, HeaderButtonsRunTheirCommandsWhenReleasedOverThem)
{
  Init(VXLBE_OPT_BUTTONS | VXLBE_OPT_TOOLTIPS | VXLBE_OPT_SHOW_NEW | VXLBE_OPT_SHOW_DELETE | VXLBE_OPT_SHOW_MOVEUP |
       VXLBE_OPT_SHOW_MOVEDOWN);
  // With the tooltip option, one tool is registered for each of the four shown buttons.
  EXPECT_EQ(m_editor.GetToolTips().GetToolCount(), 4);
  auto center = [&](int nButton) { return m_editor.GetButtonRect(nButton).CenterPoint(); };
  // The button down is posted, and the pump returns only once the press has ended. The script step
  // runs 20 ms into the press. It maps the release point from header client coordinates to the
  // tracker window's coordinates, then posts a move and a release there.
  auto press = [&](int nButton, CPoint ptRelease) {
    TimedScript script;
    script.Then(20, [&] {
      HWND hTracker = ::FindWindowA(VXListBoxButtonTracker::kClassName, VXListBoxButtonTracker::kClassName);
      CPoint pt = ptRelease;
      m_editor.ClientToScreen(&pt);
      ::ScreenToClient(hTracker, &pt);
      ::PostMessage(hTracker, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
      ::PostMessage(hTracker, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    });
    script.Start();
    CPoint pt = center(nButton);
    Post(m_editor.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_TRUE(script.Done());
  };

  Select(0);
  press(VXLBE_MOVEDOWN, center(VXLBE_MOVEDOWN));
  EXPECT_EQ(Items(), (std::vector<std::string>{"B", "A", "C", "D", ""}));
  // A release away from the button ends the press without running its command.
  press(VXLBE_DELETE, CPoint(2, 2));  // released away from the button
  EXPECT_EQ(Items(), (std::vector<std::string>{"B", "A", "C", "D", ""}));
  press(VXLBE_DELETE, center(VXLBE_DELETE));
  EXPECT_EQ(Items(), (std::vector<std::string>{"B", "C", "D", ""}));
  // The New button opens an in-place edit, as Insert does.
  press(VXLBE_NEW, center(VXLBE_NEW));
  EXPECT_TRUE(m_editor.IsEditing());
  // While an item is edited the header ignores clicks.
  CPoint pt = center(VXLBE_MOVEUP);
  // While an item is being edited, a button down on the header creates no tracker window and takes
  // no capture.
  Post(m_editor.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  EXPECT_EQ(::FindWindowA(VXListBoxButtonTracker::kClassName, VXListBoxButtonTracker::kClassName), (HWND)NULL);
  EXPECT_EQ(::GetCapture(), (HWND)NULL);
}

// In each run the press is ended from outside 20 ms in, either by a WM_QUIT or by the dialog
// taking the capture. The delete command must not run in either case.
TEST_F(ListBoxEditorTest, AButtonPressEndsWithoutItsCommandOnALostCaptureOrAQuit)
{
  Init(VXLBE_OPT_BUTTONS | VXLBE_OPT_SHOW_DELETE);
  CPoint pt = m_editor.GetButtonRect(VXLBE_DELETE).CenterPoint();
  for (bool bQuit : {false, true}) {
    Select(0);
    int nQuitsBefore = harness::QuitMessagesSeen();
    TimedScript script;
    script.Then(20, [&] {
      if (bQuit)
        ::PostQuitMessage(0);
      else
        ::SetCapture(m_dlg.m_hWnd);
    });
    script.Start();
    Post(m_editor.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_TRUE(script.Done());
    ::ReleaseCapture();
    harness::PumpUntilIdle();
    EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B", "C", "D", ""})) << bQuit;
    EXPECT_EQ(::FindWindowA(VXListBoxButtonTracker::kClassName, VXListBoxButtonTracker::kClassName), (HWND)NULL);
    // The harness must see the quit exactly once, so the press passes the WM_QUIT on rather than
    // dropping it.
    EXPECT_EQ(harness::QuitMessagesSeen() - nQuitsBefore, bQuit ? 1 : 0);
  }
}

// The header is moved to cover its own area and the list's. The editor then puts the header back
// at its own height and moves the list under it, and both take the new width.
TEST_F(ListBoxEditorTest, AHeaderStretchedOverTheListGivesTheListItsPlaceBack)
{
  Init(VXLBE_OPT_BUTTONS | 0xF00);
  CRect rcHeader, rcList;
  m_editor.GetWindowRect(&rcHeader);
  m_dlg.ScreenToClient(&rcHeader);
  ::GetWindowRect(m_hList, &rcList);
  m_dlg.ScreenToClient(&rcList);
  // A dialog that resizes the header to cover both, 40 pixels wider.
  m_editor.MoveWindow(rcHeader.left, rcHeader.top, rcHeader.Width() + 40, rcList.bottom - rcHeader.top);
  CRect rcNewHeader, rcNewList;
  m_editor.GetWindowRect(&rcNewHeader);
  m_dlg.ScreenToClient(&rcNewHeader);
  ::GetWindowRect(m_hList, &rcNewList);
  m_dlg.ScreenToClient(&rcNewList);
  EXPECT_EQ(rcNewHeader, CRect(rcHeader.left, rcHeader.top, rcHeader.right + 40, rcHeader.bottom));
  EXPECT_EQ(rcNewList, CRect(rcList.left, rcList.top, rcList.right + 40, rcList.bottom));
  CRect rcClient;
  m_editor.GetClientRect(&rcClient);
  // After the resize the buttons are laid out again, so move down still ends at the new right
  // edge.
  EXPECT_EQ(m_editor.GetButtonRect(VXLBE_MOVEDOWN).right, rcClient.right);
}

TEST_F(ListBoxEditorTest, TheFileEditorFillsTheEditFromTheFileDialog)
{
  char szTemp[MAX_PATH];
  ::GetTempPathA(MAX_PATH, szTemp);
  std::string dir = std::string(szTemp) + "CorvaneLbf" + std::to_string(::GetCurrentProcessId());
  std::string file = dir + "\\track.trk";
  ::CreateDirectoryA(dir.c_str(), NULL);
  ::CloseHandle(::CreateFileA(file.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL));
  VXListBoxFileEditor editor;
  m_dlg.pEditor = &editor;
  ASSERT_TRUE(editor.Initialize(&m_dlg, IDC_TEST_LIST, VXLBE_OPT_BROWSE));
  // The file dialog's title is set to "Pick Script", the same title WhenModal waits for below.
  editor.SetDialogTitle("Pick Script");
  Select(2);
  KeyToList(VK_F2);
  ASSERT_TRUE(editor.IsEditing());
  ::SetWindowTextA(editor.GetEdit()->m_hWnd, file.c_str());
  harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDOK); }, "Pick Script");
  Post(editor.GetEdit()->m_hWnd, WM_KEYDOWN, VK_F2);
  EXPECT_TRUE(harness::ModalActionsDone());
  ASSERT_TRUE(editor.IsEditing());
  char sz[MAX_PATH] = {0};
  ::GetWindowTextA(editor.GetEdit()->m_hWnd, sz, MAX_PATH);
  EXPECT_EQ(lstrcmpiA(sz, file.c_str()), 0) << sz;
  Post(editor.GetEdit()->m_hWnd, WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(lstrcmpiA(Items()[2].c_str(), file.c_str()), 0);
  // The dialog is pointed back at the fixture's editor, so it keeps no pointer to this local
  // editor once the local one is destroyed.
  m_dlg.pEditor = &m_editor;
  ::DeleteFileA(file.c_str());
  ::RemoveDirectoryA(dir.c_str());
}

TEST_F(ListBoxEditorTest, TheHeaderPaintsItsFaceAndPictures)
{
  Init(VXLBE_OPT_BUTTONS | VXLBE_OPT_SHOW_NEW);
  m_editor.SetWindowText("Items");
  m_editor.Invalidate();
  m_editor.UpdateWindow();
  auto canvas = harness::CaptureWindow(m_editor.m_hWnd);
  ASSERT_NE(canvas, nullptr);
  // The middle of the top row of the header must be the button face colour.
  EXPECT_EQ(canvas->Pixel(canvas->width() / 2, 1), ::GetSysColor(COLOR_BTNFACE));
  CRect rcNew = m_editor.GetButtonRect(VXLBE_NEW);
  int nGlyph = 0, nHighlight = 0;
  // Pixels are counted inside the New button, leaving out its bottom two rows. Green pixels show
  // the picture; pixels in the highlight colour show its raised edges.
  for (int x = rcNew.left; x < rcNew.right; ++x) {
    for (int y = rcNew.top; y < rcNew.bottom - 2; ++y) {
      COLORREF c = canvas->Pixel(x, y);
      nGlyph += c == RGB(0, 128, 0) ? 1 : 0;
      nHighlight += c == ::GetSysColor(COLOR_BTNHIGHLIGHT) ? 1 : 0;
    }
  }
  EXPECT_GT(nGlyph, 20);      // the green plus of the New picture
  EXPECT_GE(nHighlight, 20);  // its highlight edges
  // Saves a picture of the whole dialog under the given name.
  harness::SaveScreenshot(m_dlg.m_hWnd, "list_box_editor");
}

TEST_F(ListBoxEditorTest, DraggingAnItemTellsTheDialogItMoved)
{
  Init(VXLBE_OPT_DRAG);
  // The short casts keep the packed coordinates signed when they are unpacked.
  CPoint ptFrom((short)LOWORD(ItemPoint(0)), (short)HIWORD(ItemPoint(0)));
  RECT rcTo;
  ::SendMessage(m_hList, LB_GETITEMRECT, 2, (LPARAM)&rcTo);
  // Two pixels above C's bottom is in C's lower half, so A is expected to land after C.
  CPoint ptTo(rcTo.left + 10, rcTo.bottom - 2);
  ::ClientToScreen(m_hList, &ptFrom);
  ::ClientToScreen(m_hList, &ptTo);
  harness::PointerScope pointer(ptFrom);
  auto moveTo = [](CPoint ptScreen, UINT message) {
    HWND hDrag = ::FindWindowA(VXListBoxDragWnd::kClassName, VXListBoxDragWnd::kClassName);
    ::ScreenToClient(hDrag, &ptScreen);
    ::PostMessage(hDrag, message, MK_LBUTTON, MAKELPARAM(ptScreen.x, ptScreen.y));
  };
  TimedScript script;
  // The first move goes 20 pixels below the start of the press, beyond the double-click rectangle,
  // so the drag starts.
  script.Then(0, [&] { moveTo(ptFrom + CPoint(0, 20), WM_MOUSEMOVE); });
  script.Then(10, [&] { moveTo(ptTo, WM_MOUSEMOVE); });
  // The release comes 300 ms after the last move, so the hold time has passed.
  script.Then(300, [&] { moveTo(ptTo, WM_LBUTTONUP); });
  script.Start();
  // The button down posted to the list box starts the drag, and the pump returns once the drag
  // loop has ended.
  Post(m_hList, WM_LBUTTONDOWN, MK_LBUTTON, ItemPoint(0));
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(Items(), (std::vector<std::string>{"B", "C", "A", "D", ""}));
  ASSERT_EQ(m_dlg.Count(VXLBN_ITEMMOVED), 1);
  for (const RecordingDialog::Note& note : m_dlg.notes) {
    if (note.code == VXLBN_ITEMMOVED) {
      EXPECT_EQ(note.index, 0);
      EXPECT_EQ(note.newIndex, 2);
    }
  }
}

}  // namespace
