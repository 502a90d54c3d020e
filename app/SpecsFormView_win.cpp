// The setup sheet view.
#include "SpecsFormView_win.h"

#include "AppColors.h"
#include "AppMessages.h"
#include "shell/Assert.h"
#include "ResultViews.h"
#include "SheetPrint.h"
#include "SpecSheetIds.h"
#include "Units.h"
#include "classlib/win/PrintPage.h"
#include "tabs/VXTabWnd.h"

namespace {

// Colour indexes of the scheme's table the sheet paints with.
const BYTE kSheetBack = 0;
const BYTE kSheetClientBack = 1;
const BYTE kSheetCaptionText = 2;
const BYTE kSheetLabelText = 3;
const BYTE kDividerDark = 11;
const BYTE kDividerLight = 10;

// When CAppColors::GetScheme returns this value, OnDraw paints caption bitmaps over filled panels;
// any other scheme gets etched group boxes.
const int kColouredScheme = 1;
// The track's drawing on its printed page sits this many logical units below the page's origin.
const int kTrackPrintOffsetY = 10;
// The G-G diagram on the track's page: its side, and its distance below the track, in logical units.
const int kGGPrintSide = 200;
// Both sizes enter the extent that the track page is shrunk to, so the diagram stays on the paper.
const int kGGPrintGap = 20;
// Height of each text line's rectangle beside the G-G diagram; the lines are placed 20 units apart
// below the drawing.
const int kTrackTextLineStep = 20;
// The float nearest to 1/5280.
const COLORREF kEtchGrey = RGB(128, 128, 128);
// Grey and white pairs give the standard sections their etched look; black draws their outer edges
// and the printed lines and header text.
const COLORREF kEtchWhite = RGB(255, 255, 255);
const COLORREF kEtchBlack = RGB(0, 0, 0);

// A missing bitmap resource ends the program; each bitmap loaded through here is freed in
// FreeSharedResources.
HBITMAP LoadSheetBitmap(int id)
{
    HBITMAP hBitmap = ::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
    FAIL_IF(!hBitmap);
    return hBitmap;
}

// The pen is deselected before it goes out of scope, so its destructor never deletes a pen the DC
// still holds.
void Line(CDC* pDC, int x0, int y0, int x1, int y1, COLORREF color, int width = 1)
{
    CPen pen(PS_SOLID, width, color);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x0, y0);
    pDC->LineTo(x1, y1);
    pDC->SelectObject(pOld);
}

}  // namespace

// Count of live sheet views; the icons, caption bitmaps and brush below are shared by all of them.
int CCorvaneSpecsFormView::s_Instances = 0;
HBITMAP CCorvaneSpecsFormView::s_ValidIcon = nullptr;
HBITMAP CCorvaneSpecsFormView::s_InvalidIcon = nullptr;
HBITMAP CCorvaneSpecsFormView::s_SectionCaptions[kSheetSectionCount] = {};
CBrush CCorvaneSpecsFormView::s_BackgroundBrush;
// The colour the shared brush was made with, so that OnCtlColor can tell when the scheme's
// background has changed.
COLORREF CCorvaneSpecsFormView::s_BrushColor = 0;

IMPLEMENT_DYNCREATE(CCorvaneSpecsFormView, CFormView)

BEGIN_MESSAGE_MAP(CCorvaneSpecsFormView, CFormView)
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_SPECEDIT_DONE, OnSpecEditDone)
END_MESSAGE_MAP()

CCorvaneSpecsFormView::CCorvaneSpecsFormView() : CFormView(static_cast<UINT>(IDD_SPECSHEET)), m_bFirstDraw(true)
{
    // Only the first view loads the shared resources, and only the last one destroyed frees them.
    if (s_Instances == 0)
        LoadSharedResources();
    ++s_Instances;
}

CCorvaneSpecsFormView::~CCorvaneSpecsFormView()
{
    // Destroying a view while none is counted ends the program.
    FAIL_IF(s_Instances <= 0);
    if (--s_Instances == 0)
        FreeSharedResources();
}

