// The track editor's drawing area: layout, the off-screen image and its overlay, the scroll bars, the
// mouse by mode, the cursors, the context menu and the tool tips.
#include "TrackEditDlg_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "FieldSteps_win.h"
#include "TrackEditorIds.h"
#include "TrackEditorLayout.h"
#include "Units.h"

#include <commctrl.h>

#include <cmath>

namespace {

const COLORREF kOverlayText = RGB(0xFA, 0xFA, 0xFA);
const COLORREF kReorderText = RGB(0xFA, 0x14, 0x0A);
const COLORREF kSpanText = RGB(0xFA, 0xFA, 0x0A);
// The scale bar is about this long (pixels).
const float kScaleBarPixels = 50.0f;
// Cursor resources by state (m_Cursors indices), -1 for none.
const int kCursorIndexOfState[] = {-1, 2, 10, 0, 9, 11, -1, -1, 12, 1};
const int kZoomRectCursor = 5, kZoomInCursor = 6, kZoomOutCursor = 7;

// GetKeyState sets the high bit of its SHORT result while the key is down, so a negative value
// means Ctrl is held as of the message being handled.
bool CtrlDown() { return ::GetKeyState(VK_CONTROL) < 0; }

// Maps scroll-bar notification codes to the editor's own codes. Any other code, such as
// SB_ENDSCROLL, becomes TRACK_SCROLL_OTHER, which CTrackEditing::Scroll rejects without moving the
// view.
TrackScrollCode ScrollCode(UINT code)
{
    switch (code) {
    case SB_LINELEFT:
        return TRACK_SCROLL_LINE_BACK;
    case SB_LINERIGHT:
        return TRACK_SCROLL_LINE_AHEAD;
    case SB_PAGELEFT:
        return TRACK_SCROLL_PAGE_BACK;
    case SB_PAGERIGHT:
        return TRACK_SCROLL_PAGE_AHEAD;
    // Both the final drop and the live drag of the thumb move the view, so the picture follows the
    // thumb while it is dragged.
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return TRACK_SCROLL_THUMB;
    default:
        return TRACK_SCROLL_OTHER;
    }
}

void TextAt(CDC& dc, int x, int y, const CString& text) { dc.TextOut(x, y, text, text.GetLength()); }

}  // namespace

// ---- layout and the image ----

void CTrackEdit::DeleteImage()
{
    // The bitmap that came with the DC is selected back before the DC is deleted, so the
    // off-screen bitmap is no longer held by any DC when it is deleted just after.
    if (m_pMemDC) {
        m_pMemDC->SelectObject(m_pOldBitmap);
        delete m_pMemDC;
        m_pMemDC = nullptr;
    }
    delete m_pMemBitmap;
    m_pMemBitmap = nullptr;
    m_pOldBitmap = nullptr;
}

void CTrackEdit::LayoutArea()
{
    CRect client;
    GetClientRect(&client);
    CRect toolbar(0, 0, 0, 0), group, help;
    // Before the toolbar window exists, its height counts as zero in the metrics.
    if (m_ToolBar.GetSafeHwnd())
        m_ToolBar.GetWindowRect(&toolbar);
    GetDlgItem(IDC_TE_GROUP)->GetWindowRect(&group);
    GetDlgItem(IDC_TE_HELP)->GetWindowRect(&help);
    const TrackEditorMetrics metrics = {::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL),
                                        toolbar.Height(), group.Height(), help.Height()};
    // The editor gets the new area before the image is rebuilt, so its pixel-to-track conversions
    // already use the new size.
    m_DrawRect = TrackEditorArea(client, metrics);
    m_Edit->SetArea(m_DrawRect);
    DeleteImage();
    // With an empty area no image is made: Redraw then only maps the points to pixels for hit
    // tests, and OnPaint draws nothing.
    if (m_DrawRect.Width() <= 0 || m_DrawRect.Height() <= 0)
        return;
    CClientDC dc(this);
    m_pMemDC = new CDC;
    m_pMemBitmap = new CBitmap;
    FAIL_IF(!m_pMemDC->CreateCompatibleDC(&dc) ||
            !m_pMemBitmap->CreateCompatibleBitmap(&dc, m_DrawRect.Width(), m_DrawRect.Height()));
    m_pOldBitmap = m_pMemDC->SelectObject(m_pMemBitmap);
}

