// VXListBoxEditor: turns a dialog's list box into an editable list with a header strip of picture
// buttons (New, Delete, Move Up, Move Down), in-place editing, a trailing empty row for new items, moves by
// key, button or drag, hooks for every change and notifications to the dialog.
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "controls/VXListBoxEditorLayout.h"

class VXListBoxEditorListBox;
class VXListBoxEditorEdit;

// Options (the third argument of Initialize).
const DWORD VXLBE_OPT_BROWSE = 0x1;        // F2 edits; every edit gets a "..." button; F2 in the edit browses
const DWORD VXLBE_OPT_TYPE_TO_EDIT = 0x2;  // a character typed in the list starts editing with it
const DWORD VXLBE_OPT_BUTTONS = 0x4;       // header buttons painted and clickable
const DWORD VXLBE_OPT_TOOLTIPS = 0x8;      // tooltips for the buttons (with VXLBE_OPT_BUTTONS)
const DWORD VXLBE_OPT_KEYS = 0x10;         // Insert, Delete, Alt+Up, Alt+Down in the list
const DWORD VXLBE_OPT_DRAG = 0x20;         // items can be dragged
const DWORD VXLBE_OPT_NO_TRAILING_ROW = 0x40;
const DWORD VXLBE_OPT_SHOW_NEW = 0x100;
const DWORD VXLBE_OPT_SHOW_DELETE = 0x200;
const DWORD VXLBE_OPT_SHOW_MOVEUP = 0x400;
const DWORD VXLBE_OPT_SHOW_MOVEDOWN = 0x800;

// Notification codes sent to the dialog besides LBN_SELCHANGE (WM_COMMAND, list box id, list box window).
const UINT VXLBN_ITEMDELETED = 0xA;
const UINT VXLBN_ITEMMOVED = 0xB;

// Ids and messages between the list box and its in-place edit.
const UINT VXLBE_EDIT_ID = 100;
const UINT VXLBE_BROWSE_ID = 101;
const UINT VXLBE_EDIT_ENDED = 1000;            // WM_NOTIFY code: the in-place edit has ended
const UINT WM_VXLBE_SETCANCELLED = WM_USER + 256;  // wParam: Escape ended the edit

class VXListBoxEditor : public CWnd {
 public:
  VXListBoxEditor();
  ~VXListBoxEditor() override;

  virtual BOOL Initialize(CWnd* pDialog, UINT nListBoxID, DWORD dwOptions);
  virtual void SetSpaceAdvance(BOOL bSpaceAdvance) { m_bSpaceAdvance = bSpaceAdvance; }
  // The list box calls this when its in-place edit reports that it has ended.
  virtual void StopEditing();
  virtual void OnEditingStarted();
  virtual void OnEditingStopped();
  virtual void OnItemRenamed(int nIndex, const CString& strOld, const CString& strNew);
  virtual void OnItemAdded(int nIndex, const CString& strText);
  virtual void OnItemMoved(int nOldIndex, int nNewIndex, const CString& strText);
  // FALSE refuses the deletion.
  virtual BOOL OnDeleteItem(int nIndex, const CString& strText);
  virtual BOOL NewItem();
  virtual BOOL DeleteSelected();
  virtual BOOL MoveDown();
  virtual BOOL MoveUp();
  // nChar: the character typed (0 for none).
  virtual void EditCurrent(UINT nChar);
  virtual int CalcHeaderHeight();
  virtual void LayoutButtons();
  virtual void UpdateToolTips();
  virtual void RecalcLayout();
  virtual void SetButtons(DWORD dwOptions);
  virtual BOOL StartEditing(int nIndex, BOOL bNewItem, LPCSTR lpszInitialText);
  virtual void MoveItemUp(int nIndex);
  virtual BOOL DeleteItem(int nIndex);
  virtual void SetSpaceAdvanceCount(int nCount) { m_nSpaceAdvanceCount = nCount; }
  virtual void OnBrowse() {}

  BOOL PreTranslateMessage(MSG* pMsg) override;

  BOOL GetSpaceAdvance() const { return m_bSpaceAdvance; }
  int GetSpaceAdvanceCount() const { return m_nSpaceAdvanceCount; }
  CListBox* GetListBox() const;
  BOOL IsEditing() const { return m_pEdit != NULL; }
  CEdit* GetEdit() const;
  int GetNotifyIndex() const { return m_nNotifyIndex; }
  int GetNotifyNewIndex() const { return m_nNotifyNewIndex; }
  BOOL IsCancelled() const { return m_bCancelled; }
  void SetCancelled(BOOL bCancelled) { m_bCancelled = bCancelled; }
  BOOL HasOption(DWORD dwBits) const { return (m_dwOptions & dwBits) != 0; }
  BOOL HasOptions(DWORD dwBits) const { return (m_dwOptions & dwBits) == dwBits; }
  BOOL HasTrailingRow() const { return !HasOption(VXLBE_OPT_NO_TRAILING_ROW); }
  int GetHeaderHeight() const { return m_nHeaderHeight; }
  CRect GetButtonRect(int nButton) const { return CRect(m_rcButtons[nButton]); }
  CToolTipCtrl& GetToolTips() { return m_tooltips; }

