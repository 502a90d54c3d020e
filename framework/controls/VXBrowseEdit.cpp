// Browse edits and their "..." button.
#include "controls/VXBrowseEdit.h"

#include "controls/VXControlIds.h"
#include "controls/VXControlsRes.h"
#include "controls/VXDirSelectDialog.h"
#include "utility/VXFileSystem.h"

IMPLEMENT_DYNAMIC(VXBrowseEdit, CEdit)
IMPLEMENT_DYNAMIC(VXBrowseButton, CButton)
IMPLEMENT_DYNAMIC(VXBrowseDirEdit, VXBrowseEdit)
IMPLEMENT_DYNAMIC(VXBrowseFileEdit, VXBrowseEdit)

namespace {

// The edit gives up one pixel more than the button takes, so the two do not touch.
const int kEditShrink = 26;
const int kButtonWidth = 25;

// The low byte of GetVersion's low word is the major version.
DWORD SystemMajorVersion() { return LOBYTE(LOWORD(::GetVersion())); }

}  // namespace

BOOL EndsWithBackslash(LPCSTR lpszPath)
{
    // A NULL path counts as empty, so the result is FALSE.
    size_t nLength = lpszPath ? strlen(lpszPath) : 0;
    return nLength > 0 && lpszPath[nLength - 1] == '\\';
}

BOOL CheckDirectory(CString& strPath)
{
    // One trailing backslash is removed. "C:\Temp\" becomes "C:\Temp", while "C:\" becomes "C:"
    // and then gets its backslash back below.
    if (EndsWithBackslash(strPath))
        strPath = strPath.Left(strPath.GetLength() - 1);
    // A drive on its own stands for its root, which is a directory even when it holds no folders.
    if (!strPath.IsEmpty() && strPath[strPath.GetLength() - 1] == ':')
        strPath += '\\';
    DWORD dwAttributes = ::GetFileAttributesA(strPath);
    // A path that does not exist yields INVALID_FILE_ATTRIBUTES and so FALSE. strPath keeps the
    // normalised form for the caller.
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void VXBrowseButtonLayout(const CRect& rcEdit, CRect& rcNewEdit, CRect& rcButton)
{
    rcNewEdit = rcEdit;
    rcNewEdit.right -= kEditShrink;
    // For an edit spanning 10 to 110, the edit shrinks to 10–84 and the button covers 85–110.
    rcButton = CRect(rcEdit.right - kButtonWidth, rcEdit.top, rcEdit.right, rcEdit.bottom);
}

WORD VXBrowseEditMode(WORD wRequested, DWORD dwMajorVersion)
{
    ASSERT((wRequested & (VXBROWSE_FILEDIALOG | VXBROWSE_SHELLBROWSER)) != 0);
    // On systems before version 4, the file-dialog bit is always added. Only the two known bits of
    // the request are kept, so a request for the shell browser on version 3 gives both bits.
    WORD wMode = dwMajorVersion < 4 ? VXBROWSE_FILEDIALOG : 0;
    return (WORD)(wMode | (wRequested & (VXBROWSE_FILEDIALOG | VXBROWSE_SHELLBROWSER)));
}

// ---- VXBrowseEdit ----

BEGIN_MESSAGE_MAP(VXBrowseEdit, CEdit)
    ON_WM_ENABLE()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

VXBrowseEdit::VXBrowseEdit() : m_pBrowseButton(NULL) {}

VXBrowseEdit::~VXBrowseEdit()
{
    // This breaks the button's back-pointer, so a later click cannot call OnBrowse on a destroyed
    // edit.
    if (m_pBrowseButton != NULL)
        m_pBrowseButton->m_pEdit = NULL;
}

BOOL VXBrowseEdit::Initialize(UINT nID, CWnd* pParent)
{
    ASSERT(pParent != NULL && ::IsWindow(pParent->GetSafeHwnd()));
    HWND hEdit = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID);
    ASSERT(hEdit != NULL && CWnd::FromHandlePermanent(hEdit) == NULL);
    if (hEdit == NULL)
        return FALSE;
    // The enabled state is read before subclassing, so the new button starts in the same state as
    // the edit from the template.
    BOOL bEnabled = ::IsWindowEnabled(hEdit);
    if (!SubclassDlgItem(nID, pParent))
        return FALSE;
    m_pBrowseButton = new VXBrowseButton;
    if (!m_pBrowseButton->Create(this)) {
        // The button is deleted here only because it has no window. Once created, it deletes
        // itself in PostNcDestroy.
        delete m_pBrowseButton;
        m_pBrowseButton = NULL;
        return FALSE;
    }
    m_pBrowseButton->EnableWindow(bEnabled);
    return TRUE;
}

