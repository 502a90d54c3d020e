// VXWorkspaceManagerDlg and its list editor: the recent workspaces listed, renamed, reordered, deleted
// and added, and the chosen name returned.
#include "workspace/VXWorkspaceManagerDlg.h"

#include "workspace/VXWorkspaceRes.h"

namespace {

// Options of the list editor: buttons with tooltips, keys, dragging, typing to edit and all four
// buttons; opening only shows no New button and no trailing row for new names.
const DWORD kEditorOptionsSave = 0xF3E;
const DWORD kEditorOptionsOpen = (kEditorOptionsSave | VXLBE_OPT_NO_TRAILING_ROW) & ~VXLBE_OPT_SHOW_NEW;

CString LoadText(UINT nID)
{
    CString strText;
    // VERIFY stops a debug build when the string id has no string; otherwise the text stays empty.
    VERIFY(strText.LoadString(nID));
    return strText;
}

CString FormatText(UINT nID, LPCTSTR lpszName)
{
    CString strText;
    // The loaded string is the format, and the name is its one argument.
    strText.Format(LoadText(nID), lpszName);
    return strText;
}

}  // namespace

// ---- the list editor ----

void VXWorkspaceListEditor::OnEditingStarted()
{
    // The argument means "editing": it disables Open, Save and Done, so the dialog cannot end
    // while a name is still being typed.
    m_pDialog->EnableButtons(TRUE);
    VXListBoxEditor::OnEditingStarted();
}

void VXWorkspaceListEditor::OnEditingStopped()
{
    m_pDialog->EnableButtons(FALSE);
    VXListBoxEditor::OnEditingStopped();
}

void VXWorkspaceListEditor::RestoreItem(int nIndex, const CString& strText)
{
    CListBox* pList = GetListBox();
    const DWORD_PTR dwData = pList->GetItemData(nIndex);
    const int nSel = pList->GetCurSel();
    // The old text is inserted in front of the item, which pushes the item to nIndex + 1 where it
    // is deleted. Its item data is copied across first so it keeps its pair. The selection is
    // saved beforehand and set again afterwards, because inserting and deleting can move it.
    const int nNew = pList->InsertString(nIndex, strText);
    pList->SetItemData(nNew, dwData);
    pList->DeleteString((UINT)(nIndex + 1));
    pList->SetCurSel(nSel);
}

void VXWorkspaceListEditor::OnItemRenamed(int nIndex, const CString& strOld, const CString& strNew)
{
    // A rejected name is put back at once, so the pair never holds a name that fails either check.
    if (!m_pDialog->IsAcceptableName(strNew)) {
        m_pDialog->ShowMessage(LoadText(IDS_VXWS_INVALID_NAME), IDS_VXWS_MANAGER);
        RestoreItem(nIndex, strOld);
        return;
    }
    if (m_pDialog->IsNameTaken(strNew, nIndex)) {
        m_pDialog->ShowMessage(FormatText(IDS_VXWS_EXISTS, strNew), IDS_VXWS_MANAGER);
        RestoreItem(nIndex, strOld);
        return;
    }
    // Item data is the pair number plus one, so a new, unsaved item (data 0) gives -1 and has no
    // pair to rename.
    const int nPair = (int)GetListBox()->GetItemData(nIndex) - 1;
    if (nPair >= 0)
        m_pDialog->RenamePair(nPair, strNew);
}

void VXWorkspaceListEditor::OnItemAdded(int nIndex, const CString& strText)
{
    CListBox* pList = GetListBox();
    // Only a dialog that saves can take a new name (Insert still adds a row when it only opens).
    if (!m_pDialog->m_bCanSave) {
        pList->DeleteString((UINT)nIndex);
        return;
    }
    CString strMessage;
    // Both checks run before asking the user; the first one that fails decides the message and the
    // row is removed.
    if (!m_pDialog->IsAcceptableName(strText))
        strMessage = LoadText(IDS_VXWS_INVALID_NEW_NAME);
    else if (m_pDialog->IsNameTaken(strText, nIndex))
        strMessage = FormatText(IDS_VXWS_NEW_EXISTS, strText);
    if (!strMessage.IsEmpty()) {
        m_pDialog->ShowMessage(strMessage, IDS_VXWS_MANAGER);
        pList->DeleteString((UINT)nIndex);
        return;
    }
    if (m_pDialog->ShowMessage(FormatText(IDS_VXWS_SAVE_NEW, strText), IDS_VXWS_MANAGER, MB_YESNO | MB_ICONQUESTION) ==
        IDYES) {
        // The new name, selected, is what Save returns.
        pList->SetCurSel(nIndex);
        // The Save command is posted, not called, so it runs after the editor has finished adding
        // the row. OnOpenOrSave then reads the selected new name and returns it.
        m_pDialog->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_VXWS_SAVE, BN_CLICKED), 0);
        return;
    }
    pList->DeleteString((UINT)nIndex);
}

