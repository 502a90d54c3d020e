// CSplitterWnd: static panes in rows and columns, their sizes from the ideal sizes with the last row and
// column taking what is left, and the splitter bars between them.
#include "classlib/win/Splitter.h"

#include "classlib/win/DocView.h"

#include <algorithm>

// The message map below sends sizing, painting, mouse and cursor messages to the handlers that lay
// out the panes and drag the bars.
IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace {
// Sizes of the panes along one axis: each takes its ideal size while room is left, the last the rest.
void LayoutRowCol(CSplitterWnd::CRowColInfo* pInfo, int nCount, int nTotal, int nGap)
{
    // Room for the panes is the total less one gap between each pair: a width of 300 with 3
    // columns and gaps of 7 leaves 300 - 14 = 286, and it turns negative when the window is
    // narrower than its gaps.
    int nLeft = nTotal - nGap * (nCount - 1);
    for (int i = 0; i < nCount; ++i) {
        // The last pane takes whatever is left, so panes and gaps fill the axis exactly. With 286
        // left and ideals of 100 and 100, the sizes are 100, 100 and 86; with ideals of 200 and
        // 200 they are 200, 86 and 0. nMinSize plays no part here.
        if (i == nCount - 1) {
            pInfo[i].nCurSize = std::max(0, nLeft);
        } else {
            int nSize = std::min(pInfo[i].nIdealSize, std::max(0, nLeft));
            pInfo[i].nCurSize = nSize;
            nLeft -= nSize;
        }
    }
}
}  // namespace

// Gaps start at 7 pixels, there is no grid until CreateStatic, and -1 in both tracking fields
// means no bar is being dragged.
CSplitterWnd::CSplitterWnd()
    : m_cxSplitterGap(7), m_cySplitterGap(7), m_nRows(0), m_nCols(0), m_pRowInfo(nullptr), m_pColInfo(nullptr),
      m_nTrackCol(-1), m_nTrackRow(-1)
{
}

CSplitterWnd::~CSplitterWnd()
{
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    ASSERT(pParentWnd != nullptr);
    // The limit of 16 matches the row * 16 + col pane IDs: a seventeenth column would give the
    // same ID as the first pane of the next row.
    ASSERT(nRows >= 1 && nRows <= 16 && nCols >= 1 && nCols <= 16);
    if (nRows < 1 || nRows > 16 || nCols < 1 || nCols > 16)
        return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    // Freeing the old arrays first lets CreateStatic run again without leaking. Every size starts
    // at zero, so a row or column that gets no CreateView or SetRowInfo stays at 0, unless it is
    // the last one.
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
    m_pRowInfo = new CRowColInfo[nRows];
    m_pColInfo = new CRowColInfo[nCols];
    for (int i = 0; i < nRows; ++i)
        m_pRowInfo[i] = {0, 0, 0};
    for (int i = 0; i < nCols; ++i)
        m_pColInfo[i] = {0, 0, 0};
    CRect rect;
    // The splitter starts out covering the whole client area of its parent.
    pParentWnd->GetClientRect(&rect);
    // COLOR_BTNFACE + 1 is how a system colour is passed as a class brush. WS_CLIPCHILDREN keeps
    // the painting of the bars off the panes.
    return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1)), NULL,
                    dwStyle | WS_CHILD | WS_CLIPCHILDREN, rect, pParentWnd, nID);
}