void VXBrowseEdit::OnEnable(BOOL bEnable)
{
    // Default runs first so that the edit changes its own state before the button follows.
    Default();
    if (m_pBrowseButton != NULL && m_pBrowseButton->GetSafeHwnd() != NULL) {
        m_pBrowseButton->EnableWindow(bEnable);
        ASSERT(!m_pBrowseButton->IsWindowEnabled() == !bEnable);
    }
}

void VXBrowseEdit::OnShowWindow(BOOL bShow, UINT /*nStatus*/)
{
    Default();
    if (m_pBrowseButton != NULL && m_pBrowseButton->GetSafeHwnd() != NULL)
        m_pBrowseButton->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void VXBrowseEdit::OnDestroy()
{
    if (m_pBrowseButton != NULL && m_pBrowseButton->GetSafeHwnd() != NULL) {
        VXBrowseButton* pButton = m_pBrowseButton;
        // The pointer is cleared before DestroyWindow, because the button is deleted during that
        // call.
        m_pBrowseButton = NULL;
        pButton->DestroyWindow();  // the button deletes itself
    }
    CEdit::OnDestroy();
}

// ---- VXBrowseButton ----

VXBrowseButton::~VXBrowseButton()
{
    // A button whose window goes first (the parent destroys its children in any order) must not stay
    // behind in the edit as a dangling pointer.
    if (m_pEdit != NULL && m_pEdit->m_pBrowseButton == this)
        m_pEdit->m_pBrowseButton = NULL;
}

BOOL VXBrowseButton::Create(VXBrowseEdit* pEdit)
{
    ASSERT(pEdit != NULL && pEdit->GetSafeHwnd() != NULL);
    m_pEdit = pEdit;
    CWnd* pParent = pEdit->GetParent();
    CRect rcEdit, rcNewEdit, rcButton;
    pEdit->GetWindowRect(&rcEdit);
    pParent->ScreenToClient(&rcEdit);
    VXBrowseButtonLayout(rcEdit, rcNewEdit, rcButton);
    // The edit shrinks in place and keeps its position and Z-order.
    pEdit->SetWindowPos(NULL, 0, 0, rcNewEdit.Width(), rcNewEdit.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A free control id lets OnChildNotify pick out this button's BN_CLICKED.
    m_nID = VXFindFreeControlId(pParent);
    ASSERT(m_nID > 1);
    if (!CButton::Create("...", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rcButton, pParent, m_nID)) {
        m_nID = 0;
        return FALSE;
    }
    SetFont(pEdit->GetFont(), FALSE);
    // Placing the button right after the edit in Z-order also puts it right after the edit in the
    // dialog's tab order.
    SetWindowPos(pEdit, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // This sets the button's state from the parent. Initialize then sets it again from the edit's
    // state.
    EnableWindow(pParent->IsWindowEnabled());
    return TRUE;
}

BOOL VXBrowseButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM /*lParam*/, LRESULT* pResult)
{
    // The parent hands the button's WM_COMMAND to OnChildNotify, and returning TRUE stops the
    // parent from handling it as well.
    if (message == WM_COMMAND && LOWORD(wParam) == m_nID && HIWORD(wParam) == BN_CLICKED && m_pEdit != NULL) {
        m_pEdit->OnBrowse();
        if (pResult != NULL)
            *pResult = 0;
        return TRUE;
    }
    return FALSE;
}

// The button is allocated with new in Initialize, so it deletes itself once its window is gone.
void VXBrowseButton::PostNcDestroy() { delete this; }

// ---- VXBrowseDirEdit ----

VXBrowseDirEdit::VXBrowseDirEdit() : m_wBrowseMode(VXBROWSE_FILEDIALOG)
{
    m_strDialogTitle.LoadString(IDS_VXDIR_SELECT_DIRECTORY);
}

WORD VXBrowseDirEdit::SetBrowseMode(WORD wFlags)
{
    // The stored mode can include the file-dialog bit even when it was not requested.
    m_wBrowseMode = VXBrowseEditMode(wFlags, SystemMajorVersion());
    return m_wBrowseMode;
}

void VXBrowseDirEdit::OnBrowse()
{
    CString strStart;
    GetWindowText(strStart);
    // Text that is not an existing directory is dropped, so the dialog opens at its own default.
    if (!strStart.IsEmpty() && !CheckDirectory(strStart))
        strStart.Empty();
    VXDirSelectDialog dlg(m_wBrowseMode, m_strDialogTitle, strStart, GetParent());
    if (dlg.DoModal() == IDOK) {
        CString strPath;
        dlg.GetPath(strPath);
        SetWindowText(strPath);
    } else if (DWORD dwError = ::CommDlgExtendedError()) {
        TRACE("Common dialog creation failed with extended error: %x\n", (unsigned)dwError);
        ASSERT(FALSE);
    }
}

// ---- VXBrowseFileEdit ----

VXBrowseFileEdit::VXBrowseFileEdit()
    : m_strFilter("All files (*.*)|*.*||"),
      m_dwFlags(OFN_HIDEREADONLY | OFN_NOCHANGEDIR)
{
    m_strDialogTitle.LoadString(IDS_VXFILE_SELECT_FILE);
}

void VXBrowseFileEdit::OnBrowse()
{
    VXFileSystem fs;
    CString strRemembered;
    if (m_dwFlags & OFN_NOCHANGEDIR)
        strRemembered = fs.GetDirectoryFullPath("");
    CString strStart = m_strInitialFileName;
    if (strStart.IsEmpty())
        GetWindowText(strStart);
    CString strStartDir;
    if (!strStart.IsEmpty()) {
        CString strChecked = strStart;
        // An existing directory becomes the start folder with no file name, using the normalised
        // path that CheckDirectory produced.
        if (CheckDirectory(strChecked)) {
            if (fs.IsDirectory(strChecked) && fs.ChangeDirectory(strChecked))
                strStartDir = strChecked;
            strStart.Empty();
        } else if (!fs.FileExists(strStart)) {
            strStart.Empty();
        } else {
            strStartDir = fs.GetPath(strStart, TRUE);
        }
    }
    // NULL is passed rather than an empty string when there is no default extension or start name.
    CFileDialog dlg(TRUE, m_strDefaultExtension.IsEmpty() ? NULL : (LPCSTR)m_strDefaultExtension,
                    strStart.IsEmpty() ? NULL : (LPCSTR)strStart, m_dwFlags, m_strFilter, this);
    // The title and start folder pointers refer to CString buffers that stay alive through
    // DoModal.
    dlg.m_ofn.lpstrTitle = m_strDialogTitle;
    // The dialog may start in its last folder instead of the current one: name the start folder as well.
    if (!strStartDir.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = strStartDir;
    if (dlg.DoModal() == IDOK)
        SetWindowText(dlg.GetPathName());
    // The remembered directory is restored only in OFN_NOCHANGEDIR mode, the only mode in which it
    // was saved.
    if ((m_dwFlags & OFN_NOCHANGEDIR) && !strRemembered.IsEmpty())
        fs.ChangeDirectory(strRemembered);
}
