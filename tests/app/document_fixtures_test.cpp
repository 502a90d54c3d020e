// The vehicle documents in tests/fixtures are what the presets give on built-in tracks: each is equal to
// the document built from its recipe, opens, validates and writes back the same text. With
// CORVANE_WRITE_FIXTURES set, a fixture that differs is written anew (after a deliberate change).
#include "DocumentFixtures.h"

#include <cstdlib>

namespace {

struct FixtureCase {
    const char* file;
    const DocumentRecipe* recipe;
    const char* vehicle;
};

const FixtureCase kFixtures[] = {
    {"formula1_monaco.cvn", &kFormulaOneMonaco, "Formula 1"},
    {"champcar_indianapolis.cvn", &kChampCarIndianapolis, "Champ Car"},
    {"crx84_loudon.cvn", &kCrxLoudon, "'84 Honda CRX"},
    {"supra97_watkinsglen.cvn", &kSupraWatkinsGlen, "'97 Toyota Supra"},
};

}  // namespace

TEST(DocumentFixtures, EachFixtureIsItsPresetsOnItsTrackAndReadsBackWhole)
{
    MessageBoxRecorder recorder;
    for (const FixtureCase& c : kFixtures) {
        SCOPED_TRACE(c.file);
        CCorvaneDoc built;
        BuildDocument(built, *c.recipe);
        const std::string builtPath = DocTempPath("fixture_built.cvn");
        ASSERT_TRUE(built.WriteFile(builtPath.c_str(), FALSE));
        const std::string expected = ReadAll(builtPath);
        const std::string fixture = FixturePath(c.file);
        if (ReadAll(fixture) != expected && std::getenv("CORVANE_WRITE_FIXTURES"))
            WriteAll(fixture, expected);
        EXPECT_EQ(expected, ReadAll(fixture));

        CCorvaneDoc opened;
        ASSERT_TRUE(opened.OnOpenDocument(fixture.c_str()));
        EXPECT_STREQ(c.vehicle, opened.m_VehicleType.GetText());
        EXPECT_STREQ(c.recipe->trackName, opened.m_TrackType.GetText());
        EXPECT_GT(opened.m_Track.m_NumDivisions, 100);
        ErrorCode code = 0;
        EXPECT_TRUE(opened.ValidateDocument(&code)) << code;
        const std::string again = DocTempPath("fixture_again.cvn");
        ASSERT_TRUE(opened.WriteFile(again.c_str(), FALSE));
        EXPECT_EQ(ReadAll(fixture), ReadAll(again));
    }
    EXPECT_TRUE(recorder.Boxes().empty());
}