  // Posts LBN_SELCHANGE, or sends another code, to the dialog as from the list box.
  void NotifyDialog(UINT nCode, BOOL bSend);
  // Moves the focus to the dialog control after (or before) the list box in tab order, selecting its
  // text when it is an edit.
  void FocusNextControl(BOOL bPrevious);

 protected:
  friend class VXListBoxEditorEdit;

  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnMove(int x, int y);
  DECLARE_MESSAGE_MAP()

  void LoadPictures();
  void RunButton(int nButton);
  // The in-place edit's window is gone: forget it.
  void EditGone(VXListBoxEditorEdit* pEdit);

  CButton m_browseButton;
  CToolTipCtrl m_tooltips;
  VXListBoxEditorEdit* m_pEdit;
  VXListBoxEditorListBox* m_pListBox;
  RECT m_rcButtons[VXLBE_BUTTON_COUNT];
  BOOL m_bShown[VXLBE_BUTTON_COUNT];
  DWORD m_dwOptions;
  BOOL m_bInitialized;
  int m_nHeaderHeight;
  BOOL m_bAdding;
  CString m_strBeforeEditing;
  BOOL m_bCancelled;
  int m_nNotifyIndex;
  int m_nNotifyNewIndex;
  BOOL m_bSpaceAdvance;
  int m_nSpaceAdvanceCount;

  CBitmap m_pictures[VXLBE_BUTTON_COUNT];
  BOOL m_bInRecalcLayout;
};

// The dialog's list box, subclassed by the editor.
class VXListBoxEditorListBox : public CListBox {
 public:
  explicit VXListBoxEditorListBox(VXListBoxEditor* pEditor) : m_pEditor(pEditor) {}

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

 protected:
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg LRESULT OnSetCancelled(WPARAM wParam, LPARAM lParam);
  afx_msg void OnBrowseCommand();
  DECLARE_MESSAGE_MAP()

  VXListBoxEditor* m_pEditor;
};

// The in-place edit over one item, a child of the list box. It ends itself (Enter, Escape, moving keys,
// Tab, losing the focus) and tells the list box; its window and object go away once its own message
// handling has finished, never while a handler of it still runs.
class VXListBoxEditorEdit : public CEdit {
 public:
  VXListBoxEditorEdit(VXListBoxEditor* pEditor, CListBox* pListBox, UINT nID, int nIndex, BOOL bNewItem,
                      UINT nBrowseID, LPCSTR lpszInitialText, BOOL bSpaceAdvance, int nSpaceAdvanceCount);

  int GetItemIndex() const { return m_nIndex; }
  BOOL IsNewItem() const { return m_bNewItem; }
  // Hides the edit and has its window destroyed (and the object deleted) from a posted message.
  void Dismiss();

 protected:
  ~VXListBoxEditorEdit() override = default;  // deleted by PostNcDestroy only
  void PostNcDestroy() override;

  afx_msg UINT OnGetDlgCode();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg LRESULT OnDismiss(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // Enter, Escape, F2 and other keys; TRUE when the edit has ended.
  BOOL HandleKey(UINT nChar);
  void Commit();

  VXListBoxEditor* m_pEditor;
  CListBox* m_pListBox;
  BOOL m_bNewItem;
  int m_nIndex;
  int m_nPreviousSelection;
  UINT m_nBrowseID;
  BOOL m_bSpaceAdvance;
  int m_nSpaceAdvanceCount;
  BOOL m_bEnded;
};

// Follows one press of a header button until the mouse button is released.
class VXListBoxButtonTracker : public CWnd {
 public:
  VXListBoxButtonTracker(CBitmap* pPressed, CBitmap* pNormal, const RECT* pButtonScreen);
  ~VXListBoxButtonTracker() override;

  // TRUE when the button was released over the button (its command should run).
  BOOL Track(CWnd* pHeader);

  static const char kClassName[];

 protected:
  void Draw(CWnd* pHeader, BOOL bPressed);

  BOOL m_bPressed;
  BOOL m_bDone;
  CBitmap* m_pPressed;
  CBitmap* m_pNormal;
  const RECT* m_pButtonScreen;
};
