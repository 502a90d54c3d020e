// Speed of the wheels, axles and drivetrain in one force evaluation, as one line of key=value figures:
// four wheels' load and tire forces, both anti-roll bars, the transmission step (engine, clutch,
// gearbox, rear differential, free front axle) and the four wheels taking their spin, at 1 ms steps.
//   drivetrain_bench [evaluations]
#include "../BenchClock.h"
#include "Axle.h"
#include "Engine.h"
#include "Suspension.h"
#include "Transmission.h"
#include "Wheel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long evaluations = argc > 1 ? std::atol(argv[1]) : 1000000;
    if (evaluations < 1)
        return 2;
    const float dt = 0.001f;
    CSuspension susp;
    susp.InitDampersAndBrakes();
    CWheel wheels[NUM_CORNERS];
    CAxle axles[NUM_AXLES];
    for (CAxle& axle : axles)
        axle.InitRun();
    for (int c = 0; c < NUM_CORNERS; ++c) {
        if (!wheels[c].InitRun(c, susp, axles[AxleOfCorner(c)].m_HalfShaftI, 60.0f))
            return 1;
    }
    CEngine engine;
    CTransmission trans;
    trans.m_NumGears.SetValue(4);
    const float ratios[] = {3.0f, 2.0f, 1.4f, 1.0f};
    for (int i = 0; i < 4; ++i)
        trans.m_GearRatio[i].SetValue(ratios[i]);
    trans.m_AxleRatio.SetValue(3.5f);
    CDrivetrainSetup setup;
    setup.shiftTime = 0.25f;
    setup.shiftAccuracy = 90.0f;
    if (!engine.InitRun(6000.0f, 200.0f) || !trans.InitRun(setup, engine, wheels, dt))
        return 1;
    CDrivetrainStep step;
    step.curveTorque = 200.0f;

    double checksum = 0.0;
    const double start = BenchSeconds();
    for (long i = 0; i < evaluations; ++i) {
        const float phase = static_cast<float>(i % 4096) * 0.0015f;
        for (int c = 0; c < NUM_CORNERS; ++c) {
            susp.m_VertComp[c] = 8.0f + std::sin(phase + c);
            susp.m_Tires[c].m_Vel = CVector3(60.0f, 2.0f * std::sin(phase), 0.0f);
        }
        for (int j = 0; j < NUM_AXLES; ++j)
            axles[j].Update(j, susp, wheels);
        for (int c = 0; c < NUM_CORNERS; ++c)
            wheels[c].UpdateForces(c, susp);
        step.throttle = 0.5f + 0.5f * std::sin(phase);
        step.gear = static_cast<int>((i / 20000) % 4);
        trans.Update(engine, wheels, step);
        for (int c = 0; c < NUM_CORNERS; ++c)
            wheels[c].TakeSpin(c, susp);
        checksum += wheels[LR].m_SpinVel + engine.rads;
    }
    const double seconds = BenchSeconds() - start;
    std::printf("evaluations=%ld ns_per_evaluation=%.1f checksum=%.6g\n", evaluations,
                seconds * 1.0e9 / static_cast<double>(evaluations), checksum);
    return 0;
}
