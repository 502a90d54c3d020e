// Dock-bar sizers and separators: painting, the modal drag loop and its feedback strip.
#include "docking/VXDockBarSizer.h"

#include "docking/DockSizerMath.h"
#include "docking/VXAuxData.h"
#include "docking/VXDockBar.h"
#include "docking/VXTrackLoop.h"

namespace {

// The drag feedback hatches the whole strip: a border as wide as the narrowed strip.
const int FEEDBACK_BORDER = 5;

// The left edge for a vertical strip, the top edge for a horizontal one.
int LeadingEdge(const CRect& rect, int nOrientation)
{
    return nOrientation == VXSIZER_VERT ? rect.left : rect.top;
}

// Moves the strip and keeps it DOCK_SIZER_WIDTH thick. The other axis is left as it was.
void SetLeadingEdge(CRect& rect, int nOrientation, int nLeading)
{
    if (nOrientation == VXSIZER_VERT) {
        rect.left = nLeading;
        rect.right = nLeading + DOCK_SIZER_WIDTH;
    } else {
        rect.top = nLeading;
        rect.bottom = nLeading + DOCK_SIZER_WIDTH;
    }
}

}  // namespace

// A new sizer starts in use, so the sweep after the layout that created it keeps it. Its drag
// limits stay 0 until they are set.
VXDockBarSizer::VXDockBarSizer(BOOL bBetweenBars, int nOrientation, const CRect& rect, int nIndex)
    : m_nOrientation(nOrientation), m_bBetweenBars(bBetweenBars), m_rect(rect), m_nIndex(nIndex), m_bInUse(TRUE),
      m_nMin(0), m_nMax(0), m_rectLastDrag(0, 0, 0, 0), m_sizeLastDrag(0, 0), m_bDrawn(FALSE), m_bFinished(FALSE)
{
}

// A horizontal strip 6 high paints as: row 0 highlight, rows 1 to 3 face, row 4 shadow, row 5
// frame. A vertical strip uses the same pattern on its columns.
void VXDockBarSizer::Paint(CDC* pDC) const
{
    const CRect& r = m_rect;
    if (m_nOrientation == VXSIZER_HORZ) {
        pDC->FillSolidRect(r.left, r.top + 1, r.Width(), r.Height() - 3, g_AuxData.clrBtnFace);
        pDC->FillSolidRect(r.left, r.top, r.Width(), 1, g_AuxData.clrBtnHilite);
        pDC->FillSolidRect(r.left, r.bottom - 2, r.Width(), 1, g_AuxData.clrBtnShadow);
        pDC->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, g_AuxData.clrWindowFrame);
    } else if (m_nOrientation == VXSIZER_VERT) {
        pDC->FillSolidRect(r.left + 1, r.top, r.Width() - 3, r.Height(), g_AuxData.clrBtnFace);
        pDC->FillSolidRect(r.left, r.top, 1, r.Height(), g_AuxData.clrBtnHilite);
        pDC->FillSolidRect(r.right - 2, r.top, 1, r.Height(), g_AuxData.clrBtnShadow);
        pDC->FillSolidRect(r.right - 1, r.top, 1, r.Height(), g_AuxData.clrWindowFrame);
    } else {
        ASSERT(FALSE);
    }
}

// The DC belongs to the frame when one is given, so rect is converted from the dock bar's
// coordinates to the frame's. When finished, the size is 0, and DrawDragRect only erases the last
// strip.
void VXDockBarSizer::DrawTracker(const CRect& rect, CFrameWnd* pFrame, CDC* pDC, VXDockBar* pDockBar)
{
    CRect rc(rect);
    rc.NormalizeRect();
    if (pFrame) {
        pDockBar->ClientToScreen(&rc);
        pFrame->ScreenToClient(&rc);
    }
    CSize size(0, 0);
    if (!m_bFinished) {
        if (m_nOrientation == VXSIZER_VERT) {
            rc.DeflateRect(1, 0);
            size = CSize(FEEDBACK_BORDER, 0);
        } else {
            rc.DeflateRect(0, 1);
            size = CSize(0, FEEDBACK_BORDER);
        }
    }
    if (m_bFinished || !m_bDrawn)
        pDC->DrawDragRect(&rc, size, &m_rectLastDrag, m_sizeLastDrag);
    m_rectLastDrag = rc;
    m_sizeLastDrag = size;
}

