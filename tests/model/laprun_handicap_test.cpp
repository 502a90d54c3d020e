// A handicapped car never laps a real circuit faster: less engine or less tire grip costs time.
#include "AI.h"
#include "BuiltinTracks.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The Formula 1 rows on the built-in oval with its infield corners.
std::unique_ptr<CRunDocument> FormulaOneOnPhoenix()
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    // The default preset ids with the built-in Phoenix track file.
    EXPECT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Phoenix.TK").c_str()));
    return doc;
}

float BestLap(CRunDocument& doc)
{
    EXPECT_TRUE(SimInit(&doc));
    long guard = 0;
    // A run that never finishes stops after 20,000,000 steps; Done is then not 1 and the failure
    // text is printed.
    while (SimStep() && ++guard < 20000000) {
    }
    EXPECT_EQ(1, g_AI.s.Done) << GetRunFailureText(g_RunFailure);
    return g_AI.s.bestlap_time;
}

void ScalePower(CRunDocument& doc, float k)
{
    CPowerCurve& curve = doc.m_PowerCurve;
    // Power and torque are scaled together at every point, then UpdatePeaks recomputes the curve's
    // peaks from the scaled points.
    for (int i = 0; i < curve.GetNumPoints(); ++i) {
        curve.m_Power[i].SetValue(curve.m_Power[i].GetValue() * k);
        curve.m_Torque[i].SetValue(curve.m_Torque[i].GetValue() * k);
    }
    curve.UpdatePeaks();
}

void ScaleGrip(CRunDocument& doc, float k)
{
    // All three peak values of every corner's tire take the same factor: 0.85 leaves each at 85 %
    // of its value.
    for (int c = 0; c < NUM_CORNERS; ++c) {
        CTire& tire = doc.m_Suspension.m_Tires[c];
        tire.m_LatPeak *= k;
        tire.m_LonPeak *= k;
        tire.m_PeakFactor *= k;
    }
}

struct Handicap {
    const char* name;
    float power;
    float grip;
};

}  // namespace

TEST(LapRunPhysics, LessPowerOrLessGripNeverGivesAFasterLapOnACircuit)
{
    auto base = FormulaOneOnPhoenix();
    // The unhandicapped lap is the reference; a factor of 1.0 below leaves that quantity as it is.
    const float reference = BestLap(*base);
    ASSERT_GT(reference, 0.0f);
    const Handicap cases[] = {
        {"three quarters of the power", 0.75f, 1.0f},
        {"half the power", 0.5f, 1.0f},
        {"85 % of the grip", 1.0f, 0.85f},
        {"less of both", 0.75f, 0.85f},
    };
    for (const Handicap& h : cases) {
        auto doc = FormulaOneOnPhoenix();
        ScalePower(*doc, h.power);
        ScaleGrip(*doc, h.grip);
        const float lap = BestLap(*doc);
        // Strictly slower: an equal lap also fails.
        EXPECT_GT(lap, reference) << h.name;
    }
}
