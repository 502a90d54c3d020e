// VXBmpMenuPlugIn: measuring and drawing the converted items: an image box (the command's toolbar image,
// embossed when disabled, sunken when checked; else the check mark), then the label and the right-aligned
// accelerator in the menu font (bold for the default item).
#include "menus/VXBmpMenuPlugIn.h"

#include "image/SysColorBitmap.h"
#include "menus/VXMenusRes.h"
#include "toolbars/VXToolBarDrawContext.h"

#include <algorithm>
#include <vector>

namespace {

// The image is drawn 2 pixels in from the box's left and top edges, so a 16 x 15 image gets a 20 x
// 19 box.
const int kBoxPad = 4;       // the image box is the small image plus this
// The system's own bitmaps (OBM_CHECK, OBM_MNARROW).
const UINT kSystemCheckBitmap = 32760;
const UINT kSystemMenuArrow = 32739;

// The radio dot: a 4 x 5 dot in the middle of a one-bit bitmap the size of a menu image.
const int kRadioDotWidth = 16;
// The dot bitmap is the size of a 16 x 15 menu image.
const int kRadioDotHeight = 15;
// BuildRadioDot caps both sides at this size.
const int kRadioDotMaxSize = 32;
const BYTE kRadioDotRows[] = {0x06, 0x0F, 0x0F, 0x0F, 0x06};
// Shared by every plug-in; MakeRadioDotBitmap replaces it, and it stays null until the first call.
HBITMAP s_hRadioDot = nullptr;
// Added to the text width and the small image width in OnMeasureItem.
const int kExtraWidth = 30;  // beyond the text and the image

// Builds the system's menu font, in bold when asked. It returns null when the metrics cannot be
// read, and the caller owns the font.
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

// The brush is made and deleted on each call.
void Fill(HDC hDC, const CRect& rc, COLORREF clr)
{
    HBRUSH hBrush = ::CreateSolidBrush(clr);
    ::FillRect(hDC, &rc, hBrush);
    ::DeleteObject(hBrush);
}

// Rows of 16-bit words, white (1) with the dot's bits cleared, shifted to the middle of the row.
HBITMAP BuildRadioDot(int cx, int cy)
{
    // With 16 x 15 the caps change nothing.
    cx = std::min(cx, kRadioDotMaxSize);
    cy = std::min(cy, kRadioDotMaxSize);
    // Monochrome rows for CreateBitmap must be whole 16-bit words; cx=16 gives one word, and cx=20
    // gives two.
    const int nWords = (cx + 15) / 16;
    // nShift is the dot's distance from the right end of the first word. For cx=16 it is (16-4)/2
    // + 0 = 6; the cap of 12 limits it for wider rows.
    const int nShift = std::min((cx - 4) / 2 + (16 * nWords - cx), 12);
    // Every bit starts at 1, which is white; for 16 x 15 this is 2 * 1 * 15 = 30 bytes.
    std::vector<BYTE> bits(static_cast<size_t>(2 * nWords * cy), 0xFF);
    // Centres the dot's rows vertically; for cy=15 it starts at row (15-6)/2 = 4.
    const int nFirstRow = (cy - 6) / 2;
    for (int i = 0; i < static_cast<int>(sizeof(kRadioDotRows)); ++i) {
        const int nRow = nFirstRow + i;
        if (nRow < 0 || nRow >= cy)
            continue;
        // The dot counted from the right end of the row's first word; pixels run from its high bit.
        const unsigned nDot = static_cast<unsigned>(kRadioDotRows[i]) << nShift;
        const size_t nAt = static_cast<size_t>(2 * nWords * nRow);
        // The high byte comes first because pixels run left to right from the high bit. Inverting
        // clears the dot's bits to black.
        bits[nAt] = static_cast<BYTE>(~(nDot >> 8));
        bits[nAt + 1] = static_cast<BYTE>(~nDot);
    }
    return ::CreateBitmap(cx, cy, 1, 1, bits.data());
}

}  // namespace

