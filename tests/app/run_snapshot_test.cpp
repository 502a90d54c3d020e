// What a run's worker publishes for its dialog: the program's run as it stands.
#include "AI.h"
#include "RunDocument.h"
#include "RunSnapshot.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

// Puts the program's run where a run dialog would find it, and puts it back afterwards.
class RunSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of the seven values is the order TearDown restores them by index, so both
        // lists must change together.
        m_Kept = {g_AI.Body.linPos.x, g_AI.Body.linPos.y, g_AI.s.distance, g_AI.m_BodyVel.x,
                  g_AI.m_Engine.rads, g_AI.s.MaxSpeed, g_AI.s.MaxRPM};
        m_KeptLaps = g_AI.s.Laps;
        m_KeptStatus = g_RunStatus;
    }
    // Puts back everything SetUp saved, since the run state lives in program-wide objects that
    // other tests read.
    void TearDown() override
    {
        SetRun(m_Kept[0], m_Kept[1]);
        g_AI.s.distance = m_Kept[2];
        g_AI.m_BodyVel.x = m_Kept[3];
        g_AI.m_Engine.rads = m_Kept[4];
        g_AI.s.MaxSpeed = m_Kept[5];
        g_AI.s.MaxRPM = m_Kept[6];
        g_AI.s.Laps = m_KeptLaps;
        g_RunStatus = m_KeptStatus;
    }
    // Sets the body position that the snapshot copies as the car's coordinates.
    static void SetRun(float x, float y)
    {
        g_AI.Body.linPos.x = x;
        g_AI.Body.linPos.y = y;
    }

    // The snapshot reads the gear from this document's gearbox, not from the program's run.
    CRunDocument m_Doc;

private:
    // Saved position x and y, distance, forward speed, engine speed, peak speed and peak rpm, in
    // that order.
    std::array<float, 7> m_Kept{};
    int m_KeptLaps = 0, m_KeptStatus = 0;
};

}  // namespace

TEST_F(RunSnapshotTest, TakesTheCarItsValuesTheLapsTheStatusAndThePeaks)
{
    // The coordinates are large but exactly representable floats, so the exact comparisons below
    // show they are copied without rounding or rescaling.
    SetRun(-600012.5f, 250003.25f);
    g_AI.s.distance = 1234.5f;
    g_AI.m_BodyVel.x = 88.0f;
    g_AI.m_Engine.rads = 600.0f;
    g_AI.s.Laps = 1;
    g_RunStatus = STATUS_RUN_FAILED;
    g_AI.s.MaxSpeed = 150.0f;
    g_AI.s.MaxRPM = 7200.0f;
    m_Doc.m_Transmission.m_Gearbox.m_Gear = 3;

    const RunSnapshot run = TakeRunSnapshot(m_Doc);
    ASSERT_EQ(1, run.hasCar);
    EXPECT_EQ(-600012.5f, run.car[0]);
    EXPECT_EQ(250003.25f, run.car[1]);
    EXPECT_EQ(1234.5f, run.values.distance);
    EXPECT_EQ(88.0f, run.values.forwardSpeed);
    EXPECT_EQ(600.0f, run.values.engineSpeed);
    // The gear is taken as stored, 3, whereas the progress read-out adds one when it shows it.
    EXPECT_EQ(3, run.values.gear);
    EXPECT_EQ(1, run.laps);
    EXPECT_EQ(STATUS_RUN_FAILED, run.runStatus);
    EXPECT_EQ(150.0f, run.maxSpeed);
    EXPECT_EQ(7200.0f, run.maxRpm);
}

// A body thrown off into the not-a-number or the infinite has no place in the picture.
TEST_F(RunSnapshotTest, ACarWhosePositionIsNotFiniteIsLeftOut)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each pair has one coordinate that is not finite, on either axis and with either sign of
    // infinity.
    const float pairs[][2] = {{nan, 1.0f}, {1.0f, nan}, {inf, 1.0f}, {1.0f, -inf}};
    for (const auto& p : pairs) {
        SetRun(p[0], p[1]);
        // Set again on each pass so the check below shows the values are taken even when the car
        // is left out.
        g_AI.s.distance = 10.0f;
        const RunSnapshot run = TakeRunSnapshot(m_Doc);
        EXPECT_EQ(0, run.hasCar) << p[0] << ", " << p[1];
        EXPECT_EQ(10.0f, run.values.distance) << "the values are taken all the same";
    }
}
