// The browse variants of the editable list box.
#include "controls/VXListBoxBrowseEditors.h"

#include "controls/VXControlsRes.h"
#include "controls/VXDirSelectDialog.h"
#include "utility/VXFileSystem.h"

namespace {

// The choice becomes the edit's text, all selected, and the edit keeps the focus.
void PutIntoEdit(CEdit* pEdit, const CString& strText)
{
  pEdit->SetWindowText(strText);
  pEdit->SetSel(0, -1);
}

}  // namespace

void VXListBoxDirEditor::OnBrowse()
{
  CEdit* pEdit = GetEdit();
  if (pEdit == NULL)
    return;
  CString strTitle, strStart;
  strTitle.LoadString(IDS_VXLBE_SELECT_DIRECTORY);
  pEdit->GetWindowText(strStart);
  VXDirSelectDialog dlg(strTitle, NULL, strStart);
  if (dlg.DoModal() == IDOK && GetEdit() == pEdit) {
    CString strPath;
    dlg.GetPath(strPath);
    PutIntoEdit(pEdit, strPath);
  }
  if (GetEdit() == pEdit)
    pEdit->SetFocus();
}

VXListBoxFileEditor::VXListBoxFileEditor() : m_strFilter("All files (*.*)|*.*||") {}

void VXListBoxFileEditor::OnBrowse()
{
  CEdit* pEdit = GetEdit();
  if (pEdit == NULL)
    return;
  CString strStart = m_strInitialFileName;
  if (strStart.IsEmpty())
    pEdit->GetWindowText(strStart);
  CFileDialog dlg(TRUE, m_strDefaultExtension.IsEmpty() ? NULL : (LPCSTR)m_strDefaultExtension,
                  strStart.IsEmpty() ? NULL : (LPCSTR)strStart, OFN_HIDEREADONLY, m_strFilter, this);
  if (!m_strDialogTitle.IsEmpty())
    dlg.m_ofn.lpstrTitle = m_strDialogTitle;
  // The dialog may start in its last folder: name the start file's folder as well.
  CString strStartDir = VXFileSystem().GetPath(strStart, TRUE);
  if (!strStartDir.IsEmpty())
    dlg.m_ofn.lpstrInitialDir = strStartDir;
  if (dlg.DoModal() == IDOK && GetEdit() == pEdit)
    PutIntoEdit(pEdit, dlg.GetPathName());
  if (GetEdit() == pEdit)
    pEdit->SetFocus();
}
