// The grip limiter of the physics step: the throttle is trimmed, on every step, to the drive the driven
// tires can carry after their lateral use, and left alone when they can carry it.
#include "AI.h"
#include "RigidBody.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TrackFixtures.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Car {
    int vehicle;
    const char* name;
};
// The front-driven hatchback body and the rear-driven Formula 1 car, both on the Formula 1 rows.
const Car kCars[] = {{33563, "'84 hatchback, front drive"}, {33578, "Formula 1, rear drive"}};

// The car at its start on a circle (600 ft by default), run set up.
std::unique_ptr<CRunDocument> StartOnCircle(int vehicle, float radius = 600.0f)
{
    CRunPresetIds ids;
    ids.vehicle = vehicle;
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, ids, nullptr));
    track_fixtures::MakeCircleCourse(doc->m_Track, radius);
    EXPECT_TRUE(SimInit(doc.get()));
    return doc;
}

bool IsDriven(const CTransmission& trans, int corner)
{
    const bool front = corner == LF || corner == RF;
    return trans.m_DriveType == DRIVE_ALL || (trans.m_DriveType == DRIVE_FRONT) == front;
}

// The torque (lb-ft at the wheels) the driven tires carry as they stand before the next step.
float WheelLimit(const CRunDocument& doc)
{
    float capacity = 0.0f, radius = 0.0f;
    int driven = 0;
    for (int c = 0; c < NUM_CORNERS; ++c)
        if (IsDriven(doc.m_Transmission, c)) {
            capacity += TireDriveCapacity(doc.m_Suspension.m_Tires[c]);
            radius += g_AI.m_Wheel[c].m_Radius;
            ++driven;
        }
    return capacity * radius / static_cast<float>(driven);
}

// Engine torque to wheel torque in the current gear, less the gear's and the driven differential's losses.
float EngineToWheel(const CRunDocument& doc)
{
    const CTransmission& trans = doc.m_Transmission;
    const int diff = trans.m_DriveType == DRIVE_FRONT ? TRANS_FRONT_DIFF : TRANS_REAR_DIFF;
    return trans.m_CurOverallRatio * trans.m_GearEfficiency[trans.m_Gearbox.m_Gear] * trans.m_Diff[diff].m_Efficiency;
}

// Turns the car's body about the vertical by `degrees`, keeping its course: every tire then runs at that
// slip angle.
void TurnBody(float degrees)
{
    g_AI.s.Ang.z += degrees * kDegreesToRadians;
    ASSERT_TRUE(SetBodyFromSituation());
}

}  // namespace

// Full throttle is asked for on every step. The engine's drive may not pass what the driven tires carry
// on any of them: neither on a car turned 30 degrees across its course, whose tires are all past their
// peak slip angle and carry nothing (once the cut had taken the torque to nothing, full throttle got
// through on every other step), nor on the first open step after a closed throttle (the engine's
// braking torque of the step before let it through uncut).
TEST(GripLimiter, FullThrottleNeverDrivesPastWhatTheDrivenTiresCarry)
{
    struct Case {
        float turnDeg;
        int closedSteps;
        const char* what;
    };
    const Case cases[] = {
        {30.0f, 1, "turned across its course"},
        {0.0f, 100, "after a closed throttle"},
    };
    for (const Car& car : kCars)
        for (const Case& c : cases) {
            auto doc = StartOnCircle(car.vehicle);
            TurnBody(c.turnDeg);
            for (int i = 0; i < c.closedSteps; ++i) {
                g_AI.Control.Throttle = 0.0f;
                g_AI.Control.Brake = 0.0f;
                ASSERT_EQ(RUN_OK, PhysicsStep()) << car.name << ", " << c.what;
            }
            if (c.closedSteps > 1) {
                ASSERT_LT(g_AI.m_Engine.Tq, 0.0f) << car.name << ": the closed throttle brakes the engine";
            }
            float smallest = 1e9f;
            for (int i = 0; i < 20; ++i) {
                const float limit = WheelLimit(*doc);
                smallest = std::fmin(smallest, limit);
                g_AI.Control.Throttle = 1.0f;
                g_AI.Control.Brake = 0.0f;
                ASSERT_EQ(RUN_OK, PhysicsStep()) << car.name << ", " << c.what;
                EXPECT_LE(g_AI.m_Engine.Tq * EngineToWheel(*doc), limit + 0.5f)
                    << car.name << ", " << c.what << ", open step " << i;
            }
            // The full engine would drive far past the tires: the cut was needed on every step.
            const float full = doc->m_PowerCurve.GetTorqueAt(g_AI.m_Engine.GetRpm()) * EngineToWheel(*doc);
            EXPECT_GT(full, 2.0f * smallest) << car.name << ", " << c.what;
            if (c.turnDeg > 0.0f) {
                EXPECT_EQ(0.0f, smallest) << car.name << ": a tire past its peak carries nothing";
            }
        }
}

