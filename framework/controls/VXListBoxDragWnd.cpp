// Dragging a list box item to a new place: an invisible capture window running its own message loop.
#include "controls/VXListBoxDragWnd.h"

#include <algorithm>

const char VXListBoxDragWnd::kClassName[] = "VXListBoxDragWnd";

namespace {

// A drop only counts, and auto-scrolling only begins, once the drag has lasted longer than this.
const DWORD kHoldTimeMs = 250;
// The longest the loop sleeps before it looks at the capture again, when nothing arrives.
const DWORD kLongestWaitMs = 200;
const UINT kClassStyle = CS_VREDRAW | CS_HREDRAW;
const COLORREF kMarkColour = RGB(128, 128, 128);
// The mark runs from two pixels inside the left edge to one past the right edge.
const int kMarkLeftInset = 2;
const int kMarkRightOverhang = 1;

// The class is registered once per instance and reused afterwards. Its window procedure is
// DefWindowProc, but MFC's creation hook still routes the messages through this class's message
// map.
void RegisterDragClass()
{
    HINSTANCE hInstance = AfxGetInstanceHandle();
    WNDCLASSA wc;
    if (::GetClassInfoA(hInstance, VXListBoxDragWnd::kClassName, &wc)) {
        ASSERT(wc.style == kClassStyle);
        return;
    }
    memset(&wc, 0, sizeof(wc));
    wc.style = kClassStyle;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = hInstance;
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)::GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = VXListBoxDragWnd::kClassName;
    if (!::RegisterClassA(&wc))
        AfxThrowResourceException();
}

}  // namespace

BEGIN_MESSAGE_MAP(VXListBoxDragWnd, CWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

VXListBoxDragWnd::VXListBoxDragWnd(CListBox* pListBox)
    : m_bDragging(FALSE),
      m_bCancelled(FALSE),
      m_bStarted(FALSE),
      m_bTrailingRow(TRUE),
      m_dwStartTime(0),
      m_dwEndTime(0),
      m_dwHoldTime(kHoldTimeMs),
      m_nScrollDirection(0),
      m_nMarkPos(-1),
      m_nDragged(-1),
      m_nTarget(VXDRAG_TARGET_NONE),
      m_pListBox(pListBox)
{
}

VXListBoxDragWnd::~VXListBoxDragWnd()
{
    // The window normally goes in EndDrag; this covers an object destroyed while its window still
    // exists.
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL VXListBoxDragWnd::SetScrollTiming(DWORD dwInitial, DWORD dwMinimum, DWORD dwStep)
{
    return m_scrollTiming.Set(dwInitial, dwMinimum, dwStep);
}

// nOldIndex and nNewIndex are written only when TRUE is returned, that is, when an item was
// actually moved.
BOOL VXListBoxDragWnd::DoDrag(int& nOldIndex, int& nNewIndex)
{
    if (!BeginDrag())
        return FALSE;
    while (!m_bCancelled && m_bDragging) {
        RunLoopTurn();
        // Another window took the mouse (a message box, a system menu): the drag is over, nothing moves.
        if (!m_bCancelled && m_bDragging && ::GetCapture() != m_hWnd)
            m_bCancelled = TRUE;
        if (!m_bCancelled && m_nScrollDirection != 0)
            AutoScroll();
    }
    EndDrag();
    return Drop(nOldIndex, nNewIndex);
}

BOOL VXListBoxDragWnd::BeginDrag()
{
    ASSERT(m_pListBox != NULL && ::IsWindow(m_pListBox->GetSafeHwnd()));
    m_nDragged = m_pListBox->GetCurSel();
    // The dragged item is the current selection. Nothing is dragged when there is no selection, or
    // when the selection is the trailing row.
    if (m_nDragged < 0 || (m_bTrailingRow && m_nDragged == m_pListBox->GetCount() - 1))
        return FALSE;
    RegisterDragClass();
    // A zero-sized popup that is never shown; it exists only to hold the mouse capture and receive
    // its messages.
    if (!CreateEx(0, kClassName, kClassName, WS_POPUP, 0, 0, 0, 0, NULL, NULL)) {
        ASSERT(FALSE);
        return FALSE;
    }
    m_nTarget = VXDRAG_TARGET_NONE;
    m_bCancelled = FALSE;
    m_bDragging = TRUE;
    m_nMarkPos = -1;
    m_nScrollDirection = 0;
    SetCapture();
    m_bStarted = FALSE;
    ::GetCursorPos(&m_ptStart);
    // The start point is kept in this window's client coordinates, the same ones OnMouseMove
    // receives.
    ScreenToClient(&m_ptStart);
    m_dwStartTime = m_dwEndTime = ::GetTickCount();
    return TRUE;
}

void VXListBoxDragWnd::RunLoopTurn()
{
    MSG msg;
    if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        // Nothing queued: sleep until a message arrives or the next scroll step is due.
        DWORD dwWait = kLongestWaitMs;
        if (m_nScrollDirection != 0)
            dwWait = std::min(dwWait, m_scrollTiming.TimeToNext(::GetTickCount()));
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, dwWait, QS_ALLINPUT);
        return;
    }
    if (msg.message == WM_QUIT) {
        m_bCancelled = TRUE;
        ::PostQuitMessage((int)msg.wParam);  // for the loop outside
        return;
    }
    if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_SYSKEYDOWN ||
        msg.message == WM_SYSKEYUP) {
        if (msg.wParam == VK_ESCAPE)
            m_bCancelled = TRUE;
        // Keys are swallowed here: Escape cancels the drag, and no other key reaches any window
        // while it lasts.
        return;  // keys do nothing else while the drag lasts
    }
    CWinThread* pThread = AfxGetThread();
    if (pThread == NULL || !pThread->PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    if (pThread != NULL) {
        // The thread's idle handlers still run while this loop replaces the application's own.
        pThread->OnIdle(0);
        pThread->OnIdle(1);
    }
}

