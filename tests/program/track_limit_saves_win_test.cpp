// A document whose track loop ends at the division array's end, its directions written to nine digits, as
// a file made elsewhere holds them: File > Open takes it, File > Save As writes it without a word, and
// File > Open takes the saved document back with the very same track. Six decimals of those directions
// once lengthened the loop past the array, and the saved document could not be opened again.
#include "ProgramDriver.h"

#include "MainFrameIds.h"
#include "app/DocumentFixtures.h"
#include "model/TrackLimitCases.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace program;
using namespace track_limits;

namespace {

// A loop at the division limit that the reader takes as nine digits give it, and refuses as six decimals
// of its values give it: they lengthen it past the divisions the reader holds.
bool FindTrackSixDecimalsBreak(CTrack& track)
{
    std::unique_ptr<CTrack> read(new CTrack);
    const std::string probe = program::TempPath("corvane_limit_probe.tk");
    auto reads = [&](const char* format) {
        FILE* f = std::fopen(probe.c_str(), "wt");
        std::fputs(TextWithFloats(track, format).c_str(), f);
        std::fclose(f);
        read->Reset();
        const bool taken = read->ReadFile(probe.c_str()) == 0;
        std::remove(probe.c_str());
        return taken;
    };
    for (int index = LIMIT_DIVISIONS * kCasesPerKind; index < (LIMIT_DIVISIONS + 1) * kCasesPerKind; ++index) {
        std::string what;
        MakeLimitCase(index, track, what);
        if (reads("%.9g") && !reads("%f"))
            return true;
    }
    return false;
}

}  // namespace

TEST(TrackLimitSaves, ADocumentWithATrackAtTheDivisionLimitSavesAsAndOpensAgain)
{
    MessageBoxRecorder recorder;
    NewDocumentsScope scope;
    std::unique_ptr<CTrack> track(new CTrack);
    ASSERT_TRUE(FindTrackSixDecimalsBreak(*track));
    const std::string typed = program::TempPath("corvane_limit_typed.cvn");
    const std::string saved = program::TempPath("corvane_limit_saved.cvn");
    std::remove(saved.c_str());
    {
        FILE* f = std::fopen(typed.c_str(), "wt");
        ASSERT_NE(nullptr, f);
        const std::string text = WithTrackBlock(ReadBytes(program::FixturePath("crx84_loudon.cvn")), TextWithFloats(*track, "%.9g"));
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }

    CCorvaneDoc* doc = OpenThroughDialog(typed);
    ASSERT_NE(nullptr, doc) << "the document typed to nine digits did not open";
    ASSERT_TRUE(SameTrack(*track, doc->m_Track));
    ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    ASSERT_TRUE(IsCommandEnabled(ID_FILE_SAVE_AS));
    ASSERT_TRUE(SaveAsThroughDialog(saved));
    EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
    CloseDocument(doc);

    CCorvaneDoc* reopened = OpenThroughDialog(saved);
    ASSERT_NE(nullptr, reopened) << (recorder.Boxes().empty() ? "" : recorder.Boxes().back().text);
    EXPECT_TRUE(SameTrack(*track, reopened->m_Track));
    EXPECT_EQ(track->m_NumDivisions, reopened->m_Track.m_NumDivisions);
    EXPECT_TRUE(recorder.Boxes().empty());
    std::remove(typed.c_str());
    std::remove(saved.c_str());
}
