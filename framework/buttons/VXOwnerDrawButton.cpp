// The owner-drawn button base: painting chain, frames, engraved disabled look, focus, clicks.
#include "buttons/VXOwnerDrawButton.h"

#include "buttons/ButtonGeometry.h"

namespace {

// Raster operation "PSDPxax": the brush where the source is black, the destination where it is white.
const DWORD kRopBrushWhereMaskBlack = 0xB8074A;

}  // namespace

// Until the first button is constructed these static colours hold zero, which is black; the
// constructor's reload fills them before any DrawItem can use them.
COLORREF VXOwnerDrawButton::m_clrFace;
COLORREF VXOwnerDrawButton::m_clrHighlight;
COLORREF VXOwnerDrawButton::m_clrShadow;
COLORREF VXOwnerDrawButton::m_clrFrame;
COLORREF VXOwnerDrawButton::m_clrSeparatorShadow;

IMPLEMENT_DYNAMIC(VXOwnerDrawButton, CButton)

BEGIN_MESSAGE_MAP(VXOwnerDrawButton, CButton)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_KEYUP()
    ON_WM_GETDLGCODE()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
END_MESSAGE_MAP()

VXOwnerDrawButton::VXOwnerDrawButton() : m_bNewLook(LOBYTE(LOWORD(::GetVersion())) > 3)
{
    ReloadButtonColors();
}

VXOwnerDrawButton::~VXOwnerDrawButton() = default;

void VXOwnerDrawButton::ReloadButtonColors()
{
    m_clrFace = ::GetSysColor(COLOR_BTNFACE);
    m_clrHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_clrFrame = ::GetSysColor(COLOR_WINDOWFRAME);
    m_clrSeparatorShadow = ::GetSysColor(COLOR_BTNSHADOW);
}

BOOL VXOwnerDrawButton::AttachButton(UINT nID, CWnd* pParentWnd)
{
    ASSERT(pParentWnd != NULL && ::IsWindow(pParentWnd->GetSafeHwnd()));
    ASSERT(pParentWnd == NULL || ::GetDlgItem(pParentWnd->GetSafeHwnd(), (int)nID) != NULL);
    // The control must not already belong to a permanent CWnd, because SubclassDlgItem cannot take
    // over a window that another MFC object already wraps.
    ASSERT(pParentWnd == NULL ||
           CWnd::FromHandlePermanent(::GetDlgItem(pParentWnd->GetSafeHwnd(), (int)nID)) == NULL);
    // The NULL test repeats the asserts so that a release build, where ASSERT compiles away, still
    // returns FALSE for a missing parent.
    if (pParentWnd == NULL || !SubclassDlgItem(nID, pParentWnd)) {
        TRACE("VXOwnerDrawButton could not attach to button %d\n", (int)nID);
        return FALSE;
    }
    // The low four bits hold the button type, and BS_OWNERDRAW is one value of that field. A
    // template type such as BS_PUSHBUTTON would never send WM_DRAWITEM, so the control would paint
    // as a stock button.
    ASSERT((GetStyle() & 0x0F) == BS_OWNERDRAW);
    return TRUE;
}

BOOL VXOwnerDrawButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // BS_OWNERDRAW is forced into the style so that the parent sends WM_DRAWITEM, which MFC
    // reflects to DrawItem.
    return CButton::Create(lpszCaption, dwStyle | BS_OWNERDRAW, rect, pParentWnd, nID);
}

// This is an empty hook. It is called on a space-key release and on a completed mouse click, and
// subclasses override it to act.
void VXOwnerDrawButton::OnClicked()
{
}

LRESULT VXOwnerDrawButton::SetButtonStyle(UINT nStyle, BOOL bRedraw)
{
    // The style is compared before and after, so adding bits that are already set causes no
    // repaint.
    DWORD dwOld = GetStyle();
    ModifyStyle(0, nStyle | BS_OWNERDRAW, 0);
    // Only the low word of bRedraw is tested, because BM_SETSTYLE carries the redraw flag in the
    // low word of LPARAM.
    if (GetStyle() != dwOld && LOWORD(bRedraw) != 0)
        Invalidate(TRUE);
    return 0;
}

LRESULT VXOwnerDrawButton::OnSetStyle(WPARAM wParam, LPARAM lParam)
{
    return SetButtonStyle((UINT)wParam, (BOOL)lParam);
}

UINT VXOwnerDrawButton::OnGetDlgCode()
{
    return DLGC_BUTTON;
}

void VXOwnerDrawButton::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CButton::OnKeyUp(nChar, nRepCnt, nFlags);
    if (nChar == VK_SPACE)
        OnClicked();
}

