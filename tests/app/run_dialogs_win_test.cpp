// The two run dialogs driven under Wine: the progress run to its end, Cancel while the worker steps,
// Pause, the live run to its end, and a document that fails validation.
#include "AI.h"
#include "CorvaneDoc.h"
#include "DocumentFixtures.h"
#include "shell/MessageBoxRecorder.h"
#include "ProgressBarDlg_win.h"
#include "ProgressRunHold.h"
#include "RunDialogIds.h"
#include "RunDisplay.h"
#include "RunDocument.h"
#include "SimRunDlg_win.h"
#include "SimTest.h"
#include "harness/Harness.h"
#include "model/TrackFixtures.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Formula 1 on the one-mile oval: the shortest built-in lap.
const DocumentRecipe kFormulaOnePhoenix = {1,     "Phoenix", "Phoenix.TK", 33578, 33962, 33474,
                                           33640, 33380,     33392,        33442, 33432, 14000.0f};

std::unique_ptr<CCorvaneDoc> PhoenixDocument()
{
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    BuildDocument(*doc, kFormulaOnePhoenix);
    return doc;
}

std::string ItemText(HWND dlg, int id)
{
    char text[256] = "";
    ::GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

int BarPosition(HWND dlg, int id) { return static_cast<int>(::SendDlgItemMessage(dlg, id, PBM_GETPOS, 0, 0)); }

// Clicks a button and lets the dialog handle the click.
void Click(HWND dlg, int id)
{
    harness::ClickButton(dlg, id);
    harness::PumpUntilIdle();
}

// Waits inside the dialog's own loop until the condition holds (or 60 s pass).
bool WaitFor(const std::function<bool()>& condition) { return harness::PumpUntil(condition, 60000); }

// Keeps this thread busy, dispatching nothing, until the condition holds (or 60 s pass): on a loaded
// machine the worker may need long to get its turn.
bool BlockUntil(const std::function<bool()>& condition)
{
    const DWORD start = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - start > 60000)
            return false;
        ::SwitchToThread();
    }
    return true;
}

// Records the worker has run in the run that goes on, forwards or replayed. The car's distance is no
// measure of progress: a run starts just before the start line and its distance wraps to zero as it
// crosses it. The count of the last run is cleared first, so that a wait sees this run's records.
long RecordsRun() { return g_RunRecordCount; }
void ClearRecordsRun() { g_RunRecordCount = 0; }

// Ends the run of the dialog that an action drives when an assertion in the action fails: it returns from
// the action at once, and a worker left held or a dialog left open would keep the test waiting until the
// test program is killed. Then the held worker is let go and a dialog still in its modal loop is cancelled;
// an action that goes to its end ends the run its own way (a cancel it posts may still be queued).
class RunEndsWithAction {
public:
    explicit RunEndsWithAction(HWND dlg, const HoldAfter* hold = nullptr) : m_hDlg(dlg), m_pHold(hold) {}
    ~RunEndsWithAction()
    {
        if (!testing::Test::HasFatalFailure())
            return;
        if (m_pHold)
            m_pHold->Release();
        CWnd* pDlg = CWnd::FromHandlePermanent(m_hDlg);
        if (pDlg && pDlg->ContinueModal())
            pDlg->PostMessage(WM_COMMAND, IDCANCEL, 0);
    }
    RunEndsWithAction(const RunEndsWithAction&) = delete;
    RunEndsWithAction& operator=(const RunEndsWithAction&) = delete;

private:
    HWND m_hDlg;
    const HoldAfter* m_pHold;
};

}  // namespace