void CCorvaneSpecsFormView::LoadSharedResources()
{
    s_ValidIcon = LoadSheetBitmap(IDB_SHEET_VALID);
    s_InvalidIcon = LoadSheetBitmap(IDB_SHEET_INVALID);
    for (int i = 0; i < kSheetSectionCount; ++i)
        s_SectionCaptions[i] = LoadSheetBitmap(g_SheetSections[i].captionBitmapId);
    // The brush is made in the scheme's current background colour; OnCtlColor remakes it when that
    // colour changes.
    s_BrushColor = CAppColors::GetColor(kSheetBack);
    s_BackgroundBrush.CreateSolidBrush(s_BrushColor);
}

void CCorvaneSpecsFormView::FreeSharedResources()
{
    // Freeing without loaded icons ends the program; each caption handle is cleared after deletion
    // so that none is deleted twice.
    FAIL_IF(!s_ValidIcon || !s_InvalidIcon);
    ::DeleteObject(s_ValidIcon);
    ::DeleteObject(s_InvalidIcon);
    s_ValidIcon = s_InvalidIcon = nullptr;
    for (HBITMAP& caption : s_SectionCaptions) {
        ::DeleteObject(caption);
        caption = nullptr;
    }
    s_BackgroundBrush.DeleteObject();
}

CCorvaneDoc* CCorvaneSpecsFormView::GetDocument() const
{
    // A view that is not attached to a CCorvaneDoc ends the program, so callers use the result
    // without a check.
    FAIL_IF(!m_pDocument || !m_pDocument->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)));
    return static_cast<CCorvaneDoc*>(m_pDocument);
}

CSimSpecEditCtrl& CCorvaneSpecsFormView::Editor(int index)
{
    // The index runs over g_SheetEditors; any other value ends the program.
    FAIL_IF(index < 0 || index >= kSheetEditorCount);
    return m_Editors[index];
}

HBITMAP CCorvaneSpecsFormView::SectionIcon(int section) const
{
    FAIL_IF(section < 0 || section >= kSheetSectionCount);
    // Notes has no icon item, so it reports no bitmap.
    if (!g_SheetSections[section].iconId)
        return nullptr;
    CWnd* pIcon = GetDlgItem(g_SheetSections[section].iconId);
    FAIL_IF(!pIcon);
    // The bitmap the icon static shows now, which ShowSectionIcons compares with the shared icons.
    return reinterpret_cast<HBITMAP>(pIcon->SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0));
}

CScrollBar* CCorvaneSpecsFormView::GetScrollBarCtrl(int nBar) const
{
    // Inside a VXTabWnd the view uses the tab window's shared scroll bars; anywhere else it uses
    // its own.
    CWnd* pParent = GetParent();
    if (pParent && pParent->IsKindOf(RUNTIME_CLASS(VXTabWnd)))
        return VXTabWnd::SharedScrollBarOf(this, nBar);
    return CFormView::GetScrollBarCtrl(nBar);
}

BOOL CCorvaneSpecsFormView::CommitSpecEdit(CSimSpec* pSpec, const char* text, BOOL* pStored)
{
    // The view answers the editors' cross-check by passing the edit to its document, which
    // supplies both the result and the stored flag.
    return GetDocument()->CommitSpecEdit(pSpec, text, pStored);
}

// ---- initial update and updates ----

void CCorvaneSpecsFormView::OnInitialUpdate()
{
    CCorvaneDoc* pDoc = GetDocument();
    // Only the first view initialised becomes the document's sheet view; later ones leave it in
    // place.
    if (!pDoc->m_pSpecsView)
        pDoc->m_pSpecsView = this;
    // Editors are bound and item rectangles read before the base class runs, because its initial
    // update calls OnUpdate, which enables and refreshes the editors.
    BindEditors();
    ReadItemRects();
    CFormView::OnInitialUpdate();
}

