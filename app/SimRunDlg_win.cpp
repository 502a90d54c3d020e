// The live run dialog: its worker, buttons, timer and what each repaint writes.
#include "SimRunDlg_win.h"

#include "AI.h"
#include "shell/Assert.h"
#include "RunDialogIds.h"
#include "RunDisplay.h"
#include "RunDocument.h"
#include "RunWorker_win.h"
#include "SimAttempt.h"
#include "SimTest.h"
#include "ThreadMessages.h"

#include <commctrl.h>

#include <vector>

namespace {

const UINT_PTR kRepaintTimer = 1;
const UINT kRepaintMs = 50;
// The worker sleeps this long between its cycles of steps. With 10 steps a cycle, the run takes at
// most about 500 steps a second.
const DWORD kCycleSleepMs = 20;
const int kFirstStepsPerCycle = 10;
const int kMinSteps = 1;
// The slider's range for steps per cycle.
const int kMaxSteps = 50;

const COLORREF kGaugeBack = RGB(250, 250, 250);
// Where the gauges are drawn, in the dialog's pixels.
const CRect kThrottleGauge(640, 110, 820, 120);
const CRect kBrakeGauge(640, 128, 820, 138);
const CRect kSteerGauge(640, 146, 820, 156);

}  // namespace

BEGIN_MESSAGE_MAP(CSimRunDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_SIM_FULL_VIEW, OnFullView)
    ON_BN_CLICKED(IDC_SIM_ZOOM_IN, OnZoomIn)
    ON_BN_CLICKED(IDC_SIM_ZOOM_OUT, OnZoomOut)
    ON_BN_CLICKED(IDC_RUN_PAUSE, OnPause)
    ON_MESSAGE(WM_THREAD_FINISHED, OnSimFinished)
END_MESSAGE_MAP()

CSimRunDlg::CSimRunDlg(CRunDocument* doc)
    : CDialog(IDD_SIM_RUN),
      m_pDoc(doc),
      m_bRunning(0),
      m_bPaused(0),
      m_pThreadParams(new SimRunThreadParams),
      m_pResults(NULL),
      m_SampleIndex(0),
      m_pStepsSlider(NULL),
      m_StepsPerCycle(kFirstStepsPerCycle),
      m_pOldAxleBitmap(NULL),
      m_pOldGGBitmap(NULL),
      m_pOldTrackBitmap(NULL),
      m_pPauseButton(NULL),
      m_PauseTick(0),
      m_GroundY(0),
      m_bFollowCar(0),
      m_TrackScale(1.0f),
      m_pThread(NULL),
      m_TimerId(0)
{
    FAIL_IF(!doc);
    m_AxleScale[0] = m_AxleScale[1] = 1.0f;
    // The brushes and pens are made once and serve every repaint of the panes.
    m_GroundBrush.CreateSolidBrush(RGB(0, 128, 0));
    m_SkyBrush.CreateSolidBrush(RGB(220, 228, 250));
    m_PanelBrush.CreateSolidBrush(RGB(10, 10, 10));
    m_TravelBrush.CreateSolidBrush(RGB(0, 240, 0));
    m_FramePen.CreatePen(PS_SOLID, 1, RGB(100, 100, 100));
    m_BodyPen.CreatePen(PS_SOLID, 1, RGB(100, 100, 0));
    m_GGPen.CreatePen(PS_SOLID, 1, RGB(0, 140, 0));
    m_ThrottleGauge.SetColors(kGaugeBack, RGB(0, 250, 0));
    m_BrakeGauge.SetColors(kGaugeBack, RGB(250, 0, 0));
    m_SteerGauge.SetColors(kGaugeBack, RGB(0, 0, 250));
    m_pDoc->m_Track.SetFillTrack(TRUE);
    // The worker reaches the dialog through these params. They live until the destructor, which
    // deletes them after the worker has been stopped.
    m_pThreadParams->pDialog = this;
    m_pThreadParams->stop = 0;
    // This registers the trackbar class that the steps slider needs, before DoModal creates the
    // dialog's controls.
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
}

CSimRunDlg::~CSimRunDlg()
{
    // The worker must stop before anything it touches goes away, which is why the params are
    // deleted last.
    if (m_pThread)
        StopRunWorker(m_pThread, m_pThreadParams->stop);
    if (m_TrackDC.m_hDC) {
        // Each pane's first bitmap goes back into its DC before the DC is deleted, so the pane's
        // CBitmap is selected nowhere when it is destroyed.
        m_TrackDC.SelectObject(m_pOldTrackBitmap);
        m_TrackDC.DeleteDC();
    }
    if (m_AxleDC.m_hDC) {
        m_AxleDC.SelectObject(m_pOldAxleBitmap);
        m_AxleDC.DeleteDC();
    }
    if (m_GGDC.m_hDC) {
        m_GGDC.SelectObject(m_pOldGGBitmap);
        m_GGDC.DeleteDC();
    }
    delete m_pThreadParams;
}

