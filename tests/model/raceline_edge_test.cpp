// The race line's edge cases: coincident points and cars that give zero speeds, short tracks, the lane
// margins, the dirty flag, the search by distance, the dump and the car's figures from the components.
#include "RaceLine.h"

#include "shell/Assert.h"
#include "shell/DebugLog.h"
#include "PowerCurve.h"
#include "RaceLineFixtures.h"
#include "Suspension.h"
#include "Units.h"
#include "Vehicle.h"
#include "Weather.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace raceline_fixtures;

void SetLane(CRaceLine& line, const CTrack& track, int i, float lane)
{
    const CTrackDivision& d = track.m_Divisions[i];
    line.tLane[i] = lane;
    line.tx[i] = (1.0f - lane) * d.x2 + lane * d.x1;
    line.ty[i] = (1.0f - lane) * d.y2 + lane * d.y1;
}

}  // namespace

TEST(RaceLineGeometry, CurvatureOfThreePointsIsTheSignedInverseRadiusAndZeroWhenTwoCoincide)
{
    // Points on a circle of radius 50 about the origin, counter-clockwise: +1/50; clockwise: -1/50.
    EXPECT_NEAR(0.02f, RaceLineCurvature(50, 0, 0, 50, -50, 0), 1e-7f);
    EXPECT_NEAR(-0.02f, RaceLineCurvature(-50, 0, 0, 50, 50, 0), 1e-7f);
    EXPECT_EQ(0.0f, RaceLineCurvature(0, 0, 10, 0, 20, 0));
    EXPECT_EQ(0.0f, RaceLineCurvature(5, 5, 5, 5, 20, 0));
    EXPECT_EQ(0.0f, RaceLineCurvature(5, 5, 20, 0, 5, 5));
    EXPECT_EQ(0.0f, RaceLineCurvature(5, 5, 5, 5, 5, 5));
}

TEST(RaceLineGeometry, CoincidentNeighbouringDivisionsGiveFiniteSpeedsAndLap)
{
    std::unique_ptr<CTrack> track = MakeCircleTrack(1000.0f, 40.0f);
    // A pair and a triple of divisions on top of each other.
    track->m_Divisions[11] = track->m_Divisions[10];
    track->m_Divisions[51] = track->m_Divisions[52] = track->m_Divisions[50];
    std::unique_ptr<CRaceLine> line = Calculated(*track, MakeCar());
    EXPECT_TRUE(AllFinite(*line));
    EXPECT_GT(line->m_EstimatedTotalTime, 0.0f);
    for (int i = 0; i < line->Divs; ++i)
        EXPECT_GT(line->tSpeed[i], 0.0f) << i;

    // Every division in one place: a loop of no length.
    std::unique_ptr<CTrack> point(new CTrack);
    point->m_NumPoints = 3;
    point->m_NumDivisions = 60;
    for (int i = 0; i < 60; ++i)
        point->m_Divisions[i] = track->m_Divisions[0];
    std::unique_ptr<CRaceLine> still = Calculated(*point, MakeCar());
    EXPECT_EQ(60, still->Divs);
    EXPECT_TRUE(AllFinite(*still));
    EXPECT_EQ(0.0f, still->m_EstimatedTotalTime);
    EXPECT_EQ(0, still->m_NumApexes);
}

TEST(RaceLineGeometry, CarsThatGiveZeroSpeedsOrLackFiguresStillGiveAFiniteLap)
{
    struct Case {
        const char* what;
        CRaceLineCar car;
    };
    CRaceLineCar noGrip = MakeCar(15.0f, 0.0f), noMass = MakeCar(), noHeight = MakeCar(0.0f),
                 nothing = {0, 0, 0, 0, 0, 0, 0};
    noMass.mass = 0.0f;
    const Case cases[] = {{"no grip", noGrip}, {"no mass", noMass}, {"no cg height", noHeight}, {"nothing", nothing}};
    std::unique_ptr<CTrack> track = MakeStadiumTrack(false);
    for (const Case& c : cases) {
        std::unique_ptr<CRaceLine> line = Calculated(*track, c.car);
        EXPECT_TRUE(AllFinite(*line)) << c.what;
        EXPECT_GT(line->m_EstimatedTotalTime, 0.0f) << c.what;
    }
    // Without grip every turn has a limit of 0; the lap takes its steps at the floor speed of 1 ft/s.
    std::unique_ptr<CRaceLine> line = Calculated(*track, noGrip);
    EXPECT_EQ(0.0f, line->tMaxSpeed[line->m_Apex[0]]);
    EXPECT_LT(line->m_EstimatedTotalTime, track->m_Length / kRaceLineMinSpeed * 1.01f);
}

