// The colour-well button.
#include "buttons/VXWellButton.h"

#include "buttons/ButtonGeometry.h"

IMPLEMENT_DYNAMIC(VXWellButton, VXOwnerDrawButton)

BEGIN_MESSAGE_MAP(VXWellButton, VXOwnerDrawButton)
    ON_MESSAGE(WM_WELLCOLOR, OnWellColor)
    ON_MESSAGE(WM_WELLOTHER, OnWellOther)
END_MESSAGE_MAP()

VXWellButton::VXWellButton()
    : m_pPopupWell(new VXPopupColorWell), m_pOldScreenPalette(NULL), m_pOldDrawPalette(NULL),
      m_bPaletteRealization(FALSE), m_bOtherButton(TRUE)
{
    // The palette's single entry holds the button's colour, so it must exist before SetColor,
    // GetColor or any paint.
    VXWellButton::CreatePalette();
}

VXWellButton::~VXWellButton()
{
    // The button owns its popup object and deletes it here.
    delete m_pPopupWell;
}

BOOL VXWellButton::CreatePalette()
{
    struct {
        LOGPALETTE header;
    } log = {};
    log.header.palVersion = 0x300;
    log.header.palNumEntries = 1;
    log.header.palPalEntry[0] = PALETTEENTRY{0, 0, 0, 0};
    return m_palette.CreatePalette(&log.header);
}

void VXWellButton::SetColor(COLORREF clr)
{
    PALETTEENTRY entry = {GetRValue(clr), GetGValue(clr), GetBValue(clr), 0};
    m_palette.SetPaletteEntries(0, 1, &entry);
    // SetColor may run before the button has a window, for example from DDX, so the invalidate
    // waits until a window exists.
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

COLORREF VXWellButton::GetColor() const
{
    PALETTEENTRY entry = {};
    m_palette.GetPaletteEntries(0, 1, &entry);
    return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}

void VXWellButton::SetPopupWell(VXPopupColorWell* pPopup)
{
    ASSERT(pPopup != NULL);
    // If the current popup is passed in, the function returns. Deleting it and then storing it
    // would leave a dangling pointer.
    if (pPopup == NULL || pPopup == m_pPopupWell)
        return;
    delete m_pPopupWell;
    m_pPopupWell = pPopup;
}

DWORD VXWellButton::GetColorDialogFlags()
{
    return CC_RGBINIT | CC_FULLOPEN;
}

void VXWellButton::OnClicked()
{
    // A click while the popup is already open does nothing.
    if (!m_pPopupWell->IsCreated())
        ShowPopupWell();
}

void VXWellButton::ShowPopupWell()
{
    ASSERT(!m_pPopupWell->IsCreated());
    CRect rect;
    GetWindowRect(&rect);
    // ResetState clears the previous notify window before the popup is recreated.
    m_pPopupWell->ResetState();
    // GetWindowRect gives the screen coordinates that the popup's Create expects, and the button's
    // parent becomes the popup's owner.
    if (!m_pPopupWell->Create(WS_VISIBLE, rect, GetParent(), m_bOtherButton, NULL))
        return;
    m_pPopupWell->SetColor(GetColor());
    m_pPopupWell->SetPaletteRealization(m_bPaletteRealization);
    // This window is set as the target of the popup's WM_WELLCOLOR and WM_WELLOTHER messages.
    m_pPopupWell->SetNotifyWindow(this);
}

LRESULT VXWellButton::OnWellColor(WPARAM, LPARAM lParam)
{
    SetColor((COLORREF)lParam);
    Invalidate(TRUE);
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_WELLCOLOR, (WPARAM)GetDlgCtrlID(), lParam);
    return 0;
}

LRESULT VXWellButton::OnWellOther(WPARAM, LPARAM)
{
    ASSERT(m_bOtherButton);
    CColorDialog dlg(0, 0, NULL);
    dlg.m_cc.rgbResult = GetColor();
    dlg.m_cc.Flags |= GetColorDialogFlags();
    // Cancel leaves the colour unchanged. OK goes through OnWellColor, so a colour from the dialog
    // updates the button and is reported exactly like one picked in the well.
    if (dlg.DoModal() == IDOK)
        OnWellColor(0, (LPARAM)dlg.GetColor());
    return 0;
}

