// VXBmpMenuPlugIn: measuring and drawing the converted items: an image box (the command's toolbar image,
// embossed when disabled, sunken when checked; else the check mark), then the label and the right-aligned
// accelerator in the menu font (bold for the default item).
#include "menus/VXBmpMenuPlugIn.h"

#include <algorithm>

namespace {

const int kBoxPad = 4;       // the image box is the small image plus this
const int kExtraWidth = 30;  // beyond the text and the image

HFONT MakeMenuFont(BOOL bBold)
{
    NONCLIENTMETRICS ncm = {};
    ncm.cbSize = sizeof(ncm);
    if (!::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
        return nullptr;
    if (bBold)
        ncm.lfMenuFont.lfWeight = FW_BOLD;
    return ::CreateFontIndirect(&ncm.lfMenuFont);
}

void Fill(HDC hDC, const CRect& rc, COLORREF clr)
{
    HBRUSH hBrush = ::CreateSolidBrush(clr);
    ::FillRect(hDC, &rc, hBrush);
    ::DeleteObject(hBrush);
}

}  // namespace

HFONT VXBmpMenuPlugIn::GetMenuFont(BOOL bBold)
{
    HFONT& hFont = bBold ? m_hBoldMenuFont : m_hMenuFont;
    if (hFont == nullptr)
        hFont = MakeMenuFont(bBold);
    return hFont ? hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

void VXBmpMenuPlugIn::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMIS)
{
    if (lpMIS == nullptr || lpMIS->CtlType != ODT_MENU || IsForeignID(lpMIS->itemID))
        return;
    const VXBmpMenuItemInfo* pInfo = FindInfo(lpMIS->itemData);
    if (pInfo == nullptr)
        return;  // another owner's item
    HDC hDC = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, GetMenuFont());
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(hDC, pInfo->strText, pInfo->strText.GetLength(), &size);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(nullptr, hDC);
    lpMIS->itemWidth = static_cast<UINT>(size.cx + m_pBmpMgr->GetSmallImageWidth() + kExtraWidth);
    int cy = std::max<int>(size.cy, ::GetSystemMetrics(SM_CYMENU));
    lpMIS->itemHeight = static_cast<UINT>(std::max(cy, m_pBmpMgr->GetSmallImageHeight() + kBoxPad));
    m_bStopRouting = TRUE;
    SetMessageResult(1);
}

void VXBmpMenuPlugIn::OnDrawItem(int, LPDRAWITEMSTRUCT lpDIS)
{
    if (lpDIS == nullptr || lpDIS->CtlType != ODT_MENU || IsForeignID(lpDIS->itemID))
        return;
    const VXBmpMenuItemInfo* pInfo = FindInfo(lpDIS->itemData);
    if (pInfo == nullptr)
        return;
    HDC hDC = lpDIS->hDC;
    HGDIOBJ hOldFont = ::SelectObject(hDC, GetMenuFont((lpDIS->itemState & ODS_DEFAULT) != 0));
    CRect rcItem(lpDIS->rcItem);
    rcItem.left += 1;
    DrawImageBox(*lpDIS, *pInfo, rcItem);
    DrawLabel(*lpDIS, *pInfo, rcItem);
    ::SelectObject(hDC, hOldFont);
    m_bStopRouting = TRUE;  // the item is drawn: nothing is left for the host
}

