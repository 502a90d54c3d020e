// Corner loads in steady cornering at the run's 1 ms step: the Formula 1 car held on a circle by the lap
// search. The quasi-static load transfer leaves every tire well loaded there, so a tire that keeps
// dropping under 20 lb, or loads that swing from step to step, are the integration ringing, not the car.
#include "AI.h"
#include "ResultSample.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const float kCircleRadius = 150.0f;  // ft: a 300 ft circle
const float kLightLoad = 20.0f;      // lb
const float kSettleTime = 1.0f;      // s of the timed lap left out: the car settles after the start
const float kMeasuredTime = 1.5f;    // s measured after that

struct RingingRun {
    std::unique_ptr<CRunDocument> doc;
    int first = 0, last = 0;  // samples [first, last) of the timed lap, one per physics step
};

// The Formula 1 car driven on the circle until kSettleTime + kMeasuredTime into its timed lap, every
// physics step sampled.
RingingRun RunOnCircle()
{
    RingingRun run;
    run.doc.reset(new CRunDocument);
    CRunDocument& doc = *run.doc;
    EXPECT_EQ(0, ApplyRunPresets(doc, CRunPresetIds(), nullptr));
    track_fixtures::MakeCircleCourse(doc.m_Track, kCircleRadius);
    doc.m_SaveInterval = 1.0f / doc.m_SimRate;
    EXPECT_TRUE(SimInit(&doc)) << GetRunFailureText(g_RunFailure);
    SizeRunResults(&doc);
    const float end = kSettleTime + kMeasuredTime;
    long guard = 0;
    while (!(g_AI.s.Laps >= 1 && g_AI.s.lap_time >= end) && ++guard < 2000000)
        if (!SimStep())
            break;
    EXPECT_EQ(1, g_AI.s.Laps) << GetRunFailureText(g_RunFailure);
    run.first = static_cast<int>(kSettleTime * doc.m_SimRate);
    run.last = doc.m_Results.GetSampleIndex();
    EXPECT_GT(run.last - run.first, static_cast<int>(kMeasuredTime * doc.m_SimRate * 0.9f));
    return run;
}

const float* Loads(const RingingRun& run, int corner)
{
    return run.doc->m_Results.GetChannel(CornerChannelId(corner, CORNER_VERTICAL_LOAD));
}

}  // namespace

TEST(LapRunRinging, SteadyCorneringOnACircleKeepsEveryTireLoaded)
{
    const RingingRun run = RunOnCircle();
    ASSERT_GT(run.last, run.first);
    const CResults& results = run.doc->m_Results;
    const float* lateral = results.GetChannel(CHANNEL_LATERAL_ACC);
    int light = 0;
    float lightest = 1e9f, lateralSum = 0.0f;
    for (int i = run.first; i < run.last; ++i) {
        lateralSum += std::fabs(lateral[i]);
        bool anyLight = false;
        for (int c = 0; c < NUM_CORNERS; ++c) {
            lightest = std::min(lightest, Loads(run, c)[i]);
            anyLight = anyLight || Loads(run, c)[i] < kLightLoad;
        }
        light += anyLight;
    }
    const int samples = run.last - run.first;
    // It is cornering: well over 1 g on average.
    EXPECT_GT(lateralSum / samples, 1.0f);
    EXPECT_EQ(0, light) << "of " << samples << " samples; the lightest tire carried " << lightest << " lb";
}

TEST(LapRunRinging, SteadyCorneringLoadsDoNotSwingFromStepToStep)
{
    const RingingRun run = RunOnCircle();
    ASSERT_GT(run.last, run.first + 2);
    // The load's second difference from step to step against the load itself: a smooth load has next to
    // none; a load that rings at a few steps' period swings by a large share of itself every step.
    for (int c = 0; c < NUM_CORNERS; ++c) {
        const float* load = Loads(run, c);
        double swing = 0.0, total = 0.0;
        for (int i = run.first + 2; i < run.last; ++i) {
            swing += std::fabs(load[i] - 2.0f * load[i - 1] + load[i - 2]);
            total += std::fabs(load[i]);
        }
        EXPECT_LT(swing / total, 0.002) << "corner " << c;
    }
}
