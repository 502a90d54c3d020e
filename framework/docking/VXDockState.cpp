// VXDockState: the record list and the three stored forms of a saved bar layout.
#include "docking/VXDockState.h"

#include "docking/VXControlBarInfo.h"
#include "utility/VXPersistentTree.h"

#include <memory>
#include <vector>

// Schema 0 lets an archive create and read a VXDockState from its runtime class.
IMPLEMENT_SERIAL(VXDockState, CDockState, 0)

namespace {
// The summary section's name is the profile name followed by "-Summary".
const char kSummary[] = "%s-Summary";
const char kDockStateNode[] = "DockState";

BOOL IsPlausibleCount(long lCount, long lMax)
{
    // Negative counts and counts above lMax are refused.
    return lCount >= 0 && lCount <= lMax;
}

// Records read so far, deleted unless the load completes and hands them over.
struct PendingRecords {
    std::vector<std::unique_ptr<VXControlBarInfo>> records;
    // One damaged record is enough to refuse the whole load.
    BOOL AnyDamaged() const
    {
        for (const auto& pInfo : records)
            if (pInfo->IsDamaged())
                return TRUE;
        return FALSE;
    }
};
}  // namespace

// What a load changes besides the records: put back when the load is refused.
struct VXDockStateScaling {
    // The version and scaling fields a load changes through SetScreenSize are copied, so Restore
    // can return a refused load to the state before it.
    explicit VXDockStateScaling(const CDockState& state)
        : dwVersion(state.m_dwVersion), bScaling(state.m_bScaling), rectDevice(state.m_rectDevice),
          rectClip(state.m_rectClip), sizeDevice(state.m_sizeDevice)
    {
    }
    void Restore(CDockState& state) const
    {
        state.m_dwVersion = dwVersion;
        state.m_bScaling = bScaling;
        state.m_rectDevice = rectDevice;
        state.m_rectClip = rectClip;
        state.m_sizeDevice = sizeDevice;
    }
    DWORD dwVersion;
    BOOL bScaling;
    CRect rectDevice;
    CRect rectClip;
    CSize sizeDevice;
};

VXDockState::VXDockState() : m_pManager(NULL), m_pDynamicBarList(NULL) {}

VXDockState::VXDockState(VXControlBarManager* pManager) : m_pManager(pManager), m_pDynamicBarList(NULL) {}

VXDockState::~VXDockState()
{
    Clear();
}

void VXDockState::Clear()
{
    CDockState::Clear();
}

VXControlBarInfo* VXDockState::GetBarInfo(int nIndex) const
{
    // Every record of this state is a VXControlBarInfo, stored through its class-library part.
    return static_cast<VXControlBarInfo*>(static_cast<CControlBarInfo*>(m_arrBarInfo[nIndex]));
}

void VXDockState::AddBarInfo(VXControlBarInfo* pInfo)
{
    m_arrBarInfo.Add(static_cast<CControlBarInfo*>(pInfo));
}

VXControlBarInfo* VXDockState::CreateControlBarInfo(VXControlBarManager* pManager)
{
    return new VXControlBarInfo(pManager);
}

void VXDockState::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Version 1 archives hold no screen size; later versions write it after the version.
        ar << (DWORD)m_dwVersion;
        if (m_dwVersion > 1) {
            CSize size = GetScreenSize();
            ar << (LONG)size.cx << (LONG)size.cy;
        }
        ASSERT(GetBarInfoCount() <= kMaxBarRecords);
        // The count is written as a WORD, so it cannot exceed 65535.
        ar << (WORD)GetBarInfoCount();
        for (int i = 0; i < GetBarInfoCount(); ++i)
            GetBarInfo(i)->Serialize(ar, this);
        return;
    }

    VXDockStateScaling before(*this);
    // Records read so far are owned by pending, so an exception deletes them while the records
    // already held stay in place.
    PendingRecords pending;
    try {
        DWORD dwVersion = 0;
        ar >> dwVersion;
        // Only versions 1 and 2 are read; any other throws a bad-schema archive exception.
        if (dwVersion != 1 && dwVersion != 2)
            AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
        m_dwVersion = dwVersion;
        if (dwVersion > 1) {
            LONG cx = 0, cy = 0;
            ar >> cx >> cy;
            CSize size(cx, cy);
            SetScreenSize(size);
        }
        WORD wCount = 0;
        ar >> wCount;
        // A count above kMaxBarRecords is refused before any record is created.
        if (wCount > kMaxBarRecords)
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
        for (WORD i = 0; i < wCount; ++i) {
            pending.records.emplace_back(CreateControlBarInfo(m_pManager));
            pending.records.back()->Serialize(ar, this);
        }
    } catch (CArchiveException*) {
        before.Restore(*this);
        throw;
    }
    // Old records are cleared only after the whole read has succeeded.
    Clear();
    for (auto& pInfo : pending.records)
        AddBarInfo(pInfo.release());
    // The state is marked as version 2 whatever version was read.
    m_dwVersion = 2;
}

