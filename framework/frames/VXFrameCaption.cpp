// The drawn frame caption: enabling, the caption's messages, and painting through a memory bitmap.
#include "frames/VXFrameCaption.h"

#include "frames/CaptionGradient.h"
#include "frames/CaptionLayout.h"

namespace {

// Every caption part is drawn on a single line, centred vertically, and cut with an ellipsis when
// it does not fit the rectangle it is given.
const UINT kCaptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const int kSmallIconLimit = 30;  // caption buttons narrower than this take the class's small icon
const int kIconInsetLeft = 2;
const int kIconInsetVertical = 1;
const COLORREF kGradientStart = RGB(0, 0, 0);

// The low byte of GetVersion's low word is the major Windows version, so every system from version
// 4 on gets the drawn caption; the result is read once, in the constructor.
BOOL HasWin4Look()
{
    return LOBYTE(LOWORD(::GetVersion())) >= 4;
}

// Takes WS_VISIBLE off a window for the life of the object.
class HiddenStyle {
public:
    explicit HiddenStyle(HWND hWnd) : m_hWnd(hWnd), m_style((DWORD)::GetWindowLongPtr(hWnd, GWL_STYLE))
    {
        if (m_style & WS_VISIBLE)
            ::SetWindowLongPtr(m_hWnd, GWL_STYLE, (LONG_PTR)(m_style & ~WS_VISIBLE));
    }
    ~HiddenStyle()
    {
        if (m_style & WS_VISIBLE)
            ::SetWindowLongPtr(m_hWnd, GWL_STYLE, (LONG_PTR)(::GetWindowLongPtr(m_hWnd, GWL_STYLE) | WS_VISIBLE));
    }
    HiddenStyle(const HiddenStyle&) = delete;
    HiddenStyle& operator=(const HiddenStyle&) = delete;

private:
    HWND m_hWnd;
    DWORD m_style;
};

int TextWidth(HDC hDC, HFONT hFont, const CString& text)
{
    // An empty part measures 0 without selecting the font, so a title with no application name
    // puts the document name at the start position.
    if (text.IsEmpty())
        return 0;
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(hDC, text, text.GetLength(), &size);
    ::SelectObject(hDC, hOld);
    return size.cx;
}

void DrawPart(HDC hDC, HFONT hFont, const CString& text, CRect rect)
{
    if (text.IsEmpty())
        return;
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    ::DrawText(hDC, text, text.GetLength(), &rect, kCaptionTextFormat);
    ::SelectObject(hDC, hOld);
}

void FillSolid(HDC hDC, const CRect& rect, COLORREF color)
{
    // ExtTextOut with ETO_OPAQUE and no text fills the rectangle with the background colour; the
    // DC's previous background colour is put back afterwards.
    COLORREF old = ::SetBkColor(hDC, color);
    ::ExtTextOut(hDC, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
    ::SetBkColor(hDC, old);
}

}  // namespace

VXFrameCaption::VXFrameCaption(CFrameWnd* pFrame, RedrawMode mode)
    : m_nCaptionAlign(kCaptionAlignLeft), m_bCaptionActive(FALSE), m_bCustomCaption(FALSE),
      m_bWin4(HasWin4Look()), m_pFrame(pFrame), m_redrawMode(mode)
{
}

BOOL VXFrameCaption::EnableCustomCaption(BOOL bEnable, BOOL bRedraw)
{
    // m_bWin4 is fixed in the constructor, so without the Windows 4 look every call returns FALSE
    // and m_bCustomCaption stays FALSE.
    if (!m_bWin4)
        return FALSE;
    const BOOL bOld = m_bCustomCaption;
    m_bCustomCaption = bEnable;
    if (bRedraw)
        RedrawNonClient();
    // The posted WM_NCACTIVATE is handled after this call returns, so the frame repaints its
    // caption in the new mode; before the frame has a window nothing is posted.
    if (m_pFrame->GetSafeHwnd())
        m_pFrame->PostMessage(WM_NCACTIVATE, FALSE);
    return bOld;
}

void VXFrameCaption::SetCaptionAlignment(int nAlign, BOOL bRedraw)
{
    m_nCaptionAlign = nAlign;
    if (bRedraw)
        RedrawNonClient();
}

void VXFrameCaption::RedrawNonClient()
{
    if (!m_pFrame->GetSafeHwnd())
        return;
    // Both paths pass a wParam of 0, which OnNcPaint treats as the whole window, so the default
    // painting and the caption are both redone.
    if (m_redrawMode == redrawSend)
        m_pFrame->SendMessage(WM_NCPAINT, 0, 0);
    else
        m_pFrame->PostMessage(WM_NCPAINT, 0, 0);
}

BOOL VXFrameCaption::HasEnabledClose() const
{
    HMENU hSysMenu = ::GetSystemMenu(m_pFrame->GetSafeHwnd(), FALSE);
    if (!hSysMenu)
        return FALSE;
    const UINT state = ::GetMenuState(hSysMenu, SC_CLOSE, MF_BYCOMMAND);
    // GetMenuState returns -1 when the system menu has no SC_CLOSE item, so a missing close
    // command and a greyed or disabled one are both reported as FALSE.
    return state != (UINT)-1 && !(state & (MF_GRAYED | MF_DISABLED));
}

void VXFrameCaption::CalculateCaptionTextRect(CRect& rect) const
{
    // In a release build the check only traces nothing and the rectangle is still computed; the
    // close flag passed below is then FALSE.
    if (!m_bWin4) {
        TRACE("CalculateCaptionTextRect requires Windows95 look\n");
        ASSERT(FALSE);
    }
    CRect rcWindow;
    m_pFrame->GetWindowRect(&rcWindow);
    rect = VXCaptionTextRect(VXCaptionMetrics::FromSystem(), m_pFrame->GetStyle(), rcWindow.Width(),
                             m_bWin4 && HasEnabledClose());
}

void VXFrameCaption::CreateAppNameFont(CFont& font)
{
    NONCLIENTMETRICS ncm = {};
    ncm.cbSize = sizeof(ncm);
    // VERIFY still makes the call in a release build; only the check of its result is dropped.
    VERIFY(::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0));
    // Only the application-name font is italic; CreateDocNameFont uses the same system caption
    // font unchanged.
    ncm.lfCaptionFont.lfItalic = TRUE;
    font.CreateFontIndirect(&ncm.lfCaptionFont);
}

