// The contest entry dialog.
#include "ContestDlg_win.h"

#include "shell/Assert.h"
#include "ContestDialogIds.h"
#include "CorvaneDoc.h"
#include "DialogFields_win.h"
#include "FtpUpload_win.h"
#include "shell/MessageCatalogue.h"

#include <shellapi.h>

namespace {

// Profile section that holds one integer per contest number, read by GetCount and written by
// SetCount.
const char kContestSection[] = "Contest";
const ErrorCode kContestInfoMissing = 174;
// ShellExecute's results up to this one are errors.
const INT_PTR kShellErrorLimit = 32;

// Shown at the top of the dialog by OnInitDialog.
const char kInstructions[] =
    "Check the entrant and the file below, enter the Contest Number and press Submit to enter the design "
    "that is currently displayed.";

// GetTempPathA returns 0 on failure, or the size it needs when the buffer is too small, so either
// case falls back to the current folder ".". The trailing backslash is trimmed because OnSubmit
// adds its own, so "C:\Temp\" becomes "C:\Temp".
CString TemporaryFolder()
{
    char buffer[MAX_PATH + 1] = "";
    const DWORD length = GetTempPathA(sizeof buffer, buffer);
    CString folder = length > 0 && length < sizeof buffer ? buffer : ".";
    folder.TrimRight('\\');
    return folder;
}

// Empty when the logon name cannot be read; OnInitDialog then shows "***", and the entry file name
// uses "Entrant".
CString LogonName()
{
    char buffer[256] = "";
    DWORD length = sizeof buffer;
    return GetUserNameA(buffer, &length) ? buffer : "";
}

// A missing control is an internal error here, while DisableItem simply skips one.
CString ItemText(CWnd* dialog, int id)
{
    CWnd* item = dialog->GetDlgItem(id);
    FAIL_IF(!item);
    CString text;
    item->GetWindowText(text);
    return text;
}

void DisableItem(CWnd* dialog, int id)
{
    if (CWnd* item = dialog->GetDlgItem(id))
        item->EnableWindow(FALSE);
}

}  // namespace

// Returns defaultCount when the contest number has no entry yet; CContestEntry passes -1 to tell
// "never set" from zero.
int CProfileContestCounts::GetCount(const char* number, int defaultCount)
{
    return static_cast<int>(AfxGetApp()->GetProfileInt(kContestSection, number, defaultCount));
}

void CProfileContestCounts::SetCount(const char* number, int count)
{
    AfxGetApp()->WriteProfileInt(kContestSection, number, count);
}

const char* GetContestEntryFolder() { return "/protected/ContestEntries"; }

// m_Entry keeps a pointer to m_Counts, which is declared before it and so is constructed first.
CContestDlg::CContestDlg(CCorvaneDoc* pDoc, CWnd* pParent) : CDialog(IDD_CONTEST, pParent), m_Entry(pDoc, &m_Counts)
{
    m_Entry.m_EntrantName = LogonName();
}

BEGIN_MESSAGE_MAP(CContestDlg, CDialog)
    ON_EN_SETFOCUS(IDC_CONTEST_NUMBER, OnSetFocusNumber)
    ON_EN_KILLFOCUS(IDC_CONTEST_NUMBER, OnKillFocusNumber)
    ON_EN_SETFOCUS(IDC_CONTEST_COMMENTS, OnSetFocusComments)
    ON_EN_KILLFOCUS(IDC_CONTEST_COMMENTS, OnKillFocusComments)
    ON_BN_CLICKED(IDC_CONTEST_INFO, OnContestInfo)
    ON_BN_CLICKED(IDC_CONTEST_SUBMIT, OnSubmit)
END_MESSAGE_MAP()

BOOL CContestDlg::OnInitDialog()
{
    // The base class runs first so that the controls exist before their text is set.
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_CONTEST_INSTRUCTIONS, kInstructions);
    SetDlgItemText(IDC_CONTEST_ENTRANT, m_Entry.m_EntrantName.IsEmpty() ? "***" : m_Entry.m_EntrantName);
    SetDlgItemText(IDC_CONTEST_COMMENTS, "");
    SetDlgItemText(IDC_CONTEST_NUMBER, "");
    SetDlgItemText(IDC_CONTEST_FILE, m_Entry.m_FileName);
    SetStatus("");
    // The number starts empty, so the closing date and the count start blank.
    UpdateContestStatus();
    // The contest number edit accepts at most 9 characters.
    SendDlgItemMessage(IDC_CONTEST_NUMBER, EM_LIMITTEXT, 9, 0);
    // The OK button reads "Cancel" until an entry is received, and then "Close".
    SetDlgItemText(IDOK, "Cancel");
    return TRUE;
}

