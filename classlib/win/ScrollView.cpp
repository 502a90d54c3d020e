// CScrollView: a view with a logical size larger than its window; the scroll positions live in the
// scroll bars that GetScrollBarCtrl names (the view's own when it names none).
#include "classlib/win/DocView.h"

#include "classlib/win/Controls.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {
// Logical to device units of the mapping mode (MM_TEXT: the same).
CSize LogicalToDevice(int nMapMode, SIZE size)
{
    // In MM_TEXT one logical unit is one pixel, so no device context is needed.
    if (nMapMode == MM_TEXT)
        return CSize(size);
    HDC hDC = ::GetDC(NULL);
    int nOld = ::SetMapMode(hDC, nMapMode);
    POINT pt = {size.cx, size.cy};
    ::LPtoDP(hDC, &pt, 1);
    POINT ptOrigin = {0, 0};
    ::LPtoDP(hDC, &ptOrigin, 1);
    ::SetMapMode(hDC, nOld);
    ::ReleaseDC(NULL, hDC);
    // The converted origin is subtracted, and the absolute value keeps sizes positive in mapping
    // modes whose y axis points up.
    return CSize(std::abs(pt.x - ptOrigin.x), std::abs(pt.y - ptOrigin.y));
}
}  // namespace

CScrollView::CScrollView()
    : m_nMapMode(MM_TEXT), m_totalLog(0, 0), m_totalDev(0, 0), m_pageDev(0, 0), m_lineDev(0, 0)
{
}

// sizeTotal must not be negative. Sizes are kept in device units, so every later scroll works in
// pixels.
void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    ASSERT(sizeTotal.cx >= 0 && sizeTotal.cy >= 0);
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = LogicalToDevice(nMapMode, sizeTotal);
    m_pageDev = LogicalToDevice(nMapMode, sizePage);
    m_lineDev = LogicalToDevice(nMapMode, sizeLine);
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = std::max(1L, (long)m_pageDev.cx / 10);
    if (m_lineDev.cy == 0)
        m_lineDev.cy = std::max(1L, (long)m_pageDev.cy / 10);
    // Before the window exists there are no bars to set; OnSize updates them once the totals are
    // nonzero.
    if (m_hWnd)
        UpdateBars();
}

CPoint CScrollView::GetScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

