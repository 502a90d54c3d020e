// VXControlBarInfo: one bar's record in a saved layout: the class library's record plus the
// framework's bar settings, an optional extra-state object and what recreating the bar needs. Its
// archive, profile and tree forms are here (VXControlBarInfo.cpp, ...Profile.cpp, ...Tree.cpp).
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "classlib/win/DockState.h"

class VXControlBarInfoEx;
class VXControlBarManager;
class VXDockState;
class VXPersistentNodePool;
class VXPersistentTreeNode;

class VXControlBarInfo : public CControlBarInfo {
public:
    // Bar-id lists longer than this are taken for damage: a frame's layout never comes near it.
    static const int kMaxBarIDs = 4096;
    // Size of the stored MDI child placement.
    static const UINT kPlacementBytes = 44;

    VXControlBarInfo();
    explicit VXControlBarInfo(VXControlBarManager* pManager);

    // Archive form; the layout version is the state's. Loading refuses damage with CArchiveException.
    void Serialize(CArchive& ar, VXDockState* pDockState);

    virtual BOOL LoadStateFromTree(VXPersistentTreeNode* pNode, VXDockState* pDockState);
    // Section "<profile>-Bar<index>"; the result is TRUE when the record names a bar.
    virtual BOOL LoadState(LPCTSTR lpszProfileName, int nIndex, VXDockState* pDockState);
    // Node "Bar-<index>" under the parent; FALSE (nothing created) for an empty docked dock bar.
    virtual BOOL SaveStateToTree(VXPersistentNodePool* pPool, VXPersistentTreeNode* pParent, int nIndex);
    // FALSE (and no section) for an empty docked dock bar.
    virtual BOOL SaveState(LPCTSTR lpszProfileName, int nIndex);
    ~VXControlBarInfo() override;
    virtual BOOL LoadBaseValues(VXPersistentTreeNode* pNode, VXDockState* pDockState);
    virtual BOOL LoadExValues(VXPersistentTreeNode* pNode);
    virtual BOOL SaveBaseValues(VXPersistentNodePool* pPool, VXPersistentTreeNode* pNode);
    virtual BOOL SaveExValues(VXPersistentNodePool* pPool, VXPersistentTreeNode* pNode);

    // TRUE when the last load met a stored count no layout can have; the state then refuses the layout.
    BOOL IsDamaged() const { return m_bDamaged; }

    // Share text: the share in millionths as a decimal integer ("250000" for 0.25).
    static CString ShareToText(float fShare);
    // Leading sign and digits only; no digits give 0. Not clamped.
    static float ShareFromText(LPCTSTR lpszText);

    CSize m_sizeMRUHorzDock;
    CSize m_sizeMRUVertDock;
    CSize m_sizeMRUFloat;
    DWORD m_dwMRUDockingState;
    DWORD m_dwDockStyle;
    float m_fPctWidth;
    DWORD m_dwStyle;
    DWORD m_dwExStyle;
    BOOL m_bPrevFloating;
    BOOL m_bMDIChild;
    WINDOWPLACEMENT m_wpMDIChild;
    CString m_strClassName;
    CString m_strWindowName;
    UINT m_nResourceID;
    VXControlBarInfoEx* m_pBarInfoEx;  // owned
    DWORD m_dwBarTypeID;
    VXControlBarManager* m_pManager;  // not owned

protected:
    // A docked, visible dock bar at no particular place that holds no bar: not worth storing.
    BOOL IsEmptyDockedDockBar() const;
    // Asks the manager for this record's extra state, replacing any it had.
    void CreateBarInfoEx();
    // Stored sizes and shares below 0 are raised to 0.
    void RaiseNegativeValues();

    BOOL m_bDamaged;

private:
    void Init();
};
