// VXDockState: a frame's saved bar layout as a list of VXControlBarInfo records, in its three forms:
// an archive stream, a pair of profile sections per layout name, and a "DockState" tree node.
// Loading any form refuses damage as a whole: a refused load leaves the state as it was.
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "classlib/win/DockState.h"

#include <set>

class CPtrList;
class VXControlBarInfo;
class VXControlBarManager;
class VXPersistentNodePool;
class VXPersistentTreeNode;

class VXDockState : public CDockState {
    DECLARE_SERIAL(VXDockState)

public:
    // Record counts beyond this are taken for damage: a frame's layout never comes near it.
    static const int kMaxBarRecords = 1024;

    VXDockState();
    explicit VXDockState(VXControlBarManager* pManager);
    ~VXDockState() override;

    // Archive form. Loading replaces the records and leaves the version at 2; a damaged stream raises
    // CArchiveException and leaves the records, version and scaling as they were.
    void Serialize(CArchive& ar) override;
    // Child "DockState" of the parent with one "Bar-<n>" node per stored record. FALSE without a parent.
    virtual BOOL SaveStateToTree(VXPersistentNodePool* pPool, VXPersistentTreeNode* pParent);
    // Sections "<name>-Summary" and "<name>-Bar<n>".
    virtual void SaveState(LPCTSTR lpszProfileName);
    // Appends the records of the parent's "DockState" child. FALSE without it, or when damaged.
    virtual BOOL LoadStateFromTree(VXPersistentTreeNode* pParent);
    // Appends the records of the profile sections. FALSE (nothing appended) when damaged.
    virtual BOOL LoadState(LPCTSTR lpszProfileName);
    virtual VXControlBarInfo* CreateControlBarInfo(VXControlBarManager* pManager);

    // Capturing: one record per framework bar and dock bar of the frame, in the frame's list order (other
    // bars are left out). FALSE without a frame. Without a manager of its own the state takes the frame's.
    virtual BOOL GetDockState(CFrameWnd* pFrame);
    // Place holders survive only in the dock bar a bar was last docked in; repeated ids become row
    // breaks; trailing breaks are cut to one.
    void CleanBarIDLists();
    // Applying: finds or creates each record's bar, re-docks the dock bars' bars, gives every bar its
    // record back and puts floating frames in place. FALSE, with nothing changed, without a frame or when
    // two of the frame's bars share an id (records find their bars by id).
    virtual BOOL SetDockState(CFrameWnd* pFrame);
    // Each record gets its bar: a new floating frame's dock bar for a floating record, else the frame's
    // bar of that id, the manager's bar, or a bar made from the class name. Records without one are dropped.
    virtual void ResolveBars(CFrameWnd* pFrame, BOOL bMDI);
    virtual void RestoreFloatingPositions();
    virtual void RestoreMDIChildBars(CFrameWnd* pFrame);
    // A bar of a class derived from VXControlBar with dynamic creation, created in the frame from the
    // record; NULL (nothing left behind) for any other class, a taken id or a failed creation.
    virtual CControlBar* CreateDynamicBar(LPCTSTR lpszClassName, CFrameWnd* pFrame, VXControlBarInfo* pInfo);
    virtual CRuntimeClass* FindRuntimeClass(LPCTSTR lpszClassName);
    // The dock bar of a new MDI child that floats a bar inside an MDI frame; none here (such records are
    // dropped): an MDI frame's state supplies it.
    virtual CDockBar* CreateMDIChildDockBar(CFrameWnd* pFrame, DWORD dwStyle);

    void SetDynamicBarList(CPtrList* pList) { m_pDynamicBarList = pList; }
    void Clear();
    int GetBarInfoCount() const { return (int)m_arrBarInfo.GetSize(); }
    VXControlBarInfo* GetBarInfo(int nIndex) const;
    // Takes ownership.
    void AddBarInfo(VXControlBarInfo* pInfo);

    VXControlBarManager* m_pManager;
    CPtrList* m_pDynamicBarList;  // the frame's bars created while a layout is applied; not owned

protected:
    // The ids of the bars that the layout's dock bars (those with a window) dock.
    std::set<UINT> LayoutDockedIDs() const;
    // A state made without a manager takes that of a framework frame it captures or is applied to.
    void TakeFrameManager(CFrameWnd* pFrame);
};