TEST(RaceLineShortTrack, FewerThanFortyPointsKeepTheMiddleOfTheRoadAndStillEstimateTheLap)
{
    // Radius 100, width 20: about 31 divisions, no lane optimisation.
    std::unique_ptr<CTrack> track = MakeCircleTrack(100.0f, 20.0f);
    ASSERT_LT(track->m_NumDivisions, 40);
    std::unique_ptr<CRaceLine> line = Calculated(*track, MakeCar());
    double lap = 0.0;
    for (int i = 0; i < line->Divs; ++i) {
        EXPECT_EQ(0.5f, line->tLane[i]);
        const int next = (i + 1) % line->Divs;
        lap += std::hypot(line->tx[next] - line->tx[i], line->ty[next] - line->ty[i]) / line->tSpeed[next];
    }
    // The lap at the speed limit of the middle line, radius 90: v = sqrt(0.9 g 90).
    EXPECT_NEAR(std::sqrt(0.9f * kGravity * 90.0f), line->tMaxSpeed[5], 0.02f * line->tMaxSpeed[5]);
    EXPECT_NEAR(lap, line->m_EstimatedTotalTime, 0.01 * lap);
}

TEST(RaceLineShortTrack, TwoControlPointsKeepThePointsAndOnlyLookForApexes)
{
    std::unique_ptr<CTrack> track = MakeStadiumTrack(false);
    std::unique_ptr<CRaceLine> line = Calculated(*track, MakeCar());
    const int divs = line->Divs;
    const int apexes = line->m_NumApexes;
    const float lap = line->m_EstimatedTotalTime;
    track->m_NumPoints = 2;
    line->m_Dirty = 1;
    line->m_NumApexes = 0;
    line->Calculate(track.get(), MakeCar(15.0f, 2.0f));
    EXPECT_EQ(divs, line->Divs);
    EXPECT_EQ(apexes, line->m_NumApexes);
    EXPECT_EQ(lap, line->m_EstimatedTotalTime);
    EXPECT_EQ(0, line->m_Dirty);
}

TEST(RaceLineState, StartsEmptyAtZeroAndRecalculatesOnlyWhenDirty)
{
    std::unique_ptr<CRaceLine> line(new CRaceLine);
    EXPECT_EQ(0, line->Divs);
    EXPECT_EQ(1, line->m_Dirty);
    EXPECT_EQ(0.0f, line->m_EstimatedTotalTime);

    std::unique_ptr<CTrack> track = MakeStadiumTrack(false);
    line->Calculate(track.get(), MakeCar());
    const float lap = line->m_EstimatedTotalTime;
    // Not dirty: a grippier car changes nothing.
    line->Calculate(track.get(), MakeCar(15.0f, 1.5f));
    EXPECT_EQ(lap, line->m_EstimatedTotalTime);
    line->Invalidate();
    EXPECT_EQ(0, line->Divs);
    line->Calculate(track.get(), MakeCar(15.0f, 1.5f));
    EXPECT_LT(line->m_EstimatedTotalTime, lap);
    EXPECT_EQ(track->m_NumDivisions, line->Divs);
}