void VXDockState::SaveState(LPCTSTR lpszProfileName)
{
    // nIndex counts only records that saved, so profile indices stay consecutive: of three records
    // with the second skipped, the others are saved as 0 and 1 and Bars is 2.
    int nIndex = 0;
    for (int i = 0; i < GetBarInfoCount(); ++i) {
        if (GetBarInfo(i)->SaveState(lpszProfileName, nIndex))
            ++nIndex;
    }
    CString strSection;
    strSection.Format(kSummary, lpszProfileName);
    CWinApp* pApp = AfxGetApp();
    pApp->WriteProfileInt(strSection, "Bars", nIndex);
    CSize size = GetScreenSize();
    pApp->WriteProfileInt(strSection, "ScreenCX", size.cx);
    pApp->WriteProfileInt(strSection, "ScreenCY", size.cy);
}

BOOL VXDockState::LoadState(LPCTSTR lpszProfileName)
{
    CString strSection;
    strSection.Format(kSummary, lpszProfileName);
    CWinApp* pApp = AfxGetApp();
    int nBars = (int)pApp->GetProfileInt(strSection, "Bars", 0);
    CSize size((int)pApp->GetProfileInt(strSection, "ScreenCX", 0), (int)pApp->GetProfileInt(strSection, "ScreenCY", 0));
    // A damaged summary is refused before anything in the state changes.
    if (!IsPlausibleCount(nBars, kMaxBarRecords) || size.cx < 0 || size.cy < 0) {
        TRACE("Warning: saved bar layout %s is damaged (%d bars, screen %ld x %ld); refused\n", lpszProfileName,
              nBars, (long)size.cx, (long)size.cy);
        return FALSE;
    }
    VXDockStateScaling before(*this);
    SetScreenSize(size);
    PendingRecords pending;
    for (int i = 0; i < nBars; ++i) {
        pending.records.emplace_back(CreateControlBarInfo(m_pManager));
        pending.records.back()->LoadState(lpszProfileName, i, this);
    }
    if (pending.AnyDamaged()) {
        before.Restore(*this);
        return FALSE;
    }
    // The loaded records are appended to any already held; nothing here clears them.
    for (auto& pInfo : pending.records)
        AddBarInfo(pInfo.release());
    return TRUE;
}

BOOL VXDockState::SaveStateToTree(VXPersistentNodePool* pPool, VXPersistentTreeNode* pParent)
{
    if (pParent == NULL || pPool == NULL)
        return FALSE;
    // All records go under one DockState node added to the parent.
    VXPersistentTreeNode* pNode = pPool->AddNode(kDockStateNode, pParent);
    ASSERT(pNode != NULL);
    if (pNode == NULL)
        return FALSE;
    int nIndex = 0;
    for (int i = 0; i < GetBarInfoCount(); ++i) {
        if (GetBarInfo(i)->SaveStateToTree(pPool, pNode, nIndex))
            ++nIndex;
    }
    CSize size = GetScreenSize();
    // Bars holds the count of records that saved, not the number held.
    pNode->SetIntValue("Bars", nIndex);
    pNode->SetIntValue("ScreenCX", size.cx);
    pNode->SetIntValue("ScreenCY", size.cy);
    return TRUE;
}

BOOL VXDockState::LoadStateFromTree(VXPersistentTreeNode* pParent)
{
    if (pParent == NULL)
        return FALSE;
    VXPersistentTreeNode* pNode = pParent->FindChild(kDockStateNode);
    if (pNode == NULL)
        return FALSE;
    int nBars = 0;
    long cx = 0, cy = 0;
    pNode->GetIntValue("Bars", nBars, 0);
    pNode->GetLongValue("ScreenCX", cx, 0);
    pNode->GetLongValue("ScreenCY", cy, 0);
    if (!IsPlausibleCount(nBars, kMaxBarRecords) || cx < 0 || cy < 0) {
        TRACE("Warning: saved bar layout node is damaged (%d bars, screen %ld x %ld); refused\n", nBars, cx, cy);
        return FALSE;
    }
    VXDockStateScaling before(*this);
    CSize size(cx, cy);
    SetScreenSize(size);
    PendingRecords pending;
    for (int i = 0; i < nBars; ++i) {
        CString strName;
        // Child nodes are looked up by "Bar-" followed by the index, from 0 to Bars - 1.
        strName.Format("Bar-%d", i);
        VXPersistentTreeNode* pBarNode = pNode->FindChild(strName);
        // A missing child is skipped with a trace, so fewer records than Bars may load.
        if (pBarNode == NULL) {
            TRACE("Warning, child dockstate failed to load controlbar %s\n", (LPCTSTR)strName);
            continue;
        }
        pending.records.emplace_back(CreateControlBarInfo(m_pManager));
        pending.records.back()->LoadStateFromTree(pBarNode, this);
    }
    // A damaged record puts the scaling fields back, and the pending records are deleted.
    if (pending.AnyDamaged()) {
        before.Restore(*this);
        return FALSE;
    }
    for (auto& pInfo : pending.records)
        AddBarInfo(pInfo.release());
    return TRUE;
}
