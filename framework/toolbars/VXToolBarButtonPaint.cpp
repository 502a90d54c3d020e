// VXToolBarButton painting: the face is built off screen in the shared face bitmap (background, 3-D borders,
// image), the state overlays go through a monochrome mask of the image, and the result is copied to the bar.
#include "toolbars/VXToolBarButton.h"

#include "docking/VXAuxData.h"
#include "toolbars/VXBmpMgr.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBarDrawContext.h"

namespace {

// Ternary raster operations of the overlays (mask in the source, brush in the pattern).
constexpr DWORD kRopBrushWhereSourceBlack = 0xB8074A;  // PSDPxax
constexpr DWORD kRopBrushWhereSourceWhite = 0xE20746;  // DSPDxax
constexpr DWORD kRopClearWhereSourceWhite = 0x220326;  // DSna
constexpr int kSelectionFrame = 3;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Both flat-look extended bits: the face takes the bar's own background.
BOOL IsTransparentLook(const VXCustomToolBar* pBar)
{
    const DWORD dwBits = CBRS_EX_FLAT | CBRS_EX_CUSTOMFLAT;
    return (pBar->GetExBarStyle() & dwBits) == dwBits;
}

// Paints hBrush through the mask onto the face with the given raster operation.
void BrushThroughMask(VXToolBarDrawContext* pContext, HBRUSH hBrush, int x, int y, int cx, int cy, int xMask,
                      int yMask, DWORD dwRop)
{
    CDC& face = pContext->m_dcFace;
    const COLORREF clrOldText = face.SetTextColor(kBlack);
    const COLORREF clrOldBk = face.SetBkColor(kWhite);
    HGDIOBJ hOldBrush = face.SelectObject(static_cast<HGDIOBJ>(hBrush));
    face.BitBlt(x, y, cx, cy, &pContext->m_dcMask, xMask, yMask, dwRop);
    face.SelectObject(hOldBrush);
    face.SetBkColor(clrOldBk);
    face.SetTextColor(clrOldText);
}

}  // namespace

void VXToolBarButton::Paint(CDC* pScreenDC, VXToolBarDrawContext* pContext)
{
    CRect rect;
    GetRect(rect);
    if (!pScreenDC->RectVisible(rect))
        return;
    if (DrawSeparator(pScreenDC))
        return;
    SelectImage(pContext);
    Draw(pContext);
    MakeTransparent(pScreenDC, pContext);
    DrawSelectionIfSelected(pContext);
    BlitToScreen(pScreenDC, pContext);
}

BOOL VXToolBarButton::DrawSeparator(CDC* pScreenDC)
{
    if (!IsSeparator())
        return FALSE;
    // The ordinary look shows a separator as a gap; one that ends a row is never drawn.
    if (!m_pToolBar->IsCoolLook() || (m_nStyle & VXTBS_WRAPPED))
        return TRUE;
    if (!IsTransparentLook(m_pToolBar))
        pScreenDC->FillSolidRect(m_x, m_y, m_cx, m_cy, g_AuxData.clrBtnFace);
    const int xLine = m_x + m_cx / 2;
    pScreenDC->FillSolidRect(xLine, m_y, 1, m_cy, g_AuxData.clrBtnShadow);
    pScreenDC->FillSolidRect(xLine + 1, m_y, 1, m_cy, g_AuxData.clrBtnHilite);
    return TRUE;
}

void VXToolBarButton::SelectImage(VXToolBarDrawContext* pContext)
{
    HBITMAP hbmStrip = nullptr;
    int nImage = 0;
    if (m_pToolBar->GetBmpMgr()->GetBitmap(m_nID, hbmStrip, nImage, FALSE))
        m_nImage = nImage;
    else
        hbmStrip = nullptr;  // drawn without an image
    pContext->SelectImageStrip(hbmStrip);
}

void VXToolBarButton::Draw(VXToolBarDrawContext* pContext)
{
    int x = 0;
    int y = 0;
    int cx = m_cx;
    int cy = m_cy;
    if (m_pToolBar->IsConfigMode()) {
        DrawFace(pContext, TRUE, x, y, cx, cy);
        return;
    }
    DrawFace(pContext, FALSE, x, y, cx, cy);
    if (m_nStyle & VXTBS_PRESSED)
        return;
    if (m_nStyle & VXTBS_DISABLED)
        DrawDisabled(pContext, x, y, cx, cy);
    else if (m_nStyle & VXTBS_CHECKED)
        DrawChecked(pContext, x, y, cx, cy);
    else if (m_nStyle & VXTBS_INDETERMINATE)
        DrawIndeterminate(pContext, x, y, cx, cy);
}

