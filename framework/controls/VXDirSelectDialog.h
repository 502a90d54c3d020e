// VXDirSelectDialog: chooses a directory, either with the classic file dialog trimmed to its folder and
// drive lists (template IDD_VXDIRSELECT) or with the shell's folder browser.
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "controls/VXBrowseEdit.h"

// The mode a directory chooser keeps: the requested bits from major version 4 on, the file dialog before.
WORD VXDirSelectMode(WORD wRequested, DWORD dwMajorVersion);

// The chosen folder in an OPENFILENAME path buffer: the whole buffer when nFileOffset is 0xFFFF (the
// shell browser's result), otherwise the part before the file name (the folder with its backslash).
CString VXDirSelectPath(LPCSTR lpszBuffer, WORD nFileOffset);

class VXDirSelectDialog : public CFileDialog {
  DECLARE_DYNAMIC(VXDirSelectDialog)

 public:
  VXDirSelectDialog(LPCSTR lpszTitle, CWnd* pParent, LPCSTR lpszInitialDir);
  VXDirSelectDialog(WORD wMode, LPCSTR lpszTitle, LPCSTR lpszInitialDir, CWnd* pParent);

  // Asserts that a mode bit is given; returns the previous mode.
  WORD SetBrowseMode(WORD wFlags);
  WORD GetBrowseMode() const { return m_wBrowseMode; }
  void SetTitle(LPCSTR lpszTitle);
  void SetInitialDir(LPCSTR lpszDir);

  // IDOK with a folder chosen, otherwise IDCANCEL.
  INT_PTR DoModal() override;
  // The chosen folder, ending with a backslash.
  void GetPath(CString& strPath) const;
  // The shell's folder browser, starting at the initial (or current) directory. FALSE when cancelled or
  // when the start directory cannot be parsed.
  virtual BOOL BrowseForFolder(CString& strPath);

 protected:
  BOOL OnInitDialog() override;
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

  static int CALLBACK BrowseCallback(HWND hWnd, UINT message, LPARAM lParam, LPARAM lpData);

  WORD m_wBrowseMode;
  char m_szPath[MAX_PATH];
  CWnd* m_pParent;
  CString m_strTitle;
  CString m_strInitialDir;

 private:
  void Construct(WORD wMode, LPCSTR lpszTitle, LPCSTR lpszInitialDir, CWnd* pParent);
};
