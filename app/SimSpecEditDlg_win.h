// CSimSpecEditDlg: the edit strip of the in-place parameter editor, a small caption-less modal dialog
// laid over its value: an edit box with the value without its unit, a menu button with the parameter's
// presets, and OK and Cancel marks. The notes parameter gets a larger multi-line strip without presets.
// One strip at a time, program-wide.
#pragma once

#include "SpecEditRules.h"
#include "buttons/VXMenuButton.h"
#include "classlib/win/ClassLibWin.h"

class CSimSpecEditCtrl;

class CSimSpecEditDlg : public CDialog, private COpenSpecEdit {
public:
    // No other strip may be open.
    CSimSpecEditDlg(CSimSpecEditCtrl* pEditCtrl, bool bMultiLine, int menuId);
    ~CSimSpecEditDlg() override;

    static bool IsDialogOpen() { return COpenSpecEdit::IsOpen(); }
    // Accepts and closes the open strip without reading its text (posted; a strip must be open).
    static void CloseOpenDialog();

    bool IsAccepted() const { return m_bAccepted; }
    const CString& GetText() const { return m_Text; }
    int GetEditId() const { return m_EditId; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostClose() override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    // The preset menu opens only over a sheet whose document is the active one.
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg LRESULT OnSpecEditClose(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CSimSpecEditCtrl* m_pEditCtrl;
    bool m_bAccepted;
    CString m_Text;
    HBITMAP m_hOkBitmap;
    HBITMAP m_hCancelBitmap;
    int m_MenuId;
    int m_EditId;
    bool m_bMultiLine;
    CMenu m_Menu;
    VXMenuButton m_MenuButton;

private:
    void AttachPresetMenu();
    void ShowButtonBitmaps();
    void PlaceOverEditor();
    void FillEditBox();
};
