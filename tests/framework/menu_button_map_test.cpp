// The menu bar's button map read from menu resources: numbering across menus, the records' fields and
// labels, the menus' bits, unreadable menus and the 33rd menu.
#include "harness/Harness.h"
#include "services_test_ids.h"
#include "toolbars/VXMenuButtonMap.h"
#include "toolbars/VXToolBarMenuButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BuiltMap {
    explicit BuiltMap(std::vector<UINT> ids) : pMap(VXBuildMenuButtonMap(static_cast<int>(ids.size()), ids.data(), labels, bits)) {}
    ~BuiltMap() { delete[] pMap; }
    VXMenuButtonLabels labels;
    VXMenuBitMap bits;
    VXButtonMapEntry* pMap;
};

std::string Label(const VXButtonMapEntry& entry)
{
    return reinterpret_cast<LPCTSTR>(entry.params[2]);
}

}  // namespace

TEST(MenuButtonMap, TwoMenusGiveOneRecordPerPopupNumberedAcrossBoth)
{
    BuiltMap built({IDR_SVC_FIVE, IDR_SVC_FOUR});
    ASSERT_TRUE(built.pMap != nullptr);
    ASSERT_EQ(9, VXMenuButtonMapLength(built.pMap));
    struct Expected {
        UINT nMenu;
        int nPosition;
        const char* label;
        DWORD dwBit;
    };
    const Expected expected[] = {
        {IDR_SVC_FIVE, 0, "&File", 1}, {IDR_SVC_FIVE, 1, "&Edit", 1}, {IDR_SVC_FIVE, 2, "&View", 1},
        {IDR_SVC_FIVE, 3, "&Run", 1},  {IDR_SVC_FIVE, 4, "&Help", 1}, {IDR_SVC_FOUR, 0, "&File", 2},
        {IDR_SVC_FOUR, 1, "&Lap", 2},  {IDR_SVC_FOUR, 2, "&Window", 2}, {IDR_SVC_FOUR, 3, "&Help", 2},
    };
    for (int i = 0; i < 9; ++i) {
        const VXButtonMapEntry& entry = built.pMap[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(&VXToolBarMenuButton::classVXToolBarMenuButton, entry.pButtonClass);
        EXPECT_EQ(0x80000001u + static_cast<UINT>(i), entry.nID);
        EXPECT_EQ(0x30000000u, entry.dwStyle);
        EXPECT_EQ(expected[i].nMenu, entry.params[0]);
        EXPECT_EQ(static_cast<DWORD_PTR>(expected[i].nPosition), entry.params[1]);
        EXPECT_EQ(expected[i].label, Label(entry));
        EXPECT_EQ(expected[i].dwBit, entry.params[3]);
        EXPECT_EQ(0u, entry.params[4]);
    }
    // The labels are the bar's own, in map order, and the map ends with an all-zero record.
    ASSERT_EQ(9u, built.labels.size());
    EXPECT_EQ(static_cast<LPCTSTR>(built.labels[6]), reinterpret_cast<LPCTSTR>(built.pMap[6].params[2]));
    EXPECT_TRUE(built.pMap[9].pButtonClass == nullptr && built.pMap[9].nID == 0 && built.pMap[9].params[2] == 0);
    EXPECT_EQ(1u, built.bits[IDR_SVC_FIVE]);
    EXPECT_EQ(2u, built.bits[IDR_SVC_FOUR]);
}

TEST(MenuButtonMap, ATopLevelCommandCountsAsAButtonAndNestedLevelsDoNot)
{
    // "&File" (with a nested popup), "&Edit" and the command "&Go".
    BuiltMap built({IDR_SVC_MENU});
    ASSERT_EQ(3, VXMenuButtonMapLength(built.pMap));
    EXPECT_EQ("&Go", Label(built.pMap[2]));
}

TEST(MenuButtonMap, AnUnreadableMenuIsSkippedWithoutTakingABit)
{
    CAssertHookScope hook(AfxDefaultAssertHook);  // asserted, then skipped
    const long nAsserts = AfxGetAssertFailureCount();
    BuiltMap built({IDR_SVC_NOSUCHMENU, IDR_SVC_MENU2, IDR_SVC_FOUR});
    EXPECT_EQ(nAsserts + 1, AfxGetAssertFailureCount());
    ASSERT_EQ(5, VXMenuButtonMapLength(built.pMap));
    EXPECT_EQ(0x80000001u, built.pMap[0].nID);
    EXPECT_EQ(static_cast<DWORD_PTR>(IDR_SVC_MENU2), built.pMap[0].params[0]);
    EXPECT_EQ(0u, built.bits.count(IDR_SVC_NOSUCHMENU));
    EXPECT_EQ(1u, built.bits[IDR_SVC_MENU2]);
    EXPECT_EQ(2u, built.bits[IDR_SVC_FOUR]);
}

TEST(MenuButtonMap, NoPopupAtAllGivesNoMap)
{
    CAssertHookScope hook(AfxDefaultAssertHook);
    BuiltMap built({IDR_SVC_NOSUCHMENU});
    EXPECT_TRUE(built.pMap == nullptr);
    EXPECT_TRUE(built.labels.empty());
}

TEST(MenuButtonMap, TheBitDoublesInThirtyTwoBitsSoThe33rdMenuGetsZero)
{
    std::vector<UINT> ids;
    for (int i = 0; i < 33; ++i)
        ids.push_back(i % 2 == 0 ? IDR_SVC_MENU2 : IDR_SVC_FOUR);
    // The same resource under one id keeps the bit of its last reading; the records keep their own.
    BuiltMap built(ids);
    ASSERT_EQ(17 + 16 * 4, VXMenuButtonMapLength(built.pMap));
    EXPECT_EQ(0u, built.pMap[VXMenuButtonMapLength(built.pMap) - 1].params[3]);  // the 33rd: MENU2's one popup
    EXPECT_EQ(0x80000000u, built.pMap[VXMenuButtonMapLength(built.pMap) - 2].params[3]);  // the 32nd: FOUR's last
    EXPECT_EQ(0u, built.bits[IDR_SVC_MENU2]);
}
