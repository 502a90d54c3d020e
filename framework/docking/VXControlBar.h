// VXControlBar: the framework's dockable control bar on the class library's CControlBar: extended style
// bits, remembered sizes per docking mode, a row share, unique bar ids, and child windows scaled with the bar.
#pragma once

#include "classlib/win/ControlBar.h"
#include "docking/VXBarBorderGeometry.h"
#include "docking/VXBarGripper.h"

class VXControlBarInfo;
class VXControlBarManager;

// Extended bar styles (m_dwExStyle); the values are kept in saved layouts.
#define CBRS_EX_CONTEXTMENU 0x0001L
#define CBRS_EX_RECORDCHILDREN 0x0002L
#define CBRS_EX_ONEAXISSIZE 0x0004L
#define CBRS_EX_3DBORDERS 0x0008L
#define CBRS_EX_MARGINS 0x0010L
#define CBRS_EX_MDIFLOAT 0x0020L
#define CBRS_EX_FILLCHILD 0x0040L
#define CBRS_EX_OWNROW 0x0080L
#define CBRS_EX_FLAT 0x0100L
#define CBRS_EX_GRIPPER 0x0200L
#define CBRS_EX_HIDEBUTTON 0x0400L
#define CBRS_EX_EXPANDBUTTON 0x0800L
#define CBRS_EX_CUSTOMFLAT 0x1000L

// A recorded child window and its rectangle in the bar's client coordinates; the first entry has no
// window and holds the bar's client rectangle at the time of recording.
struct VXChildPosition {
    HWND hWnd;
    CRect rect;
};

