// The Toolbars dialog (VXToolBarsDlg), the Toolbars property page (VXToolBarsPage) and the New Toolbar
// dialog (VXNewToolBarDlg). The dialog and the page share their logic in VXToolBarsDlgCore: the list of a
// toolbar manager's bars with their visibility, renaming, new user toolbars, reset and delete, and the
// three settings. While either is open the manager is in customize mode, and bar events keep the list current.
#pragma once

#include "classlib/win/CheckListBox.h"
#include "classlib/win/Dialog.h"
#include "classlib/win/PropertySheet.h"

class CControlBar;
class VXControlBarManager;
class VXToolBarManager;

// The registered message the page sends its sibling pages when the cool look (wParam 2) or large buttons
// (wParam 1) changed.
UINT VXToolBarStyleChangingMessage();

// Longest toolbar name kept; longer names are cut.
constexpr int kMaxToolBarName = 128;

class VXToolBarsDlgCore {
public:
    VXToolBarsDlgCore();
    virtual ~VXToolBarsDlgCore() = default;
    VXToolBarsDlgCore(const VXToolBarsDlgCore&) = delete;
    VXToolBarsDlgCore& operator=(const VXToolBarsDlgCore&) = delete;

    // Keeps the manager and copies its settings into the current and the initial fields.
    void SetManager(VXControlBarManager* pManager);
    // The current (Apply) or initial (Restore) settings handed to the manager.
    void Apply();
    void Restore();
    void SetWindow(CWnd* pWnd) { m_pWnd = pWnd; }
    void SubclassList();

    void FillList();
    void UpdateNameField();
    LRESULT OnBarNotify(UINT nBarID, int nCode);
    // The name edit lost the focus: a changed name goes to the selected user toolbar.
    void Rename();
    // Runs the New Toolbar dialog and floats a new empty toolbar of that name; TRUE when one was made.
    BOOL OnNew();
    // Deletes the selected user toolbar, or gives a default toolbar its default buttons again.
    void OnReset();
    // Shows or hides the bars whose check the user changed (the menu bar stays shown).
    void OnCheckChange();
    // The bar of the selected item and its id; FALSE without a selection.
    BOOL GetSelectedBar(CControlBar*& pBar, UINT& nID);
    static BOOL IsUserToolBarID(UINT nID);

    BOOL m_bToolTips;
    BOOL m_bCoolLook;
    BOOL m_bLargeButtons;
    BOOL m_bOrigToolTips;
    BOOL m_bOrigCoolLook;
    BOOL m_bOrigLargeButtons;
    VXToolBarManager* m_pManager;
    CCheckListBox m_list;
    CWnd* m_pWnd;

protected:
    int FindItem(UINT nID) const;
    void AddItem(int nIndex, CControlBar* pBar);
};

class VXToolBarsDlg : public CDialog {
public:
    VXToolBarsDlg(VXToolBarManager* pManager, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    VXToolBarsDlgCore m_core;

protected:
    // Leaves customize mode, applies the settings unless cancelled and ends the dialog with the result.
    void Close(int nResult);

    afx_msg void OnSelChange();
    afx_msg void OnCheckChange();
    afx_msg void OnNameKillFocus();
    afx_msg void OnNew();
    afx_msg void OnReset();
    afx_msg void OnCustomize();
    afx_msg void OnSettingChanged();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBarNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class VXToolBarsPage : public CPropertyPage {
    DECLARE_DYNAMIC(VXToolBarsPage)

public:
    VXToolBarsPage();
    VXToolBarsPage(UINT nIDTemplate, UINT nIDCaption);
    VXToolBarsPage(LPCTSTR lpszTemplateName, UINT nIDCaption);
    ~VXToolBarsPage() override;

    void SetManager(VXControlBarManager* pManager) { m_core.SetManager(pManager); }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnReset() override;
    void OnOK() override;
    void OnCancel() override;

    VXToolBarsDlgCore m_core;

protected:
    void LeaveCustomizing();
    // Tells the other pages of the sheet that the cool look (2) or large buttons (1) changed.
    void TellSiblings(WPARAM wWhat);

    afx_msg void OnSelChange();
    afx_msg void OnCheckChange();
    afx_msg void OnNameKillFocus();
    afx_msg void OnNew();
    afx_msg void OnResetButton();
    afx_msg void OnToolTips();
    afx_msg void OnCoolLook();
    afx_msg void OnLargeButtons();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnBarNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bRegistered;
};

class VXNewToolBarDlg : public CDialog {
public:
    explicit VXNewToolBarDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strName;

protected:
    afx_msg void OnNameChange();
    DECLARE_MESSAGE_MAP()
};
