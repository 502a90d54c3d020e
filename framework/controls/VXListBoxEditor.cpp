// The editable list box's header strip: set-up and layout, painting, header buttons, the commands and
// hooks, and the end of an in-place edit.
#include "controls/VXListBoxEditor.h"

#include "controls/VXControlIds.h"
#include "controls/VXControlsRes.h"

namespace {

// Picture resources in button order New, Delete, Move Up, Move Down; SetButtons relies on the same
// order, since button i is shown by the option bit VXLBE_OPT_SHOW_NEW << i (0x100, 0x200, 0x400,
// 0x800).
const UINT kPictureIds[VXLBE_BUTTON_COUNT] = {IDB_VXLBE_NEW, IDB_VXLBE_DELETE, IDB_VXLBE_MOVEUP, IDB_VXLBE_MOVEDOWN};
// Each string id serves both as the tooltip text and as the tool id that AddTool and DelTool use,
// so a button's tool can be found again after a relayout.
const UINT kToolTipIds[VXLBE_BUTTON_COUNT] = {IDS_VXLBE_NEW, IDS_VXLBE_DELETE, IDS_VXLBE_MOVEUP, IDS_VXLBE_MOVEDOWN};

// Gives 0 by 0 when the bitmap has no handle or GetObject fails, so a picture that did not load
// adds nothing to the header's height or to the button widths.
CSize BitmapSize(CBitmap& bitmap)
{
  BITMAP bm = {};
  if (bitmap.GetSafeHandle() == NULL || !::GetObject(bitmap.GetSafeHandle(), sizeof(bm), &bm))
    return CSize(0, 0);
  return CSize(bm.bmWidth, bm.bmHeight);
}

// Works on a copy so the caller's text stays unchanged; an empty result means the text held only
// trailing blanks or nothing at all.
CString TrimmedRight(const CString& strText)
{
  CString strTrimmed = strText;
  strTrimmed.TrimRight();
  return strTrimmed;
}

}  // namespace

