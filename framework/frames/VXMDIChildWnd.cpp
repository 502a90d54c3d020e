// The MDI child frame: the main frame's control-bar child gives way on a click or an activation, and the
// main frame's menu bar and window menu follow the child.
#include "frames/VXMDIChildWnd.h"

#include "classlib/win/DocTemplate.h"
#include "classlib/win/WinApp.h"
#include "frames/VXMDIFrameWnd.h"
#include "menus/VXMenuBar.h"

// MDI child frame that keeps the framework's MDI frame in step with it: the menu-bar menu id, a
// control-bar child giving up activation, caption buttons and the frame title. LoadFrame or
// SetMenuFromTemplate records a menu id when the main window is a framework MDI frame with a menu
// bar; otherwise the template's shared menu is used as in the class library. Activation, mouse
// activation and SetMenuID then switch the frame's menu bar to that id, and OnUpdateFrameMenu
// saves its alternative menu so RefreshFrameMenu can replay it.
IMPLEMENT_DYNCREATE(VXMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(VXMDIChildWnd, CMDIChildWnd)
    ON_WM_MOUSEACTIVATE()
    ON_WM_CHILDACTIVATE()
    ON_WM_SIZE()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

namespace {
// The framework's MDI frame above a child, or none.
VXMDIFrameWnd* FrameOf(const CMDIChildWnd* pChild)
{
    // None when the child's MDI frame is not the framework's.
    return dynamic_cast<VXMDIFrameWnd*>(pChild->GetMDIFrame());
}

// The application's main window when it is the framework's MDI frame with a menu bar, else none.
VXMDIFrameWnd* MainFrameWithMenuBar()
{
    // This is the application's main window, which need not be the child's own MDI frame.
    auto* pFrame = dynamic_cast<VXMDIFrameWnd*>(AfxGetMainWnd());
    return pFrame && pFrame->HasMenuBar() ? pFrame : nullptr;
}
}  // namespace

VXMDIChildWnd::VXMDIChildWnd() : m_nMenuBarMenuID(0), m_bMenuFromMenuBar(FALSE), m_hMenuAltSaved(NULL) {}

BOOL VXMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    ASSERT(pParentWnd == nullptr || pParentWnd->IsKindOf(RUNTIME_CLASS(VXMDIFrameWnd)));
    ASSERT(nIDResource != 0 && nIDResource < 0x8000);
    ASSERT(m_nIDHelp == 0 || m_nIDHelp == nIDResource);
    ASSERT(m_hMenuShared == NULL);
    ASSERT(!(dwDefaultStyle & WS_POPUP));
    // The asserted bounds and the popup style are also refused in release builds.
    if (nIDResource == 0 || nIDResource >= 0x8000 || (dwDefaultStyle & WS_POPUP))
        return FALSE;
    m_nIDHelp = nIDResource;
    // An MDI child is always a child window.
    dwDefaultStyle |= WS_CHILD;

    // Only a multi-document template is used; any other template, or no context, takes the
    // branches below.
    auto* pTemplate = pContext ? dynamic_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate) : nullptr;
    if (pTemplate) {
        // The template keeps its accelerators: the child only shares them.
        m_hAccelShared = pTemplate->m_hAccelTable;
        SetMenuFromTemplate(pTemplate);
    } else if (MainFrameWithMenuBar()) {
        ASSERT(MainFrameWithMenuBar()->GetMenuBar() != nullptr);
        // Without a template the frame's resource id itself becomes the menu-bar menu id; with
        // neither a template nor a menu bar the id stays 0 and the bar is left alone.
        m_nMenuBarMenuID = nIDResource;
        m_bMenuFromMenuBar = TRUE;
    }

    CString strFull;
    if (strFull.LoadString(nIDResource))
        AfxExtractSubString(m_strTitle, strFull, 0);
    ASSERT(m_hWnd == NULL);
    LPCTSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    return Create(lpszClass, m_strTitle, dwDefaultStyle, rectDefault, dynamic_cast<CMDIFrameWnd*>(pParentWnd),
                  pContext);
}

