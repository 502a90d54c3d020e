// VXWorkspaceManagerEx: the workspace plug-in of a frame. It keeps where workspaces are stored (a key
// path under a registry root and two settings) and receives the workspace commands 43007 to 43039
// before the frame's own inert handlers; what a command does is the virtual OnWorkspaceCommand.
#pragma once

#include "menus/VXWndPlugIn.h"

// The workspace commands.
#define ID_WORKSPACE_NEW 43007
#define ID_WORKSPACE_OPEN 43008
#define ID_WORKSPACE_SAVE 43009
#define ID_WORKSPACE_CLOSE 43012
#define ID_WORKSPACE_SAVEAS 43013
#define ID_WORKSPACE_DELETE 43014
#define ID_WORKSPACE_OPEN_FIRST 43031  // 43031 to 43038: open the n-th listed workspace
#define ID_WORKSPACE_OPEN_LAST 43038
#define ID_WORKSPACE_MANAGER 43039
#define ID_WORKSPACE_FIRST ID_WORKSPACE_NEW
#define ID_WORKSPACE_LAST ID_WORKSPACE_MANAGER

class VXWorkspaceManagerEx : public VXWndPlugIn {
    DECLARE_DYNCREATE(VXWorkspaceManagerEx)

public:
    VXWorkspaceManagerEx();

    // Keeps the key path (with a trailing backslash), the root and the two settings.
    virtual void Configure(LPCTSTR lpszKeyPath, DWORD dwSecond, HKEY hKeyRoot, DWORD dwFourth);
    const CString& GetKeyPath() const { return m_strKeyPath; }
    HKEY GetKeyRoot() const { return m_hKeyRoot; }
    DWORD GetSecondValue() const { return m_dwSecond; }
    DWORD GetFourthValue() const { return m_dwFourth; }
    UINT GetLastCommand() const { return m_nLastCommand; }

protected:
    // One workspace command (43007 to 43039); the base only notes it as the last command received.
    virtual void OnWorkspaceCommand(UINT nID);
    // The command's enabled state; the base keeps every workspace command enabled.
    virtual void OnUpdateWorkspaceCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CString m_strKeyPath;
    HKEY m_hKeyRoot;
    DWORD m_dwSecond;
    DWORD m_dwFourth;
    UINT m_nLastCommand;
};