BOOL VXWorkspaceListEditor::OnDeleteItem(int nIndex, const CString&)
{
    // Deleting a new item (data 0) touches no pair. The row's removal is left to the editor, and
    // TRUE is returned in every case.
    const int nPair = (int)GetListBox()->GetItemData(nIndex) - 1;
    if (nPair >= 0)
        m_pDialog->DeletePair(nPair);
    return TRUE;
}

// ---- the dialog ----

BEGIN_MESSAGE_MAP(VXWorkspaceManagerDlg, CDialog)
    ON_COMMAND(IDC_VXWS_OPEN, OnOpenOrSave)
    ON_COMMAND(IDC_VXWS_SAVE, OnOpenOrSave)
    ON_COMMAND(IDC_VXWS_DONE, OnDone)
    ON_WM_PAINT()
END_MESSAGE_MAP()

VXWorkspaceManagerDlg::VXWorkspaceManagerDlg(CStringList* pOldList, CStringList* pNewList, CStringList* pDeletedList,
                                             CString* pName, BOOL bOpen, BOOL bSave, CWnd* pParent)
    : CDialog(IDD_VXWORKSPACE_MANAGER, pParent), m_pOldList(pOldList), m_pNewList(pNewList),
      m_pDeletedList(pDeletedList), m_pName(pName), m_bOldLook(LOBYTE(LOWORD(::GetVersion())) < 4),
      m_bCanOpen(bOpen), m_bCanSave(bSave)
{
    ASSERT(pOldList && pNewList && pDeletedList && pName);
    m_pEditor = std::make_unique<VXWorkspaceListEditor>(this);
    ASSERT(m_pEditor != nullptr);
    POSITION posNew = pNewList->GetHeadPosition();
    for (POSITION pos = pOldList->GetHeadPosition(); pos != nullptr;) {
        NamePair pair;
        pair.strOld = pOldList->GetNext(pos);
        // The current name is taken from the new list by position. When the new list is shorter,
        // the stored name is reused.
        pair.strNew = posNew ? pNewList->GetNext(posNew) : pair.strOld;
        m_pairs.push_back(pair);
    }
}

VXWorkspaceManagerDlg::~VXWorkspaceManagerDlg() = default;

CListBox* VXWorkspaceManagerDlg::GetListBox() const
{
    return m_pEditor ? m_pEditor->GetListBox() : nullptr;
}

BOOL VXWorkspaceManagerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND hList = ::GetDlgItem(m_hWnd, IDC_VXWS_LIST);
    // Inserted at the end: the box keeps the list's order.
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        // Each item's data is its pair number plus one, so the third pair gets 3, and 0 is left
        // free to mark new, unsaved names.
        const int nIndex = (int)::SendMessage(hList, LB_INSERTSTRING, (WPARAM)-1, (LPARAM)(LPCTSTR)m_pairs[i].strNew);
        ::SendMessage(hList, LB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)(i + 1));
    }
    // Called with FALSE, this enables the buttons the mode allows before editing starts.
    EnableButtons(FALSE);
    m_pEditor->Initialize(this, IDC_VXWS_LIST, m_bCanSave ? kEditorOptionsSave : kEditorOptionsOpen);
    // When the dialog may both open and save, the Open title is used.
    SetWindowText(LoadText(m_bCanOpen ? IDS_VXWS_OPEN_TITLE : m_bCanSave ? IDS_VXWS_SAVE_TITLE : IDS_VXWS_MANAGER));
    m_pEditor->SetWindowText(LoadText(IDS_VXWS_HEADER));
    SetDlgItemText(IDC_VXWS_ACTIVE, m_pName->IsEmpty() ? LoadText(IDS_VXWS_NONE_ACTIVE) : *m_pName);
    return TRUE;
}

void VXWorkspaceManagerDlg::EnableButtons(BOOL bEditing)
{
    // Each button is checked for null, so a dialog template lacking one still works.
    if (CWnd* pOpen = GetDlgItem(IDC_VXWS_OPEN))
        pOpen->EnableWindow(!bEditing && m_bCanOpen);
    if (CWnd* pSave = GetDlgItem(IDC_VXWS_SAVE))
        pSave->EnableWindow(!bEditing && m_bCanSave);
    if (CWnd* pDone = GetDlgItem(IDC_VXWS_DONE))
        pDone->EnableWindow(!bEditing);
}