// A throttle whose drive the tires can carry is not touched. The limit used to be compared as engine
// torque against the drive at the wheels, so a throttle giving half the tires' limit at the wheels was
// raised to the full limit.
TEST(GripLimiter, AThrottleWhoseDriveTheTiresCarryIsLeftAsItIs)
{
    for (const Car& car : kCars) {
        auto doc = StartOnCircle(car.vehicle);
        for (int i = 0; i < 100; ++i) {
            g_AI.Control.Throttle = 0.0f;
            g_AI.Control.Brake = 0.0f;
            ASSERT_EQ(RUN_OK, PhysicsStep()) << car.name;
        }
        for (int i = 0; i < 20; ++i) {
            const float half = 0.5f * WheelLimit(*doc) / EngineToWheel(*doc);
            ASSERT_GT(half, 0.0f) << car.name;
            const float curve = doc->m_PowerCurve.GetTorqueAt(g_AI.m_Engine.GetRpm());
            const float throttle = g_AI.m_Engine.GetThrottleForTorque(half, curve);
            ASSERT_GT(throttle, 0.0f) << car.name;
            ASSERT_LT(throttle, 1.0f) << car.name;
            g_AI.Control.Throttle = throttle;
            g_AI.Control.Brake = 0.0f;
            ASSERT_EQ(RUN_OK, PhysicsStep()) << car.name;
            EXPECT_FLOAT_EQ(throttle, g_AI.Control.Throttle) << car.name << ", step " << i;
            EXPECT_NEAR(half, g_AI.m_Engine.Tq, 0.01f * half) << car.name << ", step " << i;
        }
    }
}

// Full brake on the Formula 1 car, whose front wheels (23 in) are smaller than its driven rear wheels
// (26.5 in), with most of the pressure on the fronts so that they are the axle that limits the pedal. The
// front brakes may then give what the front tires carry at the front wheels' own radius, no more: the
// driven wheels' radius let them pass it by 15 %.
TEST(GripLimiter, FullBrakeIsTrimmedToWhatEachAxleCarriesAtItsOwnWheelRadius)
{
    const float biases[] = {0.8f, 0.9f};
    for (float bias : biases) {
        auto doc = StartOnCircle(33578, 5000.0f);
        CSuspension& susp = doc->m_Suspension;
        susp.m_BrakeSystem.m_Bias = bias;
        ASSERT_LT(g_AI.m_Wheel[LF].m_Radius, 0.9f * g_AI.m_Wheel[LR].m_Radius);
        for (int i = 0; i < 300; ++i) {
            g_AI.Control.Throttle = 0.0f;
            g_AI.Control.Brake = 0.0f;
            ASSERT_EQ(RUN_OK, PhysicsStep()) << "bias " << bias << ": settling";
        }
        for (int i = 0; i < 5; ++i) {
            // What each axle's tires carry as they stand before the step, as torque at its own wheels.
            float carried[NUM_AXLES];
            for (int axle = FRONT; axle <= REAR; ++axle) {
                const int left = axle == FRONT ? LF : LR, right = axle == FRONT ? RF : RR;
                const float radius = 0.5f * (g_AI.m_Wheel[left].m_Radius + g_AI.m_Wheel[right].m_Radius);
                carried[axle] =
                    (TireDriveCapacity(susp.m_Tires[left]) + TireDriveCapacity(susp.m_Tires[right])) * radius;
            }
            g_AI.Control.Throttle = 0.0f;
            g_AI.Control.Brake = 1.0f;
            ASSERT_EQ(RUN_OK, PhysicsStep()) << "bias " << bias << ", step " << i;
            ASSERT_LT(g_AI.Control.Brake, 1.0f) << "bias " << bias << ": full brake is more than the tires carry";
            const float used[NUM_AXLES] = {susp.m_Brake[LF].m_Tq + susp.m_Brake[RF].m_Tq,
                                           susp.m_Brake[LR].m_Tq + susp.m_Brake[RR].m_Tq};
            EXPECT_NEAR(carried[FRONT], used[FRONT], 0.01f * carried[FRONT]) << "bias " << bias << ", step " << i;
            EXPECT_LE(used[REAR], carried[REAR]) << "bias " << bias << ", step " << i;
        }
    }
}