void CSimRunDlg::TakePane(int id, CRect& rect)
{
    // Each pane is a placeholder control in the dialog template. Its client rectangle is kept and
    // the control destroyed, so that OnPaint alone draws that area.
    CWnd* item = GetDlgItem(id);
    FAIL_IF(!item);
    item->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // An empty pane fails here, before CreatePaneDC makes a bitmap of its size.
    FAIL_IF(rect.Width() <= 0 || rect.Height() <= 0);
    item->DestroyWindow();
}

void CSimRunDlg::CreatePaneDC(CDC& dc, CBitmap& bitmap, CBitmap*& old, const CRect& rect)
{
    CClientDC screen(this);
    // A memory DC matching the screen gets a bitmap the pane's size. The bitmap it held before is
    // returned so the destructor can select it back.
    FAIL_IF(!dc.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, rect.Width(), rect.Height()));
    old = dc.SelectObject(&bitmap);
    dc.SetMapMode(MM_TEXT);
    dc.SetBkMode(TRANSPARENT);
}

BOOL CSimRunDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CTrack& track = m_pDoc->m_Track;

    TakePane(IDC_SIM_TRACK, m_TrackRect);
    CreatePaneDC(m_TrackDC, m_TrackBitmap, m_pOldTrackBitmap, m_TrackRect);
    track.SetViewRect(m_TrackRect);
    m_TrackScale = track.GetFitScale();
    track.Draw(0, m_TrackDC.m_hDC);

    TakePane(IDC_SIM_FRONT, m_AxleRects[0]);
    TakePane(IDC_SIM_REAR, m_AxleRects[1]);
    // One bitmap, the front pane's size, serves both axles. In OnPaint each axle is drawn into it
    // and copied to its own pane in turn.
    CreatePaneDC(m_AxleDC, m_AxleBitmap, m_pOldAxleBitmap, m_AxleRects[0]);
    const CVehicle& vehicle = m_pDoc->m_Vehicle;
    const CTire* tires = m_pDoc->m_Suspension.m_Tires;
    const float frontSpan = vehicle.m_FrontTrack.GetValue() + tires[LF].m_Width + tires[RF].m_Width;
    const float rearSpan = vehicle.m_RearTrack.GetValue() + tires[LR].m_Width + tires[RR].m_Width;
    // The scale is pixels per unit of the axle's span (track width plus its two tire widths),
    // keeping 10 pixels spare. A 210-pixel pane and a span of 6 give 200 / 6 = 33.3. A span of
    // zero or less keeps a scale of 1.
    m_AxleScale[0] = frontSpan > 0.0f ? (m_AxleRects[0].Width() - 10) / frontSpan : 1.0f;
    m_AxleScale[1] = rearSpan > 0.0f ? (m_AxleRects[1].Width() - 10) / rearSpan : 1.0f;

    TakePane(IDC_SIM_GG, m_GGRect);
    CreatePaneDC(m_GGDC, m_GGBitmap, m_pOldGGBitmap, m_GGRect);

    // Centring the view changes the fit, so the scale is taken again afterwards.
    track.CenterView();
    m_TrackScale = track.GetFitScale();
    track.SetScale(m_TrackScale);

    FAIL_IF(!m_PauseButton.SubclassDlgItem(IDC_RUN_PAUSE, this));
    m_pPauseButton = &m_PauseButton;
    m_bPaused = 0;

    if (!m_Font.CreatePointFont(80, "MS Sans Serif"))
        m_Font.DeleteObject();
    m_ArrowImages.Create(IDB_LOAD_ARROWS, 13, 1, RGB(0, 0, 255));

    m_pResults = &m_pDoc->m_Results;
    FAIL_IF(!m_StepsSlider.SubclassDlgItem(IDC_SIM_STEPS, this));
    m_pStepsSlider = &m_StepsSlider;
    m_pStepsSlider->SetRange(kMinSteps, kMaxSteps, TRUE);
    m_pStepsSlider->SetPos(kFirstStepsPerCycle);
    m_StepsPerCycle = kFirstStepsPerCycle;

    m_pThreadParams->pDialog = this;
    m_pThreadParams->stop = 0;
    m_bRunning = 1;
    m_SampleIndex = 0;
    m_Peaks = LiveRunPeaks();
    m_Run.Publish(TakeRunSnapshot(*m_pDoc));  // the worker is not started yet: the run is this thread's
    m_pThread = StartRunWorker(SimThreadProc, m_pThreadParams);
    FAIL_IF(!m_pThread);
    m_TimerId = SetTimer(kRepaintTimer, kRepaintMs);
    // Returning FALSE keeps the dialog from moving the focus to its first control.
    return FALSE;
}