void CTrackEdit::LayoutControls()
{
    CRect client;
    GetClientRect(&client);
    const int vWidth = ::GetSystemMetrics(SM_CXVSCROLL), hHeight = ::GetSystemMetrics(SM_CYVSCROLL);
    if (m_VScroll.GetSafeHwnd())
        m_VScroll.MoveWindow(m_DrawRect.right + 1, m_DrawRect.top, vWidth, m_DrawRect.Height(), FALSE);
    if (m_HScroll.GetSafeHwnd())
        m_HScroll.MoveWindow(m_DrawRect.left, m_DrawRect.bottom + 1, m_DrawRect.Width(), hHeight, FALSE);
    CRect ok, cancel, group, help;
    GetDlgItem(IDOK)->GetWindowRect(&ok);
    GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
    GetDlgItem(IDC_TE_GROUP)->GetWindowRect(&group);
    GetDlgItem(IDC_TE_HELP)->GetWindowRect(&help);
    // Cancel sits 2 pixels in from the bottom right corner: with a right edge of 600 and a
    // 75-pixel-wide button, its left edge is at 523.
    const CRect cancelAt(client.right - 2 - cancel.Width(), client.bottom - 2 - cancel.Height(), client.right - 2,
                         client.bottom - 2);
    GetDlgItem(IDCANCEL)->MoveWindow(&cancelAt, FALSE);
    // OK goes left of Cancel with a further 5-pixel gap, at 600 - 7 - okWidth - 75 in the same
    // example.
    const int okLeft = client.right - 7 - ok.Width() - cancel.Width();
    GetDlgItem(IDOK)->MoveWindow(okLeft, cancelAt.top, ok.Width(), ok.Height(), FALSE);
    const int helpHeight = cancel.Height();
    // The help line runs from the left edge to 14 pixels short of both buttons' widths together,
    // and takes the Cancel button's height.
    GetDlgItem(IDC_TE_HELP)
        ->MoveWindow(client.left + 4, client.bottom - helpHeight - 4, client.Width() - ok.Width() - cancel.Width() - 14,
                     helpHeight, FALSE);
    // The group box keeps its template height and sits 4 pixels above the help line.
    const int groupTop = client.bottom - helpHeight - group.Height() - 8;
    const CRect groupAt(client.left + 4, groupTop, client.right - 4, groupTop + group.Height());
    GetDlgItem(IDC_TE_GROUP)->MoveWindow(&groupAt, FALSE);
    // Each group control keeps its own size and gets its place inside the moved group box from
    // TrackEditorGroupItemRect.
    for (const TrackEditorGroupItem& item : kTrackEditorGroupItems) {
        CWnd* control = GetDlgItem(item.id);
        FAIL_IF(!control);
        CRect r;
        control->GetWindowRect(&r);
        const CRect at = TrackEditorGroupItemRect(item, groupAt, r.Width(), r.Height());
        control->MoveWindow(&at, FALSE);
    }
}

void CTrackEdit::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // Sizing messages can arrive before the dialog's controls and editor are set up, so layout
    // waits for m_bInitDone.
    if (!m_bInitDone)
        return;
    // Order matters: LayoutArea sets m_DrawRect and the image that Redraw draws into, and
    // LayoutControls places the scroll bars around that same rectangle.
    LayoutArea();
    Redraw();
    LayoutControls();
    // The ranges run from 0 to the area's size in pixels, the same span HorizontalPosition and
    // VerticalPosition map the view centre onto.
    m_HScroll.SetScrollRange(0, m_DrawRect.Width(), FALSE);
    m_VScroll.SetScrollRange(0, m_DrawRect.Height(), FALSE);
    Invalidate(TRUE);
}

