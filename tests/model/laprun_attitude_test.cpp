// The body angles and sideslip, which a record brings up to date only where they are read: every sample
// and every record's end hold the body's own.
#include "AI.h"
#include "BuiltinTracks.h"
#include "Matrix.h"
#include "ResultSample.h"
#include "Results.h"
#include "RigidBody.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <memory>

TEST(LapRunAttitude, EveryRecordEndsWithTheBodysAnglesAndSideslip)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Phoenix.TK").c_str()));
    ASSERT_TRUE(SimInit(doc.get()));
    SizeRunResults(doc.get());
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(STATUS_NO_PROBLEM, RunRecord(i)) << "record " << i;
        CVector3 angles;
        Body.rotPos.GetEuler(angles);
        ASSERT_EQ(angles.x, g_AI.s.Ang.x) << "record " << i;
        ASSERT_EQ(angles.y, g_AI.s.Ang.y) << "record " << i;
        ASSERT_EQ(angles.z, g_AI.s.Ang.z) << "record " << i;
        ASSERT_EQ(CalcSideslip(angles.z, Body.linVel.x, Body.linVel.y), g_AI.s.yaw) << "record " << i;
    }
}

// Sampled at every physics step, half the samples fall on a record's first step: were the angles not
// brought up to date there, each would repeat the sample before it.
TEST(LapRunAttitude, ASampleAtARecordsFirstStepHoldsThatStepsAngles)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Phoenix.TK").c_str()));
    doc->m_SaveInterval = 0.001f;
    ASSERT_TRUE(SimInit(doc.get()));
    SizeRunResults(doc.get());
    // Into the first turn, with the car rolling and sliding.
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(STATUS_NO_PROBLEM, RunRecord(i)) << "record " << i;
    const CResults& r = doc->m_Results;
    const int n = r.GetSampleIndex();
    ASSERT_GT(n, 1000);
    const CVector3* angles = r.GetAngles();
    const float* sideslip = r.GetChannel(CHANNEL_SIDESLIP);
    int repeats = 0;
    for (int k = 1; k < n; ++k)
        repeats += angles[k].x == angles[k - 1].x && sideslip[k] == sideslip[k - 1];
    EXPECT_LT(repeats, n / 20) << "of " << n << " samples";
}
