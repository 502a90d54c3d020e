// The model's ground is flat: a track whose control points carry heights is driven on the plane, and laps
// as its flat twin does, to the bit, with its length, distances and speeds measured where the car runs.
#include "AI.h"
#include "BuiltinTracks.h"
#include "LapRunOutcome.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using namespace lap_run_outcome;

std::unique_ptr<CRunDocument> Loudon()
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Loudon.TK").c_str()));
    return doc;
}

// Hills of 300 ft at the control points, and slopes at them, on the same plan.
void RaiseHills(CTrack& track)
{
    for (int i = 0; i < track.m_NumPoints; ++i) {
        track.m_Points[i].z = 300.0f * std::sin(1.3f * i);
        track.m_Points[i].dz = 390.0f * std::cos(1.3f * i);
    }
    track.Refresh();
}

CRunOutcome RunOnThreads(CRunDocument* doc, int threads)
{
    doc->m_RunThreads = threads;
    CRunOutcome outcome = RunTwoLaps(doc);
    doc->m_RunThreads = 1;
    return outcome;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(LapRunHills, AHillyTrackHasTheDivisionsAndLengthOfItsFlatTwin)
{
    std::unique_ptr<CRunDocument> flat = Loudon(), hilly = Loudon();
    RaiseHills(hilly->m_Track);
    const CTrack& a = flat->m_Track;
    const CTrack& b = hilly->m_Track;
    ASSERT_GT(a.m_NumDivisions, 100);
    ASSERT_EQ(a.m_NumDivisions, b.m_NumDivisions);
    EXPECT_TRUE(SameBits(a.m_Length, b.m_Length)) << a.m_Length << " ft flat, " << b.m_Length << " ft with hills";
    EXPECT_TRUE(SameBits(a.CalcLength(), b.CalcLength())) << a.CalcLength() << " and " << b.CalcLength();
    for (int i = 0; i < a.m_NumDivisions; ++i) {
        const CTrackDivision& p = a.m_Divisions[i];
        const CTrackDivision& q = b.m_Divisions[i];
        ASSERT_TRUE(SameBits(p.x1, q.x1) && SameBits(p.y1, q.y1) && SameBits(p.distance, q.distance) &&
                    SameBits(p.dirX, q.dirX) && SameBits(p.dirY, q.dirY))
            << "division " << i;
    }
    for (int k = 0; k < a.m_NumPoints; ++k)
        EXPECT_TRUE(SameBits(a.m_Points[k].spanLength, b.m_Points[k].spanLength)) << "span " << k;
    // The heights stay in the track.
    EXPECT_EQ(300.0f * std::sin(1.3f), b.m_Points[1].z);
}

TEST(LapRunHills, AHillyTrackLapsAsItsFlatTwinOnOneThreadAndOnFour)
{
    std::unique_ptr<CRunDocument> flat = Loudon(), hilly = Loudon();
    RaiseHills(hilly->m_Track);
    const CRunOutcome twin = RunOnThreads(flat.get(), 1);
    ASSERT_EQ(STATUS_FINISHED, twin.status) << GetRunFailureText(g_RunFailure);
    const CLapSummary flatLap = flat->m_Results.LapSummary;
    // The average speed is the length the car drove over the lap time.
    EXPECT_NEAR(flat->m_Track.m_Length / flatLap.lapTime, flatLap.averageSpeed, 1e-3f * flatLap.averageSpeed);
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const CRunOutcome run = RunOnThreads(hilly.get(), threads);
        ASSERT_EQ(STATUS_FINISHED, run.status) << GetRunFailureText(g_RunFailure);
        const CLapSummary& lap = hilly->m_Results.LapSummary;
        EXPECT_EQ(flatLap.lapTime, lap.lapTime);
        EXPECT_EQ(flatLap.averageSpeed, lap.averageSpeed);
        EXPECT_EQ(flatLap.topSpeed, lap.topSpeed);
        EXPECT_EQ(flat->m_Track.m_Length, hilly->m_Track.m_Length);
        ExpectSameRun(twin, run);
    }
}
