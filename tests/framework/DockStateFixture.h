// Sample layouts for the saved-layout tests: a docked toolbar, an empty dock bar, a dock bar holding
// the toolbar and a hidden floating bar in an MDI child, with a comparison of every stored field.
#pragma once

#include "docking/VXControlBarInfo.h"
#include "docking/VXControlBarInfoEx.h"
#include "docking/VXControlBarManager.h"
#include "docking/VXDockState.h"
#include "utility/VXPersistentTree.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dockstate_test {

// Each field gets its own non-default value, so a round trip that drops or swaps a field fails
// ExpectSameRecord. The optional manager goes to the record's constructor, and the record is
// allocated with new and returned to the caller.
inline VXControlBarInfo* DockedToolBar(VXControlBarManager* pManager = NULL)
{
    auto* pInfo = new VXControlBarInfo(pManager);
    // This is the id that the top dock bar sample lists in its slots, so the two samples describe
    // one layout.
    pInfo->m_nBarID = 0x81;
    pInfo->m_bVisible = TRUE;
    pInfo->m_pointPos = CPoint(10, 2);
    pInfo->m_bDocking = TRUE;
    pInfo->m_uMRUDockID = AFX_IDW_DOCKBAR_TOP;
    pInfo->m_rectMRUDockPos = CRect(10, 2, 110, 30);
    pInfo->m_dwMRUFloatStyle = 0x2000;
    pInfo->m_ptMRUFloatPos = CPoint(300, 200);
    pInfo->m_dwStyle = 0x0F00;
    pInfo->m_dwExStyle = 0x0100;
    pInfo->m_fPctWidth = 0.25f;
    pInfo->m_sizeMRUFloat = CSize(120, 40);
    pInfo->m_sizeMRUHorzDock = CSize(100, 28);
    pInfo->m_sizeMRUVertDock = CSize(30, 200);
    pInfo->m_dwDockStyle = 0xF000;
    pInfo->m_strClassName = "VXToolBar";
    pInfo->m_strWindowName = "Standard";
    return pInfo;
}

// A dock bar with the ids of its slots (0 starts a row).
inline VXControlBarInfo* DockBar(UINT nID, std::initializer_list<UINT> ids)
{
    auto* pInfo = new VXControlBarInfo;
    pInfo->m_nBarID = nID;
    pInfo->m_bDockBar = TRUE;
    pInfo->m_bVisible = TRUE;
    // Ids are stored in the pointer array, widened through UINT_PTR, and BarIDs reverses the cast.
    // For {0, 0x81, 0} the array holds three entries, with the toolbar between two row starts.
    for (UINT id : ids)
        pInfo->m_arrBarID.Add((void*)(UINT_PTR)id);
    return pInfo;
}

// A bar that is floating, hidden and in an MDI child. Its placement is later compared byte for
// byte, so any field not set here must match in the reloaded record too.
inline VXControlBarInfo* HiddenMDIChildBar()
{
    auto* pInfo = new VXControlBarInfo;
    pInfo->m_nBarID = 0x90;
    pInfo->m_bVisible = FALSE;
    pInfo->m_bFloating = TRUE;
    pInfo->m_bHorz = TRUE;
    pInfo->m_pointPos = CPoint(0, 0);
    pInfo->m_nMRUWidth = 250;
    pInfo->m_bPrevFloating = TRUE;
    pInfo->m_bMDIChild = TRUE;
    // The length has to be sizeof(WINDOWPLACEMENT) for the Windows placement calls to accept the
    // structure.
    pInfo->m_wpMDIChild.length = sizeof(WINDOWPLACEMENT);
    pInfo->m_wpMDIChild.showCmd = SW_SHOWNORMAL;
    pInfo->m_wpMDIChild.rcNormalPosition = CRect(40, 50, 340, 250);
    pInfo->m_fPctWidth = 0.5f;
    pInfo->m_sizeMRUFloat = CSize(300, 200);
    pInfo->m_dwMRUDockingState = 0x3000;
    pInfo->m_dwBarTypeID = 3;
    pInfo->m_strClassName = "VXDialogBar";
    pInfo->m_strWindowName = "Lap Times";
    pInfo->m_nResourceID = 1200;
    return pInfo;
}

// The four sample records; the empty dock bar is stored by the archive only.
inline void FillSample(VXDockState& state)
{
    // The toolbar is made without a manager, so its record carries no extra state.
    state.AddBarInfo(DockedToolBar());
    state.AddBarInfo(DockBar(AFX_IDW_DOCKBAR_LEFT, {0}));
    state.AddBarInfo(DockBar(AFX_IDW_DOCKBAR_TOP, {0, 0x81, 0}));
    state.AddBarInfo(HiddenMDIChildBar());
}

// The pointer-sized slots are turned back into ids, so two slot lists compare as vectors and a
// failure prints their values.
inline std::vector<UINT> BarIDs(const VXControlBarInfo& info)
{
    std::vector<UINT> ids;
    for (int i = 0; i < info.m_arrBarID.GetSize(); ++i)
        ids.push_back((UINT)(UINT_PTR)info.m_arrBarID[i]);
    return ids;
}

