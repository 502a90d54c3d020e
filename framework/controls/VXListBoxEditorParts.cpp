// The editable list box's parts: the subclassed list box, the in-place edit and the header button tracker.
#include "controls/VXListBoxDragWnd.h"
#include "controls/VXListBoxEditor.h"

namespace {

// Posted by the in-place edit to itself: its window goes once its current handler has returned.
const UINT WM_VXLBE_DISMISS = WM_APP + 0x156;
// This is the longest wait between two peeks in the tracker loop, so a lost capture is noticed
// even when no input arrives.
const DWORD kEditorLongestWaitMs = 200;

BOOL IsMultipleSelection(CListBox* pList) { return (pList->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

// With multiple selection the caret moves and the item is added to the selection without clearing
// the others; with single selection the item replaces the selection.
void SelectItem(CListBox* pList, int nIndex)
{
  if (IsMultipleSelection(pList)) {
    pList->SetCaretIndex(nIndex);
    pList->SetSel(nIndex, TRUE);
  } else {
    pList->SetCurSel(nIndex);
  }
}

}  // namespace

// ---- VXListBoxEditorListBox ----

BEGIN_MESSAGE_MAP(VXListBoxEditorListBox, CListBox)
  ON_WM_CHAR()
  ON_WM_KEYDOWN()
  ON_WM_SYSKEYDOWN()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_MESSAGE(WM_VXLBE_SETCANCELLED, OnSetCancelled)
  ON_COMMAND(VXLBE_BROWSE_ID, OnBrowseCommand)
END_MESSAGE_MAP()

void VXListBoxEditorListBox::OnChar(UINT nChar, UINT, UINT)
{
  // A negative GetKeyState means Control is down, so Control combinations keep the list box's own
  // handling. Other characters open the edit with that character.
  if (m_pEditor->HasOption(VXLBE_OPT_TYPE_TO_EDIT) && ::GetKeyState(VK_CONTROL) >= 0)
    m_pEditor->EditCurrent(nChar);
  else
    Default();
}

void VXListBoxEditorListBox::OnKeyDown(UINT nChar, UINT, UINT)
{
  // Insert and Delete act only with the keys option. F2 acts only with the browse option and opens
  // the edit with no character. Every other key gets the list box's own handling.
  if (m_pEditor->HasOption(VXLBE_OPT_KEYS) && nChar == VK_INSERT)
    m_pEditor->NewItem();
  else if (m_pEditor->HasOption(VXLBE_OPT_KEYS) && nChar == VK_DELETE)
    m_pEditor->DeleteSelected();
  else if (m_pEditor->HasOption(VXLBE_OPT_BROWSE) && nChar == VK_F2)
    m_pEditor->EditCurrent(0);
  else
    Default();
}

void VXListBoxEditorListBox::OnSysKeyDown(UINT nChar, UINT, UINT)
{
  // Alt+Up and Alt+Down arrive as system keys, so the moves are handled here and not in OnKeyDown.
  if (m_pEditor->HasOption(VXLBE_OPT_KEYS) && nChar == VK_UP)
    m_pEditor->MoveUp();
  else if (m_pEditor->HasOption(VXLBE_OPT_KEYS) && nChar == VK_DOWN)
    m_pEditor->MoveDown();
  else
    Default();
}

void VXListBoxEditorListBox::OnLButtonDown(UINT, CPoint)
{
  int nPrevious = LB_ERR;
  BOOL bRemembered = FALSE;
  // An open edit is ended before the list handles the click. The earlier selection is not
  // remembered in that case, so no LBN_SELCHANGE is reported for this click.
  if (CEdit* pEdit = m_pEditor->GetEdit()) {
    // A click elsewhere keeps what was typed and drops an empty edit.
    pEdit->SendMessage(WM_KEYDOWN, pEdit->GetWindowTextLength() == 0 ? VK_ESCAPE : VK_RETURN, 0);
  } else {
    nPrevious = GetCurSel();
    bRemembered = TRUE;
  }
  // The list's own click handling runs first, so the clicked item is selected before any drag
  // starts.
  Default();
  if (m_pEditor->HasOption(VXLBE_OPT_DRAG)) {
    VXListBoxDragWnd drag(this);
    drag.SetTrailingRow(m_pEditor->HasTrailingRow());
    int nOld = -1, nNew = -1;
    // On a finished drag the text is read at the new index and handed to the editor with both
    // indices.
    if (drag.DoDrag(nOld, nNew)) {
      ASSERT(nOld >= 0 && nOld < GetCount() && nNew >= 0 && nNew < GetCount());
      CString strText;
      GetText(nNew, strText);
      m_pEditor->OnItemMoved(nOld, nNew, strText);
    }
  }
  // LBN_SELCHANGE is reported only when the click left a valid selection that differs from the one
  // before it.
  if (bRemembered) {
    int nSel = GetCurSel();
    if (nSel >= 0 && nSel < GetCount() && nSel != nPrevious)
      m_pEditor->NotifyDialog(LBN_SELCHANGE, FALSE);
  }
}

void VXListBoxEditorListBox::OnLButtonDblClk(UINT, CPoint) { m_pEditor->EditCurrent(0); }

LRESULT VXListBoxEditorListBox::OnSetCancelled(WPARAM wParam, LPARAM)
{
  // wParam carries the flag: the edit sends FALSE at the start of each key it handles and TRUE
  // after Escape.
  m_pEditor->SetCancelled((BOOL)wParam);
  return 0;
}

void VXListBoxEditorListBox::OnBrowseCommand() { m_pEditor->OnBrowse(); }

BOOL VXListBoxEditorListBox::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
  // Only the edit's end notice is handled here; it is how the editor learns to stop editing. Every
  // other notification goes to the base class.
  if (pHeader != NULL && pHeader->idFrom == VXLBE_EDIT_ID && pHeader->code == VXLBE_EDIT_ENDED) {
    m_pEditor->StopEditing();
    if (pResult != NULL)
      *pResult = TRUE;
    return TRUE;
  }
  return CListBox::OnNotify(wParam, lParam, pResult);
}

// ---- VXListBoxEditorEdit ----

BEGIN_MESSAGE_MAP(VXListBoxEditorEdit, CEdit)
  ON_WM_GETDLGCODE()
  ON_WM_KEYDOWN()
  ON_WM_KILLFOCUS()
  ON_MESSAGE(WM_VXLBE_DISMISS, OnDismiss)
END_MESSAGE_MAP()

VXListBoxEditorEdit::VXListBoxEditorEdit(VXListBoxEditor* pEditor, CListBox* pListBox, UINT nID, int nIndex,
                                         BOOL bNewItem, UINT nBrowseID, LPCSTR lpszInitialText, BOOL bSpaceAdvance,
                                         int nSpaceAdvanceCount)
    : m_pEditor(pEditor),
      m_pListBox(pListBox),
      m_bNewItem(bNewItem),
      m_nIndex(nIndex),
      m_nPreviousSelection(pListBox->GetCurSel()),
      m_nBrowseID(nBrowseID),
      m_bSpaceAdvance(bSpaceAdvance),
      m_nSpaceAdvanceCount(nSpaceAdvanceCount),
      m_bEnded(FALSE)
{
  // The item is selected before the edit appears. The selection from before was captured in the
  // initializer, so Escape on a new item can restore it.
  SelectItem(pListBox, nIndex);
  CRect rcItem;
  pListBox->GetItemRect(nIndex, &rcItem);
  // The edit is a child of the list box, so the item rectangle, widened by the overhang, already
  // uses the edit's parent coordinates.
  CRect rcEdit(VXInPlaceEditRect(rcItem));
  VERIFY(Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, rcEdit, pListBox, nID));
  SetFont(pListBox->GetFont(), FALSE);
  // Given text places the caret at its end so that typing continues; otherwise the item's own text
  // is fully selected, so typing replaces it.
  if (lpszInitialText != NULL) {
    SetWindowText(lpszInitialText);
    int nLength = GetWindowTextLength();
    SetSel(nLength, nLength);
  } else {
    CString strText;
    pListBox->GetText(nIndex, strText);
    SetWindowText(strText);
    SetSel(0, -1);
  }
  ShowWindow(SW_SHOW);
  SetFocus();
}

