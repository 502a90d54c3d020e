// CTrackView: creation and registration in the document, layout, the strip's controls, the commands of
// the context menu and the toolbars, and the replay's start, advance and stop.
#include "TrackView_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "DataWnd_win.h"
#include "MainFrameIds.h"
#include "ReplayClock.h"
#include "RunDisplay.h"
#include "ThreadMessages.h"
#include "classlib/win/Splitter.h"
#include "tabs/VXTabWnd.h"

namespace {

// Widths in pixels. Together they take 210 pixels at the right of the strip, laid out right to
// left by PlaceControls.
const int kRewindWidth = 35;
const int kPlayWidth = 70;
const int kSliderWidth = 105;
// The strip's controls from the right: rewind, play, slider; the position bar takes the rest.
const int kControlsWidth = kRewindWidth + kPlayWidth + kSliderWidth;

// What the document calls on its track view.
void StopReplayOf(CTrackView* view) { view->StopReplay(); }

// Maps a toolbar command id to the view's handler; unknown ids do nothing.
void CommandOf(CTrackView* view, unsigned id)
{
    switch (id) {
    case ID_TRACK_ZOOM_IN:
        view->OnZoomIn();
        break;
    case ID_TRACK_ZOOM_OUT:
        view->OnZoomOut();
        break;
    case ID_TRACK_ZOOM_FULL:
        view->OnZoomFull();
        break;
    case ID_GG_ZOOM_IN:
        view->GGZoomIn();
        break;
    case ID_GG_ZOOM_OUT:
        view->GGZoomOut();
        break;
    case ID_GG_BEST_FIT:
        view->OnBestFit();
        break;
    case ID_GG_TRACE_PLOT:
        view->OnTracePlot();
        break;
    case ID_GG_SHOW_GRID:
        view->OnShowGrid();
        break;
    }
}

// Returns 1 or 0 as the check state of the two toggles, and -1 for ids that carry no check mark.
int CheckStateOf(CTrackView* view, unsigned id)
{
    if (id == ID_GG_TRACE_PLOT)
        return view->IsTracePlot() ? 1 : 0;
    if (id == ID_GG_SHOW_GRID)
        return view->IsShowGrid() ? 1 : 0;
    return -1;
}

void SetReplayRangeOf(CTrackView* view, int count) { view->SetReplayRange(count); }

void UpdateDataWindowOf(CTrackView* view, int sample) { view->UpdateDataWindow(sample); }

// Create hands this table to the document, which then reaches its registered track view only
// through these functions.
const CTrackViewCalls kTrackViewCalls = {StopReplayOf, CommandOf, CheckStateOf, SetReplayRangeOf, UpdateDataWindowOf};

}  // namespace

// Dynamic creation is what lets CreateInSplitter build the view from RUNTIME_CLASS(CTrackView).
IMPLEMENT_DYNCREATE(CTrackView, CView)

GGScaleDialogFunction CTrackView::s_GGScaleDialog = nullptr;

// WM_REPLAY_ADVANCE and WM_THREAD_FINISHED are posted to this window by the replay worker that
// OnPlay starts with m_hWnd.
BEGIN_MESSAGE_MAP(CTrackView, CView)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_CONTEXTMENU()
    ON_WM_INITMENUPOPUP()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_THREAD_FINISHED, OnReplayFinished)
    ON_MESSAGE(WM_REPLAY_ADVANCE, OnReplayAdvance)
    ON_COMMAND(ID_TRACK_RACE_LINE, OnRaceLine)
    ON_UPDATE_COMMAND_UI(ID_TRACK_RACE_LINE, OnUpdateRaceLine)
    ON_COMMAND(ID_TRACK_MENU_ZOOM_IN, OnZoomIn)
    ON_COMMAND(ID_TRACK_MENU_ZOOM_OUT, OnZoomOut)
    ON_COMMAND(ID_TRACK_MENU_ZOOM_FULL, OnZoomFull)
    ON_COMMAND(ID_GG_SCALE, OnGGScale)
    ON_COMMAND(ID_GG_MENU_BEST_FIT, OnBestFit)
    ON_COMMAND(ID_GG_MENU_TRACE_PLOT, OnTracePlot)
    ON_UPDATE_COMMAND_UI(ID_GG_MENU_TRACE_PLOT, OnUpdateTracePlot)
    ON_COMMAND(ID_GG_MENU_SHOW_GRID, OnShowGrid)
    ON_UPDATE_COMMAND_UI(ID_GG_MENU_SHOW_GRID, OnUpdateShowGrid)
    ON_BN_CLICKED(IDC_TRACK_REWIND, OnRewind)
    ON_BN_CLICKED(IDC_TRACK_PLAY, OnPlay)
