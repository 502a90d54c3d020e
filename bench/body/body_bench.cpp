// Speed of the rigid-body step, as one line of key=value figures: per force evaluation, clearing the
// accumulators is followed by eight forces at the corners and two wing forces, as the force assembly
// puts them on the car; then an Euler step, or the four Runge-Kutta stages with the forces again
// before each.
//   body_bench [steps]
#include "RigidBody.h"
#include "Units.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

double Seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

const CVector3 kCorners[4] = {CVector3(4.5f, 2.5f, -1.0f), CVector3(4.5f, -2.5f, -1.0f), CVector3(-3.8f, 2.6f, -1.0f),
                              CVector3(-3.8f, -2.6f, -1.0f)};

void AddCarForces(CRigidBody& body, float phase)
{
    for (int c = 0; c < 4; ++c) {
        const float s = std::sin(phase + c);
        body.AddForceAtPoint(CVector3(-20.0f * s, 300.0f * s, 0.0f), kCorners[c]);    // tire
        body.AddForceAtPoint(CVector3(0.0f, 0.0f, 620.0f + 40.0f * s), kCorners[c]);  // suspension
    }
    body.AddForceAtPoint(CVector3(-3.0f, 0.0f, -60.0f), CVector3(4.5f, 0.0f, -0.5f));
    body.AddForceAtPoint(CVector3(-30.0f, 0.0f, -220.0f), CVector3(-3.8f, 0.0f, -0.4f));
}

CRigidBody MakeCar()
{
    CRigidBody::SetStepConstants(0.001f, kGravity);
    CRigidBody body;
    body.Reset();
    body.SetBox(2.5f, 0.9f, 4.2f, 2500.0f / kGravity);
    if (!body.ComputePrincipal() || !body.SetState(CVector3(0.0f, 0.0f, 1.5f), CVector3(100.0f, 0.0f, 0.0f),
                                                   kIdentityQuaternion, CVector3(0.0f, 0.0f, 0.1f), 0.001f, 0.01f)) {
        std::exit(3);
    }
    return body;
}

// Seconds per step.
double Time(bool rungeKutta, long steps, double& checksum)
{
    CRigidBody body = MakeCar();
    const CRigidBodyState startState = body.GetState();
    const double start = Seconds();
    for (long i = 0; i < steps; ++i) {
        const long k = i % 4096;
        const float phase = static_cast<float>(k) * 0.0015f;
        if (k == 0) {
            // Back to the start every 4 s of motion, as the lap search goes back to a saved step; the
            // unbalanced test forces would otherwise spin the body up without bound.
            checksum += body.linPos.x + body.rotVel.z;
            body.RestoreState(startState);
        }
        body.ClearForces();
        AddCarForces(body, phase);
        if (rungeKutta) {
            body.RK4Stage1();
            AddCarForces(body, phase);
            body.RK4Stage2();
            AddCarForces(body, phase);
            body.RK4Stage3();
            AddCarForces(body, phase);
            body.RK4Stage4();
        } else {
            body.EulerStep();
        }
    }
    const double seconds = Seconds() - start;
    checksum += body.linPos.x + body.rotVel.z;
    return seconds / static_cast<double>(steps);
}

}  // namespace

int main(int argc, char** argv)
{
    const long steps = argc > 1 ? std::atol(argv[1]) : 2000000;
    if (steps < 1)
        return 2;
    double checksum = 0.0;
    const double euler = Time(false, steps, checksum);
    const double rk4 = Time(true, steps, checksum);
    std::printf("body_steps=%ld euler_ns_per_step=%.1f rk4_ns_per_step=%.1f state_bytes=%u checksum=%.6g\n", steps,
                euler * 1.0e9, rk4 * 1.0e9, static_cast<unsigned>(sizeof(CRigidBodyState)), checksum);
    return 0;
}
