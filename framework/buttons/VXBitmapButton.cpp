// The bitmap button: loading, layout, sizing to content, face and focus.
#include "buttons/VXBitmapButton.h"

#include "image/SysColorBitmap.h"

namespace {

// These are indexed by the VXBitmapAlignment values and read only by Dump.
const char* const kAlignmentNames[] = {"Left", "Right", "Top", "Bottom", "Center"};

}  // namespace

// Every new button starts with these indents until SetIndents changes them.
const CSize VXBitmapButton::m_sizeDefaultIndents(5, 5);

IMPLEMENT_DYNAMIC(VXBitmapButton, VXOwnerDrawButton)

BEGIN_MESSAGE_MAP(VXBitmapButton, VXOwnerDrawButton)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

VXBitmapButton::VXBitmapButton()
    : m_lpszBitmapName(NULL), m_sizeIndents(m_sizeDefaultIndents), m_nAlignment(VXAlignLeft)
{
}

VXBitmapButton::~VXBitmapButton() = default;

BOOL VXBitmapButton::AttachButton(UINT nID, int nAlignment, UINT nBitmapID, CWnd* pParentWnd)
{
    // MAKEINTRESOURCE on the low word turns a numeric id into a resource name, so both overloads
    // share one path.
    return AttachButton(nID, nAlignment, MAKEINTRESOURCE(LOWORD(nBitmapID)), pParentWnd);
}

BOOL VXBitmapButton::AttachButton(UINT nID, int nAlignment, LPCTSTR lpszBitmapName, CWnd* pParentWnd)
{
    ASSERT(pParentWnd != NULL);
    m_lpszBitmapName = lpszBitmapName;
    m_nAlignment = nAlignment;
    // The old bitmap is released before loading. On failure the name and alignment are already
    // stored but m_bitmap is empty.
    m_bitmap.DeleteObject();
    if (!LoadSysColorBitmap(&m_bitmap, lpszBitmapName)) {
        TRACE("VXBitmapButton failed to load bitmap\n");
        return FALSE;
    }
    // Layout runs only after subclassing, when GetClientRect gives the real size.
    if (!VXOwnerDrawButton::AttachButton(nID, pParentWnd)) {
        TRACE("VXBitmapButton failed to attach to button id=%d\n", (int)nID);
        return FALSE;
    }
    LayoutButton();
    return TRUE;
}

BOOL VXBitmapButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, int nAlignment, UINT nBitmapID, const RECT& rect,
                            CWnd* pParentWnd, UINT nID)
{
    return Create(lpszCaption, dwStyle, nAlignment, MAKEINTRESOURCE(LOWORD(nBitmapID)), rect, pParentWnd, nID);
}

BOOL VXBitmapButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, int nAlignment, LPCTSTR lpszBitmapName,
                            const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    ASSERT(pParentWnd != NULL);
    m_lpszBitmapName = lpszBitmapName;
    m_nAlignment = nAlignment;
    m_bitmap.DeleteObject();
    if (!LoadSysColorBitmap(&m_bitmap, lpszBitmapName)) {
        TRACE("VXBitmapButton failed to load bitmap\n");
        return FALSE;
    }
    // BS_OWNERDRAW is forced on, whatever dwStyle holds.
    if (!CButton::Create(lpszCaption, dwStyle | BS_OWNERDRAW, rect, pParentWnd, nID)) {
        TRACE("Failed to create VXBitmapButton %d\n", (int)nID);
        return FALSE;
    }
    LayoutButton();
    return TRUE;
}

CSize VXBitmapButton::GetBitmapSize()
{
    BITMAP bm = {};
    // With no bitmap, or when GetBitmap fails, the size is 0x0, so the image rectangle is empty.
    if (m_bitmap.m_hObject == NULL || !m_bitmap.GetBitmap(&bm))
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

CFont* VXBitmapButton::GetCaptionFont()
{
    // Before the window exists, or when it has no font set, DEFAULT_GUI_FONT is used for both
    // measuring and drawing.
    CFont* pFont = m_hWnd != NULL ? GetFont() : NULL;
    if (pFont == NULL)
        pFont = CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT));
    return pFont;
}

void VXBitmapButton::LayoutButton()
{
    // Without a window the client size is 0x0. OnSize redoes this layout once the button has a
    // real size.
    CRect rectClient(0, 0, 0, 0);
    if (m_hWnd != NULL)
        GetClientRect(&rectClient);
    VXButtonLayout layout =
        VXLayoutBitmapButton(rectClient.Size(), GetBitmapSize(), m_sizeIndents, m_nAlignment);
    m_rectImage = layout.rectImage;
    m_rectText = layout.rectText;
}