END_MESSAGE_MAP()

CTrackView::CTrackView()
    : m_bPlaying(FALSE),
      m_pOldMemBitmap(nullptr),
      m_bTracePlot(TRUE),
      m_bShowGrid(TRUE),
      m_bShowRaceLine(TRUE),
      m_Scale(10.0f),
      m_FullScale(10.0f),
      m_bThreadAlive(FALSE),
      m_bImageMode(FALSE),
      m_ImageRect(0, 0, 600, 550),
      m_OwnCursor(*this),
      m_bLayoutReady(FALSE)
{
}

// Puts the original bitmap back into the memory DC, so m_MemBitmap is no longer selected there
// when the members are destroyed.
CTrackView::~CTrackView()
{
    if (m_pOldMemBitmap)
        m_MemDC.SelectObject(m_pOldMemBitmap);
}

// The size of 0 x 0 is a placeholder; the splitter sets the pane's size.
BOOL CTrackView::CreateInSplitter(CSplitterWnd* pSplitter, int row, int col, CCreateContext* pContext)
{
    FAIL_IF(!pSplitter || !pContext);
    return pSplitter->CreateView(row, col, RUNTIME_CLASS(CTrackView), CSize(0, 0), pContext);
}

// Asserts the document's type before the static cast; every other member relies on this accessor.
CCorvaneDoc* CTrackView::GetCorvaneDoc() const
{
    CDocument* pDoc = GetDocument();
    FAIL_IF(!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)));
    return static_cast<CCorvaneDoc*>(pDoc);
}

// Returns 0 when the results are not allocated, so callers can treat count > 0 as "has samples".
int CTrackView::SampleCount() const
{
    const CResults& results = GetCorvaneDoc()->m_Results;
    return results.IsAllocated() && results.count > 0 ? results.count : 0;
}

// When FindChartCursor finds a chart cursor for the document, that cursor wins over the view's
// own, so the chart and the view show the same sample.
CSampleCursor* CTrackView::GetCursor()
{
    CSampleCursor* chart = FindChartCursor(GetCorvaneDoc());
    return chart ? chart : &m_OwnCursor;
}

// The view's own cursor is clamped to 0..SampleCount(), the same range that the position bar
// covers.
void CTrackView::COwnCursor::SetCursorSample(int sample) { m_Sample = ClampSample(sample, m_View.SampleCount()); }

BOOL CTrackView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // The base window must exist before the document lookup and the child controls below.
    FAIL_IF(!CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext));
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    // Only the first track view of a document registers itself. A later view still draws, but the
    // document's calls go to the first one.
    if (!pDoc->m_pTrackView) {
        pDoc->m_pTrackView = this;
        CCorvaneDoc::SetTrackViewCalls(&kTrackViewCalls);
    }
    // The controls get the view's rectangle only as a start; PlaceControls moves them into the
    // strip on every WM_SIZE.
    m_PlayButton.Create("Play", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rect, this, IDC_TRACK_PLAY);
    m_RewindButton.Create("<<", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rect, this, IDC_TRACK_REWIND);
    m_SpeedSlider.Create(WS_CHILD | WS_VISIBLE | TBS_TOP, rect, this, IDC_TRACK_SPEED_SLIDER);
    // The only tick mark on the slider is at the default speed.
    m_SpeedSlider.SetRange(kReplaySpeedMin, kReplaySpeedMax, FALSE);
    m_SpeedSlider.SetPos(kReplaySpeedDefault);
    m_SpeedSlider.ClearTics(FALSE);
    m_SpeedSlider.SetTic(kReplaySpeedDefault);
    m_PositionBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, rect, this, IDC_TRACK_POSITION);
    return TRUE;
}

void CTrackView::OnDestroy()
{
    // The replay stops before the view is unregistered, and waits for the worker to end, which
    // happens while this window still exists.
    StopReplay();
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    if (pDoc->m_pTrackView == this)
        pDoc->m_pTrackView = nullptr;
    CView::OnDestroy();
}