TEST(RaceLineLanes, TheMarginsKeepTheLineOffTheInsideEdgeAndFromMovingFurtherOut)
{
    // Circle of 1000 ft, 60 ft wide, turning left: lane 0 (second edge) is the inside.
    std::unique_ptr<CTrack> track = MakeCircleTrack(1000.0f, 60.0f);
    std::unique_ptr<CRaceLine> line(new CRaceLine);
    line->m_pTrack = track.get();
    line->InitLanes();
    struct Case {
        float neighbours, old, target, margin, expected;
    };
    const Case cases[] = {
        // A left-hand target: never nearer the inside than 4 ft (plus the extra margin).
        {0.0f, 0.5f, 0.0f, 0.0f, 4.0f / 60.0f},
        {0.0f, 0.5f, 0.0f, 2.0f, 6.0f / 60.0f},
        // A tight left-hand target moves the point out, up to the outside margin...
        {0.5f, 0.5f, 1.0f, 0.0f, 1.0f - 4.0f / 60.0f},
        // ...and a point already beyond it stays where it was.
        {0.5f, 0.99f, 1.0f, 0.0f, 0.99f},
        // A right-hand target: the outside of a right turn is lane 0, the inside lane 1.
        {0.5f, 0.5f, -1.0f, 0.0f, 4.0f / 60.0f},
        {1.0f, 0.5f, -1e-6f, 0.0f, 1.0f - 4.0f / 60.0f},
    };
    for (const Case& c : cases) {
        SetLane(*line, *track, 99, c.neighbours);
        SetLane(*line, *track, 101, c.neighbours);
        SetLane(*line, *track, 100, c.old);
        line->UpdateLane(99, 100, 101, c.target, c.margin);
        EXPECT_NEAR(c.expected, line->tLane[100], 1e-5f) << "target " << c.target << " old " << c.old;
        const CTrackDivision& d = track->m_Divisions[100];
        EXPECT_NEAR((1.0f - line->tLane[100]) * d.x2 + line->tLane[100] * d.x1, line->tx[100], 1e-3f);
    }
}

TEST(RaceLineSearch, FindsThePointBeforeADistanceFromTheStartDivision)
{
    std::unique_ptr<CTrack> track = MakeStadiumTrack(false);
    // Start on the far straight.
    track->m_StartX = 500.0f;
    track->m_StartY = 400.0f;
    track->FindStartDivision();
    const int start = track->m_StartDivision;
    ASSERT_GT(start, 10);
    std::unique_ptr<CRaceLine> line = Calculated(*track, MakeCar());
    const float length = track->m_Length;
    EXPECT_EQ(0.0f, line->tDistance[start]);

    // Distances at or below zero return the hint.
    EXPECT_EQ(17, line->FindPointByDistance(-5.0f, 17));
    EXPECT_EQ(17, line->FindPointByDistance(0.0f, 17));
    // Just past a whole lap: the start division.
    EXPECT_EQ(start, line->FindPointByDistance(length + 1.0f, 3));
    EXPECT_EQ(start, line->FindPointByDistance(3.0f * length + 1.0f, start + 5));
    // Anywhere else the point whose span holds the distance, from any hint.
    for (float d : {35.0f, 0.25f * length, 0.5f * length + 7.0f, length - 5.0f}) {
        for (int hint : {0, start, line->Divs - 1}) {
            const int i = line->FindPointByDistance(d, hint);
            const int next = (i + 1) % line->Divs;
            const float b =
                line->tDistance[next] < line->tDistance[i] ? line->tDistance[next] + length : line->tDistance[next];
            EXPECT_LE(line->tDistance[i], d) << d;
            EXPECT_GE(b, d) << d;
        }
    }
    // The span over division 0 (the end of the division chain), which lies inside the lap.
    const float lastSpan = line->tDistance[line->Divs - 1] + 5.0f;
    EXPECT_EQ(line->Divs - 1, line->FindPointByDistance(lastSpan, start));
    // A hint outside the points starts the search at point 0.
    EXPECT_EQ(start, line->FindPointByDistance(5.0f, line->Divs + 100));
    // A line without points answers with the hint.
    line->Invalidate();
    EXPECT_EQ(7, line->FindPointByDistance(100.0f, 7));
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(RaceLineSearchDeathTest, ADistanceNoSpanHoldsEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::unique_ptr<CTrack> track = MakeStadiumTrack(false);
    std::unique_ptr<CRaceLine> line = Calculated(*track, MakeCar());
    for (int i = 0; i < line->Divs; ++i)
        line->tDistance[i] = 0.0f;
    EXPECT_EXIT(line->FindPointByDistance(50.0f, 0), testing::ExitedWithCode(kAssertExitCode % 256), "RaceLine.cpp");
}
#endif

TEST(RaceLineDump, WritesTheEstimateThePointCountAndEachPointToTheDebugLog)
{
    std::unique_ptr<CTrack> track = MakeStadiumTrack(false);
    std::unique_ptr<CRaceLine> line = Calculated(*track, MakeCar());
    line->Divs = 2;  // a short dump
    line->m_EstimatedTotalTime = 12.5f;
    const std::string path = std::string(testing::TempDir()) + "raceline_dump.log";
    ASSERT_TRUE(OpenDebugLog(path.c_str()));
    line->Dump();
    OpenDebugLog("");
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, f);
    char text[4096] = {};
    const size_t n = std::fread(text, 1, sizeof(text) - 1, f);
    std::fclose(f);
    std::remove(path.c_str());
    const std::string dump(text, n);
    char point1[256];
    std::snprintf(point1, sizeof(point1),
                  "**************************************\n'i'= 1 / 0x1\n'tx[i]'= %f\n'ty[i]'= %f\n'tLane[i]'= %f\n",
                  line->tx[1], line->ty[1], line->tLane[1]);
    EXPECT_EQ(0u, dump.find("RACELINE CALCULATION RESULTS:\n'm_EstimatedTotalTime'= 12.500000\n'Divs'= 2 / 0x2\n"
                            "**************************************\n'i'= 0 / 0x0\n"));
    EXPECT_NE(std::string::npos, dump.find(point1));
    EXPECT_NE(std::string::npos, dump.find("'tCurvature[i]'= "));
    // Nothing is written with the log closed.
    line->Dump();
    EXPECT_EQ(nullptr, std::fopen(path.c_str(), "rb"));
}

