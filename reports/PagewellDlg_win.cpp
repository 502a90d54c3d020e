/*
 * The report setup dialog works on its own copy of the settings (m_Specs), filled at start-up from
 * the loaded settings, the settings file or the defaults. Two tables bind each edit to a text
 * field and each option box to a flag, so single loops fill, read and check them. An edit's text
 * reaches the copy when the edit loses focus, and every edit is read again before an option click,
 * a validation or OK, because UpdateControls rewrites every control from the copy. An option click
 * also enables or disables the controls that depend on it. Only OnOK writes the copy into the
 * caller's settings, after it validates.
 */
#include "PagewellDlg_win.h"

#include "shell/Assert.h"
#include "DialogFields_win.h"
#include "shell/MessageBoxSeam.h"
#include "shell/MessageCatalogue.h"
#include "PagewellDialogIds.h"
#include "classlib/win/CommonDialogs.h"
#include "classlib/win/Controls.h"

#include <cstring>

namespace {

// Each of the ten edits accepts at most 100 characters.
const int kEditLimit = 100;

// The ten edits and the texts they are bound to.
struct BoundEdit {
    int id;
    // A pointer to a member, so the loops can read and write any field through one table.
    CString CReportSpecs::*field;
};
const BoundEdit kEdits[] = {
    {IDC_PAGEWELL_TITLE, &CReportSpecs::m_Title},
    {IDC_PAGEWELL_COMPANY, &CReportSpecs::m_CompanyName},
    {IDC_PAGEWELL_ADDRESS1, &CReportSpecs::m_AddressLine1},
    {IDC_PAGEWELL_ADDRESS2, &CReportSpecs::m_AddressLine2},
    {IDC_PAGEWELL_PHONE_FAX, &CReportSpecs::m_PhoneFax},
    {IDC_PAGEWELL_EMAIL_WEB, &CReportSpecs::m_EmailWeb},
    {IDC_PAGEWELL_TESTED_BY, &CReportSpecs::m_TestedBy},
    {IDC_PAGEWELL_DESIGNED_BY, &CReportSpecs::m_DesignedBy},
    {IDC_PAGEWELL_LOGO_FILE, &CReportSpecs::m_LogoFile},
    {IDC_PAGEWELL_PAGE_BOTTOM_FILE, &CReportSpecs::m_PageBottomFile},
};

// The four option boxes and the flags they set.
struct BoundOption {
    int id;
    bool CReportSpecs::*flag;
};
const BoundOption kOptions[] = {
    {IDC_PAGEWELL_LOGO, &CReportSpecs::m_bLogo},
    {IDC_PAGEWELL_PAGE_BOTTOM, &CReportSpecs::m_bPageBottom},
    {IDC_PAGEWELL_CONTENTS, &CReportSpecs::m_bContents},
    {IDC_PAGEWELL_GLOSSARY, &CReportSpecs::m_bGlossary},
};

const char* const kSaveCaption = "Pagewell";
const char* const kSaveQuestion =
    "Do you want to change the default settings for Pagewell setup? \n\n"
    "This change will affect new documents and documents without Pagewell settings specified.";

}  // namespace

// OnEditKillFocus acts only on ids it finds in kEdits. ReadEdits reads all ten, whatever this
// range covers.
BEGIN_MESSAGE_MAP(CPagewellDlg, CDialog)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_PAGEWELL_TITLE, IDC_PAGEWELL_LOGO_FILE, OnEditKillFocus)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PAGEWELL_LOGO, IDC_PAGEWELL_GLOSSARY, OnOptionClicked)
    ON_BN_CLICKED(IDC_PAGEWELL_FULL_GLOSSARY, OnFullGlossary)
    ON_BN_CLICKED(IDC_PAGEWELL_MINI_GLOSSARY, OnMiniGlossary)
    ON_BN_CLICKED(IDC_PAGEWELL_LOGO_BROWSE, OnBrowseLogo)
    ON_BN_CLICKED(IDC_PAGEWELL_PAGE_BOTTOM_BROWSE, OnBrowsePageBottom)
    ON_BN_CLICKED(IDC_PAGEWELL_SAVE, OnSave)
    ON_BN_CLICKED(IDC_PAGEWELL_RECALL, OnRecall)
    ON_BN_CLICKED(IDC_PAGEWELL_RESET, OnReset)
