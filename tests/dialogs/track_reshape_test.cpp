// Resizing and reversing a whole track.
#include "TrackReshape.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the two whole-track operations: ReverseTrackPoints puts the control points in the
// opposite order, negates each point's dx and dy, swaps its two scales and rebuilds the divisions,
// while ResizeTrackPoints multiplies x, y and z and leaves widths alone. AddPoint appends a point
// with fixed z and dz, and SquareTrack builds a four-point loop whose divisions the tests then
// compare.
void AddPoint(CTrack& track, float x, float y, float dx, float dy, float forward, float reverse)
{
    // The slot and the count advance together, so m_NumPoints below already counts this point.
    CControlPoint& p = track.m_Points[track.m_NumPoints++];
    p.x = x;
    p.y = y;
    p.z = 2.0f;
    p.dx = dx;
    p.dy = dy;
    p.dz = 0.25f;
    p.scaleForward = forward;
    p.scaleReverse = reverse;
    // Width is 40 plus the new count, so the first point added gets 41 and the third 43, which
    // lets a test tell points apart after they move.
    p.width = 40.0f + track.m_NumPoints;
}

// A rounded square of four points, 1000 ft a side.
std::unique_ptr<CTrack> SquareTrack()
{
    std::unique_ptr<CTrack> track(new CTrack);
    AddPoint(*track, 0, 0, 1, 0, 400, 400);
    AddPoint(*track, 1000, 0, 0, 1, 400, 400);
    AddPoint(*track, 1000, 1000, -1, 0, 400, 400);
    AddPoint(*track, 0, 1000, 0, -1, 400, 400);
    // Built once all four points exist; m_Length, m_Divisions and m_MaxX are read from this
    // result.
    track->BuildDivisions();
    return track;
}

}  // namespace

TEST(TrackReshape, ReversingThreePointsExchangesTheEndsAndTurnsEveryDirectionRound)
{
    std::unique_ptr<CTrack> track(new CTrack);
    AddPoint(*track, 0, 0, 1, 0, 10, 20);
    AddPoint(*track, 500, 300, 0.6f, 0.8f, 30, 40);
    AddPoint(*track, 900, -100, 0, -1, 50, 60);
    ReverseTrackPoints(*track);
    const CControlPoint* p = track->m_Points;
    EXPECT_FLOAT_EQ(p[0].x, 900);
    EXPECT_FLOAT_EQ(p[0].width, 43.0f) << "all fields move with the point";
    EXPECT_FLOAT_EQ(p[2].x, 0);
    EXPECT_FLOAT_EQ(p[1].x, 500) << "the middle point keeps its place";
    // Traced: new point 0 is old point 2, whose direction (0, -1) turns to (0, 1), whose forward
    // scale takes the old reverse 60 and whose reverse takes the old forward 50.
    const float dx[] = {0, -0.6f, -1}, dy[] = {1, -0.8f, 0};
    const float forward[] = {60, 40, 20}, reverse[] = {50, 30, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(p[i].dx, dx[i]) << i;
        EXPECT_FLOAT_EQ(p[i].dy, dy[i]) << i;
        EXPECT_FLOAT_EQ(p[i].dz, 0.25f) << i << ": the height slope is kept";
        EXPECT_FLOAT_EQ(p[i].scaleForward, forward[i]) << i;
        EXPECT_FLOAT_EQ(p[i].scaleReverse, reverse[i]) << i;
    }
}

TEST(TrackReshape, ReversingTwiceGivesTheTrackBackAndRebuildsTheDivisions)
{
    std::unique_ptr<CTrack> track = SquareTrack();
    // The road lies to the left of the point curve, so a reversed loop has its road on the other side:
    // only the curve's own length is the same.
    const float length = track->m_Length;
    // Asserted so the later check on m_Divisions[0] reads a division that was built.
    ASSERT_GT(track->m_NumDivisions, 0);
    ReverseTrackPoints(*track);
    EXPECT_FLOAT_EQ(track->m_Points[0].x, 0);
    EXPECT_FLOAT_EQ(track->m_Points[0].y, 1000);
    EXPECT_NEAR(track->m_Length, length, length * 0.01f);
    EXPECT_FLOAT_EQ(track->m_Divisions[0].x1, 0);
    EXPECT_FLOAT_EQ(track->m_Divisions[0].y1, 1000);
    ReverseTrackPoints(*track);
    EXPECT_FLOAT_EQ(track->m_Points[1].x, 1000);
    // Two reversals negate dy twice, so point 1's old (0, 1) direction returns.
    EXPECT_FLOAT_EQ(track->m_Points[1].dy, 1);
}

TEST(TrackReshape, ResizingScalesThePositionsAndTheDivisionsFollow)
{
    std::unique_ptr<CTrack> track = SquareTrack();
    const float maxX = track->m_MaxX;
    ResizeTrackPoints(*track, 2.0f);
    EXPECT_FLOAT_EQ(track->m_Points[2].x, 2000);
    EXPECT_FLOAT_EQ(track->m_Points[2].y, 2000);
    EXPECT_FLOAT_EQ(track->m_Points[2].z, 4);
    EXPECT_FLOAT_EQ(track->m_Points[2].width, 43.0f) << "widths are not scaled";
    // A lower bound, not an exact double: a value near the old one would show the divisions were
    // left on the unscaled points.
    EXPECT_GT(track->m_MaxX, 1.5f * maxX) << "the divisions were rebuilt on the new points";
}

TEST(TrackReshape, AnEmptyTrackIsLeftAlone)
{
    std::unique_ptr<CTrack> track(new CTrack);
    ResizeTrackPoints(*track, 2.0f);
    ReverseTrackPoints(*track);
    // Both calls on zero points leave the point and division counts at zero.
    EXPECT_EQ(track->m_NumPoints, 0);
    EXPECT_EQ(track->m_NumDivisions, 0);
}
