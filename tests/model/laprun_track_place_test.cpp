// Tracks a run can always handle: a lap that does not depend on where the track lies, results on the
// track's own plane, and a track of too few points refused instead of ending the program.
#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const float kRadius = 300.0f;

// The Formula 1 rows on a 300 ft circle about (cx, cy).
std::unique_ptr<CRunDocument> PlacedCircleRun(float cx, float cy)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), nullptr));
    track_fixtures::MakeCircleCourse(doc->m_Track, kRadius, cx, cy);
    return doc;
}

struct PlacedLap {
    int done;
    float time;
    long records;
};

PlacedLap RunPlacedCircle(CRunDocument& doc)
{
    EXPECT_TRUE(SimInit(&doc));
    SizeRunResults(&doc);
    // A far track once made the search replay without end: the run's own limits stop it.
    while (SimStep()) {
    }
    return {g_AI.s.Done, g_AI.s.bestlap_time, g_RunRecordCount};
}

}  // namespace

// Positions are single precision: 600,000 ft out a step of the car is a few float steps, and the same
// circle lapped in twice its time there, or never finished.
TEST(LapRunTrackPlace, ACircleFarFromTheOriginLapsAsTheSameCircleAtTheOrigin)
{
    auto origin = PlacedCircleRun(0.0f, 0.0f);
    const PlacedLap home = RunPlacedCircle(*origin);
    ASSERT_EQ(1, home.done) << GetRunFailureText(g_RunFailure);

    // Whole grains out the run drives the very track it drives at the origin.
    auto grains = PlacedCircleRun(598016.0f, -98304.0f);
    const PlacedLap same = RunPlacedCircle(*grains);
    EXPECT_EQ(1, same.done) << GetRunFailureText(g_RunFailure);
    EXPECT_EQ(home.time, same.time);
    EXPECT_EQ(home.records, same.records);

    // Anywhere else it drives the track a few thousand feet from the origin at most.
    const struct {
        float cx, cy;
    } places[] = {{600000.0f, 0.0f}, {-300000.0f, 300000.0f}};
    for (const auto& p : places) {
        auto distant = PlacedCircleRun(p.cx, p.cy);
        const PlacedLap lap = RunPlacedCircle(*distant);
        EXPECT_EQ(1, lap.done) << p.cx << ", " << p.cy << ": " << GetRunFailureText(g_RunFailure);
        EXPECT_NEAR(home.time, lap.time, 0.001f * home.time) << p.cx << ", " << p.cy;
    }
}

TEST(LapRunTrackPlace, TheResultsOfAFarTrackLieOnItsOwnPlane)
{
    const float cx = 600000.0f, cy = -250000.0f;
    auto doc = PlacedCircleRun(cx, cy);
    ASSERT_EQ(1, RunPlacedCircle(*doc).done) << GetRunFailureText(g_RunFailure);
    CResults results;
    doc->HandResultsTo(results);
    EXPECT_FALSE(doc->m_Results.IsAllocated());
    ASSERT_TRUE(results.IsLapFinished());
    ASSERT_GT(results.count, 100);
    // Every sample on the 40 ft road about the far centre (the line runs from edge to edge).
    for (int i = 0; i <= results.count; ++i) {
        const CVector3& p = results.GetPositions()[i];
        const float r = std::hypot(p.x - cx, p.y - cy);
        ASSERT_TRUE(r > kRadius - 45.0f && r < kRadius + 5.0f) << "sample " << i << " at " << r << " ft";
    }
}

TEST(LapRunTrackPlace, AnOutAndBackOfTwoPointsIsRefusedNotEndedByADivisionByZero)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), nullptr));
    track_fixtures::MakeOutAndBack(doc->m_Track);
    ASSERT_GT(doc->m_Track.m_NumDivisions, 1);
    ASSERT_GE(doc->m_Track.m_StartDivision, 0);
    EXPECT_FALSE(SimInit(doc.get()));
    EXPECT_EQ(STATUS_RUN_FAILED, g_RunStatus);
    EXPECT_EQ(RUN_REFUSED, g_RunFailure);
    EXPECT_EQ(0, SimStep());
}
