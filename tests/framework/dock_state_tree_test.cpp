// Saved bar layouts as persistent-tree nodes: node names and values (share text, booleans), round
// trips through an INI file and a registry key, missing nodes, scaling and damaged values.
#include "DockStateFixture.h"
#include "utility/VXPersistentStrategy.h"

#include <gtest/gtest.h>

#include <string>

using namespace dockstate_test;

namespace {

std::string Value(VXPersistentTreeNode* pNode, LPCSTR lpszName)
{
    CString strValue;
    if (pNode == NULL || pNode->GetValue(lpszName, strValue, "<none>") != 0)
        return "<none>";
    return strValue.str();
}

struct Tree {
    VXPersistentNodePool pool;
    VXPersistentTreeNode root;
    // The root is created without a parent, and SaveStateToTree places the DockState node beneath
    // it.
    Tree() { root.Create("Workspace", NULL); }
    VXPersistentTreeNode* DockState() { return root.FindChild("DockState"); }
    VXPersistentTreeNode* Bar(int i)
    {
        CString strName;
        strName.Format("Bar-%d", i);
        return DockState() ? DockState()->FindChild(strName) : NULL;
    }
};

TEST(DockStateTree, NodesHoldTheDocumentedValues)
{
    VXDockState state;
    FillSample(state);
    Tree tree;
    ASSERT_TRUE(state.SaveStateToTree(&tree.pool, &tree.root));
    VXPersistentTreeNode* pDockState = tree.DockState();
    ASSERT_NE(pDockState, nullptr);
    EXPECT_EQ(Value(pDockState, "Bars"), "3");
    EXPECT_EQ(Value(pDockState, "ScreenCX"), std::to_string(state.GetScreenSize().cx));
    EXPECT_EQ(pDockState->GetChildCount(), 3) << "no node for the empty dock bar";
    // 129 is 0x81. Numbers are stored as decimal text and booleans as "True" or "False".
    EXPECT_EQ(Value(tree.Bar(0), "BarID"), "129");
    EXPECT_EQ(Value(tree.Bar(0), "PctWidth"), "250000");
    EXPECT_EQ(Value(tree.Bar(0), "Visible"), "<none>") << "only a hidden bar says so";
    EXPECT_EQ(Value(tree.Bar(0), "Docking"), "True");
    EXPECT_EQ(Value(tree.Bar(0), "MRUWidth"), "<none>");
    EXPECT_EQ(Value(tree.Bar(1), "BarID"), std::to_string(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(Value(tree.Bar(1), "Bars"), "3");
    EXPECT_EQ(Value(tree.Bar(1), "Bar#1"), "129");
    EXPECT_EQ(Value(tree.Bar(2), "Visible"), "False");
    EXPECT_EQ(Value(tree.Bar(2), "Floating"), "True");
    EXPECT_EQ(Value(tree.Bar(2), "MDIChild"), "True");
    EXPECT_EQ(Value(tree.Bar(2), "PctWidth"), "500000");
    EXPECT_EQ(Value(tree.Bar(2), "ClassName"), "VXDialogBar");
    // 88 characters, twice the 44 bytes of a WINDOWPLACEMENT.
    EXPECT_EQ(Value(tree.Bar(2), "MDIChildWindowPlacement").size(), 88u);
}

TEST(DockStateTree, SavingNeedsAParentAndLoadingAParentWithADockStateChild)
{
    VXDockState state;
    FillSample(state);
    VXPersistentNodePool pool;
    // A null parent makes the save fail before any node is taken from the pool.
    EXPECT_FALSE(state.SaveStateToTree(&pool, NULL));
    EXPECT_EQ(pool.GetCount(), 0);
    EXPECT_FALSE(state.LoadStateFromTree(NULL));
    Tree empty;
    EXPECT_FALSE(state.LoadStateFromTree(&empty.root));
    // The failed loads left the four sample records in place.
    EXPECT_EQ(state.GetBarInfoCount(), 4);
}

// Saves the sample through the store, loads it into a fresh tree and a fresh state.
void RoundTrip(VXPersistentStrategy& strategy)
{
    VXDockState state;
    FillSample(state);
    {
        Tree tree;
        ASSERT_TRUE(state.SaveStateToTree(&tree.pool, &tree.root));
        ASSERT_TRUE(tree.root.Save(&strategy));
    }
    VXPersistentTreeNode root;
    root.Create("Workspace", NULL);
    ASSERT_TRUE(root.Load(&strategy));
    VXDockState loaded;
    ASSERT_TRUE(loaded.LoadStateFromTree(&root));
    ASSERT_EQ(loaded.GetBarInfoCount(), 3);
    const int stored[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        ExpectSameRecord(*state.GetBarInfo(stored[i]), *loaded.GetBarInfo(i));
        ExpectSameRecreationFields(*state.GetBarInfo(stored[i]), *loaded.GetBarInfo(i));
    }
}

TEST(DockStateTree, RoundTripsThroughAnIniFile)
{
    char szTemp[MAX_PATH] = {0};
    ::GetTempPathA(MAX_PATH, szTemp);
    CString strFile;
    strFile.Format("%sCorvaneLayoutTree%lu.ini", szTemp, (unsigned long)::GetCurrentProcessId());
    ::DeleteFileA(strFile);
    VXPersistentIniStrategy strategy(strFile);
    RoundTrip(strategy);
    ::DeleteFileA(strFile);
}

TEST(DockStateTree, RoundTripsThroughARegistryKey)
{
    CString strBase;
    strBase.Format("Software\\CorvaneTests\\LayoutTree%lu", (unsigned long)::GetCurrentProcessId());
    VXPersistentRegStrategy strategy(strBase);
    RoundTrip(strategy);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, strBase);
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\CorvaneTests");
}

TEST(DockStateTree, AMissingBarNodeIsSkippedAndTheOthersLoad)
{
    VXDockState state;
    FillSample(state);
    Tree tree;
    ASSERT_TRUE(state.SaveStateToTree(&tree.pool, &tree.root));
    // Bars still says 3 after Bar-1 is removed. The load skips the missing node with a trace
    // warning and keeps bars 0x81 and 0x90.
    ASSERT_TRUE(tree.pool.RemoveNode(tree.Bar(1)));
    CTraceCapture trace;
    VXDockState loaded;
    ASSERT_TRUE(loaded.LoadStateFromTree(&tree.root));
    ASSERT_EQ(loaded.GetBarInfoCount(), 2);
    EXPECT_EQ(loaded.GetBarInfo(0)->m_nBarID, 0x81u);
    EXPECT_EQ(loaded.GetBarInfo(1)->m_nBarID, 0x90u);
    EXPECT_NE(trace.Text().find("Warning, child dockstate failed to load controlbar Bar-1"), std::string::npos);
}

TEST(DockStateTree, MissingValuesTakeTheirDefaultsAndLoadingTwiceAppends)
{
    Tree tree;
    VXPersistentTreeNode* pDockState = tree.pool.AddNode("DockState", &tree.root);
    pDockState->SetIntValue("Bars", 1);
    // A minimal hand-built tree: a count of 1 and one bar holding only its ID.
    tree.pool.AddNode("Bar-0", pDockState)->SetIntValue("BarID", 0x85);
    VXDockState state;
    ASSERT_TRUE(state.LoadStateFromTree(&tree.root));
    // The second load appends, so the record under test is at index 1.
    ASSERT_TRUE(state.LoadStateFromTree(&tree.root));
    ASSERT_EQ(state.GetBarInfoCount(), 2);
    const VXControlBarInfo& info = *state.GetBarInfo(1);
    EXPECT_EQ(info.m_nBarID, 0x85u);
    EXPECT_TRUE(info.m_bVisible);
    EXPECT_TRUE(info.m_bHorz);
    EXPECT_EQ(info.m_pointPos, CPoint(-1, -1));
    EXPECT_EQ(info.m_nMRUWidth, 32767);
    EXPECT_FALSE(info.m_bDocking);
    EXPECT_EQ(info.m_fPctWidth, 0.0f);
    EXPECT_TRUE(info.m_strWindowName.IsEmpty());
}

TEST(DockStateTree, PositionsSavedOnAScreenTwiceAsLargeAreHalved)
{
    VXDockState state;
    VXControlBarInfo* pInfo = DockedToolBar();
    pInfo->m_pointPos = CPoint(200, 100);
    pInfo->m_rectMRUDockPos = CRect(200, 100, 400, 160);
    state.AddBarInfo(pInfo);
    Tree tree;
    ASSERT_TRUE(state.SaveStateToTree(&tree.pool, &tree.root));
    // Only the DockState node's screen size is doubled, which halves the bar's position and moves
    // its rectangle without resizing it.
    tree.DockState()->SetIntValue("ScreenCX", state.GetScreenSize().cx * 2);
    tree.DockState()->SetIntValue("ScreenCY", state.GetScreenSize().cy * 2);
    VXDockState loaded;
    ASSERT_TRUE(loaded.LoadStateFromTree(&tree.root));
    EXPECT_EQ(loaded.GetBarInfo(0)->m_pointPos, CPoint(100, 50));
    EXPECT_EQ(loaded.GetBarInfo(0)->m_rectMRUDockPos, CRect(100, 50, 300, 110));
}

TEST(DockStateTree, ExtraStateIsSavedInTheBarNodeAndReadThroughTheManager)
{
    CookieManager manager;
    VXDockState state(&manager);
    VXControlBarInfo* pInfo = DockedToolBar(&manager);
    pInfo->m_dwBarTypeID = 7;
    auto* pEx = new CookieInfoEx;
    pEx->m_dwCookie = 99;
    pInfo->m_pBarInfoEx = pEx;
    state.AddBarInfo(pInfo);
    Tree tree;
    ASSERT_TRUE(state.SaveStateToTree(&tree.pool, &tree.root));
    EXPECT_EQ(Value(tree.Bar(0), "Cookie"), "99");
    VXDockState loaded(&manager);
    ASSERT_TRUE(loaded.LoadStateFromTree(&tree.root));
    EXPECT_EQ(CookieOf(*loaded.GetBarInfo(0)), 99u);
}

TEST(DockStateTree, OddValuesAreRaisedToZeroOrIgnored)
{
    VXDockState state;
    state.AddBarInfo(HiddenMDIChildBar());
    Tree tree;
    ASSERT_TRUE(state.SaveStateToTree(&tree.pool, &tree.root));
    VXPersistentTreeNode* pBar = tree.Bar(0);
    pBar->SetValue("PctWidth", "-3");
    pBar->SetIntValue("MRUFloatCY", -8);
    // The height -8 is raised to 0 while the width 300 is kept, and the 40-byte placement is
    // ignored.
    BYTE shortBlock[40] = {5};
    pBar->SetBinaryValue("MDIChildWindowPlacement", shortBlock, sizeof shortBlock);
    VXDockState loaded;
    ASSERT_TRUE(loaded.LoadStateFromTree(&tree.root));
    const VXControlBarInfo& info = *loaded.GetBarInfo(0);
    EXPECT_EQ(info.m_fPctWidth, 0.0f);
    EXPECT_EQ(info.m_sizeMRUFloat, CSize(300, 0));
    WINDOWPLACEMENT zero = {};
    EXPECT_EQ(0, memcmp(&info.m_wpMDIChild, &zero, sizeof zero));
}

TEST(DockStateTree, DamagedCountsAreRefusedWithTheLayoutUnchanged)
{
    struct Case {
        int nBar;  // -1: the DockState node
        const char* name;
        int nValue;
    } cases[] = {
        {-1, "Bars", -1}, {-1, "Bars", 1025}, {-1, "ScreenCX", -1}, {-1, "ScreenCY", -5},
        {1, "Bars", -1},  {1, "Bars", 4097},  {1, "Bars", 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nBar << " " << c.name << " = " << c.nValue);
        VXDockState source;
        FillSample(source);
        Tree tree;
        ASSERT_TRUE(source.SaveStateToTree(&tree.pool, &tree.root));
        (c.nBar < 0 ? tree.DockState() : tree.Bar(c.nBar))->SetIntValue(c.name, c.nValue);
        VXDockState state;
        state.AddBarInfo(DockBar(77, {}));
        EXPECT_FALSE(state.LoadStateFromTree(&tree.root));
        ASSERT_EQ(state.GetBarInfoCount(), 1);
        EXPECT_EQ(state.GetBarInfo(0)->m_nBarID, 77u);
        EXPECT_FALSE(state.m_bScaling);
    }
}

}  // namespace