BEGIN_MESSAGE_MAP(VXListBoxEditor, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_NCHITTEST()
  ON_WM_SIZE()
  ON_WM_MOVE()
END_MESSAGE_MAP()

VXListBoxEditor::VXListBoxEditor()
    : m_pEdit(NULL),
      m_pListBox(NULL),
      m_dwOptions(0),
      m_bInitialized(FALSE),
      m_nHeaderHeight(0),
      m_bAdding(FALSE),
      m_bCancelled(FALSE),
      m_nNotifyIndex(-1),
      m_nNotifyNewIndex(-1),
      m_bSpaceAdvance(FALSE),
      m_nSpaceAdvanceCount(1),
      m_bInRecalcLayout(FALSE)
{
  // Button rects stay empty until LayoutButtons fills them, and every button counts as shown until
  // SetButtons reads the options during Initialize.
  memset(m_rcButtons, 0, sizeof(m_rcButtons));
  for (BOOL& bShown : m_bShown)
    bShown = TRUE;
}

VXListBoxEditor::~VXListBoxEditor()
{
  // m_pEdit is cleared before the window is destroyed, so IsEditing already reports FALSE while
  // the edit goes away.
  if (m_pEdit != NULL) {
    VXListBoxEditorEdit* pEdit = m_pEdit;
    m_pEdit = NULL;
    pEdit->DestroyWindow();  // deletes itself
  }
  if (m_pListBox != NULL) {
    // A list box window that outlives the editor goes back to its own procedure, not away.
    if (m_pListBox->GetSafeHwnd() != NULL)
      m_pListBox->UnsubclassWindow();
    // Only the wrapper object allocated in Initialize is deleted; the window itself stays with the
    // dialog.
    delete m_pListBox;
  }
}

CListBox* VXListBoxEditor::GetListBox() const { return m_pListBox; }

CEdit* VXListBoxEditor::GetEdit() const { return m_pEdit; }

// ---- set-up and layout ----

BOOL VXListBoxEditor::Initialize(CWnd* pDialog, UINT nListBoxID, DWORD dwOptions)
{
  ASSERT(pDialog != NULL && ::IsWindow(pDialog->GetSafeHwnd()));
  // A missing control id returns FALSE before any header window exists.
  HWND hList = ::GetDlgItem(pDialog->GetSafeHwnd(), (int)nListBoxID);
  if (hList == NULL)
    return FALSE;
  m_dwOptions = dwOptions;
  UINT nHeaderID = VXFindFreeControlId(pDialog);
  ASSERT(nHeaderID > 1);
  CRect rcList;
  ::GetWindowRect(hList, &rcList);
  pDialog->ScreenToClient(&rcList);
  // The header starts at the list's top-left with zero height and without WS_VISIBLE; it is sized
  // once its font and pictures can be measured, and shown at the end.
  if (!CreateEx(0, "static", "", WS_CHILD | SS_SUNKEN, rcList.left, rcList.top, rcList.Width(), 0,
                pDialog->GetSafeHwnd(), (HMENU)(UINT_PTR)nHeaderID)) {
    ASSERT(FALSE);
    return FALSE;
  }
  // The font must be set first, because CalcHeaderHeight measures text with GetFont().
  SetFont(pDialog->GetFont(), FALSE);
  LoadPictures();
  // The height depends on the picture heights, so LoadPictures has to run before this.
  m_nHeaderHeight = CalcHeaderHeight();
  CRect rcHeader, rcNewList;
  // The list's old rectangle is shared out: the header on top and the shortened list below it, so
  // together they take the list's former place.
  VXSplitHeaderAndList(rcList, m_nHeaderHeight, ::GetSystemMetrics(SM_CYBORDER), rcHeader, rcNewList);
  // The header takes the list's former place in z-order, which is also the dialog's tab order, and
  // the list is placed directly behind the header.
  HWND hBefore = ::GetWindow(hList, GW_HWNDPREV);
  ::SetWindowPos(m_hWnd, hBefore != NULL ? hBefore : HWND_TOP, rcHeader.left, rcHeader.top, rcHeader.Width(),
                 rcHeader.Height(), SWP_NOACTIVATE);
  ::SetWindowPos(hList, m_hWnd, rcNewList.left, rcNewList.top, rcNewList.Width(), rcNewList.Height(), SWP_NOACTIVATE);
  // m_bShown must be set before LayoutButtons and before the tooltips are added below, because
  // both read it.
  SetButtons(dwOptions);
  m_pListBox = new VXListBoxEditorListBox(this);
  VERIFY(m_pListBox->SubclassWindow(hList));
  LayoutButtons();
  // Tooltips exist only when both the button and the tooltip options are given; UpdateToolTips and
  // PreTranslateMessage check for the window before using it.
  if (HasOptions(VXLBE_OPT_BUTTONS | VXLBE_OPT_TOOLTIPS)) {
    VERIFY(m_tooltips.Create(this, TTS_ALWAYSTIP));
    for (int i = 0; i < VXLBE_BUTTON_COUNT; ++i) {
      if (m_bShown[i])
        m_tooltips.AddTool(this, kToolTipIds[i], &m_rcButtons[i], kToolTipIds[i]);
    }
    m_tooltips.Activate(TRUE);
  }
  // An empty row is appended only when the list is empty or its last item has text, so a list that
  // already ends with an empty item does not get a second one.
  if (HasTrailingRow()) {
    int nCount = m_pListBox->GetCount();
    if (nCount == 0 || m_pListBox->GetTextLen(nCount - 1) > 0)
      m_pListBox->AddString("");
  }
  // The message is posted, so the dialog sees a selection change after Initialize has returned.
  NotifyDialog(LBN_SELCHANGE, FALSE);
  ShowWindow(SW_SHOW);
  // Set last, so the WM_SIZE and WM_MOVE messages caused by the SetWindowPos and ShowWindow calls
  // above do not run RecalcLayout on a half-built editor.
  m_bInitialized = TRUE;
  return TRUE;
}

void VXListBoxEditor::LoadPictures()
{
  for (int i = 0; i < VXLBE_BUTTON_COUNT; ++i) {
    HBITMAP hBitmap = (HBITMAP)::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCE(kPictureIds[i]), IMAGE_BITMAP, 0,
                                            0, LR_LOADMAP3DCOLORS);
    ASSERT(hBitmap != NULL);
    // In a release build a missing bitmap is skipped; its slot stays empty, and OnPaint and
    // OnLButtonDown ignore that button.
    if (hBitmap == NULL)
      continue;
    m_pictures[i].Attach(hBitmap);
    // A highlight along the left edge (from the second-to-last row up) and the top edge.
    CSize size = BitmapSize(m_pictures[i]);
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CBitmap* pOld = dc.SelectObject(&m_pictures[i]);
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen* pOldPen = dc.SelectObject(&pen);
    // The highlight is drawn into the bitmap itself, once per load. LineTo leaves out its end
    // point, so on a 16 by 16 picture the left column gets rows 14 down to 1 and the top row gets
    // columns 0 to 15.
    dc.MoveTo(0, size.cy - 2);
    dc.LineTo(0, 0);
    dc.LineTo(size.cx, 0);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOld);
  }
}

