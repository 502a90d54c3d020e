// VXMenuBar: creation, the menu font, floating without a close box, the setting change, and the two
// operations the tracker moves along the bar with.
#include "menus/VXMenuBar.h"

#include "classlib/win/MiniFrame.h"
#include "menus/VXMenuMnemonic.h"
#include "toolbars/VXToolBarMenuButton.h"

IMPLEMENT_DYNAMIC(VXMenuBar, VXCustomToolBar)

BEGIN_MESSAGE_MAP(VXMenuBar, VXCustomToolBar)
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

VXMenuBar::VXMenuBar()
    : m_bRemoveFloatSysMenu(FALSE), m_hMenuFont(nullptr), m_dwShownMenuBits(0xFFFFFFFF), m_nCurrentMenuId(0)
{
    // The font is made here, so GetTextFont already has a handle before the window exists.
    MakeMenuFont();
}

VXMenuBar::~VXMenuBar()
{
    // The bar owns the menu font, so it deletes it here.
    if (m_hMenuFont != nullptr)
        ::DeleteObject(m_hMenuFont);
}

void VXMenuBar::MakeMenuFont()
{
    if (m_hMenuFont != nullptr)
        ::DeleteObject(m_hMenuFont);
    // Clearing the handle first means a failed SystemParametersInfo leaves null rather than a
    // deleted handle.
    m_hMenuFont = nullptr;
    NONCLIENTMETRICS ncm = {};
    ncm.cbSize = sizeof(ncm);
    if (::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
        m_hMenuFont = ::CreateFontIndirect(&ncm.lfMenuFont);
    ASSERT(m_hMenuFont != nullptr);
}

BOOL VXMenuBar::CreateEx(DWORD dwExBarStyle, CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszTitle)
{
    // Whatever the caller passes, the bar gets a dock row of its own (extended bar style) and
    // hides in place (bar style).
    return VXCustomToolBar::CreateEx(dwExBarStyle | CBRS_EX_OWNROW, pParentWnd, dwStyle | CBRS_HIDE_INPLACE, nID,
                                     lpszTitle);
}

BOOL VXMenuBar::CreateEx(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, UINT nID, DWORD dwStyle, DWORD dwExStyle,
                         const RECT& rect, CWnd* pParentWnd, CCreateContext* pContext)
{
    // This overload takes the window-style order, so the hide-in-place bit joins dwStyle and the
    // own-row bit joins dwExStyle.
    return VXCustomToolBar::CreateEx(lpszClassName, lpszWindowName, nID, dwStyle | CBRS_HIDE_INPLACE,
                                     dwExStyle | CBRS_EX_OWNROW, rect, pParentWnd, pContext);
}

CString VXMenuBar::GetButtonLabel(int nIndex) const
{
    const auto* pButton = dynamic_cast<const VXToolBarMenuButton*>(GetButton(nIndex));
    return pButton != nullptr && pButton->m_nType == VXTBT_MENU ? pButton->m_strLabel : CString();
}

int VXMenuBar::FindMnemonic(TCHAR ch) const
{
    // The character is lower-cased here as well. A result of zero stops the loop before its first
    // pass, so the answer is -1.
    const char chLower = static_cast<char>(VXLowerMenuChar(ch));
    for (int i = 0; chLower != 0 && i < GetButtonCount(); ++i) {
        const auto* pButton = dynamic_cast<const VXToolBarMenuButton*>(GetButton(i));
        if (pButton != nullptr && pButton->m_nType == VXTBT_MENU && !pButton->HasStyle(VXTBS_HIDDEN) &&
            pButton->m_chMnemonic == chLower)
            return i;
    }
    return -1;
}

void VXMenuBar::ProdMenu(int nDirection)
{
    // A direction of 1 moves forward and any other value moves back. When no trackable button lies
    // that way, the owner's system menu drops instead.
    const int nNext = GetNextTrackableButton(nDirection == 1);
    if (nNext == -1)
        DropSystemMenu();
    else
        SetTrackingButton(nNext);
}

void VXMenuBar::DropSystemMenu()
{
    // Any button's tracking ends first, so only the system menu stays open.
    if (m_nTrackButton != -1)
        EndTracking();
    // The request a button would send, with no button and no menu: the owner's system menu.
    VXToolBarNotify notify;
    ::ZeroMemory(&notify, sizeof(notify));
    notify.tbhdr.hdr.hwndFrom = m_hWnd;
    notify.tbhdr.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.tbhdr.hdr.code = static_cast<UINT>(VXTBN_TRACKMENU);
    // An index of -1 means no button. The pair 0 and -1 is what VXMenuBarTracker::RequestedMenu
    // reads as the system menu.
    notify.nIndex = -1;
    notify.nValue1 = 0;
    notify.nValue2 = -1;
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_NOTIFY, notify.tbhdr.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

void VXMenuBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    VXCustomToolBar::OnBarStyleChange(dwOldStyle, dwNewStyle);
    // The close box is marked for removal only on the change from docked to floating.
    if (!(dwOldStyle & CBRS_FLOATING) && (dwNewStyle & CBRS_FLOATING))
        m_bRemoveFloatSysMenu = TRUE;
}

void VXMenuBar::RemoveFloatSysMenu()
{
    if (!m_bRemoveFloatSysMenu || m_hWnd == nullptr)
        return;
    // The flag is cleared before the frame is touched, so the removal runs once for each change to
    // floating.
    m_bRemoveFloatSysMenu = FALSE;
    // A floating menu bar has no close box: the menus cannot be closed away.
    CFrameWnd* pFrame = GetParentFrame();
    // Only a mini dock frame loses WS_SYSMENU. SWP_FRAMECHANGED makes the frame redraw its
    // non-client area without the box.
    if (pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        pFrame->ModifyStyle(WS_SYSMENU, 0, SWP_FRAMECHANGED);
}

CSize VXMenuBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    // This runs before every layout, so the removal happens once the floating frame exists.
    RemoveFloatSysMenu();
    return VXCustomToolBar::CalcDynamicLayout(nLength, dwMode);
}

void VXMenuBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    // The labels are measured again with the new menu font.
    MakeMenuFont();
    RecalcButtonSizes();
    // All three cached sizes are marked dirty, so the next layout measures again with the new
    // font.
    m_bFloatSizeDirty = m_bHorzSizeDirty = m_bVertSizeDirty = TRUE;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
    Invalidate();
    VXCustomToolBar::OnSettingChange(uFlags, lpszSection);
}
