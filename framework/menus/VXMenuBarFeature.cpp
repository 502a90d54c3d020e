// VXMenuBarFeature: the menu bar handed over by the frame before the feature joins it, and the frame's
// keyboard and menu messages that drive the bar's popups.
#include "menus/VXMenuBarFeature.h"

#include "menus/VXMenuBar.h"
#include "menus/VXMenuBarTracker.h"

namespace {
const UINT s_nMenuProd = VXMenuBarTracker::GetProdMessage();
}  // namespace

IMPLEMENT_DYNAMIC(VXMenuBarFeature, VXBmpMenuPlugIn)

BEGIN_MESSAGE_MAP(VXMenuBarFeature, VXBmpMenuPlugIn)
    ON_WM_MENUSELECT()
    ON_REGISTERED_MESSAGE(s_nMenuProd, OnMenuProd)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

namespace {
// A click on the frame's icon: the mouse menu command with the system-menu hit-test code.
const UINT kIconClick = SC_MOUSEMENU | HTSYSMENU;
}  // namespace

VXMenuBarFeature::VXMenuBarFeature() : VXBmpMenuPlugIn(TRUE), m_pMenuBar(nullptr) {}

void VXMenuBarFeature::SetMenuBar(VXMenuBar* pMenuBar)
{
    ASSERT(m_pPlugInWnd == nullptr);
    if (m_pPlugInWnd == nullptr)
        m_pMenuBar = pMenuBar;
}

BOOL VXMenuBarFeature::PreTranslateMessage(MSG* pMsg)
{
    if (m_pMenuBar == nullptr || m_pMenuBar->m_hWnd == nullptr || pMsg->message != WM_SYSCHAR)
        return VXBmpMenuPlugIn::PreTranslateMessage(pMsg);
    const TCHAR ch = static_cast<TCHAR>(pMsg->wParam);
    if (ch == ' ') {
        m_pMenuBar->TrackItem(VXMenuBarTracker::kSystemMenu, TRUE);
        return TRUE;
    }
    const int nItem = m_pMenuBar->FindMnemonic(ch);
    if (nItem >= 0)
        m_pMenuBar->TrackItem(nItem, TRUE);
    return TRUE;
}

void VXMenuBarFeature::OnMenuSelect(UINT, UINT, HMENU)
{
    if (m_pMenuBar != nullptr)
        VXMenuBarTracker::OnMenuSelect();
}

LRESULT VXMenuBarFeature::OnMenuProd(WPARAM, LPARAM)
{
    if (m_pMenuBar != nullptr)
        VXMenuBarTracker::OnMenuProd();
    return 0;
}

void VXMenuBarFeature::OnSysCommand(UINT nID, LPARAM)
{
    if (m_pMenuBar == nullptr || m_pMenuBar->m_hWnd == nullptr || nID != kIconClick)
        return;
    // The bar's tracking opens the system menu, so that the arrow keys lead on to the bar's menus; the
    // frame's own system-menu loop does not run.
    m_pMenuBar->TrackItem(VXMenuBarTracker::kSystemMenu, FALSE);
    m_bStopRouting = TRUE;
}