int VXListBoxEditor::CalcHeaderHeight()
{
  TEXTMETRIC tm = {};
  CClientDC dc(this);
  CFont* pOldFont = dc.SelectObject(GetFont());
  dc.GetTextMetrics(&tm);
  if (pOldFont != NULL)
    dc.SelectObject(pOldFont);
  int nHeights[VXLBE_BUTTON_COUNT];
  for (int i = 0; i < VXLBE_BUTTON_COUNT; ++i)
    nHeights[i] = BitmapSize(m_pictures[i]).cy;
  // The text height, the border height and every picture's height all go to VXHeaderHeight; the
  // dialog font is selected only for the measuring and is then restored.
  return VXHeaderHeight(tm.tmHeight, ::GetSystemMetrics(SM_CYBORDER), nHeights);
}

void VXListBoxEditor::SetButtons(DWORD dwOptions)
{
  // Example: options 0x300 show New (bit 0x100 << 0) and Delete (0x100 << 1) but hide both move
  // buttons.
  for (int i = 0; i < VXLBE_BUTTON_COUNT; ++i)
    m_bShown[i] = (dwOptions & (VXLBE_OPT_SHOW_NEW << i)) != 0;
}

void VXListBoxEditor::LayoutButtons()
{
  CRect rcClient;
  GetClientRect(&rcClient);
  int nWidths[VXLBE_BUTTON_COUNT];
  for (int i = 0; i < VXLBE_BUTTON_COUNT; ++i)
    nWidths[i] = BitmapSize(m_pictures[i]).cx;
  // The rects are laid out in header client coordinates against the header's current width, so
  // they must be laid out again whenever the header is resized.
  VXLayoutHeaderButtons(rcClient.Width(), m_nHeaderHeight, m_bShown, nWidths, m_rcButtons);
}

void VXListBoxEditor::UpdateToolTips()
{
  // Returns when the tooltip options are off or the control was never created.
  if (!HasOptions(VXLBE_OPT_BUTTONS | VXLBE_OPT_TOOLTIPS) || m_tooltips.GetSafeHwnd() == NULL)
    return;
  for (int i = 0; i < VXLBE_BUTTON_COUNT; ++i) {
    // Every tool is removed and only the shown ones are added back with their new rects, so hidden
    // buttons lose their tips.
    m_tooltips.DelTool(this, kToolTipIds[i]);
    if (m_bShown[i])
      m_tooltips.AddTool(this, kToolTipIds[i], &m_rcButtons[i], kToolTipIds[i]);
  }
  m_tooltips.Activate(TRUE);
}

void VXListBoxEditor::RecalcLayout()
{
  // The guard stops re-entry: the SetWindowPos calls below send WM_SIZE and WM_MOVE, and those
  // call RecalcLayout again. Before Initialize there is no list box, so there is nothing to lay
  // out.
  if (m_bInRecalcLayout || m_pListBox == NULL)
    return;
  m_bInRecalcLayout = TRUE;
  CRect rcHeader;
  GetWindowRect(&rcHeader);
  GetParent()->ScreenToClient(&rcHeader);
  if (rcHeader.Height() > m_nHeaderHeight) {
    // The dialog stretched the header over header and list: give the list the rest again.
    CRect rcNewHeader, rcNewList;
    // The header goes back to m_nHeaderHeight and the list gets the rest of the stretched
    // rectangle.
    VXSplitHeaderAndList(rcHeader, m_nHeaderHeight, ::GetSystemMetrics(SM_CYBORDER), rcNewHeader, rcNewList);
    SetWindowPos(&wndTop, rcNewHeader.left, rcNewHeader.top, rcNewHeader.Width(), rcNewHeader.Height(), SWP_NOACTIVATE);
    m_pListBox->SetWindowPos(&wndTop, rcNewList.left, rcNewList.top, rcNewList.Width(), rcNewList.Height(),
                             SWP_NOACTIVATE);
  }
  LayoutButtons();
  UpdateToolTips();
  Invalidate();
  m_pListBox->Invalidate();
  m_bInRecalcLayout = FALSE;
}

