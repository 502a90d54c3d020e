// VXWorkspaceManagerEx: the storage settings and the workspace command range.
#include "workspace/VXWorkspaceManagerEx.h"

IMPLEMENT_DYNCREATE(VXWorkspaceManagerEx, VXWndPlugIn)

BEGIN_MESSAGE_MAP(VXWorkspaceManagerEx, VXWndPlugIn)
    ON_COMMAND_RANGE(ID_WORKSPACE_FIRST, ID_WORKSPACE_LAST, OnWorkspaceCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WORKSPACE_FIRST, ID_WORKSPACE_LAST, OnUpdateWorkspaceCommand)
END_MESSAGE_MAP()

VXWorkspaceManagerEx::VXWorkspaceManagerEx()
    : m_hKeyRoot(HKEY_CURRENT_USER), m_dwSecond(0), m_dwFourth(0), m_nLastCommand(0)
{
}

void VXWorkspaceManagerEx::Configure(LPCTSTR lpszKeyPath, DWORD dwSecond, HKEY hKeyRoot, DWORD dwFourth)
{
    m_strKeyPath = lpszKeyPath ? lpszKeyPath : "";
    if (m_strKeyPath.IsEmpty() || m_strKeyPath[m_strKeyPath.GetLength() - 1] != '\\')
        m_strKeyPath += '\\';
    m_dwSecond = dwSecond;
    m_hKeyRoot = hKeyRoot;
    m_dwFourth = dwFourth;
}

void VXWorkspaceManagerEx::OnWorkspaceCommand(UINT nID)
{
    m_nLastCommand = nID;
}

void VXWorkspaceManagerEx::OnUpdateWorkspaceCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
