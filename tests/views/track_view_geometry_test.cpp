// The track view's arithmetic: layout, where accelerations land on the G-G diagram and its rings, the
// zoom and G-G scale limits, the best-fit scale and the position bar's moves.
#include "TrackViewGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(TrackViewGeometry, LayoutPutsTheTrackInSeventyPercentAndTheDiagramBesideIt)
{
    // At 1001 x 421 pixels, the client area starts below a 21-pixel strip, which leaves 400 rows.
    // The track takes 1001 * 70 / 100 = 700 pixels, truncated. The diagram takes the remaining 301
    // columns at the full 421 height, giving a centre of (850, 210).
    const CTrackViewLayout layout = LayoutTrackView(1001, 421);
    EXPECT_EQ(CRect(0, 21, 1001, 421), layout.client);
    EXPECT_EQ(1001, layout.clientWidth);
    EXPECT_EQ(400, layout.clientHeight);
    EXPECT_EQ(CRect(0, 0, 700, 400), layout.track);  // 1001 x 70 / 100 truncated
    EXPECT_EQ(CRect(700, 0, 1001, 421), layout.gg.rect);
    EXPECT_EQ(700 + 301 / 2, layout.gg.centerX);
    EXPECT_EQ(421 / 2, layout.gg.centerY);
    // The larger side: a tall narrow diagram overflows its width rather than shrinking.
    EXPECT_EQ(421, layout.gg.diameter);
}

TEST(TrackViewGeometry, AFrameAtAnOriginIsShiftedAndTakesItsWidthAsDiameter)
{
    // The frame is shifted down by the last argument, 10. Its centre is 600 / 2 = 300 across and
    // 10 + 550 / 2 = 285 down. The diameter is taken from the width, 600.
    const CGGFrame frame = GGFrameAt(0, 0, 600, 550, 0, 10);
    EXPECT_EQ(CRect(0, 10, 600, 560), frame.rect);
    EXPECT_EQ(300, frame.centerX);
    EXPECT_EQ(285, frame.centerY);
    EXPECT_EQ(600, frame.diameter);
}

TEST(TrackViewGeometry, AccelerationsMapRightForLateralAndUpForLongitudinal)
{
    // At a scale of 3 g the radius is 100, so 1 g is 33.3 pixels. In the case (1, 1), 200 + 33.3 =
    // 233.3 gives 233 and 100 - 33.3 = 66.7 gives 66: the result is truncated, not rounded. In the
    // same way (-0.01, 0.01) lands at (199, 99).
    CGGFrame frame = GGFrameOf(CRect(100, 0, 300, 200));  // centre (200, 100), radius 100
    const struct {
        float lateral, longitudinal;
        int x, y;
    } cases[] = {
        {0.0f, 0.0f, 200, 100},    {3.0f, 0.0f, 300, 100},   {-3.0f, 0.0f, 100, 100}, {0.0f, 3.0f, 200, 0},
        {0.0f, -1.5f, 200, 150},   {1.0f, 1.0f, 233, 66},    {-0.01f, 0.01f, 199, 99},
    };
    for (const auto& c : cases) {
        const CPoint p = GGPoint(frame, 3.0f, c.lateral, c.longitudinal);
        EXPECT_EQ(c.x, p.x) << c.lateral << ", " << c.longitudinal;
        EXPECT_EQ(c.y, p.y) << c.lateral << ", " << c.longitudinal;
    }
}

TEST(TrackViewGeometry, RingsAreOnePerWholeGWithTheGridAndOneAtTheScaleWithout)
{
    const CGGFrame frame = GGFrameOf(CRect(0, 0, 300, 300));  // radius 150
    // With the grid there is one ring per whole g: 2.25 g gives the 1 g and 2 g rings. Without the
    // grid there is a single ring.
    EXPECT_EQ(3, GGRingCount(3.0f, true));
    EXPECT_EQ(2, GGRingCount(2.25f, true));
    EXPECT_EQ(1, GGRingCount(2.25f, false));
    EXPECT_EQ(150, GGRingRadius(frame, 3.0f, 3.0f));
    EXPECT_EQ(50, GGRingRadius(frame, 3.0f, 1.0f));
    // At 2.25 g the 2 g ring lies inside the edge; the edge itself is drawn only without the grid.
    EXPECT_EQ(133, GGRingRadius(frame, 2.25f, 2.0f));
    EXPECT_EQ(150, GGOuterRadius(frame, 2.25f));
}

TEST(TrackViewGeometry, GGScaleStepsStopAtTheirLimits)
{
    // The scale moves in steps of 0.75 g and stops at the limits of 1 and 10 g. 9.5 + 0.75 would
    // pass 10, so it stops at 10. 1.5 - 0.75 would fall below 1, so it stops at 1.
    EXPECT_FLOAT_EQ(10.0f, GGZoomOutScale(9.5f));
    EXPECT_FLOAT_EQ(3.75f, GGZoomOutScale(3.0f));
    EXPECT_FLOAT_EQ(1.0f, GGZoomInScale(1.5f));
    EXPECT_FLOAT_EQ(2.25f, GGZoomInScale(3.0f));
}

