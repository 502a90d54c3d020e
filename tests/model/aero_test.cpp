// Aerodynamics: body drag and lift and the wings' drag and downforce at 100 mph against hand figures,
// the wings' coefficients, the profile-drag table, the wind and the forces put on the body.
#include "Aero.h"

#include "RigidBody.h"
#include "RigidBodyFixture.h"
#include "Units.h"
#include "Vehicle.h"
#include "Weather.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const float kHundredMph = 146.66667f;  // ft/s

// Cd 0.35 on 20 sqft, lift coefficient -0.5 over a 60 in track and 100 in wheelbase; front wing 36 x 12 in
// at 10 degrees, rear wing 48 x 18 in at 20 degrees.
CVehicle MakeVehicle()
{
    CVehicle v;
    v.m_Weight.SetValue(2500.0f);
    v.m_Wheelbase.SetValue(100.0f);
    v.m_FrontTrack.SetValue(60.0f);
    v.m_RearTrack.SetValue(60.0f);
    v.m_FrontalArea.SetValue(20.0f);
    v.m_DragCoeff.SetValue(0.35f);
    v.m_LiftCoeff.SetValue(-0.5f);
    const float lengths[NUM_AXLES] = {36.0f, 48.0f}, widths[NUM_AXLES] = {12.0f, 18.0f};
    const float angles[NUM_AXLES] = {10.0f, 20.0f};
    for (int i = 0; i < NUM_AXLES; ++i) {
        v.m_WingLength[i].SetValue(lengths[i]);
        v.m_WingWidth[i].SetValue(widths[i]);
        v.m_WingAngle[i].SetValue(angles[i]);
    }
    return v;
}

// 29.92 inHg and 60 F: 0.00236958 slug/ft^3. Wind as given.
struct MakeWeather : CWeather {
    explicit MakeWeather(float windMph = 0.0f, float windDirection = 0.0f)
    {
        m_Pressure.SetValue(29.92f);
        m_Humidity.SetValue(0.0f);
        m_Elevation.SetValue(0.0f);
        m_WindSpeed.SetValue(windMph);
        m_WindDirection.SetValue(windDirection);
        m_Temperature.SetValue(60.0f);
    }
};

const CVector3 kWpBody[NUM_CORNERS] = {CVector3(4.5f, 2.5f, -0.5f), CVector3(4.5f, -2.5f, -0.5f),
                                       CVector3(-3.8f, 2.6f, -0.4f), CVector3(-3.8f, -2.6f, -0.4f)};

}  // namespace

TEST(Aero, DragAndDownforceAtAHundredMphMatchHalfRhoVSquaredCoefficientArea)
{
    CAero aero;
    CWing wings[NUM_AXLES];
    aero.InitRun(MakeVehicle(), MakeWeather(), kWpBody, wings);
    aero.Update(kHundredMph, 0.0f, wings);

    // rho = 29.92 x 0.0228645 / (28 x 0.5555 + 273.15); q = rho v^2 / 2 = 25.4861 lb/sqft.
    EXPECT_NEAR(aero.density, 0.00236958, 1e-7);
    EXPECT_NEAR(aero.drag, -178.403, 0.02);  // q x 0.35 x 20
    // Lift: q x CL x half the plan area, 60 x 100 / 144 / 2 sqft.
    EXPECT_NEAR(aero.lift, -265.480, 0.03);
    // Front wing: A = (1.9 + 3) / 1, CL = 2 pi (10 deg) / (1 + 2 / A) = 0.77876, area 3 sqft.
    EXPECT_NEAR(wings[FRONT].forces.z, -59.5427, 0.01);
    // Drag: (0.0075 profile + CL^2 / (pi A) induced) x area x q.
    EXPECT_NEAR(wings[FRONT].forces.x, -3.58566, 0.001);
    // Rear wing: A = (1.9 + 4) / 1.5, CL = 1.45395, area 6 sqft, profile drag from the last entry.
    EXPECT_NEAR(wings[REAR].forces.z, -222.333, 0.03);
    EXPECT_NEAR(wings[REAR].forces.x, -30.7478, 0.005);
    EXPECT_EQ(wings[FRONT].forces.y, 0.0f);
}

TEST(Aero, WingCoefficientsAndPlacement)
{
    const CVehicle vehicle = MakeVehicle();
    CWing wing;
    wing.InitRun(REAR, vehicle, kWpBody[LR]);
    EXPECT_FLOAT_EQ(wing.area, 6.0f);
    EXPECT_FLOAT_EQ(wing.aspectRatio, 5.9f / 1.5f);
    EXPECT_NEAR(wing.CL, 1.453949, 1e-5);
    EXPECT_FLOAT_EQ(wing.profileDrag, 0.030f);
    EXPECT_NEAR(wing.inducedDrag, 0.1710755, 1e-6);
    EXPECT_EQ(wing.staticPos, CVector3(-3.8f, 0.0f, -0.4f));  // on the centre line
}