void VXBitmapButton::SetIndents(int cx, int cy)
{
    m_sizeIndents = CSize(cx, cy);
    LayoutButton();
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

BOOL VXBitmapButton::SetBitmap(LPCTSTR lpszBitmapName)
{
    m_bitmap.DeleteObject();
    // On failure the previous name is loaded again, so the button keeps its old image. The result
    // reports only the new load.
    BOOL bLoaded = LoadSysColorBitmap(&m_bitmap, lpszBitmapName);
    if (bLoaded) {
        m_lpszBitmapName = lpszBitmapName;
        if (m_hWnd != NULL)
            Invalidate(TRUE);
    } else if (m_lpszBitmapName != NULL) {
        LoadSysColorBitmap(&m_bitmap, m_lpszBitmapName);
    }
    return bLoaded;
}

void VXBitmapButton::SizeToContent()
{
    CSize sizeText(0, 0);
    // Center ignores the caption, so nothing is measured.
    if (m_nAlignment != VXAlignCenter) {
        CString strCaption;
        GetWindowText(strCaption);
        CWindowDC dc(this);
        CFont* pOldFont = dc.SelectObject(GetCaptionFont());
        CRect rectText(0, 0, 0, 0);
        // DT_CALCRECT measures the single-line caption in the same font DrawContents uses, without
        // drawing it.
        dc.DrawText(strCaption, &rectText, DT_CALCRECT | DT_SINGLELINE);
        dc.SelectObject(pOldFont);
        sizeText = rectText.Size();
    }
    CSize size = VXBitmapButtonContentSize(sizeText, GetBitmapSize(), m_sizeIndents, m_nAlignment);
    // Only the size changes. The resize reaches OnSize, which recomputes m_rectImage and
    // m_rectText.
    SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void VXBitmapButton::OnSize(UINT nType, int cx, int cy)
{
    VXOwnerDrawButton::OnSize(nType, cx, cy);
    LayoutButton();
}

void VXBitmapButton::OnSysColorChange()
{
    // On each system colour change the bitmap is reloaded from its stored name. Nothing is
    // reloaded when no bitmap is loaded or no name was stored.
    if (m_bitmap.m_hObject != NULL && m_lpszBitmapName != NULL) {
        m_bitmap.DeleteObject();
        LoadSysColorBitmap(&m_bitmap, m_lpszBitmapName);
    }
    VXOwnerDrawButton::OnSysColorChange();
}

void VXBitmapButton::DrawContents(CDC* pDC, LPDRAWITEMSTRUCT, LPRECT lpRect)
{
    // Without a bitmap the caption is not drawn either.
    if (m_bitmap.m_hObject == NULL)
        return;
    const CRect r = *lpRect;
    CDC memDC;
    if (memDC.CreateCompatibleDC(pDC)) {
        CSize size = GetBitmapSize();
        CBitmap* pOld = memDC.SelectObject(&m_bitmap);
        // The full bitmap size is copied at m_rectImage's corner, offset by the face origin.
        pDC->BitBlt(r.left + m_rectImage.left, r.top + m_rectImage.top, size.cx, size.cy, &memDC, 0, 0, SRCCOPY);
        memDC.SelectObject(pOld);
    }
    if (m_nAlignment == VXAlignCenter)
        return;
    CString strCaption;
    GetWindowText(strCaption);
    CRect rectText = m_rectText;
    rectText.OffsetRect(r.left, r.top);
    CFont* pOldFont = pDC->SelectObject(GetCaptionFont());
    // The text background is set to m_clrFace and the text colour to black.
    pDC->SetBkColor(m_clrFace);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->DrawText(strCaption, &rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SelectObject(pOldFont);
}

void VXBitmapButton::DrawFocusRect(CDC* pDC, LPRECT lpRect)
{
    const CRect r = *lpRect;
    CRect rectFocus;
    // For Center the focus frame surrounds the image, 3 pixels outside it.
    if (m_nAlignment == VXAlignCenter) {
        rectFocus = m_rectImage;
        rectFocus.OffsetRect(r.left, r.top);
        rectFocus.InflateRect(3, 3);
    } else {
        CString strCaption;
        GetWindowText(strCaption);
        CRect rectText = m_rectText;
        rectText.OffsetRect(r.left, r.top);
        CRect rectMeasured = rectText;
        CFont* pOldFont = pDC->SelectObject(GetCaptionFont());
        // DT_CALCRECT keeps the top-left and only sets the size. So ptText is rectText's corner,
        // and the frame is centred in rectText like the caption.
        pDC->DrawText(strCaption, &rectMeasured, DT_CALCRECT | DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->SelectObject(pOldFont);
        rectFocus = VXCaptionFocusRect(rectText, rectMeasured.TopLeft(), rectMeasured.Size());
    }
    pDC->DrawFocusRect(&rectFocus);
}

void VXBitmapButton::Dump(CDumpContext& dc) const
{
    VXOwnerDrawButton::Dump(dc);
    dc << "Bitmap handle = " << (const void*)m_bitmap.m_hObject << "\n";
    // An alignment outside 0..4 is printed as "?" instead of indexing past the table.
    dc << "Alignment = "
       << (m_nAlignment >= 0 && m_nAlignment <= VXAlignCenter ? kAlignmentNames[m_nAlignment] : "?") << "\n";
    dc << "Indents.cx = " << (int)m_sizeIndents.cx << ", Indents.cy = " << (int)m_sizeIndents.cy << "\n";
}
