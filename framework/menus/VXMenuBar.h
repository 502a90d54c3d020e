// VXMenuBar: a bar that shows a menu's top-level items in place of the frame's own menu, switching
// between the menus of the frame and its child windows by resource id; VXMDIMenuBar adds the icon and
// the minimise, restore and close buttons of a maximised MDI child. A menu bar is no customisable
// toolbar: a saved layout never re-creates one as a toolbar.
#pragma once

#include "docking/VXControlBar.h"
#include "toolbars/VXMenuButtonMap.h"

#include <map>
#include <vector>

class CMDIChildWnd;

class VXMenuBar : public VXControlBar {
    DECLARE_DYNCREATE(VXMenuBar)

public:
    VXMenuBar();
    ~VXMenuBar() override;

    // A bar holds the menus of at most this many resource ids.
    static const int kMaxMenus = 32;

    // Registers the menu shown for a resource id (not owned; it must outlive the bar's use of it); a null
    // menu forgets the registration. FALSE when the bar already holds kMaxMenus other ids.
    BOOL RegisterMenu(UINT nIDResource, HMENU hMenu);
    // The menu resource id of the framework's control-bar MDI child frames.
    static const UINT kControlBarChildMenuID = 20514;

    // Shows the menu registered for the id, else the menu resource of that id (loaded once, owned), and
    // remembers the id as the current one. The control-bar child frames' id without a menu shows the
    // main frame's menu (the resource id the main frame was loaded from) under its own id. FALSE
    // (nothing changes) when there is no such menu or the bar cannot take another.
    // After SetMenus the id's menu bit is shown instead (SetMenu); an id that was not set is asserted and
    // refused.
    virtual BOOL SwitchMenu(UINT nIDResource);

    // Makes every top-level item of the given menu resources an item of the bar (button map, labels and
    // menu bits anew, see VXBuildMenuButtonMap); which of them show is chosen by menu bits. FALSE (the
    // items as they were) when the menus have no item at all.
    BOOL SetMenus(int nCount, UINT nFirstID, ...);
    BOOL SetMenusFrom(int nCount, const UINT* pIDs);
    // Shows exactly the items of the menus whose bits are in the mask; with bRedraw the frame lays out
    // and the bar repaints at once.
    void SetMenu(DWORD dwMask, BOOL bRedraw);
    DWORD GetShownMenuBits() const { return m_dwShownMenuBits; }
    // The bit SetMenus gave a menu; FALSE when it was not one of them.
    BOOL GetMenuBit(UINT nIDResource, DWORD& dwBit) const;
    const VXButtonMapEntry* GetMenuButtonMap() const { return m_pMenuMap; }
    // The command id of a shown item (from the button map; 0 for a menu not set by SetMenus).
    UINT GetItemCommand(int nIndex) const { return m_items[nIndex].nID; }
    UINT GetCurrentMenuID() const { return m_nCurrentMenuID; }
    HMENU GetCurrentMenu() const { return m_hCurrentMenu; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CString GetItemText(int nIndex) const { return m_items[nIndex].strText; }
    // An item's rectangle in client coordinates (the texts in one row, after the leading space).
    CRect GetItemRect(int nIndex) const;
    // The item at a client point, or -1.
    int HitTest(CPoint point) const;
    // The popup an item opens; null for a command item or no such item.
    HMENU GetItemPopup(int nIndex) const;
    // The first item whose label has the mnemonic (compared lower-cased), or -1.
    int FindMnemonic(TCHAR ch) const;

    // Opens the item's popup under it (VXMenuBarTracker); returns when menu mode ends.
    BOOL TrackItem(int nIndex, BOOL bKeyboard);
    // The item drawn pressed while its popup is open, or -1.
    int GetTrackingItem() const { return m_nTrackingItem; }
    void SetTrackingItem(int nIndex);
    // The frame that owns the popups: the frame the bar docks in, else its top-level frame.
    CWnd* GetHostWnd() const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD nMode) override;
    void DoPaint(CDC* pDC) override;
    // Becoming floating marks the floating frame's close box for removal at the next layout.
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;

protected:
    struct Item {
        CString strText;  // without the mnemonic ampersands
        HMENU hPopup;     // NULL for a command item
        TCHAR chMnemonic; // lower-cased; 0 for none
        int cx;
        UINT nID;         // the button map's command id; 0 without SetMenus
    };
    // Space before the first item; the MDI bar keeps the child's icon there.
    virtual int LeadingWidth() const { return 0; }
    // Space after the last item; the MDI bar keeps the child's buttons there.
    virtual int TrailingWidth() const { return 0; }
    // A click on the bar away from its items; TRUE when the bar acted on it.
    virtual BOOL OnClickBesideItems(CPoint) { return FALSE; }
    // Appends an item (its label with the mnemonic ampersand) unmeasured.
    void AddItem(const CString& strLabel, HMENU hPopup, UINT nID);
    void MeasureItems();
    BOOL KnowsMenu(UINT nIDResource) const;
    // The registered or already loaded menu of the id, else its menu resource loaded now; null for none.
    HMENU FindMenu(UINT nIDResource);
    int MenuCount() const;
    void RemoveFloatSysMenu();
    BOOL SwitchMenuByBit(UINT nIDResource);
    // The items of the shown menus, in button-map order.
    void ShowMenuItems();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    DECLARE_MESSAGE_MAP()
    HFONT MenuFont() const;
    static int TextHeight(HFONT hFont);

    std::map<UINT, HMENU> m_mapRegistered;
    std::map<UINT, HMENU> m_mapLoaded;  // owned
    UINT m_nCurrentMenuID;
    HMENU m_hCurrentMenu;
    std::vector<Item> m_items;
    mutable HFONT m_hFont;  // owned
    int m_nTrackingItem;
    BOOL m_bRemoveFloatSysMenu;  // the bar has just become floating
    VXButtonMapEntry* m_pMenuMap;  // owned; null until SetMenus
    VXMenuButtonLabels m_menuTexts;
    VXMenuBitMap m_menuBits;
    DWORD m_dwShownMenuBits;
};

class VXMDIMenuBar : public VXMenuBar {
    DECLARE_DYNCREATE(VXMDIMenuBar)

public:
    VXMDIMenuBar();

    // Refreshes the child's icon and buttons: hidden with bHide or without an active maximised child that
    // has a system menu, else following the child's icon and its minimise and maximise styles. TRUE when
    // anything shown changed.
    virtual BOOL UpdateChildButtons(BOOL bHide);
    BOOL HasChildButtons() const { return m_bChildButtons; }
    HICON GetChildIcon() const { return m_hChildIcon; }
    DWORD GetChildStyle() const { return m_dwChildStyle; }
    // The minimise, restore and close buttons, right to left from the bar's right end.
    CRect GetChildButtonRect(int nButton) const;
    // The button (0 minimise, 1 restore, 2 close) at a client point, or -1; inactive buttons count not
    // (minimise and restore are active with the child's minimise box, close always).
    int ChildButtonHitTest(CPoint point) const;
    CRect GetChildIconRect() const;

    void DoPaint(CDC* pDC) override;

protected:
    int LeadingWidth() const override;
    int TrailingWidth() const override;
    // The child's buttons post their system commands to it; its icon drops its system menu.
    BOOL OnClickBesideItems(CPoint point) override;
    CMDIChildWnd* ActiveChild() const;

    BOOL m_bChildButtons;
    HICON m_hChildIcon;    // the child's, not owned
    DWORD m_dwChildStyle;  // WS_MINIMIZEBOX and WS_MAXIMIZEBOX of the child
};