// Fields common to every form. bMRU: the MRU block (not in a version 1 archive).
inline void ExpectSameRecord(const VXControlBarInfo& want, const VXControlBarInfo& got, bool bMRU = true)
{
    // Each failure below is tagged with the bar id, so a mismatch can be traced to one of the
    // sample records.
    SCOPED_TRACE(testing::Message() << "bar id " << want.m_nBarID);
    EXPECT_EQ(want.m_nBarID, got.m_nBarID);
    EXPECT_EQ(want.m_bDockBar, got.m_bDockBar);
    EXPECT_EQ(want.m_bVisible, got.m_bVisible);
    EXPECT_EQ(want.m_bFloating, got.m_bFloating);
    EXPECT_EQ(want.m_pointPos, got.m_pointPos);
    // With bMRU false, the MRU width, docking flag, dock id, dock rectangle, float style and float
    // point are skipped. Every other field is checked in both cases.
    if (bMRU) {
        EXPECT_EQ(want.m_nMRUWidth, got.m_nMRUWidth);
        EXPECT_EQ(want.m_bDocking, got.m_bDocking);
        EXPECT_EQ(want.m_uMRUDockID, got.m_uMRUDockID);
        EXPECT_EQ(want.m_rectMRUDockPos, got.m_rectMRUDockPos);
        EXPECT_EQ(want.m_dwMRUFloatStyle, got.m_dwMRUFloatStyle);
        EXPECT_EQ(want.m_ptMRUFloatPos, got.m_ptMRUFloatPos);
    }
    EXPECT_EQ(want.m_dwStyle, got.m_dwStyle);
    EXPECT_EQ(want.m_dwExStyle, got.m_dwExStyle);
    EXPECT_EQ(want.m_bPrevFloating, got.m_bPrevFloating);
    EXPECT_EQ(want.m_bMDIChild, got.m_bMDIChild);
    // EXPECT_FLOAT_EQ allows a few units in the last place, so a small rounding of the percentage
    // in a stored form still passes.
    EXPECT_FLOAT_EQ(want.m_fPctWidth, got.m_fPctWidth);
    EXPECT_EQ(want.m_sizeMRUFloat, got.m_sizeMRUFloat);
    EXPECT_EQ(want.m_sizeMRUHorzDock, got.m_sizeMRUHorzDock);
    EXPECT_EQ(want.m_sizeMRUVertDock, got.m_sizeMRUVertDock);
    EXPECT_EQ(want.m_dwMRUDockingState, got.m_dwMRUDockingState);
    EXPECT_EQ(want.m_dwDockStyle, got.m_dwDockStyle);
    EXPECT_EQ(want.m_dwBarTypeID, got.m_dwBarTypeID);
    EXPECT_EQ(BarIDs(want), BarIDs(got));
}

// The forms that carry them (profile, tree): placement, names, resource id.
inline void ExpectSameRecreationFields(const VXControlBarInfo& want, const VXControlBarInfo& got)
{
    if (want.m_bFloating) {  // the orientation is stored for floating bars only
        EXPECT_EQ(want.m_bHorz, got.m_bHorz);
    }
    // memcmp compares every byte of both placements, including fields the samples never set.
    EXPECT_EQ(0, memcmp(&want.m_wpMDIChild, &got.m_wpMDIChild, sizeof(WINDOWPLACEMENT)));
    // The strings are converted to std::string so that a failure prints both texts.
    EXPECT_EQ(std::string(want.m_strClassName), std::string(got.m_strClassName));
    EXPECT_EQ(std::string(want.m_strWindowName), std::string(got.m_strWindowName));
    EXPECT_EQ(want.m_nResourceID, got.m_nResourceID);
}

// Extra state of bars of type 7: one number, in every form.
class CookieInfoEx : public VXControlBarInfoEx {
public:
    DWORD m_dwCookie = 0;
    void SerializeState(CArchive& ar, VXDockState*) override
    {
        // The archive form writes and reads the same single DWORD, so storing and then loading
        // gives back the value unchanged.
        if (ar.IsStoring())
            ar << m_dwCookie;
        else
            ar >> m_dwCookie;
    }
    BOOL SaveStateToProfile(LPCTSTR lpszSection) override
    {
        return AfxGetApp()->WriteProfileInt(lpszSection, "Cookie", (int)m_dwCookie);
    }
    BOOL LoadStateFromProfile(LPCTSTR lpszSection, VXDockState*) override
    {
        // A missing entry loads as 0, and this load always reports success.
        m_dwCookie = AfxGetApp()->GetProfileInt(lpszSection, "Cookie", 0);
        return TRUE;
    }
    BOOL SaveStateToTree(VXPersistentNodePool*, VXPersistentTreeNode* pNode) override
    {
        // A result of 0 from SetIntValue counts as success; any other result makes the save report
        // FALSE.
        return pNode->SetIntValue("Cookie", (int)m_dwCookie) == 0;
    }
    BOOL LoadStateFromTree(VXPersistentTreeNode* pNode) override
    {
        // The same rule holds for reading: 0 from GetDWordValue is success, and the cookie is read
        // straight into the member.
        return pNode->GetDWordValue("Cookie", m_dwCookie) == 0;
    }
};

// Each request for extra state is counted, so a test can check how many records the loader asked
// about. Only records of type 7 get a CookieInfoEx; all others get NULL.
class CookieManager : public VXControlBarManager {
public:
    int m_nAsked = 0;
    VXControlBarInfoEx* CreateControlBarInfoEx(VXControlBarInfo* pInfo) override
    {
        ++m_nAsked;
        return pInfo->m_dwBarTypeID == 7 ? new CookieInfoEx : NULL;
    }
};

inline DWORD CookieOf(const VXControlBarInfo& info)
{
    // The cast yields null both when the record has no extra state and when the extra is of
    // another kind. Either case returns 0xDEAD, which a test can tell apart from a stored cookie
    // of 0.
    auto* pEx = dynamic_cast<CookieInfoEx*>(info.m_pBarInfoEx);
    return pEx ? pEx->m_dwCookie : 0xDEAD;
}

}  // namespace dockstate_test
