// The pieces the track drawing is made of, in pixels: grid lines, the surface's polygons and colours,
// and the car.
#include "Track.h"

#include "Suspension.h"
#include "TrackFixtures.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace track_fixtures;

std::vector<int> Lines(int origin, float spacing, int low, int high, int maxLines = 5000)
{
    std::vector<int> out(maxLines);
    out.resize(TrackGridLines(origin, spacing, low, high, out.data(), maxLines));
    return out;
}

TEST(TrackGrid, LinesRunFromTheOriginToBothEdges)
{
    // Origin first, then leftwards while right of the low edge, then rightwards while left of the high.
    const std::vector<int> lines = Lines(200, 10.0f, 0, 400);
    ASSERT_EQ(39u, lines.size());
    EXPECT_EQ(200, lines[0]);
    EXPECT_EQ(190, lines[1]);
    EXPECT_EQ(10, lines[19]);
    EXPECT_EQ(210, lines[20]);
    EXPECT_EQ(390, lines[38]);

    // Fractional spacing is truncated line by line.
    EXPECT_EQ((std::vector<int>{50, 47, 45, 42, 40, 52, 55, 57}), Lines(50, 2.5f, 39, 58));
}

TEST(TrackGrid, OriginFarOffTheViewDrawsOnlyTheLinesThatCanBeSeen)
{
    // 10^6 pixels to the right at one line per pixel: the lines inside the view, not a million.
    const std::vector<int> right = Lines(1000000, 1.0f, 0, 400);
    ASSERT_EQ(400u, right.size());
    EXPECT_EQ(1000000, right[0]);
    EXPECT_EQ(399, right[1]);
    EXPECT_EQ(1, right[399]);

    const std::vector<int> left = Lines(-1000000, 100.0f, 0, 400);
    EXPECT_EQ((std::vector<int>{-1000000, 100, 200, 300}), left);
}

TEST(TrackGrid, SpacingThatCannotBeDrawnGivesTheOriginOrOnePixel)
{
    EXPECT_EQ((std::vector<int>{5}), Lines(5, 0.0f, 0, 10));
    EXPECT_EQ((std::vector<int>{5}), Lines(5, -3.0f, 0, 10));
    EXPECT_EQ((std::vector<int>{5}), Lines(5, NAN, 0, 10));
    EXPECT_EQ((std::vector<int>{5}), Lines(5, INFINITY, 0, 10));
    EXPECT_EQ((std::vector<int>{5, 4, 3, 2, 1, 6, 7, 8, 9}), Lines(5, 0.001f, 0, 10));
    EXPECT_EQ((std::vector<int>{5, 4}), Lines(5, 1.0f, 0, 10, 2));
}

TEST(TrackSurface, EachSpanTakesTheColourOfTheFirstSegmentCoveringIt)
{
    auto track = NewTrack();
    track->m_NumSegments = 3;
    track->m_Segments[0] = {0, 2, RGB(1, 0, 0)};
    track->m_Segments[1] = {1, 5, RGB(2, 0, 0)};  // spans 1 and 2 go to segment 0
    track->m_Segments[2] = {7, 0, RGB(3, 0, 0)};  // the last covers every span from its first
    struct Case {
        int span;
        COLORREF color;
    };
    const Case cases[] = {{0, RGB(1, 0, 0)},       {1, RGB(1, 0, 0)},       {2, RGB(2, 0, 0)}, {4, RGB(2, 0, 0)},
                          {5, kTrackSurfaceColor}, {6, kTrackSurfaceColor}, {7, RGB(3, 0, 0)}, {900, RGB(3, 0, 0)}};
    for (const Case& c : cases)
        EXPECT_EQ(c.color, track->SpanColor(c.span)) << c.span;

    track->m_ColorSegments = 0;
    EXPECT_EQ(kTrackSurfaceColor, track->SpanColor(0));
    track->m_ColorSegments = 1;
    track->m_NumSegments = 0;
    EXPECT_EQ(kTrackSurfaceColor, track->SpanColor(0));
}

TEST(TrackSurface, APolygonRunsDownTheFirstEdgeAndBackUpTheSecond)
{
    auto track = NewTrack();
    track->m_NumDivisions = 4;
    for (int i = 0; i < 4; ++i) {
        CTrackDivision& d = track->m_Divisions[i];
        d.px1 = 10 * i;
        d.py1 = 0;
        d.px2 = 10 * i;
        d.py2 = 5;
    }
    CTrackPixel out[10];
    ASSERT_EQ(6, track->SpanPolygon(1, 3, out));
    const int expected[6][2] = {{10, 0}, {20, 0}, {30, 0}, {30, 5}, {20, 5}, {10, 5}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(expected[i][0], out[i].x) << i;
        EXPECT_EQ(expected[i][1], out[i].y) << i;
    }
    // The run that ends the loop closes on division 0.
    ASSERT_EQ(4, track->SpanPolygon(3, 4, out));
    EXPECT_EQ(0, out[1].x);
    EXPECT_EQ(0, out[2].x);
    EXPECT_EQ(5, out[2].y);
}

