// Runs through the program of documents a run once could not handle or lapped otherwise without windows: a
// circle far from the origin and a circle raised above the ground, run by the progress dialog as they run
// without windows, the far one's car drawn on its track; a document whose stored air pressure disagrees with
// its elevation, lapped as the program laps it by the headless run that the bench opens documents with; the
// progress dialog's picture following the car around a circle near the origin and a far one; and a track
// left with two control points, which the Run commands refuse with the track error instead of ending the
// program.
#include "ProgramDriver.h"

#include "DocumentRun.h"
#include "MainFrameIds.h"
#include "RunDialogIds.h"
#include "RunDocument.h"
#include "app/ProgressRunHold.h"
#include "SimTest.h"
#include "Weather.h"
#include "model/TrackFixtures.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

using namespace program;

namespace {

const char kFixture[] = "formula1_monaco.cvn";
const float kFarX = 600000.0f, kFarY = -250000.0f;
const float kRaisedBy = 100.0f;
const float kStoredPressure = 15.0f;  // inHg, about the standard pressure 18,000 ft up

void FarCircle(CTrack& track) { track_fixtures::MakeCircleCourse(track, 300.0f, kFarX, kFarY); }
void NearCircle(CTrack& track) { track_fixtures::MakeCircleCourse(track, 300.0f); }

void RaisedCircle(CTrack& track)
{
    NearCircle(track);
    for (int i = 0; i < track.m_NumPoints; ++i)
        track.m_Points[i].z = kRaisedBy;
    track.Refresh();
}

void AtSeaLevelWithThinAir(CCorvaneDoc& doc)
{
    doc.m_Weather.m_Elevation.SetValue(0.0f);
    doc.m_Weather.m_Pressure.SetValue(kStoredPressure);
}

// The fixture on a track built by `make`, changed by `change` when given, saved as File > Save writes it.
std::string SavedWithTrack(const char* name, void (*make)(CTrack&), void (*change)(CCorvaneDoc&) = nullptr)
{
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    EXPECT_TRUE(doc->ReadFile(FixturePath(kFixture).c_str()));
    doc->m_Track.Reset();
    make(doc->m_Track);
    if (change)
        change(*doc);
    const std::string path = TempPath(name);
    EXPECT_TRUE(doc->WriteFile(path.c_str(), FALSE));
    return path;
}

// The progress picture's car: a 5 x 5 square framed in yellow and filled in orange.
const COLORREF kCarFrame = RGB(240, 240, 0);
const COLORREF kCarFill = RGB(200, 120, 10);

// The car's square as the progress dialog last painted it: the middle of its pixels, in pixels of the picture.
struct CarSquare {
    int pixels = 0;
    double x = 0.0, y = 0.0;
};

CarSquare PaintedCarSquare(HWND dlg)
{
    RECT picture;
    ::GetWindowRect(::GetDlgItem(dlg, IDC_PROGRESS_PICTURE), &picture);
    ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&picture), 2);
    // What the dialog paints now: the worker invalidated the picture as it stepped.
    const std::unique_ptr<harness::MemoryCanvas> canvas = harness::CaptureWindow(dlg);
    CarSquare square;
    for (int y = picture.top; y < picture.bottom; ++y)
        for (int x = picture.left; x < picture.right; ++x) {
            const COLORREF c = canvas->Pixel(x, y);
            if (c == kCarFrame || c == kCarFill) {
                ++square.pixels;
                square.x += x - picture.left;
                square.y += y - picture.top;
            }
        }
    if (square.pixels > 0) {
        square.x /= square.pixels;
        square.y /= square.pixels;
    }
    return square;
}

// How far the square lies from the middle of the circle the picture shows, and how far its road's edges
// do (ft): the picture is centred on the track and scaled to it.
struct Radii {
    float car;
    float inner, outer;
};

