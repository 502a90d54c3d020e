// A car's drivetrain for the tests: default suspension, four wheels at rest, a 200 ci engine with a
// 6000 rpm redline, and a transmission with the given gears and a 3.50 final drive.
#pragma once

#include "Engine.h"
#include "Suspension.h"
#include "Transmission.h"
#include "Wheel.h"

#include <gtest/gtest.h>

#include <initializer_list>

struct DrivetrainCar {
    CSuspension suspension;
    CWheel wheels[NUM_CORNERS];
    CEngine engine;
    CTransmission trans;

    explicit DrivetrainCar(std::initializer_list<float> ratios, float axleRatio = 3.5f)
    {
        suspension.InitDampersAndBrakes();
        for (int c = 0; c < NUM_CORNERS; ++c)
            EXPECT_TRUE(wheels[c].InitRun(c, suspension, 0.12f, 0.0f));
        EXPECT_TRUE(engine.InitRun(6000.0f, 200.0f));
        trans.m_NumGears.SetValue(static_cast<int>(ratios.size()));
        int i = 0;
        for (float r : ratios)
            trans.m_GearRatio[i++].SetValue(r);
        trans.m_AxleRatio.SetValue(axleRatio);
        trans.m_StallSpeed.SetValue(2500.0f);
        trans.m_TorqueMultiplier.SetValue(2.0f);
        trans.m_Slippage.SetValue(10.0f);
    }

    // Manual clutch, rear-wheel drive, 0.25 s shifts made right 90 % of the time, 1 ms steps.
    static CDrivetrainSetup ManualRear()
    {
        CDrivetrainSetup s;
        s.couplingEntry = 1;
        s.driveEntry = 1;
        s.shiftTime = 0.25f;
        s.shiftAccuracy = 90.0f;
        return s;
    }
    static CDrivetrainSetup Converter(int driveEntry = 1)
    {
        CDrivetrainSetup s = ManualRear();
        s.couplingEntry = 2;
        s.driveEntry = driveEntry;
        return s;
    }

    // Both wheels of the axle hand back this speed, reaction torque and brake torque.
    void SetAxle(int axle, float spin, float tq = 0.0f, float brake = 0.0f)
    {
        for (int c = 2 * axle; c < 2 * axle + 2; ++c) {
            wheels[c].m_SpinVel = wheels[c].m_FeedBack.spinVel = spin;
            wheels[c].m_FeedBack.Tq = wheels[c].m_SpinTq = tq;
            wheels[c].m_FeedBack.brkTq = brake;
        }
    }

    // Engaged in gear g as if the car had been driving in it.
    void EngageGear(int g)
    {
        trans.m_CurI = trans.m_EngineSideI[g];
        trans.m_Gearbox.SetGear(trans, g);
    }

    // One step at full throttle on a 200 lb-ft curve in gear g, the rear wheels turning at `spin` and the
    // engine at the speed the gear gives them.
    void DriveInGear(int g, float spin)
    {
        EngageGear(g);
        SetAxle(REAR, spin);
        engine.rads = spin * trans.m_CurOverallRatio;
        CDrivetrainStep step;
        step.curveTorque = 200.0f;
        step.throttle = 1.0f;
        step.gear = g;
        trans.Update(engine, wheels, step);
    }
};
