// Painting of the workbook's tabs and client border.
#include "frames/WorkbookTabPaint.h"

namespace {

// The icon sits this far inside the tab's lower-left bevel and below its top.
const int kIconLeft = 1;
const int kIconTop = 4;
// The border lines around the client area.
const int kBorderInner = 4;
const int kBorderOuter = 5;

}  // namespace

void VXDrawWorkbookTab(CDC* pDC, const POINT* pts, const VXWorkbookPens& pens)
{
    CRgn rgn;
    // When the region cannot be made, the face is left unfilled, but the edges are still drawn.
    if (rgn.CreatePolygonRgn(const_cast<LPPOINT>(pts), VX_WORKBOOK_TAB_POINTS, ALTERNATE)) {
        CBrush brush(::GetSysColor(COLOR_BTNFACE));
        pDC->FillRgn(&rgn, &brush);
    }

    // The shadow line runs one or two pixels inside the outline, down the left bevel, along the
    // bottom and up the right side, ending at pts[5].
    CPen* pOldPen = pDC->SelectObject(pens.pShadow);
    pDC->MoveTo(pts[1].x + 1, pts[1].y - 1);
    pDC->LineTo(pts[2].x, pts[2].y - 2);
    pDC->LineTo(pts[3].x, pts[3].y - 2);
    pDC->LineTo(pts[4].x - 2, pts[4].y - 1);
    pDC->LineTo(pts[5].x - 2, pts[5].y);
    pDC->LineTo(pts[5].x, pts[5].y);

    pDC->SelectObject(pens.pHighlight);
    // The highlight is drawn only on the left side, from the top corner down to the bevel.
    pDC->MoveTo(pts[0].x, pts[0].y + 1);
    pDC->LineTo(pts[1].x, pts[1].y - 1);

    pDC->SelectObject(pens.pDark);
    // The dark line traces the bottom and the right bevel and side one pixel inside the outline,
    // just outside the shadow line.
    pDC->MoveTo(pts[2].x + 1, pts[2].y - 1);
    pDC->LineTo(pts[3].x, pts[3].y - 1);
    pDC->LineTo(pts[4].x - 1, pts[4].y - 1);
    pDC->LineTo(pts[5].x - 1, pts[5].y);
    pDC->SelectObject(pOldPen);
}

void VXDrawWorkbookTabLabel(CDC* pDC, const POINT* pts, HICON hIcon, int iconSize, LPCTSTR pszLabel,
                            CFont* pFont)
{
    // The icon sits one pixel right of the bevel point and 4 below the tab's top, so a 16-pixel
    // icon spans y0 + 4 to y0 + 20.
    if (hIcon)
        ::DrawIconEx(pDC->m_hDC, pts[2].x + kIconLeft, pts[0].y + kIconTop, hIcon, iconSize, iconSize, 0, NULL,
                     DI_NORMAL);
    CRect rect;
    VXWorkbookTabLabelRect(pts, iconSize, rect);
    // A missing label still gets its icon, which is drawn above.
    if (!pszLabel)
        return;
    // The font is restored only when one was selected. Measuring after the selection makes the cut
    // agree with the text that is drawn.
    CFont* pOldFont = pFont ? pDC->SelectObject(pFont) : nullptr;
    const CString shown = VXCutWorkbookLabel(pszLabel, rect.Width(),
                                             [pDC](const CString& s) { return (int)pDC->GetTextExtent(s).cx; });
    if (!shown.IsEmpty())
        pDC->DrawText(shown, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
}

void VXDrawWorkbookClientBorder(CDC* pDC, const CRect& client, const CRect& margins, const VXWorkbookPens& pens)
{
    const int L = client.left, T = client.top, R = client.right, B = client.bottom;
    CPen* pOldPen = pDC->SelectObject(pens.pShadow);
    // The shadow forms the inner frame 4 pixels out along the bottom and right. The highlight
    // forms the outer frame 5 pixels out along the top and left.
    pDC->MoveTo(L - kBorderInner, B + kBorderInner);
    pDC->LineTo(R + kBorderInner, B + kBorderInner);
    pDC->LineTo(R + kBorderInner, T - kBorderInner);

    pDC->SelectObject(pens.pHighlight);
    pDC->MoveTo(R + kBorderInner, T - kBorderOuter);
    pDC->LineTo(L - kBorderOuter, T - kBorderOuter);
    pDC->LineTo(L - kBorderOuter, B + kBorderOuter);

    pDC->SelectObject(pens.pDark);
    // This continues from the highlight's end at the lower-left corner (L - 5, B + 5), so no
    // MoveTo is needed.
    pDC->LineTo(R + kBorderOuter, B + kBorderOuter);
    pDC->LineTo(R + kBorderOuter, T - kBorderOuter);

    // The separator across the top of the margin area: a shadow line with a lit line under it.
    const int top = T - margins.top;
    pDC->SelectObject(pens.pShadow);
    // The separator spans the whole margin area, from its left edge to its right, not just the
    // client.
    pDC->MoveTo(L - margins.left, top);
    pDC->LineTo(R + margins.right, top);
    pDC->SelectObject(pens.pHighlight);
    pDC->MoveTo(L - margins.left, top + 1);
    pDC->LineTo(R + margins.right, top + 1);
    pDC->SelectObject(pOldPen);
}
