// The base control-bar manager: trivial answers that a derived manager replaces.
#include "docking/VXControlBarManager.h"

IMPLEMENT_DYNAMIC(VXControlBarManager, CObject)

BOOL VXControlBarManager::LoadState(VXPersistentTreeNode* pNode)
{
    // The tree forms check only their node. The profile forms do nothing.
    return pNode != NULL;
}

void VXControlBarManager::LoadState(LPCTSTR) {}

BOOL VXControlBarManager::SaveState(VXPersistentNodePool*, VXPersistentTreeNode* pParent)
{
    return pParent != NULL;
}

void VXControlBarManager::SaveState(LPCTSTR) {}

int VXControlBarManager::GetBarTypeID(CControlBar*)
{
    // Type id 0 is the base answer for every bar.
    return 0;
}

VXControlBarInfoEx* VXControlBarManager::CreateControlBarInfoEx(VXControlBarInfo*)
{
    // With no extra-state object, records store nothing beyond their own values.
    return NULL;
}

CControlBar* VXControlBarManager::CreateControlBar(VXControlBarInfo*)
{
    return NULL;
}