TEST(ProgressRun, RunsTwoLapsToTheEndAndFillsTheResultsWithTheRunTime)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    doc->SetUnits(1);
    doc->SetModifiedFlag(FALSE);
    std::string caption;
    int overallSeen = -1;
    harness::WhenModal([&](HWND dlg) {
        // The overall bar moves on from where the first lap starts.
        WaitFor([&] { return BarPosition(dlg, IDC_PROGRESS_OVERALL) > 25; });
        overallSeen = BarPosition(dlg, IDC_PROGRESS_OVERALL);
        caption = ItemText(dlg, IDC_PROGRESS_STATUS);
        harness::SaveScreenshot(dlg, "progress_run");
    });
    ASSERT_TRUE(doc->RunSimulation(true));
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_GT(overallSeen, 25);
    EXPECT_FALSE(caption.empty());
    EXPECT_EQ(1, g_AI.s.Done) << GetRunFailureText(g_RunFailure);
    EXPECT_EQ(2, g_AI.s.Laps);
    EXPECT_GT(doc->m_Results.count, 10);
    EXPECT_TRUE(doc->m_Results.IsLapFinished());
    EXPECT_GT(doc->m_Results.LapSummary.lapTime, 10.0f);
    EXPECT_GT(doc->m_Results.RunTime, 0);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(1, doc->GetUnitSystem()) << "a metric document is metric again after the run";
    // The simulator's document is the document's own run document, alive as long as the document.
    EXPECT_EQ(doc->GetRunDocument(), g_AI.m_pDoc);
    EXPECT_FALSE(doc->GetRunDocument()->m_Results.IsAllocated()) << "no second copy of the results";
    EXPECT_TRUE(recorder.Boxes().empty());
    doc.reset();
    EXPECT_EQ(nullptr, g_AI.m_pDoc) << "a closed document leaves the simulator no dangling pointer";
}

// A run whose timed lap outgrows the results store fails with its reason, and the document keeps what
// every failed run leaves: no lap in its tables, no side file when it is saved, no results when it is
// opened again. The lap once stayed as finished with the samples that fitted and the whole lap's summary,
// and was saved and opened again so. The store's limit comes down to a thousand samples, a sixth of this
// lap, which meets it as a lap of more than two million samples meets the real one.
TEST(ProgressRun, ALapThatOutgrowsTheResultsStoreFailsAndLeavesNothingToShowOrSave)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    BuildDocument(*doc, kCrxLoudon);
    track_fixtures::MakeCircleCourse(doc->m_Track, 600.0f);
    doc->m_SaveRunData = 1;
    doc->GetRunDocument()->m_Results.SetCapacityLimit(1000);
    ASSERT_TRUE(doc->RunSimulation(true));
    EXPECT_EQ(RUN_RESULTS_LOST, g_RunFailure) << GetRunFailureText(g_RunFailure);
    ASSERT_FALSE(recorder.Boxes().empty());
    EXPECT_NE(std::string::npos, recorder.Boxes().back().text.find("The lap's results did not fit in memory."))
        << recorder.Boxes().back().text;
    const CResults& results = doc->m_Results;
    EXPECT_FALSE(results.IsLapFinished());
    EXPECT_EQ(0, doc->GetSampleCount());
    EXPECT_EQ(0.0f, results.LapSummary.lapTime);

    const std::string path = DocTempPath("outgrown_store.cvn");
    const std::string side = path.substr(0, path.size() - 1) + "d";
    std::remove(side.c_str());
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    EXPECT_FALSE(Exists(side));
    CCorvaneDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
    EXPECT_EQ(0, reopened.GetSampleCount());
    EXPECT_FALSE(reopened.m_Results.IsLapFinished());
    EXPECT_EQ(0.0f, reopened.m_Results.LapSummary.lapTime);
    std::remove(path.c_str());
}

// The stepping happens on the worker: while the dialog's own thread does nothing at all, the car moves
// (forwards, or back to an earlier snapshot while the lap search looks for a braking point).
TEST(ProgressRun, TheWorkerStepsWhileTheDialogsThreadIsBusy)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    long before = 0, after = 0;
    ClearRecordsRun();
    // Held after 50 records until the test has read the count, the worker cannot end the lap before the
    // test acts, however long the machine keeps this thread waiting for its turn.
    HoldAfter hold(50);
    harness::WhenModal([&](HWND dlg) {
        EXPECT_TRUE(hold.WaitUntilHeld());
        before = RecordsRun();
        hold.Release();
        BlockUntil([&] { return RecordsRun() != before; });
        after = RecordsRun();
        ::PostMessage(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    doc->RunSimulation(true);
    EXPECT_GT(after, before);
}

TEST(ProgressRun, CancelWhileTheWorkerStepsStopsItAndFreesTheResults)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    ClearRecordsRun();
    HoldAfter hold(100);
    float distanceAtCancel = -1.0f;
    long recordsAtCancel = -1;
    harness::WhenModal([&](HWND dlg) {
        RunEndsWithAction ends(dlg, &hold);
        ASSERT_TRUE(hold.WaitUntilHeld());
        distanceAtCancel = g_AI.s.distance;
        recordsAtCancel = RecordsRun();
        ::PostMessage(dlg, WM_COMMAND, MAKEWPARAM(IDC_PROGRESS_CANCEL, BN_CLICKED),
                      (LPARAM)::GetDlgItem(dlg, IDC_PROGRESS_CANCEL));
    });
    ASSERT_TRUE(doc->RunSimulation(true));
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_FALSE(doc->m_Results.IsAllocated());
    EXPECT_EQ(0, doc->m_Results.count);
    EXPECT_EQ(0, g_AI.s.Done);
    // The worker ended where it was held: the dialog waited for it before it closed.
    EXPECT_GT(recordsAtCancel, 100);
    EXPECT_EQ(recordsAtCancel, RecordsRun());
    EXPECT_EQ(distanceAtCancel, g_AI.s.distance);
}

TEST(ProgressRun, EscapeDuringTheRaceLineCancelsTooAndTheWorkerEnds)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    // Held at its first step, the worker cannot finish the run before Escape is handled.
    HoldAfter hold(-1);
    harness::WhenModal([&](HWND dlg) { ::PostMessage(dlg, WM_COMMAND, IDCANCEL, 0); });
    ASSERT_TRUE(doc->RunSimulation(true));
    EXPECT_FALSE(doc->m_Results.IsAllocated());
    const float distance = g_AI.s.distance;
    harness::PumpFor(200);
    EXPECT_EQ(distance, g_AI.s.distance);
}