void VXMDIChildWnd::SetMenuFromTemplate(CDocTemplate* pTemplate)
{
    auto* pMulti = dynamic_cast<CMultiDocTemplate*>(pTemplate);
    ASSERT(pMulti != nullptr);
    if (!pMulti)
        return;
    VXMDIFrameWnd* pFrame = MainFrameWithMenuBar();
    if (m_bMenuFromMenuBar)
        ASSERT(pFrame != nullptr && pFrame->GetMenuBar() != nullptr);
    // Without a menu bar the class library's shared menu is used and the menu-bar flag is cleared.
    if (!pFrame) {
        m_hMenuShared = pMulti->m_hMenuShared;
        m_bMenuFromMenuBar = FALSE;
        return;
    }
    // With a menu bar m_hMenuShared stays NULL and the template's id names the bar's menu.
    m_nMenuBarMenuID = pMulti->m_nIDResource;
    m_bMenuFromMenuBar = TRUE;
}

void VXMDIChildWnd::SetMenuID(UINT nIDResource)
{
    VXMDIFrameWnd* pFrame = MainFrameWithMenuBar();
    ASSERT(pFrame != nullptr);
    // Repeating the current id does nothing.
    if (!pFrame || nIDResource == m_nMenuBarMenuID)
        return;
    m_nMenuBarMenuID = nIDResource;
    // Only the active child switches the bar now; an inactive one switches on its next activation.
    if (pFrame->MDIGetActive() == this) {
        pFrame->GetMenuBar()->SwitchMenu(nIDResource);
        pFrame->RecalcLayout(TRUE);
        pFrame->GetMenuBar()->Invalidate();
    }
}

int VXMDIChildWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    VXMDIFrameWnd* pFrame = FrameOf(this);
    ASSERT(pFrame != nullptr);
    // The frame's control-bar child is deactivated before the class library activates this child,
    // and the menu switches afterwards.
    if (pFrame)
        pFrame->DeactivateControlBarChild(FALSE);
    const int nResult = CMDIChildWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (pFrame)
        pFrame->SwitchMenu(m_nMenuBarMenuID);
    return nResult;
}

void VXMDIChildWnd::OnChildActivate()
{
    VXMDIFrameWnd* pFrame = FrameOf(this);
    ASSERT(pFrame != nullptr);
    if (pFrame)
        pFrame->DeactivateControlBarChild(FALSE);
    // Default hands WM_CHILDACTIVATE to the default window procedure.
    Default();
}

void VXMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    VXMDIFrameWnd* pFrame = FrameOf(this);
    // An id of 0 means this child has no menu-bar menu, so the bar is not touched.
    if (!pFrame || !pFrame->HasMenuBar() || m_nMenuBarMenuID == 0)
        return;
    // When another child takes over, its own activation switches the bar; -1 is passed only when
    // no child becomes active.
    if (bActivate)
        pFrame->SwitchMenu(m_nMenuBarMenuID);
    else if (pActivateWnd == nullptr)
        pFrame->SwitchMenu((UINT)-1);
}

void VXMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    // Only restore, minimise and maximise refresh the menu bar, and they do so before the base
    // sizing.
    if (nType == SIZE_RESTORED || nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED) {
        VXMDIFrameWnd* pFrame = FrameOf(this);
        if (pFrame && pFrame->HasMenuBar())
            pFrame->UpdateMenuBar();
    }
    CMDIChildWnd::OnSize(nType, cx, cy);
    // Maximised, the child has the system add its caption buttons to the frame's menu bar.
    if (VXMDIFrameWnd* pFrame = FrameOf(this))
        pFrame->OwnerDrawCaptionButtons();
    // Maximised or restored, the child changes what the frame's caption names.
    if (CMDIFrameWnd* pMDIFrame = GetMDIFrame())
        pMDIFrame->OnUpdateFrameTitle(TRUE);
}

void VXMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    // Saved so RefreshFrameMenu can repeat the call with the same alternative menu.
    m_hMenuAltSaved = hMenuAlt;
    CMDIChildWnd::OnUpdateFrameMenu(bActivate, pActivateWnd, hMenuAlt);
    VXMDIFrameWnd* pFrame = FrameOf(this);
    if (pFrame && pFrame->HasMenuBar())
        pFrame->RefreshMDIWindowMenu();
}

void VXMDIChildWnd::RefreshFrameMenu(CWnd* pWnd)
{
    // Before any OnUpdateFrameMenu call the saved menu is NULL.
    OnUpdateFrameMenu(TRUE, pWnd, m_hMenuAltSaved);
}
