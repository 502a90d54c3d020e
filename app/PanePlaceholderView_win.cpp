/*
 * Paints the placeholder pane: the window colour fills the client area and the notice is drawn in
 * grey, centred on one line.
 */
#include "PanePlaceholderView_win.h"

IMPLEMENT_DYNCREATE(CPanePlaceholderView, CView)

void CPanePlaceholderView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
    pDC->SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(Text(), -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
