// Painting of the 3-D tab strip: double-buffered tabs, their frames and contents, the edge line, and
// disabled tabs embossed.
#include "docking/VXAuxData.h"
#include "tabs/VX3DTabControl.h"

namespace {

const COLORREF VX3DTAB_WHITE = RGB(255, 255, 255);
const COLORREF VX3DTAB_BLACK = RGB(0, 0, 0);
// Brush where the mask is black, destination unchanged where it is white.
const DWORD VX3DTAB_ROP_PSDPXAX = 0x00B8074A;
// A disabled tab's contents are drawn in a bitmap this much larger than the tab.
const int VX3DTAB_DISABLED_MARGIN = 5;
// The frame lines take the outer pixels of a tab; a disabled tab's picture is copied inside them.
const int VX3DTAB_FRAME_WIDTH = 2;

}  // namespace

// The clip box goes to PaintStrip only to decide whether the active tab is drawn. The strip is
// always drawn in full.
void VX3DTabControl::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClip;
    dc.GetClipBox(&rcClip);
    PaintStrip(&dc, rcClip);
}

LRESULT VX3DTabControl::OnPrintClient(WPARAM wParam, LPARAM)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    // WM_PRINTCLIENT brings the target DC in wParam. The whole client area counts as the clip.
    PaintStrip(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), rcClient);
    return 0;
}

// Draws into a client-sized memory bitmap in order: face background, every inactive tab, then the
// four edge lines (white, face, shadow, black). The active tab comes last, in its own font, pen
// and colour, only if it meets rcClip. One BitBlt copies the result. If the DC or bitmap cannot be
// made, nothing is painted.
void VX3DTabControl::PaintStrip(CDC* pDC, const CRect& rcClip)
{
    CRect rc;
    GetClientRect(&rc);
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pDC))
        return;
    CBitmap bmp;
    if (!bmp.CreateCompatibleBitmap(pDC, rc.Width(), rc.Height()))
        return;
    CBitmap* pOldBitmap = dcMem.SelectObject(&bmp);
    dcMem.SetBkMode(TRANSPARENT);
    dcMem.SetTextColor(m_clrTextNormal);
    CBrush* pOldBrush = dcMem.SelectObject(&m_brushNormal);
    CFont* pOldFont = dcMem.SelectObject(&m_fonts[FONT_NORMAL]);
    CPen* pOldPen = dcMem.SelectObject(&m_penNormal);
    FillSolidRect(&dcMem, 0, 0, rc.Width(), rc.Height(), g_AuxData.clrBtnFace);

    for (int i = 0; i < GetTabCount(); ++i)
        if (!m_bActiveTab || i != m_nActiveTab)
            DrawTab(&dcMem, i);

    CRect lines[4];
    VX3DTabEdgeLines(VX3DTabEdge(GetStyle()), rc, lines);
    const COLORREF colours[4] = {VX3DTAB_WHITE, g_AuxData.clrBtnFace, g_AuxData.clrBtnShadow, VX3DTAB_BLACK};
    for (int i = 0; i < 4; ++i)
        FillSolidRect(&dcMem, lines[i].left, lines[i].top, lines[i].Width(), lines[i].Height(), colours[i]);

    CRect rcMeet;
    // Drawn after the edge lines, the active tab covers them where it meets the edge and stands on
    // top of its neighbours.
    if (m_bActiveTab && IsValidTab(m_nActiveTab) && rcMeet.IntersectRect(&Get3DTab(m_nActiveTab)->m_rectTab, &rcClip)) {
        dcMem.SetTextColor(m_clrTextActive);
        dcMem.SelectObject(&m_fonts[FONT_ACTIVE]);
        dcMem.SelectObject(&m_penActive);
        DrawTab(&dcMem, m_nActiveTab);
    }

    pDC->BitBlt(0, 0, rc.Width(), rc.Height(), &dcMem, 0, 0, SRCCOPY);
    // The old objects are restored before dcMem and bmp go out of scope.
    dcMem.SelectObject(pOldPen);
    dcMem.SelectObject(pOldFont);
    dcMem.SelectObject(pOldBrush);
    dcMem.SelectObject(pOldBitmap);
}

void VX3DTabControl::FillSolidRect(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr)
{
    // CDC::FillSolidRect paints through the background colour and leaves it changed. This wrapper
    // puts the old colour back for the text and mask work that follows.
    COLORREF clrOld = pDC->GetBkColor();
    pDC->FillSolidRect(x, y, cx, cy, clr);
    pDC->SetBkColor(clrOld);
}