void VXListBoxDragWnd::EndDrag()
{
    // The mark is erased while the list box can still be drawn on, before the window goes.
    MoveMark(-1);
    m_dwEndTime = ::GetTickCount();
    m_bDragging = FALSE;  // before the release, whose capture notice is then no cancellation
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    DestroyWindow();
}

BOOL VXListBoxDragWnd::Drop(int& nOldIndex, int& nNewIndex)
{
    int nCount = m_pListBox->GetCount();
    // A short click (not past the double-click distance, or no longer than the hold time), a
    // cancellation, or a drop onto the item's own place leaves the list untouched.
    if (!m_bStarted || m_dwEndTime - m_dwStartTime <= m_dwHoldTime || m_bCancelled ||
        !VXDropMoves(m_nDragged, m_nTarget, nCount, m_bTrailingRow))
        return FALSE;
    m_pListBox->SetRedraw(FALSE);
    // The top index is restored after the delete and insert so the view does not jump.
    int nTop = m_pListBox->GetTopIndex();
    CString strText;
    m_pListBox->GetText(m_nDragged, strText);
    DWORD_PTR dwData = m_pListBox->GetItemData(m_nDragged);
    int nInsert = VXDropIndex(m_nDragged, m_nTarget, nCount, m_bTrailingRow);
    m_pListBox->DeleteString((UINT)m_nDragged);
    // The item's text and data are moved by deleting and reinserting them; any other per-item
    // state is not carried along.
    int nNew = m_pListBox->InsertString(nInsert, strText);
    m_pListBox->SetItemData(nNew, dwData);
    // In multiple-selection styles the moved item gains the selection, and other selections are
    // left as they were.
    if (m_pListBox->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
        m_pListBox->SetSel(nNew, TRUE);
    else
        m_pListBox->SetCurSel(nNew);
    m_pListBox->SetTopIndex(nTop);
    m_pListBox->SetRedraw(TRUE);
    m_pListBox->Invalidate();
    nOldIndex = m_nDragged;
    nNewIndex = nNew;
    return TRUE;
}

void VXListBoxDragWnd::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    if (m_bDragging) {
        if (!m_bStarted)
            m_bStarted = VXDragHasStarted(m_ptStart, point, ::GetSystemMetrics(SM_CXDOUBLECLK),
                                          ::GetSystemMetrics(SM_CYDOUBLECLK));
        CPoint ptList = point;
        // The point is mapped from this window into the list box's client area.
        MapWindowPoints(m_pListBox, &ptList, 1);
        BOOL bOutside = FALSE;
        // ItemFromPoint carries the index in the low word, so the cast keeps values such as -1
        // negative.
        int nIndex = (int)(short)m_pListBox->ItemFromPoint(ptList, bOutside);
        int nCount = m_pListBox->GetCount();
        int nItem = VXDragPointedItem(nIndex, bOutside, nCount, m_bTrailingRow);
        // When the point is outside the list, the target and mark stay where they were.
        if (nItem >= 0 && nItem < nCount) {
            CRect rcItem;
            m_pListBox->GetItemRect(nItem, &rcItem);
            int nEdge = 0;
            VXDragTargetInItem(nItem, rcItem, ptList.y, nCount, m_nTarget, nEdge);
            // The mark is drawn one pixel below the item's edge.
            MoveMark(nEdge + 1);
        }
        DWORD dwNow = ::GetTickCount();
        if (m_bStarted && dwNow - m_dwStartTime > m_dwHoldTime) {
            CRect rcClient;
            m_pListBox->GetClientRect(&rcClient);
            m_pListBox->ClientToScreen(&rcClient);
            CPoint ptScreen = point;
            ClientToScreen(&ptScreen);
            UINT nDirection = VXDragScrollDirection(ptScreen, rcClient);
            // The timing restarts only when the cursor first leaves the list. Moving from one
            // outside side to another keeps the shortened delay.
            if (nDirection != m_nScrollDirection && m_nScrollDirection == 0)
                m_scrollTiming.Restart(dwNow);
            m_nScrollDirection = nDirection;
        }
    }
    Default();
}

