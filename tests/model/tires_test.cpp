// The tire's physics: slip kinematics, the combined-slip forces against their friction ellipse, the
// sampled curve and its peak, the peak slips, rolling resistance, and the tire's behaviour when its
// parameters make the formulas undefined.
#include "Tires.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The Magic Formula in double precision, written from its published form
// D sin(C atan(Bx - E(Bx - atan Bx))).
double ReferenceCurve(const CTire& tire, double x)
{
    const double b = tire.m_Stiffness, c = tire.m_Shape, d = tire.m_PeakFactor, e = tire.m_Curvature;
    return d * std::sin(c * std::atan(b * x - e * (b * x - std::atan(b * x))));
}

// Forces of a loaded tire at a given slip angle (deg) and slip ratio (%).
struct Force {
    float lon;
    float lat;
};
Force ForceAt(CTire& tire, float load, float slipAngle, float slipRatio)
{
    tire.m_IForce.z = load;
    tire.m_SlipAng = slipAngle;
    tire.m_SlipRatio = slipRatio;
    tire.CalcForces();
    return {tire.m_OForce.x, tire.m_OForce.y};
}

// The three families of the tire catalogue (street, performance, race) and the defaults.
CTire CatalogueTire(int family)
{
    CTire tire;
    struct Row {
        float latPeak, lonPeak, latSlope, lonSlope, stiffness, shape, curvature, camberSlope;
    };
    const Row rows[] = {
        {1.0f, 1.35f, 300, 400, 0.5f, 1.4f, -1.4f, 2.5f},
        {0.83f, 0.82f, 320, 380, 0.3f, 1.3f, -1.0f, 2.5f},
        {1.11f, 1.10f, 300, 350, 0.3f, 1.5f, -1.4f, 3.0f},
        {1.45f, 1.40f, 300, 350, 0.35f, 1.6f, -1.2f, 3.0f},
    };
    const Row& row = rows[family];
    tire.m_LatPeak = row.latPeak;
    tire.m_LonPeak = row.lonPeak;
    tire.m_LatSlope = row.latSlope;
    tire.m_LonSlope = row.lonSlope;
    tire.m_Stiffness = row.stiffness;
    tire.m_Shape = row.shape;
    tire.m_Curvature = row.curvature;
    tire.m_CamberSlope = row.camberSlope;
    return tire;
}
const int kFamilies = 4;

}  // namespace

TEST(TireForceCurve, DefaultTirePeaksAtSample57)
{
    CTire tire;
    EXPECT_EQ(tire.GetPeakNormSlip(), 0.0f);  // not built by the constructor
    tire.m_Sx = 3.0f;
    tire.m_Sy = 0.5f;
    tire.BuildForceCurve();
    EXPECT_EQ(tire.GetPeakNormSlip(), 57 * 0.05f);
    EXPECT_EQ(tire.m_Sx, 0.0f);
    EXPECT_EQ(tire.m_Sy, 0.0f);
}

TEST(TireForceCurve, PeakIsTheLargestSampleOfTheCurveForEveryCatalogueFamily)
{
    for (int family = 0; family < kFamilies; ++family) {
        CTire tire = CatalogueTire(family);
        tire.BuildForceCurve();
        int best = 0;
        for (int i = 1; i < 400; ++i)
            if (ReferenceCurve(tire, i * 0.05) > ReferenceCurve(tire, best * 0.05))
                best = i;
        EXPECT_NEAR(tire.GetPeakNormSlip(), best * 0.05, 1e-5) << "family " << family;
        EXPECT_GT(best, 0) << "family " << family;
        EXPECT_LT(best, 399) << "family " << family;  // an interior maximum, not the end of the range
    }
}

TEST(TireForceCurve, EqualLargestSamplesKeepTheFirst)
{
    // A very stiff curve saturates: every sample past 0 rounds to exactly D.
    CTire tire;
    tire.m_Stiffness = 1.0e6f;
    tire.m_Curvature = 0.0f;
    tire.m_Shape = 1.0f;
    tire.BuildForceCurve();
    EXPECT_EQ(tire.GetPeakNormSlip(), 0.05f);
}