// ---- drawing ----

int CTrackEdit::Redraw()
{
    CTrack& track = Track();
    // The track gets the current area and the editor's scale before every draw, so a zoom or a
    // resize takes effect here.
    track.SetViewRect(m_DrawRect);
    track.SetScale(m_Edit->m_Scale);
    int flags = 0;
    if (track.m_ShowPointNumbers)
        flags |= kDrawPointNumbers;
    if (!m_Edit->m_bFillTrack)
        flags |= kDrawOutlineOnly;
    if (m_pMemDC)
        track.Draw(flags, m_pMemDC->m_hDC);
    else
        m_Edit->MapPixels();
    return flags;
}

void CTrackEdit::Refresh()
{
    if (m_pMemDC) {
        Redraw();
        // Only the drawing area is invalidated, with no erase, and the thumbs follow the new view
        // centre. The point fields below update even when there is no image.
        InvalidateRect(&m_DrawRect, FALSE);
        UpdateScrollPositions();
    }
    ShowPointData();
    EnablePointFields();
    UpdatePointFields();
}

void CTrackEdit::UpdateScrollPositions()
{
    if (m_HScroll.GetSafeHwnd())
        m_HScroll.SetScrollPos(m_Edit->HorizontalPosition(), TRUE);
    if (m_VScroll.GetSafeHwnd())
        m_VScroll.SetScrollPos(m_Edit->VerticalPosition(), TRUE);
}

void CTrackEdit::DrawOverlay(CDC& dc)
{
    CTrack& track = Track();
    const int width = m_DrawRect.Width(), height = m_DrawRect.Height();
    // Every GDI setting changed here is restored at the end, since the same DC also takes the next
    // track drawing.
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    CFont* oldFont = dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(SYSTEM_FONT))));
    CPen* oldPen = dc.SelectObject(CPen::FromHandle(static_cast<HPEN>(::GetStockObject(WHITE_PEN))));
    const COLORREF oldColor = dc.SetTextColor(kOverlayText);
    // The line height comes from a string with both an ascender and a descender.
    const int textHeight = dc.GetTextExtent(CString("Xg")).cy;
    CString text;
    // The name and length are shown only once the track has divisions.
    if (track.m_NumDivisions > 0) {
        TextAt(dc, 5, 5, CString(track.m_TrackName));
        const float length = track.CalcLength();
        text.Format("Length: %5.2f ft (%3.2f m)", length, length * kMilesPerFoot);
        TextAt(dc, 5, textHeight + 5, text);
    }
    const float scale = m_Edit->m_Scale;
    text.Format("Scale: %2.2f ft/pix", scale);
    TextAt(dc, 5, height - textHeight, text);
    // The scale bar: a round number of pixels near 50, labelled in feet.
    const int n = static_cast<int>(kScaleBarPixels / scale + 0.5f);
    // The bar sits one text line above the scale read-out at the bottom.
    const int y = height - 2 * textHeight;
    // At 2 ft/pix, n = int(25 + 0.5) = 25 and x1 = 25 * 2 + 5 = 55, so the bar runs 50 pixels from
    // x = 5.
    const int x1 = static_cast<int>(n * scale + 5);
    dc.MoveTo(5, y);
    dc.LineTo(x1, y);
    dc.MoveTo(5, y - 5);
    dc.LineTo(5, y + 5);
    dc.MoveTo(x1, y - 5);
    dc.LineTo(x1, y + 5);
    text.Format("%2.0f ft", n * scale * scale);
    TextAt(dc, x1 + 2, y - textHeight / 2, text);
    // In reorder mode the top right prompts for a start point until one is picked, then shows the
    // index the next clicked point will take.
    if (m_Edit->m_Mode == TRACK_MODE_REORDER) {
        dc.SetTextColor(kReorderText);
        if (m_Edit->m_ReorderNext < 0)
            text = "Select Start Point";
        else
            text.Format("Next Point #%d", m_Edit->m_ReorderNext);
        TextAt(dc, width - dc.GetTextExtent(text).cx - 7, 5, text);
    }
    const int single = m_Edit->SelectedPoint();
    if (single >= 0) {
        const int count = track.m_NumPoints;
        dc.SetTextColor(kSpanText);
        // With one point selected, the bottom right shows the spanLength stored on its
        // predecessor, wrapping: point 0 of 5 reads point 4's value.
        text.Format("Segment Length: %5.0f ft", track.m_Points[(single + count - 1) % count].spanLength);
        TextAt(dc, width - dc.GetTextExtent(text).cx - 7, height - textHeight, text);
    }
    dc.SetTextColor(oldColor);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
    dc.SetBkMode(oldMode);
}