END_MESSAGE_MAP()

CPagewellDlg::CPagewellDlg(const CString& title, CReportSpecs* settings, CWnd* pParent)
    : CDialog(IDD_PAGEWELL_SETUP, pParent),
      m_pSettings(settings),
      m_DocTitle(title)
{
    FAIL_IF(!settings);
    // The caller's settings stay untouched until OnOK.
    m_Specs = *settings;
}

CString CPagewellDlg::KeptFileName(const CString& chosenPath)
{
    CString folder;
    GetReportFolder(folder);
    folder += "\\";
    const int length = folder.GetLength();
    // With the folder "C:\R\", the path "C:\R\logo.bmp" keeps "logo.bmp", while
    // "C:\R\sub\logo.bmp" has another backslash and keeps its full path. The prefix is compared
    // without regard to case, and a path no longer than the folder is kept whole.
    const bool inFolder = chosenPath.GetLength() > length && _strnicmp(chosenPath, folder, length) == 0 &&
                          !std::strchr(static_cast<const char*>(chosenPath) + length, '\\');
    return inFolder ? CString(static_cast<const char*>(chosenPath) + length) : chosenPath;
}

BOOL CPagewellDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A copy already loaded is shown as it is; otherwise the file is tried for the document's
    // title, and the defaults are used when that fails.
    if (!m_Specs.IsLoaded() && !m_Specs.Load(m_DocTitle))
        m_Specs.SetDefaults(m_DocTitle);
    for (const BoundEdit& edit : kEdits) {
        CWnd* pEdit = GetDlgItem(edit.id);
        FAIL_IF(!pEdit);
        // The limits are set before UpdateControls fills in the texts.
        pEdit->SendMessage(EM_LIMITTEXT, kEditLimit);
    }
    UpdateControls();
    return TRUE;
}

void CPagewellDlg::UpdateControls()
{
    for (const BoundEdit& edit : kEdits)
        SetDlgItemText(edit.id, m_Specs.*edit.field);
    for (const BoundOption& option : kOptions)
        CheckDlgButton(option.id, m_Specs.*option.flag ? BST_CHECKED : BST_UNCHECKED);
    // The file edits, the Browse buttons and the glossary choices are enabled only while their
    // option is on.
    GetDlgItem(IDC_PAGEWELL_LOGO_FILE)->EnableWindow(m_Specs.m_bLogo);
    GetDlgItem(IDC_PAGEWELL_LOGO_BROWSE)->EnableWindow(m_Specs.m_bLogo);
    GetDlgItem(IDC_PAGEWELL_PAGE_BOTTOM_FILE)->EnableWindow(m_Specs.m_bPageBottom);
    GetDlgItem(IDC_PAGEWELL_PAGE_BOTTOM_BROWSE)->EnableWindow(m_Specs.m_bPageBottom);
    GetDlgItem(IDC_PAGEWELL_FULL_GLOSSARY)->EnableWindow(m_Specs.m_bGlossary);
    GetDlgItem(IDC_PAGEWELL_MINI_GLOSSARY)->EnableWindow(m_Specs.m_bGlossary);
    // A file may carry both choices; the report reads the full one, so the dialog shows that.
    CheckDlgButton(IDC_PAGEWELL_FULL_GLOSSARY, m_Specs.m_bFullGlossary ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PAGEWELL_MINI_GLOSSARY,
                   m_Specs.m_bMiniGlossary && !m_Specs.m_bFullGlossary ? BST_CHECKED : BST_UNCHECKED);
}

