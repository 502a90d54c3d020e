// VXFrameWnd: the framework's single-document frame. It docks bars into the framework's dock bars and
// floating frames, lets window plug-ins see its messages and commands first, can show a menu bar, shares
// the workspace manager of a framework frame it sits in, draws its own caption on request (posting its
// non-client repaints) and loads from resources that need not include a menu.
#pragma once

#include "frames/VXFrameCaption.h"
#include "frames/VXFrameDockSite.h"
#include "frames/VXFramePlugIns.h"

class VXFrameWnd : public CFrameWnd, public VXFrameDockSite, public VXFramePlugIns {
    DECLARE_DYNCREATE(VXFrameWnd)

public:
    VXFrameWnd();
    ~VXFrameWnd() override;

    // ---- class-library overrides ----
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Title, icon class, accelerators and (only when the resource exists) the menu of the id.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    virtual void OnSetPreviewMode(BOOL bPreview, void* pState);
    // The plug-in is deleted just before the window goes.
    BOOL DestroyWindow() override;

    // ---- docking ----
    void EnableDocking(DWORD dwDockStyle);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    void DockControlBarToDockBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = NULL) override;
    CControlBar* GetMenuBarObject() override;
    void ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = NULL) override;
    virtual CDockBar* CreateDockBar();
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP) override;
    virtual void DockControlBarEx(CControlBar* pBar, UINT nDockBarID, int nCol, int nRow, float fShare, int nLength);

    // ---- saved bar layouts ----
    // As the MDI frame's, except that loading makes this frame the thread's main window (when it has none)
    // only once the layout has been read. Bars never float in MDI children here: such records are dropped.
    virtual BOOL LoadBarState(LPCTSTR lpszProfileName) { return LoadBarStateFrom(lpszProfileName, FALSE); }
    virtual BOOL SaveBarState(LPCTSTR lpszProfileName) { return SaveBarStateTo(lpszProfileName); }
    virtual BOOL SetDockState(VXDockState& state) { return ApplyBarState(state); }
    virtual BOOL GetDockState(VXDockState& state) { return CaptureBarState(state); }
    BOOL LoadBarState(CArchive& ar) { return LoadBarStateFrom(ar, FALSE); }
    BOOL SaveBarState(CArchive& ar) { return SaveBarStateTo(ar); }

    // ---- drawn caption ----
    BOOL EnableCustomCaption(BOOL bEnable, BOOL bRedraw = TRUE) { return m_caption.EnableCustomCaption(bEnable, bRedraw); }
    void SetCaptionAlignment(int nAlign, BOOL bRedraw = TRUE) { m_caption.SetCaptionAlignment(nAlign, bRedraw); }
    void RedrawNonClient() { m_caption.RedrawNonClient(); }
    void CalculateCaptionTextRect(CRect& rect) const { m_caption.CalculateCaptionTextRect(rect); }
    VXFrameCaption& GetCaption() { return m_caption; }
    // The caption's fonts and drawing, overridable on the frame.
    virtual void CreateAppNameFont(CFont& font) { m_caption.VXFrameCaption::CreateAppNameFont(font); }
    virtual void CreateDocNameFont(CFont& font) { m_caption.VXFrameCaption::CreateDocNameFont(font); }
    virtual void DrawCaption() { m_caption.VXFrameCaption::DrawCaption(); }

    // ---- menus, plug-ins and the workspace manager ----
    // The menu-bar menu when the id is the frame's own, else none.
    virtual HMENU GetMenuForResource(UINT nIDResource);
    // Empty: the frame's activation is the class library's.
    virtual void OnFrameActivate(UINT, CWnd*, BOOL) {}
    virtual void OnEnterIdleEx(UINT nWhy, CWnd* pWho);
    virtual HMENU GetDefaultMenu() { return HasMenuBar() ? m_hMenuBarMenu : m_hMenuDefault; }
    virtual VXWorkspaceManagerEx* CreateWorkspaceManager(LPCTSTR lpszKey, int nStorageMode, CRuntimeClass* pClass,
                                                         BOOL bAppRegistryMRU);
    HMENU GetCurrentMenu();
    void SetDefaultMenuID(UINT nIDResource);

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg void OnSysColorChange();
    // The status bar's CAP, NUM and SCRL panes show their text only while the lock key is on.
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    afx_msg void OnEnterIdle(UINT nWhy, CWnd* pWho);
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    VX_DECLARE_WORKSPACE_HANDLERS()
    DECLARE_MESSAGE_MAP()

private:
    VXFrameCaptionOf<VXFrameWnd> m_caption;
};