// Any earlier dot bitmap is deleted first, so repeated calls do not leak.
void VXBmpMenuPlugIn::MakeRadioDotBitmap()
{
    if (s_hRadioDot != nullptr)
        ::DeleteObject(s_hRadioDot);
    s_hRadioDot = BuildRadioDot(kRadioDotWidth, kRadioDotHeight);
    // If building the dot fails, the system menu arrow bitmap is used in its place.
    if (s_hRadioDot == nullptr) {
        TRACE("Warning: using system arrow bitmap instead of dot.\n");
        s_hRadioDot = ::LoadBitmap(nullptr, MAKEINTRESOURCE(kSystemMenuArrow));
    }
}

// Returns null until MakeRadioDotBitmap has been called.
HBITMAP VXBmpMenuPlugIn::GetRadioDotBitmap()
{
    return s_hRadioDot;
}

// Regular and bold fonts are each cached in their own member and made on first use.
HFONT VXBmpMenuPlugIn::GetMenuFont(BOOL bBold)
{
    HFONT& hFont = bBold ? m_hBoldMenuFont : m_hMenuFont;
    if (hFont == nullptr)
        hFont = MakeMenuFont(bBold);
    // When creation fails, the stock GUI font is used and the member stays null, so the next call
    // tries again.
    return hFont ? hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// Measures only items this plug-in converted. Width is text, image and margin: a 60-pixel label
// with a 16-pixel image gives 60 + 16 + 30 = 106. Height is the largest of the text height,
// SM_CYMENU and the image box.
void VXBmpMenuPlugIn::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMIS)
{
    if (lpMIS == nullptr || lpMIS->CtlType != ODT_MENU || IsForeignID(lpMIS->itemID))
        return;
    const VXBmpMenuItemInfo* pInfo = FindInfo(lpMIS->itemData);
    if (pInfo == nullptr)
        return;  // another owner's item
    // A screen DC with the menu font is used, so the text width matches what DrawLabel draws.
    HDC hDC = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, GetMenuFont());
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(hDC, pInfo->strText, pInfo->strText.GetLength(), &size);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(nullptr, hDC);
    lpMIS->itemWidth = static_cast<UINT>(size.cx + m_pBmpMgr->GetSmallImageWidth() + kExtraWidth);
    int cy = std::max<int>(size.cy, ::GetSystemMetrics(SM_CYMENU));
    lpMIS->itemHeight = static_cast<UINT>(std::max(cy, m_pBmpMgr->GetSmallImageHeight() + kBoxPad));
    // Stops other handlers from measuring the item and reports the message as handled.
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
    // The default item is drawn in the bold menu font.
    HGDIOBJ hOldFont = ::SelectObject(hDC, GetMenuFont((lpDIS->itemState & ODS_DEFAULT) != 0));
    CRect rcItem(lpDIS->rcItem);
    // One pixel column is skipped on the left.
    rcItem.left += 1;
    // DrawImageBox moves rcItem.left past the image column and gap, so DrawLabel gets only the
    // rest of the row.
    DrawImageBox(*lpDIS, *pInfo, rcItem);
    DrawLabel(*lpDIS, *pInfo, rcItem);
    ::SelectObject(hDC, hOldFont);
    m_bStopRouting = TRUE;  // the item is drawn: nothing is left for the host
}

