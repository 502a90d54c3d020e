// VXToolBarManager: the control-bar manager of frames with customisable toolbars. It describes the default
// toolbars and creates them (and the frame's menu bar) on first use, makes user toolbars on demand, keeps
// the image store and drawing resources all its bars share, holds the global settings (tooltips, fly-by
// help, cool look, large buttons) and saves them, switches customize mode, holds the customize selection,
// and tells the open Toolbars dialog of bar events. Saved layouts re-create its bars through it.
#pragma once

#include "docking/VXControlBarManager.h"
#include "toolbars/VXBmpMgr.h"
#include "toolbars/VXMenuButtonMap.h"
#include "toolbars/VXToolBarDrawContext.h"

#include <memory>
#include <vector>

struct VXButtonMapEntry;
class VXCustomToolBar;
struct VXStyleChange;

// While a toolbar sends the command of a clicked button the record is active and holds the button's screen
// rectangle, so that a command handler can place a popup under the button. Reference counted.
class VXToolBarClickInfo {
public:
    void AddRef() { ++m_nRefCount; }
    void Release()
    {
        if (--m_nRefCount == 0)
            delete this;
    }
    int m_nRefCount = 1;
    CRect m_rect;
    BOOL m_bActive = FALSE;
};

// One default toolbar of the application: its id, title, buttons (0 a separator; the list is not copied)
// and where it goes when the manager creates it.
struct VXDefaultToolBarInfo {
    UINT nID;
    CString strTitle;
    int nCount;
    const UINT* pIDs;
    DWORD dwDockStyle;  // CBRS_ALIGN bits the bar may dock to
    UINT nDockBarID;    // the side it docks to
    UINT nDockBesideID;  // the default toolbar it docks beside, or 0
    BOOL bDocked;        // FALSE: floats after creation
    BOOL bVisible;
};

// The registered message a manager sends its notify windows: wParam the bar's id, lParam the code.
UINT VXBarNotifyMessage();

class VXToolBarManager : public VXControlBarManager {
    DECLARE_DYNAMIC(VXToolBarManager)

public:
    // Type ids stored in saved layouts.
    static constexpr int kCustomToolBarTypeID = 14946;
    static constexpr int kMenuBarTypeID = 14947;
    // Ids the class library keeps for its own bars; default toolbars may not use them.
    static constexpr UINT kFirstReservedID = 0xE800;
    static constexpr UINT kLastReservedID = 0xE81F;
    // Extended bar style of the cool look.
    static constexpr DWORD kCoolLookBits = 0x300;

    VXToolBarManager();
    explicit VXToolBarManager(CFrameWnd* pFrameWnd, CWnd* pOwnerWnd = nullptr);
    ~VXToolBarManager() override;

    // ---- default toolbars and the menu bar ----
    void DefineToolBar(UINT nID, LPCTSTR lpszTitle, int nCount, const UINT* pIDs, DWORD dwDockStyle, UINT nDockBarID,
                       UINT nDockBesideID, BOOL bDocked, BOOL bVisible);
    // The ids of a toolbar resource (separators kept); FALSE when the resource cannot be read.
    BOOL DefineToolBarFromResource(UINT nID, LPCTSTR lpszTitle, UINT nIDResource, DWORD dwDockStyle,
                                   UINT nDockBarID, UINT nDockBesideID, BOOL bDocked, BOOL bVisible);
    BOOL GetDefaultToolBarButtons(UINT nID, int& nCount, const UINT*& pIDs) const;
    int GetDefaultToolBarCount() const { return static_cast<int>(m_defaultToolBars.size()); }
    void SetMenuBarButtons(int nCount, const UINT* pIDs);
    void GetMenuBarButtons(int& nCount, const UINT*& pIDs) const
    {
        nCount = m_nMenuBarIds;
        pIDs = m_pMenuBarIds;
    }

