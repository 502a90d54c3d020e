// The track reader, the track check and the track writer agree at every limit of the form: what the check
// passes is written and reads back as the very same track, what it refuses is neither written nor read,
// whether the track was built in memory or read from a file whose values carry nine digits.
#include "Track.h"

#include "FileReplace.h"
#include "TrackLimitCases.h"
#include "WholeFile.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace track_limits;
using namespace whole_file;

std::string LimitPath(const std::string& name) { return std::string(testing::TempDir()) + "corvane_limits_" + name; }

}  // namespace

TEST(TrackFileLimits, ReaderCheckAndWriterAgreeOnEveryTrackNearALimit)
{
    MessageBoxRecorder boxes;
    std::unique_ptr<CTrack> track(new CTrack), typed(new CTrack), back(new CTrack), again(new CTrack);
    const std::string typedPath = LimitPath("typed.tk"), oldPath = LimitPath("old.tk"), againPath = LimitPath("again.tk");
    int passed = 0, refused = 0, sixDecimalsRefuse = 0;
    for (int index = 0; index < kCaseCount; ++index) {
        std::string what;
        MakeLimitCase(index, *track, what);
        SCOPED_TRACE(what);
        if (index / kCasesPerKind == LIMIT_DIVISIONS) {
            EXPECT_TRUE(track->m_NumDivisions >= kTrackMaxDivisions - 1 || track->m_NumDivisions == 0)
                << track->m_NumDivisions << " divisions: not at the limit";
        }
        const ErrorCode verdict = track->CheckTrackData();
        EXPECT_TRUE(verdict == 0 || verdict == kErrorTrackData) << verdict;
        (verdict == 0 ? passed : refused) += 1;

        // A file typed to nine digits holds the track's very floats: the reader takes it when the check
        // passes the track, and refuses it otherwise.
        WriteWholeFile(typedPath, TextWithFloats(*track, "%.9g"));
        typed->Reset();
        const ErrorCode read = typed->ReadFile(typedPath.c_str());
        EXPECT_EQ(verdict == 0, read == 0) << "the reader gave " << read;

        // What six decimals would have made of a loop at the division limit: one the reader may refuse
        // though the check passes it.
        if (verdict == 0 && index / kCasesPerKind == LIMIT_DIVISIONS) {
            WriteWholeFile(typedPath, TextWithFloats(*track, "%f"));
            back->Reset();
            sixDecimalsRefuse += back->ReadFile(typedPath.c_str()) != 0;
        }

        // The writer refuses what the check refuses, and leaves the old file; what it writes reads back
        // as the same floats and the same loop.
        WriteWholeFile(oldPath, "old contents\n");
        EXPECT_EQ(verdict, track->WriteFile(oldPath.c_str()));
        EXPECT_FALSE(FileExists(std::string(TemporaryPathFor(oldPath.c_str())))) << "a temporary file stayed";
        if (verdict != 0) {
            EXPECT_EQ("old contents\n", ReadWholeFile(oldPath));
            continue;
        }
        back->Reset();
        ASSERT_EQ(0, back->ReadFile(oldPath.c_str()));
        EXPECT_TRUE(SameTrack(*track, *back));

        // The track read from nine digits is saved and opened again as it was.
        ASSERT_EQ(0, read);
        EXPECT_EQ(0, typed->CheckTrackData());
        ASSERT_EQ(0, typed->WriteFile(againPath.c_str()));
        again->Reset();
        ASSERT_EQ(0, again->ReadFile(againPath.c_str()));
        EXPECT_TRUE(SameTrack(*typed, *again));
        EXPECT_TRUE(SameTrack(*track, *again));
    }
    // The table reaches both sides of the limits, and tracks that six decimals would lengthen past the
    // divisions the reader holds.
    EXPECT_GT(passed, kCaseCount / 4);
    EXPECT_GT(refused, kCaseCount / 4);
    EXPECT_GT(sixDecimalsRefuse, 0);
    EXPECT_TRUE(boxes.Boxes().empty());
    std::remove(typedPath.c_str());
    std::remove(oldPath.c_str());
    std::remove(againPath.c_str());
}

// The form's text keeps six decimals wherever they give the float back: a file of six decimals, as every
// built-in track is, is written again byte for byte.
TEST(TrackFileLimits, SixDecimalsStayWhereTheyHoldTheFloat)
{
    MessageBoxRecorder boxes;
    std::unique_ptr<CTrack> track(new CTrack), back(new CTrack);
    std::mt19937 random(7);
    MakeRing(*track, random, 9, 2500.0, 0.3);
    track->m_Points[4].z = 12.3456789f;
    track->Refresh();
    const std::string path = LimitPath("six.tk"), again = LimitPath("six_again.tk");
    const std::string six = TextWithFloats(*track, "%f");
    WriteWholeFile(path, six);
    ASSERT_EQ(0, back->ReadFile(path.c_str()));
    back->SetName("Limit");
    back->SetDescription("A track at a limit");
    // The length and bounding box lines are the rebuilt loop's; the rest is the text read.
    back->m_MinX = track->m_MinX;
    back->m_MinY = track->m_MinY;
    back->m_MaxX = track->m_MaxX;
    back->m_MaxY = track->m_MaxY;
    back->m_Length = track->m_Length;
    ASSERT_EQ(0, back->WriteFile(again.c_str()));
    EXPECT_EQ(six, ReadWholeFile(again));
    EXPECT_TRUE(boxes.Boxes().empty());
    std::remove(path.c_str());
    std::remove(again.c_str());
}