void VXBmpMenuPlugIn::DrawImageBox(const DRAWITEMSTRUCT& dis, const VXBmpMenuItemInfo& info, CRect& rcItem)
{
    const BOOL bSelected = (dis.itemState & ODS_SELECTED) != 0;
    const BOOL bChecked = (dis.itemState & ODS_CHECKED) != 0;
    const BOOL bDisabled = (dis.itemState & (ODS_DISABLED | ODS_GRAYED)) != 0;
    const BOOL bImage = m_pBmpMgr->HasImage(info.nID);
    const int cxBox = m_pBmpMgr->GetSmallImageWidth() + kBoxPad;
    const int cyBox = m_pBmpMgr->GetSmallImageHeight() + kBoxPad;
    CRect rcColumn(rcItem.left, rcItem.top, rcItem.left + cxBox, rcItem.bottom);
    rcItem.left = rcColumn.right;
    const COLORREF clrMenu = ::GetSysColor(COLOR_MENU);
    if (!bImage && !bChecked) {
        Fill(dis.hDC, rcColumn, bSelected ? ::GetSysColor(COLOR_HIGHLIGHT) : clrMenu);
    } else {
        Fill(dis.hDC, rcColumn, clrMenu);
        CRect rcBox(rcColumn.left, rcColumn.top + (rcColumn.Height() - cyBox) / 2, rcColumn.right, 0);
        rcBox.bottom = rcBox.top + cyBox;
        if (bChecked)
            ::DrawEdge(dis.hDC, &rcBox, BDR_SUNKENOUTER, BF_RECT);
        else if (bSelected && !bDisabled)
            ::DrawEdge(dis.hDC, &rcBox, BDR_RAISEDINNER, BF_RECT);
        if (bImage) {
            m_pBmpMgr->DrawImage(dis.hDC, info.nID, rcBox.left + 2, rcBox.top + 2, bDisabled);
        } else {
            CRect rcCheck(rcBox);
            rcCheck.DeflateRect(2, 2);
            ::DrawFrameControl(dis.hDC, &rcCheck, DFC_MENU, DFCS_MENUCHECK);
        }
    }
    // One column between the box and the text.
    const BOOL bHighlightGap = bSelected && !bImage;
    Fill(dis.hDC, CRect(rcItem.left, rcItem.top, rcItem.left + 1, rcItem.bottom),
         bHighlightGap ? ::GetSysColor(COLOR_HIGHLIGHT) : clrMenu);
    rcItem.left += 1;
}

void VXBmpMenuPlugIn::DrawLabel(const DRAWITEMSTRUCT& dis, const VXBmpMenuItemInfo& info, const CRect& rcArea)
{
    const BOOL bSelected = (dis.itemState & ODS_SELECTED) != 0;
    const BOOL bDisabled = (dis.itemState & (ODS_DISABLED | ODS_GRAYED)) != 0;
    const COLORREF clrBack = ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_MENU);
    Fill(dis.hDC, rcArea, clrBack);
    const int nOldMode = ::SetBkMode(dis.hDC, TRANSPARENT);
    const COLORREF clrOldBk = ::SetBkColor(dis.hDC, clrBack);
    const int nTab = info.strText.Find('\t');
    const CString strLabel = nTab >= 0 ? info.strText.Left(nTab) : info.strText;
    const CString strAccel = nTab >= 0 ? info.strText.Mid(nTab + 1) : CString();
    CRect rcText(rcArea.left + 1, rcArea.top, rcArea.right - 23, rcArea.bottom);
    auto drawBoth = [&](const CRect& rc, COLORREF clr) {
        ::SetTextColor(dis.hDC, clr);
        CRect rcLabel(rc), rcAccel(rc);
        ::DrawText(dis.hDC, strLabel, strLabel.GetLength(), &rcLabel, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        ::DrawText(dis.hDC, strAccel, strAccel.GetLength(), &rcAccel, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    };
    const COLORREF clrOldText = ::GetTextColor(dis.hDC);
    if (bDisabled) {
        if (!bSelected) {
            CRect rcShadow(rcText);
            rcShadow.OffsetRect(1, 1);
            drawBoth(rcShadow, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        }
        drawBoth(rcText, ::GetSysColor(COLOR_GRAYTEXT));
    } else {
        drawBoth(rcText, ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    }
    ::SetTextColor(dis.hDC, clrOldText);
    ::SetBkColor(dis.hDC, clrOldBk);
    ::SetBkMode(dis.hDC, nOldMode);
}
