// CSimSpecEditCtrl: the in-place parameter editor, an animated label bound to one parameter object. It
// shows the value with its unit, announces itself in the status bar when it has the focus, and on a
// click, a double click or Enter opens the edit strip (CSimSpecEditDlg) over itself. When the strip
// closes it posts WM_SPECEDIT_DONE to its parent, which must offer the cross-check of edits
// (CSpecEditCrossCheck) and the main window must be the CMainFrame.
#pragma once

#include "PopUpStatic_win.h"
#include "SpecEditRules.h"

class CSimSpecEditDlg;

class CSimSpecEditCtrl : public CPopUpStatic {
    DECLARE_DYNCREATE(CSimSpecEditCtrl)

public:
    CSimSpecEditCtrl();
    ~CSimSpecEditCtrl() override;

    // Binds the window (attached already) to its parameter, with the first popup of menu `menuId` as its
    // presets (0: none). Display-only editors need no mouse input; all others must have SS_NOTIFY.
    void Bind(int kind, CSimSpec* pSpec, int accessLevel, int menuId);
    bool IsTextStale() const;
    void ShowSpecText(bool bWithUnit);
    // ShowSpecText only when the shown text is stale.
    void RefreshText(bool bWithUnit);
    // The value without its unit, as the strip shows it.
    void GetEditText(CString& text) const;
    int GetAccessLevel() const { return m_AccessLevel; }
    void SetAccessLevel(int level) { m_AccessLevel = level; }
    CSimSpec* GetSpec() const { return m_pSpec; }
    int GetMenuId() const { return m_MenuId; }
    bool IsEditing() const { return m_bEditing; }
    // Tests, cross-checks with the parent and stores a typed text.
    SpecCommitResult CommitText(const char* text);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnSpecEditBegin(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    int m_ValueKind;
    int m_AccessLevel;
    CSimSpec* m_pSpec;
    int m_MenuId;
    bool m_bEditing;
    CSimSpecEditDlg* m_pEditDlg;

private:
    void PostBegin();
    // Runs the strip modally; true when it was accepted.
    bool RunEditStrip();
};