void VXListBoxEditorEdit::Dismiss()
{
  // The window is hidden at once but destroyed only when the posted message arrives, so it
  // outlives any of its own handlers still running. Clearing m_pEditor keeps PostNcDestroy from
  // calling EditGone.
  m_bEnded = TRUE;
  m_pEditor = NULL;  // the editor has let go of this edit
  ShowWindow(SW_HIDE);
  PostMessage(WM_VXLBE_DISMISS);
}

LRESULT VXListBoxEditorEdit::OnDismiss(WPARAM, LPARAM)
{
  DestroyWindow();  // deletes this object
  return 0;
}

void VXListBoxEditorEdit::PostNcDestroy()
{
  // An edit destroyed without Dismiss tells the editor through EditGone. The object then deletes
  // itself, so it must live on the heap and must not be touched after its window is destroyed.
  if (m_pEditor != NULL)
    m_pEditor->EditGone(this);
  delete this;
}

// DLGC_WANTALLKEYS keeps the dialog from taking Tab, Return, Escape and the arrow keys, so they
// reach OnKeyDown.
UINT VXListBoxEditorEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void VXListBoxEditorEdit::OnKeyDown(UINT nChar, UINT, UINT)
{
  // Once the edit has ended, keys get only the default handling, so a key that arrives before the
  // dismiss message cannot commit a second time.
  if (m_bEnded) {
    Default();
    return;
  }
  switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_UP:
    case VK_DOWN:
      // A navigation key commits the edit first, then is posted to the list, so the list acts on
      // it after this handler has returned.
      if (HandleKey(VK_RETURN))
        m_pListBox->PostMessage(WM_KEYDOWN, nChar, 0);  // the list moves its selection
      return;
    case VK_TAB: {
      BOOL bBackwards = ::GetKeyState(VK_SHIFT) < 0;
      // The pointer is copied before HandleKey because ending the edit can clear m_pEditor through
      // Dismiss.
      VXListBoxEditor* pEditor = m_pEditor;  // ending the edit lets go of the editor
      if (HandleKey(VK_RETURN))
        pEditor->FocusNextControl(bBackwards);
      return;
    }
    case VK_SPACE:
      if (m_bSpaceAdvance) {
        int nStart = 0, nEnd = 0;
        GetSel(nStart, nEnd);
        CString strText;
        GetWindowText(strText);
        strText.TrimRight();
        // Only a bare caret counts. Example: count 2 and text "ab  " (trimmed length 2) with the
        // caret at 3 give 3 - 2 + 1 = 2, so the space acts as Tab and is not typed.
        if (nStart == nEnd && VXSpaceAdvances(nStart, strText.GetLength(), m_nSpaceAdvanceCount)) {
          OnKeyDown(VK_TAB, 1, 0);
          return;
        }
      }
      HandleKey(nChar);
      return;
    default:
      HandleKey(nChar);
      return;
  }
}