UINT SimThreadProc(LPVOID param)
{
    SimRunThreadParams* params = static_cast<SimRunThreadParams*>(param);
    CSimRunDlg* dlg = params->pDialog;
    const std::atomic<int>& stop = params->stop;
    int n = kFirstStepsPerCycle;
    bool going = true;
    // The run ends after two laps, on the stop flag, or when SimStep fails.
    while (going && g_AI.s.Laps < 2 && !stop) {
        if (dlg->m_bPaused) {
            // While paused, the worker only counts its waits and sleeps; the run takes no steps.
            ++dlg->m_PausedWaits;
            RunWorkerSleep(kPausedSleepMs, stop);
            continue;
        }
        // A run that fails or is stopped never completes its laps: it ends the loop too.
        for (int k = 0; k < n && g_AI.s.Laps < 2 && !stop; ++k)
            if (!SimStep()) {
                going = false;
                break;
            }
        dlg->m_Run.Publish(TakeRunSnapshot(*dlg->m_pDoc));
        // The next cycle's count comes from the slider's value as the dialog's thread last read
        // it.
        n = StepsPerCycle(dlg->m_StepsPerCycle);
        RunWorkerSleep(kCycleSleepMs, stop);
    }
    // A cancelled run keeps its results: the records the search left for later are written into them.
    SettleDeferredRecords();
    ::PostMessage(dlg->m_hWnd, WM_THREAD_FINISHED, 1, 0);
    return 0;
}

void CSimRunDlg::ReadSlider()
{
    // A timer or scroll message can arrive before the slider is subclassed or after its window is
    // destroyed.
    if (m_pStepsSlider && m_pStepsSlider->m_hWnd)
        m_StepsPerCycle = m_pStepsSlider->GetPos();
}

void CSimRunDlg::InvalidatePanes()
{
    // Only what the paint draws: invalidating the whole dialog would repaint every control 20 times a
    // second as well (the read-outs repaint themselves when their text changes).
    InvalidateRect(&m_TrackRect, FALSE);
    InvalidateRect(&m_AxleRects[0], FALSE);
    InvalidateRect(&m_AxleRects[1], FALSE);
    InvalidateRect(&m_GGRect, FALSE);
    const CRect gauges(kThrottleGauge.left - 1, kThrottleGauge.top - 1, kSteerGauge.right + 1, kSteerGauge.bottom + 1);
    InvalidateRect(&gauges, FALSE);
}

void CSimRunDlg::OnTimer(UINT_PTR)
{
    ReadSlider();
    // Nothing is invalidated while paused, so the panes keep their last frame until OnPause
    // resumes the run.
    if (!m_bPaused)
        InvalidatePanes();
}

void CSimRunDlg::OnHScroll(UINT, UINT, CScrollBar*) { ReadSlider(); }

void CSimRunDlg::OnPaint()
{
    CPaintDC dc(this);
    if (!m_TrackDC.m_hDC)
        return;
    // The worker writes and rewrites the store's arrays meanwhile: only its newest sample, taken whole, is
    // drawn.
    int i = 0;
    CResultSample sample;
    // When there is no sample yet, or the sample's brake channel is below zero, the panes stay as
    // they were.
    if (!m_pResults->ReadNewestSample(i, sample) || sample.Channel(CHANNEL_BRAKE) < 0.0f)
        return;
    m_SampleIndex = i;
    // Once the run has ended, a repaint still records the run time and closes the dialog, then
    // draws this last frame.
    if (!m_bRunning) {
        m_pResults->RunTime = static_cast<int>(::GetTickCount() - g_RunStartTick);
        EndDialog(IDOK);
    }
    DrawTrackPane(dc, sample);
    // While paused, only the track pane is redrawn.
    if (m_bPaused)
        return;
    for (int axle = 0; axle < 2; ++axle) {
        DrawAxlePane(axle, sample);
        const CRect& r = m_AxleRects[axle];
        dc.BitBlt(r.left, r.top, r.Width(), r.Height(), &m_AxleDC, 0, 0, SRCCOPY);
    }
    DrawGGPane(sample);
    dc.BitBlt(m_GGRect.left, m_GGRect.top, m_GGRect.Width(), m_GGRect.Height(), &m_GGDC, 0, 0, SRCCOPY);
    WriteReadouts(sample);
    DrawGauges(dc, sample);
}

