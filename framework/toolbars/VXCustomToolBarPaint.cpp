// VXCustomToolBar painting: the buttons through the drawing resources, and the flat look's borders.
#include "toolbars/VXCustomToolBar.h"

#include "docking/VXAuxData.h"
#include "toolbars/VXToolBarDrawContext.h"
#include "toolbars/VXToolBarManager.h"

// Uses the bar's own context, else the manager's. Failing both, it creates one on demand and keeps
// it in m_pDrawContext, so later calls return that one even if a manager appears.
VXToolBarDrawContext* VXCustomToolBar::GetDrawContext()
{
    if (m_pDrawContext != nullptr)
        return m_pDrawContext;
    auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
    if (pManager != nullptr)
        return pManager->GetDrawContext();
    m_pDrawContext = new VXToolBarDrawContext;
    return m_pDrawContext;
}

void VXCustomToolBar::DoPaint(CDC* pDC)
{
    VXControlBar::DoPaint(pDC);
    if (m_buttons.empty())
        return;
    VXToolBarDrawContext* pContext = GetDrawContext();
    // If Prepare fails, no button is painted. Release is called only after a successful Prepare.
    if (!pContext->Prepare(pDC, m_nMaxButtonWidth, this))
        return;
    // Hidden buttons are skipped, just as the layout skips them.
    for (VXToolBarButton* pButton : m_buttons)
        if (!pButton->HasStyle(VXTBS_HIDDEN))
            pButton->Paint(pDC, pContext);
    pContext->Release();
}

void VXCustomToolBar::DrawBorders(CDC* pDC, CRect& rect)
{
    // The flat look draws a one-pixel frame: highlight at top and left for 3D borders (shadow
    // otherwise), and shadow at right and bottom. A bar with no dock context also gets a shadow
    // line over a highlight line along its top. The base borders follow.
    if ((m_dwStyle & CBRS_BORDER_ANY) && IsCoolLook()) {
        const COLORREF clrTopLeft = (m_dwStyle & CBRS_BORDER_3D) ? g_AuxData.clrBtnHilite : g_AuxData.clrBtnShadow;
        const int cx = rect.Width();
        const int cy = rect.Height();
        pDC->FillSolidRect(rect.left, rect.top, 1, cy - 1, clrTopLeft);
        pDC->FillSolidRect(rect.left, rect.top, cx - 1, 1, clrTopLeft);
        pDC->FillSolidRect(rect.right - 1, rect.top + 1, 1, cy - 2, g_AuxData.clrBtnShadow);
        pDC->FillSolidRect(rect.left, rect.bottom - 1, cx - 1, 1, g_AuxData.clrBtnShadow);
        if (m_pDockContext == nullptr) {
            pDC->FillSolidRect(rect.left, rect.top, cx, 1, g_AuxData.clrBtnShadow);
            pDC->FillSolidRect(rect.left, rect.top + 1, cx, 1, g_AuxData.clrBtnHilite);
        }
    }
    VXControlBar::DrawBorders(pDC, rect);
}