void CTrackEdit::OnPaint()
{
    // The CPaintDC is made even when nothing is drawn, so the paint message is still validated.
    CPaintDC dc(this);
    if (!m_pMemDC)
        return;
    // The overlay goes into the image itself, and the finished image is then copied into the area.
    DrawOverlay(*m_pMemDC);
    dc.BitBlt(m_DrawRect.left, m_DrawRect.top, m_DrawRect.Width(), m_DrawRect.Height(), m_pMemDC, 0, 0, SRCCOPY);
}

void CTrackEdit::DrawRubberBand()
{
    if (!m_pMemDC)
        return;
    // Redrawing the track first wipes the previous band from the image; the dotted rectangle is
    // then drawn between the band's start and its current corner, in area pixels.
    Redraw();
    const int* a = m_Edit->m_BandStart;
    const int* b = m_Edit->m_BandEnd;
    CPen* old = m_pMemDC->SelectObject(&m_DotPen);
    m_pMemDC->MoveTo(a[0], a[1]);
    m_pMemDC->LineTo(a[0], b[1]);
    m_pMemDC->LineTo(b[0], b[1]);
    m_pMemDC->LineTo(b[0], a[1]);
    m_pMemDC->LineTo(a[0], a[1]);
    m_pMemDC->SelectObject(old);
    InvalidateRect(&m_DrawRect, FALSE);
}

// ---- scrolling ----

