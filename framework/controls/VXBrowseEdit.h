// Browse edits: a dialog's edit control with a "..." button glued to its right end that opens a
// directory chooser (VXBrowseDirEdit) or a file dialog (VXBrowseFileEdit) and puts the choice into the edit.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXBrowseButton;

// Chooser modes: the trimmed classic file dialog, the shell's folder browser.
const WORD VXBROWSE_FILEDIALOG = 1;
const WORD VXBROWSE_SHELLBROWSER = 2;

// TRUE when the path ends with a backslash.
BOOL EndsWithBackslash(LPCSTR lpszPath);
// Normalises the path in place (one trailing backslash dropped; a bare drive "c:" or "c:\" becomes its
// root "c:\") and answers whether it names an existing directory. Wildcards are not expanded.
BOOL CheckDirectory(CString& strPath);

// Where the "..." button goes: the edit loses 26 pixels of width, the button takes the rightmost 25
// pixels of the edit's old rectangle at full height (both in the parent's client coordinates).
void VXBrowseButtonLayout(const CRect& rcEdit, CRect& rcNewEdit, CRect& rcButton);

// The chooser mode a browse edit keeps: the requested bits, plus the file dialog on systems before
// major version 4, which have no shell browser.
WORD VXBrowseEditMode(WORD wRequested, DWORD dwMajorVersion);

class VXBrowseEdit : public CEdit {
  DECLARE_DYNAMIC(VXBrowseEdit)

 public:
  VXBrowseEdit();
  ~VXBrowseEdit() override;

  // Subclasses the parent's edit control of that id and adds the "..." button. FALSE when the edit
  // cannot be subclassed or the button cannot be made.
  BOOL Initialize(UINT nID, CWnd* pParent);
  void SetDialogTitle(LPCSTR lpszTitle) { m_strDialogTitle = lpszTitle; }
  CString GetDialogTitle() const { return m_strDialogTitle; }
  void Beep() { ::MessageBeep((UINT)-1); }
  VXBrowseButton* GetBrowseButton() const { return m_pBrowseButton; }

  // Runs the chooser; the "..." button calls it.
  virtual void OnBrowse() = 0;

 protected:
  friend class VXBrowseButton;

  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  VXBrowseButton* m_pBrowseButton;
  CString m_strDialogTitle;
};

// The "..." button; it deletes itself when its window is destroyed.
class VXBrowseButton : public CButton {
  DECLARE_DYNAMIC(VXBrowseButton)

 public:
  VXBrowseButton() : m_pEdit(NULL), m_nID(0) {}
  ~VXBrowseButton() override;

  BOOL Create(VXBrowseEdit* pEdit);
  UINT GetID() const { return m_nID; }

  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

 protected:
  friend class VXBrowseEdit;
  void PostNcDestroy() override;

  VXBrowseEdit* m_pEdit;
  UINT m_nID;
};

class VXBrowseDirEdit : public VXBrowseEdit {
  DECLARE_DYNAMIC(VXBrowseDirEdit)

 public:
  VXBrowseDirEdit();

  // Asserts that a mode bit is given; returns the new mode.
  WORD SetBrowseMode(WORD wFlags);
  WORD GetBrowseMode() const { return m_wBrowseMode; }

  void OnBrowse() override;

 protected:
  WORD m_wBrowseMode;
};

class VXBrowseFileEdit : public VXBrowseEdit {
  DECLARE_DYNAMIC(VXBrowseFileEdit)

 public:
  VXBrowseFileEdit();

  void SetFilter(LPCSTR lpszFilter) { m_strFilter = lpszFilter; }
  CString GetFilter() const { return m_strFilter; }
  void SetInitialFileName(LPCSTR lpszName) { m_strInitialFileName = lpszName; }
  CString GetInitialFileName() const { return m_strInitialFileName; }
  void SetDefaultExtension(LPCSTR lpszExtension) { m_strDefaultExtension = lpszExtension; }
  CString GetDefaultExtension() const { return m_strDefaultExtension; }
  void ModifyDialogFlags(DWORD dwRemove, DWORD dwAdd) { m_dwFlags = (m_dwFlags & ~dwRemove) | dwAdd; }
  DWORD GetDialogFlags() const { return m_dwFlags; }

  void OnBrowse() override;

 protected:
  CString m_strFilter;
  CString m_strInitialFileName;
  CString m_strDefaultExtension;
  DWORD m_dwFlags;
};