int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    ASSERT(row >= 0 && row < m_nRows && col >= 0 && col < m_nCols);
    // Row 1, column 2 gives AFX_IDW_PANE_FIRST + 18. IsChildPane reverses this with / 16 and % 16.
    return AFX_IDW_PANE_FIRST + row * 16 + col;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    // Panes are found by their control ID among the splitter's children, so no pane pointers are
    // stored. The result is null for a cell that has no view yet.
    HWND hPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
    return hPane ? CWnd::FromHandle(hPane) : nullptr;
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    // Only direct children of the splitter can be panes.
    if (!pWnd || ::GetParent(pWnd->m_hWnd) != m_hWnd)
        return FALSE;
    int nID = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    // An offset of 18 decodes to row 1, column 2. It is rejected when there are only 2 columns,
    // and any ID below the pane range is rejected as well.
    if (nID < 0 || nID / 16 >= m_nRows || nID % 16 >= m_nCols)
        return FALSE;
    if (pRow)
        *pRow = nID / 16;
    if (pCol)
        *pCol = nID % 16;
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    // A cell holds one view; a second CreateView for it fails before anything is changed.
    if (GetPane(row, col)) {
        TRACE("Error: CreateView - pane already exists for row %d, col %d.\n", row, col);
        return FALSE;
    }
    // The ideal sizes are set per column and per row, so a later view in the same column
    // overwrites this width.
    m_pColInfo[col].nIdealSize = sizeInit.cx;
    m_pRowInfo[row].nIdealSize = sizeInit.cy;
    CObject* pObject = pViewClass->CreateObject();
    // The runtime class may create something that is not a window. That object is deleted here,
    // because nothing else holds it.
    auto* pWnd = dynamic_cast<CWnd*>(pObject);
    if (!pWnd) {
        TRACE("Warning: Dynamic create of view type %s failed.\n", pViewClass->m_lpszClassName);
        delete pObject;
        return FALSE;
    }
    // Working on a copy leaves the caller's context unchanged when m_pNewViewClass is set.
    CCreateContext context;
    if (pContext)
        context = *pContext;
    context.m_pNewViewClass = pViewClass;
    // The ID is what lets GetPane and IsChildPane find the view later. The context goes with the
    // creation of the view.
    if (!pWnd->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, sizeInit.cx, sizeInit.cy), this,
                      (UINT)IdFromRowCol(row, col), &context)) {
        TRACE("Warning: couldn't create client pane for splitter.\n");
        return FALSE;  // the view deleted itself
    }
    // The new pane is moved into its cell right away.
    RecalcLayout();
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    cyCur = m_pRowInfo[row].nCurSize;
    cyMin = m_pRowInfo[row].nMinSize;
}

// Neither setter lays out again, so the caller must call RecalcLayout to see the change. The
// minimum is enforced only while a bar is dragged.
void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    m_pRowInfo[row].nIdealSize = cyIdeal;
    m_pRowInfo[row].nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    cxCur = m_pColInfo[col].nCurSize;
    cxMin = m_pColInfo[col].nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    m_pColInfo[col].nIdealSize = cxIdeal;
    m_pColInfo[col].nMinSize = cxMin;
}

void CSplitterWnd::RecalcLayout()
{
    CRect rectClient;
    GetClientRect(&rectClient);
    LayoutRowCol(m_pColInfo, m_nCols, rectClient.Width(), m_cxSplitterGap);
    LayoutRowCol(m_pRowInfo, m_nRows, rectClient.Height(), m_cySplitterGap);
    // Deferred positioning moves all the panes in one step, and the pane count is its size hint.
    HDWP hDWP = ::BeginDeferWindowPos(m_nRows * m_nCols);
    int y = 0;
    for (int row = 0; row < m_nRows; ++row) {
        int x = 0;
        for (int col = 0; col < m_nCols; ++col) {
            CWnd* pPane = GetPane(row, col);
            // Once DeferWindowPos fails, hDWP is null and the remaining panes are not moved. x and
            // y still advance, though.
            if (pPane && hDWP) {
                CRect rect(x, y, x + m_pColInfo[col].nCurSize, y + m_pRowInfo[row].nCurSize);
                // CalcWindowRect lets a pane enlarge the rectangle for its non-client parts, so
                // that its client area fills the cell.
                pPane->CalcWindowRect(&rect);
                hDWP = ::DeferWindowPos(hDWP, pPane->m_hWnd, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                        SWP_NOZORDER | SWP_NOACTIVATE);
            }
            // Positions advance even past cells that have no pane, so later cells keep their
            // places.
            x += m_pColInfo[col].nCurSize + m_cxSplitterGap;
        }
        y += m_pRowInfo[row].nCurSize + m_cySplitterGap;
    }
    if (!hDWP || !::EndDeferWindowPos(hDWP))
        TRACE("Warning: DeferWindowPos failed - low system resources.\n");
    // The bars have moved, so the splitter is repainted.
    Invalidate();
}

// The bar after column i covers [x, x + gap). With column 0 at 100 wide and a gap of 7, x from 100
// to 106 returns 0 and 107 does not. The last column has no bar after it.
int CSplitterWnd::HitTestColumnBar(CPoint pt) const
{
    int x = 0;
    for (int col = 0; col < m_nCols - 1; ++col) {
        x += m_pColInfo[col].nCurSize;
        if (pt.x >= x && pt.x < x + m_cxSplitterGap)
            return col;
        x += m_cxSplitterGap;
    }
    return -1;
}

int CSplitterWnd::HitTestRowBar(CPoint pt) const
{
    int y = 0;
    for (int row = 0; row < m_nRows - 1; ++row) {
        y += m_pRowInfo[row].nCurSize;
        if (pt.y >= y && pt.y < y + m_cySplitterGap)
            return row;
        y += m_cySplitterGap;
    }
    return -1;
}

