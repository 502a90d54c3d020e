// The document's track and what a run can handle: a track of too few points for a race line refused on
// open and before a run (track data, 114), a track far from the origin lapped as it is at the origin,
// its results on the document's own track, and a track with heights lapped on the model's flat ground.
#include "AI.h"
#include "CorvaneDoc.h"
#include "DocumentFixtures.h"
#include "DocumentRun.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "model/TrackFixtures.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// The Formula 1 document on Monaco with its track replaced by `make` (which builds the track in place).
template <typename Make> std::unique_ptr<CCorvaneDoc> DocumentOnTrack(Make make)
{
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    BuildDocument(*doc, kFormulaOneMonaco);
    doc->m_Track.Reset();
    make(doc->m_Track);
    return doc;
}

std::unique_ptr<CCorvaneDoc> OutAndBackDocument()
{
    return DocumentOnTrack([](CTrack& t) { track_fixtures::MakeOutAndBack(t); });
}

std::unique_ptr<CCorvaneDoc> CircleDocument(float cx, float cy)
{
    return DocumentOnTrack([cx, cy](CTrack& t) { track_fixtures::MakeCircleCourse(t, 300.0f, cx, cy); });
}

// The document as File > Save writes it, without the checks before a save.
std::string WrittenDocument(CCorvaneDoc& doc, const char* name)
{
    const std::string path = DocTempPath(name);
    EXPECT_TRUE(doc.WriteFile(path.c_str(), FALSE));
    return path;
}

// Runs the document without windows to its end: its timed lap, 0 when the run did not finish.
float FinishedLap(CCorvaneDoc& doc)
{
    ErrorCode code = 0;
    int status = -1;
    EXPECT_TRUE(RunDocumentHeadless(doc, &code, &status)) << code;
    EXPECT_EQ(STATUS_FINISHED, status) << GetRunFailureText(g_RunFailure);
    return status == STATUS_FINISHED ? doc.m_Results.LapSummary.lapTime : 0.0f;
}

}  // namespace