TEST(TrackCar, OutlineSurroundsTheWheelsAndTurnsWithTheHeading)
{
    auto track = NewTrack();
    const CVector3 wheels[NUM_CORNERS] = {{5, 2.5f, 0}, {5, -2.5f, 0}, {-4, 2.6f, 0}, {-4, -2.6f, 0}};
    const float diameters[NUM_CORNERS] = {24, 24, 26, 26};
    track->UpdateCarOutline(wheels, diameters);
    const float expected[kTrackCarOutlinePoints][2] = {
        {5 + 20 / 12.0f, 2.5f + 5 / 12.0f},  {5 + 30 / 12.0f, 2.5f - 10 / 12.0f},  {5 + 30 / 12.0f, -2.5f + 10 / 12.0f},
        {5 + 20 / 12.0f, -2.5f - 5 / 12.0f}, {-4 - 20 / 12.0f, -2.6f - 5 / 12.0f}, {-4 - 20 / 12.0f, 2.6f + 5 / 12.0f},
    };
    for (int i = 0; i < kTrackCarOutlinePoints; ++i) {
        EXPECT_NEAR(expected[i][0], track->m_CarOutline[i].x, 1e-5f) << i;
        EXPECT_NEAR(expected[i][1], track->m_CarOutline[i].y, 1e-5f) << i;
    }
    EXPECT_NEAR(1.0f, track->m_WheelHalfLength[LF], 1e-6f);
    EXPECT_NEAR(26 / 24.0f, track->m_WheelHalfLength[RR], 1e-6f);

    // 0.1 ft per pixel around (1000, 2000): facing north (heading pi/2) the nose points up the screen,
    // and the left side to the west.
    track->SetViewRect(CRect(0, 0, 400, 400));
    track->SetScale(0.1f);
    track->SetViewCenterXY(1000.0f, 2000.0f);
    int px[2];
    track->CarPointToScreen(10.0f, 0.0f, 1000.0f, 2000.0f, kPi / 2, px);
    EXPECT_NEAR(200, px[0], 1);
    EXPECT_NEAR(100, px[1], 1);
    track->CarPointToScreen(0.0f, 5.0f, 1000.0f, 2000.0f, kPi / 2, px);
    EXPECT_NEAR(150, px[0], 1);
    EXPECT_NEAR(200, px[1], 1);

    // A wheel steered a quarter turn lies across the car; straight ahead it lies along it.
    CTrackPixel ends[2];
    track->WheelToScreen(LF, wheels[LF], 1000.0f, 2000.0f, 0.0f, 0.0f, ends);
    EXPECT_NEAR(200 + 60, ends[0].x, 1);
    EXPECT_NEAR(200 + 40, ends[1].x, 1);
    EXPECT_NEAR(200 - 25, ends[0].y, 1);
    EXPECT_NEAR(200 - 25, ends[1].y, 1);
    track->WheelToScreen(LF, wheels[LF], 1000.0f, 2000.0f, 0.0f, kPi / 2, ends);
    EXPECT_NEAR(200 + 50, ends[0].x, 1);
    EXPECT_NEAR(200 - 35, ends[0].y, 1);
    EXPECT_NEAR(200 - 15, ends[1].y, 1);
}

TEST(TrackCar, OutlineFromASuspensionUsesItsAttachmentPointsAndTires)
{
    CSuspension suspension;
    const CVector3 wheels[NUM_CORNERS] = {{4, 2, 0}, {4, -2, 0}, {-3, 2, 0}, {-3, -2, 0}};
    for (int c = 0; c < NUM_CORNERS; ++c) {
        suspension.WpBody[c] = wheels[c];
        suspension.m_Tires[c].m_Diameter = 20.0f + c;
    }
    auto fromSuspension = NewTrack(), fromFigures = NewTrack();
    fromSuspension->UpdateCarOutline(suspension);
    const float diameters[NUM_CORNERS] = {20, 21, 22, 23};
    fromFigures->UpdateCarOutline(wheels, diameters);
    for (int i = 0; i < kTrackCarOutlinePoints; ++i) {
        EXPECT_EQ(fromFigures->m_CarOutline[i].x, fromSuspension->m_CarOutline[i].x);
        EXPECT_EQ(fromFigures->m_CarOutline[i].y, fromSuspension->m_CarOutline[i].y);
    }
    for (int c = 0; c < NUM_CORNERS; ++c)
        EXPECT_EQ(fromFigures->m_WheelHalfLength[c], fromSuspension->m_WheelHalfLength[c]);
}

}  // namespace
