// A popup menu answered as a user answers it: while a PopupMenuScript lives, the first popup menu that opens
// in this thread (a context menu, a menu button's menu) is read when it shows and then given keys, posted to
// its window as the keyboard sends them: a list given, or the arrow keys and Enter that reach a command's
// item, in a submenu too.
#pragma once

#include "classlib/win/ClassLibWin.h"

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
        m_hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId());
    }
    static PopupMenuScript*& Current()
    {
        static PopupMenuScript* current = nullptr;
        return current;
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
            // The menu waits for input: read it once, then give it the keys.
            if (msg->message == WM_ENTERIDLE && msg->wParam == MSGF_MENU && !self->m_bKeysSent && self->m_hMenu) {
                self->m_bKeysSent = true;
                self->m_Texts = MenuTexts(self->m_hMenu);
                if (self->m_nCommand) {
                    self->m_bFound = KeysToCommand(self->m_hMenu, self->m_nCommand, false, &self->m_Keys);
                    if (!self->m_bFound)
                        self->m_Keys = {VK_ESCAPE};
                }
                HWND hMenuWnd = reinterpret_cast<HWND>(msg->lParam);
                for (WPARAM key : self->m_Keys)
                    ::PostMessage(hMenuWnd, WM_KEYDOWN, key, 0);
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK m_hHook = nullptr;
    UINT m_nCommand = 0;
    HMENU m_hMenu = nullptr;
    HWND m_hOwner = nullptr;
    bool m_bKeysSent = false;
    bool m_bFound = false;
    std::vector<WPARAM> m_Keys;
    std::vector<std::string> m_Texts;
};

}  // namespace program
