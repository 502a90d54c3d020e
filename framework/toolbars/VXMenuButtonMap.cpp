// The menu bar's button map, read from the top levels of menu resources.
#include "toolbars/VXMenuButtonMap.h"

#include "toolbars/VXMenuTemplate.h"
#include "toolbars/VXToolBarMenuButton.h"


namespace {

// The first top-level item of a menu resource, or null (traced) when it cannot be read.
const WORD* FirstMenuItem(UINT nID)
{
    LPCTSTR lpszMenu = MAKEINTRESOURCE(nID);
    HINSTANCE hInst = AfxFindResourceHandle(lpszMenu, RT_MENU);
    HRSRC hRes = ::FindResource(hInst, lpszMenu, RT_MENU);
    HGLOBAL hData = hRes != nullptr ? ::LoadResource(hInst, hRes) : nullptr;
    const BYTE* pHeader = hData != nullptr ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    if (pHeader == nullptr) {
        TRACE("Failed to load menu %d\n", nID);
        ASSERT(FALSE);
        return nullptr;
    }
    // The header's second word is the byte count between the 4-byte header and the first item, so
    // an offset of 0 puts the first item right after the header.
    const WORD wOffset = reinterpret_cast<const WORD*>(pHeader)[1];
    return reinterpret_cast<const WORD*>(pHeader + 4 + wOffset);
}

// Calls fn(text) for every top-level item, passing over the popups' own levels.
template <typename Fn>
void ForEachTopLevelItem(const WORD* pItem, Fn fn)
{
    for (;;) {
        // The text is taken before NextMenuItem moves pItem, because GetMenuItemText reads the
        // item at pItem's current position.
        const LPCWSTR lpszText = GetMenuItemText(pItem);
        const WORD wFlags = NextMenuItem(pItem);
        fn(lpszText);
        // NextMenuItem leaves pItem on the popup's first nested item; SkipPopupItems passes that
        // whole nested level so the loop resumes on the next top-level item.
        if (wFlags & MF_POPUP)
            SkipPopupItems(pItem);
        if (wFlags & MF_END)
            return;
    }
}

CString FromWide(LPCWSTR lpszText)
{
    const int nBytes = ::WideCharToMultiByte(CP_ACP, 0, lpszText, -1, nullptr, 0, nullptr, nullptr);
    // nBytes counts the terminator, so 1 means empty text and 0 a failed conversion; both give an
    // empty label.
    if (nBytes <= 1)
        return CString();
    std::vector<char> text(static_cast<size_t>(nBytes));
    ::WideCharToMultiByte(CP_ACP, 0, lpszText, -1, text.data(), nBytes, nullptr, nullptr);
    return CString(text.data());
}

}  // namespace

int VXMenuButtonMapLength(const VXButtonMapEntry* pMap)
{
    int n = 0;
    // A null map counts as zero records; otherwise counting stops at the first record without a
    // button class, which is the zeroed closing record.
    while (pMap != nullptr && pMap[n].pButtonClass != nullptr)
        ++n;
    return n;
}

VXButtonMapEntry* VXBuildMenuButtonMap(int nCount, const UINT* pIDs, VXMenuButtonLabels& labels, VXMenuBitMap& bits)
{
    std::vector<const WORD*> firstItems;
    size_t nItems = 0;
    for (int i = 0; i < nCount; ++i) {
        // A null result is kept as well, so the second pass can index firstItems with the same i
        // as pIDs.
        firstItems.push_back(FirstMenuItem(pIDs[i]));
        if (firstItems.back() != nullptr)
            ForEachTopLevelItem(firstItems.back(), [&nItems](LPCWSTR) { ++nItems; });
    }
    if (nItems == 0)
        return nullptr;

    // The extra record is value-initialised and stays all zero, which is where
    // VXMenuButtonMapLength stops.
    auto* pMap = new VXButtonMapEntry[nItems + 1]();
    VXButtonMapEntry* pEntry = pMap;
    // Command ids continue across menus: menus of 3 and 2 items get ids VX_FIRST_MENU_BUTTON_ID
    // through VX_FIRST_MENU_BUTTON_ID + 4.
    UINT nCommand = VX_FIRST_MENU_BUTTON_ID;
    DWORD dwBit = 1;
    for (int i = 0; i < nCount; ++i) {
        if (firstItems[static_cast<size_t>(i)] == nullptr)
            continue;
        int nPosition = 0;
        ForEachTopLevelItem(firstItems[static_cast<size_t>(i)], [&](LPCWSTR lpszText) {
            labels.push_back(FromWide(lpszText));
            pEntry->pButtonClass = &VXToolBarMenuButton::classVXToolBarMenuButton;
            pEntry->nID = nCommand++;
            pEntry->dwStyle = VX_MENU_BUTTON_STYLE;
            pEntry->params[0] = pIDs[i];
            // The position restarts at 0 for each menu and is the item's index on that menu's top
            // level.
            pEntry->params[1] = static_cast<DWORD_PTR>(nPosition++);
            pEntry->params[2] = reinterpret_cast<DWORD_PTR>(static_cast<LPCTSTR>(labels.back()));
            pEntry->params[3] = dwBit;
            ++pEntry;
        });
        // Only menus that could be read take a bit, so the third readable menu gets 4. A repeated
        // id overwrites its earlier bit with the later one.
        bits[pIDs[i]] = dwBit;
        dwBit <<= 1;
    }
    return pMap;
}

std::vector<UINT> VXMenuIdList(int nCount, UINT nFirstID, va_list args)
{
    std::vector<UINT> ids;
    // The first id arrives as a named parameter, so only nCount - 1 ids are read from args. A
    // count of 0 or less gives an empty list.
    if (nCount > 0)
        ids.push_back(nFirstID);
    for (int i = 1; i < nCount; ++i)
        ids.push_back(va_arg(args, UINT));
    return ids;
}