// The scroll bars come from the tab window that holds the view, not from the view itself.
CScrollBar* CTrackView::GetScrollBarCtrl(int nBar) const { return VXTabWnd::SharedScrollBarOf(this, nBar); }

void CTrackView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // Before the initial update, OnSize skips the layout; the layout is computed once here, and
    // after that each resize recomputes it.
    if (!m_bLayoutReady)
        RecalcLayout();
    m_bLayoutReady = TRUE;
}

void CTrackView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (bActivate) {
        // On activation, the main window is sent WM_PALETTECHANGED with this view's window as the
        // source.
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    }
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CTrackView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    // With more than two track points, the race line is marked for recalculation at its next draw;
    // otherwise its Divs is set to 0.
    if (pDoc->m_Track.m_NumPoints > 2)
        pDoc->m_RaceLine.Invalidate();
    else
        pDoc->m_RaceLine.Divs = 0;
    // A new run or file: the position bar covers its samples and the cursor stays within them.
    const int count = SampleCount();
    if (count > 0)
        SetReplayRange(count);
    CSampleCursor* cursor = GetCursor();
    // The cursor is only pulled down to the new last sample; a cursor already within range keeps
    // its place.
    if (cursor->GetCursorSample() > count)
        cursor->SetCursorSample(count);
    CView::OnUpdate(pSender, lHint, pHint);
}

// Rebuilds the memory DC and bitmap at the size below the strip. The old bitmap is selected back
// first so that the DC and m_MemBitmap can be deleted.
void CTrackView::RecalcLayout()
{
    CRect client;
    GetClientRect(&client);
    m_Layout = LayoutTrackView(client.Width(), client.Height());
    if (m_pOldMemBitmap) {
        m_MemDC.SelectObject(m_pOldMemBitmap);
        m_pOldMemBitmap = nullptr;
    }
    m_MemDC.DeleteDC();
    m_MemBitmap.DeleteObject();
    CClientDC dc(this);
    FAIL_IF(!m_MemDC.CreateCompatibleDC(&dc));
    // A bitmap of no size cannot be made: keep one pixel until the view has an area.
    m_MemBitmap.CreateCompatibleBitmap(&dc, std::max(m_Layout.clientWidth, 1), std::max(m_Layout.clientHeight, 1));
    m_pOldMemBitmap = m_MemDC.SelectObject(&m_MemBitmap);
    CTrack& track = GetCorvaneDoc()->m_Track;
    track.SetViewRect(m_Layout.track);
    // Any relayout drops the zoom: the track scale returns to the full fit, and the G-G frame
    // returns to the screen layout.
    m_Scale = m_FullScale = track.GetFitScale();
    m_GG = m_Layout.gg;
}

void CTrackView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_bLayoutReady)
        RecalcLayout();
    // Every resize stops a running replay, even before the layout is ready.
    StopReplay();
    PlaceControls();
}

void CTrackView::PlaceControls()
{
    CRect client;
    GetClientRect(&client);
    const int right = client.right;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    // Each control is checked for a window because WM_SIZE can arrive before Create has made it.
    // For right = 800: rewind 590..625, play 625..695, slider 695..800, position bar 0..590.
    if (m_RewindButton.GetSafeHwnd())
        m_RewindButton.SetWindowPos(nullptr, right - kControlsWidth, 0, kRewindWidth, kTrackViewStripHeight, flags);
    if (m_PlayButton.GetSafeHwnd())
        m_PlayButton.SetWindowPos(nullptr, right - kPlayWidth - kSliderWidth, 0, kPlayWidth, kTrackViewStripHeight,
                                  flags);
    if (m_SpeedSlider.GetSafeHwnd())
        m_SpeedSlider.SetWindowPos(nullptr, right - kSliderWidth, 0, kSliderWidth, kTrackViewStripHeight, flags);
    if (m_PositionBar.GetSafeHwnd())
        m_PositionBar.SetWindowPos(nullptr, 0, 0, std::max(right - kControlsWidth, 0), kTrackViewStripHeight, flags);
}

// Returning TRUE skips erasing; the area below the strip is covered by OnDraw's blit of the memory
// bitmap.
BOOL CTrackView::OnEraseBkgnd(CDC*) { return TRUE; }