TEST(RaceLineCarFigures, TakenFromTheBodyTheTiresTheEngineAndTheAir)
{
    CVehicle vehicle;
    vehicle.m_Weight.SetValue(2500.0f);
    vehicle.m_FrontTrack.SetValue(58.0f);
    vehicle.m_RearTrack.SetValue(62.0f);
    vehicle.m_CGHeight.SetValue(20.0f);
    vehicle.m_Wheelbase.SetValue(100.0f);
    vehicle.m_FrontalArea.SetValue(20.0f);
    vehicle.m_DragCoeff.SetValue(0.35f);
    vehicle.m_LiftCoeff.SetValue(0.0f);
    for (int i = 0; i < NUM_AXLES; ++i) {
        vehicle.m_WingLength[i].SetValue(36.0f);
        vehicle.m_WingWidth[i].SetValue(12.0f);
        vehicle.m_WingAngle[i].SetValue(0.0f);
    }
    std::unique_ptr<CSuspension> suspension(new CSuspension);
    const float peaks[NUM_CORNERS] = {1.0f, 1.2f, 0.9f, 1.1f};
    for (int c = 0; c < NUM_CORNERS; ++c)
        suspension->m_Tires[c].m_LatPeak = peaks[c];
    CPowerCurve curve;
    curve.LoadPreset(23);
    CWeather weather;
    weather.m_Pressure.SetValue(29.92f);
    weather.m_Humidity.SetValue(0.0f);
    weather.m_Elevation.SetValue(0.0f);
    weather.m_WindSpeed.SetValue(0.0f);
    weather.m_WindDirection.SetValue(0.0f);
    weather.m_Temperature.SetValue(59.0f);

    const CRaceLineCar car = RaceLineCarFromComponents(vehicle, *suspension, curve, weather);
    EXPECT_EQ(1.2f, car.maxLatPeak);
    EXPECT_EQ(curve.m_PeakPower.GetValue(), car.peakPowerHp);
    EXPECT_GT(car.peakPowerHp, 0.0f);
    EXPECT_NEAR(2500.0f / kGravity, car.mass, 1e-3f);
    EXPECT_EQ(58.0f, car.frontTrack);
    EXPECT_EQ(62.0f, car.rearTrack);
    EXPECT_EQ(20.0f, car.cgHeight);
    // 1/2 rho Cd A with standard air (about 0.002377 slug/ft^3).
    EXPECT_NEAR(0.5f * weather.GetAirDensity() * 0.35f * 20.0f, car.dragFactor, 1e-7f);
    EXPECT_NEAR(0.00832f, car.dragFactor, 0.00005f);

    CRaceLine line;
    line.SetConstants(car);
    EXPECT_NEAR(1.2f * kGravity * 0.9f, line.m_MaxLatAccel, 1e-4f);
    EXPECT_NEAR(car.peakPowerHp * 550.0f, line.m_Power, 1e-2f);
    EXPECT_NEAR(60.0f / 20.0f, line.m_RollRatio, 1e-6f);
    EXPECT_NEAR(car.dragFactor / car.mass, line.m_DragFactor, 1e-9f);
    // An engine without a known peak: 100000 ft lb/s.
    curve.m_PeakPower.Invalidate();
    line.SetConstants(RaceLineCarFromComponents(vehicle, *suspension, curve, weather));
    EXPECT_EQ(100000.0f, line.m_Power);
}
