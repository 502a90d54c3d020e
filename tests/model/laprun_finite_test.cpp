// A value that leaves the range of numbers in any part of the car's state ends the run at the step it
// happens in, with the run's own failure, whichever component holds it.
#include "AI.h"
#include "NonFinite.h"
#include "RigidBody.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace {

// The Formula 1 car on a 600 ft circle, run set up.
std::unique_ptr<CRunDocument> PreparedOnCircle()
{
    CRunPresetIds ids;
    ids.vehicle = 33578;
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    // No track file is given: MakeCircleCourse writes the 600 ft circle into the document's track
    // after the presets are applied, and SimInit comes after it so the run starts on that course.
    EXPECT_EQ(0, ApplyRunPresets(*doc, ids, nullptr));
    track_fixtures::MakeCircleCourse(doc->m_Track, 600.0f);
    EXPECT_TRUE(SimInit(doc.get()));
    return doc;
}

// The same, driven for a while.
std::unique_ptr<CRunDocument> RunningOnCircle()
{
    std::unique_ptr<CRunDocument> doc = PreparedOnCircle();
    // Two hundred steps at half throttle and no brake put the car in motion before any poke; each
    // of these steps must return RUN_OK, so a later RUN_NOT_FINITE can only come from the poked
    // value.
    for (int i = 0; i < 200; ++i) {
        g_AI.Control.Throttle = 0.5f;
        g_AI.Control.Brake = 0.0f;
        EXPECT_EQ(RUN_OK, PhysicsStep());
    }
    return doc;
}

struct Poke {
    const char* what;
    std::function<void(CRunDocument&)> poke;
};

// Each entry writes one value out of range (NaN, +inf or -inf) into a different part of the state
// held in globals: body position, spin and velocity, one rear and one front wheel's spin, and
// engine speed.
const Poke kPokes[] = {
    {"body position", [](CRunDocument&) { Body.linPos.x = kNaN; }},
    {"body spin", [](CRunDocument&) { Body.rotVel.z = kInf; }},
    {"body velocity", [](CRunDocument&) { Body.linVel.y = -kInf; }},
    {"rear wheel spin", [](CRunDocument&) { g_AI.m_Wheel[RR].m_SpinVel = kNaN; }},
    {"front wheel spin", [](CRunDocument&) { g_AI.m_Wheel[LF].m_SpinVel = kInf; }},
    {"engine speed", [](CRunDocument&) { g_AI.m_Engine.rads = kNaN; }},
};

TEST(LapRunFinite, ANonFiniteValueInAnyComponentEndsTheStepItHappensIn)
{
    for (const Poke& p : kPokes) {
        SCOPED_TRACE(p.what);
        // A fresh document for each poke, so no earlier poke's value carries into the next case.
        auto doc = RunningOnCircle();
        p.poke(*doc);
        EXPECT_EQ(RUN_NOT_FINITE, PhysicsStep()) << p.what;
    }
    // The unpoked control: the same preparation steps with RUN_OK, so each failure above comes
    // from its poke.
    auto doc = RunningOnCircle();
    EXPECT_EQ(RUN_OK, PhysicsStep()) << "the same car unpoked";
}

TEST(LapRunFinite, ARunAfterARunThatLeftTheRangeOfNumbersStarts)
{
    auto first = RunningOnCircle();
    Body.rotVel.z = kInf;
    ASSERT_EQ(RUN_NOT_FINITE, PhysicsStep());
    ASSERT_FALSE(Body.IsStateFinite());
    // Preparing a new run after the failed one must clear g_RunFailure back to RUN_OK and let the
    // next step succeed, even though the body's state was left non-finite.
    auto doc = PreparedOnCircle();
    EXPECT_EQ(RUN_OK, g_RunFailure);
    EXPECT_EQ(RUN_OK, PhysicsStep());
}

TEST(LapRunFinite, TheRecordItHappensInFailsTheRunWithItsReason)
{
    for (const Poke& p : kPokes) {
        SCOPED_TRACE(p.what);
        auto doc = RunningOnCircle();
        // A record that fails still counts: the record count rises by exactly one.
        const long before = g_RunRecordCount;
        p.poke(*doc);
        EXPECT_EQ(STATUS_RUN_FAILED, RunRecord(g_SearchRecord)) << p.what;
        EXPECT_EQ(RUN_NOT_FINITE, g_RunFailure) << p.what;
        EXPECT_EQ(before + 1, g_RunRecordCount) << p.what;
        EXPECT_STREQ("The car's motion left the range of numbers.", GetRunFailureText(g_RunFailure)) << p.what;
    }
}

}  // namespace