void CCorvaneSpecsFormView::BindEditors()
{
    CCorvaneDoc* pDoc = GetDocument();
    for (int i = 0; i < kSheetEditorCount; ++i) {
        const SheetEditorItem& item = g_SheetEditors[i];
        // Each static named in the table is subclassed by its editor; a missing item ends the
        // program.
        FAIL_IF(!m_Editors[i].SubclassDlgItem(item.controlId, this));
        // A preset menu that the program's resources do not hold yet is left off: the strip then shows
        // its button grey instead of failing to load the menu.
        HINSTANCE hInstance = AfxGetResourceHandle();
        // Example: a row with menu 0, or with a menu id absent from the resources, is bound with
        // 0, so only menus that exist reach the strip.
        const bool bMenuPresent =
            item.menuId != 0 && ::FindResource(hInstance, MAKEINTRESOURCE(item.menuId), RT_MENU) != nullptr;
        // The editor keeps the address of the parameter in this view's document, taken through the
        // row's accessor.
        m_Editors[i].Bind(item.valueKind, &item.parameter(*pDoc), item.accessLevel, bMenuPresent ? item.menuId : 0);
    }
}

CRect CCorvaneSpecsFormView::ItemRect(int id)
{
    CWnd* pItem = GetDlgItem(id);
    FAIL_IF(!pItem);
    CRect rect;
    pItem->GetWindowRect(&rect);
    // Converted to the form's client coordinates as they stand when the rectangle is read.
    ScreenToClient(&rect);
    return rect;
}

void CCorvaneSpecsFormView::ReadItemRects()
{
    // Read once at initial update; painting reuses these rectangles and does not read them again.
    for (int i = 0; i < kSheetSectionCount; ++i)
        m_SectionRects[i] = ItemRect(g_SheetSections[i].frameId);
    for (int i = 0; i < kSheetDividerCount; ++i)
        m_DividerRects[i] = ItemRect(g_SheetDividerIds[i]);
}

void CCorvaneSpecsFormView::OnUpdate(CView* /*pSender*/, LPARAM /*lHint*/, CObject* /*pHint*/)
{
    // Enabling comes first; the track values are then recomputed so that the refresh shows the
    // current length and segment count, and the section icons come last.
    EnableEditors();
    UpdateSheetTrackValues(*GetDocument());
    RefreshEditors();
    ShowSectionIcons();
}

void CCorvaneSpecsFormView::EnableEditors()
{
    // SheetEnabledEditors fills every entry before any is read.
    bool enabled[kSheetEditorCount];
    SheetEnabledEditors(*GetDocument(), enabled);
    for (int i = 0; i < kSheetEditorCount; ++i)
        m_Editors[i].Enable(enabled[i]);
}

void CCorvaneSpecsFormView::RefreshEditors()
{
    CCorvaneDoc* pDoc = GetDocument();
    for (int i = 0; i < kSheetEditorCount; ++i) {
        // Editors 28 to 31, one for each corner.
        const bool bWheelRate = i >= SHEET_ED_WHEEL_RATE_LF && i < SHEET_ED_WHEEL_RATE_LF + NUM_CORNERS;
        // One parameter feeds the four wheel-rate displays: each is refreshed right after it holds its
        // own corner's rate.
        if (bWheelRate)
            SetSheetWheelRate(*pDoc, i - SHEET_ED_WHEEL_RATE_LF);
        m_Editors[i].RefreshText(true);
        // The zero shift time overwrites the text just refreshed, so it must come after
        // RefreshText.
        if (i == SHEET_ED_SHIFT_TIME && SheetShowsNoShiftTime(*pDoc))
            m_Editors[i].SetText(kSheetNoShiftTimeText);
    }
}

