// The directory chooser: the trimmed classic file dialog or the shell's folder browser.
#include "controls/VXDirSelectDialog.h"

#include "controls/VXControlsRes.h"

#include <shlobj.h>

#include <string>

IMPLEMENT_DYNAMIC(VXDirSelectDialog, CFileDialog)

namespace {

// OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHOWHELP | OFN_ENABLETEMPLATE
const DWORD kDialogFlags = 0x56;
// No file matches this filter, so the file list stays empty.
const char kNoFilesFilter[] = "(nofiles)|NOFILES.$$$||";
// Stored in nFileOffset after a shell-browser choice, so that VXDirSelectPath hands back the whole
// buffer instead of cutting it at a file name.
const WORD kWholeBuffer = 0xFFFF;

// The low byte of GetVersion's low word is the major version; VXDirSelectMode compares it against
// 4.
DWORD WindowsMajorVersion() { return LOBYTE(LOWORD(::GetVersion())); }

}  // namespace

// Bits other than the two mode bits are dropped. When both are given, DoModal tests the
// file-dialog bit first, so the file dialog wins.
WORD VXDirSelectMode(WORD wRequested, DWORD dwMajorVersion)
{
  ASSERT((wRequested & (VXBROWSE_FILEDIALOG | VXBROWSE_SHELLBROWSER)) != 0);
  if (dwMajorVersion < 4)
    return VXBROWSE_FILEDIALOG;
  return (WORD)(wRequested & (VXBROWSE_FILEDIALOG | VXBROWSE_SHELLBROWSER));
}

// For example, buffer "c:\data\x" with offset 8 gives "c:\data\". An offset at or past the text's
// end also gives the whole text.
CString VXDirSelectPath(LPCSTR lpszBuffer, WORD nFileOffset)
{
  CString strBuffer(lpszBuffer);
  if (nFileOffset == kWholeBuffer || nFileOffset >= strBuffer.GetLength())
    return strBuffer;
  return strBuffer.Left(nFileOffset);
}

BEGIN_MESSAGE_MAP(VXDirSelectDialog, CFileDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

VXDirSelectDialog::VXDirSelectDialog(LPCSTR lpszTitle, CWnd* pParent, LPCSTR lpszInitialDir)
    : CFileDialog(FALSE, NULL, NULL, kDialogFlags, kNoFilesFilter, pParent)
{
  // This constructor always starts in file-dialog mode; note that its parameters come in a
  // different order from the other one's.
  Construct(VXBROWSE_FILEDIALOG, lpszTitle, lpszInitialDir, pParent);
}

VXDirSelectDialog::VXDirSelectDialog(WORD wMode, LPCSTR lpszTitle, LPCSTR lpszInitialDir, CWnd* pParent)
    : CFileDialog(FALSE, NULL, NULL, kDialogFlags, kNoFilesFilter, pParent)
{
  Construct(wMode, lpszTitle, lpszInitialDir, pParent);
}

// The path buffer is zeroed so the dialog starts with no file name. lpstrFile points into this
// object, so the object must outlive the dialog. OFN_EXPLORER is cleared so the classic-style
// template IDD_VXDIRSELECT, loaded from the resource handle, replaces the dialog.
void VXDirSelectDialog::Construct(WORD wMode, LPCSTR lpszTitle, LPCSTR lpszInitialDir, CWnd* pParent)
{
  m_wBrowseMode = wMode;
  m_pParent = pParent;
  memset(m_szPath, 0, sizeof(m_szPath));
  m_ofn.lpstrFile = m_szPath;
  m_ofn.nMaxFile = MAX_PATH;
  SetTitle(lpszTitle);
  SetInitialDir(lpszInitialDir);
  m_ofn.hInstance = AfxGetResourceHandle();
  m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_VXDIRSELECT);
  m_ofn.Flags &= ~OFN_EXPLORER;
}

WORD VXDirSelectDialog::SetBrowseMode(WORD wFlags)
{
  // The previous mode is returned, and the new one goes through the same version check as
  // construction does not.
  WORD wPrevious = m_wBrowseMode;
  m_wBrowseMode = VXDirSelectMode(wFlags, WindowsMajorVersion());
  return wPrevious;
}

void VXDirSelectDialog::SetTitle(LPCSTR lpszTitle)
{
  // The text is kept in a member so that the pointer in m_ofn stays valid; empty becomes NULL,
  // leaving the dialog's own default title.
  m_strTitle = lpszTitle ? lpszTitle : "";
  m_ofn.lpstrTitle = m_strTitle.IsEmpty() ? NULL : (LPCSTR)m_strTitle;
}

void VXDirSelectDialog::SetInitialDir(LPCSTR lpszDir)
{
  m_strInitialDir = lpszDir ? lpszDir : "";
  m_ofn.lpstrInitialDir = m_strInitialDir.IsEmpty() ? NULL : (LPCSTR)m_strInitialDir;
}