TEST(TireForceCurve, CurveWithoutPositiveSamplePeaksAtZeroAndTheTireReadsAsSliding)
{
    const float peakFactors[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float d : peakFactors) {
        CTire tire;
        tire.m_PeakFactor = d;
        tire.BuildForceCurve();
        EXPECT_EQ(tire.GetPeakNormSlip(), 0.0f) << d;
        Force force = ForceAt(tire, 800.0f, 3.0f, 2.0f);
        EXPECT_TRUE(std::isfinite(force.lon) && std::isfinite(force.lat)) << d;
        EXPECT_EQ(tire.m_Slide, 1000.0f) << d;
        EXPECT_EQ(tire.GetPeakSlipAngle(), 0.0f) << d;  // no slip angle gives a positive force
    }
}

TEST(TirePeakSlips, DefaultTirePeaksJustBelowTheTenths)
{
    CTire tire;
    const float angle = tire.GetPeakSlipAngle();
    EXPECT_NEAR(angle, 4.7f, 0.00001f);
    EXPECT_LT(angle, 4.7f);  // the sweep adds 0.1 in single precision
    const float ratio = tire.GetPeakSlipRatio();
    EXPECT_NEAR(ratio, 4.8f, 0.00001f);
    EXPECT_LT(ratio, 4.8f);
    // The sweep's side effects: a 500 lb load and the last swept point.
    EXPECT_EQ(tire.m_IForce.z, 500.0f);
    EXPECT_EQ(tire.m_SlipAng, 0.0f);
    EXPECT_GT(tire.m_SlipRatio, 44.9f);
}

TEST(TirePeakSlips, PeakSlipsLieWhereTheSampledCurvePeaks)
{
    // The swept slip, normalised at the sweep's 500 lb load, lies within one sweep step (0.1 deg or %)
    // plus one curve step of the curve's peak.
    for (int family = 0; family < kFamilies; ++family) {
        CTire tire = CatalogueTire(family);
        const float angle = tire.GetPeakSlipAngle();
        const float ratio = tire.GetPeakSlipRatio();
        const float peak = tire.GetPeakNormSlip();
        const float latPerUnit = tire.m_LatSlope / (500.0f * tire.m_LatPeak);
        const float lonPerUnit = tire.m_LonSlope / (500.0f * tire.m_LonPeak);
        EXPECT_NEAR(angle * latPerUnit, peak, 0.1f * latPerUnit + 0.05f) << "family " << family;
        EXPECT_NEAR(ratio * lonPerUnit, peak, 0.1f * lonPerUnit + 0.05f) << "family " << family;
    }
}

TEST(TireForces, StayInsideTheFrictionEllipseAndAreOddInSlipAngle)
{
    std::vector<float> angles, ratios;
    for (float angle = 0.0f; angle <= 60.0f; angle += 0.75f)
        angles.push_back(angle);
    for (float ratio = -100.0f; ratio <= 100.0f; ratio += 1.25f)
        ratios.push_back(ratio);
    ratios.push_back(1000.0f);
    const float loads[] = {0.02f, 150.0f, 900.0f, 2500.0f};
    for (int family = 0; family < kFamilies; ++family) {
        CTire tire = CatalogueTire(family);
        tire.BuildForceCurve();
        for (float load : loads) {
            const double latLimit = load * tire.m_LatPeak * tire.m_PeakFactor;
            const double lonLimit = load * tire.m_LonPeak * tire.m_PeakFactor;
            double mostUsed = 0.0;
            for (float angle : angles) {
                for (float ratio : ratios) {
                    const Force f = ForceAt(tire, load, angle, ratio);
                    const double use =
                        (f.lon / lonLimit) * (f.lon / lonLimit) + (f.lat / latLimit) * (f.lat / latLimit);
                    ASSERT_LE(use, 1.0 + 1e-5)
                        << "family " << family << " load " << load << " angle " << angle << " ratio " << ratio;
                    mostUsed = std::max(mostUsed, use);
                    const Force mirrored = ForceAt(tire, load, -angle, ratio);
                    ASSERT_EQ(mirrored.lat, -f.lat) << angle << " " << ratio;
                    ASSERT_EQ(mirrored.lon, f.lon) << angle << " " << ratio;
                }
            }
            // The grid reaches the rim of the ellipse wherever its steps are fine enough for the load.
            if (load >= 100.0f) {
                EXPECT_GT(mostUsed, 0.98) << "family " << family << " load " << load;
            }
        }
    }
}

