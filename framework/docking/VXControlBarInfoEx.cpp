// The base extra state of a layout record: nothing to store.
#include "docking/VXControlBarInfoEx.h"

IMPLEMENT_DYNCREATE(VXControlBarInfoEx, CObject)

void VXControlBarInfoEx::SerializeState(CArchive&, VXDockState*) {}

BOOL VXControlBarInfoEx::LoadStateFromTree(VXPersistentTreeNode* pNode)
{
    return pNode != NULL;
}

BOOL VXControlBarInfoEx::LoadStateFromProfile(LPCTSTR, VXDockState*)
{
    return FALSE;
}

BOOL VXControlBarInfoEx::SaveStateToTree(VXPersistentNodePool*, VXPersistentTreeNode* pNode)
{
    return pNode != NULL;
}

BOOL VXControlBarInfoEx::SaveStateToProfile(LPCTSTR)
{
    return FALSE;
}
