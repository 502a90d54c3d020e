// Axle load transfer in a steady turn: the sprung body on its four corners (springs, dampers, anti-roll
// bars through the wheels and axles) with the tires' cornering forces at the contact points and the
// body's inertia force at its centre of gravity, run until it settles.
#include "Axle.h"
#include "RigidBody.h"
#include "Suspension.h"
#include "Track.h"
#include "Units.h"
#include "Vehicle.h"
#include "Wheel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float kTransferStep = 0.001f;
const float kSpringScale = 8.0f;

// 3000 lb, 100 in wheelbase, 60 in tracks front and rear, CG 18 in high, 55 % front, centred.
void FillVehicle(CVehicle& v)
{
    v.m_Weight.SetValue(3000.0f);
    v.m_Wheelbase.SetValue(100);
    v.m_FrontTrack.SetValue(60);
    v.m_RearTrack.SetValue(60);
    v.m_FrontalArea.SetValue(20);
    v.m_DragCoeff.SetValue(0.35f);
    v.m_LiftCoeff.SetValue(0.0f);
    for (int axle = 0; axle < NUM_AXLES; ++axle) {
        v.m_WingLength[axle].SetValue(50);
        v.m_WingWidth[axle].SetValue(10);
        v.m_WingAngle[axle].SetValue(0);
    }
    v.m_CGHeight.SetValue(18);
    v.m_LongCG.SetValue(55);
    v.m_LatCG.SetValue(50);
}

struct TurnResult {
    float transfer[NUM_AXLES];  // (outer - inner) / 2 per axle, lb
    float height;               // settled height of the CG above the ground, ft
    float roll;                 // rad
};

// A steady left turn at lateralG: every tire pushes left with its static share of m a, the body's
// inertia pushes right at the CG. Returns the settled loads after `steps` physics steps.
TurnResult RunSteadyTurn(float lateralG, float frontBarRate, float rearBarRate)
{
    CVehicle vehicle;
    FillVehicle(vehicle);
    CSuspension s;
    s.InitDampersAndBrakes();
    s.m_Rollbar[FRONT].m_Rate = frontBarRate;
    s.m_Rollbar[REAR].m_Rate = rearBarRate;
    // Stiff springs keep the roll near 1 degree, where the springs' body-vertical loads are the ground
    // loads (at 8 degrees they differ by the cosine of the roll).
    for (CSpring& spring : s.m_Spring)
        spring.m_Rate *= kSpringScale;
    const float cgHeight = s.CalcStaticRide(vehicle);
    s.InitRun(vehicle);
    float cornerWeight[NUM_CORNERS];
    CalcCornerWeights(vehicle, cornerWeight);

    const float weight = 3000.0f;
    const float mass = weight / kGravity;
    EXPECT_TRUE(CRigidBody::SetStepConstants(kTransferStep, kGravity));
    CRigidBody body;
    body.Reset();
    body.SetBox(2.5f, 20.0f / 12.0f * 0.5f, 100.0f / 12.0f * 0.5f, mass);
    EXPECT_TRUE(body.ComputePrincipal());
    EXPECT_TRUE(
        body.SetState(CVector3(0.0f, 0.0f, cgHeight), kZeroVector3, CQuaternion(), kZeroVector3, 0.001f, 0.01f));

    CTrack track;
    CWheel wheels[NUM_CORNERS];
    CAxle axles[NUM_AXLES];
    for (CAxle& axle : axles)
        axle.InitRun();
    for (int c = 0; c < NUM_CORNERS; ++c)
        EXPECT_TRUE(wheels[c].InitRun(c, s, axles[AxleOfCorner(c)].m_HalfShaftI, 0.0f));

    const float sideForce = lateralG * weight;
    for (int step = 0; step < 6000; ++step) {
        body.ClearForces();
        CVector3 bodyVel, angles;
        bodyVel.SetTransposeProduct(body.rotPos, body.linVel);
        body.rotPos.GetEuler(angles);
        for (int c = 0; c < NUM_CORNERS; ++c)
            wheels[c].UpdateContact(c, s, body, bodyVel);
        for (int c = 0; c < NUM_CORNERS; ++c)
            wheels[c].UpdateGround(c, s, track, angles.x);
        for (int j = 0; j < NUM_AXLES; ++j)
            axles[j].Update(j, s, wheels);
        for (int c = 0; c < NUM_CORNERS; ++c)
            wheels[c].UpdateForces(c, s);
        for (int c = 0; c < NUM_CORNERS; ++c) {
            body.AddForceAtPoint(wheels[c].m_Forces, s.WpBodyComp[c]);
            // Cornering force, world +y, in proportion to the corner's static load: no yaw moment.
            const CVector3 cornering(0.0f, sideForce * cornerWeight[c] / weight, 0.0f);
            body.AddWorldForceAtBodyPoint(cornering, s.WpBodyComp[c]);
        }
        body.AddWorldForceAtBodyPoint(CVector3(0.0f, -sideForce, 0.0f), kZeroVector3);
        body.EulerStep();
    }

    TurnResult r;
    for (int j = 0; j < NUM_AXLES; ++j)
        r.transfer[j] = (wheels[2 * j + 1].m_Forces.z - wheels[2 * j].m_Forces.z) * 0.5f;
    r.height = body.linPos.z;
    CVector3 angles;
    body.rotPos.GetEuler(angles);
    r.roll = angles.x;
    // The cornering forces act on the ground: the contact points at their compression are the
    // lever's lower end.
    float lever = 0.0f;
    for (int c = 0; c < NUM_CORNERS; ++c)
        lever -= s.WpBodyComp[c].z * cornerWeight[c] / weight;
    EXPECT_NEAR(lever, r.height, 0.01f);
    // The body sits near its static ride height (the static ride leaves the front contact points a
    // little above the ground, so the body settles nose down by that).
    EXPECT_NEAR(r.height, cgHeight, 0.15f);
    return r;
}

}  // namespace

