// VXMDIMenuBar: the maximised MDI child's icon as the first button and its caption buttons as the last,
// kept out of every replacement, reset and saved list of the bar's buttons.
#include "menus/VXMenuBar.h"

#include "classlib/win/MDI.h"
#include "menus/VXMDIMenuButtons.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(VXMDIMenuBar, VXMenuBar)

namespace {

// Only these three style bits of the child are copied into the frame buttons. Changes to any other
// style bit never count as a change in UpdateMDIButtons.
const DWORD kChildStyles = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

HICON SmallIconOf(HWND hWnd)
{
    // The window's own small icon is tried first, then the class's. Both can be null, and then the
    // icon button paints only the face colour.
    HICON hIcon = reinterpret_cast<HICON>(::SendMessage(hWnd, WM_GETICON, ICON_SMALL, 0));
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICONSM));
    return hIcon;
}

}  // namespace

VXMDIMenuBar::VXMDIMenuBar() : m_pIconButton(new VXMDIIconButton), m_pFrameButtons(new VXMDIFrameButtons)
{
    // Both buttons start hidden and outside m_buttons; AttachMDIButtons adds them.
    m_pIconButton->SetStyle(m_pIconButton->GetStyle() | VXTBS_HIDDEN);
    m_pFrameButtons->SetStyle(m_pFrameButtons->GetStyle() | VXTBS_HIDDEN);
}

VXMDIMenuBar::~VXMDIMenuBar()
{
    // The two buttons are taken out of m_buttons before they are deleted, so the list never holds
    // them after this.
    DetachMDIButtons();
    delete m_pIconButton;
    delete m_pFrameButtons;
}

CMDIChildWnd* VXMDIMenuBar::MaximisedChild() const
{
    CWnd* pFrame = GetSafeHwnd() != nullptr ? GetTopLevelFrame() : nullptr;
    // A dock site, when set, is asked in place of the top-level frame. The result is null unless
    // that frame is an MDI frame with a client window and its active child is maximised.
    if (m_pDockSite != nullptr)
        pFrame = m_pDockSite;
    auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pFrame);
    if (pMDIFrame == nullptr || pMDIFrame->m_hWndMDIClient == nullptr)
        return nullptr;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pChild = pMDIFrame->MDIGetActive(&bMaximized);
    return bMaximized ? pChild : nullptr;
}

std::array<VXToolBarButton*, 2> VXMDIMenuBar::MDIButtons() const { return {m_pIconButton, m_pFrameButtons}; }

void VXMDIMenuBar::DetachMDIButtons()
{
    for (VXToolBarButton* pButton : MDIButtons()) {
        const int nIndex = ButtonToIndex(pButton);
        if (nIndex == -1)
            continue;
        // The indices of the current and hot buttons follow the removal. For example, with the
        // icon at 0, a current button at 3 moves to 2, and a hot icon at 0 becomes -1 (none).
        m_buttons.erase(m_buttons.begin() + nIndex);
        if (m_nCurButton > nIndex)
            --m_nCurButton;
        if (m_nHotButton == nIndex)
            m_nHotButton = -1;
        else if (m_nHotButton > nIndex)
            --m_nHotButton;
    }
}

void VXMDIMenuBar::AttachMDIButtons()
{
    // Detaching first means a second attach never adds duplicates. The icon then goes in front,
    // which moves every existing index up by one, and the frame cell goes at the end, which moves
    // none.
    DetachMDIButtons();
    m_buttons.insert(m_buttons.begin(), m_pIconButton);
    if (m_nCurButton != -1)
        ++m_nCurButton;
    if (m_nHotButton != -1)
        ++m_nHotButton;
    m_buttons.push_back(m_pFrameButtons);
    for (VXToolBarButton* pButton : MDIButtons()) {
        pButton->SetOwner(this);
        pButton->SetOrientation(m_dwOrientation);
    }
    UpdateMDIButtons(FALSE);
}