void VXListBoxEditor::OnSize(UINT nType, int cx, int cy)
{
  CWnd::OnSize(nType, cx, cy);
  if (m_bInitialized)
    RecalcLayout();
}

void VXListBoxEditor::OnMove(int x, int y)
{
  CWnd::OnMove(x, y);
  if (m_bInitialized)
    RecalcLayout();
}

BOOL VXListBoxEditor::PreTranslateMessage(MSG* pMsg)
{
  // Only mouse moves are relayed; the tooltip control needs them to know when the pointer is over
  // a tool.
  if (HasOption(VXLBE_OPT_TOOLTIPS) && m_tooltips.GetSafeHwnd() != NULL && pMsg->message == WM_MOUSEMOVE)
    m_tooltips.RelayEvent(pMsg);
  return CWnd::PreTranslateMessage(pMsg);
}

// Answering HTCLIENT over the whole window makes the header, a static-class window, take clicks
// and mouse moves itself.
LRESULT VXListBoxEditor::OnNcHitTest(CPoint) { return HTCLIENT; }

// ---- painting and header buttons ----

void VXListBoxEditor::OnPaint()
{
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  CRect rcHeader(0, 0, rcClient.Width(), m_nHeaderHeight - 2);
  dc.FillSolidRect(&rcHeader, ::GetSysColor(COLOR_BTNFACE));
  CString strText;
  GetWindowText(strText);
  CFont* pOldFont = dc.SelectObject(GetFont());
  dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
  dc.SetBkMode(TRANSPARENT);
  CRect rcText = rcHeader;
  // The text is inset by two border widths from the left edge.
  rcText.left += 2 * ::GetSystemMetrics(SM_CXBORDER);
  // DT_NOPREFIX shows an ampersand literally instead of underlining the next character.
  dc.DrawText(strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  if (pOldFont != NULL)
    dc.SelectObject(pOldFont);
  if (!HasOption(VXLBE_OPT_BUTTONS))
    return;
  CDC dcPicture;
  dcPicture.CreateCompatibleDC(&dc);
  for (int i = 0; i < VXLBE_BUTTON_COUNT; ++i) {
    if (!m_bShown[i] || m_pictures[i].GetSafeHandle() == NULL)
      continue;
    CSize size = BitmapSize(m_pictures[i]);
    CBitmap* pOld = dcPicture.SelectObject(&m_pictures[i]);
    // Each picture is copied at its own bitmap size to the top-left corner of its button rect.
    dc.BitBlt(m_rcButtons[i].left, m_rcButtons[i].top, size.cx, size.cy, &dcPicture, 0, 0, SRCCOPY);
    dcPicture.SelectObject(pOld);
  }
}

void VXListBoxEditor::OnLButtonDown(UINT nFlags, CPoint point)
{
  // While an item is being edited, the header buttons do nothing.
  if (IsEditing() || !HasOption(VXLBE_OPT_BUTTONS)) {
    CWnd::OnLButtonDown(nFlags, point);
    return;
  }
  int nButton = VXHeaderButtonAt(m_rcButtons, m_bShown, point);
  // A negative result means the click missed every shown button.
  if (nButton < 0 || m_pictures[nButton].GetSafeHandle() == NULL)
    return;
  // The pressed picture: the normal one a pixel right and down, in a sunken frame.
  CSize size = BitmapSize(m_pictures[nButton]);
  CClientDC dcHeader(this);
  CBitmap pressed;
  pressed.CreateCompatibleBitmap(&dcHeader, size.cx, size.cy);
  {
    CDC dcNormal, dcPressed;
    dcNormal.CreateCompatibleDC(&dcHeader);
    dcPressed.CreateCompatibleDC(&dcHeader);
    CBitmap* pOldNormal = dcNormal.SelectObject(&m_pictures[nButton]);
    CBitmap* pOldPressed = dcPressed.SelectObject(&pressed);
    dcPressed.FillSolidRect(0, 0, size.cx, size.cy, ::GetSysColor(COLOR_BTNFACE));
    // The copy is shifted one pixel right and down, which cuts off the normal picture's last row
    // and column.
    dcPressed.BitBlt(1, 1, size.cx - 1, size.cy - 1, &dcNormal, 0, 0, SRCCOPY);
    // For a 16 by 16 picture r and b are 15: the outer bottom line fills row 15 across all 16
    // columns, and the inner top line covers columns 1 to 14 of row 1.
    int r = size.cx - 1, b = size.cy - 1;
    dcPressed.FillSolidRect(1, 1, r - 1, 1, ::GetSysColor(COLOR_BTNSHADOW));  // inner top
    dcPressed.FillSolidRect(1, 1, 1, b - 1, ::GetSysColor(COLOR_BTNSHADOW));  // inner left
    dcPressed.FillSolidRect(1, b - 1, r - 1, 1, ::GetSysColor(COLOR_BTNFACE));  // inner bottom
    dcPressed.FillSolidRect(r - 1, 1, 1, b - 1, ::GetSysColor(COLOR_BTNFACE));  // inner right
    dcPressed.FillSolidRect(0, 0, r, 1, ::GetSysColor(COLOR_3DDKSHADOW));  // outer top
    dcPressed.FillSolidRect(0, 0, 1, b, ::GetSysColor(COLOR_3DDKSHADOW));  // outer left
    dcPressed.FillSolidRect(0, b, r + 1, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));  // outer bottom
    dcPressed.FillSolidRect(r, 0, 1, b + 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));  // outer right
    dcNormal.SelectObject(pOldNormal);
    dcPressed.SelectObject(pOldPressed);
  }
  // The tracker compares pointer positions in screen coordinates.
  CRect rcScreen(m_rcButtons[nButton]);
  ClientToScreen(&rcScreen);
  VXListBoxButtonTracker tracker(&pressed, &m_pictures[nButton], &rcScreen);
  // The command runs only when Track reports a release over the button, after tracking has fully
  // ended.
  if (tracker.Track(this))
    RunButton(nButton);
}

