// VXMDIFrameWnd: the framework's MDI main frame. Bars dock into the framework's dock bars, float in its
// floating frames or inside the main window in control-bar MDI children; commands, titles and menus go
// through the active child; window plug-ins see messages and commands first; the caption can be drawn
// by the frame.
#pragma once

#include "classlib/win/MDI.h"
#include "frames/VXFrameCaption.h"
#include "frames/VXFrameDockSite.h"
#include "frames/VXFramePlugIns.h"

class VXDockBar;
struct VXDockPos;

// The size a bar takes when it docks at a row and column: its share of the row and its length.
struct VXDockSize {
    VXDockSize(float fShare = 0.0f, int nLength = 0, int nReserved = 0)
        : m_fShare(fShare), m_nLength(nLength), m_nReserved(nReserved)
    {
    }
    float m_fShare;
    int m_nLength;
    int m_nReserved;
};

// The resource (icon and title) of the MDI children that host a bar floated inside the main window.
#define VX_IDR_CONTROLBAR_MDICHILD 20514

class VXMDIFrameWnd : public CMDIFrameWnd, public VXFrameDockSite, public VXFramePlugIns {
    DECLARE_DYNCREATE(VXMDIFrameWnd)

public:
    VXMDIFrameWnd();
    ~VXMDIFrameWnd() override;

    // ---- class-library overrides ----
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    CFrameWnd* GetActiveFrame() override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    virtual void OnSetPreviewMode(BOOL bPreview, void* pState);
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    // The plug-in is deleted just before the window goes.
    BOOL DestroyWindow() override;

    // ---- docking ----
    void EnableDocking(DWORD dwDockStyle);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    void DockControlBarToDockBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = NULL) override;
    CControlBar* GetMenuBarObject() override;
    void ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = NULL) override;
    void ReFloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP) override;
    BOOL CanFloatInMDIChild() const override { return TRUE; }
    void FloatControlBarInMDIChild(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP) override;
    virtual CDockBar* CreateDockBar();
    // Docks at a column and row of the dock bar with that id (0: the bar's own side) with a share and length.
    virtual void DockControlBarEx(CControlBar* pBar, VXDockPos* pPos, UINT nDockBarID, VXDockSize* pSize);
    virtual void DockControlBarAt(CControlBar* pBar, UINT nDockBarID, int nCol, int nRow, float fShare,
                                  int nLength);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP) override;
    virtual CMDIChildWnd* CreateControlBarMDIChild();
    // The dock bar of a new control-bar MDI child, aligned for the style; none when the child cannot be made.
    VXDockBar* CreateMDIFloatDockBar(DWORD dwStyle);
    virtual void ActivateControlBarChild(CFrameWnd* pChild);
    virtual void DeactivateControlBarChild(BOOL bReactivateMDIClient);

    // ---- saved bar layouts ----
    // Profile sections "<name>-Summary" and "<name>-Bar<n>". Loading makes this frame the thread's main
    // window when it has none; a damaged layout, or bars sharing an id, give FALSE and leave the layout.
    virtual BOOL LoadBarState(LPCTSTR lpszProfileName) { return LoadBarStateFrom(lpszProfileName, TRUE); }
    virtual BOOL SaveBarState(LPCTSTR lpszProfileName) { return SaveBarStateTo(lpszProfileName); }
    // Bars floated inside the main window come back only through this frame's own state (CreateBarState).
    virtual BOOL SetDockState(VXDockState& state) { return ApplyBarState(state); }
    virtual BOOL GetDockState(VXDockState& state) { return CaptureBarState(state); }
    // The archive form of the same layouts.
    BOOL LoadBarState(CArchive& ar) { return LoadBarStateFrom(ar, TRUE); }
    BOOL SaveBarState(CArchive& ar) { return SaveBarStateTo(ar); }
    // A VXMDIDockState, which re-creates control-bar MDI children.
    std::unique_ptr<VXDockState> CreateBarState() override;

    // ---- drawn caption ----
    BOOL EnableCustomCaption(BOOL bEnable, BOOL bRedraw = TRUE) { return m_caption.EnableCustomCaption(bEnable, bRedraw); }
    void SetCaptionAlignment(int nAlign, BOOL bRedraw = TRUE) { m_caption.SetCaptionAlignment(nAlign, bRedraw); }
    void RedrawNonClient() { m_caption.RedrawNonClient(); }
    void CalculateCaptionTextRect(CRect& rect) const { m_caption.CalculateCaptionTextRect(rect); }
    VXFrameCaption& GetCaption() { return m_caption; }
    virtual void CreateAppNameFont(CFont& font) { m_caption.VXFrameCaption::CreateAppNameFont(font); }
    virtual void CreateDocNameFont(CFont& font) { m_caption.VXFrameCaption::CreateDocNameFont(font); }
    virtual void DrawCaption() { m_caption.VXFrameCaption::DrawCaption(); }

    // ---- menus and the menu bar ----
    virtual HMENU GetDefaultMenu();
    virtual void SwitchMenu(UINT nIDResource);
    virtual void UpdateMenuBar();
    virtual void RefreshMDIWindowMenu();
    virtual VXMenuBar* GetActiveMenuBar() { return m_pMenuBar; }
    virtual VXWorkspaceManagerEx* CreateWorkspaceManager(LPCTSTR lpszKey, int nStorageMode, CRuntimeClass* pClass,
                                                         BOOL bAppRegistryMRU);
    virtual void OnFrameActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    virtual HMENU GetMenuForResource(UINT nIDResource);
    virtual void OnEnterIdleEx(UINT nWhy, CWnd* pWho);
    // The frame's current menu: the window's, or with a menu bar the one it shows; none without.
    HMENU GetCurrentMenu();
    // The caption buttons the system adds to the window's menu bar for a maximised child are drawn by the
    // frame from now on (called whenever the system may have added them).
    void OwnerDrawCaptionButtons();
    void SetDefaultMenuID(UINT nIDResource);
    // Loads the menus of nCount resource ids (UINT arguments) for the menu bar. FALSE when one fails to load.
    BOOL LoadMenus(int nCount, ...);
    void SetReactivateView(BOOL bReactivate) { m_bReactivateView = bReactivate; }

    CRuntimeClass* m_pDockBarClass;
    CRuntimeClass* m_pControlBarMDIChildClass;
    CPoint m_ptNextMDIFloat;               // MDI-client coordinates of the next bar floated without a place
    CFrameWnd* m_pActiveControlBarChild;   // active in place of the active MDI child
    BOOL m_bReactivateView;
    CMap<UINT, UINT, HMENU, HMENU> m_mapMenus;  // menus loaded for the menu bar; owned
    UINT m_nDefaultMenuID;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnSysColorChange();
    // The status bar's CAP, NUM and SCRL panes show their text only while the lock key is on.
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    afx_msg LRESULT OnBarContextMenu(WPARAM wParam, LPARAM lParam);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnEnterIdle(UINT nWhy, CWnd* pWho);
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetMenu(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    VX_DECLARE_WORKSPACE_HANDLERS()
    DECLARE_MESSAGE_MAP()

private:
    // The active control-bar child or, without one, the active MDI child.
    CFrameWnd* ActiveChild() const;
    // Set while a WM_COMMAND the active child has already routed goes through this frame's own route.
    BOOL m_bChildAsked;
    VXFrameCaptionOf<VXMDIFrameWnd> m_caption;
};
