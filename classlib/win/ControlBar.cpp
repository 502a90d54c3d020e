// CControlBar: registration with its frame, the slice it takes in WM_SIZEPARENT, delayed show and
// hide, idle command-UI updates, borders, and the start of a drag on a dockable bar.
#include "classlib/win/ControlBar.h"

#include "classlib/win/DockContext.h"
#include "classlib/win/DockState.h"
#include "classlib/win/Gdi.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

CControlBar::CControlBar()
    : m_dwStyle(0), m_dwDockStyle(0), m_pDockSite(nullptr), m_pDockBar(nullptr), m_pDockContext(nullptr),
      m_nMRUWidth(32767), m_cxLeftBorder(6), m_cxRightBorder(6), m_cyTopBorder(1), m_cyBottomBorder(1),
      m_cxDefaultGap(2), m_bAutoDelete(FALSE), m_nStateFlags(0), m_nCount(0), m_pData(nullptr)
{
}

CControlBar::~CControlBar()
{
    // The window is destroyed first, so the bar leaves its dock bar while both windows still
    // exist.
    DestroyWindow();
    // m_pDockSite is still set only when OnDestroy has not cleared it, so in that case the frame
    // is told here.
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    delete m_pDockContext;  // takes the bar out of its dock bar
    m_pDockContext = nullptr;
    // m_pData comes from calloc in AllocElements, so it is released with free.
    free(m_pData);
}

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr) {
        // Without a class name, the control-bar window class is registered on demand and used.
        VERIFY(AfxEndDeferRegisterClass(AFX_WNDCONTROLBAR_REG));
        cs.lpszClass = AFX_WNDCONTROLBAR;
    }
    // The style word keeps only the system's bits; the CBRS_ bits live in m_dwStyle.
    m_dwStyle |= (cs.style & CBRS_ALL);
    cs.style &= ~CBRS_ALL;
    // WS_CLIPSIBLINGS stops the bar from painting over overlapping sibling windows.
    cs.style |= WS_CLIPSIBLINGS;
    return TRUE;
}

BOOL CControlBar::DestroyWindow()
{
    // Only a bar held by a dock bar, that is not itself a dock bar and whose dock bar window still
    // exists, is taken out of the rows before destruction.
    if (m_hWnd && m_pDockBar && !IsDockBar() && m_pDockBar->m_hWnd)
        m_pDockBar->RemoveControlBar(this);
    return CWnd::DestroyWindow();
}

void CControlBar::PostNcDestroy()
{
    // A bar with m_bAutoDelete frees itself once its window is gone, so such a bar must live on
    // the heap.
    if (m_bAutoDelete)
        delete this;
}

int CControlBar::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // A bar belongs to the frame it is created in: the frame lists it and lays it out.
    CWnd* pParent = GetParent();
    // The direct parent is used when it is a frame; otherwise the nearest parent frame is used.
    CFrameWnd* pFrame = pParent && pParent->IsFrameWnd() ? reinterpret_cast<CFrameWnd*>(pParent) : GetParentFrame();
    if (pFrame) {
        m_pDockSite = pFrame;
        pFrame->AddControlBar(this);
    }
    EnableToolTipsForStyle();
    return 0;
}

void CControlBar::OnDestroy()
{
    if (m_pDockSite) {
        m_pDockSite->RemoveControlBar(this);
        // The frame lays itself out again later, without this bar.
        m_pDockSite->DelayRecalcLayout();
        m_pDockSite = nullptr;
    }
    CWnd::OnDestroy();
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    if (m_dwStyle == dwStyle)
        return;
    DWORD dwOld = m_dwStyle;
    m_dwStyle = dwStyle;
    // Only a change in the border bits needs a repaint, and only a change in the alignment bits
    // needs the frame laid out again.
    if ((dwOld & CBRS_BORDER_ANY) != (dwStyle & CBRS_BORDER_ANY) && m_hWnd)
        Invalidate();
    if (m_pDockSite && (dwOld & CBRS_ALIGN_ANY) != (dwStyle & CBRS_ALIGN_ANY))
        m_pDockSite->DelayRecalcLayout();
    EnableToolTipsForStyle();
    // OnBarStyleChange runs after m_dwStyle already holds the new style, with the old style passed
    // alongside.
    OnBarStyleChange(dwOld, dwStyle);
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    // Only alignment bits and CBRS_FLOAT_MULTI are accepted.
    ASSERT((dwDockStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI)) == 0);
    m_dwDockStyle = dwDockStyle;
    // The dock context is created once and kept until the destructor deletes it.
    if (!m_pDockContext)
        m_pDockContext = new CDockContext(this);
    // A bar with no owner takes its parent as owner.
    if (m_hWndOwner == NULL)
        m_hWndOwner = ::GetParent(m_hWnd);
}