void VXListBoxEditor::RunButton(int nButton)
{
  switch (nButton) {
    case VXLBE_NEW: NewItem(); break;
    case VXLBE_DELETE: DeleteSelected(); break;
    case VXLBE_MOVEUP: MoveUp(); break;
    case VXLBE_MOVEDOWN: MoveDown(); break;
    default: break;
  }
}

// ---- notifications and focus ----

void VXListBoxEditor::NotifyDialog(UINT nCode, BOOL bSend)
{
  // Nothing is sent before Initialize or once the list window is gone.
  if (m_pListBox == NULL || m_pListBox->GetSafeHwnd() == NULL)
    return;
  HWND hList = m_pListBox->m_hWnd;
  HWND hDialog = ::GetParent(hList);
  // The message is built as if the list box sent it itself: its id in the low word, the code in
  // the high word and its handle in lParam. Sending waits for the dialog's handler; posting
  // returns at once.
  WPARAM wParam = MAKEWPARAM(::GetDlgCtrlID(hList), nCode);
  if (bSend)
    ::SendMessage(hDialog, WM_COMMAND, wParam, (LPARAM)hList);
  else
    ::PostMessage(hDialog, WM_COMMAND, wParam, (LPARAM)hList);
}

void VXListBoxEditor::FocusNextControl(BOOL bPrevious)
{
  HWND hList = m_pListBox->GetSafeHwnd();
  HWND hNext = ::GetNextDlgTabItem(::GetParent(hList), hList, bPrevious);
  if (hNext == NULL)
    return;
  ::SetFocus(hNext);
  // The focused control's class is read so that only edit controls get their whole text selected.
  char szClass[16] = {0};
  ::GetClassNameA(hNext, szClass, sizeof(szClass));
  if (lstrcmpiA(szClass, "Edit") == 0)
    ::SendMessage(hNext, EM_SETSEL, 0, -1);
}

// ---- commands ----

BOOL VXListBoxEditor::NewItem()
{
  // Only one in-place edit can exist at a time.
  if (IsEditing())
    return FALSE;
  int nCount = m_pListBox->GetCount();
  // An empty last item is reused instead of adding another. Example with a trailing row and items
  // "a" and "": nothing is appended, row 1 is edited, and a fresh "" is added after it.
  if (nCount == 0 || m_pListBox->GetTextLen(nCount - 1) > 0)
    m_pListBox->AddString("");
  int nRow = m_pListBox->GetCount() - 1;
  if (HasTrailingRow())
    m_pListBox->AddString("");
  // An empty old text marks the item as new for StopEditing. m_bAdding is set after StartEditing,
  // because StartEditing resets only m_bCancelled.
  m_strBeforeEditing.Empty();
  StartEditing(nRow, TRUE, NULL);
  m_bAdding = TRUE;
  return TRUE;
}