void CCorvaneSpecsFormView::ShowSectionIcons()
{
    for (int i = 0; i < kSheetSectionCount; ++i) {
        if (!g_SheetSections[i].iconId)
            continue;
        // Each section with an icon runs its document check once per update, and the image is sent
        // only when it differs from the one shown.
        HBITMAP wanted = SheetSectionPasses(*GetDocument(), i) ? s_ValidIcon : s_InvalidIcon;
        if (SectionIcon(i) != wanted)
            GetDlgItem(g_SheetSections[i].iconId)
                ->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(wanted));
    }
}

// ---- the end of an edit ----

LRESULT CCorvaneSpecsFormView::OnSpecEditDone(WPARAM wParam, LPARAM lParam)
{
    // The message carries the editor in wParam; lParam is zero for a cancelled edit and nonzero
    // for a stored one.
    CSimSpecEditCtrl* pEditor = reinterpret_cast<CSimSpecEditCtrl*>(wParam);
    FAIL_IF(!pEditor);
    // A cancelled edit changes nothing; the focus returns to the value when closing the strip moved it.
    if (lParam == 0) {
        if (::GetFocus() != pEditor->m_hWnd)
            pEditor->SetFocus();
        return 0;
    }
    // After a stored edit the focus moves on to the next tab item; a null next item ends the
    // program.
    CWnd* pNext = GetNextDlgTabItem(pEditor);
    FAIL_IF(!pNext);
    pNext->SetFocus();
    CCorvaneDoc* pDoc = GetDocument();
    // The document is marked modified, runs AfterLoad and then notifies its views.
    pDoc->SetModifiedFlag(TRUE);
    pDoc->AfterLoad();
    pDoc->NotifyViews();
    return 0;
}

// ---- painting ----

BOOL CCorvaneSpecsFormView::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // The whole client area is filled in the client colour; OnDraw paints the sections and
    // captions over it.
    pDC->FillSolidRect(&client, CAppColors::GetColor(kSheetClientBack));
    return TRUE;
}

HBRUSH CCorvaneSpecsFormView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Every item except the dialog itself gets the sheet colour as its background. A CPopUpStatic
    // supplies its own text colour and anything else gets the label colour; a window with no
    // permanent MFC object is not found as a CPopUpStatic here.
    if (nCtlColor != CTLCOLOR_DLG) {
        pDC->SetBkColor(CAppColors::GetColor(kSheetBack));
        CPopUpStatic* pLabel = dynamic_cast<CPopUpStatic*>(CWnd::FromHandlePermanent(pWnd->GetSafeHwnd()));
        pDC->SetTextColor(pLabel ? pLabel->GetTextColor() : CAppColors::GetColor(kSheetLabelText));
    }
    // A changed scheme colour is picked up here: the shared brush is remade before it is handed
    // out, for every view.
    if (s_BrushColor != CAppColors::GetColor(kSheetBack)) {
        s_BackgroundBrush.DeleteObject();
        s_BrushColor = CAppColors::GetColor(kSheetBack);
        s_BackgroundBrush.CreateSolidBrush(s_BrushColor);
    }
    return static_cast<HBRUSH>(s_BackgroundBrush.GetSafeHandle());
}

void CCorvaneSpecsFormView::OnDraw(CDC* pDC)
{
    CFormView::OnDraw(pDC);
    // Only the first paint moves the focus to the track type editor at index 0.
    if (m_bFirstDraw) {
        m_bFirstDraw = false;
        m_Editors[SHEET_ED_TRACK].SetFocus();
    }
    CFont* pFont = GetFont();
    // The form's font is selected for the captions and put back at the end.
    CFont* pOldFont = pFont ? pDC->SelectObject(pFont) : nullptr;
    if (!pFont)
        pDC->SelectStockObject(SYSTEM_FONT);
    if (CAppColors::GetScheme() == kColouredScheme)
        DrawColouredSections(pDC);
    else
        DrawStandardSections(pDC);
    DrawDividers(pDC);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
}