// The item's image comes first: its command's toolbar image, else its check or unchecked bitmap,
// else an empty column.
void VXBmpMenuPlugIn::DrawImageBox(const DRAWITEMSTRUCT& dis, const VXBmpMenuItemInfo& info, CRect& rcItem)
{
    HBITMAP hbmStrip = nullptr;
    int nImage = -1;
    const BOOL bImage = m_pBmpMgr->GetBitmap(info.nID, hbmStrip, nImage, TRUE);
    if (bImage) {
        DrawItemImage(dis, dis.hDC, rcItem, hbmStrip, nImage, m_pBmpMgr->GetSmallImageWidth(),
                      m_pBmpMgr->GetSmallImageHeight());
    } else if (HBITMAP hbmCheck = CheckBitmap(dis)) {
        BITMAP bm = {};
        ::GetObject(hbmCheck, sizeof(bm), &bm);
        DrawItemImage(dis, dis.hDC, rcItem, hbmCheck, 0, bm.bmWidth, bm.bmHeight);
    } else {
        DrawItemImage(dis, dis.hDC, rcItem, nullptr, -1, 0, 0);
    }
    // One column between the box and the text.
    const BOOL bHighlightGap = (dis.itemState & ODS_SELECTED) && !bImage;
    Fill(dis.hDC, CRect(rcItem.left, rcItem.top, rcItem.left + 1, rcItem.bottom),
         ::GetSysColor(bHighlightGap ? COLOR_HIGHLIGHT : COLOR_MENU));
    rcItem.left += 1;
}

// Returns null for an unchecked item with no unchecked bitmap. A checked item uses, in order: its
// own checked bitmap, the radio dot (custom marks and radio items only), then the cached check
// bitmap.
HBITMAP VXBmpMenuPlugIn::CheckBitmap(const DRAWITEMSTRUCT& dis)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_CHECKMARKS | MIIM_FTYPE;
    // For ODT_MENU items hwndItem holds the menu handle.
    HMENU hMenu = reinterpret_cast<HMENU>(dis.hwndItem);
    // When the menu or item cannot be read, the zeroed info gives null bitmaps and no radio type.
    if (!::IsMenu(hMenu) || !::GetMenuItemInfo(hMenu, dis.itemID, FALSE, &info))
        info = MENUITEMINFO{};
    if (!(dis.itemState & ODS_CHECKED))
        return info.hbmpUnchecked;
    if (info.hbmpChecked != nullptr)
        return info.hbmpChecked;
    if (m_bCustomCheckMarks && (info.fType & MFT_RADIOCHECK))
        return GetRadioDotBitmap();
    // The check bitmap is loaded once into m_hCheckBitmap, either the custom resource or the
    // system check. It is then kept even if m_bCustomCheckMarks changes.
    if (m_hCheckBitmap == nullptr && m_bCustomCheckMarks) {
        CBitmap bitmap;
        VERIFY(LoadSysColorBitmap(&bitmap, MAKEINTRESOURCE(VX_IDB_MENU_CHECK)));
        m_hCheckBitmap = static_cast<HBITMAP>(bitmap.Detach());
    } else if (m_hCheckBitmap == nullptr) {
        m_hCheckBitmap = ::LoadBitmap(nullptr, MAKEINTRESOURCE(kSystemCheckBitmap));
    }
    return m_hCheckBitmap;
}

