// VXMenuBar: a customisable toolbar that stands in for a frame's menu. Its buttons are text buttons, one for
// every top-level popup of all the frame's menus (the button map of SetMenus, or the toolbar manager's of
// LoadMenuBar); switching menus only shows and hides them by the menus' bits. The popups open through the
// frame's menu-bar feature (VXMenuBarFeature), which the buttons reach with their menu notifications.
// VXMDIMenuBar adds the icon and the minimise, restore and close buttons of a maximised MDI child.
#pragma once

#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXMenuButtonMap.h"

#include <array>

class CMDIChildWnd;
class VXMDIFrameButtons;
class VXMDIIconButton;

class VXMenuBar : public VXCustomToolBar {
    DECLARE_DYNAMIC(VXMenuBar)

public:
    VXMenuBar();
    ~VXMenuBar() override;

    // The menu resource id of the framework's control-bar MDI child frames.
    static const UINT kControlBarChildMenuID = 20514;

    // The bar takes a dock row of its own and hides in place.
    BOOL CreateEx(DWORD dwExBarStyle, CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszTitle = nullptr) override;
    BOOL CreateEx(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, UINT nID, DWORD dwStyle, DWORD dwExStyle,
                  const RECT& rect, CWnd* pParentWnd, CCreateContext* pContext = nullptr) override;
    using VXCustomToolBar::Create;

    // Builds a new button map from the menu resources (labels and menu bits anew, see VXBuildMenuButtonMap)
    // and makes its entries the bar's buttons. FALSE (the buttons as they were) when the menus have no popup.
    virtual BOOL SetMenus(int nCount, UINT nFirstID, ...);
    BOOL SetMenusFrom(int nCount, const UINT* pIDs);
    // Shows exactly the menu buttons whose menu bit is in the mask; with bRedraw the frame lays out and the
    // bar repaints at once.
    virtual void SetMenu(DWORD dwMask, BOOL bRedraw);
    // Shows the menu of the resource id by its bit and remembers the id. The control-bar child frames' id
    // without a bit shows the main frame's menu under its own id. Any other id not given is asserted and
    // refused, and so (without an assertion) is a menu beyond the 32 the bar takes: FALSE, nothing changes.
    BOOL SwitchMenu(UINT nIDResource);
    // The buttons anew: the manager's menu-bar buttons (the user's customised bar), else the bar's own map;
    // then the shown menus again. Unless told not to, the frame lays out and the bar repaints.
    void ResetButtons(BOOL bNoRelayout) override;
    // The index of the first visible menu button whose mnemonic is the character (lower-cased), or -1.
    virtual int FindMnemonic(TCHAR ch) const;

    // The toolbar's insertion, then the shown mask again (a button of a hidden menu stays hidden).
    BOOL InsertButton(int nIndex, UINT nID, BOOL bSeparator = FALSE, BOOL bNoUpdate = FALSE) override;
    HFONT GetTextFont() override { return m_hMenuFont; }
    BOOL IsCoolLook() const override { return TRUE; }
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    // Becoming floating marks the floating frame's close box for removal at the next layout.
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;

    // For the tracker: the next or previous menu button's popup (1 forward), the system menu past the ends.
    void ProdMenu(int nDirection);
    // For the tracker: ends any button's tracking and asks the owner for the frame's system menu.
    void DropSystemMenu();

    DWORD GetShownMenuBits() const { return m_dwShownMenuBits; }
    UINT GetCurrentMenuID() const { return m_nCurrentMenuId; }
    // The bit of a menu: the bar's own (SetMenus, SetMenuBarMap), else its toolbar manager's (LoadMenuBar).
    BOOL GetMenuBit(UINT nIDResource, DWORD& dwBit) const;
    const VXButtonMapEntry* GetMenuButtonMap() const { return m_pOwnedButtonMap; }
    VXMenuBitMap& MenuBits() { return m_menuBits; }
    // The label of a menu button, or empty for any other button.
    CString GetButtonLabel(int nIndex) const;

protected:
    void RemoveFloatSysMenu();
    void MakeMenuFont();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    DECLARE_MESSAGE_MAP()

    VXMenuBitMap m_menuBits;
    VXMenuButtonLabels m_menuTexts;
    BOOL m_bRemoveFloatSysMenu;
    HFONT m_hMenuFont;  // owned
    DWORD m_dwShownMenuBits;
    UINT m_nCurrentMenuId;
};

class VXMDIMenuBar : public VXMenuBar {
    DECLARE_DYNAMIC(VXMDIMenuBar)

public:
    VXMDIMenuBar();
    ~VXMDIMenuBar() override;

    // Shows the child's icon first and its frame buttons last while an active MDI child is maximised and
    // has a system menu (unless bHide); hides both otherwise. TRUE when anything changed.
    virtual BOOL UpdateMDIButtons(BOOL bHide);
    void SetMenuAndButtons(DWORD dwMask);

    BOOL SetButtons(const UINT* pIDs, int nCount) override;
    void RemoveAllButtons() override;
    void ResetButtons(BOOL bNoRelayout) override;
    BOOL DropButton(CRect rect, VXToolBarButton* pButton, BOOL bCopy, BOOL bNoUpdate) override;
    void GetBarInfoEx(VXControlBarInfo* pInfo) override;
    void SetBarInfoEx(VXControlBarInfo* pInfo, CFrameWnd* pFrameWnd) override;

    VXMDIIconButton& IconButton() { return *m_pIconButton; }
    VXMDIFrameButtons& FrameButtons() { return *m_pFrameButtons; }
    // The active MDI child when it is maximised, else null.
    CMDIChildWnd* MaximisedChild() const;

protected:
    // Takes the two buttons out of the list; AttachMDIButtons puts the icon first and the frame buttons
    // last (moving them there when they are in the list), keeping the selection on its button.
    void DetachMDIButtons();
    void AttachMDIButtons();
    // The icon and the frame buttons, in that order, as toolbar buttons.
    std::array<VXToolBarButton*, 2> MDIButtons() const;

    VXMDIIconButton* m_pIconButton;      // owned, never in a saved list
    VXMDIFrameButtons* m_pFrameButtons;  // owned, never in a saved list
};