BOOL CControlBar::IsFloating() const
{
    // A bar floats when the dock bar holding it sits inside a floating frame.
    return m_pDockBar && m_pDockBar->m_bFloating;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    CFrameWnd* pFrame = GetParentFrame();
    return pFrame ? pFrame : m_pDockSite;
}

BOOL CControlBar::AllocElements(int nElements, int cbElement)
{
    void* pData = nullptr;
    // A count of zero or less leaves the block null. The old block is freed only after the new one
    // exists, so on failure the old elements and count stay.
    if (nElements > 0) {
        pData = calloc((size_t)nElements, (size_t)cbElement);
        if (!pData)
            return FALSE;
    }
    free(m_pData);
    m_pData = pData;
    m_nCount = nElements;
    return TRUE;
}

// ---- visibility ----

BOOL CControlBar::IsVisible() const
{
    // A pending hide or show wins over WS_VISIBLE, so layout treats the bar as already shown or
    // hidden before CommitDelayedShow applies the change.
    if (m_nStateFlags & delayHide)
        return FALSE;
    if (m_nStateFlags & delayShow)
        return TRUE;
    return (GetStyle() & WS_VISIBLE) != 0;
}

void CControlBar::DelayShow(BOOL bShow)
{
    // A request that matches the current visibility clears any pending change and sets none.
    m_nStateFlags &= ~(delayHide | delayShow);
    BOOL bVisible = (GetStyle() & WS_VISIBLE) != 0;
    if (bShow && !bVisible)
        m_nStateFlags |= delayShow;
    else if (!bShow && bVisible)
        m_nStateFlags |= delayHide;
}