BOOL VXOwnerDrawButton::IsClickRelease(CPoint point) const
{
    CRect rect;
    GetClientRect(&rect);
    // All three conditions must hold. For example, pressing on the button, dragging off and
    // releasing there fails PtInRect, and a release after the capture was lost is not a click
    // either.
    return rect.PtInRect(point) && (GetState() & BST_PUSHED) != 0 && ::GetCapture() == m_hWnd;
}

void VXOwnerDrawButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    // This is tested before the base handler runs, because CButton's own release handling clears
    // BST_PUSHED and releases the capture, after which IsClickRelease would be false.
    if (IsClickRelease(point))
        OnClicked();
    CButton::OnLButtonUp(nFlags, point);
}

void VXOwnerDrawButton::OnSysColorChange()
{
    CButton::OnSysColorChange();
    // The colours are reloaded before the invalidate so that the repaint uses the new ones.
    ReloadButtonColors();
    Invalidate(TRUE);
}

// ---- painting ----

void VXOwnerDrawButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pScreenDC = CDC::FromHandle(lpDIS->hDC);
    // A focus-only change skips the off-screen composition, and DrawFocus toggles the rectangle
    // directly on the screen DC.
    if (lpDIS->itemAction == ODA_FOCUS) {
        DrawFocus(pScreenDC, lpDIS);
        return;
    }
    // Any other draw action is ignored.
    if (lpDIS->itemAction != ODA_DRAWENTIRE && lpDIS->itemAction != ODA_SELECT)
        return;
    const int cx = lpDIS->rcItem.right - lpDIS->rcItem.left;
    const int cy = lpDIS->rcItem.bottom - lpDIS->rcItem.top;
    CDC memDC;
    CBitmap bitmap;
    // The face is composed in a bitmap of the item's size and copied with one BitBlt, so it never
    // shows half drawn. If either GDI object cannot be made, the else branch draws straight on the
    // screen and applies no disabled engraving.
    if (memDC.CreateCompatibleDC(pScreenDC) && bitmap.CreateCompatibleBitmap(pScreenDC, cx, cy)) {
        CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
        // Both DCs are passed so that a subclass can select a palette into each one before any
        // colour is drawn. PostDrawItem undoes this after the copy.
        PreDrawItem(pScreenDC, &memDC);
        CRect rectInner = DrawFrame(&memDC, lpDIS);
        DrawContents(&memDC, lpDIS, &rectInner);
        // The engraving runs after the contents, because it works from the finished pixels of the
        // face.
        if (lpDIS->itemState & ODS_DISABLED)
            DrawDisabled(&memDC, cx, cy);
        pScreenDC->BitBlt(0, 0, cx, cy, &memDC, 0, 0, SRCCOPY);
        PostDrawItem(pScreenDC, &memDC);
        // The old bitmap is put back before memDC and the bitmap go out of scope, since a bitmap
        // still selected into a DC cannot be deleted.
        memDC.SelectObject(pOldBitmap);
    } else {
        PreDrawItem(pScreenDC, pScreenDC);
        CRect rectInner = DrawFrame(pScreenDC, lpDIS);
        DrawContents(pScreenDC, lpDIS, &rectInner);
        PostDrawItem(pScreenDC, pScreenDC);
    }
    // This runs on both paths and after the copy, because the inverting focus rectangle would
    // otherwise be painted over by the BitBlt.
    DrawFocus(pScreenDC, lpDIS);
}

void VXOwnerDrawButton::PreDrawItem(CDC*, CDC*)
{
}

void VXOwnerDrawButton::PostDrawItem(CDC*, CDC*)
{
}

// Four one-pixel lines in the frame colour that leave the corner pixels out.
void VXOwnerDrawButton::DrawOutline(CDC* pDC, const CRect& r)
{
    const int cx = r.Width();
    const int cy = r.Height();
    // Each line starts one pixel in from its corner and is two pixels shorter than its side, so
    // the four corner pixels stay unpainted. For a rectangle 20 wide, the top line covers columns
    // left+1 through left+18.
    pDC->FillSolidRect(r.left + 1, r.top, cx - 2, 1, m_clrFrame);
    pDC->FillSolidRect(r.left, r.top + 1, 1, cy - 2, m_clrFrame);
    pDC->FillSolidRect(r.right, r.top + 1, -1, cy - 2, m_clrFrame);
    pDC->FillSolidRect(r.left + 1, r.bottom, cx - 2, -1, m_clrFrame);
}