    // The menu bar's default buttons from menu resources: the button map built as the menu bar builds it
    // (VXBuildMenuButtonMap), kept as the manager's own map, its command ids the menu bar's defaults.
    // FALSE (asserted) when the frame has no menu bar, FALSE when the menus have no item.
    BOOL LoadMenuBar(int nCount, UINT nFirstID, ...);
    BOOL LoadMenuBarFrom(int nCount, const UINT* pIDs);
    // Replaces the menus' bits by the pairs given.
    struct MenuBarBit {
        UINT nMenuID;
        DWORD dwBit;
    };
    void SetMenuBarMap(const MenuBarBit* pPairs, int nCount);
    const VXMenuBitMap& GetMenuBarBits() const { return m_menuBarBits; }

    // ---- images ----
    BOOL AddToolBar(LPCTSTR lpszSmall, LPCTSTR lpszLarge = nullptr);
    BOOL AddToolBar(UINT nSmall, UINT nLarge = 0);
    BOOL AddBitmap(UINT nSmall, UINT nLarge, const UINT* pIDs, int nCount);
    BOOL AddBitmapHandles(HBITMAP hSmall, HBITMAP hLarge, const UINT* pIDs, int nCount);
    VXBmpMgr* GetBmpMgr() { return m_pBmpMgr; }
    VXToolBarDrawContext* GetDrawContext() { return &m_drawContext; }

    // Button classes by command id for all bars of the manager; the second table is the menu bar's.
    void SetButtonMap(const VXButtonMapEntry* pMap);
    const VXButtonMapEntry* GetButtonMap() const { return m_pButtonMap; }
    const VXButtonMapEntry* GetOwnedButtonMap() const { return m_pOwnedButtonMap; }

    // ---- settings, applied to every bar of the frame when they change ----
    void EnableToolTips(BOOL bEnable);
    void EnableFlyBy(BOOL bEnable);
    void EnableCoolLook(BOOL bEnable, DWORD dwBits = kCoolLookBits);
    void EnableLargeButtons(BOOL bEnable);
    BOOL IsToolTips() const { return m_bToolTips; }
    BOOL IsFlyBy() const { return m_bFlyBy; }
    BOOL IsCoolLook() const { return m_bCoolLook; }
    BOOL IsLargeButtons() const { return m_bLargeButtons; }
    // The window style and extended bar style of the bars the manager creates.
    DWORD GetBarStyle() const;
    DWORD GetExBarStyle() const { return m_bCoolLook ? kCoolLookBits : 0; }

    // ---- customize mode ----
    // Entered while a modal dialog has disabled the frame: the frame is enabled, its other child windows
    // (not control bars) disabled until the mode is left.
    void EnterConfigMode();
    void LeaveConfigMode();
    BOOL IsConfigMode() const { return m_bConfigMode; }
    // Sets the flag alone, as a frame sees it.
    void SetConfigMode(BOOL bConfigMode) { m_bConfigMode = bConfigMode; }
    void SetBarsConfigMode(BOOL bConfigMode);
    BOOL IsBarsConfigMode() const { return m_bBarsInConfigMode; }
    // The open Toolbars dialog or sheet: a drop zone that cancels drags.
    void SetConfigDialog(CWnd* pWnd) { m_pConfigDialog = pWnd; }
    CWnd* GetConfigDialog() const { return m_pConfigDialog; }
    void GetConfigDialogRect(CRect& rect) const;

    // ---- notification ----
    void AddNotifyWnd(CWnd* pWnd);
    void RemoveNotifyWnd(CWnd* pWnd);
    void NotifyBar(UINT nBarID, int nCode);

    // ---- bars ----
    // A new empty user toolbar (the next free id, titled from "ToolBar%d" without a title), or NULL.
    VXCustomToolBar* CreateUserToolBar(LPCTSTR lpszTitle = nullptr);
    virtual CControlBar* ToolBarFromRect(const CRect& rectScreen);
    virtual VXCustomToolBar* FindToolBar(UINT nID);
    virtual void CreateDefaultToolBars();
    virtual void ApplyLargeButtons();
    virtual void AttachToolBars();
    // The frame's bars the manager looks after, in the frame's order: its customisable toolbars and
    // the menu bar.
    std::vector<CControlBar*> GetToolBars() const;
    // The frame's menu-bar object, when the frame has one.
    CControlBar* GetMenuBar() const;
    void ModifyCommandStyle(UINT nID, int nMode, const VXStyleChange& change);