// The row and column are filled in only when the frame's active view is one of this splitter's
// panes; otherwise the result is null.
CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CFrameWnd* pFrame = GetParentFrame();
    CWnd* pView = pFrame ? reinterpret_cast<CWnd*>(pFrame->GetActiveView()) : nullptr;
    if (!pView || !IsChildPane(pView, pRow, pCol))
        pView = nullptr;
    return pView;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    // An explicit pWnd takes precedence over the row and column.
    CWnd* pPane = pWnd ? pWnd : GetPane(row, col);
    auto* pView = dynamic_cast<CView*>(pPane);
    CFrameWnd* pFrame = GetParentFrame();
    // Views are activated through their frame, so the frame records the active view; any other
    // window just gets the focus.
    if (pView && pFrame)
        pFrame->SetActiveView(pView);
    else if (pPane)
        pPane->SetFocus();
}

void CSplitterWnd::OnSize(UINT nType, int, int)
{
    // Layout is skipped while the window is minimized and before CreateStatic, when the info
    // arrays are still null.
    if (nType != SIZE_MINIMIZED && m_nRows > 0)
        RecalcLayout();
}

void CSplitterWnd::OnPaint()
{
    // Bars are painted across the full client width or height, and the panes are left out by
    // WS_CLIPCHILDREN.
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    COLORREF clrFace = ::GetSysColor(COLOR_BTNFACE);
    int x = 0;
    for (int col = 0; col < m_nCols - 1; ++col) {
        x += m_pColInfo[col].nCurSize;
        dc.FillSolidRect(x, 0, m_cxSplitterGap, rectClient.Height(), clrFace);
        x += m_cxSplitterGap;
    }
    int y = 0;
    for (int row = 0; row < m_nRows - 1; ++row) {
        y += m_pRowInfo[row].nCurSize;
        dc.FillSolidRect(0, y, rectClient.Width(), m_cySplitterGap, clrFace);
        y += m_cySplitterGap;
    }
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Only the splitter's own area counts here, not a pane under the cursor.
    if (nHitTest == HTCLIENT && pWnd == this) {
        // WM_SETCURSOR carries no position, so the cursor is read from the screen and made
        // relative to the client area.
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        // Column bars are tested first, as in OnLButtonDown, so where two bars cross, the
        // horizontal resize cursor matches the drag that a click starts.
        if (HitTestColumnBar(pt) >= 0) {
            ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
            return TRUE;
        }
        if (HitTestRowBar(pt) >= 0) {
            ::SetCursor(::LoadCursor(NULL, IDC_SIZENS));
            return TRUE;
        }
    }
    // Everywhere else, the arrow cursor registered with the class is used.
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A click where bars cross drags the column bar; a row bar is tested only when no column bar
    // is hit.
    m_nTrackCol = HitTestColumnBar(point);
    m_nTrackRow = m_nTrackCol < 0 ? HitTestRowBar(point) : -1;
    // Capturing the mouse keeps the move and button-up messages coming when the mouse leaves the
    // window.
    if (m_nTrackCol >= 0 || m_nTrackRow >= 0)
        SetCapture();
    else
        CWnd::OnLButtonDown(nFlags, point);
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Without capture or a tracked bar, this is an ordinary mouse move.
    if (::GetCapture() != m_hWnd || (m_nTrackCol < 0 && m_nTrackRow < 0)) {
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    // The bar follows the mouse: the pane before it takes the new size, never below its minimum.
    if (m_nTrackCol >= 0) {
        // x is the left edge of the tracked column. With widths of 100 and a gap of 7, column 1
        // starts at 107, and a mouse at 300 gives an ideal of 193. LayoutRowCol still caps it at
        // the room left.
        int x = 0;
        for (int col = 0; col < m_nTrackCol; ++col)
            x += m_pColInfo[col].nCurSize + m_cxSplitterGap;
        m_pColInfo[m_nTrackCol].nIdealSize = std::max(m_pColInfo[m_nTrackCol].nMinSize, (int)point.x - x);
    } else {
        int y = 0;
        for (int row = 0; row < m_nTrackRow; ++row)
            y += m_pRowInfo[row].nCurSize + m_cySplitterGap;
        m_pRowInfo[m_nTrackRow].nIdealSize = std::max(m_pRowInfo[m_nTrackRow].nMinSize, (int)point.y - y);
    }
    // The layout is redone on each move, so the panes follow the mouse live.
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // Clearing both fields ends the drag, even if the capture was already lost.
    m_nTrackCol = m_nTrackRow = -1;
    CWnd::OnLButtonUp(nFlags, point);
}