void VXListBoxEditor::EditCurrent(UINT nChar)
{
  // With space advance on, space moves the focus forward and backspace moves it back; otherwise
  // either key starts an edit with no initial text.
  if (nChar == ' ' || nChar == '\b') {
    if (m_bSpaceAdvance) {
      FocusNextControl(nChar == '\b');
      return;
    }
    nChar = 0;
  }
  int nSel = m_pListBox->GetCurSel();
  if (nSel < 0 || IsEditing())
    return;
  // The old text is kept so that StopEditing can tell a rename from no change.
  m_pListBox->GetText(nSel, m_strBeforeEditing);
  // The typed character becomes one-character initial text, and is given only when it is not 0.
  char szInitial[2] = {(char)nChar, '\0'};
  StartEditing(nSel, FALSE, nChar != 0 ? szInitial : NULL);
}

BOOL VXListBoxEditor::StartEditing(int nIndex, BOOL bNewItem, LPCSTR lpszInitialText)
{
  // Runs the hook first; by default it posts LBN_SELCHANGE, so the dialog can update while the
  // edit is open.
  OnEditingStarted();
  m_bCancelled = FALSE;
  // A browse id of 0 means no "..." button.
  UINT nBrowseID = HasOption(VXLBE_OPT_BROWSE) ? VXLBE_BROWSE_ID : 0;
  m_pEdit = new VXListBoxEditorEdit(this, m_pListBox, VXLBE_EDIT_ID, nIndex, bNewItem, nBrowseID, lpszInitialText,
                                    m_bSpaceAdvance, m_nSpaceAdvanceCount);
  if (nBrowseID != 0) {
    CRect rcItem, rcEdit, rcNewEdit, rcButton;
    m_pListBox->GetItemRect(nIndex, &rcItem);
    m_pEdit->GetWindowRect(&rcEdit);
    m_pListBox->ScreenToClient(&rcEdit);
    CClientDC dc(m_pListBox);
    CFont* pOldFont = dc.SelectObject(m_pListBox->GetFont());
    // The button is as wide as "..." plus one space on each side and two borders, measured in the
    // list's font.
    int nBrowseWidth = dc.GetTextExtent("...", 3).cx + 2 * dc.GetTextExtent(" ", 1).cx +
                       2 * ::GetSystemMetrics(SM_CXBORDER);
    if (pOldFont != NULL)
      dc.SelectObject(pOldFont);
    VXSplitEditAndBrowse(rcEdit, rcItem.right, nBrowseWidth, rcNewEdit, rcButton);
    m_pEdit->MoveWindow(&rcNewEdit);
    // The button is a child of the list box, so its clicks arrive at the list box as WM_COMMAND.
    VERIFY(m_browseButton.Create("...", WS_CHILD | WS_VISIBLE, rcButton, m_pListBox, VXLBE_BROWSE_ID));
    m_browseButton.SetFont(m_pListBox->GetFont(), FALSE);
  }
  return TRUE;
}