void CSimRunDlg::WriteReadouts(const CResultSample& sample)
{
    // The worker steps the run meanwhile: its status and peaks come from its last snapshot, read whole.
    m_Run.Read(m_Shown);
    // m_Peaks takes the snapshot's maxima, and the read-outs show what it keeps.
    m_Peaks.Take(m_Shown.maxSpeed, m_Shown.maxRpm);
    const LiveRunFacts facts{static_cast<unsigned>(::GetTickCount() - g_RunStartTick), m_Shown.runStatus,
                             m_pDoc->m_Track.m_Length, m_Peaks.speed, m_Peaks.rpm};
    std::vector<DialogText> texts;
    BuildLiveReadouts(sample, facts, texts);
    m_ShownTexts.resize(texts.size());
    for (size_t k = 0; k < texts.size(); ++k) {
        // Only texts that changed are written. An empty text is written every time, which also
        // fills the new entries that resize adds.
        if (m_ShownTexts[k] == texts[k].text && !m_ShownTexts[k].IsEmpty())
            continue;
        SetDlgItemText(texts[k].id, texts[k].text);
        m_ShownTexts[k] = texts[k].text;
    }
}

void CSimRunDlg::DrawGauges(CDC& screen, const CResultSample& sample)
{
    m_ThrottleGauge.SetRange(kThrottleGauge, 0.0f, 100.0f);
    m_ThrottleGauge.SetValues(0.0f, sample.Channel(CHANNEL_THROTTLE));
    m_ThrottleGauge.Draw(&screen);
    m_BrakeGauge.SetRange(kBrakeGauge, 0.0f, 100.0f);
    m_BrakeGauge.SetValues(0.0f, sample.Channel(CHANNEL_BRAKE));
    m_BrakeGauge.Draw(&screen);
    m_SteerGauge.SetRange(kSteerGauge, -45.0f, 45.0f);
    // Steer is shown negated, on a scale of plus and minus 45.
    m_SteerGauge.SetValues(0.0f, -sample.Channel(CHANNEL_STEER));
    m_SteerGauge.Draw(&screen);
}

void CSimRunDlg::OnZoomIn()
{
    m_TrackScale = ZoomInScale(m_TrackScale);
    m_pDoc->m_Track.SetScale(m_TrackScale);
    // A zoom makes the view follow the car, while OnFullView returns to the home centre and stops
    // following.
    m_bFollowCar = 1;
}

void CSimRunDlg::OnZoomOut()
{
    m_TrackScale = ZoomOutScale(m_TrackScale);
    m_pDoc->m_Track.SetScale(m_TrackScale);
    m_bFollowCar = 1;
}

void CSimRunDlg::OnFullView()
{
    CTrack& track = m_pDoc->m_Track;
    m_TrackScale = track.GetFitScale();
    track.SetScale(m_TrackScale);
    track.SetViewCenterXY(track.m_HomeCenterX, track.m_HomeCenterY);
    m_bFollowCar = 0;
}

void CSimRunDlg::OnPause()
{
    if (!m_bPaused) {
        m_pPauseButton->SetWindowText("Run");
        m_bPaused = 1;
        m_PauseTick = ::GetTickCount();
    } else {
        m_pPauseButton->SetWindowText("Pause");
        m_bPaused = 0;
        // The paused span is added to the start tick so elapsed time leaves it out: pausing at
        // tick 10000 and resuming at 13000 moves the start 3000 ms later.
        g_RunStartTick += ::GetTickCount() - m_PauseTick;
        InvalidatePanes();
    }
}

LRESULT CSimRunDlg::OnSimFinished(WPARAM, LPARAM)
{
    m_bRunning = 0;
    // The worker posted its message as its last act, so the join waits little more than its
    // return.
    JoinRunWorker(m_pThread);
    m_pResults->RunTime = static_cast<int>(::GetTickCount() - g_RunStartTick);
    EndDialog(IDOK);
    return 0;
}

void CSimRunDlg::OnCancel()
{
    // The worker is stopped before the dialog ends, and a cancelled run's time is set to 0.
    if (m_pThread)
        StopRunWorker(m_pThread, m_pThreadParams->stop);
    m_bRunning = 0;
    EndDialog(IDCANCEL);
    if (m_pResults)
        m_pResults->RunTime = 0;
}

int RunLiveDialog(CRunDocument* doc)
{
    CSimRunDlg dlg(doc);
    // The result is IDOK when the run finished and IDCANCEL when it was cancelled.
    return static_cast<int>(dlg.DoModal());
}
