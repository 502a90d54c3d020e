// VXControlBarInfoEx: the base of the extra state a kind of bar keeps in a saved layout record. The
// base stores nothing; a derived class writes its own values in each of the layout's three forms.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXDockState;
class VXPersistentNodePool;
class VXPersistentTreeNode;

class VXControlBarInfoEx : public CObject {
    DECLARE_DYNCREATE(VXControlBarInfoEx)

public:
    VXControlBarInfoEx() = default;

    // Archive form: written right after the record's type id.
    virtual void SerializeState(CArchive& ar, VXDockState* pDockState);
    // TRUE when a node is given.
    virtual BOOL LoadStateFromTree(VXPersistentTreeNode* pNode);
    // Adds to (or reads from) the record's own profile section; FALSE here.
    virtual BOOL LoadStateFromProfile(LPCTSTR lpszSection, VXDockState* pDockState);
    // TRUE when a node is given.
    virtual BOOL SaveStateToTree(VXPersistentNodePool* pPool, VXPersistentTreeNode* pNode);
    virtual BOOL SaveStateToProfile(LPCTSTR lpszSection);
};
