// The 3-D tab strip: tabs and their labels, layout along the edge, fonts, clicks and tooltips.
#include "tabs/VX3DTabControl.h"

#include "docking/VXAuxData.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(VX3DTabControl, VXTabControlBase)

BEGIN_MESSAGE_MAP(VX3DTabControl, VXTabControlBase)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace {

const int VX3DTAB_FONT_HEIGHT = 15;
const int VX3DTAB_FONT_WEIGHT_ACTIVE = 600;
const char VX3DTAB_FONT_FACE[] = "Arial Narrow";
// A size message of 0 by 0 (sent after an orientation change) counts as this.
const int VX3DTAB_UNKNOWN_SIZE = 1000;
// A change of the strip's length beyond this runs the label fitting until it settles.
const int VX3DTAB_SETTLE_CHANGE = 10;
// SettleLabels and OnSize both run this many passes per tab: with 4 tabs, 12 passes.
const int VX3DTAB_SETTLE_PASSES_PER_TAB = 3;

}  // namespace

// Fonts, pens, brushes and the tooltip are created later by Initialize. The constructor only sets
// the fitting state and colours.
VX3DTabControl::VX3DTabControl()
    : m_bLabelsCut(FALSE), m_nLastExtent(0), m_nMinExtent(0), m_nMeasuredCount(0), m_bShortenLabels(TRUE),
      m_clrTextNormal(RGB(0, 0, 0)), m_clrTextActive(RGB(0, 0, 0)), m_bShowLabels(TRUE), m_pToolTip(NULL)
{
}

VX3DTabControl::~VX3DTabControl()
{
    delete m_pToolTip;
    DestroyGdiObjects();
    FreeLoadedIcons();
}

