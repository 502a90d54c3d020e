// Every run ends: past its driving time, past the work its search may do for the distance driven or past
// the work its track allows in all, a run stops with RUN_TOO_LONG within a step of the limit.
#include "AI.h"
#include "BuiltinTracks.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <memory>

TEST(RunLimits, DrivingTimeIsTwoAndAHalfLapsAtACrawlAndWorkGrowsWithTheTrackUpToAMinute)
{
    // In all, 2 million records and 2000 a foot of track at the 1 ms step (twice as many at 0.5 ms), never
    // more than 30 million.
    struct Case {
        float length, timeStep;
        long forward, total;
    } cases[] = {
        {10000.0f, 0.001f, 1310000, 22000000},  // (2.5 x 10000 / 10 + 120) s at 2 ms a record
        {5000.0f, 0.0005f, 1370000, 22000000},
        {22862.0f, 0.001f, 2917750, 30000000},  // Spa, the longest built-in track
        {0.0f, 0.001f, 60000, 2000000},
        {-50.0f, 0.001f, 60000, 2000000},
        {10000.0f, 0.0f, 0, 2000000},
    };
    for (const Case& c : cases) {
        const RunLimits limits = ComputeRunLimits(c.length, c.timeStep);
        EXPECT_NEAR(c.forward, limits.forwardRecords, 2) << c.length << " ft, " << c.timeStep << " s";
        EXPECT_NEAR(c.total, limits.totalRecords, 2) << c.length << " ft, " << c.timeStep << " s";
        EXPECT_EQ(200, limits.recordsPerForward);
        EXPECT_EQ(2000000, limits.workAllowance);
    }
}

TEST(RunLimits, ARunPastEitherLimitEndsWithItsFailure)
{
    struct Case {
        const char* what;
        RunLimits limits;
    } cases[] = {
        {"driving time", {300, 200, 2000000, 100000000}},
        {"search work", {1000000, 0, 150, 100000000}},
        {"work in all", {1000000, 200, 2000000, 400}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRunDocument> doc(new CRunDocument);
        ASSERT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Monza.TK").c_str()));
        ASSERT_TRUE(SimInit(doc.get())) << c.what;
        EXPECT_GT(g_RunLimits.forwardRecords, 100000) << c.what;
        g_RunLimits = c.limits;
        long steps = 0;
        while (SimStep() && steps < 100000)
            ++steps;
        EXPECT_EQ(STATUS_RUN_FAILED, g_RunStatus) << c.what;
        EXPECT_EQ(RUN_TOO_LONG, g_RunFailure) << c.what;
        EXPECT_LE(g_RunForwardCount, c.limits.forwardRecords + 1) << c.what;
        EXPECT_STRNE("", GetRunFailureText(RUN_TOO_LONG));
        g_AI.m_pDoc = nullptr;
        g_AI.m_pTrack = nullptr;
        g_AI.m_pModelDoc = nullptr;
    }
}