CRect VXOwnerDrawButton::DrawFrame(CDC* pDC, LPDRAWITEMSTRUCT lpDIS)
{
    CRect r = lpDIS->rcItem;
    const bool bPushed = (lpDIS->itemState & ODS_SELECTED) != 0;
    // The whole item is filled with the face colour first, so the edges and contents are drawn on
    // a known background.
    pDC->FillSolidRect(&r, m_clrFace);
    // The new look draws two bevel rings, an outer frame/highlight ring and an inner shadow/face
    // ring. Pushing swaps the two colours of each ring so the face appears sunk.
    if (m_bNewLook) {
        pDC->Draw3dRect(&r, bPushed ? m_clrFrame : m_clrHighlight, bPushed ? m_clrHighlight : m_clrFrame);
        r.DeflateRect(1, 1);
        pDC->Draw3dRect(&r, bPushed ? m_clrShadow : m_clrFace, bPushed ? m_clrFace : m_clrShadow);
    } else {
        // The old look draws an outline and then two bevel rings of the same colours, with
        // highlight and shadow swapped while pushed.
        const COLORREF clrTopLeft = bPushed ? m_clrShadow : m_clrHighlight;
        const COLORREF clrBottomRight = bPushed ? m_clrHighlight : m_clrShadow;
        DrawOutline(pDC, r);
        r.DeflateRect(1, 1);
        pDC->Draw3dRect(&r, clrTopLeft, clrBottomRight);
        r.DeflateRect(1, 1);
        pDC->Draw3dRect(&r, clrTopLeft, clrBottomRight);
    }
    // The contents rectangle comes from the shared geometry helper rather than from r, so
    // DrawFocus gets exactly the same rectangle from the same inputs.
    return VXButtonInnerRect(lpDIS->rcItem, m_bNewLook != FALSE, bPushed);
}

void VXOwnerDrawButton::DrawDisabled(CDC* pDC, int nWidth, int nHeight)
{
    CDC maskDC;
    CBitmap mask;
    // If no mask can be made, the face stays as drawn, without the engraving.
    if (!maskDC.CreateCompatibleDC(pDC) || !mask.CreateBitmap(nWidth, nHeight, 1, 1, NULL))
        return;
    CBitmap* pOldMask = maskDC.SelectObject(&mask);
    // The mask starts all white, so the pixels it does not cover count as face.
    maskDC.PatBlt(0, 0, nWidth, nHeight, WHITENESS);
    // Face and highlight pixels become white in the mask, every other pixel black.
    pDC->SetBkColor(m_clrFace);
    // A colour-to-monochrome blit turns pixels that match the source background colour white and
    // all others black. Reading from (1,1) over nWidth - 3 columns leaves out one edge pixel on
    // the left and top and two on the right and bottom.
    maskDC.BitBlt(0, 0, nWidth - 3, nHeight - 3, pDC, 1, 1, SRCCOPY);
    pDC->SetBkColor(m_clrHighlight);
    // SRCPAINT ORs the highlight pass into the face pass, so both colours end up white in the
    // mask.
    maskDC.BitBlt(0, 0, nWidth - 3, nHeight - 3, pDC, 1, 1, SRCPAINT);
    // Black text and a white background make the monochrome mask map to black and white exactly
    // when it is blitted with the raster operation.
    pDC->SetBkColor(RGB(255, 255, 255));
    pDC->SetTextColor(RGB(0, 0, 0));

    CBrush brushHighlight(m_clrHighlight);
    CBrush brushShadow(m_clrShadow);
    CBrush* pOldBrush = pDC->SelectObject(&brushHighlight);
    // The highlight goes down first at (2,2) and the shadow second at (1,1), so where the two
    // overlap the shadow wins. A black mask pixel at (5,5) gives a shadow at (6,6), its own
    // position, and a highlight at (7,7).
    pDC->BitBlt(2, 2, nWidth - 4, nHeight - 4, &maskDC, 0, 0, kRopBrushWhereMaskBlack);
    pDC->SelectObject(&brushShadow);
    pDC->BitBlt(1, 1, nWidth - 3, nHeight - 3, &maskDC, 0, 0, kRopBrushWhereMaskBlack);
    pDC->SelectObject(pOldBrush);
    maskDC.SelectObject(pOldMask);
}

void VXOwnerDrawButton::DrawFocus(CDC* pDC, LPDRAWITEMSTRUCT lpDIS)
{
    // The focus rectangle is drawn inverting: a focus change alone draws it again where it was, which
    // takes it off when the focus has gone.
    const bool bFocusChangeOnly = lpDIS->itemAction == ODA_FOCUS;
    // The function returns when the button is not focused, except on a focus-only change, which
    // must still toggle the rectangle off after the focus has left.
    if (!(lpDIS->itemState & ODS_FOCUS) && !bFocusChangeOnly)
        return;
    CRect r = VXButtonInnerRect(lpDIS->rcItem, m_bNewLook != FALSE, (lpDIS->itemState & ODS_SELECTED) != 0);
    pDC->SetBkColor(m_clrFace);
    // The shape of the focus rectangle is left to the subclass's DrawFocusRect.
    DrawFocusRect(pDC, &r);
}
