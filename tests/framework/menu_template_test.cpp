// Reading menu templates: popups built from a level of items, separators, nested popups, and walking the
// items of a level.
#include "harness/Harness.h"
#include "services_test_ids.h"
#include "toolbars/VXMenuTemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first item of the services menu's template: past the header (version, offset of the items).
const WORD* FirstItem()
{
    HINSTANCE hInst = ::GetModuleHandle(nullptr);
    HRSRC hRsrc = ::FindResource(hInst, MAKEINTRESOURCE(IDR_SVC_MENU), RT_MENU);
    const WORD* pHeader = static_cast<const WORD*>(::LockResource(::LoadResource(hInst, hRsrc)));
    return reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(pHeader + 2) + pHeader[1]);
}

std::string ItemText(HMENU hMenu, int nPos)
{
    char sz[64] = {};
    ::GetMenuStringA(hMenu, static_cast<UINT>(nPos), sz, sizeof(sz), MF_BYPOSITION);
    return sz;
}

std::string Narrow(LPCWSTR lpsz)
{
    std::string text;
    for (; *lpsz; ++lpsz)
        text += static_cast<char>(*lpsz);
    return text;
}

}  // namespace

TEST(MenuTemplate, ALevelBecomesAPopupWithItsItemsSeparatorsAndNestedPopups)
{
    const WORD* pItem = FirstItem();
    HMENU hMenu = BuildPopupMenu(pItem);
    ASSERT_TRUE(hMenu != nullptr);
    // "&File" (a popup), "&Edit" (a popup), "&Go".
    ASSERT_EQ(3, ::GetMenuItemCount(hMenu));
    EXPECT_EQ("&Go", ItemText(hMenu, 2));
    EXPECT_EQ(ID_SVC_NOIMAGE, ::GetMenuItemID(hMenu, 2));
    HMENU hFile = ::GetSubMenu(hMenu, 0);
    ASSERT_TRUE(hFile != nullptr);
    ASSERT_EQ(5, ::GetMenuItemCount(hFile));
    EXPECT_EQ("&Alpha", ItemText(hFile, 0));
    EXPECT_EQ(ID_SVC_CMD_A, ::GetMenuItemID(hFile, 0));
    EXPECT_EQ(static_cast<UINT>(MF_SEPARATOR), ::GetMenuState(hFile, 1, MF_BYPOSITION) & MF_SEPARATOR);
    HMENU hMore = ::GetSubMenu(hFile, 3);
    ASSERT_TRUE(hMore != nullptr);
    EXPECT_EQ(ID_SVC_SUBITEM, ::GetMenuItemID(hMore, 0));
    EXPECT_EQ(ID_SVC_CMD_D, ::GetMenuItemID(hFile, 4));
    ::DestroyMenu(hMenu);
}

TEST(MenuTemplate, SkippingPassesWholePopupsAndStopsAtTheEndOfTheLevel)
{
    const WORD* pItem = FirstItem();
    ASSERT_TRUE(SkipMenuItems(pItem, 2));
    EXPECT_EQ("&Go", Narrow(GetMenuItemText(pItem)));
    EXPECT_TRUE(SkipMenuItems(pItem, 1));  // the last item itself still counts

    const WORD* pAgain = FirstItem();
    EXPECT_FALSE(SkipMenuItems(pAgain, 4));

    const WORD* pFile = FirstItem();
    EXPECT_EQ("&File", Narrow(GetMenuItemText(pFile)));
    NextMenuItem(pFile);  // into the popup's level
    EXPECT_EQ("&Alpha", Narrow(GetMenuItemText(pFile)));
    SkipPopupItems(pFile);
    EXPECT_EQ("&Edit", Narrow(GetMenuItemText(pFile)));
}