TEST(Aero, AFlatWingGivesProfileDragAlone)
{
    CVehicle vehicle = MakeVehicle();
    vehicle.m_WingAngle[FRONT].SetValue(0.0f);
    CWing wing;
    wing.InitRun(FRONT, vehicle, kWpBody[LF]);
    EXPECT_EQ(wing.CL, 0.0f);
    EXPECT_FLOAT_EQ(wing.profileDrag, 0.007f);
    EXPECT_EQ(wing.inducedDrag, 0.0f);
    const float density = 0.0023f, v = 100.0f;
    wing.Update(v, density);
    const float q = 0.5f * density * v * v;
    EXPECT_FLOAT_EQ(wing.forces.x, -0.007f * 3.0f * q);
    EXPECT_EQ(wing.forces.z, 0.0f);
}

TEST(Aero, WingForcesKeepTheirDirectionAgainstTheMotion)
{
    CWing wing;
    wing.InitRun(FRONT, MakeVehicle(), kWpBody[LF]);
    wing.Update(50.0f, 0.0023f);
    const CVector3 forward = wing.forces;
    wing.Update(-50.0f, 0.0023f);
    EXPECT_FLOAT_EQ(wing.forces.x, -forward.x);  // drag opposes the motion
    EXPECT_FLOAT_EQ(wing.forces.z, -forward.z);
    wing.Update(0.0f, 0.0023f);
    EXPECT_EQ(wing.forces.x, 0.0f);
    EXPECT_EQ(wing.forces.z, 0.0f);
}

TEST(Aero, ProfileDragTableIsIndexedByTheRoundedLiftCoefficient)
{
    struct Case {
        float cl, drag;
    };
    const Case
        cases[] =
            {
                {0.0f, 0.0070f}, {0.36f, 0.0070f}, {-0.36f, 0.0070f}, {0.7f, 0.0071f},
                {0.8f, 0.0075f}, {0.85f, 0.0080f}, {1.14f, 0.0100f},  {1.45f, 0.0300f},
                {2.0f, 0.0300f}, {-1.3f, 0.0120f},  // -12.5 truncates towards 0: entry 12 {1e30f, 0.0300f}, {std::numeric_limits<float>::quiet_NaN(), 0.0300f},
            };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(WingProfileDrag(c.cl), c.drag) << c.cl;
}

TEST(Aero, WindAlongTheHeadingAddsToTheAirSpeedAndFromBehindTakesAway)
{
    struct Case {
        const char* what;
        float windDirection;  // deg
        float heading;        // rad
        float airSpeed;       // ft/s at 100 ft/s with 30 mph (44 ft/s) of wind
    };
    const Case cases[] = {
        {"ahead, heading 0", 0.0f, 0.0f, 144.0f}, {"ahead, heading 90 degrees", 90.0f, kPi / 2.0f, 144.0f},
        {"behind", 180.0f, 0.0f, 56.0f},          {"behind, heading 270 degrees", 90.0f, 1.5f * kPi, 56.0f},
        {"across", 90.0f, 0.0f, 100.0f},          {"across, heading -90 degrees", 0.0f, -kPi / 2.0f, 100.0f},
    };
    for (const Case& c : cases) {
        CAero aero;
        CWing wings[NUM_AXLES];
        aero.InitRun(MakeVehicle(), MakeWeather(30.0f, c.windDirection), kWpBody, wings);
        aero.Update(100.0f, c.heading, wings);
        EXPECT_NEAR(aero.drag, -c.airSpeed * c.airSpeed * aero.dragFactor, 0.01) << c.what;
        EXPECT_NEAR(aero.lift, c.airSpeed * c.airSpeed * aero.liftFactor, 0.01) << c.what;
        // The wings see the body speed only.
        EXPECT_NEAR(wings[FRONT].forces.z, -wings[FRONT].CL * wings[FRONT].area * 0.5f * aero.density * 1e4f, 1e-3)
            << c.what;
    }
}

TEST(Aero, ApplyPutsBodyForcesAtTheOriginAndWingForcesAtTheWings)
{
    CRigidBody body = MakeBox(2.5f, 1.0f, 4.0f, 80.0f);
    CAero aero;
    CWing wings[NUM_AXLES];
    aero.InitRun(MakeVehicle(), MakeWeather(), kWpBody, wings);
    aero.Update(kHundredMph, 0.0f, wings);
    body.ClearForces();
    CBodyLoad load;
    aero.Apply(load, wings);
    body.AddLoad(load);
    const CWing& f = wings[FRONT];
    const CWing& r = wings[REAR];
    ExpectVectorNear(body.linForce,
                     CVector3(aero.drag + f.forces.x + r.forces.x, 0.0f, aero.lift + f.forces.z + r.forces.z), 1e-3);
    // Pitch torque: z x Fx - x x Fz of each wing (y = 0 on the centre line).
    const float pitch = f.staticPos.z * f.forces.x - f.staticPos.x * f.forces.z + r.staticPos.z * r.forces.x -
                        r.staticPos.x * r.forces.z;
    ExpectVectorNear(body.rotForce, CVector3(0.0f, pitch, 0.0f), 1e-3);
}