void CTrackEdit::OnHScroll(UINT code, UINT, CScrollBar* bar)
{
    // A horizontal scroll message from any other control, such as a slider, goes to OnSlider. A
    // null bar falls through to the editor's horizontal bar.
    if (bar && bar->m_hWnd != m_HScroll.m_hWnd) {
        OnSlider(bar);
        return;
    }
    // SIF_TRACKPOS gives the thumb's position during a drag; only the thumb codes use it, and the
    // other codes ignore it.
    SCROLLINFO info = {sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    m_HScroll.GetScrollInfo(&info, SIF_TRACKPOS);
    // The view is refreshed only when Scroll reports that the centre moved.
    if (m_Edit->Scroll(true, ScrollCode(code), info.nTrackPos))
        Refresh();
}

void CTrackEdit::OnVScroll(UINT code, UINT, CScrollBar* bar)
{
    // Only the editor's own vertical bar scrolls the view.
    if (!bar || bar->m_hWnd != m_VScroll.m_hWnd)
        return;
    SCROLLINFO info = {sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    m_VScroll.GetScrollInfo(&info, SIF_TRACKPOS);
    if (m_Edit->Scroll(false, ScrollCode(code), info.nTrackPos))
        Refresh();
}

// ---- the mouse ----

bool CTrackEdit::InArea(CPoint client) const { return m_DrawRect.PtInRect(client) != FALSE; }

void CTrackEdit::AreaPixel(CPoint client, int* pixel) const
{
    pixel[0] = client.x - m_DrawRect.left;
    pixel[1] = client.y - m_DrawRect.top;
}

void CTrackEdit::ToTrack(CPoint client, float* position)
{
    // The client point is made area-relative first, since AreaPixelToTrack takes area pixels.
    m_Edit->AreaPixelToTrack(client.x - m_DrawRect.left, client.y - m_DrawRect.top, position);
}

bool CTrackEdit::ReadAreaPoint(CPoint client, int* pixel, float* position)
{
    // Outside the area both outputs stay unset. Inside, pixel gets area pixels and position gets
    // track coordinates.
    if (!InArea(client))
        return false;
    AreaPixel(client, pixel);
    ToTrack(client, position);
    return true;
}

void CTrackEdit::OnLButtonDown(UINT, CPoint point)
{
    int pixel[2];
    float position[2];
    if (!ReadAreaPoint(point, pixel, position))
        return;
    CTrackEditing& edit = *m_Edit;
    switch (edit.m_Mode) {
    case TRACK_MODE_EDIT:
        edit.PressEdit(pixel, CtrlDown());
        Refresh();
        break;
    case TRACK_MODE_ADD: {
        const CTrackEditing::PressResult result = edit.PressAdd(position);
        // PRESS_IGNORED marks a press that came before the previous add was released, and it
        // leaves even the display as it is. At the point limit nothing is added, but the limit
        // message shows and the view still refreshes.
        if (result == CTrackEditing::PRESS_IGNORED)
            return;
        if (result == CTrackEditing::PRESS_AT_LIMIT)
            ShowPointLimit();
        Refresh();
        break;
    }
    case TRACK_MODE_INSERT: {
        const CTrackEditing::PressResult result = edit.PressInsert(pixel, position);
        if (result == CTrackEditing::PRESS_IGNORED)
            return;
        if (result == CTrackEditing::PRESS_AT_LIMIT)
            ShowPointLimit();
        Refresh();
        break;
    }
    case TRACK_MODE_REORDER:
        edit.PressReorder(pixel);
        Refresh();
        break;
    case TRACK_MODE_START_FINISH:
        edit.PressStartFinish(position);
        Refresh();
        break;
    // Zoom and move presses only record where the drag starts, so nothing is redrawn until the
    // mouse moves.
    case TRACK_MODE_ZOOM:
        edit.PressZoom(pixel);
        break;
    case TRACK_MODE_MOVE:
        edit.PressMove(pixel, position);
        break;
    default:
        break;
    }
}

HBRUSH CTrackEdit::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The panel and its labels, group box and sliders sit on the dialog's face colour; edits keep theirs.
    if (nCtlColor != CTLCOLOR_DLG && nCtlColor != CTLCOLOR_STATIC && nCtlColor != CTLCOLOR_BTN)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkColor(::GetSysColor(COLOR_3DFACE));
    pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    return ::GetSysColorBrush(COLOR_3DFACE);
}

BOOL CTrackEdit::OnEraseBkgnd(CDC* pDC)
{
    // Everything but the drawing area, which WM_PAINT covers with the image.
    CRect client;
    GetClientRect(&client);
    const int saved = pDC->SaveDC();
    // Only with an image is the drawing area left unpainted. Without one, the area is filled with
    // the face colour too.
    if (m_pMemDC)
        pDC->ExcludeClipRect(&m_DrawRect);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_3DFACE));
    pDC->RestoreDC(saved);
    return TRUE;
}

void CTrackEdit::ShowPositionHelp(const float* position)
{
    // The line is cleared first, so it stays empty when no division can be found.
    ClearHelpLine(this, IDC_TE_HELP);
    CTrack& track = Track();
    const int e = track.m_NumDivisions > 0 ? track.FindNearestDivision(position) : -1;
    if (e < 0)
        return;
    const CTrackDivision& d = track.m_Divisions[e];
    CString help;
    // Width is the length of the nearest division's cross line, from (x1, y1) to (x2, y2).
    help.Format("Dist From Control Pnt 0: %5.2f, Width: %4.2f, X: %5.2f, Y: %5.2f", d.distance,
                std::hypot(d.x2 - d.x1, d.y2 - d.y1), position[0], position[1]);
    SetDlgItemText(IDC_TE_HELP, help);
}

