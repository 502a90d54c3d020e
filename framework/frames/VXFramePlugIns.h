// VXFramePlugIns: what the framework's two frames do alike with the window plug-ins: the menu-bar feature
// or bitmap-menu plug-in that sees the frame's messages and commands first, the bitmap images of menus,
// the workspace manager, the menu bar's menus, and the checks made while toolbars are customised.
// A frame derives from it beside its class-library frame and calls it from its own operations.
#pragma once

#include "classlib/win/FrameWnd.h"
#include "workspace/VXWorkspaceManagerEx.h"

class VXBmpMenuPlugIn;
class VXControlBarManager;
class VXMenuBar;
class VXWndPlugIn;

// Without a workspace manager the frames keep the workspace commands enabled and inert: these handlers,
// declared in the class and entered in its message map.
#define VX_DECLARE_WORKSPACE_HANDLERS()                                       \
    afx_msg BOOL OnWorkspaceCommandRange(UINT) { return TRUE; }               \
    afx_msg void OnWorkspaceCommand() {}                                      \
    afx_msg void OnUpdateWorkspaceCommand(CCmdUI*) {}
#define VX_ON_WORKSPACE_COMMANDS()                                                            \
    ON_COMMAND_EX_RANGE(ID_WORKSPACE_OPEN_FIRST, ID_WORKSPACE_MANAGER, OnWorkspaceCommandRange) \
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_OPEN_FIRST, OnUpdateWorkspaceCommand)                   \
    ON_COMMAND(ID_WORKSPACE_NEW, OnWorkspaceCommand)                                          \
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_NEW, OnUpdateWorkspaceCommand)                          \
    ON_COMMAND(ID_WORKSPACE_OPEN, OnWorkspaceCommand)                                         \
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_OPEN, OnUpdateWorkspaceCommand)                         \
    ON_COMMAND(ID_WORKSPACE_SAVEAS, OnWorkspaceCommand)                                       \
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_SAVEAS, OnUpdateWorkspaceCommand)                       \
    ON_COMMAND(ID_WORKSPACE_DELETE, OnWorkspaceCommand)                                       \
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_DELETE, OnUpdateWorkspaceCommand)                       \
    ON_COMMAND(ID_WORKSPACE_CLOSE, OnWorkspaceCommand)                                        \
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_CLOSE, OnUpdateWorkspaceCommand)                        \
    ON_COMMAND(ID_WORKSPACE_SAVE, OnWorkspaceCommand)                                         \
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_SAVE, OnUpdateWorkspaceCommand)

// The registered message with which a menu bar asks its frame for a popup (wParam resource id, lParam
// position); one number for every window that registers the name.
UINT VXGetMenuMessage();

class VXFramePlugIns {
public:
    explicit VXFramePlugIns(CFrameWnd* pFrame);
    virtual ~VXFramePlugIns();
    VXFramePlugIns(const VXFramePlugIns&) = delete;
    VXFramePlugIns& operator=(const VXFramePlugIns&) = delete;

    BOOL HasMenuBar() const { return m_pMenuBar != NULL; }
    VXMenuBar* GetMenuBar() const { return m_pMenuBar; }
    // Takes effect only before the frame is created.
    void EnableBitmapMenus(BOOL bEnable, BOOL bOption)
    {
        m_bBitmapMenus = bEnable;
        m_bBitmapMenusOption = bOption;
    }
    // Menu images from toolbar or bitmap resources; need bitmap menus and the bitmap-menu plug-in.
    BOOL AddToolBarResource(LPCTSTR lpszName);
    BOOL AddToolBarResourceID(UINT nID);
    BOOL AddBitmapResource(LPCTSTR lpszName, const UINT* pCmdIDs, int nCount);
    BOOL AddBitmapResourceID(UINT nID, const UINT* pCmdIDs, int nCount);
    BOOL AddBitmapHandle(HBITMAP hBitmap, const UINT* pCmdIDs, int nCount);
    // The plug-in when it draws bitmap menus, else none.
    VXBmpMenuPlugIn* GetBmpMenuPlugIn() const;

    // TRUE while the manager is a toolbar manager whose user customises the toolbars.
    static BOOL IsConfigMode(VXControlBarManager* pManager);

    VXWndPlugIn* m_pPlugIn;  // the menu-bar feature or the bitmap-menu plug-in; owned
    BOOL m_bBitmapMenus;
    BOOL m_bBitmapMenusOption;  // kept with the flag; not read by the frames
    VXMenuBar* m_pMenuBar;      // the frame shows this menu bar instead of a menu; not owned
    HMENU m_hMenuBarMenu;       // the frame's own menu, loaded for the menu bar; owned
    UINT m_nFrameMenuID;        // the resource id the frame was loaded from
    VXWorkspaceManagerEx* m_pWorkspacePlugIn;  // owned

protected:
    // The plug-in of a frame being created: the menu-bar feature with a menu bar, else the bitmap-menu
    // plug-in when bitmap menus are on; with bitmap menus it shares a toolbar manager's images.
    void AttachPlugIns(VXControlBarManager* pManager);
    // Before the frame's own handling: TRUE when the plug-in stopped the routing (*pResult its
    // answer).
    BOOL PlugInWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // After the frame's own handling: a popup about to show gets its images.
    void PlugInAfterWndMsg(UINT message, WPARAM wParam, LPARAM lParam);
    // The plug-in's translation, then SC_CLOSE swallowed while toolbars are customised. TRUE: consumed.
    BOOL PlugInPreTranslate(MSG* pMsg, VXControlBarManager* pManager);
    // A command offered to the workspace manager: TRUE when it stopped the routing (*pbResult its
    // answer); the flag is cleared again.
    static BOOL WorkspaceCmdMsg(VXWorkspaceManagerEx* pManager, UINT nID, int nCode, void* pExtra,
                                AFX_CMDHANDLERINFO* pHandlerInfo, BOOL* pbResult);
    // Creates, configures and attaches the frame's workspace manager of the class; none for no class or a
    // failed attach (the object is then deleted). A frame has one at most.
    VXWorkspaceManagerEx* CreateWorkspaceManagerOf(LPCTSTR lpszKey, int nStorageMode, CRuntimeClass* pClass,
                                                   BOOL bAppRegistryMRU);
    void DeletePlugIn();
    // While toolbars are customised in a dialog, a pending layout of the frame is done at once, so that
    // changed bars show while the dialog is open.
    void LayOutWhileCustomising(UINT nWhy, VXControlBarManager* pManager);
    // The popup at nPos of the menu, or none (the answer to the menu bar's registered message).
    static LRESULT PopupOf(HMENU hMenu, int nPos);

private:
    CFrameWnd* m_pHost;
};