BOOL CControlBar::CommitDelayedShow()
{
    // Both flags are cleared before the window is checked, so a pending change is dropped when
    // there is no window.
    UINT nFlags = m_nStateFlags & (delayHide | delayShow);
    m_nStateFlags &= ~(delayHide | delayShow);
    if (!nFlags || !m_hWnd)
        return FALSE;
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                   SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE |
                       ((nFlags & delayShow) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    return TRUE;
}

// ---- layout ----

void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    DWORD dwStyle = m_dwStyle;
    // Each CBRS_BORDER_ side takes twice the system border width.
    const int cxBorder = ::GetSystemMetrics(SM_CXBORDER);
    const int cyBorder = ::GetSystemMetrics(SM_CYBORDER);
    if (dwStyle & CBRS_BORDER_LEFT)
        rect.left += cxBorder * 2;
    if (dwStyle & CBRS_BORDER_TOP)
        rect.top += cyBorder * 2;
    if (dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= cxBorder * 2;
    if (dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= cyBorder * 2;
    if (bHorz) {
        rect.left += m_cxLeftBorder;
        rect.top += m_cyTopBorder;
        rect.right -= m_cxRightBorder;
        rect.bottom -= m_cyBottomBorder;
    } else {
        rect.left += m_cyTopBorder;
        rect.top += m_cxLeftBorder;
        rect.right -= m_cyBottomBorder;
        rect.bottom -= m_cxRightBorder;
    }
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size;
    // A stretched bar asks for 32767 along its length.
    size.cx = (bStretch && bHorz ? 32767 : 0);
    size.cy = (bStretch && !bHorz ? 32767 : 0);
    // Room for the borders around an empty inside.
    CRect rect(0, 0, 0, 0);
    CalcInsideRect(rect, bHorz);
    // Shrinking an empty rect leaves it with negative size, so negating it gives the border
    // overhead. With margins 6,1,6,1, a one-pixel system border and CBRS_BORDER_TOP, an
    // unstretched horizontal bar gets 12 by 4.
    if (!bStretch || !bHorz)
        size.cx = -rect.Width();
    if (!bStretch || bHorz)
        size.cy = -rect.Height();
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD nMode)
{
    // nLength is ignored; only the stretch and horizontal bits choose the fixed layout.
    return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZ) != 0);
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* lpLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // A pending show or hide is applied only when hDWP is set, that is when windows are to be
    // moved.
    if (lpLayout->hDWP)
        CommitDelayedShow();
    // Hidden bars and bars with no alignment take no space.
    if (!IsVisible() || !(m_dwStyle & CBRS_ALIGN_ANY))
        return 0;

    CRect rect(lpLayout->rect);
    CSize sizeAvail = rect.Size();
    DWORD dwMode = lpLayout->bStretch ? LM_STRETCH : 0;
    if (m_dwStyle & CBRS_ORIENT_HORZ)
        dwMode |= LM_HORZ | LM_HORZDOCK;
    else
        dwMode |= LM_VERTDOCK;
    CSize size = CalcDynamicLayout(-1, dwMode);
    // The wanted size is clamped to the space left and then to zero, so a stretched bar's 32767
    // becomes the full available width.
    size.cx = std::min(size.cx, sizeAvail.cx);
    size.cy = std::min(size.cy, sizeAvail.cy);
    if (size.cx < 0)
        size.cx = 0;
    if (size.cy < 0)
        size.cy = 0;

    // A horizontal bar adds its height to the total and takes a strip from the top or bottom of
    // the remaining rect. A vertical bar does the same with its width. In a 0..100 space, a
    // 26-high bottom bar gets top 74, and the rect loses 26 at the bottom.
    if (m_dwStyle & CBRS_ORIENT_HORZ) {
        lpLayout->sizeTotal.cy += size.cy;
        lpLayout->sizeTotal.cx = std::max(lpLayout->sizeTotal.cx, size.cx);
        if (m_dwStyle & CBRS_ALIGN_TOP) {
            lpLayout->rect.top += size.cy;
        } else {
            rect.top = rect.bottom - size.cy;
            lpLayout->rect.bottom -= size.cy;
        }
    } else {
        lpLayout->sizeTotal.cx += size.cx;
        lpLayout->sizeTotal.cy = std::max(lpLayout->sizeTotal.cy, size.cy);
        if (m_dwStyle & CBRS_ALIGN_LEFT) {
            lpLayout->rect.left += size.cx;
        } else {
            rect.left = rect.right - size.cx;
            lpLayout->rect.right -= size.cx;
        }
    }
    // rect now holds the bar's own slice, sized to the clamped width and height.
    rect.right = rect.left + size.cx;
    rect.bottom = rect.top + size.cy;
    if (lpLayout->hDWP)
        AfxRepositionWindow(lpLayout, m_hWnd, &rect);
    return 0;
}

// ---- idle updates ----

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // WS_VISIBLE is read directly, so a bar waiting on a delayed show is not updated yet.
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    CWnd* pOwner = GetOwner();
    // Commands are routed through the owner when it is a frame, otherwise through the parent
    // frame; wParam passes on the disable-if-no-handler choice.
    CFrameWnd* pTarget = pOwner && pOwner->IsFrameWnd() ? reinterpret_cast<CFrameWnd*>(pOwner) : GetParentFrame();
    if (pTarget)
        OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}

// ---- painting ----

void CControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    DWORD dwStyle = m_dwStyle;
    if (!(dwStyle & CBRS_BORDER_ANY))
        return;
    COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF clrHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const int cx = rect.Width();
    const int cy = rect.Height();
    // Each border is a shadow line and a highlight line, two pixels taken off rect so callers draw
    // inside them; cx and cy are measured before any edge is drawn.
    if (dwStyle & CBRS_BORDER_TOP) {
        pDC->FillSolidRect(rect.left, rect.top, cx, 1, clrShadow);
        pDC->FillSolidRect(rect.left, rect.top + 1, cx, 1, clrHilite);
        rect.top += 2;
    }
    if (dwStyle & CBRS_BORDER_BOTTOM) {
        pDC->FillSolidRect(rect.left, rect.bottom - 2, cx, 1, clrShadow);
        pDC->FillSolidRect(rect.left, rect.bottom - 1, cx, 1, clrHilite);
        rect.bottom -= 2;
    }
    if (dwStyle & CBRS_BORDER_LEFT) {
        pDC->FillSolidRect(rect.left, rect.top, 1, cy, clrShadow);
        pDC->FillSolidRect(rect.left + 1, rect.top, 1, cy, clrHilite);
        rect.left += 2;
    }
    if (dwStyle & CBRS_BORDER_RIGHT) {
        pDC->FillSolidRect(rect.right - 2, rect.top, 1, cy, clrShadow);
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, cy, clrHilite);
        rect.right -= 2;
    }
}

