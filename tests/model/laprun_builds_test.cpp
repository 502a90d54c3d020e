// The lap run gives the same lap in the host and the Windows builds: the run's maths is our own and
// rounds alike everywhere, so the recorded best lap holds in both.
#include "AI.h"
#include "BuiltinTracks.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The Formula 1 rows' best lap of two laps on the built-in Phoenix oval, s, as both builds give it
// (bit for bit: 0x1.c0d0e6p+4). A deliberate change to the physics, the driver or the search moves it:
// then run this test in the host build and record the new value here. Within 0.05 % in each build means
// the two builds agree within 0.1 %; a maths function that rounds differently in one C library moves the
// lap by about 1 %.
const float kRecordedPhoenixLap = 28.051f;
const float kLapTolerance = 0.0005f;
// Far more than the run's about 31600 steps: a search that never ends fails here instead of hanging.
const long kStepGuard = 500000;

TEST(LapRunBuilds, FormulaOneOnPhoenixGivesTheRecordedBestLapInEveryBuild)
{
    MessageBoxRecorder boxes;  // any box of the run is recorded, not shown
    const std::string track = BuiltinTrackPath("Phoenix.TK");
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), track.c_str()));
    ASSERT_TRUE(SimInit(doc.get()));
    SizeRunResults(doc.get());
    long steps = 0;
    while (SimStep() && ++steps < kStepGuard) {
    }
    ASSERT_LT(steps, kStepGuard);
    ASSERT_EQ(1, g_AI.s.Done);
    const float lap = g_AI.s.bestlap_time;
    EXPECT_NEAR(kRecordedPhoenixLap, lap, kRecordedPhoenixLap * kLapTolerance) << "best lap " << lap << " s";
}

}  // namespace
