// VXStatusBar: panes, their texts and styles, the parts layout and the window-text messages.
#include "toolbars/VXStatusBar.h"

#include "classlib/win/Gdi.h"
#include "docking/VXAuxData.h"
#include "toolbars/VXStatusPaneLayout.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(VXStatusBar, VXControlBar)

BEGIN_MESSAGE_MAP(VXStatusBar, VXControlBar)
    ON_WM_NCHITTEST()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(SB_SETMINHEIGHT, OnSetMinHeight)
END_MESSAGE_MAP()

namespace {

// Window styles of a bar on a common control: no parent alignment, no vertical move, no divider, no resize.
const DWORD kBarControlStyles = CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
// Pane style bits in the low word, such as SBPS_NOBORDERS and SBPS_POPOUT, travel with SB_SETTEXT.
// SBPS_DISABLED and SBPS_STRETCH sit above the mask and stay with the bar.
const UINT kTextFlagsMask = 0xFFFF;  // the pane style bits the control takes with the text

}  // namespace

VXStatusBar::VXStatusBar() : m_nMinHeight(0)
{
    m_cyTopBorder = 2;
    if (g_AuxData.bWin95) {
        m_cxLeftBorder = m_cxRightBorder = m_cyBottomBorder = 0;
    } else {
        m_cxLeftBorder = m_cxRightBorder = 2;
        m_cyBottomBorder = 1;
    }
}

VXStatusBar::~VXStatusBar()
{
    // AllocPanes(0) empties the pane list.
    AllocPanes(0);
}

BOOL VXStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL VXStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    ASSERT(pParentWnd != nullptr && ::IsWindow(pParentWnd->m_hWnd));
    m_dwStyle = dwStyle & CBRS_ALL;
    // The CBRS_ bits stay in m_dwStyle for the bar; all other bits become the window style.
    DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | kBarControlStyles | dwCtrlStyle;
    // The size grip is added only when the parent frame has a sizing border.
    if (pParentWnd->GetStyle() & WS_THICKFRAME)
        dwWindowStyle |= SBARS_SIZEGRIP;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    VERIFY(::InitCommonControlsEx(&icc));
    return CWnd::Create(STATUSCLASSNAME, nullptr, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL VXStatusBar::PreCreateWindow(CREATESTRUCT& cs)
{
    // On Win95, a bottom bar that has only a top border drops all its border bits.
    if (g_AuxData.bWin95 && (m_dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) == (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP))
        m_dwStyle &= ~(CBRS_BORDER_ANY | CBRS_BORDER_3D);
    // The control's own style bits share values with the bar styles: keep them in the window style.
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

BOOL VXStatusBar::AllocPanes(int nCount)
{
    m_arrPanes.clear();
    // Every pane starts with id 0, width 0, no style, no flags and empty text.
    m_arrPanes.resize(static_cast<size_t>(nCount), VXStatusPane{0, 0, 0, 0, CString()});
    m_nCount = nCount;
    return TRUE;
}

BOOL VXStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    ASSERT(nIDCount >= 1 && m_hWnd != nullptr);
    if (!AllocPanes(nIDCount))
        return FALSE;
    BOOL bResult = TRUE;
    if (lpIDArray != nullptr) {
        CClientDC dc(nullptr);
        HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
        // The control's font is selected so each text's width is measured in the font the control
        // draws with.
        HGDIOBJ hOldFont = hFont ? ::SelectObject(dc.m_hDC, hFont) : nullptr;
        for (int i = 0; i < nIDCount; ++i) {
            VXStatusPane& pane = m_arrPanes[i];
            pane.nID = lpIDArray[i];
            // Marked pending, each text is sent by the UpdateAllPanes call at the end.
            pane.nStateFlags |= sbTextPending;
            if (pane.nID != 0) {
                CString strText;
                // When no string resource exists, two spaces still give the pane a nonzero width.
                if (!strText.LoadString(pane.nID))
                    strText = "  ";
                SIZE size = {0, 0};
                ::GetTextExtentPoint32(dc.m_hDC, strText, strText.GetLength(), &size);
                pane.cxText = size.cx;
                // With bUpdate FALSE the text is only stored. A failure ends the loop, so later
                // panes keep their empty allocated state.
                if (!SetPaneText(i, strText, FALSE)) {
                    bResult = FALSE;
                    break;
                }
            } else {
                // A pane with id 0 gets a quarter of the screen width; when it is the first pane,
                // it stretches and loses its borders.
                pane.cxText = ::GetSystemMetrics(SM_CXSCREEN) / 4;
                if (i == 0)
                    pane.nStyle |= SBPS_STRETCH | SBPS_NOBORDERS;
            }
        }
        if (hOldFont)
            ::SelectObject(dc.m_hDC, hOldFont);
    }
    UpdateAllPanes(TRUE, TRUE);
    return bResult;
}

int VXStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < static_cast<int>(m_arrPanes.size()); ++i)
        if (m_arrPanes[i].nID == nIDFind)
            return i;
    // When ids repeat, the first matching pane wins; -1 means no pane has the id.
    return -1;
}