void VXFrameCaption::CreateDocNameFont(CFont& font)
{
    NONCLIENTMETRICS ncm = {};
    ncm.cbSize = sizeof(ncm);
    VERIFY(::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0));
    font.CreateFontIndirect(&ncm.lfCaptionFont);
}

void VXFrameCaption::DrawGradient(CDC* pDC, const CRect& rect, int nSteps, COLORREF crFrom, COLORREF crTo)
{
    // A width or step count of 0 or less gives no bands, and nothing is selected into the DC.
    const std::vector<VXGradientBand> bands = VXGradientBands(rect.left, rect.right, nSteps, crFrom, crTo);
    if (bands.empty())
        return;
    HDC hDC = pDC->GetSafeHdc();
    HGDIOBJ hOldPen = ::SelectObject(hDC, ::GetStockObject(NULL_PEN));
    for (const VXGradientBand& band : bands) {
        // Each band gets a brush of its own, which is selected out and deleted before the next
        // band, so no brush outlives the loop.
        HBRUSH hBrush = ::CreateSolidBrush(band.color);
        HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
        // A null pen leaves the right and bottom edge out: one more column closes the band up to its right.
        ::Rectangle(hDC, band.left, rect.top, band.right + 1, rect.bottom);
        ::SelectObject(hDC, hOldBrush);
        ::DeleteObject(hBrush);
    }
    ::SelectObject(hDC, hOldPen);
}