void CTrackEdit::ShowPointPositionHelp(int i)
{
    CTrack& track = Track();
    // An index outside the points leaves the help line as it is.
    if (i < 0 || i >= track.m_NumPoints)
        return;
    const float position[2] = {track.m_Points[i].x, track.m_Points[i].y};
    ShowPositionHelp(position);
}

void CTrackEdit::OnMouseMove(UINT, CPoint point)
{
    // The state falls back to default on every move and stays there while the mouse is outside the
    // area.
    m_CursorState = TRACK_CURSOR_DEFAULT;
    int pixel[2];
    float position[2];
    if (!ReadAreaPoint(point, pixel, position))
        return;
    CTrack& track = Track();
    CTrackEditing& edit = *m_Edit;
    ShowPositionHelp(position);
    CString help;
    switch (edit.m_Mode) {
    case TRACK_MODE_EDIT: {
        // MoveEdit runs at most once per move: before the cursor hit test while a handle is held,
        // otherwise after it when a point drag is armed.
        const bool handleDrag = edit.m_Handle == 1 || edit.m_Handle == 2;
        const bool dragArmed = edit.m_DragPoint >= 0;
        if (handleDrag && edit.MoveEdit(pixel, position))
            Refresh();
        // A handle under the mouse wins over a point; a point changes the cursor only if it is
        // already selected.
        if (track.HitTestHandle(pixel) != 0)
            m_CursorState = TRACK_CURSOR_HANDLE;
        else {
            const int hit = track.HitTestPoint(pixel);
            if (hit >= 0 && track.m_Points[hit].selected)
                m_CursorState = TRACK_CURSOR_SELECTED;
        }
        if (!handleDrag && dragArmed && edit.MoveEdit(pixel, position)) {
            Refresh();
            // The read-out follows the dragged point, which the grid may hold off the mouse.
            ShowPointPositionHelp(edit.m_DragPoint);
        }
        break;
    }
    case TRACK_MODE_ADD:
        m_CursorState = TRACK_CURSOR_ADD;
        break;
    case TRACK_MODE_REORDER:
        m_CursorState = TRACK_CURSOR_REORDER;
        break;
    case TRACK_MODE_START_FINISH:
        m_CursorState = TRACK_CURSOR_START_FINISH;
        if (track.m_NumDivisions > 0) {
            // In start/finish mode the line shows only the nearest division's distance, replacing
            // the read-out written above.
            help.Format("Distance from Control Point 0: %5.2f",
                        track.m_Divisions[track.FindNearestDivision(position)].distance);
            SetDlgItemText(IDC_TE_HELP, help);
        }
        break;
    case TRACK_MODE_ZOOM:
        m_CursorState = TRACK_CURSOR_ZOOM;
        // The band is redrawn only when its corner has moved.
        if (edit.MoveZoom(pixel))
            DrawRubberBand();
        break;
    case TRACK_MODE_MOVE:
        m_CursorState = TRACK_CURSOR_MOVE;
        if (edit.MovePan(pixel, position))
            Refresh();
        break;
    default:
        break;
    }
}

void CTrackEdit::OnLButtonUp(UINT, CPoint point)
{
    int pixel[2];
    // The point is not checked against the area, so a release outside still ends a drag or the
    // zoom band, at a pixel outside the area.
    AreaPixel(point, pixel);
    // This is read before Release, which resets m_DragPoint in edit mode, so a finished point drag
    // is refreshed although Release returns false.
    const bool dragged = m_Edit->m_DragPoint >= 0 && m_Edit->m_Mode == TRACK_MODE_EDIT;
    if (m_Edit->Release(pixel, CtrlDown()) || dragged)
        Refresh();
}