BOOL VXToolBarButton::DrawFaceFrame(VXToolBarDrawContext* pContext, BOOL bPlain, int& x, int& y, int& cx, int& cy)
{
    CDC& face = pContext->m_dcFace;
    const BOOL bFlat = m_pToolBar->IsCoolLook();
    face.FillSolidRect(x, y, cx, cy, g_AuxData.clrBtnFace);
    const BOOL bSunken = (m_nStyle & (VXTBS_PRESSED | VXTBS_CHECKED)) && !bPlain;
    if (bSunken) {
        face.Draw3dRect(x, y, cx, cy, bFlat ? g_AuxData.clrBtnShadow : g_AuxData.clrWindowFrame,
                        g_AuxData.clrBtnHilite);
        ++x, ++y, cx -= 2, cy -= 2;
        if (!bFlat)
            face.Draw3dRect(x, y, cx, cy, g_AuxData.clrBtnShadow, g_AuxData.clrBtnFace);
    } else if (bFlat && (m_nStyle & VXTBS_RAISED) && !bPlain) {
        face.Draw3dRect(x, y, cx, cy, g_AuxData.clrBtnHilite, g_AuxData.clrBtnShadow);
        ++x, ++y, cx -= 2, cy -= 2;
    } else if (bFlat) {
        ++x, ++y, cx -= 2, cy -= 2;
    } else {
        face.Draw3dRect(x, y, cx, cy, g_AuxData.clrBtnHilite, g_AuxData.clrWindowFrame);
        ++x, ++y, cx -= 2, cy -= 2;
        face.Draw3dRect(x, y, cx, cy, g_AuxData.clrBtnFace, g_AuxData.clrBtnShadow);
    }
    ++x, ++y, cx -= 2, cy -= 2;
    return bSunken;
}

void VXToolBarButton::DrawFace(VXToolBarDrawContext* pContext, BOOL bPlain, int& x, int& y, int& cx, int& cy,
                               int nImageWidth)
{
    const VXBmpMgr* pStore = m_pToolBar->GetBmpMgr();
    const int cxBarImage = pStore->GetImageWidth();
    const int cxImage = nImageWidth < 0 ? cxBarImage : nImageWidth;
    const int cyImage = pStore->GetImageHeight();
    int xImage = x + (cx - cxImage - 1) / 2;
    int yImage = y + (cy - cyImage) / 2;
    if (DrawFaceFrame(pContext, bPlain, x, y, cx, cy))
        ++xImage, ++yImage;
    BlitImage(xImage, yImage, cxImage, cyImage, pContext, m_nImage * cxBarImage, 0);
}

void VXToolBarButton::BlitImage(int x, int y, int cx, int cy, VXToolBarDrawContext* pContext, int xSrc, int ySrc)
{
    if (pContext->GetSelectedStrip() == nullptr)
        return;
    pContext->m_dcFace.BitBlt(x, y, cx, cy, &pContext->m_dcImage, xSrc, ySrc, SRCCOPY);
}

void VXToolBarButton::CreateMask(VXToolBarDrawContext* pContext, int x, int y, int cx, int cy)
{
    CDC& mask = pContext->m_dcMask;
    CDC& face = pContext->m_dcFace;
    mask.PatBlt(0, 0, m_cx, m_cy, WHITENESS);
    // Colour to monochrome: pixels of the background colour become white, all others black.
    const COLORREF clrOldBk = face.SetBkColor(g_AuxData.clrBtnFace);
    mask.BitBlt(x, y, cx, cy, &face, x, y, SRCCOPY);
    face.SetBkColor(g_AuxData.clrBtnHilite);
    mask.BitBlt(x, y, cx, cy, &face, x, y, SRCPAINT);
    face.SetBkColor(clrOldBk);
}

