// VXMenuBarFeature: the frame's messages that drive the menu bar's tracker.
#include "menus/VXMenuBarFeature.h"

#include "menus/VXMenuBar.h"

namespace {
const UINT s_nMenuProd = VXMenuBarTracker::GetProdMessage();
}  // namespace

IMPLEMENT_DYNAMIC(VXMenuBarFeature, VXBmpMenuPlugIn)

BEGIN_MESSAGE_MAP(VXMenuBarFeature, VXBmpMenuPlugIn)
    ON_WM_MENUSELECT()
    ON_REGISTERED_MESSAGE(s_nMenuProd, OnMenuProd)
    ON_WM_INITMENUPOPUP()
    ON_WM_SYSCOMMAND()
    ON_WM_NCACTIVATE()
END_MESSAGE_MAP()

VXMenuBarFeature::VXMenuBarFeature() : VXBmpMenuPlugIn(TRUE), m_tracker(this) {}

VXMenuBarFeature::~VXMenuBarFeature() = default;

void VXMenuBarFeature::SetMenuBar(VXMenuBar* pMenuBar)
{
    ASSERT(m_pPlugInWnd == nullptr);
    if (m_pPlugInWnd == nullptr)
        m_tracker.SetMenuBar(pMenuBar);
}

BOOL VXMenuBarFeature::PreTranslateMessage(MSG* pMsg)
{
    return m_tracker.PreTranslateMessage(pMsg) || VXBmpMenuPlugIn::PreTranslateMessage(pMsg);
}

BOOL VXMenuBarFeature::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (!m_tracker.OnNotify(reinterpret_cast<NMHDR*>(lParam), &lResult))
        return VXBmpMenuPlugIn::OnNotify(wParam, lParam, pResult);
    if (pResult != nullptr)
        *pResult = lResult;
    m_bStopRouting = TRUE;
    return TRUE;
}

void VXMenuBarFeature::OnMenuSelect(UINT, UINT, HMENU)
{
    m_tracker.OnMenuSelect();
}

LRESULT VXMenuBarFeature::OnMenuProd(WPARAM, LPARAM)
{
    return m_tracker.OnMenuProd();
}

void VXMenuBarFeature::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    m_tracker.OnInitMenuPopup();
    VXBmpMenuPlugIn::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

void VXMenuBarFeature::OnSysCommand(UINT nID, LPARAM)
{
    // The bar's tracking opens the system menu so that the arrow keys lead on to the bar's menus; the
    // frame's own system-menu loop does not run.
    if (m_tracker.OnSysCommand(nID))
        m_bStopRouting = TRUE;
}

BOOL VXMenuBarFeature::OnNcActivate(BOOL bActive)
{
    m_tracker.OnNcActivate();
    return VXBmpMenuPlugIn::OnNcActivate(bActive);
}