int VXDockBarSizer::Track(VXDockBar* pDockBar, int x, int y, CFrameWnd* pFrame)
{
    ASSERT(pDockBar != nullptr);
    // Refuses to start while any window holds the capture, and gives up if taking it fails.
    if (pDockBar == nullptr || ::GetCapture() != nullptr)
        return 0;
    pDockBar->SetCapture();
    ASSERT(::GetCapture() == pDockBar->m_hWnd);
    if (::GetCapture() != pDockBar->m_hWnd)
        return 0;
    pDockBar->UpdateWindow();
    if (pFrame)
        pFrame->UpdateWindow();

    const CRect rectSaved = m_rect;
    // Keeps the grab point. Pressing at x 103 on a strip whose left is 100 gives an offset of 3,
    // so a move to 150 puts the leading edge at 147, before clamping to m_nMin and m_nMax.
    const int nOffset = m_nOrientation == VXSIZER_VERT ? x - m_rect.left : y - m_rect.top;
    CDC* pDC = pFrame ? pFrame->GetDCEx(nullptr, DCX_CACHE) : pDockBar->GetDC();
    ASSERT(pDC != nullptr);
    if (pDC == nullptr) {
        ::ReleaseCapture();
        return 0;
    }

    BOOL bMoved = FALSE;
    // Resets the drawing state so the first drawing has nothing to erase.
    m_bDrawn = m_bFinished = FALSE;
    m_rectLastDrag.SetRectEmpty();
    m_sizeLastDrag = CSize(0, 0);
    DrawTracker(m_rect, pFrame, pDC, pDockBar);
    AfxLockTempMaps();

    const VXSizerLimits limits = {m_nMin, m_nMax};
    MSG msg;
    BOOL bCancel = FALSE;
    for (;;) {
        if (!VXTrackNextMessage(pDockBar->m_hWnd, msg)) {
            bCancel = TRUE;  // capture lost or quitting: the drag did not end with a release
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            // Reads the coordinate as a signed short, so positions left of or above the dock bar
            // come out negative.
            const int nCoord = m_nOrientation == VXSIZER_VERT ? (short)LOWORD(msg.lParam) : (short)HIWORD(msg.lParam);
            CRect rectNew(m_rect);
            SetLeadingEdge(rectNew, m_nOrientation, ClampSizerEdge(nCoord - nOffset, limits));
            m_bFinished = msg.message == WM_LBUTTONUP;
            const BOOL bChanged = rectNew != m_rect;
            if (bChanged || m_bFinished) {
                // On release the last strip is erased before the rectangle is updated.
                if (m_bFinished) {
                    m_bDrawn = TRUE;
                    DrawTracker(m_rect, pFrame, pDC, pDockBar);
                }
                // Only a move that changed the position counts as moved. A press and release in
                // place returns 0.
                if (msg.message != WM_LBUTTONUP)
                    bMoved = TRUE;
                if (m_bFinished) {
                    if (bChanged)
                        m_rect = rectNew;
                    break;
                }
                m_rect = rectNew;
                m_bDrawn = FALSE;
                DrawTracker(m_rect, pFrame, pDC, pDockBar);
            }
        } else if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN) {
            bCancel = TRUE;
            break;
        } else if (msg.message != WM_KEYDOWN) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }

    // Whatever the end, no feedback stays on the screen.
    if (m_sizeLastDrag != CSize(0, 0)) {
        m_bFinished = m_bDrawn = TRUE;
        DrawTracker(m_rect, pFrame, pDC, pDockBar);
    }
    if (pFrame)
        pFrame->ReleaseDC(pDC);
    else
        pDockBar->ReleaseDC(pDC);
    if (::GetCapture() == pDockBar->m_hWnd)
        ::ReleaseCapture();
    AfxUnlockTempMaps();
    // After a cancel or no movement, the sizer goes back to where it started.
    if (!bMoved || bCancel)
        m_rect = rectSaved;
    // A strip moved from 100 to 147 returns 47.
    return LeadingEdge(m_rect, m_nOrientation) - LeadingEdge(rectSaved, m_nOrientation);
}

VXDockBarSeparator::VXDockBarSeparator(int nOrientation, const CRect& rect)
    : m_nOrientation(nOrientation), m_rect(rect), m_bInUse(TRUE)
{
}

// A separator 2 pixels thick: shadow on the first row or column, highlight on the second.
void VXDockBarSeparator::Paint(CDC* pDC) const
{
    const CRect& r = m_rect;
    if (m_nOrientation == VXSIZER_HORZ) {
        pDC->FillSolidRect(r.left, r.top, r.Width(), 1, g_AuxData.clrBtnShadow);
        pDC->FillSolidRect(r.left, r.top + 1, r.Width(), 1, g_AuxData.clrBtnHilite);
    } else if (m_nOrientation == VXSIZER_VERT) {
        pDC->FillSolidRect(r.left, r.top, 1, r.Height(), g_AuxData.clrBtnShadow);
        pDC->FillSolidRect(r.left + 1, r.top, 1, r.Height(), g_AuxData.clrBtnHilite);
    } else {
        ASSERT(FALSE);
    }
}