BOOL VXListBoxEditorEdit::HandleKey(UINT nChar)
{
  // Each key clears the cancelled flag first; only Escape sets it again.
  m_pListBox->SendMessage(WM_VXLBE_SETCANCELLED, FALSE);
  switch (nChar) {
    case VK_RETURN:
      m_bEnded = TRUE;
      Commit();
      break;
    case VK_ESCAPE:
      m_bEnded = TRUE;
      // On Escape, an item inserted for this edit is removed after the earlier selection has been
      // restored.
      if (m_bNewItem) {
        SelectItem(m_pListBox, m_nPreviousSelection);
        m_pListBox->DeleteString((UINT)m_nIndex);
      }
      m_pListBox->SendMessage(WM_VXLBE_SETCANCELLED, TRUE);
      break;
    case VK_F2:
      // F2 with a browse button focuses the button and posts BN_CLICKED to the list, which reaches
      // OnBrowseCommand. The edit stays open, so the result is FALSE.
      if (m_nBrowseID != 0) {
        HWND hButton = ::GetDlgItem(m_pListBox->m_hWnd, (int)m_nBrowseID);
        if (hButton != NULL)
          ::SetFocus(hButton);
        m_pListBox->PostMessage(WM_COMMAND, MAKEWPARAM(m_nBrowseID, BN_CLICKED), (LPARAM)hButton);
        return FALSE;
      }
      Default();
      return FALSE;
    default:
      Default();
      return FALSE;
  }
  // The end notice is sent, not posted, so the list's OnNotify has already run StopEditing by the
  // time HandleKey returns TRUE.
  NMHDR header = {m_hWnd, VXLBE_EDIT_ID, VXLBE_EDIT_ENDED};
  m_pListBox->SendMessage(WM_NOTIFY, VXLBE_EDIT_ID, (LPARAM)&header);
  return TRUE;
}

void VXListBoxEditorEdit::Commit()
{
  CString strText;
  GetWindowText(strText);
  // The text is replaced by inserting at the same index and deleting the old string, which has
  // moved one place down; the item data is carried over. Example: editing index 3 inserts at 3 and
  // deletes 4. Redraw stays off across both steps.
  DWORD_PTR dwData = m_pListBox->GetItemData(m_nIndex);
  m_pListBox->SetRedraw(FALSE);
  int nNew = m_pListBox->InsertString(m_nIndex, strText);
  m_pListBox->SetItemData(nNew, dwData);
  m_pListBox->DeleteString((UINT)(m_nIndex + 1));
  SelectItem(m_pListBox, m_nIndex);
  m_pListBox->SetRedraw(TRUE);
  m_pListBox->Invalidate();
}