void VX3DTabControl::DrawTab(CDC* pDC, int nTab)
{
    VX3DTab* pTab = Get3DTab(nTab);
    if (pTab == NULL)
        return;
    const CRect& r = pTab->m_rectTab;
    // The face fill covers whatever an earlier tab drew where the two overlap.
    FillSolidRect(pDC, r.left, r.top, r.Width(), r.Height(), g_AuxData.clrBtnFace);
    DWORD dwStyle = GetStyle();
    // Any edge other than top, bottom or right is drawn as left.
    switch (VX3DTabEdge(dwStyle)) {
    case VX3DTCS_TOP: DrawTopFrame(pDC, pTab, dwStyle); break;
    case VX3DTCS_BOTTOM: DrawBottomFrame(pDC, pTab, dwStyle); break;
    case VX3DTCS_RIGHT: DrawRightFrame(pDC, pTab, dwStyle); break;
    default: DrawLeftFrame(pDC, pTab, dwStyle); break;
    }
    DrawTabContents(pDC, pTab, dwStyle);
}

void VX3DTabControl::DrawFrame(CDC* pDC, const CRect& rc, DWORD dwEdge)
{
    // The black lines use the pen selected for the tab's kind.
    HGDIOBJ hBlack = ::GetCurrentObject(pDC->m_hDC, OBJ_PEN);
    // Each polyline selects the white pen, the shadow pen or the pen saved above. That saved pen
    // is selected again at the end.
    for (const VX3DTabPolyline& line : VX3DTabFrame(dwEdge, rc)) {
        HGDIOBJ hPen = line.pen == VX3DPEN_WHITE    ? m_penWhite.GetSafeHandle()
                       : line.pen == VX3DPEN_SHADOW ? m_penShadow.GetSafeHandle()
                                                    : hBlack;
        ::SelectObject(pDC->m_hDC, hPen);
        pDC->MoveTo(line.points[0]);
        for (size_t i = 1; i < line.points.size(); ++i)
            pDC->LineTo(line.points[i]);
    }
    ::SelectObject(pDC->m_hDC, hBlack);
}

void VX3DTabControl::DrawTopFrame(CDC* pDC, VX3DTab* pTab, DWORD)
{
    DrawFrame(pDC, pTab->m_rectTab, VX3DTCS_TOP);
}

void VX3DTabControl::DrawBottomFrame(CDC* pDC, VX3DTab* pTab, DWORD)
{
    DrawFrame(pDC, pTab->m_rectTab, VX3DTCS_BOTTOM);
}

void VX3DTabControl::DrawRightFrame(CDC* pDC, VX3DTab* pTab, DWORD)
{
    DrawFrame(pDC, pTab->m_rectTab, VX3DTCS_RIGHT);
}

void VX3DTabControl::DrawLeftFrame(CDC* pDC, VX3DTab* pTab, DWORD)
{
    DrawFrame(pDC, pTab->m_rectTab, VX3DTCS_LEFT);
}