void CControlBar::DoPaint(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    // The base paints only the borders; derived bars override DoPaint to draw their contents.
    DrawBorders(pDC, rect);
}

void CControlBar::OnPaint()
{
    CPaintDC dc(this);
    DoPaint(&dc);
}

BOOL CControlBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    // The whole client area is filled with the button face colour, and TRUE tells Windows the
    // background is erased.
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

int CControlBar::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;  // clicking a bar leaves the focus where it was
}

// ---- docking by mouse ----

void CControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press away from any tool (hit test -1) on a bar held by a dock bar with a dock context
    // starts a drag, with the point in screen coordinates; a press on a tool gets the normal
    // handling.
    if (m_pDockBar && m_pDockContext && OnToolHitTest(point, nullptr) == -1) {
        ClientToScreen(&point);
        m_pDockContext->StartDrag(point);
        return;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pDockBar && m_pDockContext && OnToolHitTest(point, nullptr) == -1) {
        // A double click away from any tool switches the bar between docked and floating.
        m_pDockContext->ToggleDocking();
        return;
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

// ---- saved layout ----

void CControlBar::GetBarInfo(CControlBarInfo* pInfo)
{
    ASSERT(pInfo != nullptr);
    pInfo->m_nBarID = (UINT)GetDlgCtrlID();
    pInfo->m_pBar = this;
    pInfo->m_bVisible = IsVisible();
    pInfo->m_nMRUWidth = m_nMRUWidth;
    // The position and the dock context's remembered places are saved only for a bar in a dock
    // bar, with the position relative to that dock bar.
    if (m_pDockBar) {
        CRect rect;
        GetWindowRect(&rect);
        m_pDockBar->ScreenToClient(&rect);
        pInfo->m_pointPos = rect.TopLeft();
        ASSERT(m_pDockContext != nullptr);
        pInfo->m_bDocking = TRUE;
        pInfo->m_uMRUDockID = m_pDockContext->m_uMRUDockID;
        pInfo->m_rectMRUDockPos = m_pDockContext->m_rectMRUDockPos;
        pInfo->m_dwMRUFloatStyle = m_pDockContext->m_dwMRUFloatStyle;
        pInfo->m_ptMRUFloatPos = m_pDockContext->m_ptMRUFloatPos;
    }
}

void CControlBar::SetBarInfo(CControlBarInfo* pInfo, CFrameWnd*)
{
    ASSERT(pInfo != nullptr);
    m_nMRUWidth = pInfo->m_nMRUWidth;
    if (pInfo->m_bDocking) {
        ASSERT(m_pDockContext != nullptr);
        if (m_pDockContext) {
            m_pDockContext->m_uMRUDockID = pInfo->m_uMRUDockID;
            m_pDockContext->m_rectMRUDockPos = pInfo->m_rectMRUDockPos;
            m_pDockContext->m_dwMRUFloatStyle = pInfo->m_dwMRUFloatStyle;
            m_pDockContext->m_ptMRUFloatPos = pInfo->m_ptMRUFloatPos;
        }
    }
    // Visibility is always applied; the position is applied only when the bar is in a dock bar and
    // the saved x is not -1.
    UINT nFlags = SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER | (pInfo->m_bVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    if (!m_pDockBar || pInfo->m_pointPos.x == -1)
        nFlags |= SWP_NOMOVE;
    SetWindowPos(nullptr, pInfo->m_pointPos.x, pInfo->m_pointPos.y, 0, 0, nFlags);
}
