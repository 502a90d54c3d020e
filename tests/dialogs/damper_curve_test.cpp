// The damper page's force curves: their velocity span, their values against the damper model, and finite
// forces for parameters a damper can be loaded with from a damaged file.
#include "Catalogues.h"
#include "Damper.h"
#include "DamperCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

CDamper DamperOf(float bumpForce, float bumpVelocity, float bumpSlope, float reboundForce, float reboundVelocity,
                 float reboundSlope)
{
    CDamper damper;
    damper.m_BumpForce = bumpForce;
    damper.m_BumpVelocity = bumpVelocity;
    damper.m_BumpSlope = bumpSlope;
    damper.m_ReboundForce = reboundForce;
    damper.m_ReboundVelocity = reboundVelocity;
    damper.m_ReboundSlope = reboundSlope;
    return damper;
}

CDamper CatalogDamper(int row)
{
    const DamperCatalogEntry& e = g_DamperCatalog[row];
    return DamperOf(e.bumpForce, e.bumpVelocity, e.bumpSlope, e.reboundForce, e.reboundVelocity, e.reboundSlope);
}

}  // namespace

TEST(DamperCurve, SpansZeroToTwentyNinePointEightWhateverTheReferenceVelocities)
{
    const float velocities[] = {0.1f, 0.5f, 25.0f, 100.0f};
    for (float v : velocities) {
        DamperCurve curve;
        CalcDamperCurve(DamperOf(300, v, 50, 300, v, 50), curve);
        EXPECT_EQ(curve.velocity[0], 0.0f) << v;
        EXPECT_EQ(curve.velocity[1], 0.0f) << v;
        EXPECT_NEAR(curve.velocity[2], 0.1f, 1e-6f) << v;
        EXPECT_NEAR(curve.velocity[kDamperCurvePoints - 1], 29.8f, 1e-4f) << v;
        for (int i = 2; i < kDamperCurvePoints; ++i)
            ASSERT_GT(curve.velocity[i], curve.velocity[i - 1]) << v << " point " << i;
    }
}

TEST(DamperCurve, FollowsTheDamperModelWithBumpPositiveAndReboundNegative)
{
    // "Generic Soft": 150 lb bump and 160 lb rebound at 25 in/s, the velocity of point 251.
    const CDamper soft = CatalogDamper(0);
    DamperCurve curve;
    CalcDamperCurve(soft, curve);
    CDamper model(soft);
    model.BuildCurve();
    for (int i = 0; i < kDamperCurvePoints; ++i) {
        ASSERT_FLOAT_EQ(curve.bump[i], model.GetBumpForce(curve.velocity[i])) << i;
        ASSERT_FLOAT_EQ(curve.rebound[i], model.GetReboundForce(curve.velocity[i])) << i;
        ASSERT_GE(curve.bump[i], 0.0f) << i;
        ASSERT_LE(curve.rebound[i], 0.0f) << i;
    }
    EXPECT_NEAR(curve.bump[251], 150.0f, 1.5f);
    EXPECT_NEAR(curve.rebound[251], -160.0f, 1.6f);
    EXPECT_GT(curve.bump[kDamperCurvePoints - 1], curve.bump[100]);
    EXPECT_LT(curve.rebound[kDamperCurvePoints - 1], curve.rebound[100]);
}

TEST(DamperCurve, BumpAndReboundFollowTheirOwnParameters)
{
    // "Carrera 2173/6": stiffer in bump (320 lb) than in rebound (220 lb).
    DamperCurve curve;
    CalcDamperCurve(CatalogDamper(12), curve);
    EXPECT_GT(curve.bump[251], -curve.rebound[251] + 50.0f);
}

TEST(DamperCurve, ParametersWithoutACurveGiveNoForceRatherThanNotANumber)
{
    // The "Custom" row's zeros, values a damaged file can leave, and a reference velocity of 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const CDamper dampers[] = {CatalogDamper(DAMPER_CATALOG_SIZE - 1), DamperOf(nan, 25, 50, 160, nan, 50),
                               DamperOf(200, 0, 50, 200, 0, 50)};
    for (const CDamper& damper : dampers) {
        DamperCurve curve;
        CalcDamperCurve(damper, curve);
        for (int i = 0; i < kDamperCurvePoints; ++i) {
            ASSERT_EQ(curve.bump[i], 0.0f) << i;
            ASSERT_EQ(curve.rebound[i], 0.0f) << i;
        }
    }
}
