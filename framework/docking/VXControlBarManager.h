// VXControlBarManager: the base of a frame's manager of bar types. Saved layouts ask it for a bar's
// type id, for the extra state a bar keeps in a layout and for a bar that a record names but the
// frame lacks; the base answers 0, none and none, and its own settings forms do nothing.
#pragma once

#include "classlib/win/ClassLibWin.h"

class CControlBar;
class CFrameWnd;
class VXControlBarInfo;
class VXControlBarInfoEx;
class VXPersistentNodePool;
class VXPersistentTreeNode;

class VXControlBarManager : public CObject {
    DECLARE_DYNAMIC(VXControlBarManager)

public:
    VXControlBarManager() : m_pFrameWnd(NULL) {}
    explicit VXControlBarManager(CFrameWnd* pFrameWnd) : m_pFrameWnd(pFrameWnd) {}

    // TRUE when a node is given.
    virtual BOOL LoadState(VXPersistentTreeNode* pNode);
    virtual void LoadState(LPCTSTR lpszProfileName);
    // TRUE when a parent is given.
    virtual BOOL SaveState(VXPersistentNodePool* pPool, VXPersistentTreeNode* pParent);
    virtual void SaveState(LPCTSTR lpszProfileName);
    virtual int GetBarTypeID(CControlBar* pBar);
    // A new extra-state object for the record (the record owns it), or NULL.
    virtual VXControlBarInfoEx* CreateControlBarInfoEx(VXControlBarInfo* pInfo);
    // The bar the record names, created when the frame has none, or NULL.
    virtual CControlBar* CreateControlBar(VXControlBarInfo* pInfo);

    CFrameWnd* m_pFrameWnd;
};
