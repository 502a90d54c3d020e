// The race line on every built-in track: finite speeds within the cap, a lane on the road and a lap
// estimate of plausible average speed; and two calculations giving bit-identical lines.
#include "RaceLine.h"

#include "RaceLineFixtures.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace raceline_fixtures;

// Lists the .TK files in the directory named by CORVANE_TRACKS_DIR. With the variable unset the
// list is empty, so the count assertion below fails and names the variable. The extension match is
// exact, so lower-case .tk files are not picked up.
std::vector<std::string> TrackFiles()
{
    std::vector<std::string> files;
    const char* dir = std::getenv("CORVANE_TRACKS_DIR");
    if (!dir)
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".TK")
            files.push_back(entry.path().string());
    // directory_iterator visits entries in no set order; sorting fixes the order of the tracks and
    // of the printed lines.
    std::sort(files.begin(), files.end());
    return files;
}

std::unique_ptr<CTrack> ReadTrack(const std::string& path)
{
    MessageBoxRecorder boxes;
    std::unique_ptr<CTrack> track(new CTrack);
    // The read result is checked without stopping the test, so a track that fails to read is still
    // returned and calculated, and its failure shows against its path.
    EXPECT_EQ(0, track->ReadFile(path.c_str())) << path;
    return track;
}

// A road car's figures: 300 hp, tires of peak 1.0.
CRaceLineCar RoadCar() { return MakeCar(18.0f, 1.0f, 300.0f); }

// Compares the raw bytes of n elements, so it tells +0 from -0 and holds a NaN equal to itself
// where == would not.
template <typename T> bool SameBits(const T* a, const T* b, int n)
{
    return std::memcmp(a, b, sizeof(T) * static_cast<size_t>(n)) == 0;
}

}  // namespace

TEST(RaceLineBuiltInTracks, EveryTrackCalculatesWithFiniteSpeedsAndAPlausibleLap)
{
    const std::vector<std::string> files = TrackFiles();
    ASSERT_EQ(41u, files.size()) << "CORVANE_TRACKS_DIR";
    std::unique_ptr<CRaceLine> line(new CRaceLine);
    for (const std::string& path : files) {
        std::unique_ptr<CTrack> track = ReadTrack(path);
        // One line object serves every track, so it is invalidated before each calculation.
        line->Invalidate();
        line->Calculate(track.get(), RoadCar());
        ASSERT_EQ(track->m_NumDivisions, line->Divs) << path;
        EXPECT_TRUE(AllFinite(*line)) << path;
        for (int i = 0; i < line->Divs; ++i) {
            EXPECT_GT(line->tSpeed[i], 0.0f) << path << " point " << i;
            EXPECT_LE(line->tSpeed[i], line->tMaxSpeed[i]) << path << " point " << i;
            EXPECT_LE(line->tMaxSpeed[i], kRaceLineSpeedCap) << path << " point " << i;
            EXPECT_GE(line->tLane[i], 0.0f) << path << " point " << i;
            EXPECT_LE(line->tLane[i], 1.0f) << path << " point " << i;
        }
        // Average speed of the estimated lap between 50 and 150 mph for this car.
        const float mph = track->m_Length / line->m_EstimatedTotalTime / 1.4666667f;
        // The speed is ft/s over 1.4666667, the ft/s in one mph: a 15000 ft track lapped in 120 s
        // averages 125 ft/s, about 85 mph.
        EXPECT_GT(mph, 50.0f) << path;
        EXPECT_LT(mph, 150.0f) << path;
        EXPECT_GT(line->m_NumApexes, 0) << path;
        // One summary line per track, for reading the numbers by eye; it checks nothing.
        std::printf("%s divisions=%d length_ft=%.0f est_lap_s=%.2f avg_mph=%.1f apexes=%d\n",
                    std::filesystem::path(path).filename().string().c_str(), line->Divs, track->m_Length,
                    line->m_EstimatedTotalTime, mph, line->m_NumApexes);
    }
}

TEST(RaceLineBuiltInTracks, TwoCalculationsGiveBitIdenticalLines)
{
    const char* dir = std::getenv("CORVANE_TRACKS_DIR");
    ASSERT_NE(nullptr, dir);
    std::unique_ptr<CTrack> track = ReadTrack(std::string(dir) + "/Spa.TK");
    std::unique_ptr<CRaceLine> a = Calculated(*track, RoadCar());
    std::unique_ptr<CRaceLine> b(new CRaceLine);
    // The second line is first calculated for another car, so that nothing is left over by chance.
    b->Calculate(track.get(), MakeCar(15.0f, 1.4f, 800.0f));
    b->Invalidate();
    b->Calculate(track.get(), RoadCar());
    ASSERT_EQ(a->Divs, b->Divs);
    const int n = a->Divs;
    // Every per-point array must match bit for bit over the first n points, not merely within a
    // tolerance.
    EXPECT_TRUE(SameBits(a->tx, b->tx, n));
    EXPECT_TRUE(SameBits(a->ty, b->ty, n));
    EXPECT_TRUE(SameBits(a->tLane, b->tLane, n));
    EXPECT_TRUE(SameBits(a->tDistance, b->tDistance, n));
    EXPECT_TRUE(SameBits(a->tMaxSpeed, b->tMaxSpeed, n));
    EXPECT_TRUE(SameBits(a->tSpeed, b->tSpeed, n));
    EXPECT_TRUE(SameBits(a->tCurvature, b->tCurvature, n));
    EXPECT_TRUE(SameBits(a->tAchievedSpeed, b->tAchievedSpeed, n));
    EXPECT_TRUE(SameBits(a->tTime, b->tTime, n));
    ASSERT_EQ(a->m_NumApexes, b->m_NumApexes);
    EXPECT_TRUE(SameBits(a->m_Apex, b->m_Apex, a->m_NumApexes));
    EXPECT_TRUE(SameBits(&a->m_EstimatedTotalTime, &b->m_EstimatedTotalTime, 1));
}

TEST(RaceLineBuiltInTracks, LessGripOrLessPowerNeverGivesAFasterLap)
{
    const char* dir = std::getenv("CORVANE_TRACKS_DIR");
    ASSERT_NE(nullptr, dir);
    std::unique_ptr<CRaceLine> line(new CRaceLine);
    // Each lap reuses the one line, invalidated first, and yields only the estimated total time.
    auto lap = [&line](CTrack& track, const CRaceLineCar& car) {
        line->Invalidate();
        line->Calculate(&track, car);
        return line->m_EstimatedTotalTime;
    };
    for (const char* file : {"Monaco.TK", "Monza.TK", "Phoenix.TK"}) {
        std::unique_ptr<CTrack> track = ReadTrack(std::string(dir) + "/" + file);
        // Starting from 0 only asks the first lap to be positive; after that each lap must be
        // strictly longer than the one before, so two equal laps fail too.
        float previous = 0.0f;
        // Peaks fall from 1.6 to 0.8 with cg height and power held fixed.
        for (float peak : {1.6f, 1.3f, 1.0f, 0.8f}) {
            const float t = lap(*track, MakeCar(18.0f, peak, 300.0f));
            EXPECT_GT(t, previous) << file << " peak " << peak;
            previous = t;
        }
        previous = 0.0f;
        // Power falls from 900 to 150 hp with the peak held at 1.0.
        for (float hp : {900.0f, 500.0f, 300.0f, 150.0f}) {
            const float t = lap(*track, MakeCar(18.0f, 1.0f, hp));
            EXPECT_GT(t, previous) << file << " hp " << hp;
            previous = t;
        }
    }
}