void CTrackEdit::OnLButtonDblClk(UINT, CPoint point)
{
    if (!InArea(point))
        return;
    int pixel[2];
    AreaPixel(point, pixel);
    const int hit = Track().HitTestPoint(pixel);
    if (hit < 0)
        return;
    // An undo snapshot is taken before the manual edit, so the whole dialog edit can be undone.
    m_Edit->PushUndo();
    EditPointManually(hit);
}

HCURSOR CTrackEdit::CurrentCursor() const
{
    // In zoom mode the rectangle cursor shows while a band is being dragged; otherwise it is
    // zoom-out with Ctrl held and zoom-in without.
    if (m_CursorState == TRACK_CURSOR_ZOOM) {
        if (m_Edit->m_RubberBand)
            return m_Cursors[kZoomRectCursor];
        return m_Cursors[CtrlDown() ? kZoomOutCursor : kZoomInCursor];
    }
    const int count = static_cast<int>(sizeof kCursorIndexOfState / sizeof kCursorIndexOfState[0]);
    // States outside the table, or mapped to -1, give nullptr, and OnSetCursor then leaves the
    // cursor to the dialog.
    if (m_CursorState < 0 || m_CursorState >= count || kCursorIndexOfState[m_CursorState] < 0)
        return nullptr;
    return m_Cursors[kCursorIndexOfState[m_CursorState]];
}

BOOL CTrackEdit::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // The editor's own cursor is set only over this window's client area, and only when
    // CurrentCursor has one.
    if (wnd && wnd->m_hWnd == m_hWnd && hitTest == HTCLIENT) {
        if (HCURSOR cursor = CurrentCursor()) {
            ::SetCursor(cursor);
            return TRUE;
        }
    }
    // Over a child control or outside the client area a drag cannot go on.
    m_Edit->m_DragPoint = -1;
    return CDialog::OnSetCursor(wnd, hitTest, message);
}

void CTrackEdit::OnContextMenu(CWnd*, CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    if (!InArea(client))
        return;
    // The click, in client coordinates, is kept for the menu's command handlers; TrackPopupMenu
    // itself takes the screen point.
    m_ContextPoint = client;
    CMenu menu;
    FAIL_IF(!menu.LoadMenu(IDR_TRACK_EDIT_CONTEXT));
    CMenu* popup = menu.GetSubMenu(0);
    const auto check = [popup](UINT id, bool on) {
        popup->CheckMenuItem(id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    };
    // The check marks mirror the current settings each time the menu opens.
    check(ID_TE_FILL_TRACK, m_Edit->m_bFillTrack);
    check(ID_TE_POINT_NUMBERS, Track().m_ShowPointNumbers != 0);
    check(ID_TE_DRAW_GRID, m_Edit->m_bDrawGrid);
    check(ID_TE_SNAP_TO_GRID, m_Edit->m_bSnapToGrid);
    // Modify corner point is enabled only while SelectedPoint gives a point.
    popup->EnableMenuItem(ID_TE_MODIFY_CORNER_POINT,
                          MF_BYCOMMAND | (m_Edit->SelectedPoint() >= 0 ? MF_ENABLED : MF_GRAYED));
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

LRESULT CTrackEdit::OnKickIdle(WPARAM, LPARAM)
{
    // A dialog gets no idle command-UI pass of its own. Sending WM_IDLEUPDATECMDUI to every
    // descendant lets the toolbar update its buttons' states.
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    return 0;
}

BOOL CTrackEdit::OnToolTipText(UINT, NMHDR* header, LRESULT* result)
{
    // A button's tip is its command's whole string.
    const UINT id = AfxToolTipCommand(header);
    // An id of 0 means there is no command to describe, and FALSE leaves the notification to
    // default handling.
    if (id == 0)
        return FALSE;
    CString text;
    text.LoadString(id);
    AfxSetToolTipText(header, text, result);
    return TRUE;
}