void VXFrameCaption::DrawIconCell(CDC* pDC, CRect& rcText)
{
    const int cxSize = ::GetSystemMetrics(SM_CXSIZE);
    const int cySize = ::GetSystemMetrics(SM_CYSIZE);
    const CRect rcCell(0, 0, cxSize, cySize);
    // The cell is filled black while active, the same colour the gradient starts from, so the icon
    // and the gradient meet without a seam.
    FillSolid(pDC->GetSafeHdc(), rcCell, m_bCaptionActive ? RGB(0, 0, 0) : ::GetSysColor(COLOR_INACTIVECAPTION));

    HWND hWnd = m_pFrame->GetSafeHwnd();
    // Example: with SM_CXSIZE at 18, which is under 30, the class's small icon is used and drawn
    // 16 by 16 at (2, 1).
    HICON hIcon = hWnd ? (HICON)::GetClassLongPtr(hWnd, cxSize < kSmallIconLimit ? GCLP_HICONSM : GCLP_HICON)
                       : NULL;
    if (hIcon) {
        ::DrawIconEx(pDC->GetSafeHdc(), kIconInsetLeft, kIconInsetVertical, hIcon, cxSize - kIconInsetLeft,
                     cySize - 2 * kIconInsetVertical, 0, NULL, DI_NORMAL);
    }
    // The title's background and text then start right of the icon cell, so the gradient never
    // covers the icon.
    rcText.left = rcCell.right;
}

void VXFrameCaption::PaintCaption(CDC* pDC, CSize size, const CString& title)
{
    HDC hDC = pDC->GetSafeHdc();
    CRect rcText(0, 0, size.cx, size.cy);
    if (m_pFrame->GetSafeHwnd() && (m_pFrame->GetStyle() & WS_SYSMENU))
        DrawIconCell(pDC, rcText);

    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF oldColor = ::SetTextColor(hDC, RGB(255, 255, 255));
    if (m_bCaptionActive) {
        CRect rcGradient = rcText;
        // DrawGradient leaves its bottom row untouched, so the rectangle is made one row taller to
        // cover the text rectangle's last row.
        rcGradient.bottom += 1;
        DrawGradient(pDC, rcGradient, kGradientSteps, kGradientStart, ::GetSysColor(COLOR_ACTIVECAPTION));
    } else {
        FillSolid(hDC, rcText, ::GetSysColor(COLOR_INACTIVECAPTION));
    }

    CFont appFont, docFont;
    CreateAppNameFont(appFont);
    CreateDocNameFont(docFont);
    const VXCaptionTitle parts = VXSplitCaptionTitle(title);
    const int appWidth = TextWidth(hDC, appFont, parts.appName);
    int textWidth = 0;
    // The combined width is needed only for centred or right alignment; for left alignment 0 is
    // passed as the text width.
    if (m_nCaptionAlign != kCaptionAlignLeft)
        textWidth = appWidth + TextWidth(hDC, docFont, parts.docName);

    CRect rcPart = rcText;
    rcPart.left = VXCaptionTextStart(m_nCaptionAlign, rcText.left, rcText.right, textWidth);
    DrawPart(hDC, appFont, parts.appName, rcPart);
    // The document name starts where the application name ends; when the application name is empty
    // appWidth is 0 and both start at the same place.
    rcPart.left += appWidth;
    // The application name keeps the white set above in both states; only the document name takes
    // the inactive caption text colour.
    if (!m_bCaptionActive)
        ::SetTextColor(hDC, ::GetSysColor(COLOR_INACTIVECAPTIONTEXT));
    DrawPart(hDC, docFont, parts.docName, rcPart);

    ::SetTextColor(hDC, oldColor);
    ::SetBkMode(hDC, oldMode);
}

void VXFrameCaption::DrawCaption()
{
    CRect rect;
    CalculateCaptionTextRect(rect);
    CString title;
    m_pFrame->GetWindowText(title);

    CWindowDC dcWindow(m_pFrame);
    CDC dcMem;
    CBitmap bitmap;
    // Without a memory DC or bitmap the drawn caption is switched off and the non-client area
    // redrawn, so the system draws its own caption from then on.
    if (!dcMem.CreateCompatibleDC(&dcWindow) || !bitmap.CreateCompatibleBitmap(&dcWindow, rect.Width(), rect.Height())) {
        EnableCustomCaption(FALSE, TRUE);
        return;
    }
    CBitmap* pOld = dcMem.SelectObject(&bitmap);
    // The title is painted at (0, 0) of the bitmap and blitted to the text rectangle's position;
    // for a rectangle (30, 4, 300, 22) the bitmap is 270 by 18 and lands at (30, 4).
    PaintCaption(&dcMem, rect.Size(), title);
    dcWindow.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &dcMem, 0, 0, SRCCOPY);
    dcMem.SelectObject(pOld);
}

