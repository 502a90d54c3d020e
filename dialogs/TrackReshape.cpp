// Resizing and reversing a track.
#include "TrackReshape.h"

#include "shell/Assert.h"

#include <utility>

namespace {

// When travel is reversed a point's direction in the plane points the other way, and its forward
// and reverse tangent lengths trade places; z is left alone.
void TurnRound(CControlPoint& point)
{
    point.dx = -point.dx;
    point.dy = -point.dy;
    std::swap(point.scaleForward, point.scaleReverse);
}

int CheckedPointCount(const CTrack& track)
{
    // Guards the indexing of m_Points below; the count must lie in 0 .. kTrackMaxPoints.
    FAIL_IF(track.m_NumPoints < 0 || track.m_NumPoints > kTrackMaxPoints);
    return track.m_NumPoints;
}

}  // namespace

void ResizeTrackPoints(CTrack& track, float factor)
{
    const int n = CheckedPointCount(track);
    if (n == 0)
        return;
    for (int i = 0; i < n; ++i) {
        track.m_Points[i].x *= factor;
        track.m_Points[i].y *= factor;
        track.m_Points[i].z *= factor;
    }
    // The divisions are derived from the points, so they are rebuilt after the points change.
    track.BuildDivisions();
}

void ReverseTrackPoints(CTrack& track)
{
    const int n = CheckedPointCount(track);
    if (n == 0)
        return;
    // The outer points are swapped pair by pair, and each point of a pair is turned round once.
    // For n = 5 the pairs are (0,4) and (1,3); the middle point 2 is turned at the odd case below.
    for (int i = 0; i < n / 2; ++i) {
        std::swap(track.m_Points[i], track.m_Points[n - 1 - i]);
        TurnRound(track.m_Points[i]);
        TurnRound(track.m_Points[n - 1 - i]);
    }
    if (n % 2 == 1)
        TurnRound(track.m_Points[n / 2]);
    track.BuildDivisions();
}