    // ---- the click record ----
    VXToolBarClickInfo* BeginClick()
    {
        m_pClickInfo->AddRef();
        return m_pClickInfo;
    }
    BOOL GetClickRect(CRect& rect) const
    {
        if (m_pClickInfo->m_bActive)
            rect = m_pClickInfo->m_rect;
        return m_pClickInfo->m_bActive;
    }

    // The Toolbars dialog, modal over the frame: IDOK, IDCANCEL or the Customize button's id.
    virtual INT_PTR ShowToolBarsDialog();

    // ---- saved settings and layouts ----
    BOOL LoadState(VXPersistentTreeNode* pNode) override;
    void LoadState(LPCTSTR lpszProfileName) override;
    BOOL SaveState(VXPersistentNodePool* pPool, VXPersistentTreeNode* pParent) override;
    void SaveState(LPCTSTR lpszProfileName) override;
    int GetBarTypeID(CControlBar* pBar) override;
    VXControlBarInfoEx* CreateControlBarInfoEx(VXControlBarInfo* pInfo) override;
    // The bar a saved record names: a customisable toolbar with the record's id, or the frame's menu bar;
    // NULL for other records, for an id the frame already uses, or on failure.
    CControlBar* CreateControlBar(VXControlBarInfo* pInfo) override;

    CArray<HWND, HWND> m_disabledWnds;
    std::vector<VXDefaultToolBarInfo*> m_defaultToolBars;  // owned
    CPtrArray m_notifyWnds;
    CWnd* m_pConfigDialog;
    BOOL m_bConfigMode;
    BOOL m_bBarsInConfigMode;
    BOOL m_bToolTips;
    BOOL m_bFlyBy;
    BOOL m_bCoolLook;
    BOOL m_bLargeButtons;
    const VXButtonMapEntry* m_pButtonMap;
    VXButtonMapEntry* m_pOwnedButtonMap;  // owned
    CControlBar* m_pSelectionBar;         // the bar holding the customize selection, or NULL
    VXToolBarClickInfo* m_pClickInfo;     // one reference held
    UINT* m_pMenuBarIds;                  // owned
    int m_nMenuBarIds;
    VXMenuButtonLabels m_menuBarLabels;  // the owned map's labels
    VXMenuBitMap m_menuBarBits;
    VXBmpMgr* m_pBmpMgr;  // one reference held
    VXToolBarDrawContext m_drawContext;
    CWnd* m_pOwnerWnd;
    CRuntimeClass* m_pToolBarClass;
    std::vector<std::unique_ptr<UINT[]>> m_ownedIdLists;  // id lists read from toolbar resources

protected:
    // A new bar of m_pToolBarClass with the manager's owner, store and this manager, not yet created.
    VXCustomToolBar* NewToolBar();
    // Creates the window of a new bar with the manager's styles, sizes its buttons and lets it dock anywhere.
    BOOL CreateToolBarWindow(VXCustomToolBar* pBar, UINT nID, LPCTSTR lpszTitle);
    BOOL CreateMenuBarWindow(CControlBar* pMenuBar);
    const VXDefaultToolBarInfo* FindDefault(UINT nID) const;
    // The lowest user toolbar id no bar of the frame uses, or 0.
    UINT NextUserToolBarID() const;
    void CreateDefaultToolBar(const VXDefaultToolBarInfo& info);
    void SetBarStyleBit(DWORD dwBit, BOOL bSet);
    void ApplySettings(BOOL bToolTips, BOOL bCoolLook, BOOL bLargeButtons);
};
