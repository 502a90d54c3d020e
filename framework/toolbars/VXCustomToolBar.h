// VXCustomToolBar: a dockable toolbar that keeps its buttons as objects of their own (VXToolBarButton),
// creates them from command ids (standard buttons, or classes named in a button map), paints them through
// shared drawing resources, routes clicks to them and sends their commands to its owner, raises the button
// under the pointer in the flat look and updates the buttons' states from the command-UI mechanism.
// It owns an image store of its own until a toolbar manager hands it the manager's.
#pragma once

#include "docking/VXControlBar.h"
#include "toolbars/VXBmpMgr.h"
#include "toolbars/VXToolBarButton.h"

#include <vector>

class VXReBar;
class VXToolBarDrawContext;
struct VXBarMetrics;

// Set while a button is dragged with Alt held: shared by all bars, it keeps them from hot tracking.
extern BOOL g_bAltDrag;
// "WM_NODELAYHIDE", registered at start-up: a bar posts it to itself to hide at once.
extern const UINT g_nNoDelayHideMessage;

// One entry of a button map (a table ended by an entry whose class is null): the class to create for a
// command id, the style to give the new button and five values for its initialisation.
struct VXButtonMapEntry {
    const VXButtonClass* pButtonClass;
    UINT nID;
    DWORD dwStyle;
    DWORD_PTR params[5];
};

// Notification codes a bar passes to its manager.
constexpr int VXBAR_SHOWN = 0;
constexpr int VXBAR_HIDDEN = 1;
constexpr int VXBAR_CREATED = 2;
constexpr int VXBAR_DESTROYED = 3;
constexpr int VXBAR_SELECTIONCHANGED = 4;

// Control ids of the toolbars a user makes; the menu bar has the id after them.
constexpr UINT VX_FIRST_USER_BAR_ID = 0xE820;
constexpr UINT VX_LAST_USER_BAR_ID = 0xE8FE;
constexpr UINT VX_MENUBAR_ID = 0xE8FF;
// The hot-tracking timer of the flat look.
constexpr UINT_PTR kHotTrackTimerID = 0xE002;

class VXCustomToolBar : public VXControlBar {
    DECLARE_DYNCREATE(VXCustomToolBar)

public:
    VXCustomToolBar();
    ~VXCustomToolBar() override;