void CTrackView::SetReplayRange(int count)
{
    // The range 0..count matches ClampSample, where count is the last index the cursor may take.
    FAIL_IF(count <= 0);
    m_PositionBar.SetScrollRange(0, count, FALSE);
}

void CTrackView::UpdateDataWindow(int sample)
{
    CDataWnd* pData = CDataWnd::GetInstance();
    // Only one update is queued at a time: while the data window still has one pending, later
    // samples are dropped rather than piled up.
    if (!pData || pData->m_bUpdatePending)
        return;
    pData->m_Sample = sample;
    pData->m_bUpdatePending = 1;
    pData->Invalidate(TRUE);
}

// Sets the cursor, repaints the view without erasing, and hands the data window the clamped sample
// read back from the cursor.
void CTrackView::MoveCursor(int sample)
{
    CSampleCursor* cursor = GetCursor();
    cursor->SetCursorSample(sample);
    Invalidate(FALSE);
    UpdateDataWindow(cursor->GetCursorSample());
}

void CTrackView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The speed slider also sends WM_HSCROLL. Its position goes straight to the worker's shared
    // speed, and the cursor does not move.
    if (pScrollBar && pScrollBar->GetSafeHwnd() == m_SpeedSlider.GetSafeHwnd()) {
        m_Replay.SetSpeed(m_SpeedSlider.GetPos());
        return;
    }
    if (!pScrollBar || pScrollBar->GetSafeHwnd() != m_PositionBar.GetSafeHwnd()) {
        CView::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // Example: count 250, cursor 240 and a page right give 265, which is clamped to 250.
    const int target =
        PositionBarTarget(static_cast<int>(nSBCode), static_cast<int>(nPos), GetCursorSample(), SampleCount());
    if (target >= 0)
        MoveCursor(target);
}

void CTrackView::OnRewind() { MoveCursor(0); }

void CTrackView::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    // The check marks are set here from the view's flags, which is why OnInitMenuPopup does
    // nothing.
    FAIL_IF(!menu.LoadMenu(IDR_TRACK_CONTEXT_MENU));
    CMenu* pPopup = menu.GetSubMenu(0);
    FAIL_IF(!pPopup);
    pPopup->CheckMenuItem(ID_GG_MENU_TRACE_PLOT, m_bTracePlot ? MF_CHECKED : MF_UNCHECKED);
    pPopup->CheckMenuItem(ID_GG_MENU_SHOW_GRID, m_bShowGrid ? MF_CHECKED : MF_UNCHECKED);
    pPopup->CheckMenuItem(ID_TRACK_RACE_LINE, m_bShowRaceLine ? MF_CHECKED : MF_UNCHECKED);
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CTrackView::OnInitMenuPopup(CMenu*, UINT, BOOL)
{
    // The context menu sets its own check marks.
}

void CTrackView::OnRaceLine()
{
    m_bShowRaceLine = !m_bShowRaceLine;
    Invalidate(FALSE);
}

void CTrackView::OnUpdateRaceLine(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bShowRaceLine); }

void CTrackView::CenterAfterZoom()
{
    CTrack& track = GetCorvaneDoc()->m_Track;
    track.SetScale(m_Scale);
    // At or beyond full scale, the view returns to the track's home centre. When zoomed in with
    // samples, it centres on the car at the cursor. Without samples, the centre stays where it is.
    if (m_Scale >= m_FullScale) {
        track.SetViewCenterXY(track.m_HomeCenterX, track.m_HomeCenterY);
    } else if (SampleCount() > 0) {
        const CVector3& at = GetCorvaneDoc()->m_Results.GetPositions()[ClampSample(GetCursorSample(), SampleCount())];
        track.SetViewCenterXY(at.x, at.y);
    }
    InvalidateRect(&m_Layout.client, TRUE);
}

void CTrackView::OnZoomIn()
{
    m_Scale = ZoomInScale(m_Scale);
    CenterAfterZoom();
}

void CTrackView::OnZoomOut()
{
    m_Scale = ZoomOutScale(m_Scale);
    CenterAfterZoom();
}

void CTrackView::OnZoomFull()
{
    // Fits the track again to the current track rectangle and makes that fit the new full scale.
    CTrack& track = GetCorvaneDoc()->m_Track;
    track.SetViewRect(m_Layout.track);
    track.CenterView();
    m_Scale = m_FullScale = track.GetFitScale();
    track.SetScale(m_Scale);
    track.SetViewCenterXY(track.m_HomeCenterX, track.m_HomeCenterY);
    InvalidateRect(&m_Layout.client, TRUE);
}

