// VXTabWndBase: a child window that pairs a tab strip with one window per tab and shows only the active
// tab's window. It keeps the bookkeeping between tabs and windows; a derived class makes the concrete
// strip and lays out.
#pragma once

#include "tabs/VXTabControlBase.h"

#define VX_TABCTRL_ID 0xEA30      // the strip's child id
#define VX_TABWND_FIRST_ID 0xEB00  // + the tab count: the id of a tab window made without one

class VXTabWndBase : public CWnd {
    DECLARE_DYNAMIC(VXTabWndBase)

public:
    VXTabWndBase();
    ~VXTabWndBase() override;

    // Lets a splitter create a tab window as one of its panes.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = NULL) override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    virtual BOOL CreateScrollBar(DWORD dwStyle, UINT nID);
    virtual BOOL CreateTabCtrl(DWORD dwStyle, UINT nID);
    // nTab must name an existing tab; AddTab appends. nID -1: VX_TABWND_FIRST_ID + the tab count.
    virtual VXTab* InsertTab(CRuntimeClass* pViewClass, int nTab, LPCTSTR lpszLabel,
                             CCreateContext* pContext = NULL, int nID = -1);
    virtual VXTab* InsertTabWnd(CWnd* pWnd, int nTab, LPCTSTR lpszLabel);
    virtual VXTab* AddTab(CRuntimeClass* pViewClass, LPCTSTR lpszLabel, CCreateContext* pContext = NULL,
                          int nID = -1);
    virtual VXTab* AddTabWnd(CWnd* pWnd, LPCTSTR lpszLabel);
    // The size is for strips that scale their icons; the strip's form of the same kind gets the icon.
    virtual void SetTabIcon(int nTab, LPCTSTR lpszResourceName, int nSize = 16);
    virtual void SetTabIcon(int nTab, UINT nIDResource, int nSize = 16);
    virtual void SetTabIcon(int nTab, HICON hIcon);
    virtual void SetScrollStyle(int nTab, DWORD dwStyle);
    // The tab's window stays as it is (not hidden, not destroyed).
    virtual void RemoveTab(int nTab);
    virtual void RemoveTabWnd(CWnd* pWnd);
    virtual void RenameTab(int nTab, LPCTSTR lpszLabel);
    virtual void RenameTabWnd(CWnd* pWnd, LPCTSTR lpszLabel);
    virtual void ActivateTab(int nTab);
    virtual void ActivateTabWnd(CWnd* pWnd);
    virtual void SwitchToTab(CWnd* pWnd, int nTab);
    virtual void ClearSelection();
    virtual void ScrollToTab(int nTab);
    virtual void ScrollToTabWnd(CWnd* pWnd);
    virtual void FocusActiveTab();
    virtual void SetNotifyWnd(CWnd* pWnd);
    virtual CWnd* GetNotifyWnd() const { return m_pNotifyWnd; }
    virtual void GetInsideRect(CRect& rect) const;
    virtual void RecalcLayout();

    BOOL TabExists(CWnd* pWnd) const;
    BOOL IsValidTab(int nTab) const;
    int GetTabCount() const;
    BOOL FindTab(CWnd* pWnd, int& nTab) const;
    BOOL GetTabInfo(int nTab, CString& strLabel, BOOL& bSelected, CWnd*& pWnd, DWORD& dwExtra2) const;
    BOOL GetActiveTab(CWnd*& pWnd) const;
    BOOL GetActiveTab(int& nTab) const;
    VXTabControlBase* GetTabControl() const { return m_pTabCtrl; }
    CWnd* GetActiveWnd() const { return m_pActiveWnd; }
    // The nearest ancestor that is a tab window; NULL when none or the window has no handle.
    static VXTabWndBase* PASCAL FindParentTabWnd(CWnd* pWnd);

protected:
    CWnd* CreateTabWindow(CRuntimeClass* pViewClass, CCreateContext* pContext, UINT nID);
    void ActivateViewInFrame(CWnd* pWnd);

    afx_msg void OnDestroy();
    afx_msg LRESULT OnTabActivated(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabReactivate(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    VXTabControlBase* m_pTabCtrl;  // owned
    CWnd* m_pActiveWnd;
    CWnd* m_pWndCreating;  // set while CreateTabWindow creates it
    CWnd* m_pNotifyWnd;
};
