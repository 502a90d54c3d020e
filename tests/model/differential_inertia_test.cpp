// A differential steps each side with the inertia its shaft has now: one car driven through the gears
// up and back down, and set up again with another time step, moves its wheels by torque x dt / I with
// each gear's own I and the current dt.
#include "DrivetrainFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(DifferentialInertia, EachStepUsesTheInertiaAndTimeStepInForceThen)
{
    DrivetrainCar car({3.0f, 2.0f, 1.4f, 1.0f});
    const float wheelTorque[] = {1039.5f, 693.0f, 485.1f, 346.5f};  // as in the drivetrain's torque test
    struct Visit {
        int gear;
        float dt;
    } visits[] = {{0, 0.001f}, {2, 0.001f}, {3, 0.001f}, {0, 0.001f}, {0, 0.002f}, {1, 0.002f}};
    float lastDt = 0.0f;
    float lastI = 0.0f;
    for (const Visit& v : visits) {
        const bool newStep = v.dt != lastDt;
        if (newStep) {
            ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::ManualRear(), car.engine, car.wheels, v.dt));
        }
        lastDt = v.dt;
        car.DriveInGear(v.gear, 20.0f);
        const float I = car.wheels[LR].m_In.I;
        // Every visit changes what the step divides by: the inertia, or else the time step.
        EXPECT_TRUE(newStep || I != lastI) << "gear " << v.gear;
        lastI = I;
        for (int w : {LR, RR})
            EXPECT_NEAR(car.wheels[w].m_In.spinVel, 20.0f + wheelTorque[v.gear] * v.dt / I, 1e-5f)
                << "gear " << v.gear << " dt " << v.dt;
    }
}

}  // namespace