void CCorvaneSpecsFormView::DrawStandardSections(CDC* pDC)
{
    pDC->SetBkColor(CAppColors::GetColor(kSheetBack));
    pDC->SetTextColor(CAppColors::GetColor(kSheetCaptionText));
    for (int i = 0; i < kSheetSectionCount; ++i) {
        const CRect& r = m_SectionRects[i];
        CString caption;
        GetDlgItem(g_SheetSections[i].frameId)->GetWindowText(caption);
        // Example: a caption 16 high puts the etched top line at r.top + 8, through the caption's
        // middle, with the text drawn over it.
        const int h = pDC->GetTextExtent(caption).cy;
        const int mid = r.top + h / 2;
        Line(pDC, r.left, mid, r.right, mid, kEtchGrey);
        Line(pDC, r.left + 1, mid + 1, r.right - 1, mid + 1, kEtchWhite);
        // The caption starts 9 units in, or 4 for notes.
        pDC->TextOut(r.left + (i == SHEET_NOTES ? 4 : 9), r.top, caption);
        Line(pDC, r.right, mid, r.right, r.bottom, kEtchBlack);
        Line(pDC, r.left, r.bottom, r.right + 1, r.bottom, kEtchBlack);
        Line(pDC, r.left, mid, r.left, r.bottom, kEtchGrey);
        Line(pDC, r.left + 1, mid + 1, r.left + 1, r.bottom, kEtchWhite);
        // The shadow: down the right side, then left along the bottom.
        Line(pDC, r.right + 2, mid + 4, r.right + 2, r.bottom + 2, kEtchGrey, 2);
        Line(pDC, r.right + 2, r.bottom + 2, r.left + 4, r.bottom + 2, kEtchGrey, 2);
    }
}

void CCorvaneSpecsFormView::DrawColouredSections(CDC* pDC)
{
    const COLORREF back = CAppColors::GetColor(kSheetBack);
    const COLORREF client = CAppColors::GetColor(kSheetClientBack);
    pDC->SetBkColor(back);
    pDC->SetTextColor(CAppColors::GetColor(kSheetCaptionText));
    pDC->SetBkMode(TRANSPARENT);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    // The gradient strips on each side of a panel are two average character widths wide, fading
    // from the client colour into the section background and back out.
    const int edge = 2 * tm.tmAveCharWidth;
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    for (int i = 0; i < kSheetSectionCount; ++i) {
        const CRect& r = m_SectionRects[i];
        CString caption;
        GetDlgItem(g_SheetSections[i].frameId)->GetWindowText(caption);
        const int h = pDC->GetTextExtent(caption).cy;
        // The panel starts half a caption height below the section's top, under the caption
        // bitmap.
        CRect panel(r.left, r.top + h / 2, r.right, r.bottom);
        pDC->FillSolidRect(&panel, back);
        if (CAppColors::HasGradientFill()) {
            // The left strip is clipped at zero when a section lies close to the left edge.
            const int leftEdge = r.left - edge > 0 ? r.left - edge : 0;
            CAppColors::FillGradientHorz(pDC, CRect(leftEdge, panel.top, r.left, panel.bottom), client, back);
            CAppColors::FillGradientHorz(pDC, CRect(r.right, panel.top, r.right + edge, panel.bottom), back, client);
        }
        // The bitmap's own size sets the copy, which goes 15 units in (2 for notes) and 2 above
        // the section's top.
        BITMAP info;
        ::GetObject(s_SectionCaptions[i], sizeof(info), &info);
        // The memory DC's previous bitmap is put back after each copy, so the shared caption stays
        // free to be selected again.
        HGDIOBJ hOld = ::SelectObject(memDC.GetSafeHdc(), s_SectionCaptions[i]);
        pDC->BitBlt(r.left + (i == SHEET_NOTES ? 2 : 15), r.top - 2, info.bmWidth, info.bmHeight, &memDC, 0, 0,
                    SRCCOPY);
        ::SelectObject(memDC.GetSafeHdc(), hOld);
    }
}