BOOL VXWorkspaceManagerDlg::IsAcceptableName(LPCTSTR lpszName) const
{
    // Null and empty names are refused before the manager's check is asked.
    if (lpszName == nullptr || lpszName[0] == '\0')
        return FALSE;
    return m_fnNameCheck ? m_fnNameCheck(lpszName) : TRUE;
}

BOOL VXWorkspaceManagerDlg::IsNameTaken(LPCTSTR lpszName, int nExceptIndex) const
{
    CListBox* pList = GetListBox();
    const int nCount = pList ? pList->GetCount() : 0;
    for (int i = 0; i < nCount; ++i) {
        // The item under edit is skipped, so renaming a name to itself or to another case of
        // itself is allowed. An index of -1 checks every item.
        if (i == nExceptIndex)
            continue;
        CString strText;
        pList->GetText(i, strText);
        // Workspaces are registry keys, whose names compare without case.
        if (!strText.IsEmpty() && lstrcmpiA(strText, lpszName) == 0)
            return TRUE;
    }
    return FALSE;
}

void VXWorkspaceManagerDlg::RenamePair(int nPair, const CString& strNew)
{
    ASSERT(nPair >= 0 && nPair < (int)m_pairs.size());
    if (nPair >= 0 && nPair < (int)m_pairs.size())
        m_pairs[(size_t)nPair].strNew = strNew;
}

void VXWorkspaceManagerDlg::DeletePair(int nPair)
{
    ASSERT(nPair >= 0 && nPair < (int)m_pairs.size());
    // The flag stops a second delete of the same pair from adding its stored name to the deleted
    // list twice.
    if (nPair < 0 || nPair >= (int)m_pairs.size() || m_pairs[(size_t)nPair].bDeleted)
        return;
    m_pairs[(size_t)nPair].bDeleted = true;
    // The key to delete is the one the workspace is stored under.
    m_pDeletedList->AddTail(m_pairs[(size_t)nPair].strOld);
}

int VXWorkspaceManagerDlg::ShowMessage(LPCTSTR lpszText, UINT nIDCaption, UINT nType)
{
    // With id 0 the caption stays empty and null is passed, leaving the caption to the system.
    CString strCaption = nIDCaption ? LoadText(nIDCaption) : CString();
    return ::MessageBoxA(m_hWnd, lpszText, nIDCaption ? (LPCTSTR)strCaption : nullptr, nType);
}

void VXWorkspaceManagerDlg::OnOpenOrSave()
{
    CListBox* pList = GetListBox();
    const int nSel = pList ? pList->GetCurSel() : LB_ERR;
    // Both Open and Save end here. The mode given to the constructor decides which button is
    // enabled, so the handler needs no way to tell them apart.
    if (nSel < 0) {
        ShowMessage(LoadText(IDS_VXWS_SELECT_ITEM), 0);
        return;
    }
    CString strText;
    pList->GetText(nSel, strText);
    // The selected text is checked again, since the list's text can differ from any pair's checked
    // name.
    if (!IsAcceptableName(strText)) {
        ShowMessage(LoadText(IDS_VXWS_INVALID_NAME), 0);
        return;
    }
    *m_pName = strText;
    EndWithOK();
}

void VXWorkspaceManagerDlg::OnDone()
{
    // Done chooses no workspace: the changes are applied and nothing is opened or saved.
    m_pName->Empty();
    EndWithOK();
}

void VXWorkspaceManagerDlg::EndWithOK()
{
    m_pOldList->RemoveAll();
    m_pNewList->RemoveAll();
    CListBox* pList = GetListBox();
    const int nCount = pList ? pList->GetCount() : 0;
    // The lists are rebuilt in the list box's order, skipping new items and deleted pairs. For
    // example, a box that shows pair 2 above pair 1 gives old list (stored 2, stored 1) and new
    // list (current 2, current 1).
    for (int i = 0; i < nCount; ++i) {
        const int nPair = (int)pList->GetItemData(i) - 1;
        if (nPair < 0 || nPair >= (int)m_pairs.size() || m_pairs[(size_t)nPair].bDeleted)
            continue;
        m_pOldList->AddTail(m_pairs[(size_t)nPair].strOld);
        m_pNewList->AddTail(m_pairs[(size_t)nPair].strNew);
    }
    EndDialog(IDOK);
}

void VXWorkspaceManagerDlg::OnPaint()
{
    // CPaintDC validates the update region even when nothing else is drawn, so painting is not
    // requested again.
    CPaintDC dc(this);
    // Before the version-4 look the header strip is not painted by the system: the dialog asks for it.
    if (m_bOldLook && m_pEditor && m_pEditor->GetSafeHwnd())
        m_pEditor->RedrawWindow();
}