Radii SquareRadii(const CTrack& drawn, const CarSquare& square)
{
    const float cx = drawn.m_ViewCenterX, cy = drawn.m_ViewCenterY;
    Radii r = {0.0f, 1e9f, 0.0f};
    for (int i = 0; i < drawn.m_NumDivisions; ++i) {
        const CTrackDivision& d = drawn.m_Divisions[i];
        for (float edge : {std::hypot(d.x1 - cx, d.y1 - cy), std::hypot(d.x2 - cx, d.y2 - cy)}) {
            r.inner = std::min(r.inner, edge);
            r.outer = std::max(r.outer, edge);
        }
    }
    const double dx = square.x - drawn.m_ViewWidth / 2, dy = square.y - drawn.m_ViewHeight / 2;
    r.car = static_cast<float>(std::hypot(dx, dy)) * drawn.GetScale();
    return r;
}

// The document saved at `path` opened and lapped without windows, as docrun_bench does it, then opened
// through the Open dialog and lapped by the progress dialog: the two laps must be the same. Returns the
// program's document, null when it did not open.
CCorvaneDoc* LappedAsWithoutWindows(const std::string& path)
{
    std::unique_ptr<CCorvaneDoc> headless(new CCorvaneDoc);
    ErrorCode code = 0;
    int status = 0;
    EXPECT_TRUE(OpenDocumentHeadless(*headless, path.c_str(), &code)) << code;
    EXPECT_TRUE(RunDocumentHeadless(*headless, &code, &status)) << "code " << code;
    EXPECT_EQ(STATUS_FINISHED, status) << GetRunFailureText(g_RunFailure);

    CCorvaneDoc* doc = OpenThroughDialog(path);
    if (!doc || !ActivatePane(Pane::Sheet))
        return nullptr;
    PostEnabledCommand(ID_SIM_RUN);
    const std::string noSamples = WaitForRunSamples(doc);
    EXPECT_TRUE(noSamples.empty()) << noSamples;
    EXPECT_GT(doc->m_Results.LapSummary.lapTime, 0.0f);
    EXPECT_EQ(headless->m_Results.LapSummary.lapTime, doc->m_Results.LapSummary.lapTime);
    return doc;
}

// The fixture on the track built by `make` (changed by `change`), saved and lapped by LappedAsWithoutWindows;
// `check` looks at the program's document. No message box on the way; the saved file goes after.
void CheckLappedAsWithoutWindows(const char* name, void (*make)(CTrack&), void (*change)(CCorvaneDoc&),
                                 const std::function<void(CCorvaneDoc& doc)>& check)
{
    NewDocumentsScope scope;
    MessageBoxRecorder boxes;
    const std::string path = SavedWithTrack(name, make, change);
    CCorvaneDoc* doc = LappedAsWithoutWindows(path);
    EXPECT_NE(nullptr, doc);
    if (doc)
        check(*doc);
    EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? "" : boxes.Boxes()[0].text);
    ::DeleteFileA(path.c_str());
}

}  // namespace

