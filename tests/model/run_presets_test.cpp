// Run documents built from preset rows, as the benchmarks and the track table build them: the engine
// runs up to its curve's largest speed, not to a default redline.
#include "AI.h"
#include "BuiltinTracks.h"
#include "PowerCurve.h"
#include "Presets.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The engine table's last speed with power for an engine row: its points run from 2000 rpm in 500 rpm
// steps.
float LastPresetRpm(int engineRow)
{
    const ComponentPreset* row = FindComponentPreset(engineRow);
    EXPECT_NE(nullptr, row);
    for (const EnginePreset& engine : g_EnginePresets) {
        if (engine.key != row->index)
            continue;
        int last = -1;
        for (int i = 0; i < ENGINE_PRESET_VALUES; ++i)
            if (engine.power[i] > 0.0f)
                last = i;
        return 2000.0f + 500.0f * static_cast<float>(last);
    }
    return -1.0f;
}

}  // namespace

TEST(RunPresets, TheRedlineIsTheEngineCurvesLargestSpeed)
{
    struct Case {
        const char* what;
        int engine;
        float rpm;  // read off the engine table by hand
    } const cases[] = {
        {"Formula 1--Race", 33474, 10000.0f},
        {"2.2L 4-Cyl--Track", 33458, 8000.0f},
        {"2.2L 4-Cyl--Street", 33450, 7500.0f},
    };
    for (const Case& c : cases) {
        CRunPresetIds ids;
        ids.engine = c.engine;
        std::unique_ptr<CRunDocument> doc(new CRunDocument);
        ASSERT_EQ(0, ApplyRunPresets(*doc, ids, BuiltinTrackPath("Monza.TK").c_str()));
        EXPECT_EQ(c.rpm, LastPresetRpm(c.engine)) << c.what;
        EXPECT_EQ(c.rpm, doc->m_RedlineRPM) << c.what;
        ASSERT_TRUE(SimInit(doc.get())) << c.what;
        EXPECT_NEAR(c.rpm * kPi / 30.0f, g_AI.m_Engine.redline, 0.01f) << c.what;
    }
}

TEST(RunPresets, TheFormulaOneEngineRevsPastTheOldDefaultRedline)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Monza.TK").c_str()));
    ASSERT_TRUE(SimInit(doc.get()));
    float highest = 0.0f;
    for (int i = 0; i < 6000 && SimStep(); ++i)
        highest = std::fmax(highest, g_AI.m_Engine.rads * 30.0f / kPi);
    // A 6000 rpm redline held the engine there, where this engine has barely half its power.
    EXPECT_GT(highest, 8000.0f);
}