    // ---- creation ----
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszTitle = nullptr);
    // Stores the bar-style bits, creates the window with an empty rectangle, tells the manager (code 2),
    // then sets the extended bar style (0x4 added) and marks the cached layout sizes dirty.
    virtual BOOL CreateEx(DWORD dwExBarStyle, CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszTitle = nullptr);
    BOOL CreateEx(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, UINT nID, DWORD dwStyle, DWORD dwExStyle,
                  const RECT& rect, CWnd* pParentWnd, CCreateContext* pContext = nullptr) override;
    using VXControlBar::Create;

    // ---- buttons ----
    // Replaces the buttons: a separator for each 0, a button for each other id. No layout.
    virtual BOOL SetButtons(const UINT* pIDs, int nCount);
    // Adds a toolbar resource to the image store and takes its buttons; FALSE (buttons untouched) when
    // the resource is missing.
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCE(nIDResource)); }
    BOOL LoadBitmap(UINT nIDBitmap, const UINT* pIDs, int nCount);
    virtual BOOL InsertButton(int nIndex, UINT nID, BOOL bSeparator = FALSE, BOOL bNoUpdate = FALSE);
    // FALSE when no button remains (or the index is outside the list); an emptied user toolbar destroys itself.
    virtual BOOL RemoveButton(int nIndex, BOOL bNoUpdate = FALSE);
    virtual void RemoveAllButtons();
    // The buttons a bar of its own kind resets to (the menu bar's menus); other bars are reset from their
    // manager's default lists, so here nothing changes.
    virtual void ResetButtons(BOOL /*bNoRelayout*/) {}
    // A new button for the id (its class from the button maps, else standard), owned by pOwner or this bar,
    // not added to any list.
    virtual VXToolBarButton* CreateButton(UINT nID, VXCustomToolBar* pOwner = nullptr);
    virtual VXToolBarButton* CreateSeparator(VXCustomToolBar* pOwner = nullptr);

    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    VXToolBarButton* GetButton(int nIndex) const;
    int CommandToIndex(UINT nID) const;
    int ButtonToIndex(const VXToolBarButton* pButton) const;
    UINT GetItemID(int nIndex) const { return GetButton(nIndex)->m_nID; }
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    DWORD GetButtonStyle(int nIndex) const { return GetButton(nIndex)->GetStyle(); }
    // Stores a changed style and repaints that button only.
    void SetButtonStyle(int nIndex, DWORD dwStyle);
    void HideButton(int nIndex, BOOL bHide);
    int GetImageIndex(UINT nID, HBITMAP* phbmStrip = nullptr) const;
    // Applies a style change to the buttons of a command in this bar, or with bAllBars in every
    // customisable bar of this bar's manager (none without a manager).
    void ModifyCommandStyle(UINT nID, int nMode, const VXStyleChange& change, BOOL bAllBars);
    // The command state of one button from the owner frame (or parent frame).
    virtual void UpdateButton(int nIndex);
    virtual int HitTest(CPoint point) const;

    // ---- images, maps, manager ----
    void SetBmpMgr(VXBmpMgr* pBmpMgr);
    VXBmpMgr* GetBmpMgr() const { return m_pBmpMgr; }
    void RecalcButtonSizes();
    // Height of the face bitmap: the button height of the store's image size, or a taller button's.
    int GetButtonHeight() const;
    void SetButtonMap(const VXButtonMapEntry* pMap);
    const VXButtonMapEntry* GetButtonMap() const { return m_pButtonMap; }
    void SetManager(VXControlBarManager* pManager) { m_pManager = pManager; }
    void NotifyManager(int nCode);

    // ---- look ----
    virtual HFONT GetDefaultFont() { return m_hFont; }
    virtual HFONT GetTextFont() { return m_hFont; }
    virtual BOOL IsCoolLook() const { return (m_dwExStyle & CBRS_EX_FLAT) != 0; }
    BOOL IsConfigMode() const { return m_bConfigMode; }
    void SetConfigMode(BOOL bConfigMode);

    // ---- customize selection and button drag and drop ----
    // One selection per manager: selecting here clears the manager's other bar's selection.
    void SelectButton(int nIndex, BOOL bRepaint);
    void SelectButton(VXToolBarButton* pButton, BOOL bRepaint);
    void DeselectButton(BOOL bRepaint);
    // Drags the button at the index from (x, y) in client coordinates, copying while Ctrl is held.
    virtual BOOL BeginDrag(int nIndex, int x, int y);
    static BOOL IsCopyKeyDown();
    // The whole drag of a button from (x, y) in pWnd's client coordinates: a move, or a copy, to a place
    // on a bar, to a new floating bar or off all bars. Without a source bar it must be a copy. FALSE when
    // the source bar was left without buttons (an emptied user toolbar is then gone).
    static BOOL DragButton(VXControlBarManager* pManager, VXToolBarButton* pButton, int nIndex, int x, int y,
                           VXCustomToolBar* pSourceBar, CWnd* pWnd, BOOL bCopy);
    // Inserts the dragged button's command where rect (client coordinates) lies. FALSE when the bar that
    // gave up the button was left without buttons.
    virtual BOOL DropButton(CRect rect, VXToolBarButton* pButton, BOOL bCopy, BOOL bNoUpdate);
    virtual BOOL CanAcceptDrop() const { return TRUE; }
    // The customisable bar under a screen point (also through a floating frame), or NULL.
    static VXCustomToolBar* ToolBarFromPoint(CPoint ptScreen);
    // A new user toolbar floating at the screen point with one button for the command, or NULL.
    static VXCustomToolBar* CreateFloatingToolBar(int x, int y, VXToolBarButton* pButton, VXControlBarManager* pManager,
                                                  BOOL bNoSelect);

    // ---- popup tracking and hot tracking ----
    virtual void TrackButtonMenu(VXToolBarButton* pButton, UINT nMenuID, int nSubMenu);
    virtual void SetTrackingButton(int nIndex);
    virtual int GetFirstTrackableButton() const;
    virtual int GetLastTrackableButton() const;
    virtual int GetNextTrackableButton(BOOL bForward) const;
    virtual void EndTracking();
    // While a popup is tracked, a message of the popup's loop (its lParam a screen point): a move onto
    // another trackable button tracks that one, onto any other button ends the popup; a press on the
    // tracked button ends the popup. TRUE when the message was consumed.
    virtual BOOL FilterTrackingMessage(const MSG* pMsg);
    // Raises the button under the pointer (flat look); with bUpdate the bar repaints at once.
    void HotTrack(BOOL bUpdate);

    // Set while a bar sends a button's command or a drop-down notification: shared by all bars.
    static BOOL IsDispatching() { return s_bDispatching; }
    static void SetDispatching(BOOL bDispatching) { s_bDispatching = bDispatching; }
    static BOOL IsAltDragging() { return g_bAltDrag; }

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // ---- saved layouts ----
    // Attaches the title and the button list (hidden buttons too) to the record.
    void GetBarInfoEx(VXControlBarInfo* pInfo) override;
    // Rebuilds the buttons from the record's list; a damaged or missing list leaves them as they are. A
    // command with neither an image nor a button class is left out, and so are separators that would
    // then lead, trail or follow another.
    void SetBarInfoEx(VXControlBarInfo* pInfo, CFrameWnd* pFrameWnd) override;
    // TRUE when a button map (the manager's, else the bar's) names a class for the command.
    BOOL HasButtonClass(UINT nID) const;

    // ---- layout ----
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    // The size for a length and layout mode; positions the buttons (and refreshes the cached size of the
    // docking state) only with LM_COMMIT. Without it, the last committed size of that state.
    virtual CSize CalcLayout(int nLength, DWORD dwMode);
    // Hands the vertical-orientation bits to every button when they change.
    void SetOrientation(DWORD dwVertBits);
    // A full-row bar in a rebar gives its band the new size as the band's minimum child size.
    virtual void UpdateReBarBand(VXReBar* pReBar, CSize size);
    // The rebar hosting the bar as a band, or NULL.
    VXReBar* GetReBar() const;

    // ---- the bar in its frame ----
    // In customize mode a floating bar asked to hide goes at once (through "WM_NODELAYHIDE") rather than
    // at the next idle layout.
    void DelayShow(BOOL bShow) override;
    // The buttons are told the new style.
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;
    // With the hide gadget the gripper takes 2 pixels more.
    void AdjustRectForGripper(CRect& rect, BOOL bHorz) const override;
    // A bar that cannot dock takes its parent's width, or with a vertical alignment or side border its
    // parent's height; it stays where it is.
    virtual void FitToParent();

    BOOL OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    // ---- painting ----
    void DoPaint(CDC* pDC) override;
    void DrawBorders(CDC* pDC, CRect& rect) override;

    VXBmpMgr* m_pBmpMgr;  // one reference held
    int m_nSepWidth;
    int m_nCurButton;
    int m_nHotButton;
    int m_nTrackButton;
    BOOL m_bConfigMode;
    VXToolBarDrawContext* m_pDrawContext;
    DWORD m_dwOrientation;
    BOOL m_bFloatSizeDirty;
    BOOL m_bHorzSizeDirty;
    BOOL m_bVertSizeDirty;
    CSize m_szHorzDock;
    CSize m_szVertDock;
    CSize m_szFloat;
    DWORD m_dwBarFlags;
    HFONT m_hFont;
    const VXButtonMapEntry* m_pButtonMap;
    VXButtonMapEntry* m_pOwnedButtonMap;
    int m_nMaxButtonWidth;
    std::vector<VXToolBarButton*> m_buttons;

