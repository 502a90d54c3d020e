// Top speed on a long straight against a hand computation from the car's parameters: the speed where the
// drive force at the wheels meets air drag and rolling resistance (under the body's lift), or the redline
// in the gear the driver is left in, whichever comes first.
#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TopSpeedFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using top_speed::HandComputation;
using top_speed::MakeLongStadium;

// The car as laprun builds it. The presets' wings (24 by 6 in at 0 deg, no lift) add well under 1 % to
// the body's drag area: the hand computation leaves them out.
std::unique_ptr<CRunDocument> StraightRun(const CRunPresetIds& ids)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, ids, nullptr));
    // A driver who never misses a shift: every upshift at 90 % of the redline.
    doc->m_ShiftAccuracy = 100.0f;
    MakeLongStadium(doc->m_Track);
    return doc;
}

struct StraightCase {
    const char* name;
    int vehicle, engine, transmission, suspension;
    int axle;
};

class TopSpeed : public testing::TestWithParam<StraightCase> {};

}  // namespace

TEST_P(TopSpeed, OnALongStraightMatchesTheHandComputation)
{
    const StraightCase& c = GetParam();
    CRunPresetIds ids;
    ids.vehicle = c.vehicle;
    ids.engine = c.engine;
    ids.transmission = c.transmission;
    ids.suspension = c.suspension;
    ids.axle = c.axle;
    auto doc = StraightRun(ids);
    ASSERT_TRUE(SimInit(doc.get())) << GetRunFailureText(g_RunFailure);

    int gear = -1;
    const HandComputation hand(*doc);
    const float expected = hand.TopSpeed(&gear);

    // Full throttle down the straight to the start line.
    float top = 0.0f;
    long guard = 0;
    while (g_AI.s.Laps == 0 && ++guard < 400000) {
        ASSERT_EQ(1, SimStep()) << GetRunFailureText(g_RunFailure);
        top = std::fmax(top, g_AI.m_BodyVel.x);
    }
    ASSERT_EQ(1, g_AI.s.Laps);
    EXPECT_EQ(gear, g_AI.Control.Gear);
    EXPECT_NEAR(expected, top, 0.03f * expected) << c.name << " (gear " << gear + 1 << ", redline speed "
                                                 << hand.RedlineSpeed(gear) << " ft/s)";
}

INSTANTIATE_TEST_SUITE_P(LaprunCars, TopSpeed,
                         testing::Values(StraightCase{"Formula1", 33578, 33474, 33640, 33963, 33390},
                                         StraightCase{"CRX", 33563, 33458, 33625, 33951, 33390},
                                         // A 5.12 final drive: the redline in top gear comes first.
                                         StraightCase{"CRXShortFinalDrive", 33563, 33458, 33625, 33951, 33396}),
                         [](const testing::TestParamInfo<StraightCase>& info) { return info.param.name; });