// ---- painting ----

void VXWellButton::PreDrawItem(CDC* pScreenDC, CDC* pDrawDC)
{
    if (!m_bPaletteRealization)
        return;
    // The palette is selected as a background palette and realised on the screen DC so that its
    // entry maps to the system palette. It is also selected into the drawing DC so that
    // PALETTEINDEX(0) in DrawContents resolves there.
    m_pOldScreenPalette = pScreenDC->SelectPalette(&m_palette, TRUE);
    pScreenDC->RealizePalette();
    m_pOldDrawPalette = pDrawDC->SelectPalette(&m_palette, FALSE);
}

void VXWellButton::PostDrawItem(CDC* pScreenDC, CDC* pDrawDC)
{
    if (m_pOldDrawPalette != NULL)
        pDrawDC->SelectPalette(m_pOldDrawPalette, FALSE);
    if (m_pOldScreenPalette != NULL)
        pScreenDC->SelectPalette(m_pOldScreenPalette, TRUE);
    // The saved pointers are cleared so that a later paint without realisation does not restore
    // stale palettes.
    m_pOldDrawPalette = NULL;
    m_pOldScreenPalette = NULL;
}

void VXWellButton::DrawFocusRect(CDC* pDC, LPRECT lpRect)
{
    CRect rect = *lpRect;
    rect.DeflateRect(1, 1);
    pDC->DrawFocusRect(&rect);
}

void VXWellButton::DrawContents(CDC* pDC, LPDRAWITEMSTRUCT lpDIS, LPRECT lpRect)
{
    const CRect r = *lpRect;
    const CPoint ptArrow = VXWellButtonArrowOrigin(r);
    const int x = ptArrow.x;
    const int y = ptArrow.y;
    // The triangle is 4 pixels wide and 2 high. An origin of (30,8) gives the points (30,8),
    // (34,8) and (32,10).
    const POINT triangle[3] = {{x, y}, {x + 4, y}, {x + 2, y + 2}};
    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    CGdiObject* pOldBrush = pDC->SelectStockObject(BLACK_BRUSH);
    int nOldFill = pDC->SetPolyFillMode(WINDING);
    pDC->Polygon(triangle, 3);
    pDC->SetPolyFillMode(nOldFill);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);

    // The separator sits three and two pixels left of the arrow, in shadow then highlight, and is
    // inset two pixels from the top and bottom.
    pDC->FillSolidRect(x - 3, r.top + 2, 1, r.Height() - 4, m_clrSeparatorShadow);
    pDC->FillSolidRect(x - 2, r.top + 2, 1, r.Height() - 4, m_clrHighlight);

    // A disabled button shows no swatch, so the engraving applies only to the arrow and the
    // separator.
    if (lpDIS->itemState & ODS_DISABLED)
        return;
    CRect rectSwatch = VXWellButtonSwatchRect(r);
    pDC->FrameRect(&rectSwatch, CBrush::FromHandle((HBRUSH)::GetStockObject(BLACK_BRUSH)));
    rectSwatch.DeflateRect(1, 1);
    // In realisation mode, PALETTEINDEX(0) names the palette's only entry instead of an RGB value.
    CBrush brush(m_bPaletteRealization ? PALETTEINDEX(0) : GetColor());
    pDC->FillRect(&rectSwatch, &brush);
}

// ---- diagnostics ----

void VXWellButton::AssertValid() const
{
    VXOwnerDrawButton::AssertValid();
    ASSERT(m_pPopupWell != NULL);
    ASSERT(m_palette.m_hObject != NULL);
}

void VXWellButton::Dump(CDumpContext& dc) const
{
    VXOwnerDrawButton::Dump(dc);
    dc << "Other button = " << m_bOtherButton << "\n";
    dc << "Palette realization mode = " << m_bPaletteRealization << "\n";
}

void DDX_WellButton(CDataExchange* pDX, VXWellButton& rButton, COLORREF& rColor)
{
    // When saving, the button's colour is read into the variable; otherwise the variable's colour
    // is pushed into the button.
    if (pDX->m_bSaveAndValidate)
        rColor = rButton.GetColor();
    else
        rButton.SetColor(rColor);
}
