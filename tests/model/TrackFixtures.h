// Small tracks built from control points, shared by the track tests.
#pragma once

#include "Track.h"
#include "Units.h"

#include <cmath>
#include <memory>

namespace track_fixtures {

// An empty track of its own.
inline std::unique_ptr<CTrack> NewTrack() { return std::unique_ptr<CTrack>(new CTrack); }

// A point with its direction, its leaving and arriving tangent lengths and its width.
inline CControlPoint MakePoint(float x, float y, float dx, float dy, float forward, float reverse, float width)
{
    CControlPoint p;
    p.x = x;
    p.y = y;
    p.dx = dx;
    p.dy = dy;
    p.scaleForward = forward;
    p.scaleReverse = reverse;
    p.width = width;
    return p;
}

// A circle of radius r about (cx, cy), run counter-clockwise from (cx + r, cy), from four points. A
// Hermite quarter with tangents of length 4 tan(pi/8) r stays within 0.03 % of the circle.
inline void MakeCircle(CTrack& track, float r, float width, float cx = 0.0f, float cy = 0.0f)
{
    const float scale = 4.0f * std::tan(kPi / 8.0f) * r;
    track.m_Points[0] = MakePoint(cx + r, cy, 0, 1, scale, scale, width);
    track.m_Points[1] = MakePoint(cx, cy + r, -1, 0, scale, scale, width);
    track.m_Points[2] = MakePoint(cx - r, cy, 0, -1, scale, scale, width);
    track.m_Points[3] = MakePoint(cx, cy - r, 1, 0, scale, scale, width);
    track.m_NumPoints = 4;
}

// A 40 ft wide circle course of radius r about (cx, cy), started at (cx + r, cy), ready to run.
inline void MakeCircleCourse(CTrack& track, float r, float cx = 0.0f, float cy = 0.0f)
{
    MakeCircle(track, r, 40.0f, cx, cy);
    track.m_Width = 40.0f;
    track.m_StartX = cx + r;
    track.m_StartY = cy;
    track.Refresh();
    track.FindStartDivision();
}

// An out-and-back of two control points, 40 ft wide: east from (0, 0) to (300, 0), turning there and
// back. Its spans make a loop of divisions, but two points are too few for a race line.
inline void MakeOutAndBack(CTrack& track)
{
    track.m_Points[0] = MakePoint(0, 0, 1, 0, 300, 300, 40);
    track.m_Points[1] = MakePoint(300, 0, -1, 0, 300, 300, 40);
    track.m_NumPoints = 2;
    track.m_Width = 40.0f;
    track.m_StartX = 0.0f;
    track.m_StartY = 0.0f;
    track.Refresh();
}

// A stadium: a 1000 ft straight east along y = 0, a hairpin of radius 200 to the left, a straight back
// west along y = 400 and a second left hairpin. With mirror set, y is negated: every turn is to the right.
inline void MakeStadium(CTrack& track, bool mirror)
{
    const float s = mirror ? -1.0f : 1.0f;
    // A straight span needs its length as the tangent at both ends; a Hermite half circle needs 4 r.
    const float straight = 1000.0f, hairpin = 4.0f * 200.0f;
    track.m_Points[0] = MakePoint(0, 0, 1, 0, straight, hairpin, 40);
    track.m_Points[1] = MakePoint(1000, 0, 1, 0, hairpin, straight, 40);
    track.m_Points[2] = MakePoint(1000, s * 400, -1, 0, straight, hairpin, 40);
    track.m_Points[3] = MakePoint(0, s * 400, -1, 0, hairpin, straight, 40);
    track.m_NumPoints = 4;
}

}  // namespace track_fixtures
