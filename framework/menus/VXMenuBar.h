// VXMenuBar: a bar that shows a menu's top-level items in place of the frame's own menu, switching
// between the menus of the frame and its child windows by resource id; VXMDIMenuBar adds the icon and
// the minimise, restore and close buttons of a maximised MDI child. A menu bar is no customisable
// toolbar: a saved layout never re-creates one as a toolbar.
#pragma once

#include "docking/VXControlBar.h"

#include <map>
#include <vector>

class VXMenuBar : public VXControlBar {
    DECLARE_DYNCREATE(VXMenuBar)

public:
    VXMenuBar();
    ~VXMenuBar() override;

    // Registers the menu shown for a resource id (not owned; it must outlive the bar's use of it).
    void RegisterMenu(UINT nIDResource, HMENU hMenu);
    // Shows the menu registered for the id, else the menu resource of that id (loaded once, owned), and
    // remembers the id as the current one. FALSE (nothing changes) when there is no such menu.
    virtual BOOL SwitchMenu(UINT nIDResource);
    UINT GetCurrentMenuID() const { return m_nCurrentMenuID; }
    HMENU GetCurrentMenu() const { return m_hCurrentMenu; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CString GetItemText(int nIndex) const { return m_items[nIndex].strText; }
    // An item's rectangle in client coordinates (the texts in one row, after the leading space).
    CRect GetItemRect(int nIndex) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD nMode) override;
    void DoPaint(CDC* pDC) override;

protected:
    struct Item {
        CString strText;  // without the mnemonic ampersands
        HMENU hPopup;     // NULL for a command item
        int cx;
    };
    // Space before the first item; the MDI bar keeps the child's icon there.
    virtual int LeadingWidth() const { return 0; }
    // Space after the last item; the MDI bar keeps the child's buttons there.
    virtual int TrailingWidth() const { return 0; }
    void MeasureItems();
    HFONT MenuFont() const;
    static int TextHeight(HFONT hFont);

    std::map<UINT, HMENU> m_mapRegistered;
    std::map<UINT, HMENU> m_mapLoaded;  // owned
    UINT m_nCurrentMenuID;
    HMENU m_hCurrentMenu;
    std::vector<Item> m_items;
    mutable HFONT m_hFont;  // owned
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

    void DoPaint(CDC* pDC) override;

protected:
    int LeadingWidth() const override;
    int TrailingWidth() const override;

    BOOL m_bChildButtons;
    HICON m_hChildIcon;    // the child's, not owned
    DWORD m_dwChildStyle;  // WS_MINIMIZEBOX and WS_MAXIMIZEBOX of the child
};
