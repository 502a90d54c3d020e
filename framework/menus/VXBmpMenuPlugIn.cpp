// VXBmpMenuPlugIn: the conversion of popups into owner-drawn items carrying the plug-in's records, their
// restoration, the mnemonic keys and the image store; measuring and drawing are in VXBmpMenuDraw.cpp.
#include "menus/VXBmpMenuPlugIn.h"

#include "menus/VXMenuMnemonic.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(VXBmpMenuPlugIn, VXWndPlugIn)

BEGIN_MESSAGE_MAP(VXBmpMenuPlugIn, VXWndPlugIn)
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
    ON_WM_MENUCHAR()
    ON_WM_INITMENUPOPUP()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

// ConvertPopup leaves items with ids from 0xF000 to 0xFEFF, both ends included, as plain items,
// even when they sit in an ordinary popup.
BOOL IsSystemCommand(UINT nID)
{
    return nID >= 0xF000 && nID <= 0xFEFF;
}

// The item's whole text, however long: the length is asked for first.
CString ItemText(HMENU hMenu, int nPos)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    if (!::GetMenuItemInfo(hMenu, static_cast<UINT>(nPos), TRUE, &info) || info.cch == 0)
        return CString();
    std::vector<char> buffer(info.cch + 1, '\0');
    info.dwTypeData = buffer.data();
    info.cch = static_cast<UINT>(buffer.size());
    VERIFY(::GetMenuItemInfo(hMenu, static_cast<UINT>(nPos), TRUE, &info));
    return CString(buffer.data());
}

}  // namespace

// The radio dot is static and shared by the process, so it is made only for a plug-in with custom
// check marks. Without them, GetRadioDotBitmap stays null until some other plug-in makes it.
VXBmpMenuPlugIn::VXBmpMenuPlugIn(BOOL bCustomCheckMarks)
    : m_pBmpMgr(new VXBmpMgr), m_bCustomCheckMarks(bCustomCheckMarks), m_hMenuFont(nullptr), m_hBoldMenuFont(nullptr),
      m_hHalftoneBrush(nullptr), m_hCheckBitmap(nullptr)
{
    m_pBmpMgr->KeepBothSizes(TRUE);
    if (bCustomCheckMarks)
        MakeRadioDotBitmap();
}

VXBmpMenuPlugIn::~VXBmpMenuPlugIn()
{
    // RestoreMenus runs before the store is released and the GDI objects are deleted, while the
    // records still hold every item's text.
    RestoreMenus();
    m_pBmpMgr->Release();
    if (m_hMenuFont)
        ::DeleteObject(m_hMenuFont);
    if (m_hBoldMenuFont)
        ::DeleteObject(m_hBoldMenuFont);
    if (m_hHalftoneBrush)
        ::DeleteObject(m_hHalftoneBrush);
    if (m_hCheckBitmap)
        ::DeleteObject(m_hCheckBitmap);
}

void VXBmpMenuPlugIn::SetBmpMgr(VXBmpMgr* pBmpMgr)
{
    // The new store may not keep both sizes, so the flag is set again on whichever store is
    // current after Assign.
    VXBmpMgr::Assign(m_pBmpMgr, pBmpMgr);
    m_pBmpMgr->KeepBothSizes(TRUE);
}

BOOL VXBmpMenuPlugIn::AddToolBarResource(LPCTSTR lpszResourceName)
{
    return m_pBmpMgr->AddToolBar(lpszResourceName, nullptr, TRUE);
}

BOOL VXBmpMenuPlugIn::AddBitmapResource(LPCTSTR lpszResourceName, const UINT* pIDs, int nCount)
{
    return m_pBmpMgr->AddBitmap(lpszResourceName, nullptr, pIDs, nCount, TRUE);
}

BOOL VXBmpMenuPlugIn::AddBitmapHandle(HBITMAP hbm, const UINT* pIDs, int nCount)
{
    return m_pBmpMgr->AddBitmapHandles(hbm, nullptr, pIDs, nCount);
}

const VXBmpMenuItemInfo* VXBmpMenuPlugIn::FindInfo(ULONG_PTR dwItemData) const
{
    // Item data is never dereferenced on trust. The pointer is returned only when it is one of
    // this plug-in's live records, so a foreign owner's data, or a record already purged, gives
    // null.
    auto* pInfo = reinterpret_cast<const VXBmpMenuItemInfo*>(dwItemData);
    return pInfo != nullptr && m_liveInfos.count(pInfo) != 0 ? pInfo : nullptr;
}

void VXBmpMenuPlugIn::InitMenuPopup(WPARAM wParam, LPARAM lParam)
{
    // A nonzero high word marks the system menu, which is left alone.
    if (HIWORD(lParam) == 0)
        ConvertPopup(reinterpret_cast<HMENU>(wParam));
}