UINT VXStatusBar::GetItemID(int nIndex) const
{
    return m_arrPanes[nIndex].nID;
}

void VXStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    // A failed SB_GETRECT yields an empty rectangle instead of leaving the caller's rectangle
    // undefined.
    if (!::SendMessage(m_hWnd, SB_GETRECT, nIndex, reinterpret_cast<LPARAM>(lpRect)))
        ::SetRectEmpty(lpRect);
}

UINT VXStatusBar::GetPaneStyle(int nIndex) const
{
    return m_arrPanes[nIndex].nStyle;
}

void VXStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    VXStatusPane& pane = m_arrPanes[nIndex];
    if (pane.nStyle == nStyle)
        return;
    // The style is stored before the relayout, so UpdateAllPanes sees the new stretch bit.
    if ((pane.nStyle ^ nStyle) & SBPS_STRETCH) {
        pane.nStyle = nStyle;
        UpdateAllPanes(TRUE, FALSE);
    }
    pane.nStyle = nStyle;
    // The text is resent so the control redraws the pane with its new text bits, or with no text
    // once it is disabled.
    pane.nStateFlags |= sbTextPending;
    SetPaneText(nIndex, pane.strText, TRUE);
}

void VXStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    const VXStatusPane& pane = m_arrPanes[nIndex];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

void VXStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    VXStatusPane& pane = m_arrPanes[nIndex];
    pane.nID = nID;
    bool bLayout = false;
    if (pane.nStyle != nStyle) {
        // When the stretch bit changes, the text is not resent here; only the layout below is
        // redone.
        if ((pane.nStyle ^ nStyle) & SBPS_STRETCH) {
            bLayout = true;
        } else {
            pane.nStyle = nStyle;
            pane.nStateFlags |= sbTextPending;
            SetPaneText(nIndex, pane.strText, TRUE);
        }
        pane.nStyle = nStyle;
    }
    if (cxWidth != pane.cxText) {
        // The comparison uses the value before clamping, so passing -5 to a pane of width 0 stores
        // 0 and still relayouts.
        pane.cxText = std::max(cxWidth, 0);
        bLayout = true;
    }
    if (bLayout)
        UpdateAllPanes(TRUE, FALSE);
}

BOOL VXStatusBar::SetPaneWidth(int nIndex, int cxWidth)
{
    // Unlike the other pane setters, this one checks the index and returns FALSE when it is out of
    // range.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_arrPanes.size()))
        return FALSE;
    m_arrPanes[nIndex].cxText = std::max(cxWidth, 0);
    UpdateAllPanes(TRUE, FALSE);
    return TRUE;
}

CString VXStatusBar::GetPaneText(int nIndex) const
{
    return m_arrPanes[nIndex].strText;
}

void VXStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    rString = m_arrPanes[nIndex].strText;
}

BOOL VXStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    ASSERT(m_hWnd != nullptr);
    VXStatusPane& pane = m_arrPanes[nIndex];
    // A call is skipped only when nothing is pending and the text is unchanged; a null pointer
    // counts as equal to empty text.
    if (!(pane.nStateFlags & sbTextPending)) {
        if (lpszNewText == nullptr ? pane.strText.IsEmpty() : pane.strText == lpszNewText)
            return TRUE;
    }
    pane.strText = lpszNewText ? lpszNewText : "";
    if (bUpdate) {
        pane.nStateFlags &= ~sbTextPending;
        // A disabled pane sends null so the control shows nothing, while strText keeps the text
        // for when the pane is enabled again.
        const LPCTSTR lpszShown = (pane.nStyle & SBPS_DISABLED) ? nullptr : static_cast<LPCTSTR>(pane.strText);
        // The index and the masked style share wParam: index 2 with SBPS_POPOUT gives 0x202.
        DefWindowProc(SB_SETTEXT, nIndex | (pane.nStyle & kTextFlagsMask), reinterpret_cast<LPARAM>(lpszShown));
    } else {
        // The stored text waits until an UpdateAllPanes call that updates texts, such as the one
        // in OnPaint, sends it.
        pane.nStateFlags |= sbTextPending;
    }
    return TRUE;
}