void VX3DTabControl::DrawTabContents(CDC* pDC, VX3DTab* pTab, DWORD dwStyle)
{
    const CRect& r = pTab->m_rectTab;
    CSize sizeText(0, 0);
    // With labels hidden the size stays 0 by 0, so VX3DTabContents places the icon alone.
    if (m_bShowLabels)
        sizeText = pDC->GetTextExtent(pTab->m_strLabel);
    VX3DTabContentsPos pos = VX3DTabContents(VX3DTabEdge(dwStyle), r, sizeText, pTab->m_hIcon != NULL);

    if (pTab->m_bEnabled) {
        if (pTab->m_hIcon != NULL)
            ::DrawIconEx(pDC->m_hDC, pos.ptIcon.x, pos.ptIcon.y, pTab->m_hIcon, VX3DTAB_ICON, VX3DTAB_ICON, 0, NULL,
                         DI_NORMAL);
        // Hidden labels are not drawn: the tab has room for its icon only.
        if (m_bShowLabels)
            pDC->ExtTextOut(pos.ptLabel.x, pos.ptLabel.y, ETO_CLIPPED, &r, pTab->m_strLabel, NULL);
        return;
    }

    // A disabled tab is drawn in tab-local coordinates into a bitmap 5 pixels larger each way,
    // embossed there, and copied back inside the 2-pixel frame. Example: a 90 by 20 tab uses a 95
    // by 25 bitmap and copies 86 by 16 to (left + 2, top + 2).
    int cx = r.Width() + VX3DTAB_DISABLED_MARGIN, cy = r.Height() + VX3DTAB_DISABLED_MARGIN;
    CDC dcMem;
    CBitmap bmp;
    if (!dcMem.CreateCompatibleDC(pDC) || !bmp.CreateCompatibleBitmap(pDC, cx, cy))
        return;
    CBitmap* pOldBitmap = dcMem.SelectObject(&bmp);
    // Takes the font currently selected in pDC, so a disabled tab keeps the font of its kind,
    // active or normal.
    HGDIOBJ hOldFont = ::SelectObject(dcMem.m_hDC, ::GetCurrentObject(pDC->m_hDC, OBJ_FONT));
    dcMem.SetBkMode(TRANSPARENT);
    dcMem.SetTextColor(pDC->GetTextColor());
    FillSolidRect(&dcMem, 0, 0, cx, cy, g_AuxData.clrBtnFace);
    CRect rcLocal(0, 0, r.Width(), r.Height());
    // Label and icon positions are moved from client to bitmap coordinates.
    CPoint ptLabel = pos.ptLabel - r.TopLeft(), ptIcon = pos.ptIcon - r.TopLeft();
    if (pTab->m_hIcon != NULL)
        ::DrawIconEx(dcMem.m_hDC, ptIcon.x, ptIcon.y, pTab->m_hIcon, VX3DTAB_ICON, VX3DTAB_ICON, 0, NULL, DI_NORMAL);
    if (m_bShowLabels)
        dcMem.ExtTextOut(ptLabel.x, ptLabel.y, ETO_CLIPPED, &rcLocal, pTab->m_strLabel, NULL);
    DrawDisabled(&dcMem, cx, cy);
    const int f = VX3DTAB_FRAME_WIDTH;
    pDC->BitBlt(r.left + f, r.top + f, r.Width() - 2 * f, r.Height() - 2 * f, &dcMem, f, f, SRCCOPY);
    ::SelectObject(dcMem.m_hDC, hOldFont);
    dcMem.SelectObject(pOldBitmap);
}

void VX3DTabControl::DrawDisabled(CDC* pDC, int nWidth, int nHeight)
{
    CDC dcMono;
    CBitmap bmpMono;
    if (!dcMono.CreateCompatibleDC(pDC) || !bmpMono.CreateBitmap(nWidth, nHeight, 1, 1, NULL))
        return;
    CBitmap* pOldBitmap = dcMono.SelectObject(&bmpMono);
    // The mask starts all white, so bits the copies do not reach count as face.
    dcMono.PatBlt(0, 0, nWidth, nHeight, WHITENESS);

    // Face and highlight pixels turn white in the mask, every other pixel black.
    COLORREF clrOldBk = pDC->SetBkColor(g_AuxData.clrBtnFace);
    // In a colour-to-mono copy, pixels of the background colour become white and all others black.
    // The second pass ORs in the highlight pixels. With the source at (1, 1), mask bit (x, y)
    // stands for picture pixel (x + 1, y + 1).
    dcMono.BitBlt(0, 0, nWidth, nHeight, pDC, 1, 1, SRCCOPY);
    pDC->SetBkColor(g_AuxData.clrBtnHilite);
    dcMono.BitBlt(0, 0, nWidth, nHeight, pDC, 1, 1, SRCPAINT);

    // The mask's black bits become the text colour (0, so the brush is drawn there) and its white bits the
    // background colour (all ones, so the picture stays).
    COLORREF clrOldText = pDC->SetTextColor(VX3DTAB_BLACK);
    pDC->SetBkColor(VX3DTAB_WHITE);
    CBrush brHilite(g_AuxData.clrBtnHilite), brShadow(g_AuxData.clrBtnShadow);
    CBrush* pOldBrush = pDC->SelectObject(&brHilite);
    // The highlight pass at (2, 2) lands each black mask bit one pixel right and below its picture
    // pixel. The shadow pass at (1, 1) then lands on the pixel itself and covers the highlight
    // where they overlap.
    pDC->BitBlt(2, 2, nWidth - 4, nHeight - 4, &dcMono, 0, 0, VX3DTAB_ROP_PSDPXAX);
    pDC->SelectObject(&brShadow);
    pDC->BitBlt(1, 1, nWidth - 3, nHeight - 3, &dcMono, 0, 0, VX3DTAB_ROP_PSDPXAX);
    pDC->SelectObject(pOldBrush);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkColor(clrOldBk);
    dcMono.SelectObject(pOldBitmap);
}