void VXBmpMenuPlugIn::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (pPopupMenu != nullptr && !bSysMenu)
        ConvertPopup(pPopupMenu->m_hMenu);
}

void VXBmpMenuPlugIn::ConvertPopup(HMENU hMenu)
{
    if (hMenu == nullptr || !::IsMenu(hMenu))
        return;
    // The map entry is created even when nothing gets converted. Items the plug-in converted on an
    // earlier opening are already owner-drawn with known data, so a second opening skips them and
    // never wraps a record twice.
    auto& record = m_menuRecords[hMenu];
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA;
        VERIFY(::GetMenuItemInfo(hMenu, static_cast<UINT>(i), TRUE, &info));
        if (info.fType & MFT_OWNERDRAW) {
            if (FindInfo(info.dwItemData) == nullptr)
                m_foreignIds.insert(info.wID);  // someone else's
            continue;
        }
        if ((info.fType & (MFT_SEPARATOR | MFT_BITMAP)) || IsSystemCommand(info.wID) || IsForeignID(info.wID))
            continue;
        auto pInfo = std::make_unique<VXBmpMenuItemInfo>();
        pInfo->nID = info.wID;
        pInfo->strText = ItemText(hMenu, i);
        pInfo->chMnemonic = VXMenuMnemonic(pInfo->strText);
        MENUITEMINFO change = {};
        change.cbSize = sizeof(change);
        change.fMask = MIIM_FTYPE | MIIM_DATA;
        change.fType = info.fType | MFT_OWNERDRAW;
        // The record's address becomes the item data. The unique_ptr in m_menuRecords owns it, and
        // m_liveInfos lets FindInfo recognise it later.
        change.dwItemData = reinterpret_cast<ULONG_PTR>(pInfo.get());
        VERIFY(::SetMenuItemInfo(hMenu, static_cast<UINT>(i), TRUE, &change));
        m_liveInfos.insert(pInfo.get());
        record.push_back(std::move(pInfo));
    }
}

void VXBmpMenuPlugIn::RestoreMenus()
{
    for (auto& entry : m_menuRecords) {
        HMENU hMenu = entry.first;
        if (!::IsMenu(hMenu))
            continue;
        const int nCount = ::GetMenuItemCount(hMenu);
        for (int i = 0; i < nCount; ++i) {
            MENUITEMINFO info = {};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA;
            // Only owner-drawn items whose data FindInfo accepts are turned back. Foreign items
            // and items whose record is gone keep their state.
            if (!::GetMenuItemInfo(hMenu, static_cast<UINT>(i), TRUE, &info) || !(info.fType & MFT_OWNERDRAW))
                continue;
            const VXBmpMenuItemInfo* pInfo = FindInfo(info.dwItemData);
            if (pInfo == nullptr || IsForeignID(info.wID))
                continue;
            MENUITEMINFO change = {};
            change.cbSize = sizeof(change);
            change.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_DATA;
            change.fType = info.fType & ~MFT_OWNERDRAW;
            change.dwTypeData = const_cast<LPTSTR>(static_cast<LPCTSTR>(pInfo->strText));
            change.dwItemData = info.dwItemData;  // written back unchanged
            VERIFY(::SetMenuItemInfo(hMenu, static_cast<UINT>(i), TRUE, &change));
        }
    }
    // Clearing m_liveInfos empties what FindInfo accepts, so after a restore the old item data is
    // never taken for a record.
    m_menuRecords.clear();
    m_liveInfos.clear();
}

LRESULT VXBmpMenuPlugIn::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    PurgeMenuRecords();
    return 0;
}

void VXBmpMenuPlugIn::PurgeMenuRecords()
{
    // For each menu, the item data of its owned, non-foreign, owner-drawn items is gathered first.
    // A record no item carries is dropped from m_liveInfos and freed. A destroyed menu carries
    // nothing, so all its records go and its map entry is erased. A live menu keeps its entry even
    // when its list becomes empty.
    for (auto it = m_menuRecords.begin(); it != m_menuRecords.end();) {
        auto& record = it->second;
        std::set<ULONG_PTR> carried;
        if (::IsMenu(it->first)) {
            const int nCount = ::GetMenuItemCount(it->first);
            for (int i = 0; i < nCount; ++i) {
                MENUITEMINFO info = {};
                info.cbSize = sizeof(info);
                info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID;
                if (::GetMenuItemInfo(it->first, static_cast<UINT>(i), TRUE, &info) &&
                    (info.fType & MFT_OWNERDRAW) && !IsForeignID(info.wID))
                    carried.insert(info.dwItemData);
            }
        }
        for (auto info = record.begin(); info != record.end();) {
            if (carried.count(reinterpret_cast<ULONG_PTR>(info->get())) != 0) {
                ++info;
                continue;
            }
            m_liveInfos.erase(info->get());
            info = record.erase(info);
        }
        it = ::IsMenu(it->first) ? std::next(it) : m_menuRecords.erase(it);
    }
}

