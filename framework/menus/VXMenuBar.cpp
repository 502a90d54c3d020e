// VXMenuBar: the menu's top-level items as texts in a row, measured with the system's menu font.
#include "menus/VXMenuBar.h"

#include "classlib/win/Gdi.h"
#include "classlib/win/MiniFrame.h"
#include "docking/VXAuxData.h"
#include "menus/VXMenuBarTracker.h"
#include "menus/VXMenuMnemonic.h"
#include "workspace/VXDocTemplateUtils.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(VXMenuBar, VXControlBar)

BEGIN_MESSAGE_MAP(VXMenuBar, VXControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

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

VXMenuBar::VXMenuBar()
    : m_nCurrentMenuID(0), m_hCurrentMenu(nullptr), m_hFont(nullptr), m_nTrackingItem(-1), m_bRemoveFloatSysMenu(FALSE),
      m_pMenuMap(nullptr), m_dwShownMenuBits(0xFFFFFFFF)
{
}

VXMenuBar::~VXMenuBar()
{
    delete[] m_pMenuMap;
    for (auto& entry : m_mapLoaded)
        ::DestroyMenu(entry.second);
    if (m_hFont)
        ::DeleteObject(m_hFont);
}

BOOL VXMenuBar::KnowsMenu(UINT nIDResource) const
{
    return m_mapRegistered.count(nIDResource) != 0 || m_mapLoaded.count(nIDResource) != 0;
}

int VXMenuBar::MenuCount() const
{
    int nCount = static_cast<int>(m_mapRegistered.size());
    for (const auto& entry : m_mapLoaded)
        nCount += m_mapRegistered.count(entry.first) == 0 ? 1 : 0;
    return nCount;
}

BOOL VXMenuBar::RegisterMenu(UINT nIDResource, HMENU hMenu)
{
    if (hMenu == nullptr) {
        m_mapRegistered.erase(nIDResource);
        return TRUE;
    }
    if (!KnowsMenu(nIDResource) && MenuCount() >= kMaxMenus)
        return FALSE;
    m_mapRegistered[nIDResource] = hMenu;
    return TRUE;
}

HMENU VXMenuBar::FindMenu(UINT nIDResource)
{
    auto registered = m_mapRegistered.find(nIDResource);
    if (registered != m_mapRegistered.end())
        return registered->second;
    auto loaded = m_mapLoaded.find(nIDResource);
    if (loaded != m_mapLoaded.end())
        return loaded->second;
    if (nIDResource == 0 || nIDResource > 0xFFFF || MenuCount() >= kMaxMenus)
        return nullptr;
    LPCTSTR lpszName = MAKEINTRESOURCE(nIDResource);
    HRSRC hResource = ::FindResource(AfxFindResourceHandle(lpszName, RT_MENU), lpszName, RT_MENU);
    HMENU hMenu = hResource ? ::LoadMenu(AfxFindResourceHandle(lpszName, RT_MENU), lpszName) : nullptr;
    if (hMenu != nullptr)
        m_mapLoaded[nIDResource] = hMenu;
    return hMenu;
}

BOOL VXMenuBar::SwitchMenu(UINT nIDResource)
{
    if (m_pMenuMap != nullptr)
        return SwitchMenuByBit(nIDResource);
    HMENU hMenu = FindMenu(nIDResource);
    if (hMenu == nullptr && nIDResource == kControlBarChildMenuID) {
        // A control-bar child frame without a menu of its own shows the main frame's.
        const UINT nMainID = VXDocTemplateUtils().GetFrameResourceID(AfxGetMainWnd());
        hMenu = nMainID != 0 && nMainID != nIDResource ? FindMenu(nMainID) : nullptr;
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
        AddItem(text, ::GetSubMenu(hMenu, i), 0);
    }
    MeasureItems();
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

void VXMenuBar::AddItem(const CString& strLabel, HMENU hPopup, UINT nID)
{
    m_items.push_back({WithoutMnemonics(strLabel), hPopup, VXMenuMnemonic(strLabel), 0, nID});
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

int VXMenuBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        if (GetItemRect(i).PtInRect(point))
            return i;
    }
    return -1;
}

HMENU VXMenuBar::GetItemPopup(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_items[nIndex].hPopup : nullptr;
}

int VXMenuBar::FindMnemonic(TCHAR ch) const
{
    const TCHAR chLower = VXLowerMenuChar(ch);
    for (int i = 0; i < GetItemCount(); ++i) {
        if (chLower != 0 && m_items[i].chMnemonic == chLower)
            return i;
    }
    return -1;
}

BOOL VXMenuBar::TrackItem(int nIndex, BOOL bKeyboard)
{
    return VXMenuBarTracker::Track(this, nIndex, bKeyboard);
}

void VXMenuBar::SetTrackingItem(int nIndex)
{
    if (nIndex == m_nTrackingItem)
        return;
    m_nTrackingItem = nIndex;
    if (m_hWnd != nullptr)
        Invalidate();
}

CWnd* VXMenuBar::GetHostWnd() const
{
    if (m_pDockSite != nullptr)
        return m_pDockSite;
    return m_hWnd != nullptr ? GetTopLevelFrame() : nullptr;
}

void VXMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nItem = HitTest(point);
    if (nItem >= 0 ? !TrackItem(nItem, FALSE) : !OnClickBesideItems(point))
        VXControlBar::OnLButtonDown(nFlags, point);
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

void VXMenuBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    VXControlBar::OnBarStyleChange(dwOldStyle, dwNewStyle);
    if (!(dwOldStyle & CBRS_FLOATING) && (dwNewStyle & CBRS_FLOATING))
        m_bRemoveFloatSysMenu = TRUE;
}

void VXMenuBar::RemoveFloatSysMenu()
{
    if (!m_bRemoveFloatSysMenu || m_hWnd == nullptr)
        return;
    m_bRemoveFloatSysMenu = FALSE;
    // A floating menu bar has no close box: the menus cannot be closed away.
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        pFrame->ModifyStyle(WS_SYSMENU, 0, SWP_FRAMECHANGED);
}

void VXMenuBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    // The menu font is made again from the new metrics and the items measured with it.
    if (m_hFont != nullptr)
        ::DeleteObject(m_hFont);
    m_hFont = nullptr;
    MeasureItems();
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
    Invalidate();
    VXControlBar::OnSettingChange(uFlags, lpszSection);
}

CSize VXMenuBar::CalcDynamicLayout(int, DWORD nMode)
{
    RemoveFloatSysMenu();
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
        if (i == m_nTrackingItem)
            ::DrawEdge(hDC, &rc, BDR_SUNKENOUTER, BF_RECT);
        ::DrawText(hDC, m_items[i].strText, m_items[i].strText.GetLength(), &rc,
                   DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    ::SetTextColor(hDC, clrOld);
    ::SetBkMode(hDC, nOldMode);
    ::SelectObject(hDC, hOld);
}