TEST(TireForces, PureSlipAtThePeakGivesTheFullFrictionForce)
{
    CTire tire;
    tire.BuildForceCurve();
    const float load = 1000.0f;
    const float peak = tire.GetPeakNormSlip();
    // Slip ratio whose normalised slip is the peak: r x slope / (load x peak coefficient).
    const float ratio = peak * load * tire.m_LonPeak / tire.m_LonSlope;
    Force f = ForceAt(tire, load, 0.0f, ratio);
    EXPECT_NEAR(f.lon, load * tire.m_LonPeak, 0.001f * load);
    EXPECT_EQ(f.lat, 0.0f);
    EXPECT_NEAR(tire.m_Slide, 1.0f, 1e-5f);
    EXPECT_EQ(tire.m_PercentLon, 1.0f);
    // Braking mirrors driving.
    Force braking = ForceAt(tire, load, 0.0f, -ratio);
    EXPECT_EQ(braking.lon, -f.lon);
}

TEST(TireForces, CombinedSlipSharesTheForceByTheSlipDirections)
{
    CTire tire;
    tire.BuildForceCurve();
    const float load = 1000.0f;
    // Slip angle 5 deg gives a = 1.5; slip ratio 5.0625 % gives r = 1.5 at a 1350 lb scale.
    Force f = ForceAt(tire, load, 5.0f, 5.0625f);
    EXPECT_NEAR(tire.m_NormSlipA, 1.5f, 1e-6f);
    EXPECT_NEAR(tire.m_NormSlipR, 1.5f, 1e-6f);
    EXPECT_NEAR(tire.m_PercentLat, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(tire.m_PercentLon, std::sqrt(0.5f), 1e-6f);
    const double g = std::sqrt(2.0) * 1.5;
    EXPECT_NEAR(f.lat, 1000.0 * ReferenceCurve(tire, g) * std::sqrt(0.5), 0.01);
    EXPECT_NEAR(f.lon, 1350.0 * ReferenceCurve(tire, g) * std::sqrt(0.5), 0.01);
    EXPECT_NEAR(tire.m_Slide, g / 2.85, 1e-5);
    EXPECT_EQ(tire.m_OForce.z, 0.0f);
}

TEST(TireForces, StaticCamberPushesSidewaysWithoutSlipAngle)
{
    CTire tire;
    tire.m_StaticCamber = 2.0f;
    tire.BuildForceCurve();
    Force f = ForceAt(tire, 500.0f, 0.0f, 0.0f);
    // Camber term c = 2 x 2.5 / 500 = 0.01, all of it lateral.
    EXPECT_NEAR(tire.m_NormSlipA, 0.01f, 1e-7f);
    EXPECT_EQ(tire.m_PercentLat, 1.0f);
    EXPECT_NEAR(f.lat, 500.0 * ReferenceCurve(tire, 0.01), 1e-3);
    EXPECT_GT(f.lat, 0.0f);
    tire.m_StaticCamber = -2.0f;
    EXPECT_LT(ForceAt(tire, 500.0f, 0.0f, 0.0f).lat, 0.0f);
}

TEST(TireForces, CamberAndSlipAngleTermsCombineSquaredSeparately)
{
    CTire tire;
    tire.m_StaticCamber = 4.0f;  // c = 4 x 2.5 / 20 = 0.5 at a 20 lb load
    tire.BuildForceCurve();
    // a = 0.1 x 300 / 20 = 1.5; the combined slip is sqrt(1.5^2 + 0.5^2), not their sum 2.
    Force f = ForceAt(tire, 20.0f, 0.1f, 0.0f);
    const double g = std::sqrt(1.5 * 1.5 + 0.5 * 0.5);
    EXPECT_NEAR(tire.m_NormSlipA, 2.0f, 1e-5f);
    EXPECT_NEAR(tire.m_Slide, g / 2.85, 1e-5);
    // The lateral share is the summed slip over the combined one, so it exceeds 1 here.
    EXPECT_NEAR(tire.m_PercentLat, 2.0 / g, 1e-5);
    EXPECT_NEAR(f.lat, 20.0 * ReferenceCurve(tire, g) * 2.0 / g, 1e-3);
}

TEST(TireForces, NormalisedSlipsAndSharesAreTheQuotientsToTheLastBit)
{
    // However the forces arrange their divisions, every slip and share must be the float quotient itself,
    // over loads, slips and grips whose bits vary widely.
    const float camberSlopes[] = {0.0f, 2.5f, 7.3f};
    const float cambers[] = {0.0f, -2.7f, 4.1f};
    for (int family = 0; family < kFamilies; ++family)
        for (int k = 0; k < 3; ++k) {
            CTire tire = CatalogueTire(family);
            tire.m_CamberSlope = camberSlopes[k];
            tire.m_StaticCamber = cambers[k];
            tire.BuildForceCurve();
            for (float load = 0.0137f; load < 60000.0f; load *= 1.37f)
                for (float angle = -31.3f; angle < 31.3f; angle += 0.917f) {
                    const float ratio = angle * 2.71f + load * 1.0e-4f;
                    ForceAt(tire, load, angle, ratio);
                    const float latScale = load * tire.m_LatPeak, lonScale = load * tire.m_LonPeak;
                    const float a = angle * tire.m_LatSlope / latScale;
                    const float c = tire.m_StaticCamber * tire.m_CamberSlope / latScale;
                    const float r = ratio * tire.m_LonSlope / lonScale;
                    ASSERT_EQ(a + c, tire.m_NormSlipA) << family << " " << load << " " << angle;
                    ASSERT_EQ(r, tire.m_NormSlipR) << family << " " << load << " " << angle;
                    const float g = std::sqrt(r * r + c * c + a * a);
                    ASSERT_EQ((a + c) / g, tire.m_PercentLat) << family << " " << load << " " << angle;
                    ASSERT_EQ(r / g, tire.m_PercentLon) << family << " " << load << " " << angle;
                }
        }
}

TEST(TireForces, UnloadedTireGivesNoForceAndKeepsItsSlips)
{
    CTire tire;
    tire.BuildForceCurve();
    ForceAt(tire, 800.0f, 3.0f, 4.0f);
    const float normA = tire.m_NormSlipA, normR = tire.m_NormSlipR, percentLat = tire.m_PercentLat;
    ASSERT_NE(tire.m_OForce.y, 0.0f);
    const float loads[] = {0.01f, 0.0f, -50.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float load : loads) {
        Force f = ForceAt(tire, load, 6.0f, 7.0f);
        EXPECT_EQ(f.lon, 0.0f) << load;
        EXPECT_EQ(f.lat, 0.0f) << load;
        EXPECT_EQ(tire.m_Slide, 1000.0f) << load;
        EXPECT_EQ(tire.m_NormSlipA, normA) << load;
        EXPECT_EQ(tire.m_NormSlipR, normR) << load;
        EXPECT_EQ(tire.m_PercentLat, percentLat) << load;
    }
    // Just above the threshold the tire grips again.
    EXPECT_GT(ForceAt(tire, 0.011f, 6.0f, 0.0f).lat, 0.0f);
}

TEST(TireForces, ParametersThatLeaveTheFormulasUndefinedGiveFiniteForces)
{
    // Out-of-range values that a text block can carry: a tire never hands the physics NaN or infinity.
    struct Case {
        const char* what;
        float CTire::*parameter;
        float value;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"no lateral grip", &CTire::m_LatPeak, 0.0f},
        {"no longitudinal grip", &CTire::m_LonPeak, 0.0f},
        {"tiny lateral grip", &CTire::m_LatPeak, 1.0e-40f},
        {"huge lateral grip", &CTire::m_LatPeak, 3.0e38f},
        {"huge longitudinal grip", &CTire::m_LonPeak, 3.0e38f},
        {"huge lateral slope", &CTire::m_LatSlope, 3.0e38f},
        {"infinite stiffness", &CTire::m_Stiffness, inf},
        {"huge curvature", &CTire::m_Curvature, -3.0e38f},
        {"NaN shape", &CTire::m_Shape, nan},
        {"NaN camber", &CTire::m_StaticCamber, nan},
        {"infinite peak factor", &CTire::m_PeakFactor, inf},
    };
    for (const Case& c : cases) {
        CTire tire;
        tire.*c.parameter = c.value;
        tire.BuildForceCurve();
        for (float angle = -20.0f; angle <= 20.0f; angle += 5.0f)
            for (float ratio = -50.0f; ratio <= 50.0f; ratio += 12.5f) {
                Force f = ForceAt(tire, 700.0f, angle, ratio);
                ASSERT_TRUE(std::isfinite(f.lon) && std::isfinite(f.lat)) << c.what << " " << angle << " " << ratio;
                ASSERT_TRUE(std::isfinite(tire.m_Slide) && std::isfinite(tire.m_NormSlipA) &&
                            std::isfinite(tire.m_NormSlipR) && std::isfinite(tire.m_PercentLat))
                    << c.what;
            }
        EXPECT_TRUE(std::isfinite(tire.GetPeakSlipAngle())) << c.what;
    }

    // A direction without grip carries no force there, and its slip does not count.
    CTire noLateral;
    noLateral.m_LatPeak = 0.0f;
    noLateral.BuildForceCurve();
    Force f = ForceAt(noLateral, 700.0f, 5.0f, 3.0f);
    EXPECT_EQ(f.lat, 0.0f);
    EXPECT_EQ(noLateral.m_NormSlipA, 0.0f);
    EXPECT_EQ(noLateral.m_PercentLon, 1.0f);
    EXPECT_GT(f.lon, 0.0f);

    // A force that overflows falls back to no force and a sliding tire.
    CTire overflowing;
    overflowing.m_LatSlope = 3.0e38f;
    overflowing.BuildForceCurve();
    f = ForceAt(overflowing, 700.0f, 20.0f, 0.0f);
    EXPECT_EQ(f.lat, 0.0f);
    EXPECT_EQ(overflowing.m_Slide, 1000.0f);
    EXPECT_EQ(overflowing.m_NormSlipA, 0.0f);
}