class VXControlBar : public CControlBar {
    DECLARE_DYNCREATE(VXControlBar)

public:
    VXControlBar();
    ~VXControlBar() override;

    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszWindowName, DWORD dwStyle, DWORD dwExStyle, UINT nID,
                        CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, UINT nID, DWORD dwStyle, DWORD dwExStyle,
                          const RECT& rect, CWnd* pParentWnd, CCreateContext* pContext = nullptr);

    static BOOL IsUniqueBarID(CFrameWnd* pFrame, UINT nID);
    static BOOL CheckUniqueBarIDs(CFrameWnd* pFrame);
    static UINT GetUniqueBarID(CFrameWnd* pFrame, UINT nFirstID);
    static BOOL GetOptimizeRedraw() { return s_bOptimizeRedraw; }
    static void SetOptimizeRedraw(BOOL bOptimize) { s_bOptimizeRedraw = bOptimize; }

    void EnableDocking(DWORD dwDockStyle);
    virtual CDockContext* CreateDockContext();

    DWORD GetExBarStyle() const { return m_dwExStyle; }
    virtual void SetExBarStyle(DWORD dwExStyle, BOOL bRedraw = TRUE);
    virtual void ModifyExBarStyle(DWORD dwRemove, DWORD dwAdd, BOOL bRedraw = TRUE);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD nMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DoPaint(CDC* pDC) override;
    void DrawBorders(CDC* pDC, CRect& rect) override;
    // Paints the gripper band (two raised lines and the gadgets) of a docked bar inside rect.
    virtual void DrawGripper(CDC* pDC, const CRect& rect);
    VXGripperMetrics GripperMetrics(BOOL bHorz) const;
    virtual void GetInsideRect(CRect& rect) const;
    void CalcInsideRect(CRect& rect, BOOL bHorz) const override { CalcInsideRect(rect, bHorz, TRUE); }
    void CalcInsideRect(CRect& rect, BOOL bHorz, BOOL bVertGripper) const;
    virtual void AdjustRectForGripper(CRect& rect, BOOL bHorz) const;
    // Paints the non-client area: the borders, then the background of what the borders leave.
    void EraseNonClient();

    void RecordChildPositions();
    void FreeChildPositions();
    const CArray<VXChildPosition, const VXChildPosition&>* GetChildPositions() const { return m_pChildPositions; }

    // Saved layouts: the class library's record part, then with a VXControlBarInfo the framework's
    // settings, the class name, the window name, the manager's type id and the bar's extra state.
    void GetBarInfo(CControlBarInfo* pInfo) override;
    // Takes the record back; a stored style cannot change whether the bar sizes dynamically or fixed.
    void SetBarInfo(CControlBarInfo* pInfo, CFrameWnd* pFrameWnd) override;
    virtual void GetBarInfoEx(VXControlBarInfo* /*pInfo*/) {}
    virtual void SetBarInfoEx(VXControlBarInfo* /*pInfo*/, CFrameWnd* /*pFrameWnd*/) {}

    // Frame hooks around docking and floating.
    virtual void OnBarBeginDock() { OnBarStateChanging(); }
    virtual void OnBarStateChanging() {}
    virtual void OnBarEndDock() {}
    virtual void OnBarBeginFloat() { OnBarFloatChanging(); }
    virtual void OnBarFloatChanging() {}
    virtual void OnBarEndFloat() {}
    virtual void OnBarBeginMDIFloat() { OnBarMDIFloatChanging(); }
    virtual void OnBarMDIFloatChanging() {}
    virtual void OnBarEndMDIFloat() {}
    virtual BOOL CanHide() { return TRUE; }
    virtual BOOL CanExpand() { return TRUE; }

    BOOL IsHorzDocked() const;

    // Where the bar sits (VXControlBarDocking.cpp).
    // TRUE when the bar (or, for a dock bar, the dock bar itself) lives in a control-bar MDI child.
    BOOL IsDockedInMDIChild() const;
    // Row and column among the visible bars of its VXDockBar, with the dock bar's id, the bar's share and
    // the row's thickness; FALSE when the bar sits in no VXDockBar or is hidden.
    BOOL GetDockPosition(int& nRow, int& nCol, UINT& nDockBarID, float& fPctWidth);
    BOOL GetDockPosition(int& nRow, int& nCol, UINT& nDockBarID, float& fPctWidth, int& nRowThickness);

    // The expand gadget's state from the dock bar: expandable unless expanded, enabled unless alone.
    virtual void UpdateExpandButton(BOOL bHorz);
    virtual void DrawExpandButton(CDC* pDC);
    virtual void DrawExpandButtonPressed(CDC* pDC);
    // The expand gadget released over itself: the bar takes its row, or gives it back.
    void OnExpandBar();

    // Gadgets and context menu.
    BOOL OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    virtual void OnExtendContextMenu(CMenu* /*pMenu*/) {}
    // Fills the context menu ("Allow Docking", "Hide", then the bar's and the frame's own items).
    void BuildContextMenu(CMenu& menu);
    void OnHideBar();
    void OnAllowDocking();
    // "Float In Main Window": the drag context moves the bar into an MDI child of the main window or back.
    void OnFloatInMainWindow();

    CSize m_szMRUHorzDock;
    CSize m_szMRUVertDock;
    CSize m_szMRUFloat;
    DWORD m_dwMRUDockingState;
    float m_fPctWidth;
    float m_fSavedPctWidth;
    DWORD m_dwExStyle;
    CRect m_rcMargins;
    VXControlBarManager* m_pManager;
    VXBarGripper m_gripper;
    CRect m_rcHideButton;
    BOOL m_bHideButtonDown;
    CRect m_rcExpandButton;
    BOOL m_bExpandButtonDown;
    BOOL m_bExpandButtonEnabled;
    BOOL m_bCanExpand;
    BOOL m_bExpandButtonHorz;
    CArray<VXChildPosition, const VXChildPosition&>* m_pChildPositions;

    static const CSize s_szDefault;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Origin and usable size of the inside for the gripper or margins; cx, cy in/out.
    CPoint InsideOrigin(int& cx, int& cy) const;
    void ScaleChildren(int cx, int cy, CPoint ptOrigin);
    void FillWithChild(int cx, int cy, CPoint ptOrigin);

    static BOOL s_bOptimizeRedraw;
};
