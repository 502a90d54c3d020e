// The built-in track files shipped beside the program: every one reads with the track reader, builds its
// divisions within the arrays and has the length of the circuit it stands for.
#include "Track.h"

#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct BuiltInTrack {
    const char* file;
    float publishedFeet;  // published lap length of the circuit (layouts: the length they were drawn to)
};

// The 41 files in menu order, with the published lengths of the circuits.
const BuiltInTrack kBuiltInTracks[] = {
    {"Phoenix.TK", 5280},
    {"IndianapolisMotorSpeedway.TK", 13200},
    {"IndianapolisGrandPrix.TK", 13754},
    {"Loudon.TK", 5586},
    {"WatkinsGlen.TK", 17952},
    {"MidOhio.TK", 11922},
    {"Portland.TK", 10386},
    {"Nazareth.TK", 4995},
    {"Pocono.TK", 13200},
    {"Michigan.TK", 10560},
    {"Milwaukee.TK", 5359},
    {"RoadAmerica.TK", 21373},
    {"Buenos.TK", 13973},
    {"Adelaide.TK", 12402},
    {"AlbertPark.TK", 17398},
    {"Austria.TK", 14167},
    {"Spa.TK", 22979},
    {"Brazil.TK", 14137},
    {"Montreal.TK", 14308},
    {"Tremblant.TK", 13992},
    {"Mosport.TK", 12984},
    {"Toronto.TK", 9266},
    {"AalBorg.TK", 7218},
    {"BrandsHatch.TK", 12822},
    {"CastleCombes.TK", 9768},
    {"Donington.TK", 13200},
    {"Silverstone.TK", 19327},
    {"MagnyCours.TK", 14472},
    {"Hockenheim.TK", 15007},
    {"Nurburgring.TK", 16890},
    {"Zandvoort.TK", 14131},
    {"Hungary.TK", 14373},
    {"Fiorano.TK", 9764},
    {"Imola.TK", 16106},
    {"Monza.TK", 19006},
    {"Suzuka.TK", 19052},
    {"Sepang.TK", 18186},
    {"Monaco.TK", 10948},
    {"Estoril.TK", 13720},
    {"Barcelona.TK", 15272},
    {"Jerez.TK", 14528},
};

std::string TracksDir()
{
    const char* dir = std::getenv("CORVANE_TRACKS_DIR");
    return dir ? std::string(dir) : std::string();
}

class BuiltInTrackFile : public testing::TestWithParam<BuiltInTrack> {};

TEST_P(BuiltInTrackFile, ReadsAndHasThePublishedLength)
{
    const std::string dir = TracksDir();
    ASSERT_FALSE(dir.empty()) << "CORVANE_TRACKS_DIR is not set";
    MessageBoxRecorder boxes;
    std::unique_ptr<CTrack> track(new CTrack);

    const BuiltInTrack& row = GetParam();
    ASSERT_EQ(0, track->ReadFile((dir + "/" + row.file).c_str())) << row.file;
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(405, track->m_Version);
    EXPECT_GT(track->m_NumPoints, 2);
    EXPECT_LE(track->m_NumPoints, kTrackMaxPoints);
    ASSERT_GT(track->m_NumDivisions, 0);
    EXPECT_LE(track->m_NumDivisions, kTrackMaxDivisions);
    EXPECT_LT(track->m_StartDivision, track->m_NumDivisions);

    // Road length: the mean of the two edges, within 3 % of the circuit's published length.
    const float length = track->CalcLength();
    EXPECT_NEAR(row.publishedFeet, length, 0.03f * row.publishedFeet) << row.file;
    // Divisions every 20 ft along the first edge.
    EXPECT_NEAR(track->m_Length, 20.0f * track->m_NumDivisions, 0.01f * track->m_Length) << row.file;
    // A run drives it where it lies, as it always has: only a track far from the origin is moved for its run.
    EXPECT_FALSE(track->MoveNearOrigin()) << row.file;
    EXPECT_EQ(0.0f, track->m_OriginX);
    EXPECT_EQ(0.0f, track->m_OriginY);
}

INSTANTIATE_TEST_SUITE_P(AllFortyOne, BuiltInTrackFile, testing::ValuesIn(kBuiltInTracks),
                         [](const testing::TestParamInfo<BuiltInTrack>& info) {
                             std::string name(info.param.file);
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