void VXStatusBar::UpdateAllPanes(BOOL bUpdateRects, BOOL bUpdateText)
{
    if (bUpdateRects && !m_arrPanes.empty()) {
        CRect rect;
        GetWindowRect(&rect);
        // The window rectangle is moved to the origin so its width is the bar's own.
        rect.OffsetRect(-rect.left, -rect.top);
        CalcInsideRect(rect, TRUE);
        int borders[3] = {0, 0, 0};
        // SB_GETBORDERS fills the horizontal border, the vertical border and the spacing between
        // parts, so borders[0] and borders[2] feed the layout.
        DefWindowProc(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
        std::vector<VXStatusPaneSpan> spans;
        for (const VXStatusPane& pane : m_arrPanes)
            spans.push_back({pane.cxText, (pane.nStyle & SBPS_STRETCH) != 0});
        std::vector<int> edges = VXStatusPaneRightEdges(spans, rect.Width(), borders[0], borders[2]);
        // DefWindowProc sends the parts to the control itself, bypassing this bar's message map.
        DefWindowProc(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    }
    if (bUpdateText) {
        for (int i = 0; i < static_cast<int>(m_arrPanes.size()); ++i)
            if (m_arrPanes[i].nStateFlags & sbTextPending)
                SetPaneText(i, m_arrPanes[i].strText, TRUE);
    }
}

CSize VXStatusBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    // Only a horizontal bar has a size; a vertical one asks for nothing.
    if (!bHorz)
        return CSize(0, 0);
    CClientDC dc(nullptr);
    HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ hOldFont = hFont ? ::SelectObject(dc.m_hDC, hFont) : nullptr;
    TEXTMETRIC tm;
    ::GetTextMetrics(dc.m_hDC, &tm);
    if (hOldFont)
        ::SelectObject(dc.m_hDC, hOldFont);
    int borders[3] = {0, 0, 0};
    DefWindowProc(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    CRect rect(0, 0, 0, 0);
    CalcInsideRect(rect, TRUE);
    // The height is the font height less its internal leading and 1, plus the control's vertical
    // border and the window border on each side. Subtracting the height of the empty inside
    // rectangle adds back what the bar's borders take from it.
    int cy = tm.tmHeight - tm.tmInternalLeading - 1 + borders[1] * 2 + ::GetSystemMetrics(SM_CYBORDER) * 2 -
             rect.Height();
    // The width 32767 spans the frame, and a height set through SB_SETMINHEIGHT acts as a floor.
    return CSize(32767, std::max(cy, m_nMinHeight));
}

void VXStatusBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    ASSERT(bHorz);
    VXControlBar::CalcInsideRect(rect, bHorz, FALSE);
    // Room for the grip is kept only while the parent is not maximised: a scroll bar's width, plus
    // the control's horizontal border, plus two window borders.
    if ((GetStyle() & SBARS_SIZEGRIP) && GetParent() && !GetParent()->IsZoomed()) {
        int borders[3] = {0, 0, 0};
        ::SendMessage(m_hWnd, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
        rect.right -= ::GetSystemMetrics(SM_CXVSCROLL) + borders[0] + ::GetSystemMetrics(SM_CXBORDER) * 2;
    }
}

void VXStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    VXStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_arrPanes.size());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = m_arrPanes[state.m_nIndex].nID;
        // The bar's own command map is tried first; a pane it handles skips the frame's default
        // update.
        if (CWnd::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        // A FALSE second argument leaves panes without a handler enabled.
        state.DoUpdate(pTarget, FALSE);
    }
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

UINT VXStatusBar::IndicatorKey(UINT nID)
{
    switch (nID) {
    case ID_INDICATOR_CAPS:
        return VK_CAPITAL;
    case ID_INDICATOR_NUM:
        return VK_NUMLOCK;
    case ID_INDICATOR_SCRL:
        return VK_SCROLL;
    default:
        return 0;
    }
}

void VXStatusBar::UpdateKeyIndicator(CCmdUI* pCmdUI)
{
    // The low bit of a lock key's state is its toggle: the indicator shows its text only while it is on.
    const UINT nKey = IndicatorKey(pCmdUI->m_nID);
    // With Caps Lock on, GetKeyState's low bit is 1 and the CAP pane is enabled. Panes with any
    // other id come out disabled.
    pCmdUI->Enable(nKey != 0 && (::GetKeyState(static_cast<int>(nKey)) & 1) != 0);
}

void VXStatusBar::DrawItem(LPDRAWITEMSTRUCT)
{
    ASSERT(FALSE);  // a bar with owner-drawn panes draws them itself
}

BOOL VXStatusBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return VXControlBar::OnChildNotify(message, wParam, lParam, pResult);
    ASSERT(pResult == nullptr);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
}