// The column is the small image width plus kBoxPad, whatever the size of the bitmap drawn.
// rcItem.left moves past it before anything is drawn.
void VXBmpMenuPlugIn::DrawItemImage(const DRAWITEMSTRUCT& dis, HDC hDC, CRect& rcItem, HBITMAP hbm, int nIndex,
                                    int cx, int cy)
{
    const BOOL bSelected = (dis.itemState & ODS_SELECTED) != 0;
    const BOOL bChecked = (dis.itemState & ODS_CHECKED) != 0;
    const BOOL bDisabled = (dis.itemState & (ODS_DISABLED | ODS_GRAYED)) != 0;
    const int cyBox = m_pBmpMgr->GetSmallImageHeight() + kBoxPad;
    const CRect rcColumn(rcItem.left, rcItem.top, rcItem.left + m_pBmpMgr->GetSmallImageWidth() + kBoxPad,
                         rcItem.bottom);
    rcItem.left = rcColumn.right;
    // With no bitmap the column is only filled: highlighted when selected, menu-coloured
    // otherwise.
    if (nIndex == -1 || hbm == nullptr) {
        Fill(hDC, rcColumn, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_MENU));
        return;
    }
    Fill(hDC, rcColumn, ::GetSysColor(COLOR_MENU));
    // The box is centred vertically. A 23-pixel row with cyBox 19 puts its top 2 pixels down.
    CRect rcBox(rcColumn.left, rcColumn.top + (rcColumn.Height() - cyBox) / 2, rcColumn.right, 0);
    rcBox.bottom = rcBox.top + cyBox;
    // Checked items get a sunken edge; selected, enabled items get a raised edge.
    if (bChecked)
        ::DrawEdge(hDC, &rcBox, BDR_SUNKENOUTER, BF_RECT);
    else if (bSelected && !bDisabled)
        ::DrawEdge(hDC, &rcBox, BDR_RAISEDINNER, BF_RECT);
    HDC hdcSrc = ::CreateCompatibleDC(hDC);
    if (hdcSrc == nullptr)
        return;
    HGDIOBJ hOld = ::SelectObject(hdcSrc, hbm);
    const int x = rcBox.left + 2;
    const int y = rcBox.top + 2;
    // Images sit side by side in a strip, so image 3 of width 16 starts at x = 48.
    const int xSrc = nIndex * cx;
    if (bDisabled) {
        DrawDisabledImage(hDC, hdcSrc, x, y, cx, cy, xSrc);
    } else {
        // A one-bit check bitmap draws in the menu's text colour on its background.
        const COLORREF clrOldText = ::SetTextColor(hDC, ::GetSysColor(COLOR_MENUTEXT));
        const COLORREF clrOldBk = ::SetBkColor(hDC, ::GetSysColor(COLOR_MENU));
        ::BitBlt(hDC, x, y, cx, cy, hdcSrc, xSrc, 0, SRCCOPY);
        ::SetBkColor(hDC, clrOldBk);
        ::SetTextColor(hDC, clrOldText);
        // A checked, unselected image gets the halftone pattern over its background pixels.
        if (bChecked && !bSelected)
            DrawCheckedImage(hDC, hdcSrc, x, y, cx, cy, xSrc);
    }
    ::SelectObject(hdcSrc, hOld);
    ::DeleteDC(hdcSrc);
}

