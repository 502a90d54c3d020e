// A popup menu answered as a user answers it: while a PopupMenuScript lives, the first popup menu that opens
// in this thread (a context menu, a menu button's menu) is read once it shows and then given keys, posted to
// its window as the keyboard sends them: a list given, or the arrow keys and Enter that reach a command's
// item, in a submenu too.
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "harness/Harness.h"

#include <cstring>
#include <string>
#include <vector>

namespace program {

// The texts of a menu's items, in order (separators give "").
inline std::vector<std::string> MenuTexts(HMENU hMenu)
{
    std::vector<std::string> texts;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
        char text[64] = "";
        ::GetMenuStringA(hMenu, i, text, sizeof text, MF_BYPOSITION);
        texts.push_back(text);
    }
    return texts;
}

// The keys that choose the command's item of a menu: Down to each item on the way (separators are passed
// over), Right into a submenu, whose first item is then selected, and Enter. `firstSelected` says whether
// the menu shows with its first item selected. False when the menu does not hold the command.
inline bool KeysToCommand(HMENU hMenu, UINT nID, bool firstSelected, std::vector<WPARAM>* keys)
{
    int items = 0;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
        if (::GetMenuState(hMenu, i, MF_BYPOSITION) & MF_SEPARATOR)
            continue;
        ++items;
        std::vector<WPARAM> inner;
        HMENU hSub = ::GetSubMenu(hMenu, i);
        if (hSub ? KeysToCommand(hSub, nID, true, &inner) : ::GetMenuItemID(hMenu, i) == nID) {
            keys->assign(static_cast<size_t>(firstSelected ? items - 1 : items), VK_DOWN);
            keys->push_back(hSub ? VK_RIGHT : VK_RETURN);
            keys->insert(keys->end(), inner.begin(), inner.end());
            return true;
        }
    }
    return false;
}

class PopupMenuScript {
public:
    // The keys are given to the menu as it shows.
    explicit PopupMenuScript(std::vector<WPARAM> keys) : m_Keys(std::move(keys)) { Install(); }
    // The command's item is chosen; a menu without it gets Escape.
    struct Command {
        UINT nID;
    };
    explicit PopupMenuScript(Command command) : m_nCommand(command.nID) { Install(); }
    ~PopupMenuScript()
    {
        ::UnhookWindowsHookEx(m_hHook);
        Current() = nullptr;
    }
    PopupMenuScript(const PopupMenuScript&) = delete;
    PopupMenuScript& operator=(const PopupMenuScript&) = delete;

    // The items of the menu that showed, its handle, and the window that was told it opens (its owner).
    const std::vector<std::string>& Texts() const { return m_Texts; }
    HMENU Menu() const { return m_hMenu; }
    HWND Owner() const { return m_hOwner; }
    // Whether a command given was found in the menu.
    bool Found() const { return m_bFound; }

private:
    void Install()
    {
        Current() = this;
        m_nScript = ++Scripts();
        m_hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId());
    }
    static PopupMenuScript*& Current()
    {
        static PopupMenuScript* current = nullptr;
        return current;
    }
    // Tells a script from a later one at the same address.
    static unsigned& Scripts()
    {
        static unsigned scripts = 0;
        return scripts;
    }
    static bool IsShowing(const CWPSTRUCT& msg)
    {
        if (msg.message == WM_SHOWWINDOW)
            return msg.wParam != 0;
        return msg.message == WM_WINDOWPOSCHANGED &&
               (reinterpret_cast<const WINDOWPOS*>(msg.lParam)->flags & SWP_SHOWWINDOW) != 0;
    }
    static bool IsMenuWindow(HWND hWnd)
    {
        char className[16] = "";
        ::GetClassNameA(hWnd, className, sizeof className);
        return strcmp(className, "#32768") == 0;
    }
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        PopupMenuScript* self = Current();
        if (code >= 0 && self) {
            if (msg->message == WM_INITMENUPOPUP && !self->m_hMenu) {
                self->m_hMenu = reinterpret_cast<HMENU>(msg->wParam);
                self->m_hOwner = msg->hwnd;
            }
            // The menu's window shows: it is read and given the keys from a call that takes its turn in the
            // menu's loop however busy the program keeps the queue (the menu's idle message waits for an
            // empty one).
            if (self->m_hMenu && !self->m_bKeysSent && IsShowing(*msg) && IsMenuWindow(msg->hwnd)) {
                self->m_bKeysSent = true;
                const HWND hMenuWnd = msg->hwnd;
                const unsigned script = self->m_nScript;
                harness::PostCall([hMenuWnd, script] {
                    if (Current() && Scripts() == script)
                        Current()->GiveKeys(hMenuWnd);
                });
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    void GiveKeys(HWND hMenuWnd)
    {
        m_Texts = MenuTexts(m_hMenu);
        if (m_nCommand) {
            m_bFound = KeysToCommand(m_hMenu, m_nCommand, false, &m_Keys);
            if (!m_bFound)
                m_Keys = {VK_ESCAPE};
        }
        for (WPARAM key : m_Keys)
            ::PostMessage(hMenuWnd, WM_KEYDOWN, key, 0);
    }

    HHOOK m_hHook = nullptr;
    unsigned m_nScript = 0;
    UINT m_nCommand = 0;
    HMENU m_hMenu = nullptr;
    HWND m_hOwner = nullptr;
    bool m_bKeysSent = false;
    bool m_bFound = false;
    std::vector<WPARAM> m_Keys;
    std::vector<std::string> m_Texts;
};

}  // namespace program