TEST(LoadTransfer, ASteadyTurnMovesMTimesATimesHOverTheTrackOntoTheOuterWheels)
{
    struct Case {
        float g, frontBar, rearBar;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f},
        {1.0f, 300.0f, 100.0f},
        {0.5f, 200.0f, 200.0f},
    };
    const float track = 5.0f;  // ft
    for (const Case& c : cases) {
        const TurnResult r = RunSteadyTurn(c.g, c.frontBar, c.rearBar);
        // m a h / track with the weight in lb: 3000 x 1 g x h / 5 ft, about 900 lb at 1 g for h = 1.5 ft.
        const float expected = 3000.0f * c.g * r.height / track;
        EXPECT_NEAR(r.transfer[FRONT] + r.transfer[REAR], expected, 0.003f * expected)
            << c.g << " g, bars " << c.frontBar << " " << c.rearBar;
        EXPECT_LT(r.roll, 0.03f);
        // The body leans out of a left turn: right side down.
        EXPECT_GT(r.roll, 0.0f);
        EXPECT_GT(r.transfer[FRONT], 0.0f);
        EXPECT_GT(r.transfer[REAR], 0.0f);
    }
}

TEST(LoadTransfer, AStifferFrontBarMovesTheTransferForwardWithoutChangingItsSum)
{
    const TurnResult soft = RunSteadyTurn(1.0f, 0.0f, 0.0f);
    const TurnResult stiff = RunSteadyTurn(1.0f, 400.0f, 0.0f);
    EXPECT_GT(stiff.transfer[FRONT], soft.transfer[FRONT] + 50.0f);
    EXPECT_LT(stiff.transfer[REAR], soft.transfer[REAR] - 50.0f);
    EXPECT_LT(std::fabs(stiff.roll), std::fabs(soft.roll));
    EXPECT_NEAR(stiff.transfer[FRONT] + stiff.transfer[REAR], soft.transfer[FRONT] + soft.transfer[REAR], 5.0f);
}
