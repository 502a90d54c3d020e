// Menu template reading: walking the item records and building popup menus from them.
#include "toolbars/VXMenuTemplate.h"

#include <string>

namespace {

std::string ToAnsi(LPCWSTR lpszText)
{
    const int nBytes = ::WideCharToMultiByte(CP_ACP, 0, lpszText, -1, nullptr, 0, nullptr, nullptr);
    // Empty text or a failed conversion gives an empty string, which BuildPopupMenu treats as the
    // sign of a possible separator.
    if (nBytes <= 1)
        return std::string();
    std::string text(static_cast<size_t>(nBytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, lpszText, -1, &text[0], nBytes, nullptr, nullptr);
    // The count included the terminator, which is dropped here; "Open" converts to 5 bytes and is
    // resized to 4.
    text.resize(static_cast<size_t>(nBytes - 1));
    return text;
}

}  // namespace

LPCWSTR GetMenuItemText(const WORD* pItem)
{
    const WORD wFlags = pItem[0];
    // A popup item has no id word, so its text starts one word after the flags; any other item
    // skips both the flags and the id.
    return reinterpret_cast<LPCWSTR>(pItem + ((wFlags & MF_POPUP) ? 1 : 2));
}

WORD NextMenuItem(const WORD*& pItem)
{
    const WORD wFlags = pItem[0];
    const WORD* pText = reinterpret_cast<const WORD*>(GetMenuItemText(pItem));
    // The wide text is scanned to its terminator, and pItem lands on the word after it, which
    // starts the next item.
    while (*pText != 0)
        ++pText;
    pItem = pText + 1;
    return wFlags;
}

void SkipPopupItems(const WORD*& pItem)
{
    for (;;) {
        const WORD wFlags = NextMenuItem(pItem);
        if (wFlags & MF_POPUP)
            SkipPopupItems(pItem);
        if (wFlags & MF_END)
            return;
    }
}

BOOL SkipMenuItems(const WORD*& pItem, int n)
{
    for (int i = 0; i < n; ++i) {
        const WORD wFlags = NextMenuItem(pItem);
        if (wFlags & MF_POPUP)
            SkipPopupItems(pItem);
        // The level's last item: nothing follows it on this level.
        if ((wFlags & MF_END) && i + 1 < n)
            return FALSE;
    }
    return TRUE;
}

HMENU BuildPopupMenu(const WORD*& pItem)
{
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == nullptr)
        return nullptr;
    for (;;) {
        const WORD wFlags = pItem[0];
        // The id is read before NextMenuItem moves pItem past it.
        const UINT nID = (wFlags & MF_POPUP) ? 0 : pItem[1];
        const std::string text = ToAnsi(GetMenuItemText(pItem));
        NextMenuItem(pItem);
        UINT_PTR nItem = nID;
        if (wFlags & MF_POPUP) {
            // The recursion consumes the nested level through its MF_END item and leaves pItem on
            // this level's next item.
            HMENU hSub = BuildPopupMenu(pItem);
            if (hSub == nullptr) {
                ::DestroyMenu(hMenu);
                return nullptr;
            }
            nItem = reinterpret_cast<UINT_PTR>(hSub);
        }
        // MF_END only marks the end of a template level, so it is removed before the flags go to
        // AppendMenuA.
        UINT nAppend = wFlags & ~static_cast<UINT>(MF_END);
        if (wFlags == 0 && nID == 0 && text.empty())
            nAppend = MF_SEPARATOR;
        // When appending fails, the submenu does not yet belong to hMenu and has to be destroyed
        // separately.
        if (!::AppendMenuA(hMenu, nAppend, nItem, text.c_str())) {
            if (wFlags & MF_POPUP)
                ::DestroyMenu(reinterpret_cast<HMENU>(nItem));
            ::DestroyMenu(hMenu);
            return nullptr;
        }
        if (wFlags & MF_END)
            return hMenu;
    }
}
