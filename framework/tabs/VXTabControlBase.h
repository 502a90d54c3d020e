// VXTabControlBase: a tab strip's model. An ordered list of tabs, the active tab and the selected ones,
// and the messages that tell the parent window about changes. Concrete strips lay out and paint.
#pragma once

#include "tabs/VXTab.h"

// Sent (not posted) to the strip's parent; lParam is always 0.
#define WM_TABACTIVATED (WM_USER + 1000)    // wParam: the active index
#define WM_TABDBLCLICKED (WM_USER + 1001)   // wParam: the double-clicked tab's index
#define WM_TABSDESELECTED (WM_USER + 1002)  // wParam: 0
#define WM_TABREACTIVATE (WM_USER + 1003)   // wParam: the active index

typedef CTypedPtrArray<CObArray, VXTab*> VXTabArray;

class VXTabControlBase : public CWnd {
    DECLARE_DYNAMIC(VXTabControlBase)

public:
    VXTabControlBase();
    ~VXTabControlBase() override;

    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void Initialize(DWORD dwStyle);
    virtual VXTab* CreateNewTab();
    virtual void RecalcLayout();
    virtual void OnActivateTab(int nTab);
    virtual void DestroyGdiObjects();
    // nTab must name an existing tab (AddTab appends); the new tab goes before it. NULL when refused.
    virtual VXTab* InsertTab(int nTab, LPCTSTR lpszLabel, CWnd* pClient = NULL, DWORD dwExtra1 = 0,
                             DWORD dwExtra2 = 0);
    virtual VXTab* AddTab(LPCTSTR lpszLabel, CWnd* pClient = NULL, DWORD dwExtra1 = 0, DWORD dwExtra2 = 0);
    virtual void SetTabIcon(int nTab, LPCTSTR lpszResourceName);
    virtual void SetTabIcon(int nTab, UINT nIDResource);
    virtual void SetTabIcon(int nTab, HICON hIcon);
    virtual void DeleteTab(int nTab);
    virtual void RenameTab(int nTab, LPCTSTR lpszLabel);
    virtual void ActivateTab(int nTab);
    virtual void RequestTabFocus();
    virtual void SelectTab(int nTab);
    virtual void ClearSelection();
    virtual void ScrollToTab(int nTab);
    virtual void InvalidateTab(int nTab);

    int GetTabCount() const { return m_pTabArray == NULL ? 0 : (int)m_pTabArray->GetSize(); }
    BOOL IsValidTab(int nTab) const { return nTab >= 0 && nTab < GetTabCount(); }
    VXTab* GetTab(int nTab) const;
    BOOL TabExists(CWnd* pClient) const;
    // TRUE when a tab stands for the window; nTab gets the index of the last such tab.
    BOOL FindTab(CWnd* pClient, int& nTab) const;
    BOOL GetActiveTab(int& nTab) const;
    BOOL GetTabInfo(int nTab, CString& strLabel, BOOL& bSelected, CWnd*& pClient, DWORD& dwExtra1,
                    DWORD& dwExtra2) const;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Refuses (with a debug assertion) an index that names no tab.
    BOOL CheckTab(int nTab) const;
    VXTab* NewTab(LPCTSTR lpszLabel, CWnd* pClient, DWORD dwExtra1, DWORD dwExtra2);
    LRESULT NotifyParent(UINT message, WPARAM wParam);
    void InvalidateFrom(int nTab);

    VXTabArray* m_pTabArray;  // owned with its tabs; NULL until Create
    int m_nActiveTab;
    BOOL m_bActiveTab;
    HCURSOR m_hCursor;
};
