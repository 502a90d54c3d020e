// The tab strip's model: adding, inserting, deleting and renaming tabs, the active and selected tabs,
// the messages to the parent, refused indexes, queries, traces and dumps.
#include "TabTestParent.h"
#include "AssertCounting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Msg is one message as the parent recorded it, built as {message, index}, so a test can compare
// the whole recorded list with a vector literal in one expectation.
typedef TabTestParent::Message Msg;

// Each test gets a new parent window and a strip created as its child with ID 100, so every
// message recorded in m_parent comes from m_strip.
class TabStripModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The parent has to exist before Create because the strip is made as its child; a failed
        // ASSERT ends SetUp, so no test body runs against a window that is not there.
        ASSERT_TRUE(m_parent.CreateParent());
        ASSERT_TRUE(m_strip.Create(WS_VISIBLE, CRect(0, 0, 300, 20), &m_parent, 100));
    }
    // Appends n tabs with no client window, labelled "Tab 0" to "Tab n-1", with extra values i and
    // 100 + i. For example, AddTabs(3) gives "Tab 0", "Tab 1" and "Tab 2", so later checks can
    // name a tab by its label even after indexes shift.
    void AddTabs(int n)
    {
        for (int i = 0; i < n; ++i) {
            CString label;
            label.Format("Tab %d", i);
            ASSERT_NE(m_strip.AddTab(label, NULL, (DWORD)i, (DWORD)(100 + i)), nullptr);
        }
    }
    // nTab must name an existing tab, because the pointer from GetTab is used without a check.
    std::string Label(int nTab) const { return (LPCTSTR)m_strip.GetTab(nTab)->m_strLabel; }
    // Returns "(none)" when GetActiveTab reports no active tab, so a table case can expect a
    // single string whether or not a tab is left active.
    std::string ActiveLabel() const
    {
        int nTab = -1;
        return m_strip.GetActiveTab(nTab) ? Label(nTab) : std::string("(none)");
    }
    int ActiveIndex() const
    {
        int nTab = -1;
        return m_strip.GetActiveTab(nTab) ? nTab : -1;
    }

    TabTestParent m_parent;
    VXTabControlBase m_strip;
};

}  // namespace

// Even a control whose Create was never called answers the count and validity queries: zero tabs,
// and index 0 is invalid.
TEST_F(TabStripModelTest, StartsEmptyWithNoActiveTab)
{
    VXTabControlBase unmade;
    EXPECT_EQ(unmade.GetTabCount(), 0);
    EXPECT_FALSE(unmade.IsValidTab(0));
    EXPECT_EQ(m_strip.GetTabCount(), 0);
    EXPECT_EQ(ActiveIndex(), -1);
}

// Three activations produce only two messages because activating the already active tab 1 sends
// nothing. The selected flag moves from tab 1 to tab 2 rather than piling up.
TEST_F(TabStripModelTest, ActivatingATabSelectsItAndTellsTheParentOnce)
{
    AddTabs(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m_strip.GetTab(i)->m_bSelected);
    m_strip.ActivateTab(1);
    m_strip.ActivateTab(1);  // the active tab again: nothing
    m_strip.ActivateTab(2);
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABACTIVATED, 1}, {WM_TABACTIVATED, 2}}));
    EXPECT_EQ(ActiveIndex(), 2);
    EXPECT_FALSE(m_strip.GetTab(1)->m_bSelected);
    EXPECT_TRUE(m_strip.GetTab(2)->m_bSelected);
}