void CTrackView::GGZoomIn()
{
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    // The G-G scale is held by the document, not the view; only the diagram's rectangle is
    // repainted.
    pDoc->m_GGScale = GGZoomInScale(pDoc->m_GGScale);
    InvalidateRect(&m_GG.rect, TRUE);
}

void CTrackView::GGZoomOut()
{
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    pDoc->m_GGScale = GGZoomOutScale(pDoc->m_GGScale);
    InvalidateRect(&m_GG.rect, TRUE);
}

void CTrackView::OnBestFit()
{
    const int count = SampleCount();
    // Without samples, the current scale stays as it is.
    if (count <= 0)
        return;
    CCorvaneDoc* pDoc = GetCorvaneDoc();
    const CResults& results = pDoc->m_Results;
    pDoc->m_GGScale = BestFitGGScale(results.GetChannel(CHANNEL_LATERAL_ACC), results.GetChannel(CHANNEL_LONG_ACC),
                                     count, pDoc->m_GGScale);
    InvalidateRect(&m_GG.rect, TRUE);
}

void CTrackView::OnTracePlot()
{
    m_bTracePlot = !m_bTracePlot;
    Invalidate(FALSE);
}

void CTrackView::OnShowGrid()
{
    m_bShowGrid = !m_bShowGrid;
    Invalidate(FALSE);
}

void CTrackView::OnUpdateTracePlot(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bTracePlot); }

void CTrackView::OnUpdateShowGrid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bShowGrid); }

void CTrackView::OnGGScale()
{
    // The dialog function is a static hook; while it is unset, the command does nothing.
    if (!s_GGScaleDialog)
        return;
    s_GGScaleDialog(GetCorvaneDoc(), this);
    Invalidate(FALSE);
}

// ---- the replay ----

void CTrackView::OnPlay()
{
    // The Play button toggles: while a replay runs, the same click stops it.
    if (m_bPlaying) {
        StopReplay();
        return;
    }
    if (SampleCount() <= 0)
        return;
    // The document's save interval is the run time per sample, and the slider's position is the
    // starting speed. If no thread starts, the button and the flags stay unchanged.
    if (!m_Replay.Start(m_hWnd, GetCorvaneDoc()->m_SaveInterval, m_SpeedSlider.GetPos()))
        return;
    m_PlayButton.SetWindowText("Stop");
    m_bPlaying = TRUE;
    // m_bThreadAlive stays set until the worker's WM_THREAD_FINISHED arrives, even after
    // StopReplay has cleared m_bPlaying.
    m_bThreadAlive = TRUE;
}

void CTrackView::StopReplay()
{
    // The m_bPlaying guard makes repeated calls from OnSize, OnDestroy, OnPlay and the document
    // harmless.
    if (!m_bPlaying)
        return;
    m_bPlaying = FALSE;
    m_PlayButton.SetWindowText("Play");
    // Stop waits up to kStopWaitMs while serving sent messages. Advance messages still queued
    // afterwards find m_bPlaying cleared and do nothing.
    m_Replay.Stop();
    if (CSampleCursor* chart = FindChartCursor(GetCorvaneDoc()))
        chart->RepaintCursor();
}

LRESULT CTrackView::OnReplayAdvance(WPARAM wParam, LPARAM)
{
    if (!m_bPlaying)
        return 0;
    // TakeDue empties the shared counter, and returns 0 for a serial from an earlier replay, so a
    // late message from a stopped worker moves nothing.
    const int due = m_Replay.TakeDue(static_cast<unsigned>(wParam));
    const int count = SampleCount();
    if (due <= 0 || count <= 0)
        return 0;
    CSampleCursor* cursor = GetCursor();
    const int from = cursor->GetCursorSample();
    const int to = AdvanceSample(from, due, count);
    // The cursor moves, with a repaint and a data-window update, only when AdvanceSample returns a
    // different sample.
    if (to != from)
        MoveCursor(to);
    return 0;
}

LRESULT CTrackView::OnReplayFinished(WPARAM, LPARAM)
{
    // The worker posts this after its loop ends; only the alive flag changes here.
    m_bThreadAlive = FALSE;
    return 0;
}