TEST(DocumentTrack, ATrackOfTwoPointsFailsTheTrackCheckThoughItHasDivisions)
{
    MessageBoxRecorder recorder;
    auto doc = OutAndBackDocument();
    ASSERT_GT(doc->m_Track.m_NumDivisions, 1);
    ErrorCode code = 0;
    EXPECT_FALSE(doc->ValidateTrack(&code));
    EXPECT_EQ(kErrorTrackData, code);
    code = 0;
    EXPECT_FALSE(doc->ValidateDocument(&code));
    EXPECT_EQ(kErrorTrackData, code);
    // Three points make a loop the race line is laid on.
    auto circle = CircleDocument(0.0f, 0.0f);
    circle->m_Track.m_NumPoints = 3;
    circle->m_Track.Refresh();
    EXPECT_TRUE(circle->ValidateTrack(&code));
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(DocumentTrack, ARunOfATrackOfTwoPointsIsRefusedAndKeepsTheLastResults)
{
    MessageBoxRecorder recorder;
    auto doc = OutAndBackDocument();
    FillLap(doc->m_Results, 20, CLapSummary{30.0f, 100.0f, 150.0f, 9000.0f});
    doc->SetModifiedFlag(FALSE);
    ErrorCode code = 0;
    int status = -1;
    EXPECT_FALSE(RunDocumentHeadless(*doc, &code, &status));
    EXPECT_EQ(kErrorTrackData, code);
    EXPECT_EQ(19, doc->m_Results.count);
    EXPECT_FALSE(doc->IsModified());
}

// Nor is one saved: the writer refuses it with the track data error and writes nothing; a file holding one
// (made by hand here) does not open.
TEST(DocumentTrack, ADocumentWhoseTrackHasTwoPointsIsNotSavedAndDoesNotOpen)
{
    MessageBoxRecorder recorder;
    auto doc = OutAndBackDocument();
    const std::string refused = DocTempPath("out_and_back_refused.cvn");
    std::remove(refused.c_str());
    EXPECT_FALSE(doc->WriteFile(refused.c_str(), FALSE));
    ASSERT_EQ(1u, recorder.Boxes().size());
    EXPECT_EQ(kErrorTrackData, LastErrorShown(recorder));
    EXPECT_FALSE(Exists(refused));
    recorder.Clear();

    auto circle = CircleDocument(0.0f, 0.0f);
    const std::string path = WrittenDocument(*circle, "out_and_back.cvn");
    WriteAll(path, WithTrackBlock(ReadAll(path), TrackBlockText(doc->m_Track)));
    CCorvaneDoc fresh;
    EXPECT_FALSE(fresh.OnOpenDocument(path.c_str()));
    ASSERT_EQ(1u, recorder.Boxes().size());
    EXPECT_EQ(kErrorTrackData, LastErrorShown(recorder));
    // Nothing half-read stays behind.
    EXPECT_FALSE(fresh.m_VehicleType.IsValid());
    EXPECT_EQ(0, fresh.m_Track.m_NumPoints);
}

// The document reader takes positions out to 1,000,000 ft; single-precision feet that far out once
// lapped the same circle in twice its time, or never finished it.
TEST(DocumentTrack, ACircleFarFromTheOriginOpensAndLapsAsAtTheOrigin)
{
    MessageBoxRecorder recorder;
    auto home = CircleDocument(0.0f, 0.0f);
    const float homeLap = FinishedLap(*home);
    ASSERT_GT(homeLap, 0.0f);

    const float cx = -600000.0f, cy = 400000.0f;
    auto written = CircleDocument(cx, cy);
    const std::string path = WrittenDocument(*written, "far_circle.cvn");
    CCorvaneDoc distant;
    ASSERT_TRUE(distant.OnOpenDocument(path.c_str()));
    EXPECT_NEAR(homeLap, FinishedLap(distant), 0.001f * homeLap);
    // The document's track stays where it was drawn, and the car's positions lie on it.
    EXPECT_EQ(cx + 300.0f, distant.m_Track.m_Points[0].x);
    EXPECT_EQ(0.0f, distant.m_Track.m_OriginX);
    const CResults& results = distant.m_Results;
    ASSERT_GT(results.count, 100);
    for (int i = 0; i <= results.count; i += 10) {
        const CVector3& p = results.GetPositions()[i];
        const float r = std::hypot(p.x - cx, p.y - cy);
        ASSERT_TRUE(r > 255.0f && r < 305.0f) << "sample " << i << " at " << r << " ft";
    }
    EXPECT_TRUE(recorder.Boxes().empty());
}

// The run dialogs draw the run document's track from before the run's thread starts: it must already be
// the track the run drives.
TEST(DocumentTrack, TheRunsCopyOfAFarTrackIsMovedBeforeTheRunStarts)
{
    MessageBoxRecorder recorder;
    auto doc = CircleDocument(600000.0f, 0.0f);
    std::unique_ptr<CRunDocument> run(new CRunDocument);
    FillRunDocument(*doc, *run);
    EXPECT_EQ(598016.0f, run->m_Track.m_OriginX);
    EXPECT_EQ(1984.0f + 300.0f, run->m_Track.m_Points[0].x);
    EXPECT_EQ(600300.0f, doc->m_Track.m_Points[0].x);
    // A document near the origin gives the run its track as it is.
    auto home = CircleDocument(0.0f, 0.0f);
    FillRunDocument(*home, *run);
    EXPECT_EQ(0.0f, run->m_Track.m_OriginX);
    EXPECT_EQ(300.0f, run->m_Track.m_Points[0].x);
}

namespace {

// Heights given to a circle's four control points, and what a run once made of them.
struct HeightCase {
    const char* what;
    float z[4];
};

const HeightCase kHeightCases[] = {
    {"raised by 100 ft", {100.0f, 100.0f, 100.0f, 100.0f}},  // once "No earlier step is left to brake from."
    {"hills of 0.9 ft", {0.9f, 0.0f, 0.9f, 0.0f}},
    {"below zero", {-100.0f, -100.0f, -100.0f, -100.0f}},  // once "braked to a standstill"
    {"climbing 60 ft and back", {0.0f, 60.0f, 0.0f, -60.0f}},
};

}  // namespace

// The document reader takes control-point heights out to 100,000 ft, while the model's ground is flat:
// the car once started at the track's height above or beneath the ground and the run failed at once.
TEST(DocumentTrack, ATrackWithHeightsOpensAndLapsOnTheFlatGroundKeepingItsHeights)
{
    MessageBoxRecorder recorder;
    auto flat = CircleDocument(0.0f, 0.0f);
    const float flatLap = FinishedLap(*flat);
    ASSERT_GT(flatLap, 0.0f);

    for (const HeightCase& c : kHeightCases) {
        SCOPED_TRACE(c.what);
        auto written = CircleDocument(0.0f, 0.0f);
        for (int i = 0; i < 4; ++i)
            written->m_Track.m_Points[i].z = c.z[i];
        written->m_Track.Refresh();
        const std::string path = WrittenDocument(*written, "heights.cvn");
        CCorvaneDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
        ErrorCode code = 0;
        EXPECT_TRUE(doc.ValidateDocument(&code)) << code;
        // The divisions lie on the ground as the flat twin's do: the same lap, to the bit.
        EXPECT_EQ(flatLap, FinishedLap(doc));
        EXPECT_EQ(flat->m_Track.m_Length, doc.m_Track.m_Length);
        // The heights stay in the document; the car ran on the ground.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.z[i], doc.m_Track.m_Points[i].z) << "point " << i;
        const CResults& results = doc.m_Results;
        ASSERT_GT(results.count, 100);
        for (int i = 0; i <= results.count; i += 10)
            ASSERT_LT(std::fabs(results.GetPositions()[i].z), 3.0f) << "sample " << i;
        ::remove(path.c_str());
    }
    EXPECT_TRUE(recorder.Boxes().empty());
}