// On success the caller must select hOld back into hdcMask and delete hbmMask and hdcMask. In the
// mask, white marks source pixels of the button-face or button-highlight colour, and black marks
// all others.
BOOL VXBmpMenuPlugIn::CreateImageMask(HDC hdcSrc, HDC& hdcMask, HBITMAP& hbmMask, HGDIOBJ& hOld, int cx, int cy,
                                      int xSrc)
{
    hdcMask = ::CreateCompatibleDC(hdcSrc);
    hbmMask = hdcMask ? ::CreateBitmap(cx, cy, 1, 1, nullptr) : nullptr;
    // On failure nothing is left for the caller to free.
    if (hbmMask == nullptr) {
        if (hdcMask)
            ::DeleteDC(hdcMask);
        hdcMask = nullptr;
        return FALSE;
    }
    hOld = ::SelectObject(hdcMask, hbmMask);
    ::PatBlt(hdcMask, 0, 0, cx, cy, WHITENESS);
    // Copying colour to one bit turns the source's background colour white, every other colour black.
    const COLORREF clrOldBk = ::SetBkColor(hdcSrc, ::GetSysColor(COLOR_BTNFACE));
    ::BitBlt(hdcMask, 0, 0, cx, cy, hdcSrc, xSrc, 0, SRCCOPY);
    ::SetBkColor(hdcSrc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    ::BitBlt(hdcMask, 0, 0, cx, cy, hdcSrc, xSrc, 0, SRCPAINT);
    ::SetBkColor(hdcSrc, clrOldBk);
    return TRUE;
}

namespace {

// Ternary raster operations: the brush where the mask is black (PSDPxax) or white (DSPDxax).
constexpr DWORD kBrushWhereBlack = 0xB8074A;
constexpr DWORD kBrushWhereWhite = 0xE20746;

// A white background and black text make the mask's bits map exactly to 1 and 0 in the raster
// operation. Both colours and the brush are restored afterwards.
void PaintThroughMask(HDC hDC, HDC hdcMask, int x, int y, int cx, int cy, HBRUSH hBrush, DWORD dwRop)
{
    const COLORREF clrOldBk = ::SetBkColor(hDC, RGB(255, 255, 255));
    const COLORREF clrOldText = ::SetTextColor(hDC, RGB(0, 0, 0));
    HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
    ::BitBlt(hDC, x, y, cx, cy, hdcMask, 0, 0, dwRop);
    ::SelectObject(hDC, hOldBrush);
    ::SetTextColor(hDC, clrOldText);
    ::SetBkColor(hDC, clrOldBk);
}

}  // namespace

// Draws an embossed image. The highlight colour is painted one pixel down and right, then the
// shadow colour at the image's own place, both only on the image's non-background pixels.
void VXBmpMenuPlugIn::DrawDisabledImage(HDC hDC, HDC hdcSrc, int x, int y, int cx, int cy, int xSrc)
{
    HDC hdcMask = nullptr;
    HBITMAP hbmMask = nullptr;
    HGDIOBJ hOld = nullptr;
    if (!CreateImageMask(hdcSrc, hdcMask, hbmMask, hOld, cx, cy, xSrc))
        return;
    HBRUSH hHighlight = ::CreateSolidBrush(::GetSysColor(COLOR_BTNHIGHLIGHT));
    HBRUSH hShadow = ::CreateSolidBrush(::GetSysColor(COLOR_BTNSHADOW));
    PaintThroughMask(hDC, hdcMask, x + 1, y + 1, cx, cy, hHighlight, kBrushWhereBlack);
    PaintThroughMask(hDC, hdcMask, x, y, cx, cy, hShadow, kBrushWhereBlack);
    ::DeleteObject(hShadow);
    ::DeleteObject(hHighlight);
    ::SelectObject(hdcMask, hOld);
    ::DeleteObject(hbmMask);
    ::DeleteDC(hdcMask);
}

// The halftone brush is made once and kept in m_hHalftoneBrush. If it cannot be made, nothing is
// drawn.
void VXBmpMenuPlugIn::DrawCheckedImage(HDC hDC, HDC hdcSrc, int x, int y, int cx, int cy, int xSrc)
{
    if (m_hHalftoneBrush == nullptr)
        m_hHalftoneBrush = VXCreateHalftoneBrush();
    HDC hdcMask = nullptr;
    HBITMAP hbmMask = nullptr;
    HGDIOBJ hOld = nullptr;
    if (m_hHalftoneBrush == nullptr || !CreateImageMask(hdcSrc, hdcMask, hbmMask, hOld, cx, cy, xSrc))
        return;
    // Only the white mask pixels, the background, get the pattern, so the image's own pixels stay
    // as drawn.
    PaintThroughMask(hDC, hdcMask, x, y, cx, cy, m_hHalftoneBrush, kBrushWhereWhite);
    ::SelectObject(hdcMask, hOld);
    ::DeleteObject(hbmMask);
    ::DeleteDC(hdcMask);
}

// The whole area is filled first. Text is drawn transparent over the fill and split at the first
// tab: "Open\tCtrl+O" gives the label "Open" and the right-aligned "Ctrl+O"; without a tab the
// accelerator is empty.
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
    // The text stops 23 pixels short of the right edge.
    CRect rcText(rcArea.left + 1, rcArea.top, rcArea.right - 23, rcArea.bottom);
    auto drawBoth = [&](const CRect& rc, COLORREF clr) {
        ::SetTextColor(dis.hDC, clr);
        CRect rcLabel(rc), rcAccel(rc);
        ::DrawText(dis.hDC, strLabel, strLabel.GetLength(), &rcLabel, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        ::DrawText(dis.hDC, strAccel, strAccel.GetLength(), &rcAccel, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    };
    const COLORREF clrOldText = ::GetTextColor(dis.hDC);
    if (bDisabled) {
        // Disabled text gets a highlight copy one pixel down and right, under the grey text. A
        // selected item skips it.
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
