// A document saves only a track its reader takes back, and opens again with that very track: the tracks
// at the limits of the track form, saved and opened through the document file.
#include "CorvaneDoc.h"
#include "DocumentFixtures.h"
#include "model/TrackLimitCases.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace track_limits;

TEST(DocumentTrackLimits, ADocumentSavesOnlyATrackItOpensAgainAndOpensWithTheSameTrack)
{
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    BuildDocument(*doc, kFormulaOneMonaco);
    std::unique_ptr<CTrack> track(new CTrack);
    const std::string path = DocTempPath("limits.cvn"), again = DocTempPath("limits_again.cvn");
    int saved = 0, refused = 0;
    for (int index = 0; index < kCaseCount; ++index) {
        std::string what;
        MakeLimitCase(index, *track, what);
        SCOPED_TRACE(what);
        // The track as it is, its start division too; its loop rebuilt as the assignment leaves it.
        doc->m_Track = *track;
        doc->m_Track.BuildDivisions();
        ErrorCode code = 0;
        const bool savable = doc->m_Track.CheckTrackData() == 0 && doc->ValidateTrack(&code);
        EXPECT_EQ(track->CheckTrackData(), doc->m_Track.CheckTrackData());

        // File > Save As over an older document: refused with the track data error, the old file kept.
        MessageBoxRecorder recorder;
        WriteAll(path, "old document\n");
        EXPECT_EQ(savable, doc->OnSaveDocument(path.c_str()) != FALSE);
        if (!savable) {
            ++refused;
            ASSERT_EQ(1u, recorder.Boxes().size());
            EXPECT_EQ(kErrorTrackData, LastErrorShown(recorder));
            EXPECT_EQ("old document\n", ReadAll(path));
            continue;
        }
        ++saved;
        EXPECT_TRUE(recorder.Boxes().empty());

        // File > Open: the document opens with the track it saved, and saves and opens again so.
        std::unique_ptr<CCorvaneDoc> opened(new CCorvaneDoc);
        ASSERT_TRUE(opened->OnOpenDocument(path.c_str())) << LastErrorShown(recorder);
        EXPECT_TRUE(SameTrack(doc->m_Track, opened->m_Track));
        ASSERT_TRUE(opened->OnSaveDocument(again.c_str()));
        std::unique_ptr<CCorvaneDoc> reopened(new CCorvaneDoc);
        ASSERT_TRUE(reopened->OnOpenDocument(again.c_str())) << LastErrorShown(recorder);
        EXPECT_TRUE(SameTrack(doc->m_Track, reopened->m_Track));
        EXPECT_TRUE(recorder.Boxes().empty());
    }
    EXPECT_GT(saved, kCaseCount / 4);
    EXPECT_GT(refused, kCaseCount / 4);
    std::remove(path.c_str());
    std::remove(again.c_str());
}
