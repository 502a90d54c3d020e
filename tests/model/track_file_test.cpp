// The track text form and the track file: round trips, the form's edge cases and the refusal of
// malformed files, which leaves the track as it was.
#include "Track.h"

#include "FileReplace.h"
#include "TrackFixtures.h"
#include "WholeFile.h"
#include "Units.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using namespace track_fixtures;
using namespace whole_file;

std::string TrackTempPath(const std::string& name) { return std::string(testing::TempDir()) + "corvane_track_" + name; }

bool MakeTestDirectory(const std::string& path)
{
#ifdef _WIN32
    return _mkdir(path.c_str()) == 0;
#else
    return mkdir(path.c_str(), 0700) == 0;
#endif
}

void RemoveTestDirectory(const std::string& path) { rmdir(path.c_str()); }

// The text of a track as Write gives it.
std::string TextOf(CTrack& track)
{
    const std::string path = TrackTempPath("text.tk");
    FILE* f = std::fopen(path.c_str(), "wt");
    track.Write(f);
    std::fclose(f);
    return ReadWholeFile(path);
}

int CountLines(const std::string& text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// A valid file of the form: a header and `points` control points on a circle of radius 1000.
std::string HeaderLines(const std::string& name, const std::string& description, const std::string& count)
{
    return "405\n" + name + "\n" + description + "\n" + count +
           "\n-1000.000000 -1000.000000\n1000.000000 1000.000000\n60.000000\n6283.000000\n"
           "1000.000000 0.000000\n0\n";
}

std::string PointLines(float x, float y, float dx, float dy, float scale, float width)
{
    char text[512];
    std::snprintf(text, sizeof text, "%f %f 0.000000\n%f %f 0.000000\n%f\n%f\n0\n0 0\n%f\n", x, y, dx, dy, scale, scale,
                  width);
    return text;
}

std::string CirclePoints(float r)
{
    const float scale = 4.0f * std::tan(kPi / 8.0f) * r;
    return PointLines(r, 0, 0, 1, scale, 40) + PointLines(0, r, -1, 0, scale, 40) +
           PointLines(-r, 0, 0, -1, scale, 40) + PointLines(0, -r, 1, 0, scale, 40);
}

// Four points on a circle of radius r with tangents of the largest scale a file may hold: a loop longer
// than the division array holds once r is large.
std::string WideLoopPoints(float r)
{
    const float scale = 10000.0f;
    return PointLines(r, 0, 0, 1, scale, 40) + PointLines(0, r, -1, 0, scale, 40) +
           PointLines(-r, 0, 0, -1, scale, 40) + PointLines(0, -r, 1, 0, scale, 40);
}

std::string CircleFile(float r) { return HeaderLines("Ring", "A ring", "4") + CirclePoints(r) + "1\n0 4 255\n"; }

// A track with a known state that a refused read must leave exactly as it was.
std::unique_ptr<CTrack> KnownTrack()
{
    auto track = NewTrack();
    MakeStadium(*track, false);
    track->SetName("Stadium");
    track->SetDescription("Two straights");
    track->m_NumSegments = 1;
    track->m_Segments[0].last = 2;
    track->m_Version = 405;
    track->Refresh();
    return track;
}

void ExpectSameTrack(const CTrack& expected, const CTrack& actual)
{
    EXPECT_STREQ(expected.m_TrackName, actual.m_TrackName);
    EXPECT_STREQ(expected.m_Description, actual.m_Description);
    EXPECT_EQ(expected.m_NumPoints, actual.m_NumPoints);
    EXPECT_EQ(0, std::memcmp(expected.m_Points, actual.m_Points, sizeof expected.m_Points));
    EXPECT_EQ(expected.m_NumSegments, actual.m_NumSegments);
    EXPECT_EQ(0, std::memcmp(expected.m_Segments, actual.m_Segments, sizeof expected.m_Segments));
    EXPECT_EQ(expected.m_NumDivisions, actual.m_NumDivisions);
    EXPECT_EQ(0, std::memcmp(expected.m_Divisions, actual.m_Divisions, sizeof expected.m_Divisions));
    EXPECT_EQ(expected.m_Length, actual.m_Length);
    EXPECT_EQ(expected.m_LengthInFile, actual.m_LengthInFile);
    EXPECT_EQ(expected.m_Width, actual.m_Width);
    EXPECT_EQ(expected.m_MinX, actual.m_MinX);
    EXPECT_EQ(expected.m_MaxY, actual.m_MaxY);
    EXPECT_EQ(expected.m_StartX, actual.m_StartX);
    EXPECT_EQ(expected.m_StartDivision, actual.m_StartDivision);
}

TEST(TrackFile, EmptyTrackWritesElevenLinesAndReadsBack)
{
    MessageBoxRecorder boxes;
    auto track = NewTrack();
    const std::string text = TextOf(*track);
    EXPECT_EQ(11, CountLines(text));
    EXPECT_EQ("405\nUntitled\nUntitled\n0\n0.000000 0.000000\n0.000000 0.000000\n60.000000\n0.000000\n"
              "0.000000 0.000000\n-1\n0\n",
              text);
    // An empty name and description become "Untitled" in the track too.
    EXPECT_STREQ("Untitled", track->m_TrackName);
    EXPECT_STREQ("Untitled", track->m_Description);
    EXPECT_EQ(405, track->m_Version);

    const std::string path = TrackTempPath("empty.tk");
    WriteWholeFile(path, text);
    auto back = KnownTrack();
    EXPECT_EQ(0, back->ReadFile(path.c_str()));
    EXPECT_STREQ("Untitled", back->m_TrackName);
    EXPECT_EQ(0, back->m_NumPoints);
    EXPECT_EQ(0, back->m_NumSegments);
    EXPECT_EQ(0, back->m_NumDivisions);  // the stadium's divisions do not stay behind
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(TrackFile, CircleRoundTripsAndRebuildsItsDivisions)
{
    MessageBoxRecorder boxes;
    auto track = NewTrack();
    MakeCircle(*track, 1000, 40);
    track->SetName("Ring");
    track->m_StartX = 1000;
    track->m_NumSegments = 2;
    track->m_Segments[0] = {0, 2, RGB(200, 0, 0)};
    track->m_Segments[1] = {2, 0, RGB(0, 0, 200)};
    track->Refresh();
    const std::string path = TrackTempPath("ring.tk");
    ASSERT_EQ(0, track->WriteFile(path.c_str()));
    EXPECT_EQ(track->m_Length, track->m_LengthInFile);
    EXPECT_EQ(11 + 4 * 7 + 2, CountLines(ReadWholeFile(path)));
    EXPECT_FALSE(FileExists(path + ".tmp"));

    auto back = NewTrack();
    ASSERT_EQ(0, back->ReadFile(path.c_str()));
    EXPECT_STREQ("Ring", back->m_TrackName);
    EXPECT_EQ(4, back->m_NumPoints);
    EXPECT_NEAR(track->m_Points[1].scaleForward, back->m_Points[1].scaleForward, 1e-3f);
    EXPECT_EQ(RGB(0, 0, 200), back->m_Segments[1].color);
    EXPECT_EQ(313, back->m_NumDivisions);
    EXPECT_NEAR(track->m_Length, back->m_Length, 0.01f);
    EXPECT_EQ(0, back->m_StartDivision);
    EXPECT_EQ(405, back->m_Version);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(TrackFile, LengthLineIsKeptButNotUsed)
{
    MessageBoxRecorder boxes;
    std::string text = CircleFile(1000);
    const std::string path = TrackTempPath("length.tk");
    WriteWholeFile(path, text);
    auto track = NewTrack();
    ASSERT_EQ(0, track->ReadFile(path.c_str()));
    EXPECT_EQ(6283.0f, track->m_LengthInFile);  // line 8
    EXPECT_NEAR(2 * kPi * 1000, track->m_Length, 2.0f);
    EXPECT_NE(6283.0f, track->m_Length);
}

TEST(TrackFile, WindowsLineEndsReadOnEverySystem)
{
    MessageBoxRecorder boxes;
    std::string text;
    for (char c : CircleFile(1000)) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    const std::string path = TrackTempPath("crlf.tk");
    WriteWholeFile(path, text);
    auto track = NewTrack();
    ASSERT_EQ(0, track->ReadFile(path.c_str()));
    EXPECT_STREQ("Ring", track->m_TrackName);
    EXPECT_STREQ("A ring", track->m_Description);
    EXPECT_EQ(1, track->m_NumSegments);
}

// A name or description pasted with control characters in it: a Ctrl+Z (0x1A) among them, which the
// Windows runtime's text mode takes for the end of the file. Each reads back as written, from the file as
// written and as the Windows build writes it.
TEST(TrackFile, NamesHoldingControlCharactersReadBackAsWritten)
{
    MessageBoxRecorder boxes;
    const char controls[] = {'\x01', '\x07', '\t', '\x0B', '\x0C', '\x1A', '\x1B', '\x7F'};
    for (char c : controls) {
        SCOPED_TRACE(static_cast<int>(c));
        const std::string name = std::string("Loudon") + c + "Night";
        const std::string description = c + std::string("Under lights") + c;
        auto track = KnownTrack();
        track->SetName(name.c_str());
        track->SetDescription(description.c_str());
        const std::string path = TrackTempPath("controls.tk");
        ASSERT_EQ(0, track->WriteFile(path.c_str()));
        auto back = NewTrack();
        ASSERT_EQ(0, back->ReadFile(path.c_str()));
        EXPECT_EQ(name, back->m_TrackName);
        EXPECT_EQ(description, back->m_Description);
        EXPECT_EQ(track->m_NumSegments, back->m_NumSegments);

        StoreAsWindowsWritesIt(path);
        auto again = NewTrack();
        ASSERT_EQ(0, again->ReadFile(path.c_str()));
        EXPECT_EQ(name, again->m_TrackName);
        EXPECT_EQ(description, again->m_Description);
        EXPECT_EQ(track->m_NumSegments, again->m_NumSegments);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(TrackFile, NameWithALineBreakIsKeptAndWrittenAsOneLine)
{
    MessageBoxRecorder boxes;
    auto track = NewTrack();
    // Kept as its line reads back, so that the track shows what a reopened file holds.
    track->SetName("\rTop\r\nBottom");
    EXPECT_STREQ("Top", track->m_TrackName);
    // A text put in the track otherwise is still written as one line.
    std::strcpy(track->m_Description, "\rLeft\nRight");
    const std::string text = TextOf(*track);
    EXPECT_EQ(11, CountLines(text));
    EXPECT_EQ(0u, text.find("405\nTop\nLeft\n"));
}

TEST(TrackFile, VersionOtherThan405IsRefusedAndRecorded)
{
    MessageBoxRecorder boxes;
    std::string text = CircleFile(1000);
    text.replace(0, 3, "404");
    const std::string path = TrackTempPath("v404.tk");
    WriteWholeFile(path, text);
    auto track = KnownTrack();
    auto before = KnownTrack();
    EXPECT_EQ(81, track->ReadFile(path.c_str()));
    EXPECT_EQ(404, track->m_Version);
    ExpectSameTrack(*before, *track);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(TrackFile, MalformedFilesAreRefusedAndLeaveTheTrackAsItWas)
{
    const std::string points = CirclePoints(1000);
    const std::string header = HeaderLines("Ring", "A ring", "4");
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"an empty file", ""},
        {"a version that is not a number", "abc\n"},
        {"no segment-count line", header + points},
        {"a segment line with two values", header + points + "1\n0 4\n"},
        {"fewer segment lines than the count", header + points + "2\n0 4 255\n"},
        {"a name line of 40 characters", HeaderLines(std::string(40, 'n'), "d", "4") + points + "0\n"},
        {"a description line of 200 characters", HeaderLines("n", std::string(200, 'd'), "4") + points + "0\n"},
        {"a line longer than any line of the form", HeaderLines("n", std::string(600, 'd'), "4") + points + "0\n"},
        {"more than 1000 points", HeaderLines("n", "d", "1001") + points + "0\n"},
        {"a negative point count", HeaderLines("n", "d", "-1") + "0\n"},
        {"more than 30 segments", header + points + "31\n"},
        {"a negative segment count", header + points + "-2\n"},
        {"a start division past the array", "405\nn\nd\n0\n0 0\n0 0\n60\n0\n0 0\n2641\n0\n"},
        {"a point count past the points", HeaderLines("n", "d", "5") + points + "0\n"},
        {"a point line with two coordinates", header + "1.0 2.0\n" + points.substr(points.find('\n') + 1) + "0\n"},
        {"a NaN coordinate", header + "nan 0 0\n" + points.substr(points.find('\n') + 1) + "0\n"},
        {"an infinite width", "405\nn\nd\n0\n0 0\n0 0\ninf\n0\n0 0\n-1\n0\n"},
        {"a float too large for a float", "405\nn\nd\n0\n0 0\n0 0\n1e39\n0\n0 0\n-1\n0\n"},
        {"an integer too large for an int", "405\nn\nd\n0\n0 0\n0 0\n60\n0\n0 0\n-1\n99999999999\n"},
        {"a loop too long for the division array", HeaderLines("n", "d", "4") + WideLoopPoints(10000) + "0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxRecorder boxes;
        const std::string path = TrackTempPath("malformed.tk");
        WriteWholeFile(path, c.text);
        auto track = KnownTrack();
        auto before = KnownTrack();
        EXPECT_EQ(81, track->ReadFile(path.c_str()));
        ExpectSameTrack(*before, *track);
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}

// One or two points make divisions but no loop a race line is laid on: a run of such a track once ended
// in a division by zero. Three points are the fewest a track file may hold, none a document without a track.
TEST(TrackFile, FewerPointsThanARaceLineNeedsAreRefusedAsTrackData)
{
    const std::string two = PointLines(0, 0, 1, 0, 300, 40) + PointLines(300, 0, -1, 0, 300, 40);
    const std::string three = PointLines(0, 0, 1, 0, 300, 40) + PointLines(600, 0, 0, 1, 300, 40) +
                              PointLines(300, 400, -1, 0, 300, 40);
    struct Case {
        const char* what;
        std::string text;
        ErrorCode code;
    } cases[] = {
        {"one point", HeaderLines("n", "d", "1") + PointLines(1000, 0, 0, 1, 300, 40) + "0\n", kErrorTrackData},
        {"an out-and-back of two points", HeaderLines("n", "d", "2") + two + "0\n", kErrorTrackData},
        // A malformed file is refused as such, whatever its count.
        {"two points and no segment count", HeaderLines("n", "d", "2") + two, kErrorFileRead},
        {"three points", HeaderLines("n", "d", "3") + three + "0\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxRecorder boxes;
        const std::string path = TrackTempPath("few_points.tk");
        WriteWholeFile(path, c.text);
        auto track = KnownTrack();
        auto before = KnownTrack();
        EXPECT_EQ(c.code, track->ReadFile(path.c_str()));
        if (c.code != 0)
            ExpectSameTrack(*before, *track);
        else
            EXPECT_EQ(3, track->m_NumPoints);
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}

TEST(TrackFile, LongestNameAndDescriptionAreAccepted)
{
    MessageBoxRecorder boxes;
    const std::string path = TrackTempPath("longest.tk");
    WriteWholeFile(
        path, HeaderLines(std::string(39, 'n'), std::string(199, 'd'), "4") + CirclePoints(1000) + "30\n" + [] {
            std::string lines;
            for (int i = 0; i < 30; ++i)
                lines += "0 0 0\n";
            return lines;
        }());
    auto track = NewTrack();
    ASSERT_EQ(0, track->ReadFile(path.c_str()));
    EXPECT_EQ(39u, std::strlen(track->m_TrackName));
    EXPECT_EQ(199u, std::strlen(track->m_Description));
    EXPECT_EQ(30, track->m_NumSegments);
}

TEST(TrackFile, MissingFileIsReportedAsUnableToOpen)
{
    MessageBoxRecorder boxes;
    auto track = KnownTrack();
    EXPECT_EQ(79, track->ReadFile(TrackTempPath("no_such_file.tk").c_str()));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(TrackFile, ReadInTheMiddleOfALargerFileStopsAfterTheSegments)
{
    MessageBoxRecorder boxes;
    const std::string path = TrackTempPath("block.txt");
    WriteWholeFile(path, CircleFile(1000) + "  next block\n");
    FILE* f = std::fopen(path.c_str(), "rt");
    ASSERT_NE(nullptr, f);
    auto track = NewTrack();
    track->Read(f);
    char rest[64] = {};
    ASSERT_NE(nullptr, std::fgets(rest, sizeof rest, f));
    std::fclose(f);
    EXPECT_STREQ("  next block\n", rest);
    EXPECT_EQ(4, track->m_NumPoints);
}

TEST(TrackFile, FailedWriteLeavesTheExistingFileUntouched)
{
    MessageBoxRecorder boxes;
    const std::string path = TrackTempPath("kept.tk");
    WriteWholeFile(path, "old contents\n");
    // A directory where the temporary file would go: the temporary cannot be opened.
    const std::string blocker = std::string(TemporaryPathFor(path.c_str()));
    std::remove(blocker.c_str());
    ASSERT_TRUE(MakeTestDirectory(blocker));
    auto track = KnownTrack();
    EXPECT_EQ(kErrorFileOpen, track->WriteFile(path.c_str()));
    RemoveTestDirectory(blocker);
    EXPECT_EQ("old contents\n", ReadWholeFile(path));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(TrackFile, WriteFailureThrows80)
{
    // A stream opened for reading refuses every write; unbuffered, so that the first write fails.
    const std::string path = TrackTempPath("read_only.tk");
    WriteWholeFile(path, "");
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(nullptr, f);
    std::setvbuf(f, nullptr, _IONBF, 0);
    auto track = KnownTrack();
    ErrorCode thrown = 0;
    try {
        track->Write(f);
    } catch (ErrorCode code) {
        thrown = code;
    }
    std::fclose(f);
    EXPECT_EQ(80, thrown);
}

TEST(TrackFile, WriteReplacesAnExistingFile)
{
    MessageBoxRecorder boxes;
    const std::string path = TrackTempPath("replaced.tk");
    WriteWholeFile(path, "old contents\n");
    auto track = KnownTrack();
    ASSERT_EQ(0, track->WriteFile(path.c_str()));
    EXPECT_EQ(0u, ReadWholeFile(path).find("405\nStadium\nTwo straights\n4\n"));
    EXPECT_FALSE(FileExists(path + ".tmp"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The writer keeps no file that the reader would refuse: a track of one or two points (as the editor's New
// and two clicks leave it), a value out of a file's range or a loop the divisions cannot hold is refused
// with the track data error, and neither a new file nor a temporary one is left, nor an old file replaced.
// The writer writes the floats themselves (six decimals only where they give the float back): a width a
// hair under the narrowest road, which six decimals would round up to it, is refused as the reader refuses it.
TEST(TrackFile, TheWriterRefusesWhatTheReaderRefusesAndLeavesNoFile)
{
    struct Case {
        const char* what;
        void (*change)(CTrack&);
        bool readable;
    } cases[] = {
        {"the stadium", [](CTrack&) {}, true},
        {"no points", [](CTrack& t) { t.m_NumPoints = 0; }, true},
        {"an out-and-back of two points", [](CTrack& t) { MakeOutAndBack(t); }, false},
        {"one point", [](CTrack& t) { t.m_NumPoints = 1; }, false},
        {"a point narrower than a road", [](CTrack& t) { t.m_Points[2].width = 0.5f; }, false},
        {"a width that six decimals would round up to the narrowest road",
         [](CTrack& t) { t.m_Points[2].width = 0.9999998f; }, false},
        {"a default width wider than any road", [](CTrack& t) { t.m_Width = 5000.0f; }, false},
        {"a point past the farthest position", [](CTrack& t) { t.m_Points[1].x = 2.0e6f; }, false},
        {"a start line past the farthest position", [](CTrack& t) { t.m_StartY = -2.0e6f; }, false},
        {"a tangent scale past the largest", [](CTrack& t) { t.m_Points[0].scaleForward = 20000.0f; }, false},
        {"a length that is not a number", [](CTrack& t) { t.m_Length = std::nanf(""); }, false},
        {"a loop too long for the division array",
         [](CTrack& t) {
             MakeCircle(t, 10000, 40);
             for (int i = 0; i < 4; ++i)
                 t.m_Points[i].scaleForward = t.m_Points[i].scaleReverse = 10000.0f;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxRecorder boxes;
        auto track = KnownTrack();
        c.change(*track);
        // What the reader makes of the text the writer would write.
        const std::string text = TextOf(*track);
        const std::string raw = TrackTempPath("raw.tk");
        WriteWholeFile(raw, text);
        auto reader = NewTrack();
        ASSERT_EQ(c.readable, reader->ReadFile(raw.c_str()) == 0);

        const std::string fresh = TrackTempPath("fresh.tk");
        std::remove(fresh.c_str());
        const std::string old = TrackTempPath("old.tk");
        WriteWholeFile(old, "old contents\n");
        EXPECT_EQ(c.readable ? 0 : kErrorTrackData, track->CheckTrackData());
        EXPECT_EQ(c.readable ? 0 : kErrorTrackData, track->WriteFile(fresh.c_str()));
        EXPECT_EQ(c.readable ? 0 : kErrorTrackData, track->WriteFile(old.c_str()));
        if (c.readable) {
            EXPECT_EQ(text, ReadWholeFile(fresh));
            EXPECT_EQ(text, ReadWholeFile(old));
        } else {
            EXPECT_FALSE(FileExists(fresh));
            EXPECT_EQ("old contents\n", ReadWholeFile(old));
        }
        EXPECT_FALSE(FileExists(std::string(TemporaryPathFor(fresh.c_str()))));
        EXPECT_FALSE(FileExists(std::string(TemporaryPathFor(old.c_str()))));
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}

TEST(TrackFileDialogs, CancelLeavesTheTrackAndReturnsTrue)
{
    MessageBoxRecorder boxes;
    auto track = KnownTrack();
    auto before = KnownTrack();
    EXPECT_EQ(0, track->OpenChosenFile(FALSE, ""));
    ExpectSameTrack(*before, *track);
    EXPECT_TRUE(track->m_FilePath.IsEmpty());
    EXPECT_EQ(0, track->SaveChosenFile(FALSE, ""));
    EXPECT_TRUE(track->m_FilePath.IsEmpty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(TrackFileDialogs, ConfirmedOpenReadsTheChosenFileAndKeepsItsPath)
{
    MessageBoxRecorder boxes;
    const std::string good = TrackTempPath("chosen.tk"), bad = TrackTempPath("chosen_bad.tk");
    WriteWholeFile(good, CircleFile(1000));
    WriteWholeFile(bad, "404\n");
    auto track = NewTrack();
    EXPECT_EQ(kErrorFileRead, track->OpenChosenFile(TRUE, bad.c_str()));
    EXPECT_STREQ(bad.c_str(), track->m_FilePath);
    EXPECT_EQ(0, track->OpenChosenFile(TRUE, good.c_str()));
    EXPECT_STREQ(good.c_str(), track->m_FilePath);
    EXPECT_EQ(313, track->m_NumDivisions);

    const std::string saved = TrackTempPath("chosen_saved.tk");
    EXPECT_EQ(0, track->SaveChosenFile(TRUE, saved.c_str()));
    EXPECT_STREQ(saved.c_str(), track->m_FilePath);
    EXPECT_EQ(0u, ReadWholeFile(saved).find("405\nRing\n"));
}

TEST(TrackFileDialogs, FilterAndFolder)
{
    const std::string filter = CTrack::GetDialogFilter();
    EXPECT_EQ(std::string("Corvane Track Files (*.tk)\0*.tk\0All Files (*.*)\0*.*\0\0", 53), filter);
    CTrack::SetStartupDirectory("C:\\Corvane");
    EXPECT_STREQ("C:\\Corvane\\TrackFiles (.TK)", CTrack::GetTrackFolder());
    CTrack::SetStartupDirectory("");
}

}  // namespace
