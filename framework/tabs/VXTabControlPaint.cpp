// Painting of the flat tab strip: the scroll buttons, the tabs by kind and the line they hang from.
#include "docking/VXAuxData.h"
#include "tabs/VXTabControl.h"

namespace {

// A solid rectangle (left, top, width, height) through the background colour, which is kept.
void FillSolid(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr)
{
    // CDC::FillSolidRect changes the DC's background colour to clr as a side effect, so the old
    // colour is saved and put back for later text and fills.
    COLORREF clrOld = pDC->GetBkColor();
    pDC->FillSolidRect(x, y, cx, cy, clr);
    pDC->SetBkColor(clrOld);
}

}  // namespace

void VXTabControl::OnPaint()
{
    // The paint DC's clip box bounds the invalid area, and PaintStrip skips buttons and tabs that
    // do not meet it, so only what needs repainting is drawn.
    CPaintDC dc(this);
    CRect rcClip;
    dc.GetClipBox(&rcClip);
    PaintStrip(&dc, rcClip);
}

LRESULT VXTabControl::OnPrintClient(WPARAM wParam, LPARAM)
{
    // For WM_PRINTCLIENT the target DC arrives in wParam and there is no update region, so the
    // whole client rectangle serves as the clip.
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    CRect rcClient;
    GetClientRect(&rcClient);
    PaintStrip(pDC, rcClient);
    return 0;
}

void VXTabControl::PaintStrip(CDC* pDC, const CRect& rcClip)
{
    // RestoreDC at the end undoes every pen, brush, font, text colour, background mode and clip
    // change made below, so none of them stays selected in the caller's DC.
    int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    for (DWORD b : VXTAB_BUTTON_ORDER) {
        CRect rc, rcMeet;
        GetButtonRect(b, rc);
        // A button is drawn only when its bit is set in m_dwButtons and its rectangle meets the
        // clip; buttons the strip lacks are never painted.
        if ((m_dwButtons & b) && rcMeet.IntersectRect(&rc, &rcClip))
            DrawButton(pDC, b);
    }

    CRect rcArea;
    GetTabArea(rcArea);
    // From here on, drawing is clipped to the tab area, so tabs scrolled under the buttons cannot
    // paint over them.
    pDC->IntersectClipRect(&rcArea);
    // Normal tabs go first, then selected ones, and the active tab last, so a later kind covers
    // its neighbours where their regions overlap.
    DrawKind(pDC, KIND_NORMAL);
    DrawKind(pDC, KIND_SELECTED);

    // The active kind's objects are selected even when no tab is active, because the base line
    // below is always drawn with the active pen.
    pDC->SetTextColor(m_clrText[KIND_ACTIVE]);
    pDC->SelectObject(&m_brushes[KIND_ACTIVE]);
    pDC->SelectObject(&m_fonts[KIND_ACTIVE]);
    pDC->SelectObject(&m_pens[KIND_ACTIVE]);
    if (GetTabCount() > 0 && m_bActiveTab) {
        CRgn rgn;
        GetTabRgn(m_nActiveTab, &rgn);
        if (rgn.RectInRegion(&rcClip))
            DrawTab(pDC, m_nActiveTab, &rgn);
        // The line the tabs hang from, broken where the active tab stands.
        CRect rcTab, rcButtons;
        rgn.GetRgnBox(&rcTab);
        GetButtonsRect(rcButtons);
        // The left stretch of the line is drawn only when the active tab starts right of the
        // buttons; when the tab lies under them, the line runs only from the tab's right edge
        // onward.
        if (rcButtons.right < rcTab.left) {
            pDC->MoveTo(rcArea.left, rcArea.top);
            pDC->LineTo(rcTab.left, rcArea.top);
        }
        pDC->MoveTo(rcTab.right - 1, rcArea.top);
        pDC->LineTo(rcArea.right, rcArea.top);
    } else {
        pDC->MoveTo(rcArea.left, rcArea.top);
        pDC->LineTo(rcArea.right, rcArea.top);
    }
    pDC->RestoreDC(nSavedDC);
}

// Selects one kind's text colour, brush, font and pen, then draws each tab of that kind whose
// region meets the clip. The clip box read here is already narrowed to the tab area by PaintStrip.
// The active tab is skipped because PaintStrip draws it last.
void VXTabControl::DrawKind(CDC* pDC, int nKind)
{
    pDC->SetTextColor(m_clrText[nKind]);
    pDC->SelectObject(&m_brushes[nKind]);
    pDC->SelectObject(&m_fonts[nKind]);
    pDC->SelectObject(&m_pens[nKind]);
    CRect rcClip;
    pDC->GetClipBox(&rcClip);
    for (int i = 0; i < GetTabCount(); ++i) {
        if (m_bActiveTab && i == m_nActiveTab)
            continue;
        BOOL bSelected = GetTab(i)->m_bSelected;
        // A tab counts as KIND_SELECTED when m_bSelected is set and as any other kind otherwise,
        // so a kind other than KIND_SELECTED matches only unselected tabs.
        if (bSelected != (nKind == KIND_SELECTED))
            continue;
        CRgn rgn;
        GetTabRgn(i, &rgn);
        if (rgn.RectInRegion(&rcClip))
            DrawTab(pDC, i, &rgn);
    }
}