// Both fields come from m_Entry, and both are empty while the contest number is invalid.
void CContestDlg::UpdateContestStatus()
{
    CString date;
    m_Entry.FormatClosingDate(date);
    SetDlgItemText(IDC_CONTEST_CLOSING_DATE, date);
    SetDlgItemText(IDC_CONTEST_COUNT, m_Entry.m_SubmitCount);
}

void CContestDlg::SetStatus(const char* text)
{
    CWnd* status = GetDlgItem(IDC_CONTEST_STATUS);
    FAIL_IF(!status);
    status->SetWindowText(text);
}

void CContestDlg::OnSetFocusNumber() { SelectAllEditText(this, IDC_CONTEST_NUMBER); }

// An invalid number clears the entry's number and count, so the status fields go blank at once.
void CContestDlg::OnKillFocusNumber()
{
    m_Entry.SetContestNumber(ItemText(this, IDC_CONTEST_NUMBER));
    UpdateContestStatus();
}

void CContestDlg::OnSetFocusComments() { SelectAllEditText(this, IDC_CONTEST_COMMENTS); }

void CContestDlg::OnKillFocusComments() { m_Entry.SetComments(ItemText(this, IDC_CONTEST_COMMENTS)); }

void CContestDlg::OnContestInfo()
{
    const CString path = CCorvaneDoc::GetStartupDirectory() + "\\ContestInfo.txt";
    // The shell's own box about a missing file would come before ours: it stays quiet.
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.hwnd = m_hWnd;
    info.lpVerb = "open";
    info.lpFile = path;
    info.nShow = SW_SHOWNORMAL;
    // The return value is not used; hInstApp carries the shell's result, and any value up to 32
    // means the file could not be opened.
    ShellExecuteExA(&info);
    if (reinterpret_cast<INT_PTR>(info.hInstApp) <= kShellErrorLimit)
        ShowError(kContestInfoMissing);
}

// Steps in order: take the edits' text, check, write the file to the temporary folder, upload,
// delete, and only after a successful upload disable the controls and count the entry.
void CContestDlg::OnSubmit()
{
    CWnd* status = GetDlgItem(IDC_CONTEST_STATUS);
    FAIL_IF(!status);
    // The edits hand over their text when they lose the focus; a click on Submit need not take it.
    m_Entry.SetContestNumber(ItemText(this, IDC_CONTEST_NUMBER));
    m_Entry.SetComments(ItemText(this, IDC_CONTEST_COMMENTS));
    UpdateContestStatus();
    if (!m_Entry.Check())
        return;
    // The entry file name already carries the next submit number (GetEntryFileName), which matches
    // the count only after IncrementSubmitCount.
    const CString folder = TemporaryFolder();
    const CString name = m_Entry.GetEntryFileName();
    const CString path = folder + "\\" + name;
    if (!m_Entry.WriteEntryFile(path))
        return;
    const BOOL sent = UploadFileByFtp(name, folder, name, GetContestEntryFolder(), status);
    // The document's results may have come along beside the file: neither stays behind.
    DeleteFileA(path);
    DeleteFileA(CCorvaneDoc::GetSideFilePath(path));
    // After a failed upload the controls stay enabled, so the user can submit again.
    if (!sent) {
        SetStatus("");
        return;
    }
    SetStatus("Your Contest Entry has been received - Thank You!");
    // Disabling these controls keeps the same entry from being submitted twice.
    const int done[] = {IDC_CONTEST_COMMENTS, IDC_CONTEST_NUMBER, IDC_CONTEST_INFO, IDC_CONTEST_SUBMIT};
    for (int id : done)
        DisableItem(this, id);
    SetDlgItemText(IDOK, "Close");
    m_Entry.IncrementSubmitCount();
    UpdateContestStatus();
}

namespace {

// Runs the dialog modally for the document it is given.
void RunContestDialog(CCorvaneDoc* pDoc)
{
    CContestDlg dialog(pDoc);
    dialog.DoModal();
}

}  // namespace

// The document's "Contest..." command opens this dialog.
const bool g_ContestDialogInstalled = (CCorvaneDoc::SetContestDialog(RunContestDialog), true);
