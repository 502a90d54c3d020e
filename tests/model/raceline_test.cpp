// The race line on small tracks with known answers: a circle (speed where grip equals m v^2 / r, the lap
// at that speed) and a stadium of two straights and two hairpins (apexes on the inside, entry and exit on
// the outside, braking before the turns).
#include "RaceLine.h"

#include "RaceLineFixtures.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using namespace raceline_fixtures;

float Radius(const CRaceLine& line, int i) { return std::hypot(line.tx[i], line.ty[i]); }

}  // namespace

TEST(RaceLineCircle, SpeedLimitIsWhereGripOrRolloverBalancesTheTurnAndTheLapRunsAtIt)
{
    struct Case {
        float cgHeight;
        bool rollover;  // which limit is the lower one
    };
    const Case cases[] = {{15.0f, false}, {60.0f, true}};
    std::unique_ptr<CTrack> track = MakeCircleTrack(1000.0f, 40.0f);
    for (const Case& c : cases) {
        std::unique_ptr<CRaceLine> line = Calculated(*track, MakeCar(c.cgHeight));
        ASSERT_EQ(track->m_NumDivisions, line->Divs);
        const float rollRatio = 60.0f / c.cgHeight;
        double pathRadius = 0.0;
        for (int i = 0; i < line->Divs; ++i) {
            // The line stays a circle about the centre (within 1 %: the four-span circle's own curvature
            // varies by about half a percent); its speed is set by that circle's radius r:
            // grip 0.9 mu m g = m v^2 / r, or rollover v^2 / r = 4.01867^2 (track / 2) / cg height.
            const float r = Radius(*line, i);
            const float v = c.rollover ? 4.01867f * std::sqrt(rollRatio * r) : std::sqrt(0.9f * kGravity * r);
            EXPECT_NEAR(v, line->tMaxSpeed[i], 0.01f * v) << "point " << i;
            EXPECT_NEAR(1.0f / r, line->tCurvature[i], 0.01f / r) << "point " << i;
            EXPECT_FLOAT_EQ(line->tMaxSpeed[i], line->tSpeed[i]) << "no braking on a steady turn";
            EXPECT_GE(r, 1000.0f - 40.0f + 4.0f - 0.5f);
            EXPECT_LE(r, 1000.0f - 4.0f + 0.5f);
            pathRadius += r;
        }
        pathRadius /= line->Divs;
        // The lap by hand: once round the line's circle at its limit speed.
        const double v =
            c.rollover ? 4.01867 * std::sqrt(rollRatio * pathRadius) : std::sqrt(0.9 * kGravity * pathRadius);
        const double lap = 2.0 * kPi * pathRadius / v;
        EXPECT_NEAR(lap, line->m_EstimatedTotalTime, 0.005 * lap) << "cg " << c.cgHeight;
    }
}

TEST(RaceLineStadium, ApexesLieOnTheInsideOfTheHairpinsWithEntryAndExitOnTheOutside)
{
    for (bool mirror : {false, true}) {
        std::unique_ptr<CTrack> track = MakeStadiumTrack(mirror);
        std::unique_ptr<CRaceLine> line = Calculated(*track, MakeCar());
        // Lane 0 is the second edge, on the left: the inside of a left turn. Mirrored, every turn is right.
        auto inside = [mirror](float lane) { return mirror ? 1.0f - lane : lane; };
        bool eastApex = false, westApex = false;
        for (int a = 0; a < line->m_NumApexes; ++a) {
            const int i = line->m_Apex[a];
            const CTrackDivision& d = track->m_Divisions[i];
            // On a hairpin, past its first quarter: beyond either end of the straights by 100 ft.
            EXPECT_TRUE(d.x1 > 1100.0f || d.x1 < -100.0f) << "apex " << i << " at x " << d.x1;
            eastApex |= d.x1 > 1100.0f;
            westApex |= d.x1 < -100.0f;
            EXPECT_LT(inside(line->tLane[i]), 0.2f) << "apex " << i;
            EXPECT_GE(inside(line->tLane[i]), 4.0f / 40.0f - 1e-4f) << "the inside margin";
        }
        EXPECT_TRUE(eastApex && westApex) << "mirror " << mirror;
        // Entry and exit: the points where the straights meet the hairpins are near the outside.
        for (float x : {900.0f, 100.0f}) {
            for (float y : {0.0f, 400.0f}) {
                const float p[2] = {x, mirror ? -y : y};
                const int i = track->FindNearestDivision(p);
                EXPECT_GT(inside(line->tLane[i]), 0.75f) << "near (" << x << ", " << y << ")";
            }
        }
        // The middle of each straight runs at the speed cap.
        for (float x : {500.0f}) {
            for (float y : {0.0f, 400.0f}) {
                const float p[2] = {x, mirror ? -y : y};
                EXPECT_EQ(kRaceLineSpeedCap, line->tMaxSpeed[track->FindNearestDivision(p)]);
            }
        }
        // Braking: the speed falls over the last 300 ft before each hairpin.
        for (float x : {700.0f, 300.0f}) {
            const float p[2] = {x, x > 500.0f ? 0.0f : (mirror ? -400.0f : 400.0f)};
            const int i = track->FindNearestDivision(p);
            for (int k = i; k < i + 10; ++k)
                EXPECT_GT(line->tSpeed[k], line->tSpeed[k + 1]) << "point " << k;
        }
    }
}

TEST(RaceLineStadium, BrakingForATurnJustAfterPointZeroStartsOnTheStraightBeforeIt)
{
    // The stadium begun at the first hairpin's entry: point 0 is where the turn starts.
    std::unique_ptr<CTrack> track(new CTrack);
    track_fixtures::MakeStadium(*track, false);
    CControlPoint points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = track->m_Points[(i + 1) % 4];
    for (int i = 0; i < 4; ++i)
        track->m_Points[i] = points[i];
    track->m_Width = 40.0f;
    track->Refresh();
    std::unique_ptr<CRaceLine> line = Calculated(*track, MakeCar());
    const int last = line->Divs - 1;
    // The last points lie on the straight before the turn: they are braked below their own limits, and
    // the speed falls all the way to point 0.
    EXPECT_LT(line->tSpeed[last], line->tMaxSpeed[last]);
    for (int k = last - 10; k < last; ++k)
        EXPECT_GT(line->tSpeed[k], line->tSpeed[k + 1]) << "point " << k;
    EXPECT_GT(line->tSpeed[last], line->tSpeed[0]);
}