namespace {

struct SlipCase {
    const char* what;
    float velX, velY, steer, toe, angVel;
    float slipAngle;  // deg (the sine of the angle, scaled as radians)
    float slipRatio;  // %
};

// Wheel radius of the default 27 in tire, ft.
const float kRadius = 27.0f * 0.5f / 12.0f;

}  // namespace

TEST(TireSlip, FromTheContactPatchMotion)
{
    const double deg = kPiDouble / 180.0;
    const SlipCase cases[] = {
        {"rolling straight", 60.0f, 0.0f, 0.0f, 0.0f, 60.0f / kRadius, 0.0f, 0.0f},
        {"driving 10% faster than the road", 60.0f, 0.0f, 0.0f, 0.0f, 66.0f / kRadius, 0.0f, 10.0f},
        {"locked wheel", 60.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -100.0f},
        {"steered 5 deg, moving straight", 60.0f, 0.0f, 5.0f, 0.0f, 60.0f / kRadius,
         static_cast<float>(std::sin(5 * deg) / deg), static_cast<float>((std::cos(5 * deg) - 1) * -100)},
        {"toe adds to steer", 60.0f, 0.0f, 2.0f, 3.0f, 60.0f / kRadius, static_cast<float>(std::sin(5 * deg) / deg),
         static_cast<float>((std::cos(5 * deg) - 1) * -100)},
        {"drifting left", 40.0f, 3.0f, 0.0f, 0.0f, 40.0f / kRadius,
         static_cast<float>(-std::sin(std::atan2(3.0, 40.0)) / deg),
         static_cast<float>((40.0 - 40.0) / std::hypot(40.0, 3.0) * 100)},
        {"190 deg wraps to -170 deg", 0.0f, -20.0f, 100.0f, 0.0f, 0.0f, static_cast<float>(std::sin(-170 * deg) / deg),
         static_cast<float>(-(-20.0 * std::sin(100 * deg)) / 20.0 * 100)},
        {"standing: the ratio is the surface speed", 0.0f, 0.0f, 10.0f, 0.0f, 8.0f, 0.0f, 8.0f * kRadius * 100},
        {"creeping below the speed threshold", 0.0000005f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f * kRadius * 100},
    };
    for (const SlipCase& c : cases) {
        CTire tire;
        tire.m_Vel.x = c.velX;
        tire.m_Vel.y = c.velY;
        tire.m_SteerAng = c.steer;
        tire.m_StaticToe = c.toe;
        tire.m_AngVel = c.angVel;
        tire.UpdateSlip();
        EXPECT_NEAR(tire.m_SlipAng, c.slipAngle, 2e-4f) << c.what;
        EXPECT_NEAR(tire.m_SlipRatio, c.slipRatio, 2e-3f) << c.what;
    }
}