TEST(ProgressRun, PauseHoldsTheWorkerAndTheRunTimeLeavesThePauseOut)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    float before = 0.0f, after = 0.0f;
    long recordsAfter = 0, recordsResumed = 0;
    std::string pausedText, resumedText;
    unsigned startBefore = 0, startAfter = 0;
    ClearRecordsRun();
    HoldAfter hold(50);
    harness::WhenModal([&](HWND dlg) {
        RunEndsWithAction ends(dlg, &hold);
        auto* self = static_cast<CProgressBarDlg*>(CWnd::FromHandlePermanent(dlg));
        ASSERT_NE(nullptr, self);
        ASSERT_TRUE(hold.WaitUntilHeld());
        Click(dlg, IDC_RUN_PAUSE);
        hold.Release();
        pausedText = ItemText(dlg, IDC_RUN_PAUSE);
        // Once the worker waits in the pause it has finished the step it was in.
        const int waits = self->GetPausedWaits();
        WaitFor([&] { return self->GetPausedWaits() > waits; });
        before = g_AI.s.distance;
        startBefore = g_RunStartTick;
        // Each wait lasts 100 ms: eight more span at least 700 ms.
        WaitFor([&] { return self->GetPausedWaits() > waits + 8; });
        after = g_AI.s.distance;
        recordsAfter = RecordsRun();
        Click(dlg, IDC_RUN_PAUSE);
        resumedText = ItemText(dlg, IDC_RUN_PAUSE);
        startAfter = g_RunStartTick;
        WaitFor([&] { return RecordsRun() > recordsAfter + 25; });
        recordsResumed = RecordsRun();
        Click(dlg, IDC_PROGRESS_CANCEL);
    });
    doc->RunSimulation(true);
    EXPECT_EQ("Run", pausedText);
    EXPECT_EQ("Pause", resumedText);
    EXPECT_EQ(before, after) << "no step while paused";
    EXPECT_GT(recordsResumed, recordsAfter + 25) << "the run goes on after the pause";
    EXPECT_GE(startAfter - startBefore, 700u) << "the run's start moves on by the paused time";
}

// The dialog reads the run only through what the worker publishes after its steps: held after a step, a
// paint shows that step's distance, speed, engine speed and gear, and the car has moved on between two holds.
TEST(ProgressRun, APaintShowsTheValuesOfTheStepTheWorkerIsHeldAfter)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    std::vector<std::string> distances;
    ClearRecordsRun();
    HoldAfter hold(300);
    harness::WhenModal([&](HWND dlg) {
        RunEndsWithAction ends(dlg, &hold);
        auto* self = static_cast<CProgressBarDlg*>(CWnd::FromHandlePermanent(dlg));
        ASSERT_NE(nullptr, self);
        for (long records : {300L, 1300L}) {
            SCOPED_TRACE(records);
            if (records != 300L)
                hold.HoldAgainAfter(records);
            ASSERT_TRUE(hold.WaitUntilHeld());
            // Held, the worker writes nothing: its values are this thread's to read.
            std::vector<DialogText> texts;
            BuildProgressReadouts({g_AI.s.distance, g_AI.m_BodyVel.x, g_AI.m_Engine.rads,
                                   self->GetDocument()->m_Transmission.m_Gearbox.m_Gear},
                                  texts);
            ::RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            for (const DialogText& t : texts)
                EXPECT_EQ(static_cast<const char*>(t.text), ItemText(dlg, t.id)) << "item " << t.id;
            EXPECT_EQ("Getting Up To Speed", ItemText(dlg, IDC_PROGRESS_STATUS));
            distances.push_back(ItemText(dlg, IDC_PROGRESS_DISTANCE));
        }
        hold.Release();
        Click(dlg, IDC_PROGRESS_CANCEL);
    });
    doc->RunSimulation(true);
    EXPECT_TRUE(harness::ModalActionsDone());
    ASSERT_EQ(2u, distances.size());
    EXPECT_NE(distances[0], distances[1]);
}

