// VXWorkspaceManagerEx: the changes of the Workspace Manager dialog applied to the registry. Deleted
// workspaces lose their keys; every renamed tree is read before any is written, written in an order
// that overwrites no key another rename still needs, and its old key goes only once the copy is saved.
#include "workspace/VXWorkspaceManagerEx.h"

#include "utility/VXPersistentStrategy.h"
#include "utility/VXPersistentTree.h"
#include "utility/VXRegistry.h"
#include "workspace/VXWorkspaceNames.h"

#include <memory>
#include <vector>

namespace {

struct PendingRename {
    POSITION posNew;  // the entry of the new list, put back to the old name on failure
    std::unique_ptr<VXPersistentNodePool> pool;
    VXPersistentTreeNode* pRoot = nullptr;
    bool bSaved = false;
    bool bFailed = false;
};

}  // namespace

void VXWorkspaceManagerEx::ApplyManagerChanges(CStringList& oldList, CStringList& newList, CStringList& deletedList)
{
    ASSERT(oldList.GetCount() == newList.GetCount());
    VXRegistry registry;
    if (!registry.Connect(m_hKeyRoot))
        return;
    for (POSITION pos = deletedList.GetHeadPosition(); pos != nullptr;) {
        const CString strName = deletedList.GetNext(pos);
        // A name that is not one key below the manager's key could name the key itself or a list.
        if (VXIsValidWorkspaceKeyName(strName))
            registry.DeleteKey(m_strRegKey + strName, TRUE);
    }

    std::vector<VXWorkspaceRename> renames;
    std::vector<PendingRename> pending;
    POSITION posOld = oldList.GetHeadPosition();
    POSITION posNew = newList.GetHeadPosition();
    while (posOld != nullptr && posNew != nullptr) {
        POSITION posThisNew = posNew;
        const CString strOld = oldList.GetNext(posOld);
        const CString strNew = newList.GetNext(posNew);
        if (strOld == strNew)
            continue;
        PendingRename rename;
        rename.posNew = posThisNew;
        rename.pool = std::make_unique<VXPersistentNodePool>();
        rename.pRoot = rename.pool->AddNode(kRootNodeName, nullptr);
        BOOL bLoaded = FALSE;
        if (VXIsValidWorkspaceKeyName(strOld) && VXIsValidWorkspaceKeyName(strNew) && rename.pRoot) {
            VXPersistentRegStrategy source(m_strRegKey + strOld, m_hKeyRoot);
            bLoaded = rename.pRoot->Load(&source);
        }
        rename.bFailed = !bLoaded;
        if (!bLoaded)
            TRACE("WorkspaceEx: cannot read workspace %s to rename it\n", (LPCTSTR)strOld);
        renames.push_back({strOld, strNew});
        pending.push_back(std::move(rename));
    }

    // A rename whose new key is the old key of a rename that failed would overwrite the kept workspace.
    auto overwritesKept = [&](size_t i) {
        for (size_t j = 0; j < renames.size(); ++j)
            if (j != i && pending[j].bFailed && VXSameKeyName(renames[j].strOld, renames[i].strNew))
                return true;
        return false;
    };
    for (int nIndex : VXRenameWriteOrder(renames)) {
        const size_t i = (size_t)nIndex;
        if (pending[i].bFailed || overwritesKept(i)) {
            pending[i].bFailed = true;
            continue;
        }
        VXPersistentRegStrategy target(m_strRegKey + renames[i].strNew, m_hKeyRoot);
        pending[i].bSaved = pending[i].pRoot->Save(&target) != FALSE;
        if (!pending[i].bSaved) {
            pending[i].bFailed = true;
            TRACE("WorkspaceEx: cannot save workspace %s under %s\n", (LPCTSTR)renames[i].strOld,
                  (LPCTSTR)renames[i].strNew);
        }
    }

    for (size_t i = 0; i < renames.size(); ++i) {
        if (pending[i].bFailed) {
            // The workspace stays where it was, under its old name.
            newList.SetAt(pending[i].posNew, renames[i].strOld);
            continue;
        }
        bool bStillUsed = false;
        for (size_t j = 0; j < renames.size(); ++j)
            if (pending[j].bSaved && VXSameKeyName(renames[j].strNew, renames[i].strOld))
                bStillUsed = true;
        if (!bStillUsed)
            registry.DeleteKey(m_strRegKey + renames[i].strOld, TRUE);
    }

    // Deleted names that the lists still hold unchanged leave both lists.
    posOld = oldList.GetHeadPosition();
    posNew = newList.GetHeadPosition();
    while (posOld != nullptr && posNew != nullptr) {
        POSITION posThisOld = posOld, posThisNew = posNew;
        const CString strOld = oldList.GetNext(posOld);
        const CString strNew = newList.GetNext(posNew);
        if (strOld == strNew && deletedList.Find(strNew) != nullptr) {
            oldList.RemoveAt(posThisOld);
            newList.RemoveAt(posThisNew);
        }
    }
}
