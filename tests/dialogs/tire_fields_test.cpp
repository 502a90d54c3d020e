// The tire page's fields without a window: the force curves it charts, the peak slips it shows, and what
// it writes back (not the toe and camber it does not edit, and the surface and growth it cannot edit).
#include "Brakes.h"
#include "Catalogues.h"
#include "Suspension.h"
#include "TireFields.h"
#include "Tires.h"

#include <gtest/gtest.h>

namespace {

CSuspension RaceTires()
{
    CSuspension susp;
    // Catalogue entry 112 supplies the tire. The nonzero toe and camber that follow show that the
    // page ignores them. The peak factor and growth are values the page cannot edit but must carry
    // through.
    ApplyTireCatalogEntry(susp, LF, 112);
    susp.m_Tires[LF].m_StaticToe = 0.25f;
    susp.m_Tires[LF].m_StaticCamber = -1.5f;
    susp.m_Tires[LF].m_PeakFactor = 1.2f;
    susp.m_Tires[LF].m_GrowthPerRpm = 0.004f;
    susp.m_Brake[LF].m_Diameter = 12.0f;
    susp.m_Brake[LF].m_Thickness = 1.1f;
    susp.m_Brake[LF].m_PadArea = 6.0f;
    susp.m_Brake[LF].m_Friction = 0.45f;
    return susp;
}

}  // namespace

TEST(TireFields, BothCurvesRunFromSlipZeroToTwentyNineAndAHalfAndMatchTheTireModel)
{
    const CSuspension susp = RaceTires();
    CTireFields fields;
    fields.Load(susp.m_Tires[LF], susp.m_Brake[LF]);
    TireCurves curves;
    fields.CalcCurves(curves);
    EXPECT_EQ(0.0f, curves.slip[0]);
    EXPECT_EQ(29.5f, curves.slip[kTireCurvePoints - 1]);
    EXPECT_NEAR(0.0f, curves.lateral[0], 1e-3f);
    EXPECT_NEAR(0.0f, curves.longitudinal[0], 1e-3f);

    // The same tire with toe and camber 0 at 500 lb, slip angle 4 deg (point 8), slip ratio 4 % (point 8).
    CTire tire = susp.m_Tires[LF];
    tire.m_StaticToe = tire.m_StaticCamber = 0.0f;
    tire.BuildForceCurve();
    // The curves are compared at a 500 lb vertical load.
    tire.m_IForce.z = 500.0f;
    tire.m_SlipAng = 4.0f;
    // The slip ratio is cleared so that the lateral point comes from slip angle alone. The next
    // step swaps the two slips for the longitudinal point.
    tire.m_SlipRatio = 0.0f;
    tire.CalcForces();
    EXPECT_FLOAT_EQ(tire.m_OForce.y, curves.lateral[8]);
    tire.m_SlipAng = 0.0f;
    tire.m_SlipRatio = 4.0f;
    tire.CalcForces();
    EXPECT_FLOAT_EQ(tire.m_OForce.x, curves.longitudinal[8]);
    EXPECT_GT(curves.lateral[8], 0.0f);
}

TEST(TireFields, PeakSlipsFollowTheEditedValues)
{
    const CSuspension susp = RaceTires();
    CTireFields fields;
    fields.Load(susp.m_Tires[LF], susp.m_Brake[LF]);
    // The page's tire has no toe and no camber.
    CTire tire = susp.m_Tires[LF];
    // Zeroed as the page's own tire is, so the peak slips compare equal.
    tire.m_StaticToe = tire.m_StaticCamber = 0.0f;
    EXPECT_FLOAT_EQ(tire.GetPeakSlipAngle(), fields.GetPeakSlipAngle());
    EXPECT_FLOAT_EQ(tire.GetPeakSlipRatio(), fields.GetPeakSlipRatio());

    const float before = fields.GetPeakSlipAngle();
    // A different lateral slope must move the peak slip angle, so the readout follows the edits
    // rather than the loaded tire.
    ASSERT_TRUE(fields.m_Fields[TIRE_FIELD_LAT_SLOPE].m_Spec.SetFromText("60", FALSE));
    EXPECT_NE(before, fields.GetPeakSlipAngle());
    EXPECT_EQ("Lateral Peak Slip: 4.5 deg", FormatLateralPeakSlip(4.5f));
    // The longitudinal readout also ends in "deg", with one decimal.
    EXPECT_EQ("Longitudinal Peak Slip: 12.0 deg", FormatLongitudinalPeakSlip(12.0f));
}

TEST(TireFields, WriteBackKeepsToeCamberSurfaceAndGrowthAndWritesTheBrake)
{
    CSuspension susp = RaceTires();
    CTireFields fields;
    fields.Load(susp.m_Tires[LF], susp.m_Brake[LF]);
    ASSERT_TRUE(fields.m_Fields[TIRE_FIELD_LAT_PEAK].m_Spec.SetFromText("1.9", FALSE));
    ASSERT_TRUE(fields.m_Fields[TIRE_FIELD_BRAKE_FRICTION].m_Spec.SetFromText("0.6", FALSE));

    CTire& tire = susp.m_Tires[RR];
    CBrake& brake = susp.m_Brake[RR];
    // Toe and camber unlike LF's show that Store leaves them alone.
    tire.m_StaticToe = 0.5f;
    tire.m_StaticCamber = 2.0f;
    // Values loaded from LF are written into the RR tire and brake.
    fields.Store(tire, brake);
    EXPECT_FLOAT_EQ(1.9f, tire.m_LatPeak);
    EXPECT_FLOAT_EQ(0.6f, brake.m_Friction);
    EXPECT_FLOAT_EQ(12.0f, brake.m_Diameter);
    // The peak factor and growth are not editable on the page, yet Store carries LF's values
    // through.
    EXPECT_FLOAT_EQ(1.2f, tire.m_PeakFactor);
    EXPECT_FLOAT_EQ(0.004f, tire.m_GrowthPerRpm);
    EXPECT_EQ(0.5f, tire.m_StaticToe);
    EXPECT_EQ(2.0f, tire.m_StaticCamber);
    // The shape and stiffness from LF's catalogue entry come through as well.
    EXPECT_FLOAT_EQ(susp.m_Tires[LF].m_Shape, tire.m_Shape);
    EXPECT_FLOAT_EQ(susp.m_Tires[LF].m_Stiffness, tire.m_Stiffness);
}

TEST(TireFields, ResetBlanksTheEditedFieldsButWritesTheSameValuesBack)
{
    const CSuspension susp = RaceTires();
    CTireFields fields;
    fields.Load(susp.m_Tires[LF], susp.m_Brake[LF]);
    // Reset makes every editable field invalid, but leaves the surface field valid.
    fields.Reset();
    for (int i = 0; i < TIRE_FIELD_EDIT_COUNT; ++i)
        EXPECT_FALSE(fields.m_Fields[i].m_Spec.IsValid()) << i;
    EXPECT_TRUE(fields.m_Fields[TIRE_FIELD_SURFACE].m_Spec.IsValid());
    CTire tire;
    CBrake brake;
    // Storing into a default tire and brake writes back LF's loaded values, so the reset left
    // those values in place behind the invalid fields.
    fields.Store(tire, brake);
    EXPECT_EQ(susp.m_Tires[LF].m_LatPeak, tire.m_LatPeak);
    EXPECT_EQ(susp.m_Tires[LF].m_Diameter, tire.m_Diameter);
    EXPECT_EQ(susp.m_Brake[LF].m_PadArea, brake.m_PadArea);
}
