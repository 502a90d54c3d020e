// Track presets: each row names its built-in file; a row read into the track sets the track type, and a
// file that cannot be read leaves both the track and the track type as they were.
#include "Presets.h"

#include "SimSpec.h"
#include "Track.h"

#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Returns an empty string when CORVANE_TRACKS_DIR is unset, so each test that reads shipped files
// asserts a non-empty result first instead of trying a path such as "/Phoenix.TK".
std::string PresetTracksDir()
{
    const char* dir = std::getenv("CORVANE_TRACKS_DIR");
    return dir ? std::string(dir) : std::string();
}

// The preset file name must be non-null here: the custom row names no file, so callers check the
// name before building a path from it.
std::string PathOf(const ComponentPreset& row) { return PresetTracksDir() + "/" + GetTrackPresetFile(row); }

TEST(TrackPreset, EveryTrackRowNamesAFileThatIsShipped)
{
    const std::string dir = PresetTracksDir();
    ASSERT_FALSE(dir.empty()) << "CORVANE_TRACKS_DIR is not set";
    // Covers every row from PRESET_TRACK_FIRST up to, but not including, PRESET_TRACK_CUSTOM; the
    // custom row is checked on its own below because it has no file.
    for (int id = PRESET_TRACK_FIRST; id < PRESET_TRACK_CUSTOM; ++id) {
        const ComponentPreset* row = FindComponentPreset(id);
        ASSERT_NE(nullptr, row);
        ASSERT_NE(nullptr, GetTrackPresetFile(*row)) << id;
        FILE* f = std::fopen(PathOf(*row).c_str(), "rt");
        EXPECT_NE(nullptr, f) << PathOf(*row);
        // Only an opened file is closed; a missing one is already reported above, and the loop
        // goes on to the remaining rows.
        if (f)
            std::fclose(f);
    }
    EXPECT_EQ(nullptr, GetTrackPresetFile(*FindComponentPreset(PRESET_TRACK_CUSTOM)));
    EXPECT_STREQ("Phoenix.TK", GetTrackPresetFile(*FindComponentPreset(33720)));
    EXPECT_STREQ("AalBorg.TK", GetTrackPresetFile(*FindComponentPreset(33742)));
    EXPECT_STREQ("Jerez.TK", GetTrackPresetFile(*FindComponentPreset(33760)));
}

TEST(TrackPreset, ThePathLiesInTheDefaultTracksFolderOfTheStartupDirectory)
{
    const CString path = GetTrackPresetPath("C:\\Corvane", *FindComponentPreset(33736));
#ifdef _WIN32
    // On Windows every separator is a backslash; elsewhere the startup directory is kept as passed
    // and the folders after it are joined with forward slashes.
    EXPECT_STREQ("C:\\Corvane\\TrackFiles (.TK)\\DEFTRACKS\\Spa.TK", static_cast<const char*>(path));
#else
    EXPECT_STREQ("C:\\Corvane/TrackFiles (.TK)/DEFTRACKS/Spa.TK", static_cast<const char*>(path));
#endif
    EXPECT_TRUE(GetTrackPresetPath("C:\\Corvane", *FindComponentPreset(PRESET_TRACK_CUSTOM)).IsEmpty());
}

TEST(TrackPreset, AReadTrackSetsTheTrackType)
{
    ASSERT_FALSE(PresetTracksDir().empty());
    MessageBoxRecorder boxes;
    std::unique_ptr<CTrack> track(new CTrack);
    // A freshly built choice is not valid until a track is applied to it, as the last check of the
    // failure test shows.
    CSimSpecChoice trackType("Track Type", 1, 42);
    const ComponentPreset& row = *FindComponentPreset(33736);

    // Zero means success, and a success shows no message box.
    EXPECT_EQ(0, ApplyTrackPreset(row, PathOf(row).c_str(), trackType, *track));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(trackType.IsValid());
    EXPECT_EQ(17, trackType.GetIndex());
    EXPECT_STREQ("Spa-Francorchamps", trackType.GetText());
    EXPECT_GT(track->m_NumDivisions, 0);
}

// A failure: a missing file (79) and a file that is not a track (81).
struct BadTrackFile {
    const char* content;  // null: no file at all
    ErrorCode code;
};

class TrackPresetFailure : public testing::TestWithParam<BadTrackFile> {};

TEST_P(TrackPresetFailure, LeavesTrackAndTrackTypeAsTheyWere)
{
    ASSERT_FALSE(PresetTracksDir().empty());
    MessageBoxRecorder boxes;
    std::unique_ptr<CTrack> track(new CTrack);
    CSimSpecChoice trackType("Track Type", 1, 42);
    const ComponentPreset& phoenix = *FindComponentPreset(33720);
    // Loading Phoenix first gives a known track and track type to compare against once the later
    // load fails.
    ASSERT_EQ(0, ApplyTrackPreset(phoenix, PathOf(phoenix).c_str(), trackType, *track));
    const int points = track->m_NumPoints;
    const int divisions = track->m_NumDivisions;
    const float length = track->m_Length;
    const float firstX = track->m_Points[0].x;

    const std::string path = testing::TempDir() + "corvane_track_preset.TK";
    // Removing any file left from an earlier run makes sure the null-content case really finds no
    // file.
    std::remove(path.c_str());
    if (GetParam().content) {
        FILE* f = std::fopen(path.c_str(), "wt");
        ASSERT_NE(nullptr, f);
        std::fputs(GetParam().content, f);
        std::fclose(f);
    }
    // A different row is used, so a failure that still set the track type would show text other
    // than "Phoenix".
    const ComponentPreset& monaco = *FindComponentPreset(33757);
    EXPECT_EQ(GetParam().code, ApplyTrackPreset(monaco, path.c_str(), trackType, *track));
    std::remove(path.c_str());

    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(1, trackType.GetIndex());
    EXPECT_STREQ("Phoenix", trackType.GetText());
    EXPECT_EQ(points, track->m_NumPoints);
    EXPECT_EQ(divisions, track->m_NumDivisions);
    EXPECT_EQ(length, track->m_Length);
    EXPECT_EQ(firstX, track->m_Points[0].x);

    // A track type that was never set stays unset: it must not name a track that is not loaded.
    CSimSpecChoice unset("Track Type", 1, 42);
    // The folder does not exist, so the open fails whatever the parameter is.
    EXPECT_NE(0, ApplyTrackPreset(monaco, (testing::TempDir() + "no_such_dir/none.TK").c_str(), unset, *track));
    EXPECT_FALSE(unset.IsValid());
}

// Null content writes no file and expects kErrorFileOpen; text that is not a track expects
// kErrorFileRead.
INSTANTIATE_TEST_SUITE_P(Files, TrackPresetFailure,
                         testing::Values(BadTrackFile{nullptr, kErrorFileOpen},
                                         BadTrackFile{"not a track\n", kErrorFileRead}));

}  // namespace
