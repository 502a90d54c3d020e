// The track view in the real main frame for the views' tests, and the run it shows: one full lap run of
// a fixture document per test program, copied into each test's document.
#pragma once

#include "CorvaneDoc.h"
#include "DocumentRun.h"
#include "MainFrm_win.h"
#include "SampleCursor.h"
#include "TrackView_win.h"
#include "app/DocumentFixtures.h"
#include "app/MainFrameDocuments.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

const char* const kFixture = "crx84_loudon.cvn";

// One full run of the fixture for the whole program; each test copies its results.
inline const CResults& FixtureRun()
{
    static std::unique_ptr<CCorvaneDoc> source;
    if (!source) {
        MessageBoxRecorder recorder;
        source.reset(new CCorvaneDoc);
        EXPECT_TRUE(source->ReadFile(FixturePath(kFixture).c_str()));
        ErrorCode code = 0;
        int status = 0;
        EXPECT_TRUE(RunDocumentHeadless(*source, &code, &status));
        EXPECT_GT(source->m_Results.count, 100) << "the fixture's run keeps its samples";
    }
    return source->m_Results;
}

inline void CopyRun(const CResults& from, CResults& to)
{
    ASSERT_TRUE(to.Allocate(from.GetCapacity()));
    for (int i = 0; i <= from.count; ++i) {
        to.GetPositions()[i] = from.GetPositions()[i];
        to.GetAngles()[i] = from.GetAngles()[i];
        for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
            to.GetChannel(id)[i] = from.GetChannel(id)[i];
    }
    to.count = from.count;
    to.LapSummary = from.LapSummary;
    to.RunTime = from.RunTime;
}

// A main frame whose documents show a track view, maximised in its worksheet.
class TrackViewInFrame : public ::testing::Test {
protected:
    std::unique_ptr<MainFrameDocuments<>> docs;
    CMainFrame* frame = nullptr;
    CCorvaneDoc* doc = nullptr;
    CTrackView* view = nullptr;
    MessageBoxRecorder recorder;

    void SetUp() override
    {
        FixtureRun();
        docs = std::make_unique<MainFrameDocuments<>>(RUNTIME_CLASS(CTrackView), 1000, 700);
        frame = docs->GetFrame();
        ASSERT_NE(nullptr, frame);
        doc = docs->OpenDocument();
        ASSERT_NE(nullptr, doc);
        view = MainFrameDocuments<>::FirstView<CTrackView>(doc);
        ASSERT_NE(nullptr, view);
        view->GetParentFrame()->ShowWindow(SW_SHOWMAXIMIZED);
        harness::PumpUntilIdle();
    }

    void TearDown() override
    {
        SetChartCursorLookup(nullptr);
        docs.reset();
    }

    // The fixture's car and track with the program's run, shown as after a run.
    void LoadRun()
    {
        ASSERT_TRUE(doc->ReadFile(FixturePath(kFixture).c_str()));
        CopyRun(FixtureRun(), doc->m_Results);
        doc->m_SaveInterval = 0.01f;
        // As after a new track: the whole track in view.
        view->OnZoomFull();
        doc->NotifyViews();
        doc->SetModifiedFlag(FALSE);
        harness::PumpUntilIdle();
    }

    void Paint()
    {
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        harness::PumpUntilIdle();
    }

    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    // A click on a button of the strip: the notification the button sends its parent.
    void Click(UINT id)
    {
        HWND button = ::GetDlgItem(view->m_hWnd, id);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    }
    void ClickPlay() { Click(IDC_TRACK_PLAY); }

    std::string PlayText()
    {
        char text[16] = "";
        view->GetPlayButton().GetWindowText(text, sizeof(text));
        return text;
    }

    // Waits (pumping) until the cursor has moved on from where it was at least `moves` times.
    bool WaitForAdvances(int moves)
    {
        int seen = 0, last = view->GetCursorSample();
        return harness::DispatchUntil([&] {
            const int now = view->GetCursorSample();
            if (now != last) {
                ++seen;
                last = now;
            }
            return seen >= moves;
        });
    }
};