void VX3DTabControl::Initialize(DWORD dwStyle)
{
    // Every drawing object is made anew, so Initialize may be called again. A tooltip that already
    // exists is kept (see the early return below).
    DestroyGdiObjects();
    CreateFonts(dwStyle);
    VERIFY(m_brushNormal.CreateSolidBrush(g_AuxData.clrBtnFace));
    VERIFY(m_brushActive.CreateSolidBrush(::GetSysColor(COLOR_WINDOW)));
    VERIFY(m_penNormal.CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    VERIFY(m_penActive.CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    VERIFY(m_penShadow.CreatePen(PS_SOLID, 1, g_AuxData.clrBtnShadow));
    VERIFY(m_penWhite.CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    m_clrTextNormal = RGB(0, 0, 0);
    m_clrTextActive = RGB(0, 0, 0);
    if (m_pToolTip != NULL)
        return;
    AfxEndDeferRegisterClass(AFX_WNDCOMMCTLS_REG);
    m_pToolTip = new CToolTipCtrl;
    // If creation fails, the strip carries on with m_pToolTip NULL and tooltips not enabled.
    if (!m_pToolTip->Create(this)) {
        TRACE0("Unable to create ToolTip Control.\n");
        delete m_pToolTip;
        m_pToolTip = NULL;
        return;
    }
    m_pToolTip->Activate(TRUE);
    EnableToolTips(TRUE);
}

void VX3DTabControl::CreateFonts(DWORD dwStyle)
{
    // Both fonts take the escapement of the strip's edge, so labels on a side edge are drawn
    // turned. Only the weight differs: 600 for the active font.
    int nEscapement = VX3DTabEscapement(dwStyle);
    for (int k = FONT_NORMAL; k <= FONT_ACTIVE; ++k) {
        // The previous font is freed first, so a call after an orientation change replaces it
        // instead of creating onto a handle that is already attached.
        m_fonts[k].DeleteObject();
        int nWeight = k == FONT_ACTIVE ? VX3DTAB_FONT_WEIGHT_ACTIVE : FW_NORMAL;
        VERIFY(m_fonts[k].CreateFont(VX3DTAB_FONT_HEIGHT, 0, nEscapement, nEscapement, nWeight, 0, 0, 0,
                                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     FF_SWISS, VX3DTAB_FONT_FACE));
    }
}

void VX3DTabControl::DestroyGdiObjects()
{
    for (CFont& font : m_fonts)
        font.DeleteObject();
    m_penNormal.DeleteObject();
    m_penActive.DeleteObject();
    m_penShadow.DeleteObject();
    m_penWhite.DeleteObject();
    m_brushNormal.DeleteObject();
    m_brushActive.DeleteObject();
}

void VX3DTabControl::FreeLoadedIcons()
{
    // First clears each tab's pointer to a loaded icon, so no tab keeps a handle that is destroyed
    // below. Icons set by handle are not in the list and are left alone.
    for (int i = 0; i < GetTabCount(); ++i)
        for (HICON hIcon : m_loadedIcons)
            if (Get3DTab(i)->m_hIcon == hIcon)
                Get3DTab(i)->m_hIcon = NULL;
    for (HICON hIcon : m_loadedIcons)
        ::DestroyIcon(hIcon);
    m_loadedIcons.clear();
}

VXTab* VX3DTabControl::CreateNewTab()
{
    return new VX3DTab;
}

// Measures in the same active font that RecalcLayout measures with.
int VX3DTabControl::TextWidth(const CString& str)
{
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&m_fonts[FONT_ACTIVE]);
    int cx = dc.GetTextExtent(str).cx;
    dc.SelectObject(pOldFont);
    return cx;
}

int VX3DTabControl::GetLabelWidth(int nTab)
{
    VX3DTab* pTab = Get3DTab(nTab);
    // Returns 0 for a bad index or before the window exists, since TextWidth needs a client DC.
    return pTab != NULL && m_hWnd != NULL ? TextWidth(pTab->m_strLabel) : 0;
}

// Works in three steps. It copies each tab's shown and full label into a VX3DTabLabel. It lets
// VX3DFitToExtent shorten or hide labels for the strip's extent. It then sizes each tab along the
// edge and places the rectangles. Nothing happens before the window exists.
void VX3DTabControl::RecalcLayout()
{
    if (m_hWnd == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    DWORD dwStyle = GetStyle();
    int nCount = GetTabCount();

    std::vector<VX3DTabLabel> labels(nCount);
    for (int i = 0; i < nCount; ++i) {
        VX3DTab* pTab = Get3DTab(i);
        labels[i] = VX3DTabLabel{pTab->m_strLabel, pTab->m_strFullLabel, pTab->m_hIcon != NULL};
    }
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&m_fonts[FONT_ACTIVE]);
    // The measure handed to the fitting uses this DC with the active font selected, so every call
    // to it must come before the font is restored below.
    VX3DTextWidth width = [&dc](const CString& str) { return (int)dc.GetTextExtent(str).cx; };

    // The fitting state goes in from the members and comes back out, so each pass continues from
    // the last. m_bShortenLabels is only read.
    VX3DFitState state;
    state.nLastExtent = m_nLastExtent;
    state.nMinExtent = m_nMinExtent;
    state.nMeasuredCount = m_nMeasuredCount;
    state.bShowLabels = m_bShowLabels;
    state.bLabelsCut = m_bLabelsCut;
    state.bShortenLabels = m_bShortenLabels;
    VX3DFitToExtent(labels, VX3DTabExtent(dwStyle, rcClient), IsWindowVisible(), width, state);
    m_nLastExtent = state.nLastExtent;
    m_nMinExtent = state.nMinExtent;
    m_nMeasuredCount = state.nMeasuredCount;
    m_bShowLabels = state.bShowLabels;
    m_bLabelsCut = state.bLabelsCut;

    std::vector<int> along(nCount);
    for (int i = 0; i < nCount; ++i) {
        // The shortened or full shown label is written back to the tab. Its size along the edge is
        // measured from that shown text.
        Get3DTab(i)->m_strLabel = labels[i].strShown;
        along[i] = VX3DTabAlongSize(labels[i].bIcon, width(labels[i].strShown), m_bShowLabels != FALSE);
    }
    dc.SelectObject(pOldFont);

    // The active tab's index goes to the placement, or -1 when no tab is active.
    std::vector<CRect> rects = VX3DTabPlace(dwStyle, rcClient, along, m_bActiveTab ? m_nActiveTab : -1);
    bool bVertical = VX3DTabIsVertical(VX3DTabEdge(dwStyle));
    for (int i = 0; i < nCount; ++i) {
        VX3DTab* pTab = Get3DTab(i);
        pTab->m_rectTab = rects[i];
        // On a side edge the fixed across size is the width and the along size is the height. On
        // the top or bottom edge it is the reverse.
        pTab->m_bWidth = bVertical ? VX3DTAB_ACROSS : along[i];
        pTab->m_bHeight = bVertical ? along[i] : VX3DTAB_ACROSS;
    }
}

// The placement depends on which tab is active, so activation redoes the whole layout.
void VX3DTabControl::OnActivateTab(int /*nTab*/)
{
    RecalcLayout();
}

void VX3DTabControl::SettleLabels()
{
    if (m_hWnd == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // Sends WM_SIZE with the unchanged client size, so OnSize reruns the layout. With no tabs
    // there are zero passes.
    int nPasses = VX3DTAB_SETTLE_PASSES_PER_TAB * GetTabCount();
    for (int i = 0; i < nPasses; ++i)
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
}

VXTab* VX3DTabControl::AddTab(LPCTSTR lpszLabel, CWnd* pClient, DWORD dwExtra1, DWORD dwExtra2)
{
    ASSERT(m_pTabArray != NULL);
    ASSERT(lpszLabel != NULL);
    // In a release build a missing tab array or label returns NULL instead of asserting.
    if (m_pTabArray == NULL || lpszLabel == NULL)
        return NULL;
    // The full label is in place before the first layout measures the tab.
    VX3DTab* pTab = static_cast<VX3DTab*>(NewTab(lpszLabel, pClient, dwExtra1, dwExtra2));
    pTab->m_strFullLabel = lpszLabel;
    int nTab = (int)m_pTabArray->Add(pTab);
    RecalcLayout();
    InvalidateTab(nTab);
    // The later size passes let the label fitting settle with the new tab counted.
    SettleLabels();
    return pTab;
}

VXTab* VX3DTabControl::InsertTab(int nTab, LPCTSTR lpszLabel, CWnd* pClient, DWORD dwExtra1, DWORD dwExtra2)
{
    // The base does the insertion. If it returns NULL, nothing is laid out.
    VX3DTab* pTab = static_cast<VX3DTab*>(VXTabControlBase::InsertTab(nTab, lpszLabel, pClient, dwExtra1, dwExtra2));
    if (pTab == NULL)
        return NULL;
    pTab->m_strFullLabel = lpszLabel;
    RecalcLayout();
    // The tabs after the inserted one move, so everything from nTab on is repainted.
    InvalidateFrom(nTab);
    SettleLabels();
    return pTab;
}

void VX3DTabControl::RenameTab(int nTab, LPCTSTR lpszLabel)
{
    VX3DTab* pTab = Get3DTab(nTab);
    if (pTab == NULL || lpszLabel == NULL)
        return;
    // Sets the full label, which the fitting and the tooltip read, before the base rename.
    pTab->m_strFullLabel = lpszLabel;
    VXTabControlBase::RenameTab(nTab, lpszLabel);
}

void VX3DTabControl::SetTabIcon(int nTab, HICON hIcon)
{
    VX3DTab* pTab = Get3DTab(nTab);
    if (pTab == NULL)
        return;
    // The handle is not owned here. Only icons loaded through the resource overload are destroyed
    // by the strip.
    pTab->m_hIcon = hIcon;
    RecalcLayout();
    InvalidateFrom(nTab);
}

void VX3DTabControl::SetTabIcon(int nTab, LPCTSTR lpszResourceName)
{
    SetTabIcon(nTab, lpszResourceName, VX3DTAB_ICON, VX3DTAB_ICON);
}

void VX3DTabControl::SetTabIcon(int nTab, UINT nIDResource)
{
    SetTabIcon(nTab, MAKEINTRESOURCE(nIDResource), VX3DTAB_ICON, VX3DTAB_ICON);
}

void VX3DTabControl::SetTabIcon(int nTab, LPCTSTR lpszResourceName, int cx, int cy)
{
    if (!CheckTab(nTab))
        return;
    // A failed load gives NULL. It is not recorded, and it clears the tab's icon through the HICON
    // overload.
    HICON hIcon = (HICON)::LoadImage(AfxGetResourceHandle(), lpszResourceName, IMAGE_ICON, cx, cy, LR_DEFAULTCOLOR);
    // The strip loaded the icon, so it frees it with its other drawing objects.
    if (hIcon != NULL)
        m_loadedIcons.push_back(hIcon);
    SetTabIcon(nTab, hIcon);
}

void VX3DTabControl::EnableTab(int nTab, BOOL bEnable)
{
    VX3DTab* pTab = Get3DTab(nTab);
    // Nothing is repainted when the state does not change.
    if (pTab == NULL || pTab->m_bEnabled == bEnable)
        return;
    pTab->m_bEnabled = bEnable;
    InvalidateTab(nTab);
}

BOOL VX3DTabControl::IsTabEnabled(int nTab)
{
    VX3DTab* pTab = Get3DTab(nTab);
    return pTab != NULL && pTab->m_bEnabled;
}

BOOL VX3DTabControl::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    // When dwAdd carries several orientation bits, VX3DTabEdge picks one of them. dwAdd keeps only
    // that bit, and every other orientation bit is moved into dwRemove.
    DWORD dwAddedEdge = dwAdd & VX3DTCS_ORIENTATION;
    if (dwAddedEdge != 0) {
        // A new orientation replaces the old one: the strip stands on exactly one edge.
        dwAddedEdge = VX3DTabEdge(dwAdd);
        dwAdd = (dwAdd & ~VX3DTCS_ORIENTATION) | dwAddedEdge;
        dwRemove |= VX3DTCS_ORIENTATION & ~dwAddedEdge;
    }
    // The resulting style is worked out before any change. A style with no orientation left is
    // refused, and the window keeps its old style.
    DWORD dwNewStyle = (GetStyle() & ~dwRemove) | dwAdd;
    ASSERT(dwNewStyle & VX3DTCS_ORIENTATION);
    if ((dwNewStyle & VX3DTCS_ORIENTATION) == 0)
        return FALSE;
    BOOL bChanged = CWnd::ModifyStyle(dwRemove, dwAdd, nFlags);
    if (dwAddedEdge != 0) {
        CreateFonts(dwNewStyle);
        // WM_SIZE with 0 by 0 is sent once per tab. OnSize counts that as an extent of 1000. It
        // compares it with m_nLastExtent as the fitting leaves it and adds settling passes on a
        // jump over 10. Each pass lays out with the real client rectangle.
        m_nMeasuredCount = -1;
        for (int i = 0; i < GetTabCount(); ++i)
            SendMessage(WM_SIZE, 0, 0);
        Invalidate();
    }
    return bChanged;
}

BOOL VX3DTabControl::SetTabFont(CFont* pFont, int nWhich, BOOL bRedraw)
{
    if (pFont == NULL || pFont->GetSafeHandle() == NULL || (nWhich != FONT_NORMAL && nWhich != FONT_ACTIVE))
        return FALSE;
    LOGFONT lfNew = {}, lfOld = {};
    pFont->GetLogFont(&lfNew);
    m_fonts[nWhich].GetLogFont(&lfOld);
    // Works on a copy, so the caller's font is untouched. Both escapement and orientation follow
    // the strip's edge.
    lfNew.lfEscapement = lfNew.lfOrientation = VX3DTabEscapement(GetStyle());
    m_fonts[nWhich].DeleteObject();
    // If the new font cannot be made, the old one is recreated from its saved LOGFONT.
    if (!m_fonts[nWhich].CreateFontIndirect(&lfNew)) {
        m_fonts[nWhich].CreateFontIndirect(&lfOld);
        return FALSE;
    }
    RecalcLayout();
    if (bRedraw) {
        // The active font changes only the active tab's look. The normal font changes every tab's,
        // so all tabs from 0 on are repainted.
        if (nWhich == FONT_ACTIVE) {
            if (m_bActiveTab)
                InvalidateTab(m_nActiveTab);
        } else {
            InvalidateFrom(0);
        }
    }
    return TRUE;
}

void VX3DTabControl::SetShortenLabels(BOOL bShorten)
{
    m_bShortenLabels = bShorten;
    // Every tab shows its full label again, and the next layout decides afresh what to shorten.
    for (int i = 0; i < GetTabCount(); ++i)
        Get3DTab(i)->m_strLabel = Get3DTab(i)->m_strFullLabel;
    m_bLabelsCut = FALSE;
    // The full labels take their room at once, not at the next sizing.
    RecalcLayout();
    if (m_hWnd != NULL)
        Invalidate();
}

void VX3DTabControl::GetTabRect(int nTab, CRect& rect)
{
    VX3DTab* pTab = Get3DTab(nTab);
    rect = pTab != NULL ? pTab->m_rectTab : CRect(0, 0, 0, 0);
}

BOOL VX3DTabControl::TabHitTest(int nTab, CPoint point)
{
    VX3DTab* pTab = Get3DTab(nTab);
    // A disabled tab is never hit, even inside its rectangle.
    return pTab != NULL && pTab->m_rectTab.PtInRect(point) && pTab->m_bEnabled;
}

int VX3DTabControl::TabFromPoint(CPoint point) const
{
    std::vector<CRect> rects;
    std::vector<bool> enabled;
    for (int i = 0; i < GetTabCount(); ++i) {
        rects.push_back(Get3DTab(i)->m_rectTab);
        enabled.push_back(Get3DTab(i)->m_bEnabled != FALSE);
    }
    // Which of two overlapping tabs wins (the active one drawn on top) is left to
    // VX3DTabFromPoint.
    return VX3DTabFromPoint(rects, enabled, m_bActiveTab ? m_nActiveTab : -1, point);
}

void VX3DTabControl::InvalidateTab(int nTab)
{
    VX3DTab* pTab = Get3DTab(nTab);
    if (pTab == NULL || m_hWnd == NULL)
        return;
    CRect rc = pTab->m_rectTab;
    // Grows by one pixel right and down, so the rectangle's right and bottom edge pixels, which
    // InvalidateRect leaves out, are repainted too.
    rc.right += 1;
    rc.bottom += 1;
    InvalidateRect(&rc, TRUE);
}

void VX3DTabControl::OnDestroy()
{
    VXTabControlBase::OnDestroy();
    // Destroys the tooltip window before deleting the object. The destructor then finds NULL.
    if (m_pToolTip != NULL && m_pToolTip->m_hWnd != NULL)
        m_pToolTip->DestroyWindow();
    delete m_pToolTip;
    m_pToolTip = NULL;
    DestroyGdiObjects();
    FreeLoadedIcons();
}

BOOL VX3DTabControl::OnEraseBkgnd(CDC*)
{
    // Nothing is erased here. PaintStrip covers the whole client area from its memory bitmap.
    return TRUE;
}

void VX3DTabControl::OnSize(UINT nType, int cx, int cy)
{
    // With no tabs nothing is laid out, and m_nLastExtent keeps its value.
    if (GetTabCount() > 0) {
        if (cx == 0 && cy == 0)
            cx = cy = VX3DTAB_UNKNOWN_SIZE;
        RecalcLayout();
        int nExtent = VX3DTabIsVertical(VX3DTabEdge(GetStyle())) ? cy : cx;
        // A change of more than 10 pixels along the edge, such as 300 to 320, runs the layout
        // another 3 x (tab count) times. A change of 5 runs it only once.
        if (std::abs(nExtent - m_nLastExtent) > VX3DTAB_SETTLE_CHANGE) {
            for (int i = 0; i < VX3DTAB_SETTLE_PASSES_PER_TAB * GetTabCount(); ++i)
                RecalcLayout();
        }
        m_nLastExtent = nExtent;
    }
    CWnd::OnSize(nType, cx, cy);
}

void VX3DTabControl::OnLButtonDown(UINT nFlags, CPoint point)
{
    int nTab = TabFromPoint(point);
    if (nTab >= 0) {
        // A click on the tab that is already active asks for focus instead of activating it again.
        if (m_bActiveTab && nTab == m_nActiveTab)
            RequestTabFocus();
        else
            ActivateTab(nTab);
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void VX3DTabControl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nTab = TabFromPoint(point);
    if (nTab >= 0)
        NotifyParent(WM_TABDBLCLICKED, (WPARAM)nTab);
    CWnd::OnLButtonDblClk(nFlags, point);
}

BOOL VX3DTabControl::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    // With every label shown in full there is nothing to tell, so no tool is reported.
    if (m_bShowLabels && !m_bLabelsCut)
        return -1;
    int nHit = CWnd::OnToolHitTest(point, pTI);
    if (nHit != -1)
        return nHit;
    std::vector<CRect> rects;
    for (int i = 0; i < GetTabCount(); ++i)
        rects.push_back(Get3DTab(i)->m_rectTab);
    // Every tab counts as enabled here, so disabled tabs get their tooltip too.
    int nTab = VX3DTabFromPoint(rects, std::vector<bool>(rects.size(), true), m_bActiveTab ? m_nActiveTab : -1, point);
    if (nTab < 0)
        return -1;
    if (pTI != NULL) {
        const CString& strFull = Get3DTab(nTab)->m_strFullLabel;
        pTI->hwnd = m_hWnd;
        pTI->uFlags &= ~TTF_IDISHWND;
        // The tool id and the return value are the tab index + 1. The value -1 means no tool.
        pTI->uId = (UINT_PTR)(nTab + 1);
        pTI->rect = Get3DTab(nTab)->m_rectTab;
        // A heap copy that the caller frees.
        pTI->lpszText = (LPSTR)std::malloc(strFull.GetLength() + 1);
        if (pTI->lpszText != NULL)
            std::memcpy(pTI->lpszText, (LPCTSTR)strFull, strFull.GetLength() + 1);
    }
    return nTab + 1;
}