void CCorvaneSpecsFormView::DrawDividers(CDC* pDC)
{
    for (const CRect& r : m_DividerRects) {
        // A dark line on the item's top edge and a light one just below it.
        Line(pDC, r.left, r.top, r.right, r.top, CAppColors::GetColor(kDividerDark));
        Line(pDC, r.left, r.top + 1, r.right, r.top + 1, CAppColors::GetColor(kDividerLight));
    }
}

// ---- printing ----

BOOL CCorvaneSpecsFormView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // Print to file and printing a selection are hidden, and the page count is fixed.
    if (pInfo->m_pPD)
        pInfo->m_pPD->m_pd.Flags |= PD_HIDEPRINTTOFILE | PD_NOSELECTION;
    pInfo->SetMaxPage(kSheetPrintedPages);
    return DoPreparePrinting(pInfo);
}

void CCorvaneSpecsFormView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    // A null DC, or one without a handle, ends the program.
    FAIL_IF(!pDC || !pDC->m_hDC);
    CFormView::OnBeginPrinting(pDC, pInfo);
}

void CCorvaneSpecsFormView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const unsigned page = pInfo->m_nCurPage;
    // Pages run from 1 to kSheetPrintedPages; any other page ends the program.
    FAIL_IF(page < 1 || page > kSheetPrintedPages);
    CClientDC screen(this);
    SheetPrintMetrics metrics;
    metrics.printerDpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    metrics.printerDpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    metrics.screenDpiX = screen.GetDeviceCaps(LOGPIXELSX);
    metrics.screenDpiY = screen.GetDeviceCaps(LOGPIXELSY);
    // Example: a physical offset of 150 device units at 600 dpi gives 0.25 inches.
    metrics.offsetXInches = static_cast<float>(AfxGetPageCaps(pDC, PHYSICALOFFSETX)) / metrics.printerDpiX;
    metrics.offsetYInches = static_cast<float>(AfxGetPageCaps(pDC, PHYSICALOFFSETY)) / metrics.printerDpiY;
    const int paperWidth = AfxGetPageCaps(pDC, PHYSICALWIDTH);
    // A physical width that is not positive falls back to HORZRES, and the height falls back to
    // VERTRES in the same way.
    metrics.paperWidthInches =
        static_cast<float>(paperWidth > 0 ? paperWidth : AfxGetPageCaps(pDC, HORZRES)) / metrics.printerDpiX;
    const int paperHeight = AfxGetPageCaps(pDC, PHYSICALHEIGHT);
    metrics.paperHeightInches =
        static_cast<float>(paperHeight > 0 ? paperHeight : AfxGetPageCaps(pDC, VERTRES)) / metrics.printerDpiY;

    // Anisotropic mapping: the extents set here, and those FitPage sets for each page, scale
    // logical units to the printer.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetViewportExt(SheetPrintViewportExtent(metrics));
    pDC->SetWindowExt(SheetPrintWindowExtent(metrics, false));
    // The font is made for the page: 10 points in its logical units.
    const bool bFont = m_PrintFont.CreateFont(SheetPrintFontHeight(metrics), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                              ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                              DEFAULT_PITCH | FF_SWISS, "Arial") != FALSE;
    // The page font is made anew for every page and deleted at the end; if it cannot be made, the
    // stock system font is used.
    CGdiObject* pOldFont = bFont ? pDC->SelectObject(&m_PrintFont) : pDC->SelectStockObject(SYSTEM_FONT);

    // The header is printed before the viewport origin moves to the page's origin, so it uses the
    // mapping set just above.
    PrintHeader(pDC, pInfo, metrics);
    pDC->SetViewportOrg(SheetPageOrigin(metrics, page));
    const CResultViews& views = GetResultViews();
    CCorvaneDoc* pDoc = GetDocument();
    switch (page) {
    case SHEET_PAGE_SHEET:
        // The form page is fitted to the form's whole scrolled size.
        FitPage(pDC, metrics, page, SheetPrintWindowExtent(metrics, true), GetTotalSize());
        PrintSheetPage(pDC);
        break;
    case SHEET_PAGE_TABLES:
    case SHEET_PAGE_SEGMENTS: {
        // Until the program has a results table view these pages stay empty.
        const int part = page == SHEET_PAGE_TABLES ? 0 : 1;
        // Each of these pages is fitted only when its size callback is present and printed only
        // when its print callback is present.
        if (views.m_pResultsPartSize)
            FitPage(pDC, metrics, page, SheetPrintWindowExtent(metrics, false), views.m_pResultsPartSize(*pDoc, part));
        if (views.m_pPrintResultsPart)
            views.m_pPrintResultsPart(*pDoc, pDC, part);
        break;
    }
    case SHEET_PAGE_TRACK:
        PrintTrackPage(pDC, metrics);
        break;
    case SHEET_PAGE_CHART:
        // The chart takes a square that fits the page by itself.
        if (views.m_pPrintChart)
            views.m_pPrintChart(*pDoc, pDC);
        break;
    }

    // The old font is restored before the page font is deleted, so no deleted font stays selected
    // in the DC.
    pDC->SelectObject(pOldFont);
    m_PrintFont.DeleteObject();
}