TEST(TireSlip, SineOfTheSlipAngleHoldsForEveryHeadingAndDirectionOfTravel)
{
    // sin(heading - direction of travel) worked out in double from the float heading the tire turns
    // the steer and toe into; the tire's value must lie within a few float ulps of it in every quadrant,
    // with the heading near +-pi and with the car travelling backwards.
    const float steers[] = {0.0f,    0.25f,   -3.0f,    45.0f,  -90.0f,  90.0f, 135.0f,
                            -135.0f, 179.99f, -179.99f, 180.0f, -180.0f, 359.0f};
    const float toes[] = {0.0f, 0.5f};
    const float speeds[] = {0.001f, 1.0f, 250.0f};
    const float degToRad = static_cast<float>(kPiDouble) / 180.0f;
    for (float steer : steers)
        for (float toe : toes)
            for (int d = 0; d < 72; ++d) {
                // Directions 5 deg apart plus an odd offset, so that none is exactly along an axis...
                double direction = (d * 5.0 + 0.7) * kPiDouble / 180.0;
                // ...except these: straight ahead, straight back and square across.
                if (d % 18 == 0)
                    direction = d * 5.0 * kPiDouble / 180.0;
                for (float speed : speeds) {
                    CTire tire;
                    tire.m_SteerAng = steer;
                    tire.m_StaticToe = toe;
                    tire.m_Vel.x = static_cast<float>(speed * std::cos(direction));
                    tire.m_Vel.y = static_cast<float>(speed * std::sin(direction));
                    tire.UpdateSlip();
                    const double heading = (steer + toe) * degToRad;
                    const double expected = std::sin(heading - std::atan2(double(tire.m_Vel.y), double(tire.m_Vel.x)));
                    const double error = std::fabs(tire.m_Sy - expected);
                    ASSERT_LE(error, 4.0 * std::ldexp(1.0, -24))
                        << "steer " << steer << " toe " << toe << " direction " << d << " speed " << speed;
                    if (std::fabs(expected) > 1e-5) {
                        ASSERT_EQ(expected > 0.0, tire.m_Sy > 0.0f) << steer << " " << d;
                    }
                }
            }
}

