// Runs through the program of tracks a run once could not handle: a circle far from the origin, run by the
// progress dialog as it runs without windows, its car drawn on its track; and a track left with two control
// points, which the Run commands refuse with the track error instead of ending the program.
#include "ProgramDriver.h"

#include "DocumentRun.h"
#include "MainFrameIds.h"
#include "SimTest.h"
#include "model/TrackFixtures.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace program;

namespace {

const char kFixture[] = "formula1_monaco.cvn";
const float kFarX = 600000.0f, kFarY = -250000.0f;

void FarCircle(CTrack& track) { track_fixtures::MakeCircleCourse(track, 300.0f, kFarX, kFarY); }

// The fixture with its track replaced, saved as File > Save writes it.
std::string SavedWithTrack(const char* name, void (*make)(CTrack&))
{
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    EXPECT_TRUE(doc->ReadFile(FixturePath(kFixture).c_str()));
    doc->m_Track.Reset();
    make(doc->m_Track);
    const std::string path = TempPath(name);
    EXPECT_TRUE(doc->WriteFile(path.c_str(), FALSE));
    return path;
}

}  // namespace

TEST(TrackRuns, AFarCircleRunsInTheProgressDialogAsWithoutWindowsAndItsCarStaysOnItsTrack)
{
    NewDocumentsScope scope;
    MessageBoxRecorder boxes;
    const std::string path = SavedWithTrack("corvane_far_circle.cvn", FarCircle);

    std::unique_ptr<CCorvaneDoc> headless(new CCorvaneDoc);
    ASSERT_TRUE(headless->ReadFile(path.c_str()));
    ErrorCode code = 0;
    int status = 0;
    ASSERT_TRUE(RunDocumentHeadless(*headless, &code, &status)) << "code " << code;
    ASSERT_EQ(STATUS_FINISHED, status) << GetRunFailureText(g_RunFailure);

    CCorvaneDoc* doc = OpenThroughDialog(path);
    ASSERT_NE(nullptr, doc);
    ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    PostEnabledCommand(ID_SIM_RUN);
    ASSERT_TRUE(harness::PumpUntil([&] { return doc->GetSampleCount() > 0; }, 600000));
    EXPECT_EQ(headless->m_Results.LapSummary.lapTime, doc->m_Results.LapSummary.lapTime);
    // The document's track stays where it was drawn; the car's positions lie on its 40 ft road.
    EXPECT_EQ(kFarX + 300.0f, doc->m_Track.m_Points[0].x);
    const CResults& results = doc->m_Results;
    ASSERT_GT(results.count, 100);
    for (int i = 0; i <= results.count; i += 10) {
        const CVector3& p = results.GetPositions()[i];
        const float r = std::hypot(p.x - kFarX, p.y - kFarY);
        ASSERT_TRUE(r > 255.0f && r < 305.0f) << "sample " << i << " at " << r << " ft";
    }
    ASSERT_NE(nullptr, ActivatePane(Pane::Track));
    harness::PumpUntilIdle();
    harness::SaveScreenshot(MainFrame()->m_hWnd, "far_circle_track_after_run");
    EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? "" : boxes.Boxes()[0].text);
    ::DeleteFileA(path.c_str());
}

TEST(TrackRuns, BothRunCommandsRefuseATrackOfTwoPointsWithTheTrackError)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFromRecentFiles(FixturePath(kFixture));
    ASSERT_NE(nullptr, doc);
    // An out-and-back of two points has divisions, but no race line is laid on it: a run of it once ended
    // the program with a division by zero. No file holds such a track; an edit of the track can leave one.
    doc->m_Track.Reset();
    track_fixtures::MakeOutAndBack(doc->m_Track);
    ASSERT_GT(doc->m_Track.m_NumDivisions, 1);
    ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    for (UINT command : {static_cast<UINT>(ID_SIM_RUN), static_cast<UINT>(ID_SIM_RUN_REAL_TIME)}) {
        MessageBoxRecorder boxes;
        PostEnabledCommand(command);
        ASSERT_EQ(1u, boxes.Boxes().size()) << command;
        EXPECT_EQ("Track Error", boxes.Boxes()[0].caption) << command;
        EXPECT_EQ(0u, boxes.Boxes()[0].text.find("Error in track data.")) << command;
        EXPECT_EQ(0, doc->GetSampleCount()) << command;
    }
}
