// The timed lap's segment records: every segment the lap passes through holds its time, speeds and engine
// speeds, also the one that holds the start line, which the lap ends inside rather than passes out of (a
// track of one segment, as every built-in track is, or a line in the middle of a segment).
#include "AI.h"
#include "Results.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct SegmentCase {
    const char* name;
    int firstSpans[2];  // the spans each segment starts at
    int segments;
    int startPoint;  // the control point the start line is at
};

// On a circle of four spans from control point 0: one segment; two with the line where the first one
// begins; two with the line in the middle of the first one (it covers spans 0 and 1, the line is at 1).
const SegmentCase kCases[] = {
    {"OneSegment", {0, 0}, 1, 0},
    {"LineWhereASegmentBegins", {0, 2}, 2, 0},
    {"LineInsideASegment", {0, 2}, 2, 1},
};

class LapSegments : public testing::TestWithParam<SegmentCase> {};

TEST_P(LapSegments, EverySegmentHoldsItsPartOfTheTimedLap)
{
    const SegmentCase& c = GetParam();
    const float r = 300.0f;
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), nullptr));
    CTrack& track = doc->m_Track;
    track_fixtures::MakeCircleCourse(track, r);
    for (int i = 0; i < c.segments; ++i) {
        track.m_Segments[i].first = c.firstSpans[i];
        track.m_Segments[i].last = i + 1 < c.segments ? c.firstSpans[i + 1] : 4;
    }
    track.m_NumSegments = c.segments;
    track.m_StartX = track.m_Points[c.startPoint].x;
    track.m_StartY = track.m_Points[c.startPoint].y;
    track.FindStartDivision();

    ASSERT_TRUE(SimInit(doc.get())) << GetRunFailureText(g_RunFailure);
    long guard = 0;
    while (SimStep() && ++guard < 2000000) {
    }
    ASSERT_EQ(1, g_AI.s.Done) << GetRunFailureText(g_RunFailure);

    const CResults& results = doc->m_Results;
    const float lap = results.LapSummary.lapTime;
    const float lapMph = results.LapSummary.averageSpeed * 0.6818182f;
    ASSERT_GT(lap, 0.0f);
    float sum = 0.0f;
    for (int i = 0; i < c.segments; ++i) {
        const CSegmentData& segment = results.SegmentData[i];
        SCOPED_TRACE(i);
        EXPECT_GT(segment.time, 0.0f);
        // On a circle at the limit the speed hardly changes round the lap; a segment entered at the start
        // of the timed lap is entered at the speed the run-up reached, still below it.
        EXPECT_GT(segment.entrySpeed, 0.5f * lapMph);
        EXPECT_LT(segment.entrySpeed, 1.1f * lapMph);
        EXPECT_NEAR(lapMph, segment.exitSpeed, 0.1f * lapMph);
        EXPECT_FLOAT_EQ((segment.entrySpeed + segment.exitSpeed) * 0.5f, segment.averageSpeed);
        EXPECT_GT(segment.entryRPM, 0);
        EXPECT_GT(segment.exitRPM, 0);
        sum += segment.time;
    }
    // The segments share the lap between them (a step or two at the lines aside).
    EXPECT_NEAR(lap, sum, 0.003f);
    if (c.segments == 2) {
        EXPECT_NEAR(results.SegmentData[0].time, results.SegmentData[1].time, 0.05f * lap) << "two halves";
    }
    for (int i = c.segments; i < RESULTS_NUM_SEGMENTS; ++i)
        EXPECT_EQ(0.0f, results.SegmentData[i].time) << "segment " << i << " is not on the track";
}

INSTANTIATE_TEST_SUITE_P(Tracks, LapSegments, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

}  // namespace