// The cases trace the rule that the active index stays where it was, clamped to the last tab.
// Deleting active tab 2 of 3 activates index 1 ("Tab 1"). Deleting active middle tab 1 leaves
// index 1 holding "Tab 2", which is announced. Deleting a tab before or after the active one keeps
// the same label active and sends nothing.
TEST_F(TabStripModelTest, DeletingATabKeepsTheActiveTabWhereTheUserLeftIt)
{
    struct Case {
        const char* what;
        int count, active, deleted;
        std::string expActive;
        std::vector<Msg> expMessages;
    } cases[] = {
        {"active last of three", 3, 2, 2, "Tab 1", {{WM_TABACTIVATED, 1}}},
        {"active middle", 3, 1, 1, "Tab 2", {{WM_TABACTIVATED, 1}}},
        {"the only tab", 1, 0, 0, "(none)", {}},
        {"a tab before the active one", 3, 2, 0, "Tab 2", {}},
        {"a tab before the active middle one", 4, 1, 0, "Tab 1", {}},
        {"a tab after the active one", 3, 0, 2, "Tab 0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is set up once for the whole loop, so the strip is emptied here to give
        // every case the same starting state.
        while (m_strip.GetTabCount() > 0)
            m_strip.DeleteTab(0);
        AddTabs(c.count);
        m_strip.ActivateTab(c.active);
        // The messages from AddTabs and ActivateTab are dropped here, so only those that DeleteTab
        // causes are compared.
        m_parent.m_messages.clear();

        m_strip.DeleteTab(c.deleted);
        EXPECT_EQ(m_strip.GetTabCount(), c.count - 1);
        EXPECT_EQ(ActiveLabel(), c.expActive);
        EXPECT_EQ(m_parent.m_messages, c.expMessages);
        // Exactly the active tab carries the selected flag.
        for (int i = 0; i < m_strip.GetTabCount(); ++i)
            EXPECT_EQ(m_strip.GetTab(i)->m_bSelected, i == ActiveIndex() ? TRUE : FALSE) << "tab " << i;
        // AssertValid checks the control's own consistency after each deletion, beyond what this
        // test looks at.
        m_strip.AssertValid();
    }
}

// Inserting at 0 moves active "Tab 1" from index 1 to 2, yet it stays active and the new tab is
// not selected. Index 3 is then past the active tab at 2.
TEST_F(TabStripModelTest, InsertingBeforeTheActiveTabKeepsItActive)
{
    AddTabs(3);
    m_strip.ActivateTab(1);
    VXTab* pTab = m_strip.InsertTab(0, "New", &m_parent, 7, 8);
    ASSERT_NE(pTab, nullptr);
    EXPECT_EQ(m_strip.GetTabCount(), 4);
    EXPECT_EQ(Label(0), "New");
    EXPECT_EQ(ActiveLabel(), "Tab 1");
    EXPECT_FALSE(pTab->m_bSelected);
    m_strip.InsertTab(3, "Later");  // after the active tab: no change
    EXPECT_EQ(ActiveLabel(), "Tab 1");
    EXPECT_EQ(Label(3), "Later");
}

// The counting hook records each refused call instead of stopping the run. The calls below add up
// to 10 assertions: two from InsertTab, two from ActivateTab, one from SelectTab, two from
// DeleteTab, one from RenameTab and two from GetTab. None of them changes the tabs, the active
// index or the messages.
TEST_F(TabStripModelTest, IndexesThatNameNoTabAreRefused)
{
    AddTabs(2);
    m_strip.ActivateTab(0);
    m_parent.m_messages.clear();
    CAssertHookScope hook(CountingAssertHook);
    g_nAssertions = 0;

    EXPECT_EQ(m_strip.InsertTab(-1, "x"), nullptr);
    // With two tabs, index 2 equals the count and InsertTab refuses it.
    EXPECT_EQ(m_strip.InsertTab(2, "x"), nullptr);  // the end is reached with AddTab
    m_strip.ActivateTab(-1);
    m_strip.ActivateTab(2);
    m_strip.SelectTab(-3);
    m_strip.DeleteTab(-1);
    m_strip.DeleteTab(2);
    m_strip.RenameTab(-1, "x");
    EXPECT_EQ(m_strip.GetTab(-1), nullptr);
    EXPECT_EQ(m_strip.GetTab(2), nullptr);

    EXPECT_EQ(g_nAssertions, 10);
    EXPECT_EQ(m_strip.GetTabCount(), 2);
    EXPECT_EQ(Label(0), "Tab 0");
    EXPECT_EQ(Label(1), "Tab 1");
    EXPECT_EQ(ActiveIndex(), 0);
    EXPECT_TRUE(m_parent.m_messages.empty());

    VXTabControlBase unmade;  // no tab array before Create
    EXPECT_EQ(unmade.AddTab("x"), nullptr);
}

// SelectTab(2) selects a second tab but leaves tab 0 active, and the message it sends names the
// active index 0, not 2.
TEST_F(TabStripModelTest, SelectingASecondTabReportsTheActiveOne)
{
    AddTabs(3);
    m_strip.ActivateTab(0);
    m_parent.m_messages.clear();
    m_strip.SelectTab(2);
    EXPECT_EQ(ActiveIndex(), 0);
    EXPECT_TRUE(m_strip.GetTab(0)->m_bSelected);
    EXPECT_TRUE(m_strip.GetTab(2)->m_bSelected);
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABACTIVATED, 0}}));
}

// ClearSelection clears every selected flag, leaves no active tab and sends one WM_TABSDESELECTED
// with 0.
TEST_F(TabStripModelTest, ClearingTheSelectionLeavesNoActiveTab)
{
    AddTabs(3);
    m_strip.ActivateTab(1);
    m_strip.SelectTab(2);
    m_parent.m_messages.clear();
    m_strip.ClearSelection();
    EXPECT_EQ(ActiveIndex(), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m_strip.GetTab(i)->m_bSelected);
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABSDESELECTED, 0}}));
    // Activating the same index again is a change now.
    m_strip.ActivateTab(1);
    EXPECT_EQ(m_parent.m_messages.back(), Msg(WM_TABACTIVATED, 1));
}