void VXListBoxEditor::StopEditing()
{
  // The browse button goes even when there is no edit left to stop.
  if (HasOption(VXLBE_OPT_BROWSE) && m_browseButton.GetSafeHwnd() != NULL)
    m_browseButton.DestroyWindow();
  if (m_pEdit == NULL)
    return;
  // m_pEdit is cleared before Dismiss, so IsEditing is FALSE in the hooks below and a nested
  // StopEditing returns early.
  VXListBoxEditorEdit* pEdit = m_pEdit;
  m_pEdit = NULL;
  // Focus is checked before Dismiss hides the edit; it is given back to the list only if the edit
  // had it.
  BOOL bHadFocus = ::GetFocus() == pEdit->m_hWnd;
  pEdit->Dismiss();
  if (bHadFocus)
    m_pListBox->SetFocus();

  // The outcome depends on the list's current selection and on whether it is the last row, not on
  // the index the edit was opened for.
  int nSel = m_pListBox->GetCurSel();
  int nCount = m_pListBox->GetCount();
  BOOL bLastRow = nSel >= 0 && nSel == nCount - 1;
  BOOL bTrailingRow = bLastRow && HasTrailingRow();
  // A cancelled edit changes nothing here. Otherwise the branches are tried in order: a renamed
  // last row with previous text, a blank trailing row, an added item, and a rename anywhere else.
  if (nSel >= 0 && !m_bCancelled) {
    CString strText;
    m_pListBox->GetText(nSel, strText);
    // Example: a last row that held "x" and now reads "y" is a rename even in a list with a
    // trailing row; OnItemRenamed then appends a new empty row if the item is still last.
    if (bLastRow && strText != m_strBeforeEditing && !m_strBeforeEditing.IsEmpty()) {
      OnItemRenamed(nSel, m_strBeforeEditing, strText);
    } else if (bTrailingRow && !m_bAdding && TrimmedRight(strText).IsEmpty()) {
      // Blanks typed into the trailing row add nothing; the row stays the empty row for new items.
      if (!strText.IsEmpty()) {
        DWORD_PTR dwData = m_pListBox->GetItemData(nSel);
        // Deleting the last item and appending "" again swaps the blanks for an empty string at
        // the same last place, and keeps the item's data.
        m_pListBox->DeleteString((UINT)nSel);
        m_pListBox->SetItemData(m_pListBox->AddString(""), dwData);
        m_pListBox->SetCurSel(nSel);
      }
    } else if (m_bAdding || bTrailingRow) {
      // By default OnItemAdded deletes the item again when its text is blank.
      OnItemAdded(nSel, strText);
      CString strLeading = strText;
      strLeading.TrimLeft();
      // A new empty row follows only a trailing row that received non-blank text. Example: "  x"
      // adds one.
      if (bTrailingRow && !strLeading.IsEmpty())
        m_pListBox->AddString("");
    } else if (strText != m_strBeforeEditing) {
      OnItemRenamed(nSel, m_strBeforeEditing, strText);
    }
  }
  // State is reset before the hook runs, so OnEditingStopped already sees no edit in progress.
  m_strBeforeEditing.Empty();
  m_bAdding = FALSE;
  OnEditingStopped();
}

void VXListBoxEditor::EditGone(VXListBoxEditorEdit* pEdit)
{
  // Only the current edit is forgotten; a late report from an earlier, dismissed edit leaves a
  // newer one in place.
  if (m_pEdit == pEdit)
    m_pEdit = NULL;
}

BOOL VXListBoxEditor::DeleteSelected()
{
  // In a single-selection list the current item is deleted; with no selection GetCurSel gives -1
  // and DeleteItem returns FALSE.
  if (!(m_pListBox->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)))
    return DeleteItem(m_pListBox->GetCurSel());
  BOOL bResult = FALSE;
  int nFirst = -1;
  // The first selected item is deleted each time, because indexes shift after each deletion. The
  // loop stops at a refused deletion, since that item would stay selected and be tried forever.
  while (m_pListBox->GetSelCount() > 0 && m_pListBox->GetSelItems(1, &nFirst) == 1) {
    bResult = DeleteItem(nFirst);
    if (!bResult)
      break;
  }
  return bResult;
}

BOOL VXListBoxEditor::DeleteItem(int nIndex)
{
  int nCount = m_pListBox->GetCount();
  if (nIndex < 0 || nIndex >= nCount)
    return FALSE;
  CString strText;
  m_pListBox->GetText(nIndex, strText);
  // The trailing row stays; a list without one may lose its empty last item like any other.
  if (HasTrailingRow() && nIndex == nCount - 1 && strText.IsEmpty())
    return FALSE;
  // The hook can refuse the deletion before anything in the list changes.
  if (!OnDeleteItem(nIndex, strText))
    return FALSE;
  // Redraw stays off between the deletion and the new selection, so the list is repainted once.
  m_pListBox->SetRedraw(FALSE);
  m_pListBox->DeleteString((UINT)nIndex);
  if (!(m_pListBox->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)))
    m_pListBox->SetCurSel(nIndex);
  m_pListBox->SetRedraw(TRUE);
  m_pListBox->Invalidate();
  // The index is stored before the message is sent, so the dialog's handler can read it with
  // GetNotifyIndex during the send.
  m_nNotifyIndex = nIndex;
  NotifyDialog(VXLBN_ITEMDELETED, TRUE);
  return TRUE;
}

