// VXMenuBar: the menu's top-level items as texts in a row, measured with the system's menu font.
#include "menus/VXMenuBar.h"

#include "classlib/win/Gdi.h"
#include "docking/VXAuxData.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(VXMenuBar, VXControlBar)

namespace {

const int kItemPadX = 6;   // space on each side of an item's text
const int kItemPadY = 3;   // above and below the text

CString WithoutMnemonics(const CString& text)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '&' && i + 1 < text.GetLength())
            ++i;
        result += text[i];
    }
    return result;
}

}  // namespace

VXMenuBar::VXMenuBar() : m_nCurrentMenuID(0), m_hCurrentMenu(nullptr), m_hFont(nullptr) {}

VXMenuBar::~VXMenuBar()
{
    for (auto& entry : m_mapLoaded)
        ::DestroyMenu(entry.second);
    if (m_hFont)
        ::DeleteObject(m_hFont);
}

void VXMenuBar::RegisterMenu(UINT nIDResource, HMENU hMenu)
{
    if (hMenu == nullptr)
        m_mapRegistered.erase(nIDResource);
    else
        m_mapRegistered[nIDResource] = hMenu;
}

BOOL VXMenuBar::SwitchMenu(UINT nIDResource)
{
    HMENU hMenu = nullptr;
    auto registered = m_mapRegistered.find(nIDResource);
    auto loaded = m_mapLoaded.find(nIDResource);
    if (registered != m_mapRegistered.end()) {
        hMenu = registered->second;
    } else if (loaded != m_mapLoaded.end()) {
        hMenu = loaded->second;
    } else if (nIDResource != 0 && nIDResource <= 0xFFFF) {
        LPCTSTR lpszName = MAKEINTRESOURCE(nIDResource);
        hMenu = ::LoadMenu(AfxFindResourceHandle(lpszName, RT_MENU), lpszName);
        if (hMenu != nullptr)
            m_mapLoaded[nIDResource] = hMenu;
    }
    if (hMenu == nullptr || !::IsMenu(hMenu))
        return FALSE;
    m_nCurrentMenuID = nIDResource;
    m_hCurrentMenu = hMenu;
    m_items.clear();
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i) {
        char text[256] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        m_items.push_back({WithoutMnemonics(text), ::GetSubMenu(hMenu, i), 0});
    }
    MeasureItems();
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

HFONT VXMenuBar::MenuFont() const
{
    if (m_hFont == nullptr) {
        NONCLIENTMETRICS ncm = {};
        ncm.cbSize = sizeof(ncm);
        if (::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
            m_hFont = ::CreateFontIndirect(&ncm.lfMenuFont);
    }
    return m_hFont ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

int VXMenuBar::TextHeight(HFONT hFont)
{
    HDC hDC = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    TEXTMETRIC tm = {};
    ::GetTextMetrics(hDC, &tm);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(nullptr, hDC);
    return tm.tmHeight;
}

void VXMenuBar::MeasureItems()
{
    HDC hDC = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, MenuFont());
    for (Item& item : m_items) {
        SIZE size = {0, 0};
        ::GetTextExtentPoint32(hDC, item.strText, item.strText.GetLength(), &size);
        item.cx = size.cx + 2 * kItemPadX;
    }
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(nullptr, hDC);
}

CRect VXMenuBar::GetItemRect(int nIndex) const
{
    CRect rcInside;
    if (m_hWnd != nullptr)
        GetInsideRect(rcInside);
    int x = rcInside.left + LeadingWidth();
    for (int i = 0; i < nIndex && i < GetItemCount(); ++i)
        x += m_items[i].cx;
    const int cx = nIndex >= 0 && nIndex < GetItemCount() ? m_items[nIndex].cx : 0;
    return CRect(x, rcInside.top, x + cx, rcInside.top + TextHeight(MenuFont()) + 2 * kItemPadY);
}

CSize VXMenuBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    int cx = LeadingWidth() + TrailingWidth();
    for (const Item& item : m_items)
        cx += item.cx;
    CSize size(cx, TextHeight(MenuFont()) + 2 * kItemPadY);
    CRect rcBorders(0, 0, 0, 0);
    CalcInsideRect(rcBorders, bHorz);
    size.cx -= rcBorders.Width();
    size.cy -= rcBorders.Height();
    if (bStretch && m_pDockSite != nullptr && bHorz) {
        CRect rcFrame;
        m_pDockSite->GetClientRect(&rcFrame);
        size.cx = std::max<int>(size.cx, rcFrame.Width());
    }
    m_szMRUHorzDock = size;
    return size;
}

CSize VXMenuBar::CalcDynamicLayout(int, DWORD nMode)
{
    return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZ) != 0);
}

void VXMenuBar::DoPaint(CDC* pDC)
{
    VXControlBar::DoPaint(pDC);
    HDC hDC = pDC->GetSafeHdc();
    HGDIOBJ hOld = ::SelectObject(hDC, MenuFont());
    const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF clrOld = ::SetTextColor(hDC, ::GetSysColor(COLOR_MENUTEXT));
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect rc = GetItemRect(i);
        ::DrawText(hDC, m_items[i].strText, m_items[i].strText.GetLength(), &rc,
                   DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    ::SetTextColor(hDC, clrOld);
    ::SetBkMode(hDC, nOldMode);
    ::SelectObject(hDC, hOld);
}