LRESULT VXStatusBar::OnNcHitTest(CPoint)
{
    const LRESULT nHit = Default();
    // Only the grip's bottom-right hit survives, so the frame can be sized from it; every other
    // point is treated as client area.
    return nHit == HTBOTTOMRIGHT ? nHit : HTCLIENT;
}

void VXStatusBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    CRect rect(0, 0, 0, 0);
    VXControlBar::CalcInsideRect(rect, TRUE, FALSE);
    ASSERT(rect.top >= 2);
    lpncsp->rgrc[0].left += rect.left;
    // The client area reaches 2 pixels into the top border, which is why the assert requires at
    // least 2.
    lpncsp->rgrc[0].top += rect.top - 2;
    lpncsp->rgrc[0].right += rect.right;
    lpncsp->rgrc[0].bottom += rect.bottom;
}

void VXStatusBar::OnNcPaint()
{
    EraseNonClient();
}

void VXStatusBar::OnPaint()
{
    // Pending texts are sent before the control paints, so it draws the current ones.
    UpdateAllPanes(FALSE, TRUE);
    Default();
}

void VXStatusBar::OnSize(UINT nType, int cx, int cy)
{
    VXControlBar::OnSize(nType, cx, cy);
    // The parts are recomputed for the new width once the base class has handled the size.
    UpdateAllPanes(TRUE, FALSE);
}

LRESULT VXStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    // Window text maps to the message pane, the first with id 0; without one, setting fails.
    const int nIndex = MessagePaneIndex();
    if (nIndex < 0)
        return FALSE;
    return SetPaneText(nIndex, reinterpret_cast<LPCTSTR>(lParam), TRUE) ? TRUE : FALSE;
}

LRESULT VXStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    const int nMax = static_cast<int>(wParam);
    // A zero-size buffer or a null pointer gets nothing written to it.
    if (nMax == 0 || lParam == 0)
        return 0;
    const int nIndex = MessagePaneIndex();
    CString strText;
    if (nIndex >= 0)
        strText = m_arrPanes[nIndex].strText;
    // The copy is cut to leave room for the terminator: with nMax 5 and "Ready", "Read" is written
    // and 4 is returned.
    const int nLength = std::min(strText.GetLength(), nMax - 1);
    LPTSTR lpszDest = reinterpret_cast<LPTSTR>(lParam);
    std::memcpy(lpszDest, static_cast<LPCTSTR>(strText), nLength * sizeof(TCHAR));
    lpszDest[nLength] = '\0';
    return nLength;
}

LRESULT VXStatusBar::OnGetTextLength(WPARAM, LPARAM)
{
    const int nIndex = MessagePaneIndex();
    return nIndex < 0 ? 0 : m_arrPanes[nIndex].strText.GetLength();
}

LRESULT VXStatusBar::OnSetMinHeight(WPARAM wParam, LPARAM)
{
    // The control applies the height first; the value is also kept for CalcFixedLayout.
    const LRESULT lResult = Default();
    m_nMinHeight = static_cast<int>(wParam);
    return lResult;
}

void VXStatusCmdUI::Enable(BOOL bOn)
{
    // Setting m_bEnableChanged tells CCmdUI the handler did set the enabled state.
    m_bEnableChanged = TRUE;
    VXStatusBar* pBar = static_cast<VXStatusBar*>(m_pOther);
    ASSERT(pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(VXStatusBar)) && m_nIndex < m_nIndexMax);
    // SetPaneStyle returns at once when clearing or setting SBPS_DISABLED leaves the style
    // unchanged.
    const UINT nStyle = pBar->GetPaneStyle(m_nIndex) & ~SBPS_DISABLED;
    pBar->SetPaneStyle(m_nIndex, bOn ? nStyle : nStyle | SBPS_DISABLED);
}

void VXStatusCmdUI::SetCheck(int nCheck)
{
    VXStatusBar* pBar = static_cast<VXStatusBar*>(m_pOther);
    ASSERT(pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(VXStatusBar)) && m_nIndex < m_nIndexMax);
    const UINT nStyle = pBar->GetPaneStyle(m_nIndex) & ~SBPS_POPOUT;
    // A check is shown as a popped-out pane; unchecking clears SBPS_POPOUT.
    pBar->SetPaneStyle(m_nIndex, nCheck ? nStyle | SBPS_POPOUT : nStyle);
}

void VXStatusCmdUI::SetText(LPCTSTR lpszText)
{
    VXStatusBar* pBar = static_cast<VXStatusBar*>(m_pOther);
    ASSERT(pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(VXStatusBar)) && m_nIndex < m_nIndexMax);
    // The text is sent at once, not left pending.
    pBar->SetPaneText(m_nIndex, lpszText, TRUE);
}