// RequestTabFocus sends nothing new about selection; it only sends WM_TABREACTIVATE with the
// active index, here 2.
TEST_F(TabStripModelTest, RequestTabFocusAsksForTheActiveTab)
{
    AddTabs(3);
    m_strip.ActivateTab(2);
    m_parent.m_messages.clear();
    m_strip.RequestTabFocus();
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABREACTIVATE, 2}}));
}

// FindTab and TabExists match tabs by client window, and GetTabInfo reads back a tab's label,
// selected flag, client and both extra values.
TEST_F(TabStripModelTest, QueriesFindTabsByWindowAndReportTheirInfo)
{
    CWnd other;
    m_strip.AddTab("A", &other, 1, 2);
    m_strip.AddTab("B", &m_parent, 3, 4);
    m_strip.AddTab("C", &other, 5, 6);
    int nTab = -1;
    EXPECT_TRUE(m_strip.FindTab(&other, nTab));
    EXPECT_EQ(nTab, 2);  // the later of two
    EXPECT_TRUE(m_strip.TabExists(&m_parent));
    EXPECT_FALSE(m_strip.TabExists(&m_strip));

    m_strip.RenameTab(1, "Renamed");
    CString label;
    BOOL bSelected = TRUE;
    CWnd* pClient = NULL;
    DWORD e1 = 0, e2 = 0;
    EXPECT_TRUE(m_strip.GetTabInfo(1, label, bSelected, pClient, e1, e2));
    EXPECT_STREQ(label, "Renamed");
    EXPECT_FALSE(bSelected);
    EXPECT_EQ(pClient, &m_parent);
    EXPECT_EQ(e1, 3u);
    EXPECT_EQ(e2, 4u);

    // Trace output is captured from here on, so the exact text of the two failures below can be
    // compared.
    CTraceCapture trace;
    EXPECT_FALSE(m_strip.GetTabInfo(3, label, bSelected, pClient, e1, e2));
    EXPECT_FALSE(m_strip.GetTabInfo(-1, label, bSelected, pClient, e1, e2));
    EXPECT_EQ(trace.Text(), "Failed in VXTabControlBase::GetTabInfo()\nFailed in VXTabControlBase::GetTabInfo()\n");
    EXPECT_STREQ(label, "Renamed");  // outputs untouched
}

// The three SetTabIcon overloads each write the same one-line trace, the two Dump calls print the
// tab and strip state, and a Create without a parent fails with a trace.
TEST_F(TabStripModelTest, TracesDumpsAndFailedCreation)
{
    AddTabs(2);
    m_strip.ActivateTab(1);
    {
        CTraceCapture trace;
        m_strip.SetTabIcon(0, "ICON");
        m_strip.SetTabIcon(0, 5u);
        m_strip.SetTabIcon(0, (HICON)NULL);
        std::string line = "SetTabIcon() not implemented by this tab control variant.\n";
        EXPECT_EQ(trace.Text(), line + line + line);
    }
    {
        CTraceCapture trace;
        m_strip.GetTab(0)->Dump(afxDump);
        EXPECT_NE(trace.Text().find("Tab \"Tab 0\"\nm_bWidth = 0\nm_bSelected = 0\nm_pClient = "), std::string::npos)
            << trace.Text();
    }
    {
        CTraceCapture trace;
        m_strip.Dump(afxDump);
        // While tab 1 is active, the strip dump includes the tab count and the active index; after
        // ClearSelection it omits the "Active Tab" line entirely.
        EXPECT_NE(trace.Text().find("\nNumber of tabs = 2\nActive Tab = 1\n"), std::string::npos) << trace.Text();
        m_strip.ClearSelection();
        trace.Clear();
        m_strip.Dump(afxDump);
        EXPECT_EQ(trace.Text().find("Active Tab"), std::string::npos) << trace.Text();
    }
    {
        CTraceCapture trace;
        VXTabControlBase orphan;  // a child window needs a parent
        EXPECT_FALSE(orphan.Create(0, CRect(0, 0, 10, 10), NULL, 1));
        EXPECT_NE(trace.Text().find("Failed to create tab control.\n"), std::string::npos) << trace.Text();
        EXPECT_EQ(orphan.GetTabCount(), 0);
    }
}

// Destroying the strip's window also empties its tab list, so the count reads 0 afterwards.
TEST_F(TabStripModelTest, DestroyingTheWindowDeletesTheTabs)
{
    AddTabs(3);
    m_strip.DestroyWindow();
    EXPECT_EQ(m_strip.GetTabCount(), 0);
}
