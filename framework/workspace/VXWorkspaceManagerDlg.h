// VXWorkspaceManagerDlg: the Workspace Manager dialog. It lists the recent workspaces in an editable list
// (rename, reorder, delete, add) and returns the chosen name; it applies nothing itself but hands back the
// lists of names as they were and as they are now (in the order shown) and the names deleted.
#pragma once

#include "classlib/win/Dialog.h"
#include "controls/VXListBoxEditor.h"

#include <functional>
#include <memory>
#include <vector>

class VXWorkspaceManagerDlg;

// The list editor of the dialog. Each list-box item carries the number of its name pair (stored name,
// current name) plus one as item data; a new, unsaved item carries 0.
class VXWorkspaceListEditor : public VXListBoxEditor {
public:
    explicit VXWorkspaceListEditor(VXWorkspaceManagerDlg* pDialog) : m_pDialog(pDialog) {}

    void OnEditingStarted() override;
    void OnEditingStopped() override;
    void OnItemRenamed(int nIndex, const CString& strOld, const CString& strNew) override;
    void OnItemAdded(int nIndex, const CString& strText) override;
    BOOL OnDeleteItem(int nIndex, const CString& strText) override;

protected:
    // Puts the item back to its former text, keeping its pair and the selection.
    void RestoreItem(int nIndex, const CString& strText);

    VXWorkspaceManagerDlg* m_pDialog;
};

class VXWorkspaceManagerDlg : public CDialog {
public:
    // The name is the open workspace's on the way in, the chosen one on the way out (empty after Done).
    // The name pairs start as the old list (the new list is expected to hold the same names); on OK both
    // lists are given back in the order the dialog shows, without the deleted workspaces, whose stored
    // names go to the deleted list.
    VXWorkspaceManagerDlg(CStringList* pOldList, CStringList* pNewList, CStringList* pDeletedList, CString* pName,
                          BOOL bOpen, BOOL bSave, CWnd* pParent);
    ~VXWorkspaceManagerDlg() override;

    // Names a workspace may take besides being unique (the manager's storage rule); none: any non-empty name.
    void SetNameCheck(std::function<BOOL(LPCTSTR)> fnCheck) { m_fnNameCheck = std::move(fnCheck); }

    BOOL OnInitDialog() override;
    VXWorkspaceListEditor* GetEditor() const { return m_pEditor.get(); }
    CListBox* GetListBox() const;

    // ---- what the editor reports ----
    void EnableButtons(BOOL bEditing);
    // A name the user may give: not empty, and passing the manager's check.
    BOOL IsAcceptableName(LPCTSTR lpszName) const;
    // Another live item already has the name.
    BOOL IsNameTaken(LPCTSTR lpszName, int nExceptIndex) const;
    void RenamePair(int nPair, const CString& strNew);
    void DeletePair(int nPair);
    // A message box of the dialog (text, and a caption string id or 0).
    int ShowMessage(LPCTSTR lpszText, UINT nIDCaption, UINT nType = MB_OK | MB_ICONEXCLAMATION);

    std::unique_ptr<VXWorkspaceListEditor> m_pEditor;
    CStringList* m_pOldList;
    CStringList* m_pNewList;
    CStringList* m_pDeletedList;
    CString* m_pName;
    BOOL m_bOldLook;
    BOOL m_bCanOpen;
    BOOL m_bCanSave;

protected:
    afx_msg void OnOpenOrSave();
    afx_msg void OnDone();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    // Gives the caller the lists in the order shown and ends the dialog with OK.
    void EndWithOK();

    struct NamePair {
        CString strOld;
        CString strNew;
        bool bDeleted = false;
    };
    std::vector<NamePair> m_pairs;
    std::function<BOOL(LPCTSTR)> m_fnNameCheck;
};