void VXListBoxEditorEdit::OnKillFocus(CWnd* pNewWnd)
{
  CEdit::OnKillFocus(pNewWnd);
  // There is no commit when the edit has already ended, when it is hidden (Dismiss hides it
  // first), or when the focus goes to no window.
  if (m_bEnded || !IsWindowVisible() || pNewWnd == NULL)
    return;
  // Moving the focus to the browse button keeps the edit open, as F2 does.
  if (m_nBrowseID != 0 && pNewWnd->m_hWnd == ::GetDlgItem(m_pListBox->m_hWnd, (int)m_nBrowseID))
    return;
  HandleKey(VK_RETURN);
}

// ---- VXListBoxButtonTracker ----

const char VXListBoxButtonTracker::kClassName[] = "VXListBoxButtonTracker";

VXListBoxButtonTracker::VXListBoxButtonTracker(CBitmap* pPressed, CBitmap* pNormal, const RECT* pButtonScreen)
    : m_bPressed(TRUE), m_bDone(FALSE), m_pPressed(pPressed), m_pNormal(pNormal), m_pButtonScreen(pButtonScreen)
{
}

VXListBoxButtonTracker::~VXListBoxButtonTracker()
{
  // Track destroys its own window before it returns; this covers the case where an exception
  // leaves Track with the window still open.
  if (m_hWnd != NULL)
    DestroyWindow();
}

BOOL VXListBoxButtonTracker::Track(CWnd* pHeader)
{
  WNDCLASSA wc;
  // The class is registered on the first Track only. The window keeps DefWindowProc and zero size
  // because it exists only to hold the mouse capture.
  if (!::GetClassInfoA(AfxGetInstanceHandle(), kClassName, &wc)) {
    memset(&wc, 0, sizeof(wc));
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.lpszClassName = kClassName;
    if (!::RegisterClassA(&wc))
      AfxThrowResourceException();
  }
  if (!CreateEx(0, kClassName, kClassName, WS_POPUP, 0, 0, 0, 0, NULL, NULL))
    return FALSE;
  // With the capture, every mouse message goes to this window. The button is drawn pressed at once
  // because tracking starts from a press.
  SetCapture();
  Draw(pHeader, TRUE);
  BOOL bAbandoned = FALSE;
  CWinThread* pThread = AfxGetThread();
  while (!m_bDone && !bAbandoned) {
    MSG msg;
    if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      // When the queue is empty, a lost capture ends the loop; otherwise the loop waits up to
      // kEditorLongestWaitMs for input and peeks again.
      if (::GetCapture() != m_hWnd)
        bAbandoned = TRUE;  // another window took the mouse
      else
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, kEditorLongestWaitMs, QS_ALLINPUT);
      continue;
    }
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage((int)msg.wParam);  // for the loop outside
      bAbandoned = TRUE;
      break;
    }
    // Mouse messages to the tracker redraw the button only when the pointer crosses its edge, and
    // button-up ends the loop. Other messages go through PreTranslateMessage and are dispatched,
    // so the rest of the thread keeps running.
    if (msg.hwnd == m_hWnd && (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)) {
      // The signed casts keep coordinates left of or above the client origin negative.
      CPoint pt((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
      ClientToScreen(&pt);
      BOOL bOver = ::PtInRect(m_pButtonScreen, pt);
      if (bOver != m_bPressed) {
        m_bPressed = bOver;
        Draw(pHeader, m_bPressed);
      }
      if (msg.message == WM_LBUTTONUP)
        m_bDone = TRUE;
    } else if (pThread == NULL || !pThread->PreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
    // The thread's idle processing runs on each pass of this loop.
    if (pThread != NULL) {
      pThread->OnIdle(0);
      pThread->OnIdle(1);
    }
  }
  Draw(pHeader, FALSE);
  if (::GetCapture() == m_hWnd)
    ::ReleaseCapture();
  DestroyWindow();
  // The result is TRUE only when the button is released over the button; an abandoned loop or
  // WM_QUIT gives FALSE.
  return m_bDone && m_bPressed;
}

void VXListBoxButtonTracker::Draw(CWnd* pHeader, BOOL bPressed)
{
  CBitmap* pPicture = bPressed ? m_pPressed : m_pNormal;
  BITMAP bm = {};
  // Nothing is drawn when the picture is missing or GetObject fails.
  if (pPicture == NULL || !::GetObject(pPicture->GetSafeHandle(), sizeof(bm), &bm))
    return;
  CRect rc(*m_pButtonScreen);
  pHeader->ScreenToClient(&rc);
  CClientDC dc(pHeader);
  CDC dcPicture;
  dcPicture.CreateCompatibleDC(&dc);
  CBitmap* pOld = dcPicture.SelectObject(pPicture);
  // The bitmap is copied at its own size from the button's top-left corner in the header's client
  // coordinates, without stretching.
  dc.BitBlt(rc.left, rc.top, bm.bmWidth, bm.bmHeight, &dcPicture, 0, 0, SRCCOPY);
  dcPicture.SelectObject(pOld);
}