protected:
    // The drawing resources for a paint: the bar's own, else the manager's, else made for the bar.
    VXToolBarDrawContext* GetDrawContext();
    // The customisable bars sharing this bar's manager (this bar alone without one).
    std::vector<VXCustomToolBar*> ManagerBars();
    VXToolBarButton* CreateFromMap(const VXButtonMapEntry* pMap, UINT nID);
    // TRUE when this bar holds its manager's customize selection.
    BOOL HoldsSelection() const;
    // The drop row of a rectangle: first and last button (trailing separators left out).
    void FindDropRow(const CRect& rect, const CRect& rcInside, int& nFirst, int& nLast) const;
    // A small sideways push of the selected button adds or removes the separator beside it. TRUE: handled.
    BOOL NudgeSeparator(const CRect& rect, int nFirst, int nLast, BOOL bCopy, BOOL bNoUpdate);
    // A press on a button in customize mode or with Alt held: its drag (the bar may be gone afterwards).
    void DragFromPress(int nIndex, CPoint point);
    // Where in the row a rectangle drops.
    int DropPosition(const CRect& rect, const CRect& rcInside, int nFirst, int nLast) const;
    // TRUE when the bar's manager is a toolbar manager in customize mode.
    BOOL IsManagerConfigMode() const;
    // Recalculates the parent frame's layout and repaints the bar at once.
    void RefreshAfterChange();
    // The length a bar filling a whole row of its dock side takes.
    int FullRowLength(int nLength, DWORD dwMode) const;
    void CommitLayout(int nLength, DWORD dwMode, const VXBarMetrics& metrics, const CRect& rcInside,
                      CSize sizeBorder);
    void StoreLayoutSize(CSize size, DWORD dwMode);

    // Presses a button under the mouse: its command state first, then its own mouse-down; a button that
    // wants the mouse gets the capture and the owner shows the command's prompt.
    BOOL PressButton(int nIndex, CPoint point);
    void SendToOwner(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnNoDelayHide(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnAddButtons(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteButton(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static BOOL s_bDispatching;
};