// Scroll positions are read back from the bars, so they are device units measured from the
// top-left of the whole view.
void CScrollView::UpdateBars()
{
    CRect rectClient;
    GetClientRect(&rectClient);
    CPoint ptOld = GetScrollPosition();
    CPoint ptNew = ptOld;
    const int nBars[2] = {SB_HORZ, SB_VERT};
    const LONG nTotal[2] = {m_totalDev.cx, m_totalDev.cy};
    const LONG nClient[2] = {rectClient.Width(), rectClient.Height()};
    for (int i = 0; i < 2; ++i) {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_PAGE | SIF_RANGE | SIF_POS;
        // Example: a total of 1000 in a 300-pixel client gives nMax 999 and nPage 300, so the
        // position runs from 0 to 700. When the total fits, the range, page and position are all
        // 0.
        LONG nMaxPos = std::max(0L, (long)(nTotal[i] - nClient[i]));
        LONG& rPos = i == 0 ? ptNew.x : ptNew.y;
        rPos = std::min(std::max(0L, (long)rPos), (long)nMaxPos);
        info.nMin = 0;
        info.nMax = nTotal[i] > nClient[i] ? nTotal[i] - 1 : 0;
        info.nPage = nTotal[i] > nClient[i] ? (UINT)nClient[i] : 0;
        info.nPos = rPos;
        SetScrollInfo(nBars[i], &info, TRUE);
        // A view that scrolls with a shared bar shows no bar of its own, also when it showed one before
        // the bar was shared (a view sized while it is created).
        const BOOL bOwnBar = GetScrollBarCtrl(nBars[i]) == nullptr;
        if (bOwnBar || (GetStyle() & (i == 0 ? WS_HSCROLL : WS_VSCROLL)) != 0)
            ShowScrollBar(nBars[i], bOwnBar && nTotal[i] > nClient[i]);
    }
    // If clamping moved the position, for instance after the window grew, the content is shifted
    // to match.
    if (ptNew != ptOld)
        ScrollWindow(ptOld.x - ptNew.x, ptOld.y - ptNew.y);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(m_nMapMode);
    if (!pDC->IsPrinting()) {
        CPoint pt = GetScrollPosition();
        // The negated scroll position as viewport origin lets drawing use document coordinates.
        // Printing gets no offset.
        pDC->SetViewportOrg(-pt.x, -pt.y);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    CView::CalcWindowRect(lpClientRect, nAdjustType);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // Until SetScrollSizes has given a total, resizing leaves the bars alone.
    if (m_totalDev.cx || m_totalDev.cy)
        UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Another scroll bar of the same parent is none of this view's business.
    if (pScrollBar && pScrollBar != GetScrollBarCtrl(SB_HORZ))
        return;
    // Packs the horizontal code in the low byte. 0xFF matches no case in OnScroll's switch, so the
    // vertical axis is left unchanged.
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar && pScrollBar != GetScrollBarCtrl(SB_VERT))
        return;
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    CPoint pt = GetScrollPosition();
    CPoint ptOrig = pt;
    auto step = [&](UINT nCode, LONG& rPos, LONG nLine, LONG nPage, int nBar) {
        switch (nCode) {
        case SB_TOP:
            rPos = 0;
            break;
        case SB_BOTTOM:
            // Half of LONG_MAX lies past any end, and OnScrollBy clamps it. The arithmetic there
            // stays clear of overflow.
            rPos = LONG_MAX / 2;
            break;
        case SB_LINEUP:
            rPos -= nLine;
            break;
        case SB_LINEDOWN:
            rPos += nLine;
            break;
        case SB_PAGEUP:
            rPos -= nPage;
            break;
        case SB_PAGEDOWN:
            rPos += nPage;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The 32-bit track position when it agrees with the message's 16 bits.
            SCROLLINFO info = {};
            info.cbSize = sizeof info;
            // Scroll messages carry only 16 bits. Example: a track position of 70000 arrives as
            // 4464; since the low 16 bits agree, 70000 is used.
            if (GetScrollInfo(nBar, &info, SIF_TRACKPOS) && (info.nTrackPos & 0xFFFF) == (int)(nPos & 0xFFFF))
                rPos = info.nTrackPos;
            else
                rPos = (LONG)nPos;
            break;
        }
        default:
            break;
        }
    };
    step(LOBYTE(nScrollCode), pt.x, m_lineDev.cx, m_pageDev.cx, SB_HORZ);
    step(HIBYTE(nScrollCode), pt.y, m_lineDev.cy, m_pageDev.cy, SB_VERT);
    // With bDoScroll FALSE, this only reports whether the position would change.
    return OnScrollBy(CSize(pt.x - ptOrig.x, pt.y - ptOrig.y), bDoScroll);
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    // The wheel scrolls the view down and up, or across when only its width exceeds the window.
    const bool bVert = m_totalDev.cy > rectClient.Height();
    const bool bHorz = m_totalDev.cx > rectClient.Width();
    if (!bVert && !bHorz)
        return FALSE;
    // The default of 3 stays if the system query fails.
    UINT nLines = 3;
    ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0);
    const LONG nLine = bVert ? m_lineDev.cy : m_lineDev.cx;
    const LONG nPage = bVert ? m_pageDev.cy : m_pageDev.cx;
    // A page-scroll setting moves one page per notch; otherwise the lines times the line size,
    // capped at one page.
    LONG nScroll = nLines == WHEEL_PAGESCROLL ? nPage : std::min((LONG)nLines * nLine, nPage);
    // Example: 3 lines of 20 pixels give 60, and one notch up (zDelta +120) scrolls by -60,
    // towards the top.
    nScroll = ::MulDiv(-zDelta, nScroll, WHEEL_DELTA);
    return OnScrollBy(bVert ? CSize(0, nScroll) : CSize(nScroll, 0), TRUE);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    CPoint pt = GetScrollPosition();
    CPoint ptOrig = pt;
    // Each axis is clamped between 0 and the total minus the client size, the same limit
    // UpdateBars uses.
    pt.x = std::min(std::max(0L, (long)(pt.x + sizeScroll.cx)), std::max(0L, (long)(m_totalDev.cx - rectClient.Width())));
    pt.y = std::min(std::max(0L, (long)(pt.y + sizeScroll.cy)), std::max(0L, (long)(m_totalDev.cy - rectClient.Height())));
    if (pt == ptOrig)
        return FALSE;
    if (bDoScroll) {
        // The content moves by old minus new. Only the bars whose position changed are updated.
        ScrollWindow(ptOrig.x - pt.x, ptOrig.y - pt.y);
        if (pt.x != ptOrig.x)
            SetScrollPos(SB_HORZ, pt.x);
        if (pt.y != ptOrig.y)
            SetScrollPos(SB_VERT, pt.y);
    }
    return TRUE;
}

// LogicalToDevice takes absolute values, so in a y-up mapping mode a negative logical y becomes a
// downward offset.
void CScrollView::ScrollToPosition(POINT pt)
{
    CSize sizeDev = LogicalToDevice(m_nMapMode, CSize(pt.x, pt.y));
    CPoint ptNow = GetScrollPosition();
    OnScrollBy(CSize(sizeDev.cx - ptNow.x, sizeDev.cy - ptNow.y), TRUE);
}