INT_PTR VXDirSelectDialog::DoModal()
{
  if (m_wBrowseMode & VXBROWSE_FILEDIALOG) {
    INT_PTR nResult = CFileDialog::DoModal();
    if (nResult != IDOK) {
      // A plain cancel leaves the extended error at 0; only a real failure traces and asserts.
      // Either way the caller sees IDCANCEL.
      if (DWORD dwError = ::CommDlgExtendedError()) {
        TRACE("CommDlgExtendedError returns %d\n", (int)dwError);
        ASSERT(FALSE);
      }
      return IDCANCEL;
    }
    return IDOK;
  }
  CString strPath;
  if (!BrowseForFolder(strPath))
    return IDCANCEL;
  // The shell result is copied into the same buffer the file dialog uses, truncated to MAX_PATH,
  // so GetPath serves both modes.
  lstrcpynA(m_szPath, strPath, MAX_PATH);
  m_ofn.nFileOffset = kWholeBuffer;
  return IDOK;
}

void VXDirSelectDialog::GetPath(CString& strPath) const { strPath = VXDirSelectPath(m_szPath, m_ofn.nFileOffset); }

BOOL VXDirSelectDialog::OnInitDialog()
{
  // The base runs first so that the dialog's controls exist before they are hidden.
  CFileDialog::OnInitDialog();
  static const int kHidden[] = {IDC_VXDIR_FILENAME_LABEL, IDC_VXDIR_FILENAME, IDC_VXDIR_FILES, IDC_VXDIR_TYPE_LABEL,
                                IDC_VXDIR_TYPE};
  for (int nID : kHidden) {
    if (HWND hControl = ::GetDlgItem(m_hWnd, nID))
      ::ShowWindow(hControl, SW_HIDE);
  }
  CString strNoClose;
  strNoClose.LoadString(IDS_VXDIR_NOCLOSE);
  SetDlgItemText(IDC_VXDIR_FILENAME, strNoClose);
  if (HWND hFolders = ::GetDlgItem(m_hWnd, IDC_VXDIR_FOLDERS))
    ::SetFocus(hFolders);
  // FALSE because the focus has already been moved to the folder list.
  return FALSE;
}

void VXDirSelectDialog::OnPaint() { Default(); }

int CALLBACK VXDirSelectDialog::BrowseCallback(HWND hWnd, UINT message, LPARAM, LPARAM lpData)
{
  // Preselects the start folder (an item list, not a path).
  if (message == BFFM_INITIALIZED)
    ::SendMessage(hWnd, BFFM_SETSELECTIONA, FALSE, lpData);
  return 0;
}

BOOL VXDirSelectDialog::BrowseForFolder(CString& strPath)
{
  CString strStart = m_strInitialDir;
  if (strStart.IsEmpty()) {
    // The first call returns the size including the terminator. The second returns the length
    // without it, so nGot < nChars means success; otherwise the start stays empty.
    DWORD nChars = ::GetCurrentDirectoryA(0, NULL);
    if (nChars != 0) {
      DWORD nGot = ::GetCurrentDirectoryA(nChars, strStart.GetBuffer((int)nChars));
      strStart.ReleaseBuffer(nGot < nChars ? (int)nGot : 0);
    }
  }
  IMalloc* pMalloc = NULL;
  // VERIFY still makes the call in release builds; the NULL test covers failure there.
  VERIFY(SUCCEEDED(::SHGetMalloc(&pMalloc)));
  if (pMalloc == NULL)
    return FALSE;
  IShellFolder* pDesktop = NULL;
  if (FAILED(::SHGetDesktopFolder(&pDesktop)) || pDesktop == NULL) {
    pMalloc->Release();
    return FALSE;
  }
  BOOL bChosen = FALSE;
  int nWide = ::MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, strStart, -1, NULL, 0);
  LPITEMIDLIST pStart = NULL;
  if (nWide > 0) {
    std::wstring wide((size_t)nWide, L'\0');
    ::MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, strStart, -1, &wide[0], nWide);
    ULONG nEaten = 0;
    if (FAILED(pDesktop->ParseDisplayName(NULL, NULL, &wide[0], &nEaten, &pStart, NULL)))
      pStart = NULL;
  }
  // When the start cannot be turned into an item list, no browser is shown and FALSE results.
  if (pStart != NULL) {
    char szDisplayName[MAX_PATH] = {0};
    BROWSEINFOA info;
    memset(&info, 0, sizeof(info));
    info.hwndOwner = m_pParent != NULL ? m_pParent->m_hWnd : NULL;
    info.pidlRoot = NULL;
    info.pszDisplayName = szDisplayName;
    info.lpszTitle = m_strTitle;
    info.ulFlags = 0;
    info.lpfn = BrowseCallback;
    info.lParam = (LPARAM)pStart;
    LPITEMIDLIST pChosen = ::SHBrowseForFolderA(&info);
    if (pChosen != NULL) {
      char szChosen[MAX_PATH] = {0};
      if (::SHGetPathFromIDListA(pChosen, szChosen)) {
        strPath = szChosen;
        // For example, "c:\data" becomes "c:\data\", while a drive root such as "c:\" already ends
        // with one.
        if (!EndsWithBackslash(strPath))
          strPath += '\\';
        bChosen = TRUE;
      }
      // Both item lists came from the shell and go back to its allocator.
      pMalloc->Free(pChosen);
    }
    pMalloc->Free(pStart);
  }
  pDesktop->Release();
  pMalloc->Release();
  return bChosen;
}
