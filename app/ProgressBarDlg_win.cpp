// The plain lap run's dialog and its worker.
#include "ProgressBarDlg_win.h"

#include "AI.h"
#include "shell/Assert.h"
#include "shell/NumberFormat.h"
#include "RunDialogIds.h"
#include "RunDisplay.h"
#include "RunDocument.h"
#include "RunWorker_win.h"
#include "SimTest.h"
#include "ThreadMessages.h"

#include <commctrl.h>

#include <vector>

namespace {

// All three bars run from 0 to this value.
const int kBarMax = 100;
// Display updates come every g_SimRate x 0.005 steps: 5 at the standard 1000 Hz.
const float kStepsPerUpdatePerHz = 0.005f;

// The last position shown on the braking-point bar in this run.
int s_LastBrakingPosition = -1;

// The product is truncated: 1000 Hz gives 5, and a rate below 200 Hz gives 0, which means an
// update after every step.
int StepsPerUpdate() { return static_cast<int>(g_SimRate * kStepsPerUpdatePerHz); }

// The hook is atomic because a test thread sets it while the worker reads it on each step.
std::atomic<ProgressStepHook> s_StepHook{nullptr};

}  // namespace

ProgressStepHook SetProgressStepHook(ProgressStepHook hook) { return s_StepHook.exchange(hook); }

BEGIN_MESSAGE_MAP(CProgressBarDlg, CDialog)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_RUN_PAUSE, OnPause)
    ON_BN_CLICKED(IDC_PROGRESS_CANCEL, OnCancel)
    ON_MESSAGE(WM_THREAD_FINISHED, OnThreadFinished)
END_MESSAGE_MAP()

CProgressBarDlg::CProgressBarDlg(CRunDocument* doc)
    : CDialog(IDD_PROGRESS_BAR),
      m_pOldBitmap(NULL),
      m_PictureWidth(0),
      m_PictureHeight(0),
      m_pDoc(doc),
      m_pPauseButton(NULL),
      m_bPaused(0),
      m_PauseTick(0),
      m_pThreadParams(new ProgressThreadParams),
      m_pThread(NULL)
{
    // InitCommonControlsEx registers the progress bar class before the dialog template creates the
    // bars.
    FAIL_IF(!doc);
    m_pThreadParams->pDialog = this;
    m_pThreadParams->running = 0;
    m_pThreadParams->stop = 0;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&icc);
}

CProgressBarDlg::~CProgressBarDlg()
{
    // A worker still recorded is stopped first, because it reads the document, the dialog and
    // m_pThreadParams.
    if (m_pThread)
        StopRunWorker(m_pThread, m_pThreadParams->stop);
    if (m_MemDC.m_hDC) {
        // The old bitmap is put back so that m_PictureBitmap is no longer selected when the DC is
        // deleted.
        m_MemDC.SelectObject(m_pOldBitmap);
        m_MemDC.DeleteDC();
    }
    // The parameters are deleted only after the worker has stopped, since it reads them.
    delete m_pThreadParams;
}

BOOL CProgressBarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int id : {IDC_PROGRESS_RACE_LINE, IDC_PROGRESS_OVERALL, IDC_PROGRESS_BRAKING}) {
        CWnd* bar = GetDlgItem(id);
        FAIL_IF(!bar);
        bar->SendMessage(PBM_SETRANGE32, 0, kBarMax);
        bar->SendMessage(PBM_SETPOS, 0, 0);
    }
    // Subclassing binds the dialog's own button object, which m_pPauseButton then points at.
    FAIL_IF(!m_PauseButton.SubclassDlgItem(IDC_RUN_PAUSE, this));
    m_pPauseButton = &m_PauseButton;
    m_bPaused = 0;
    // The picture is made before the worker starts, so m_PictureRect and the memory DC exist
    // before the worker's first invalidation.
    CreatePicture();

    // The elapsed time counts from here until SimInit sets the run's own start: not from the last run's.
    g_RunStartTick = ::GetTickCount();
    // The parameters are reset at each start, so a finished or stopped run's flags do not carry
    // over.
    m_pThreadParams->pDialog = this;
    m_pThreadParams->running = 1;
    m_pThreadParams->stop = 0;
    m_pThread = StartRunWorker(ProgressThreadProc, m_pThreadParams);
    FAIL_IF(!m_pThread);
    return TRUE;
}

