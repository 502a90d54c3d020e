// VXBmpMenuPlugIn: menu items with images through the system's callback bitmaps: the menu asks its owner
// (the host) to measure and draw each such image, and the plug-in answers before the host sees it.
#include "menus/VXBmpMenuPlugIn.h"

IMPLEMENT_DYNAMIC(VXBmpMenuPlugIn, VXWndPlugIn)

BEGIN_MESSAGE_MAP(VXBmpMenuPlugIn, VXWndPlugIn)
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

VXBmpMenuPlugIn::VXBmpMenuPlugIn(BOOL bRadioDot) : m_pBmpMgr(new VXBmpMgr), m_bRadioDot(bRadioDot)
{
    m_pBmpMgr->KeepBothSizes(TRUE);
}

VXBmpMenuPlugIn::~VXBmpMenuPlugIn()
{
    m_pBmpMgr->Release();
}

void VXBmpMenuPlugIn::SetBmpMgr(VXBmpMgr* pBmpMgr)
{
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

void VXBmpMenuPlugIn::InitMenuPopup(WPARAM wParam, LPARAM)
{
    HMENU hPopup = reinterpret_cast<HMENU>(wParam);
    if (!::IsMenu(hPopup))
        return;
    const int nCount = ::GetMenuItemCount(hPopup);
    for (int i = 0; i < nCount; ++i) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_SUBMENU | MIIM_BITMAP;
        if (!::GetMenuItemInfo(hPopup, static_cast<UINT>(i), TRUE, &info))
            continue;
        if ((info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW)) || info.hSubMenu != nullptr)
            continue;
        HBITMAP hbmWanted = m_pBmpMgr->HasImage(info.wID) ? HBMMENU_CALLBACK : nullptr;
        // An item's own bitmap stays; only the callback mark is added or taken away.
        if (info.hbmpItem == hbmWanted || (info.hbmpItem != nullptr && info.hbmpItem != HBMMENU_CALLBACK))
            continue;
        MENUITEMINFO change = {};
        change.cbSize = sizeof(change);
        change.fMask = MIIM_BITMAP;
        change.hbmpItem = hbmWanted;
        ::SetMenuItemInfo(hPopup, static_cast<UINT>(i), TRUE, &change);
    }
}

void VXBmpMenuPlugIn::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMIS)
{
    if (lpMIS == nullptr || lpMIS->CtlType != ODT_MENU || !m_pBmpMgr->HasImage(lpMIS->itemID))
        return;
    lpMIS->itemWidth = static_cast<UINT>(m_pBmpMgr->GetSmallImageWidth());
    lpMIS->itemHeight = static_cast<UINT>(m_pBmpMgr->GetSmallImageHeight());
    SetMessageResult(TRUE);
}

void VXBmpMenuPlugIn::OnDrawItem(int, LPDRAWITEMSTRUCT lpDIS)
{
    if (lpDIS == nullptr || lpDIS->CtlType != ODT_MENU || !m_pBmpMgr->HasImage(lpDIS->itemID))
        return;
    const CRect rcItem(lpDIS->rcItem);
    const int y = rcItem.top + (rcItem.Height() - m_pBmpMgr->GetSmallImageHeight()) / 2;
    const BOOL bDisabled = (lpDIS->itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    m_pBmpMgr->DrawImage(lpDIS->hDC, lpDIS->itemID, rcItem.left, y, bDisabled);
    SetMessageResult(TRUE);
}