BOOL VXMDIMenuBar::UpdateMDIButtons(BOOL bHide)
{
    // With bHide set, or with no maximised child that has a system menu, both buttons are hidden.
    // The old icon and styles are kept, so only the change in visibility counts.
    CMDIChildWnd* pChild = bHide ? nullptr : MaximisedChild();
    const BOOL bShow = pChild != nullptr && (pChild->GetStyle() & WS_SYSMENU) != 0;
    const HICON hIcon = bShow ? SmallIconOf(pChild->m_hWnd) : m_pIconButton->m_hIcon;
    const DWORD dwStyle = bShow ? (pChild->GetStyle() & kChildStyles) : m_pFrameButtons->m_dwChildStyle;
    const BOOL bWasShown = !m_pIconButton->HasStyle(VXTBS_HIDDEN);
    const BOOL bChanged =
        bShow != bWasShown || hIcon != m_pIconButton->m_hIcon || dwStyle != m_pFrameButtons->m_dwChildStyle;
    if (hIcon != m_pIconButton->m_hIcon) {
        m_pIconButton->m_hIcon = hIcon;
        m_pIconButton->Invalidate(FALSE);
    }
    m_pFrameButtons->m_dwChildStyle = dwStyle;
    for (VXToolBarButton* pButton : MDIButtons()) {
        const int nIndex = ButtonToIndex(pButton);
        // A button in the list is hidden through the bar. A detached one only gets its hidden
        // style flag, so it takes effect at the next attach.
        if (nIndex != -1)
            HideButton(nIndex, !bShow);
        else
            pButton->SetStyle(bShow ? pButton->GetStyle() & ~VXTBS_HIDDEN : pButton->GetStyle() | VXTBS_HIDDEN);
    }
    if (bChanged) {
        // Any change marks the floating, horizontal and vertical sizes as stale, because the
        // buttons add to or take from the bar's width.
        m_bFloatSizeDirty = m_bHorzSizeDirty = m_bVertSizeDirty = TRUE;
        if (GetSafeHwnd() != nullptr)
            Invalidate();
    }
    return bChanged;
}

void VXMDIMenuBar::SetMenuAndButtons(DWORD dwMask)
{
    SetMenu(dwMask, FALSE);
    UpdateMDIButtons(FALSE);
}

BOOL VXMDIMenuBar::SetButtons(const UINT* pIDs, int nCount)
{
    // The base class sets up only the host's buttons; the MDI pair goes back around them
    // afterwards.
    DetachMDIButtons();
    const BOOL bResult = VXMenuBar::SetButtons(pIDs, nCount);
    AttachMDIButtons();
    return bResult;
}

void VXMDIMenuBar::RemoveAllButtons()
{
    DetachMDIButtons();
    VXMenuBar::RemoveAllButtons();
    AttachMDIButtons();
}

void VXMDIMenuBar::ResetButtons(BOOL bNoRelayout)
{
    // The base reset runs without a relayout so the bar is laid out once, after the pair is back.
    VXMenuBar::ResetButtons(TRUE);
    AttachMDIButtons();
    if (!bNoRelayout)
        RefreshAfterChange();
}

BOOL VXMDIMenuBar::DropButton(CRect rect, VXToolBarButton* pButton, BOOL bCopy, BOOL bNoUpdate)
{
    const BOOL bResult = VXMenuBar::DropButton(rect, pButton, bCopy, bNoUpdate);
    // The pair is put back only once the bar has a window.
    if (GetSafeHwnd() != nullptr)
        AttachMDIButtons();
    return bResult;
}

void VXMDIMenuBar::GetBarInfoEx(VXControlBarInfo* pInfo)
{
    // The pair is out of the list while the base class gathers the bar's info, so it is never
    // saved.
    DetachMDIButtons();
    VXMenuBar::GetBarInfoEx(pInfo);
    AttachMDIButtons();
}

void VXMDIMenuBar::SetBarInfoEx(VXControlBarInfo* pInfo, CFrameWnd* pFrameWnd)
{
    // The base class replaces the list, so the pair is attached again after it.
    VXMenuBar::SetBarInfoEx(pInfo, pFrameWnd);
    AttachMDIButtons();
}