TEST(TrackViewGeometry, AScaleOutsideOneToTenGIsDrawnAtTheNearestLimit)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Zero, negative and NaN scales all fall back to 1 g, and anything above 10 g is drawn at 10
    // g.
    EXPECT_FLOAT_EQ(1.0f, UsableGGScale(0.0f));
    EXPECT_FLOAT_EQ(1.0f, UsableGGScale(-2.0f));
    EXPECT_FLOAT_EQ(1.0f, UsableGGScale(nan));
    EXPECT_FLOAT_EQ(10.0f, UsableGGScale(40.0f));
    EXPECT_FLOAT_EQ(2.25f, UsableGGScale(2.25f));
    // NaN is first replaced by 1 g, so zooming out gives 1 + 0.75 = 1.75.
    EXPECT_FLOAT_EQ(1.75f, GGZoomOutScale(nan)) << "zooming a scale that is not a number starts from 1 g";
}

TEST(TrackViewGeometry, BestFitTakesTheLargestMagnitudeSoBrakingFitsToo)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        std::vector<float> lateral, longitudinal;
        float scale;
    } cases[] = {
        {"small values", {-0.4f, 0.9f}, {-0.2f, 0.6f}, 1.0f},
        {"cornering to one side", {-1.4f, 0.9f}, {-0.2f, 0.6f}, 2.0f},
        {"hard braking", {0.5f, 0.9f}, {-3.2f, 0.6f}, 4.0f},
        {"exactly 2 g", {2.0f}, {0.0f}, 3.0f},
        {"beyond the diagram", {14.0f}, {0.0f}, 10.0f},
        {"not a number passed over", {nan, 1.2f}, {0.1f, nan}, 2.0f},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.lateral.size());
        EXPECT_FLOAT_EQ(c.scale, BestFitGGScale(c.lateral.data(), c.longitudinal.data(), n, 3.0f)) << c.name;
    }
    // With a count of 0 no pointer is read, and the current scale is returned unchanged.
    EXPECT_FLOAT_EQ(3.0f, BestFitGGScale(nullptr, nullptr, 0, 3.0f)) << "without samples the scale stays";
}

TEST(TrackViewGeometry, BestFitReadsOnlyTheSamplesBeforeTheLast)
{
    // Samples 0 .. count - 1: the last value (count) is not part of the fit.
    const float lateral[] = {0.5f, 0.5f, 5.0f};
    const float longitudinal[] = {0.5f, 0.5f, 5.0f};
    // Only the two 0.5 values count, so the result is 1. Reading the 5.0 at index 2 would have
    // given 6.
    EXPECT_FLOAT_EQ(1.0f, BestFitGGScale(lateral, longitudinal, 2, 3.0f));
}

TEST(TrackViewGeometry, PositionBarMovesByLinePageAndThumbWithinTheSamples)
{
    // These codes have the same values as the Windows scroll-bar codes SB_LINELEFT through
    // SB_THUMBTRACK and SB_ENDSCROLL.
    const int kLineLeft = 0, kLineRight = 1, kPageLeft = 2, kPageRight = 3, kThumbPosition = 4, kThumbTrack = 5;
    const int kEndScroll = 8;
    const struct {
        // A page is count / 10, which is 123 here: 10 + 123 = 133 and 200 - 123 = 77. Moves are
        // clamped to 0..count, so the upper end is count itself (1234), not count - 1. Thumb codes
        // take the thumb position, and the end-scroll code returns -1 to mean no move.
        int code, thumb, cursor, count, target;
    } cases[] = {
        {kLineRight, 0, 10, 1234, 11},  {kLineLeft, 0, 10, 1234, 9},     {kLineLeft, 0, 0, 1234, 0},
        {kPageRight, 0, 10, 1234, 133}, {kPageLeft, 0, 200, 1234, 77},   {kPageRight, 0, 1200, 1234, 1234},
        {kPageLeft, 0, 50, 1234, 0},    {kThumbPosition, 600, 10, 1234, 600}, {kThumbTrack, 7, 10, 1234, 7},
        {kThumbTrack, 5000, 10, 1234, 1234}, {kEndScroll, 600, 10, 1234, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.target, PositionBarTarget(c.code, c.thumb, c.cursor, c.count)) << "code " << c.code;
}

TEST(TrackViewGeometry, SamplesAreClampedToTheRun)
{
    // The valid range is 0..count inclusive, so an empty run (count 0) always gives 0.
    EXPECT_EQ(0, ClampSample(-5, 100));
    EXPECT_EQ(100, ClampSample(250, 100));
    EXPECT_EQ(42, ClampSample(42, 100));
    EXPECT_EQ(0, ClampSample(7, 0));
}
