// The MDI frame's caption buttons in its menu bar, drawn by the frame.
#include "frames/MDICaptionButtons.h"

namespace {

// Marks the item data of the items made owner-drawn here; the low word holds their frame-control state.
const ULONG_PTR kButtonTag = 0x43420000;
const ULONG_PTR kTagMask = 0xFFFF0000;

// The frame-control state of a caption button that one of the system's menu-bar button bitmaps stands for;
// false for another bitmap.
bool CaptionStateOf(HBITMAP hBitmap, UINT* pState)
{
    struct Button {
        HBITMAP hBitmap;
        UINT state;
    };
    static const Button kButtons[] = {
        {HBMMENU_MBAR_MINIMIZE, DFCS_CAPTIONMIN},
        {HBMMENU_MBAR_MINIMIZE_D, DFCS_CAPTIONMIN | DFCS_INACTIVE},
        {HBMMENU_MBAR_RESTORE, DFCS_CAPTIONRESTORE},
        {HBMMENU_MBAR_CLOSE, DFCS_CAPTIONCLOSE},
        {HBMMENU_MBAR_CLOSE_D, DFCS_CAPTIONCLOSE | DFCS_INACTIVE},
    };
    for (const Button& button : kButtons) {
        if (button.hBitmap == hBitmap) {
            *pState = button.state;
            return true;
        }
    }
    return false;
}

bool IsOurs(UINT ctlType, ULONG_PTR itemData)
{
    return ctlType == ODT_MENU && (itemData & kTagMask) == kButtonTag;
}

}  // namespace

BOOL VXOwnerDrawCaptionButtons(HMENU hMenuBar)
{
    BOOL bChanged = FALSE;
    const int nCount = ::GetMenuItemCount(hMenuBar);
    for (int i = 0; i < nCount; ++i) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_BITMAP;
        if (!::GetMenuItemInfoA(hMenuBar, i, TRUE, &info))
            continue;
        UINT state = 0;
        if ((info.fType & MFT_OWNERDRAW) || !CaptionStateOf(info.hbmpItem, &state))
            continue;
        info.fMask = MIIM_FTYPE | MIIM_BITMAP | MIIM_DATA;
        info.fType = (info.fType & MFT_RIGHTJUSTIFY) | MFT_OWNERDRAW;
        info.hbmpItem = nullptr;
        info.dwItemData = kButtonTag | state;
        bChanged = ::SetMenuItemInfoA(hMenuBar, i, TRUE, &info) || bChanged;
    }
    return bChanged;
}

BOOL VXMeasureCaptionButton(MEASUREITEMSTRUCT* pMIS)
{
    if (!IsOurs(pMIS->CtlType, pMIS->itemData))
        return FALSE;
    pMIS->itemWidth = static_cast<UINT>(::GetSystemMetrics(SM_CXMENUSIZE));
    pMIS->itemHeight = static_cast<UINT>(::GetSystemMetrics(SM_CYMENUSIZE));
    return TRUE;
}

BOOL VXDrawCaptionButton(const DRAWITEMSTRUCT* pDIS)
{
    if (!IsOurs(pDIS->CtlType, pDIS->itemData))
        return FALSE;
    BOOL bFlat = FALSE;
    ::SystemParametersInfoA(SPI_GETFLATMENU, 0, &bFlat, 0);
    RECT rect = pDIS->rcItem;
    ::FillRect(pDIS->hDC, &rect, ::GetSysColorBrush(bFlat ? COLOR_MENUBAR : COLOR_MENU));
    // The button has the system's menu-bar button size less a pixel each side, in the middle of its item (the
    // menu bar may give an owner-drawn item room to spare).
    const int cx = ::GetSystemMetrics(SM_CXMENUSIZE) - 2, cy = ::GetSystemMetrics(SM_CYMENUSIZE) - 2;
    rect.left = (pDIS->rcItem.left + pDIS->rcItem.right - cx) / 2;
    rect.top = (pDIS->rcItem.top + pDIS->rcItem.bottom - cy) / 2;
    rect.right = rect.left + cx;
    rect.bottom = rect.top + cy;
    UINT state = static_cast<UINT>(pDIS->itemData & ~kTagMask);
    if (pDIS->itemState & (ODS_GRAYED | ODS_DISABLED))
        state |= DFCS_INACTIVE;
    if (pDIS->itemState & ODS_SELECTED)
        state |= DFCS_PUSHED;
    ::DrawFrameControl(pDIS->hDC, &rect, DFC_CAPTION, state);
    return TRUE;
}
