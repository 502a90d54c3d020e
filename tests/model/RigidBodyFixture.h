// Helpers for the rigid-body tests: a body set up for a run the way the lap run does it, and the
// closeness checks the tests share.
#pragma once

#include "RigidBody.h"

#include <gtest/gtest.h>

const float kTestStep = 0.001f;  // the standard 1 ms physics step

// A box of half extents (a, b, c) and the mass given, with step constants (h, g), placed at rest at the
// origin without damping.
inline CRigidBody MakeBox(float a, float b, float c, float mass, float g = 0.0f, float h = kTestStep)
{
    EXPECT_TRUE(CRigidBody::SetStepConstants(h, g));
    CRigidBody body;
    body.Reset();
    body.SetBox(a, b, c, mass);
    EXPECT_TRUE(body.ComputePrincipal());
    EXPECT_TRUE(body.SetState(kZeroVector3, kZeroVector3, kIdentityQuaternion, kZeroVector3, 0.0f, 0.0f));
    return body;
}

inline void ExpectVectorNear(const CVector3& actual, const CVector3& expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One physics step as the simulation takes it: the accumulators cleared, then addForces(body, offset)
// before the Euler step or before each Runge-Kutta stage, offset being the stage's time into the step
// (0, h/2, h/2, h).
template <class AddForces> void Step(CRigidBody& body, bool rungeKutta, AddForces addForces)
{
    const float h = CRigidBody::GetStep();
    body.ClearForces();
    addForces(body, 0.0f);
    if (!rungeKutta) {
        body.EulerStep();
        return;
    }
    body.RK4Stage1();
    addForces(body, 0.5f * h);
    body.RK4Stage2();
    addForces(body, 0.5f * h);
    body.RK4Stage3();
    addForces(body, h);
    body.RK4Stage4();
}

// A step with gravity and damping alone.
inline void FreeStep(CRigidBody& body, bool rungeKutta)
{
    Step(body, rungeKutta, [](CRigidBody&, float) {});
}