void CPagewellDlg::OnEditKillFocus(UINT nID)
{
    for (const BoundEdit& edit : kEdits) {
        if (edit.id == static_cast<int>(nID)) {
            CString text;
            // Leading and trailing blanks never reach the copy.
            GetTrimmedItemText(this, edit.id, text);
            m_Specs.*edit.field = text;
        }
    }
}

void CPagewellDlg::ReadEdits()
{
    for (const BoundEdit& edit : kEdits)
        OnEditKillFocus(edit.id);
}

void CPagewellDlg::OnOptionClicked(UINT nID)
{
    // The controls are shown again from the copy: what was typed must be in it first.
    ReadEdits();
    for (const BoundOption& option : kOptions) {
        // The clicked box's new state goes into its flag; ids not in kOptions change nothing.
        if (option.id == static_cast<int>(nID))
            m_Specs.*option.flag = IsDlgButtonChecked(option.id) == BST_CHECKED;
    }
    UpdateControls();
}

void CPagewellDlg::OnFullGlossary()
{
    // The two choices are kept exclusive in the copy.
    m_Specs.m_bFullGlossary = true;
    m_Specs.m_bMiniGlossary = false;
}

void CPagewellDlg::OnMiniGlossary()
{
    m_Specs.m_bFullGlossary = false;
    m_Specs.m_bMiniGlossary = true;
}

void CPagewellDlg::Browse(const char* extension, const char* pattern, const char* filter, CString* target, int editId)
{
    CString folder;
    GetReportFolder(folder);
    CFileDialog dialog(TRUE, extension, pattern, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter, this);
    // The dialog opens in the report folder; `folder` outlives DoModal, which reads the pointer.
    dialog.m_ofn.lpstrInitialDir = folder;
    // Cancel leaves both the field and the edit as they were.
    if (dialog.DoModal() != IDOK)
        return;
    *target = KeptFileName(dialog.GetPathName());
    // The edit must show the new name too, or the next ReadEdits would write the old text back
    // over it.
    SetDlgItemText(editId, *target);
}

void CPagewellDlg::OnBrowseLogo()
{
    Browse("bmp", "*.bmp", "Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||", &m_Specs.m_LogoFile,
           IDC_PAGEWELL_LOGO_FILE);
}

void CPagewellDlg::OnBrowsePageBottom()
{
    Browse("txt", "*.txt", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", &m_Specs.m_PageBottomFile,
           IDC_PAGEWELL_PAGE_BOTTOM_FILE);
}

BOOL CPagewellDlg::ValidateCopy()
{
    // The typed texts go into the copy first, so validation sees what is on screen.
    ReadEdits();
    ErrorCode code = 0;
    if (m_Specs.Validate(&code))
        return TRUE;
    ShowError(code);
    return FALSE;
}

void CPagewellDlg::OnSave()
{
    FAIL_IF(!m_Specs.IsLoaded());
    if (!ValidateCopy())
        return;
    const MessageBoxRequest question = {kSaveCaption, kSaveQuestion, MB_YESNO | MB_ICONQUESTION,
                                        MessageBoxOwner::FocusWindow};
    // The settings file is written only after the user says yes; saying no leaves the copy in the
    // dialog.
    if (ShowMessageBox(question) == IDYES)
        m_Specs.Save();
}

void CPagewellDlg::OnRecall()
{
    // Load's result is not checked; UpdateControls shows whatever the copy holds afterwards, and
    // texts typed but not yet read are overwritten.
    m_Specs.Load(m_DocTitle);
    UpdateControls();
}

void CPagewellDlg::OnReset()
{
    // Cleared first, then the defaults for this document's title.
    m_Specs.Clear();
    m_Specs.SetDefaults(m_DocTitle);
    UpdateControls();
}

void CPagewellDlg::OnOK()
{
    if (!ValidateCopy())
        return;
    *m_pSettings = m_Specs;
    CDialog::OnOK();
}