void VXToolBarButton::DrawDisabled(VXToolBarDrawContext* pContext, int x, int y, int cx, int cy)
{
    CreateMask(pContext, x, y, cx, cy);
    pContext->m_dcFace.FillSolidRect(x, y, cx, cy, g_AuxData.clrBtnFace);
    // Embossed: the image's shape in the highlight colour one pixel down and right, in shadow on top.
    CBrush brHilite(g_AuxData.clrBtnHilite);
    CBrush brShadow(g_AuxData.clrBtnShadow);
    BrushThroughMask(pContext, static_cast<HBRUSH>(brHilite.GetSafeHandle()), x + 1, y + 1, cx - 1, cy - 1, x, y,
                     kRopBrushWhereSourceBlack);
    BrushThroughMask(pContext, static_cast<HBRUSH>(brShadow.GetSafeHandle()), x, y, cx, cy, x, y,
                     kRopBrushWhereSourceBlack);
    if (!(m_nStyle & VXTBS_CHECKED))
        return;
    // Checked too: the halftone goes where neither the shape nor its highlight copy lies. The shifted AND
    // reads from a copy, so that no pixel is read after it was written.
    CDC copy;
    CBitmap bmCopy;
    if (!copy.CreateCompatibleDC(&pContext->m_dcMask) || !bmCopy.CreateBitmap(m_cx, m_cy, 1, 1, nullptr))
        return;
    CBitmap* pOld = copy.SelectObject(&bmCopy);
    copy.BitBlt(0, 0, m_cx, m_cy, &pContext->m_dcMask, 0, 0, SRCCOPY);
    pContext->m_dcMask.BitBlt(x + 1, y + 1, cx - 1, cy - 1, &copy, x, y, SRCAND);
    copy.SelectObject(pOld);
    BrushThroughMask(pContext, static_cast<HBRUSH>(pContext->m_brHalftone.GetSafeHandle()), x, y, cx, cy, 2, 2,
                     kRopBrushWhereSourceWhite);
}

void VXToolBarButton::DrawChecked(VXToolBarDrawContext* pContext, int x, int y, int cx, int cy)
{
    CreateMask(pContext, x, y, cx, cy);
    BrushThroughMask(pContext, static_cast<HBRUSH>(pContext->m_brHalftone.GetSafeHandle()), x, y, cx, cy, x, y,
                     kRopBrushWhereSourceWhite);
}

void VXToolBarButton::DrawIndeterminate(VXToolBarDrawContext* pContext, int x, int y, int cx, int cy)
{
    CreateMask(pContext, x, y, cx, cy);
    CBrush brShadow(g_AuxData.clrBtnShadow);
    BrushThroughMask(pContext, static_cast<HBRUSH>(brShadow.GetSafeHandle()), x, y, cx, cy, x, y,
                     kRopBrushWhereSourceBlack);
    BrushThroughMask(pContext, static_cast<HBRUSH>(pContext->m_brHalftone.GetSafeHandle()), x, y, cx, cy, x, y,
                     kRopBrushWhereSourceWhite);
}

void VXToolBarButton::DrawSelection(VXToolBarDrawContext* pContext)
{
    CDC& face = pContext->m_dcFace;
    const COLORREF clrOldBk = face.SetBkColor(kWhite);
    const COLORREF clrOldText = face.SetTextColor(kBlack);
    const CRect rect(0, 0, m_cx, m_cy);
    face.DrawDragRect(rect, CSize(kSelectionFrame, kSelectionFrame), nullptr, CSize(0, 0));
    face.SetTextColor(clrOldText);
    face.SetBkColor(clrOldBk);
}

void VXToolBarButton::DrawSelectionIfSelected(VXToolBarDrawContext* pContext)
{
    if (m_nStyle & VXTBS_SELECTED)
        DrawSelection(pContext);
}

void VXToolBarButton::MakeTransparent(CDC* pScreenDC, VXToolBarDrawContext* pContext)
{
    if (!IsTransparentLook(m_pToolBar))
        return;
    CDC& face = pContext->m_dcFace;
    CDC& mask = pContext->m_dcMask;
    // Mask white where the face has the button face colour.
    const COLORREF clrOldBk = face.SetBkColor(g_AuxData.clrBtnFace);
    mask.BitBlt(0, 0, m_cx, m_cy, &face, 0, 0, SRCCOPY);
    face.SetBkColor(clrOldBk);
    // face ^ screen, cleared under the mask, ^ screen: the background becomes the screen's.
    face.BitBlt(0, 0, m_cx, m_cy, pScreenDC, m_x, m_y, SRCINVERT);
    const COLORREF clrOldText = face.SetTextColor(kBlack);
    const COLORREF clrOldBk2 = face.SetBkColor(kWhite);
    face.BitBlt(0, 0, m_cx, m_cy, &mask, 0, 0, kRopClearWhereSourceWhite);
    face.SetBkColor(clrOldBk2);
    face.SetTextColor(clrOldText);
    face.BitBlt(0, 0, m_cx, m_cy, pScreenDC, m_x, m_y, SRCINVERT);
}

void VXToolBarButton::BlitToScreen(CDC* pScreenDC, VXToolBarDrawContext* pContext)
{
    pScreenDC->BitBlt(m_x, m_y, m_cx, m_cy, &pContext->m_dcFace, 0, 0, SRCCOPY);
}