BOOL VXListBoxEditor::MoveUp()
{
  int nIndex = m_pListBox->GetCurSel();
  BOOL bMulti = (m_pListBox->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
  // A multi-selection list needs exactly one selected item, and that item's index replaces the one
  // from GetCurSel.
  if (bMulti && (m_pListBox->GetSelCount() != 1 || m_pListBox->GetSelItems(1, &nIndex) != 1))
    return FALSE;
  // VXCanMoveItem decides from the index, the item count, the trailing row and the direction
  // whether the move is allowed.
  if (!VXCanMoveItem(nIndex, m_pListBox->GetCount(), HasTrailingRow(), TRUE))
    return FALSE;
  CString strText;
  m_pListBox->GetText(nIndex, strText);
  m_pListBox->SetRedraw(FALSE);
  MoveItemUp(nIndex);
  if (bMulti)
    m_pListBox->SetSel(nIndex - 1, TRUE);
  else
    m_pListBox->SetCurSel(nIndex - 1);
  m_pListBox->SetRedraw(TRUE);
  m_pListBox->Invalidate();
  OnItemMoved(nIndex, nIndex - 1, strText);
  return TRUE;
}

BOOL VXListBoxEditor::MoveDown()
{
  int nIndex = m_pListBox->GetCurSel();
  BOOL bMulti = (m_pListBox->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
  if (bMulti && (m_pListBox->GetSelCount() != 1 || m_pListBox->GetSelItems(1, &nIndex) != 1))
    return FALSE;
  if (!VXCanMoveItem(nIndex, m_pListBox->GetCount(), HasTrailingRow(), FALSE))
    return FALSE;
  CString strText;
  m_pListBox->GetText(nIndex, strText);
  m_pListBox->SetRedraw(FALSE);
  // Moving item nIndex down is done by moving the item below it up. Example with nIndex 2: item 3
  // goes to 2, so the selected item ends at 3.
  MoveItemUp(nIndex + 1);
  if (bMulti) {
    m_pListBox->SetSel(nIndex, FALSE);
    m_pListBox->SetSel(nIndex + 1, TRUE);
  } else {
    m_pListBox->SetCurSel(nIndex + 1);
  }
  m_pListBox->SetRedraw(TRUE);
  m_pListBox->Invalidate();
  OnItemMoved(nIndex, nIndex + 1, strText);
  return TRUE;
}

// Removes the item at nIndex and inserts it at nIndex - 1 with the same text and item data, so
// nIndex must be at least 1; the index InsertString returns is used for the data.
void VXListBoxEditor::MoveItemUp(int nIndex)
{
  CString strText;
  m_pListBox->GetText(nIndex, strText);
  DWORD_PTR dwData = m_pListBox->GetItemData(nIndex);
  m_pListBox->DeleteString((UINT)nIndex);
  int nNew = m_pListBox->InsertString(nIndex - 1, strText);
  m_pListBox->SetItemData(nNew, dwData);
}

// ---- hooks ----

void VXListBoxEditor::OnEditingStarted() { NotifyDialog(LBN_SELCHANGE, FALSE); }

void VXListBoxEditor::OnEditingStopped()
{
  // If a single-selection list is left with no selection, the last item (the trailing row when
  // there is one) is selected; in an empty list the index is -1.
  if (m_pListBox->GetCurSel() < 0 && !(m_pListBox->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)))
    m_pListBox->SetCurSel(m_pListBox->GetCount() - 1);
  NotifyDialog(LBN_SELCHANGE, FALSE);
}

void VXListBoxEditor::OnItemRenamed(int nIndex, const CString&, const CString& strNew)
{
  // A rename to blank text deletes the item; a renamed last item in a list with a trailing row
  // gets a new empty row after it.
  if (TrimmedRight(strNew).IsEmpty())
    DeleteItem(nIndex);
  else if (nIndex == m_pListBox->GetCount() - 1 && HasTrailingRow())
    m_pListBox->AddString("");
}

void VXListBoxEditor::OnItemAdded(int nIndex, const CString& strText)
{
  if (TrimmedRight(strText).IsEmpty())
    DeleteItem(nIndex);
}

void VXListBoxEditor::OnItemMoved(int nOldIndex, int nNewIndex, const CString&)
{
  // Both indexes are stored before the send, so the dialog can read them with GetNotifyIndex and
  // GetNotifyNewIndex.
  m_nNotifyIndex = nOldIndex;
  m_nNotifyNewIndex = nNewIndex;
  NotifyDialog(VXLBN_ITEMMOVED, TRUE);
}

// By default every deletion is allowed.
BOOL VXListBoxEditor::OnDeleteItem(int, const CString&) { return TRUE; }
