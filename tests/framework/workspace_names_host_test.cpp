// The workspace manager's list arithmetic: the recent list, its menu texts and value names, the names a
// registry-mode workspace may take and the order in which renamed workspaces are written.
#include "workspace/VXWorkspaceNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void Fill(CStringList& list, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        list.AddTail(name);
}

std::string JoinedNames(const CStringList& list)
{
    std::string text;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        if (!text.empty())
            text += ",";
        text += (LPCTSTR)list.GetNext(pos);
    }
    return text;
}

}  // namespace

TEST(WorkspaceRecentList, ANameGoesFirstOnceAndTheListKeepsItsLimit)
{
    struct Case {
        std::initializer_list<const char*> before;
        const char* added;
        int limit;
        const char* after;
    } cases[] = {
        {{}, "A", 8, "A"},
        {{"A", "B"}, "C", 8, "C,A,B"},
        {{"A", "B", "C"}, "B", 8, "B,A,C"},           // an equal entry moves, it is not doubled
        {{"A", "B", "C"}, "A", 8, "A,B,C"},           // already first: unchanged
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, "9", 8, "9,1,2,3,4,5,6,7"},
        {{"a", "B"}, "A", 8, "A,a,B"},                // names compare exactly
        {{"A", "B", "C"}, "D", 2, "D,A"},
    };
    for (const Case& c : cases) {
        CStringList list;
        Fill(list, c.before);
        VXAddToMRUList(c.added, list, c.limit);
        EXPECT_EQ(c.after, JoinedNames(list)) << "adding " << c.added;
    }
}

TEST(WorkspaceRecentList, RemovingANameThatIsNotListedSaysSo)
{
    CStringList list;
    Fill(list, {"A", "B"});
    EXPECT_FALSE(VXRemoveFromMRUList("C", list));
    EXPECT_TRUE(VXRemoveFromMRUList("A", list));
    EXPECT_EQ("B", JoinedNames(list));
}

TEST(WorkspaceRecentList, ValueNamesAndMenuTextsAreNumberedAsStored)
{
    EXPECT_STREQ("Workspace0", VXMRUValueName(0));
    EXPECT_STREQ("Workspace7", VXMRUValueName(7));
    EXPECT_STREQ("&1 Racing", VXMRUMenuText(1, "Racing"));
    EXPECT_STREQ("&8 C:\\a b\\x.wsp", VXMRUMenuText(8, "C:\\a b\\x.wsp"));
}

TEST(WorkspaceKeyNames, ARegistryWorkspaceIsOneKeyThatIsNotARecentList)
{
    struct Case {
        const char* name;
        BOOL valid;
    } cases[] = {
        {"Racing", TRUE},         {"Two words", TRUE},     {"", FALSE},          {nullptr, FALSE},
        {"A\\B", FALSE},          {"\\", FALSE},           {"Trailing\\", FALSE}, {"__MRURegList", FALSE},
        {"__MRUFileList", FALSE}, {"__mrureglist", FALSE}, {"__MRURegList2", TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, VXIsValidWorkspaceKeyName(c.name)) << (c.name ? c.name : "(null)");
}

TEST(WorkspaceRenames, NoTreeIsWrittenOverAKeyThatAnotherRenameStillReads)
{
    auto order = [](std::vector<VXWorkspaceRename> renames) { return VXRenameWriteOrder(renames); };
    // A to X, then B to A: A is read before B's tree is written there.
    EXPECT_EQ((std::vector<int>{0, 1}), order({{"A", "X"}, {"B", "A"}}));
    // B to A listed first must still wait for A to X.
    EXPECT_EQ((std::vector<int>{1, 0}), order({{"B", "A"}, {"A", "X"}}));
    // A chain of three, listed backwards.
    EXPECT_EQ((std::vector<int>{2, 1, 0}), order({{"C", "B"}, {"B", "A"}, {"A", "Z"}}));
    // Key names compare without case.
    EXPECT_EQ((std::vector<int>{1, 0}), order({{"b", "a"}, {"A", "X"}}));
    // A swap has no safe order: both are written, in their given order.
    EXPECT_EQ((std::vector<int>{0, 1}), order({{"A", "B"}, {"B", "A"}}));
    EXPECT_TRUE(order({}).empty());
}