// A roll limit of nothing fails every record: the lap search gives up, and the lap counter never
// reaches 2. Both dialogs must still end by themselves rather than wait for that lap.
TEST(ProgressRun, ARunThatFailsEndsTheDialogByItself)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    doc->m_MaxBodyRoll = -1.0f;
    ASSERT_TRUE(doc->RunSimulation(true));
    EXPECT_EQ(STATUS_RUN_FAILED, g_RunStatus);
    EXPECT_NE(RUN_STOPPED, g_RunFailure);
    EXPECT_EQ(0, g_AI.s.Done);
}

TEST(LiveRun, ARunThatFailsEndsTheDialogByItself)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    doc->m_MaxBodyRoll = -1.0f;
    doc->OnRunRealTime();
    EXPECT_EQ(STATUS_RUN_FAILED, g_RunStatus);
    EXPECT_NE(RUN_STOPPED, g_RunFailure);
}

// A document that fails validation keeps the results of its last good run and its modified flag: the
// message tells the user what to fix, and nothing of the last run is lost.
TEST(RunCommands, AFailedValidationShowsTheErrorRunsNothingAndKeepsTheLastResults)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    harness::WhenModal(
        [&](HWND dlg) {
            EXPECT_TRUE(WaitFor([] { return RecordsRun() > 250; }));
            ::PostMessage(dlg, WM_COMMAND, IDCANCEL, 0);
        },
        "Sim Run");
    doc->OnRunRealTime();
    const int samples = doc->m_Results.GetSampleIndex();
    ASSERT_GT(samples, 0);
    const float* speed = doc->m_Results.GetChannel(CHANNEL_SPEED);

    doc->m_RedlineRPM.Invalidate();
    for (int live = 0; live < 2; ++live) {
        SCOPED_TRACE(live ? "live run" : "plain run");
        doc->SetModifiedFlag(FALSE);
        g_AI.s.distance = 12345.0f;
        if (live)
            doc->OnRunRealTime();
        else
            doc->OnRun();
        EXPECT_EQ(57, LastErrorShown(recorder));
        EXPECT_EQ(12345.0f, g_AI.s.distance) << "no run took place";
        EXPECT_EQ(samples, doc->m_Results.GetSampleIndex());
        EXPECT_EQ(speed, doc->m_Results.GetChannel(CHANNEL_SPEED));
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST(RunCommands, AnEmptyDocumentShowsTheTrackError)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    EXPECT_FALSE(doc->RunSimulation(true));
    EXPECT_EQ(114, LastErrorShown(recorder));
    const size_t shown = recorder.Boxes().size();
    EXPECT_FALSE(doc->RunSimulation(false));
    EXPECT_EQ(shown, recorder.Boxes().size()) << "no message when errors are not to be shown";
}

TEST(LiveRun, RunsToTheEndByItselfAndStoresTheRunTime)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    std::string status;
    int stepsBefore = 0, stepsAfter = 0;
    harness::WhenModal(
        [&](HWND dlg) {
            // The fastest setting, so that the two laps do not take long.
            stepsBefore = static_cast<int>(::SendDlgItemMessage(dlg, IDC_SIM_STEPS, TBM_GETPOS, 0, 0));
            ::SendDlgItemMessage(dlg, IDC_SIM_STEPS, TBM_SETPOS, TRUE, 50);
            stepsAfter = static_cast<int>(::SendDlgItemMessage(dlg, IDC_SIM_STEPS, TBM_GETPOS, 0, 0));
            WaitFor([&] { return !ItemText(dlg, IDC_SIM_DISTANCE).empty(); });
            status = ItemText(dlg, IDC_RUN_STATE);
        },
        "Sim Run");
    doc->OnRunRealTime();
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(10, stepsBefore);
    EXPECT_EQ(50, stepsAfter);
    EXPECT_FALSE(status.empty());
    EXPECT_EQ(1, g_AI.s.Done) << GetRunFailureText(g_RunFailure);
    EXPECT_TRUE(doc->m_Results.IsLapFinished());
    EXPECT_GT(doc->m_Results.RunTime, 0);
    EXPECT_TRUE(doc->IsModified());
}