LRESULT VXBmpMenuPlugIn::OnMenuChar(UINT nChar, UINT, CMenu* pMenu)
{
    if (pMenu == nullptr || pMenu->m_hMenu == nullptr)
        return 0;
    HMENU hMenu = pMenu->m_hMenu;
    const TCHAR ch = VXLowerMenuChar(static_cast<TCHAR>(nChar));
    std::vector<int> candidates;
    int nHighlighted = -1;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA | MIIM_STATE;
        if (!::GetMenuItemInfo(hMenu, static_cast<UINT>(i), TRUE, &info))
            continue;
        if (info.fState & MFS_HILITE)
            nHighlighted = i;
        const VXBmpMenuItemInfo* pInfo = (info.fType & MFT_OWNERDRAW) ? FindInfo(info.dwItemData) : nullptr;
        if (pInfo != nullptr && !IsForeignID(info.wID) && pInfo->chMnemonic != 0 && pInfo->chMnemonic == ch)
            candidates.push_back(i);
    }
    if (candidates.empty())
        return 0;  // the host's
    // This is reached only when at least one item matches. With no match, 0 goes back and the
    // plug-in stays out of the way.
    m_bStopRouting = TRUE;
    if (candidates.size() == 1)
        return MAKELRESULT(candidates[0], MNC_EXECUTE);
    // With several matches, the first one past the highlighted item is selected, wrapping to the
    // first match. For example, matches at 2, 5 and 7 with 5 highlighted select 7; with 7
    // highlighted, nothing lies past it, so 2 is selected. With nothing highlighted, nHighlighted
    // is -1 and 2 is selected.
    int nSelect = candidates[0];
    for (int nPos : candidates) {
        if (nPos > nHighlighted) {
            nSelect = nPos;
            break;
        }
    }
    return MAKELRESULT(nSelect, MNC_SELECT);
}

void VXBmpMenuPlugIn::OnSettingChange(UINT, LPCTSTR)
{
    // The fonts are made again from the new menu font when next needed.
    for (HFONT* phFont : {&m_hMenuFont, &m_hBoldMenuFont}) {
        if (*phFont)
            ::DeleteObject(*phFont);
        *phFont = nullptr;
    }
    // The fonts, the images, the records and the measured sizes are all renewed in this order.
    // Purging first drops destroyed menus, because RemeasureItems asks each recorded menu for its
    // item count without checking that it still exists.
    m_pBmpMgr->ReloadBitmaps();
    PurgeMenuRecords();
    RemeasureItems();
}

void VXBmpMenuPlugIn::RemeasureItems()
{
    for (auto& entry : m_menuRecords) {
        HMENU hMenu = entry.first;
        const int nCount = ::GetMenuItemCount(hMenu);
        for (int i = 0; i < nCount; ++i) {
            MENUITEMINFO info = {};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA;
            if (!::GetMenuItemInfo(hMenu, static_cast<UINT>(i), TRUE, &info) || !(info.fType & MFT_OWNERDRAW) ||
                IsForeignID(info.wID))
                continue;
            // Only items carrying a record of this menu's own list are remeasured, not every
            // record this plug-in knows.
            const BOOL bOurs = std::any_of(entry.second.begin(), entry.second.end(), [&](const auto& pInfo) {
                return reinterpret_cast<ULONG_PTR>(pInfo.get()) == info.dwItemData;
            });
            if (!bOurs)
                continue;
            // A type change is what makes the system forget the item's measured size.
            MENUITEMINFO change = {};
            change.cbSize = sizeof(change);
            change.fMask = MIIM_FTYPE | MIIM_STRING;
            change.fType = info.fType & ~MFT_OWNERDRAW;
            // The label the system stores is emptied here. The record keeps the full text, and
            // RestoreMenus writes it back from there.
            change.dwTypeData = const_cast<LPTSTR>("");
            VERIFY(::SetMenuItemInfo(hMenu, static_cast<UINT>(i), TRUE, &change));
            change.fMask = MIIM_FTYPE | MIIM_DATA;
            // The original type, with the owner-draw flag, and the same record go back, so
            // FindInfo and the purge still find the item.
            change.fType = info.fType;
            change.dwItemData = info.dwItemData;
            VERIFY(::SetMenuItemInfo(hMenu, static_cast<UINT>(i), TRUE, &change));
        }
    }
}

void VXBmpMenuPlugIn::OnSysColorChange()
{
    // The brush and the check bitmap are deleted and left null, so they are made again in the new
    // colours when next needed; the store's bitmaps are reloaded at once.
    if (m_hHalftoneBrush)
        ::DeleteObject(m_hHalftoneBrush);
    m_hHalftoneBrush = nullptr;
    if (m_hCheckBitmap)
        ::DeleteObject(m_hCheckBitmap);
    m_hCheckBitmap = nullptr;
    m_pBmpMgr->ReloadBitmaps();
}