void CCorvaneSpecsFormView::FitPage(CDC* pDC, const SheetPrintMetrics& metrics, unsigned page, CSize windowExt,
                                    CSize extent)
{
    // The window extent is scaled by the shrink that SheetPrintShrink works out for this page's
    // content extent.
    pDC->SetWindowExt(SheetPrintFitExtent(windowExt, SheetPrintShrink(metrics, page, windowExt, extent)));
}

void CCorvaneSpecsFormView::PrintTrackPage(CDC* pDC, const SheetPrintMetrics& metrics)
{
    CCorvaneDoc* pDoc = GetDocument();
    CTrack& track = pDoc->m_Track;
    const CRect rect = SheetTrackPrintRect(metrics);
    // The track, the G-G diagram below it and the track's lines beside that stay on the paper.
    FitPage(pDC, metrics, SHEET_PAGE_TRACK, SheetPrintWindowExtent(metrics, false),
            CSize(rect.right, rect.bottom + kTrackPrintOffsetY + kGGPrintGap + kGGPrintSide));
    // The track is fitted and centred in the print rectangle, then drawn kTrackPrintOffsetY units
    // down.
    track.SetViewRect(rect);
    track.SetScale(track.GetFitScale());
    track.CenterView();
    track.m_ScreenOffsetX = 0;
    track.m_ScreenOffsetY = kTrackPrintOffsetY;
    // The grid prints; the track's own setting, which its file keeps, comes back afterwards.
    const BYTE showGrid = track.m_ShowGrid;
    track.m_ShowGrid = 1;
    track.Draw(0, pDC->m_hDC, TRUE);
    pDoc->m_RaceLine.Draw(&track, pDC->m_hDC);
    track.m_ShowGrid = showGrid;
    track.m_ScreenOffsetX = 0;
    track.m_ScreenOffsetY = kTrackPrintOffsetY;
    const CResultViews& views = GetResultViews();
    // The diagram's square sits kGGPrintGap below the drawing, at the left edge.
    if (views.m_pPrintGGDiagram)
        views.m_pPrintGGDiagram(*pDoc, pDC,
                                CRect(0, rect.bottom + kGGPrintGap, kGGPrintSide, rect.bottom + kGGPrintGap + kGGPrintSide));
    // Without divisions, the name, description, length and grid size lines are left off.
    if (track.m_NumDivisions > 0) {
        // The text starts at the middle of the drawing's width, with lines at 20, 40, 60 and 80
        // below its bottom.
        const int x = rect.left + rect.Width() / 2;
        const float feet = track.CalcLength();
        CString line;
        // A long name or description ends in an ellipsis at the drawing's right edge.
        auto textLine = [&](int y, const CString& text) {
            CRect lineRect(x, y, rect.right, y + kTrackTextLineStep);
            pDC->DrawText(text, &lineRect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_NOCLIP);
        };
        textLine(rect.bottom + 20, track.m_TrackName);
        textLine(rect.bottom + 40, track.m_Description);
        line.Format("Length: %5.2f ft (%3.2f m)", feet, feet * kMilesPerFoot);
        textLine(rect.bottom + 60, line);
        line.Format("Grid Size: %5.2f ft", track.m_GridSize);
        textLine(rect.bottom + 80, line);
    }
    // The offsets end at zero, so the track keeps no print offset for later drawing.
    track.m_ScreenOffsetX = 0;
    track.m_ScreenOffsetY = 0;
}