// The picture draws the track the run drives, which is moved near the origin when it lies far from it: the
// square must follow the car there, in the coordinates of the track drawn, not stay where the run started.
TEST(TrackRuns, TheProgressPictureFollowsTheCarAroundANearAndAFarCircle)
{
    struct Case {
        const char* name;
        void (*make)(CTrack&);
    };
    for (const Case& c : {Case{"near", NearCircle}, Case{"far", FarCircle}}) {
        SCOPED_TRACE(c.name);
        NewDocumentsScope scope;
        MessageBoxRecorder boxes;
        const std::string path = SavedWithTrack((std::string("corvane_picture_") + c.name + ".cvn").c_str(), c.make);
        CCorvaneDoc* doc = OpenThroughDialog(path);
        ASSERT_NE(nullptr, doc);
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        CarSquare early, later;
        Radii earlyRadii = {}, laterRadii = {};
        HoldAfter hold(300);
        harness::WhenModal([&](HWND dlg) {
            const CTrack& drawn = doc->GetRunDocument()->m_Track;
            // Held, the worker publishes nothing new: a paint now shows where it holds the car. The paint is
            // asked for here: the worker's own requests, made while this thread waited for the hold, do not
            // always leave the picture invalid under Wine.
            auto paintedWhenHeld = [&](CarSquare& square) {
                ASSERT_TRUE(hold.WaitUntilHeld());
                ::RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                square = PaintedCarSquare(dlg);
            };
            paintedWhenHeld(early);
            earlyRadii = SquareRadii(drawn, early);
            hold.HoldAgainAfter(1300);
            paintedWhenHeld(later);
            laterRadii = SquareRadii(drawn, later);
            harness::SaveScreenshot(dlg, std::string("progress_picture_") + c.name);
            harness::ClickButton(dlg, IDC_PROGRESS_CANCEL);
        });
        PostEnabledCommand(ID_SIM_RUN);
        EXPECT_TRUE(harness::ModalActionsDone());
        ASSERT_EQ(25, early.pixels) << "the car's square in the first paint";
        ASSERT_EQ(25, later.pixels) << "the car's square in the second paint";
        EXPECT_GT(std::hypot(later.x - early.x, later.y - early.y), 3.0) << "the square moves with the car";
        // On the road, give or take the pixel the square's middle may lie off the car.
        const float slack = 1.5f * doc->GetRunDocument()->m_Track.GetScale();
        for (const Radii& r : {earlyRadii, laterRadii}) {
            EXPECT_GT(r.car, r.inner - slack);
            EXPECT_LT(r.car, r.outer + slack);
        }
        EXPECT_EQ(0, doc->GetSampleCount()) << "a cancelled run leaves no results";
        EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? "" : boxes.Boxes()[0].text);
        ::DeleteFileA(path.c_str());
    }
}

TEST(TrackRuns, AFarCircleRunsInTheProgressDialogAsWithoutWindowsAndItsCarStaysOnItsTrack)
{
    CheckLappedAsWithoutWindows("corvane_far_circle.cvn", FarCircle, nullptr, [](CCorvaneDoc& doc) {
        // The document's track stays where it was drawn; the car's positions lie on its 40 ft road.
        EXPECT_EQ(kFarX + 300.0f, doc.m_Track.m_Points[0].x);
        const CResults& results = doc.m_Results;
        ASSERT_GT(results.count, 100);
        for (int i = 0; i <= results.count; i += 10) {
            const CVector3& p = results.GetPositions()[i];
            const float r = std::hypot(p.x - kFarX, p.y - kFarY);
            ASSERT_TRUE(r > 255.0f && r < 305.0f) << "sample " << i << " at " << r << " ft";
        }
        ASSERT_NE(nullptr, ActivatePane(Pane::Track));
        harness::PumpUntilIdle();
        harness::SaveScreenshot(MainFrame()->m_hWnd, "far_circle_track_after_run");
    });
}

// The document takes control-point heights, the model's ground is flat: such a run once failed at once
// with "No earlier step is left to brake from.".
TEST(TrackRuns, ARaisedCircleRunsInTheProgressDialogOnTheGroundAsWithoutWindows)
{
    CheckLappedAsWithoutWindows("corvane_raised_circle.cvn", RaisedCircle, nullptr, [](CCorvaneDoc& doc) {
        EXPECT_EQ(kRaisedBy, doc.m_Track.m_Points[0].z) << "the heights stay in the document";
        ASSERT_GT(doc.m_Results.count, 100);
        EXPECT_LT(std::fabs(doc.m_Results.GetPositions()[doc.m_Results.count].z), 3.0f) << "the car ran on the ground";
    });
}

// File Open takes the air pressure from the elevation; the bench once ran the stored pressure and lapped
// such a document in several times the program's lap.
TEST(TrackRuns, ADocumentWhosePressureDisagreesWithItsElevationLapsWithoutWindowsAsInTheProgram)
{
    CheckLappedAsWithoutWindows("corvane_thin_air.cvn", NearCircle, AtSeaLevelWithThinAir, [](CCorvaneDoc& doc) {
        EXPECT_NEAR(CalcStandardPressure(0.0f), doc.m_Weather.m_Pressure.GetValue(), 0.005f);
    });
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