TEST(TireSlip, LateralForceOpposesTheSidewaysMotion)
{
    CTire tire;
    tire.BuildForceCurve();
    tire.m_IForce.z = 900.0f;
    tire.m_Vel.x = 50.0f;
    tire.m_Vel.y = 4.0f;  // sliding to the left
    tire.m_AngVel = 50.0f / kRadius;
    tire.UpdateSlip();
    tire.CalcForces();
    EXPECT_LT(tire.m_OForce.y, 0.0f);
    // A wheel spinning faster than the road drives the car forwards.
    tire.m_Vel.y = 0.0f;
    tire.m_AngVel = 55.0f / kRadius;
    tire.UpdateSlip();
    tire.CalcForces();
    EXPECT_GT(tire.m_OForce.x, 0.0f);
}

TEST(TireSlip, CorruptSteerOrToeAnglesStillGiveFiniteSlips)
{
    // A huge angle would never come into range by whole turns one at a time.
    const float angles[] = {1.0e30f, -3.0e12f, 7200.0f, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (float angle : angles) {
        CTire tire;
        tire.m_Vel.x = 30.0f;
        tire.m_Vel.y = 1.0f;
        tire.m_AngVel = 30.0f / kRadius;
        tire.m_SteerAng = angle;
        tire.UpdateSlip();
        EXPECT_TRUE(std::isfinite(tire.m_SlipAng) && std::isfinite(tire.m_SlipRatio)) << angle;
        EXPECT_LE(std::fabs(tire.m_SlipAng), 57.3f) << angle;
    }
    // Whole turns of steer do not change the slip.
    CTire once, twice;
    for (CTire* tire : {&once, &twice}) {
        tire->m_Vel.x = 30.0f;
        tire->m_Vel.y = 1.0f;
    }
    once.m_SteerAng = 3.0f;
    twice.m_SteerAng = 3.0f + 720.0f;
    once.UpdateSlip();
    twice.UpdateSlip();
    EXPECT_NEAR(once.m_SlipAng, twice.m_SlipAng, 1e-3f);
}

TEST(TireRollingResistance, RampsInFromStandstillAndGrowsWithSpeed)
{
    CTire tire;  // 6 in wide at 22 psi
    tire.m_IForce.z = 1000.0f;
    const float radiansPerMph = 1.0f / (27.0f * 0.5f * 0.056818184f);
    tire.m_AngVel = 0.0f;
    EXPECT_EQ(tire.GetRollingResistance(), 0.0f);
    tire.m_AngVel = 2.0f * radiansPerMph;  // full resistance from 2 mph
    const float atTwoMph = tire.GetRollingResistance();
    EXPECT_GT(atTwoMph, 10.1f);  // coefficient just over 0.0101
    EXPECT_LT(atTwoMph, 10.2f);
    tire.m_AngVel = 1.0f * radiansPerMph;
    EXPECT_NEAR(tire.GetRollingResistance(), 0.5f * 10.15f, 0.01f);
    tire.m_AngVel = 100.0f * radiansPerMph;
    // 0.005 + 6/22 x (1/53 + 100^2/240000)
    EXPECT_NEAR(tire.GetRollingResistance(), 1000.0f * (0.005f + 6.0f / 22.0f * (1.0f / 53 + 1.0f / 24)), 0.01f);
    tire.m_IForce.z = -200.0f;  // wheel off the ground
    EXPECT_EQ(tire.GetRollingResistance(), 0.0f);
}

TEST(TireRollingResistance, ZeroPressureLeavesTheBaseCoefficient)
{
    CTire tire;
    tire.m_Pressure = 0.0f;
    tire.m_IForce.z = 1000.0f;
    tire.m_AngVel = 0.0f;
    EXPECT_EQ(tire.GetRollingResistance(), 0.0f);
    tire.m_AngVel = 10.0f / (27.0f * 0.5f * 0.056818184f);
    EXPECT_NEAR(tire.GetRollingResistance(), 0.005f * 1000.0f, 1e-3f);
    tire.m_Width = 0.0f;  // 0 / 0
    EXPECT_NEAR(tire.GetRollingResistance(), 0.005f * 1000.0f, 1e-3f);
}

TEST(TireDiameter, FromTheMetricSize)
{
    EXPECT_NEAR(CalcTireDiameter(205.0f, 55.0f, 16.0f), 24.88f, 0.005f);
    EXPECT_NEAR(CalcTireDiameter(175.0f, 70.0f, 13.0f), 22.65f, 0.005f);
    EXPECT_EQ(CalcTireDiameter(0.0f, 50.0f, 15.0f), 15.0f);
}

TEST(TireHeading, TheKeptSineAndCosineAreAlwaysThoseOfTheHeadingAsked)
{
    CTire tire;
    const float headings[] = {0.01f, 0.01f, -0.2f, 0.01f, 0.0f, -0.0f, 1.5f, 1.5f, -3.1f};
    for (float heading : headings) {
        float sine = 2.0f, cosine = 2.0f, expectSine = 0.0f, expectCosine = 0.0f;
        tire.GetHeadingSinCos(heading, &sine, &cosine);
        RunMath::SinCos(heading, &expectSine, &expectCosine);
        EXPECT_EQ(expectSine, sine) << heading;
        EXPECT_EQ(expectCosine, cosine) << heading;
    }
    float sine = 0.0f, cosine = 0.0f;
    tire.GetHeadingSinCos(std::numeric_limits<float>::quiet_NaN(), &sine, &cosine);
    EXPECT_TRUE(std::isnan(sine) && std::isnan(cosine));
    tire.GetHeadingSinCos(0.01f, &sine, &cosine);
    EXPECT_FLOAT_EQ(RunMath::Sin(0.01f), sine);
}