void CCorvaneSpecsFormView::PrintHeader(CDC* pDC, CPrintInfo* pInfo, const SheetPrintMetrics& metrics)
{
    const SheetHeaderRule rule = SheetPrintHeaderRule(metrics);
    Line(pDC, rule.x, rule.y, rule.x + rule.length, rule.y, kEtchBlack);
    // The text sits above the rule by five quarters of a line height, measured on a tall and a
    // descending letter.
    const int textY = rule.y - pDC->GetTextExtent("Xg").cy * 5 / 4;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(kEtchBlack);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->TextOut(rule.x, textY, GetDocument()->GetTitle());
    pDC->SetTextAlign(TA_CENTER | TA_TOP);
    // Title at the rule's left end, product text centred, page text at its right end.
    pDC->TextOut(rule.x + rule.length / 2, textY, SheetPrintProductText());
    pDC->SetTextAlign(TA_RIGHT | TA_TOP);
    pDC->TextOut(rule.x + rule.length, textY, SheetPrintPageText(pInfo->m_nCurPage, pInfo->GetMaxPage()));
    // Alignment returns to left-top so that later text on the page is placed from its left edge.
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
}

void CCorvaneSpecsFormView::PrintSheetPage(CDC* pDC)
{
    // Each child window of the form is visited in z-order and classified by PrintItem.
    for (CWnd* pItem = GetWindow(GW_CHILD); pItem; pItem = pItem->GetWindow(GW_HWNDNEXT))
        PrintItem(pDC, pItem);
}

void CCorvaneSpecsFormView::PrintItem(CDC* pDC, CWnd* pItem)
{
    // GetClassName cuts a class name longer than the buffer, so the classifier sees at most 31
    // characters.
    char className[32] = {};
    ::GetClassName(pItem->m_hWnd, className, sizeof(className));
    CString caption;
    pItem->GetWindowText(caption);
    // The items' rectangles as they lie in the whole form, scrolled or not. The form's own position: the
    // shared scroll bars hold the pane's active tab's while another tab (the Table, say) is shown.
    CRect rect;
    pItem->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // Example: an item at client y 40 in a form scrolled 300 down prints at 340.
    rect.OffsetRect(VXTabWnd::ScrollPositionOf(this));

    switch (ClassifySheetPrintItem(className, caption, pItem->GetStyle())) {
    case SHEET_PRINT_SECTION: {
        pDC->TextOut(rect.left, rect.top, caption);
        // An empty caption is measured as one letter, so the box still begins one line below the
        // top.
        const int below = rect.top + pDC->GetTextExtent(caption.IsEmpty() ? CString("X") : caption).cy;
        CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(rect.left, below, rect.right, rect.bottom);
        pDC->SelectObject(pOldBrush);
        break;
    }
    case SHEET_PRINT_RULE:
        Line(pDC, rect.left, rect.top, rect.right, rect.top, kEtchBlack);
        break;
    case SHEET_PRINT_TEXT: {
        CPopUpStatic* pLabel = dynamic_cast<CPopUpStatic*>(CWnd::FromHandlePermanent(pItem->m_hWnd));
        CString text = caption;
        // A CPopUpStatic supplies its own text in place of the window text.
        if (pLabel)
            pLabel->GetText(text);
        // The text wraps at word breaks inside the item's rectangle.
        pDC->DrawText(text, &rect, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
        break;
    }
    case SHEET_PRINT_NOTHING:
        break;
    }
}