void VXListBoxDragWnd::OnLButtonUp(UINT, CPoint)
{
    // The loop in DoDrag then ends, and Drop decides whether the release moved anything.
    m_bDragging = FALSE;
    Default();
}

void VXListBoxDragWnd::OnCaptureChanged(CWnd* pWnd)
{
    // While dragging, a capture change to any other window, or to none, cancels the drag. EndDrag
    // clears m_bDragging first, so its own release does not count.
    if (m_bDragging && (pWnd == NULL || pWnd->GetSafeHwnd() != m_hWnd))
        m_bCancelled = TRUE;
    Default();
}

void VXListBoxDragWnd::AutoScroll()
{
    DWORD dwNow = ::GetTickCount();
    if (!m_scrollTiming.IsDue(dwNow))
        return;
    // Only vertical directions scroll. Left or right alone scrolls nothing, but still counts as a
    // step and shortens the delay.
    if (m_nScrollDirection & VXDRAG_ABOVE)
        ScrollStep(-1);
    else if (m_nScrollDirection & VXDRAG_BELOW)
        ScrollStep(+1);
    m_scrollTiming.Stepped(dwNow);
}

void VXListBoxDragWnd::ScrollStep(int nDirection)
{
    int nTop = m_pListBox->GetTopIndex();
    int nCount = m_pListBox->GetCount();
    CRect rcClient;
    m_pListBox->GetClientRect(&rcClient);
    // An empty list, or one already at its top, does not scroll up; scrolling down stops once the
    // last item's bottom is inside the client area.
    if (nCount == 0 || (nDirection < 0 && nTop == 0))
        return;
    if (nDirection > 0) {
        CRect rcLast;
        m_pListBox->GetItemRect(nCount - 1, &rcLast);
        if (rcLast.bottom <= rcClient.bottom)
            return;  // everything is in view
    }
    // The mark is erased before scrolling, since the scroll would move the drawn line along with
    // the items.
    MoveMark(-1);
    m_pListBox->SetTopIndex(nTop + nDirection);
    m_pListBox->UpdateWindow();
    CRect rcItem;
    if (nDirection < 0) {
        // Scrolling up targets the new top item, with the mark at its top edge.
        m_nTarget = m_pListBox->GetTopIndex();
        m_pListBox->GetItemRect(m_nTarget, &rcItem);
        MoveMark(rcItem.top + 1);
        return;
    }
    // The mark goes below the last item wholly in view, and the target is the place the mark shows.
    int nLastVisible = m_pListBox->GetTopIndex();
    for (int i = nLastVisible; i < nCount; ++i) {
        m_pListBox->GetItemRect(i, &rcItem);
        if (rcItem.bottom > rcClient.bottom)
            break;
        nLastVisible = i;
    }
    m_pListBox->GetItemRect(nLastVisible, &rcItem);
    m_nTarget = nLastVisible + 1 >= nCount ? VXDRAG_TARGET_END : nLastVisible + 1;
    MoveMark(rcItem.bottom + 1);
}

void VXListBoxDragWnd::MoveMark(int nPos)
{
    // Position -1 means no mark; asking again for the current position draws nothing.
    if (nPos == m_nMarkPos)
        return;
    if (m_nMarkPos != -1)
        DrawMark(m_nMarkPos);  // drawing the same line again erases it
    if (nPos != -1)
        DrawMark(nPos);
    m_nMarkPos = nPos;
}

void VXListBoxDragWnd::DrawMark(int nPos)
{
    CRect rcClient;
    m_pListBox->GetClientRect(&rcClient);
    CDC* pDC = m_pListBox->GetDC();
    if (pDC == NULL)
        return;
    CPen pen(PS_SOLID, 0, kMarkColour);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // With R2_NOTXORPEN, drawing the same line twice restores the pixels, which is how MoveMark
    // erases it. A pen width of 0 gives a one-pixel line.
    int nOldRop = pDC->SetROP2(R2_NOTXORPEN);
    pDC->MoveTo(rcClient.left + kMarkLeftInset, nPos);
    pDC->LineTo(rcClient.right + kMarkRightOverhang, nPos);
    pDC->SetROP2(nOldRop);
    pDC->SelectObject(pOldPen);
    m_pListBox->ReleaseDC(pDC);
}