TEST(LiveRun, TheWorkerStepsWhileTheDialogsThreadIsBusy)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    long before = 0, after = 0;
    ClearRecordsRun();
    harness::WhenModal(
        [&](HWND dlg) {
            EXPECT_TRUE(WaitFor([] { return RecordsRun() > 50; }));
            before = RecordsRun();
            BlockUntil([&] { return RecordsRun() != before; });
            after = RecordsRun();
            ::PostMessage(dlg, WM_COMMAND, IDCANCEL, 0);
        },
        "Sim Run");
    doc->OnRunRealTime();
    EXPECT_GT(after, before);
}

TEST(LiveRun, CancelKeepsTheSamplesWithARunTimeOfZero)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    harness::WhenModal(
        [&](HWND dlg) {
            ::SendDlgItemMessage(dlg, IDC_SIM_STEPS, TBM_SETPOS, TRUE, 50);
            WaitFor([&] { return !ItemText(dlg, IDC_SIM_DISTANCE).empty(); });
            ::PostMessage(dlg, WM_COMMAND, IDCANCEL, 0);
        },
        "Sim Run");
    doc->OnRunRealTime();
    EXPECT_TRUE(doc->m_Results.IsAllocated());
    EXPECT_GT(doc->m_Results.GetSampleIndex(), 0);
    EXPECT_EQ(0, doc->m_Results.RunTime);
    const float distance = g_AI.s.distance;
    harness::PumpFor(200);
    EXPECT_EQ(distance, g_AI.s.distance);
}

TEST(LiveRun, PauseFreezesTheRunAndZoomFollowsTheCar)
{
    MessageBoxRecorder recorder;
    std::unique_ptr<CCorvaneDoc> doc = PhoenixDocument();
    CRunDocument* run = nullptr;
    float before = 0.0f, after = 0.0f;
    long recordsAfter = 0;
    ClearRecordsRun();
    harness::WhenModal(
        [&](HWND dlg) {
            RunEndsWithAction ends(dlg);
            auto* self = static_cast<CSimRunDlg*>(CWnd::FromHandlePermanent(dlg));
            ASSERT_NE(nullptr, self);
            ::SendDlgItemMessage(dlg, IDC_SIM_STEPS, TBM_SETPOS, TRUE, 50);
            WaitFor([&] { return !ItemText(dlg, IDC_SIM_DISTANCE).empty(); });
            const float fit = self->GetTrackScale();
            EXPECT_FALSE(self->IsFollowingCar());
            Click(dlg, IDC_SIM_ZOOM_IN);
            EXPECT_TRUE(self->IsFollowingCar());
            EXPECT_FLOAT_EQ(fit * 2.0f / 3.0f, self->GetTrackScale());
            Click(dlg, IDC_SIM_FULL_VIEW);
            EXPECT_FALSE(self->IsFollowingCar());
            EXPECT_FLOAT_EQ(fit, self->GetTrackScale());

            Click(dlg, IDC_RUN_PAUSE);
            EXPECT_TRUE(self->IsPaused());
            EXPECT_EQ("Run", ItemText(dlg, IDC_RUN_PAUSE));
            const int waits = self->GetPausedWaits();
            WaitFor([&] { return self->GetPausedWaits() > waits; });
            harness::SaveScreenshot(dlg, "sim_run_paused");
            before = g_AI.s.distance;
            WaitFor([&] { return self->GetPausedWaits() > waits + 5; });
            after = g_AI.s.distance;
            recordsAfter = RecordsRun();
            Click(dlg, IDC_RUN_PAUSE);
            EXPECT_EQ("Pause", ItemText(dlg, IDC_RUN_PAUSE));
            EXPECT_TRUE(WaitFor([&] { return RecordsRun() > recordsAfter + 10; }));
            ::PostMessage(dlg, WM_COMMAND, IDCANCEL, 0);
        },
        "Sim Run");
    doc->OnRunRealTime();
    (void)run;
    EXPECT_EQ(before, after);
    EXPECT_NE(g_AI.s.distance, after) << "the car moved on after the pause";
}