void CProgressBarDlg::CreatePicture()
{
    CWnd* frame = GetDlgItem(IDC_PROGRESS_PICTURE);
    FAIL_IF(!frame);
    frame->GetWindowRect(&m_PictureRect);
    // The bar's screen rectangle becomes dialog client coordinates, which BitBlt and
    // InvalidateRect both use.
    ScreenToClient(&m_PictureRect);
    m_PictureWidth = m_PictureRect.Width();
    m_PictureHeight = m_PictureRect.Height();
    FAIL_IF(m_PictureWidth <= 0 || m_PictureHeight <= 0);
    CClientDC dc(this);
    FAIL_IF(!m_MemDC.CreateCompatibleDC(&dc) ||
            !m_PictureBitmap.CreateCompatibleBitmap(&dc, m_PictureWidth, m_PictureHeight));
    // The old bitmap is kept so that the destructor can select it back.
    m_pOldBitmap = m_MemDC.SelectObject(&m_PictureBitmap);
    m_pDoc->m_Track.CenterView();
}

void CProgressBarDlg::PostBarPosition(int id, int position) const
{
    ::PostMessage(::GetDlgItem(m_hWnd, id), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void CProgressBarDlg::PublishRun() { m_Run.Publish(TakeRunSnapshot(*m_pDoc)); }

void CProgressBarDlg::UpdateSearchProgress() const
{
    // A position is posted only when it changes. The last one lives in a file-level static that
    // the worker resets before its laps.
    const int position = BrakingProgressPosition(g_SearchState, g_SearchStep);
    if (position != s_LastBrakingPosition) {
        s_LastBrakingPosition = position;
        PostBarPosition(IDC_PROGRESS_BRAKING, position);
    }
}

UINT ProgressThreadProc(LPVOID param)
{
    ProgressThreadParams* params = static_cast<ProgressThreadParams*>(param);
    CProgressBarDlg* dlg = params->pDialog;
    CRunDocument* doc = dlg->m_pDoc;
    const std::atomic<int>& stop = params->stop;

    // The race line bar stands at 33 while SimInit runs and at 100 afterwards; the overall bar
    // then starts at 25.
    dlg->PostBarPosition(IDC_PROGRESS_RACE_LINE, 33);
    // The results are sized once SimInit has estimated the lap.
    bool going = SimInit(doc) != FALSE;
    // A failed SimInit leaves going false, which skips sizing, publishing and the lap loop.
    if (going) {
        SizeRunResults(doc);
        dlg->PublishRun();
    }
    dlg->PostBarPosition(IDC_PROGRESS_RACE_LINE, kBarMax);
    dlg->PostBarPosition(IDC_PROGRESS_OVERALL, 25);

    s_LastBrakingPosition = -1;
    int lastOverall = -1;
    // n counts the steps left before the next display update.
    int n = StepsPerUpdate();
    const CTrack& track = doc->m_Track;
    // Each lap until the lap counter passes it; a run that fails or is stopped ends the loop too, as
    // it will never complete the lap.
    for (int lap = 0; lap < 2 && going; ++lap) {
        // Stepping continues until the lap counter passes this lap. Two passes of the outer loop
        // mean the run goes on until Laps reaches 2.
        while (going && g_AI.s.Laps <= lap) {
            // Stop is checked before each step, so a cancelled run takes no further step.
            if (stop) {
                going = false;
                break;
            }
            // A paused worker takes no step. Each wait is counted so that GetPausedWaits can show
            // the worker is being held.
            if (dlg->m_bPaused) {
                ++dlg->m_PausedWaits;
                RunWorkerSleep(kPausedSleepMs, stop);
                continue;
            }
            // A failed step still publishes its state; the while condition then ends the loop.
            if (!SimStep())
                going = false;
            // Every step: a paint between two updates, or while the run is held, shows where the car is.
            dlg->PublishRun();
            if (ProgressStepHook hook = s_StepHook)
                hook(stop);
            // With n at 5, five steps only count down and the sixth updates the display, so
            // updates come every n+1 steps.
            if (n > 0) {
                --n;
                continue;
            }
            const int position =
                OverallProgressPosition(lap, track.m_NumDivisions, g_AI.s.seg_ID, track.m_StartDivision);
            if (position != lastOverall) {
                lastOverall = position;
                dlg->PostBarPosition(IDC_PROGRESS_OVERALL, position);
            }
            dlg->UpdateSearchProgress();
            ::InvalidateRect(dlg->m_hWnd, &dlg->m_PictureRect, FALSE);
            n = StepsPerUpdate();
        }
    }
    // running is cleared before the finish message is posted.
    params->running = 0;
    ::PostMessage(dlg->m_hWnd, WM_THREAD_FINISHED, 1, 0);
    return 0;
}

void CProgressBarDlg::OnPaint()
{
    CPaintDC dc(this);
    // Until CreatePicture has made the memory DC, a paint draws nothing.
    if (!m_MemDC.m_hDC)
        return;
    // The worker steps the run meanwhile: only its last snapshot, read whole, is shown.
    m_Run.Read(m_Shown);
    const char* status = ProgressStatusText(m_Shown.laps, m_Shown.runStatus);
    SetDlgItemText(IDC_PROGRESS_STATUS, status);
    SetDlgItemText(IDC_RUN_STATE, RunStateText(m_Shown.runStatus, status));
    std::vector<DialogText> texts;
    BuildProgressReadouts(m_Shown.values, texts);
    for (const DialogText& t : texts)
        SetDlgItemText(t.id, t.text);
    DrawPicture();
    CString elapsed;
    // Elapsed time counts from g_RunStartTick, which OnPause moves forward by each paused span.
    FormatElapsedTime(::GetTickCount() - g_RunStartTick, elapsed);
    SetDlgItemText(IDC_RUN_ELAPSED, elapsed);
    // The finished picture is copied from the memory bitmap into its frame in one blit.
    dc.BitBlt(m_PictureRect.left, m_PictureRect.top, m_PictureWidth, m_PictureHeight, &m_MemDC, 0, 0, SRCCOPY);
}

void CProgressBarDlg::DrawPicture()
{
    CTrack& track = m_pDoc->m_Track;
    // The view rectangle and the fit scale are set again at each paint before the divisions are
    // mapped.
    track.SetViewRect(CRect(0, 0, m_PictureWidth, m_PictureHeight));
    track.SetScale(track.GetFitScale());
    track.MapDivisionsToScreen();
    // When the snapshot has no car, only the outline is drawn.
    track.DrawOutline(m_MemDC.m_hDC, m_Shown.hasCar ? m_Shown.car : nullptr);
}

void CProgressBarDlg::OnPause()
{
    if (m_bPaused) {
        m_pPauseButton->SetWindowText("Pause");
        m_bPaused = 0;
        // For a pause at tick 10,000 and a resume at 13,000, the start moves forward by 3,000, so
        // the elapsed time leaves the pause out.
        g_RunStartTick += ::GetTickCount() - m_PauseTick;
    } else {
        m_pPauseButton->SetWindowText("Run");
        m_bPaused = 1;
        m_PauseTick = ::GetTickCount();
    }
}

LRESULT CProgressBarDlg::OnThreadFinished(WPARAM, LPARAM)
{
    // The worker is joined before the run time is recorded and the dialog closes.
    JoinRunWorker(m_pThread);
    m_pDoc->m_Results.RunTime = static_cast<int>(::GetTickCount() - g_RunStartTick);
    EndDialog(IDOK);
    return 0;
}

void CProgressBarDlg::OnCancel()
{
    // The worker is stopped before the dialog ends, so it no longer touches the dialog.
    if (m_pThread)
        StopRunWorker(m_pThread, m_pThreadParams->stop);
    EndDialog(IDCANCEL);
}

int RunProgressDialog(CRunDocument* doc)
{
    // The dialog lives on the stack, so its destructor runs when DoModal returns.
    CProgressBarDlg dlg(doc);
    return static_cast<int>(dlg.DoModal());
}
