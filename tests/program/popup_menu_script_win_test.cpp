// The popup-menu script of the program's tests, on a menu of its own: it answers a menu that opens while
// the program keeps the queue busy.
#include "PopupMenuScript.h"
#include "harness/BusyQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using program::PopupMenuScript;

namespace {

// A run posting its progress keeps the queue from ever being empty: the menu's own idle message would not
// come until it is quiet again, and the keys must reach the menu meanwhile.
TEST(PopupMenuScript, AnswersAMenuThatOpensWhileTheQueueIsKeptBusy)
{
    HWND owner = ::CreateWindowExA(0, "STATIC", "menu owner", WS_POPUP | WS_VISIBLE, 200, 150, 300, 200, NULL, NULL,
                                   ::GetModuleHandle(NULL), NULL);
    ASSERT_NE(nullptr, owner);
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_STRING, 101, "First");
    ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(menu, MF_STRING, 102, "Second");
    const int messages = 10000;
    // Run out, the busy time closes the menu: a script that waited for the quiet chooses nothing.
    BusyQueue busy(messages, [] { ::EndMenu(); });
    UINT chosen = 0;
    int busyWhenChosen = 0;
    {
        PopupMenuScript script(PopupMenuScript::Command{102});
        busy.Start();
        chosen = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, 250, 200, 0, owner, nullptr);
        busyWhenChosen = busy.Handled();
        EXPECT_EQ((std::vector<std::string>{"First", "", "Second"}), script.Texts());
        EXPECT_TRUE(script.Found());
        EXPECT_EQ(owner, script.Owner());
    }
    EXPECT_EQ(102u, chosen) << "the menu was not answered while the queue was busy";
    EXPECT_LT(busyWhenChosen, messages);
    ::DestroyMenu(menu);
    ::DestroyWindow(owner);
}

}  // namespace