LRESULT VXFrameCaption::DefWindowProcHidden(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The style stays hidden until DefWindowProc returns, because the HiddenStyle object lives to
    // the end of this method.
    HiddenStyle hidden(m_pFrame->GetSafeHwnd());
    return m_pFrame->DefWindowProc(message, wParam, lParam);
}

LRESULT VXFrameCaption::OnSetText(WPARAM wParam, LPARAM lParam)
{
    // The text is stored by the default handling with the frame marked invisible, and the caption
    // is then drawn here from the new window text.
    DefWindowProcHidden(WM_SETTEXT, wParam, lParam);
    DrawCaption();
    return TRUE;
}

LRESULT VXFrameCaption::OnNcActivate(BOOL bActive)
{
    // A frame flagged to stay active draws as active even when told otherwise, but a disabled
    // frame always draws as inactive.
    if (m_pFrame->m_nFlags & WF_STAYACTIVE)
        bActive = TRUE;
    if (!m_pFrame->IsWindowEnabled())
        bActive = FALSE;
    m_bCaptionActive = bActive;

    CFrameWnd* pActive = m_pFrame->GetActiveFrame();
    // The frame's active child frame is given the same state and repainted, so its caption matches
    // this frame's.
    if (pActive && pActive != m_pFrame && pActive->GetSafeHwnd()) {
        pActive->SendMessage(WM_NCACTIVATE, bActive);
        pActive->SendMessage(WM_NCPAINT);
    }
    const LRESULT result = DefWindowProcHidden(WM_NCACTIVATE, bActive, 0);
    m_pFrame->SendMessage(WM_NCPAINT);
    return result;
}

BOOL VXFrameCaption::OnNcPaint(HRGN hUpdate)
{
    CRect rcWindow;
    m_pFrame->GetWindowRect(&rcWindow);
    CRect rcCaption;
    CalculateCaptionTextRect(rcCaption);
    rcCaption.OffsetRect(rcWindow.TopLeft());

    CRgn rgnWindow;
    rgnWindow.CreateRectRgnIndirect(&rcWindow);
    // A region handle of 0 or 1 means the whole window, which keeps the full window rectangle; a
    // real update region that misses the caption leaves all painting to the frame.
    if ((UINT_PTR)hUpdate > 1) {
        if (!::RectInRegion(hUpdate, &rcCaption))
            return FALSE;
        ::CombineRgn(rgnWindow, hUpdate, NULL, RGN_COPY);
    }
    // The default painting gets everything but the caption text; the caption is ours.
    CRgn rgnCaption, rgnRest;
    rgnCaption.CreateRectRgnIndirect(&rcCaption);
    rgnRest.CreateRectRgn(0, 0, 0, 0);
    // Both regions are in screen coordinates, since the caption rectangle was offset by the
    // window's top-left corner above.
    rgnRest.CombineRgn(&rgnWindow, &rgnCaption, RGN_DIFF);
    m_pFrame->DefWindowProc(WM_NCPAINT, (WPARAM)(HRGN)rgnRest, 0);
    DrawCaption();
    return TRUE;
}

BOOL VXFrameCaption::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_SETTEXT:
        if (!m_bCustomCaption)
            return FALSE;
        *pResult = OnSetText(wParam, lParam);
        return TRUE;
    case WM_NCACTIVATE:
        // While toolbars are being customised the frame gives up WF_STAYACTIVE, so it can go
        // inactive; this happens even with the drawn caption off.
        if (IsConfigMode())
            m_pFrame->m_nFlags &= ~WF_STAYACTIVE;
        if (!m_bCustomCaption)
            return FALSE;
        *pResult = OnNcActivate((BOOL)wParam);
        return TRUE;
    case WM_NCPAINT:
        // When the update region misses the caption, FALSE passes the message on so the frame does
        // all of the non-client painting itself.
        if (!m_bCustomCaption || !OnNcPaint((HRGN)wParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    case WM_NCHITTEST:
        if (!IsConfigMode())
            return FALSE;
        *pResult = HTERROR;
        return TRUE;
    case WM_ENABLE:
        if (IsConfigMode())
            m_pFrame->m_nFlags &= ~WF_STAYACTIVE;
        return FALSE;
    default:
        return FALSE;
    }
}