// A pedal pressed part of the way is trimmed by the same share as a full one: brake torque grows with the
// pedal, so a pedal of p whose front demand is twice the front tires' capacity becomes p / 2, not the
// share a full pedal would keep.
TEST(GripLimiter, APartlyPressedBrakeIsTrimmedToWhatTheTiresCarry)
{
    auto doc = StartOnCircle(33578, 5000.0f);
    CSuspension& susp = doc->m_Suspension;
    susp.m_BrakeSystem.m_Bias = 0.9f;  // the front axle limits the pedal
    for (int i = 0; i < 300; ++i) {
        g_AI.Control.Throttle = 0.0f;
        g_AI.Control.Brake = 0.0f;
        ASSERT_EQ(RUN_OK, PhysicsStep());
    }
    g_AI.Control.Throttle = 0.0f;
    g_AI.Control.Brake = 1.0f;
    ASSERT_EQ(RUN_OK, PhysicsStep());
    const float fullShare = g_AI.Control.Brake;
    ASSERT_LT(fullShare, 0.9f) << "full brake must need a real trim for this case";
    for (int i = 0; i < 5; ++i) {
        const float radius = 0.5f * (g_AI.m_Wheel[LF].m_Radius + g_AI.m_Wheel[RF].m_Radius);
        const float carried = (TireDriveCapacity(susp.m_Tires[LF]) + TireDriveCapacity(susp.m_Tires[RF])) * radius;
        g_AI.Control.Throttle = 0.0f;
        g_AI.Control.Brake = 0.5f * (1.0f + fullShare);  // more than the tires carry, less than full
        ASSERT_EQ(RUN_OK, PhysicsStep()) << "step " << i;
        const float used = susp.m_Brake[LF].m_Tq + susp.m_Brake[RF].m_Tq;
        EXPECT_NEAR(carried, used, 0.01f * carried) << "step " << i;
    }
}

// A record's pedal and throttle are the driver's for both of its steps: the limiter trims them afresh on
// each. The trim of a record's first step used to carry into its second, where it could only fall, so as
// the car pitched onto the tires that limit it (the fronts under braking, the driven rears under power)
// the control lagged what they carried by up to a record, two steps: 2 ms at the run's step and 0.5 ms at
// 4 kHz, and the lap depended on the step. Records must act as the same controls set on every step do.
TEST(GripLimiter, ARecordsControlsAreTrimmedAfreshOnEachOfItsSteps)
{
    struct Case {
        const char* what;
        float radius;  // ft
        int closedSteps;
        float throttle, brake;
    };
    const Case cases[] = {
        {"full brake", 5000.0f, 300, 0.0f, 1.0f},
        {"full throttle", 600.0f, 100, 1.0f, 0.0f},
    };
    const int kRecords = 20;
    for (const Case& c : cases) {
        auto doc = StartOnCircle(33578, c.radius);
        SizeRunResults(doc.get());
        for (int i = 0; i < c.closedSteps; ++i) {
            g_AI.Control.Throttle = 0.0f;
            g_AI.Control.Brake = 0.0f;
            ASSERT_EQ(RUN_OK, PhysicsStep()) << c.what;
        }
        const int start = 0;
        g_AI.SaveStep(start);
        const auto trimmed = [&c] { return c.brake > 0.0f ? g_AI.Control.Brake : g_AI.Control.Throttle; };

        // The controls set on every step, the second of each pair bringing the attitude up to date as a
        // record's second step does.
        std::vector<float> stepped;
        for (int i = 0; i < kRecords; ++i) {
            for (int k = 0; k < 2; ++k) {
                g_AI.Control.Throttle = c.throttle;
                g_AI.Control.Brake = c.brake;
                ASSERT_EQ(RUN_OK, PhysicsStep(k == 1)) << c.what << ", record " << i;
            }
            stepped.push_back(trimmed());
        }
        const float steppedSpeed = g_AI.m_BodyVel.x;
        ASSERT_LT(stepped.back(), 1.0f) << c.what << " must need a real trim";
        ASSERT_GT(stepped.back(), 1.02f * stepped.front()) << c.what << ": the tires must carry more as the car pitches";

        // The same controls as records.
        g_AI.RestoreStep(start);
        for (int i = 0; i < kRecords; ++i) {
            CStepRecord& record = g_AI.m_StepLog[start + 1 + i];
            record.throttle = c.throttle;
            record.brake = c.brake;
            ASSERT_EQ(STATUS_NO_PROBLEM, RunRecord(start + 1 + i)) << c.what << ", record " << i;
            EXPECT_NEAR(stepped[i], trimmed(), 1e-4f) << c.what << ", record " << i;
        }
        EXPECT_NEAR(steppedSpeed, g_AI.m_BodyVel.x, 1e-3f) << c.what;
    }
}