void VXTabControl::DrawTab(CDC* pDC, int nTab, CRgn* pRgn)
{
    VXTab* pTab = GetTab(nTab);
    int w = pTab->m_bWidth;
    CRect rcArea;
    GetTabArea(rcArea);

    // The body is filled with the brush the caller left selected in the DC, so DrawKind or
    // PaintStrip decides the fill colour.
    POINT fill[4];
    VXTabFillPolygon(TabStartX(nTab), w, rcArea, fill);
    CRgn rgnFill;
    VERIFY(rgnFill.CreatePolygonRgn(fill, 4, ALTERNATE));
    ::FillRgn(pDC->m_hDC, rgnFill, (HBRUSH)::GetCurrentObject(pDC->m_hDC, OBJ_BRUSH));

    CRect rcBox;
    pRgn->GetRgnBox(&rcBox);
    VXTabOutline o = VXTabOutlineOf(rcBox, w);
    pDC->MoveTo(o.p0);
    pDC->LineTo(o.p1);
    // The edge from p2 to p3 is drawn twice: in the shadow pen two pixels left, then in the kind's
    // pen one pixel left, which gives a two-pixel edge.
    CPen* pOldPen = pDC->SelectObject(&m_penShadow);
    pDC->LineTo(o.p2.x - 2, o.p2.y);
    pDC->LineTo(o.p3.x - 2, o.p3.y);
    pDC->SelectObject(pOldPen);
    pDC->MoveTo(o.p2.x - 1, o.p2.y);
    pDC->LineTo(o.p3.x - 1, o.p3.y);

    CSize sizeLabel = pDC->GetTextExtent(pTab->m_strLabel);
    CPoint ptLabel = VXTabLabelOrigin(rcBox, w, sizeLabel);
    // With TA_BOTTOM, ptLabel.y is the bottom of the text, not its top.
    UINT nOldAlign = pDC->SetTextAlign(TA_BOTTOM | TA_LEFT);
    pDC->TextOut(ptLabel.x, ptLabel.y, pTab->m_strLabel);
    pDC->SetTextAlign(nOldAlign);
}

void VXTabControl::DrawButton(CDC* pDC, DWORD nButton)
{
    CRect r;
    GetButtonRect(nButton, r);
    // For example, a 16 by 16 button at (0,0) gives x 0, y 1, w 15 and h 15. The frame then sits
    // at rows 0 and 16 and columns -1 and 15, around a face filled from column 1.
    int x = r.left, y = r.top + 1, w = r.Width() - 1, h = r.Height() - 1;
    COLORREF clrFrame = g_AuxData.clrWindowFrame;
    COLORREF clrShadow = g_AuxData.clrBtnShadow;
    FillSolid(pDC, x - 1, y - 1, w + 1, 1, clrFrame);
    FillSolid(pDC, x, y + h, w, 1, clrFrame);
    FillSolid(pDC, x - 1, y, 1, h, clrFrame);
    FillSolid(pDC, x + w, y - 1, 1, h, clrFrame);
    FillSolid(pDC, x + 1, y, w - 1, h, g_AuxData.clrBtnFace);
    // A pressed button gets a two-pixel shadow along its left and top, and its arrow moves one
    // pixel down and right; an unpressed one gets a highlight on the top and left and a two-pixel
    // shadow on the right and bottom.
    if (nButton == m_nPressedButton) {
        FillSolid(pDC, x, y, 2, h, clrShadow);
        FillSolid(pDC, x, y, w, 2, clrShadow);
        FillSolid(pDC, x + w - 1, y, 1, h, clrShadow);
        FillSolid(pDC, x, y + h - 1, w, 1, clrShadow);
        r.OffsetRect(1, 1);
    } else {
        COLORREF clrHighlight = g_AuxData.clrBtnHilite;
        FillSolid(pDC, x, y, 1, h - 1, clrHighlight);
        FillSolid(pDC, x, y, w - 1, 1, clrHighlight);
        FillSolid(pDC, x + w - 1, y, 1, h, clrShadow);
        FillSolid(pDC, x, y + h - 2, w, 1, clrShadow);
        FillSolid(pDC, x + w - 2, y + 1, 1, h - 2, clrShadow);
        FillSolid(pDC, x + 1, y + h - 3, w - 2, 1, clrShadow);
    }

    // The arrow of a button whose bit is set in m_dwDisabledButtons is drawn in the shadow colour;
    // any other button's arrow is black.
    COLORREF clrArrow = (m_dwDisabledButtons & nButton) ? clrShadow : RGB(0, 0, 0);
    CBrush brush(clrArrow);
    CPen pen(PS_SOLID, 1, clrArrow);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CPen* pOldPen = pDC->SelectObject(&pen);
    VXTabArrow a = VXTabArrowOf(nButton, r);
    pDC->Polygon(a.tri, 3);
    if (a.bHasBar) {
        pDC->MoveTo(a.bar[0]);
        pDC->LineTo(a.bar[1]);
    }
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}
