// Tracks at the limits of the track form, drawn at random from a fixed seed: a loop at the length the
// division array holds, positions, heights and start points at the farthest, directions at the longest a
// unit vector may be written, tangent scales and road widths at both ends of their ranges, the start
// division at the array's end, and the fewest and the most control points. Their values lie a few floats
// either side of each limit and carry nine digits where six decimals would change them, as a file made
// elsewhere, or a track built in memory, holds them.
#pragma once

#include "Track.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>

namespace track_limits {

enum LimitKind {
    LIMIT_DIVISIONS,
    LIMIT_POSITION,
    LIMIT_HEIGHT,
    LIMIT_DIRECTION,
    LIMIT_SCALE,
    LIMIT_WIDTH,
    LIMIT_START,
    LIMIT_POINT_COUNT,
    LIMIT_KINDS
};

const int kCasesPerKind = 6;
const int kCaseCount = LIMIT_KINDS * kCasesPerKind;

inline float FloatsAway(float value, int steps)
{
    for (; steps > 0; --steps)
        value = std::nextafter(value, HUGE_VALF);
    for (; steps < 0; ++steps)
        value = std::nextafter(value, -HUGE_VALF);
    return value;
}

// A closed polygon of n points on a circle of radius r about (cx, cy), turned by `turn` (rad), each
// direction turned off the tangent by up to 1e-4 rad and each tangent scale off the circle's by up to
// 1e-5 of it: floats that six decimals do not hold. The tangents of an arc of angle a are 4 tan(a/4) r.
inline void MakeRing(CTrack& track, std::mt19937& random, int n, double r, double turn, double cx = 0.0,
                     double cy = 0.0, double width = 40.0)
{
    std::uniform_real_distribution<double> wobble(-1.0, 1.0);
    const double arc = 2.0 * 3.14159265358979323846 / n;
    const double scale = 4.0 * std::tan(arc / 4.0) * r;
    for (int i = 0; i < n; ++i) {
        const double a = turn + i * arc;
        const double heading = a + 0.5 * 3.14159265358979323846 + 1e-4 * wobble(random);
        CControlPoint& p = track.m_Points[i];
        p = CControlPoint();
        p.x = static_cast<float>(cx + r * std::cos(a));
        p.y = static_cast<float>(cy + r * std::sin(a));
        p.dx = static_cast<float>(std::cos(heading));
        p.dy = static_cast<float>(std::sin(heading));
        p.scaleForward = static_cast<float>(scale * (1.0 + 1e-5 * wobble(random)));
        p.scaleReverse = static_cast<float>(scale * (1.0 + 1e-5 * wobble(random)));
        p.width = static_cast<float>(width * (1.0 + 0.2 * wobble(random)));
    }
    track.m_NumPoints = n;
    track.m_Width = static_cast<float>(width);
    track.m_StartX = track.m_Points[0].x;
    track.m_StartY = track.m_Points[0].y;
    track.m_NumSegments = 1;
    track.m_Segments[0] = CTrackSegment{0, n, 0x00ff0000};
}

// Divisions of the loop the points make: -1 past the array.
inline int DivisionsOf(const CTrack& track)
{
    std::unique_ptr<CControlPoint[]> points(new CControlPoint[kTrackMaxPoints]);
    for (int i = 0; i < track.m_NumPoints; ++i)
        points[i] = track.m_Points[i];
    std::unique_ptr<CTrackSample[]> samples(new CTrackSample[kTrackMaxSamples]);
    std::unique_ptr<CTrackDivision[]> divisions(new CTrackDivision[kTrackMaxDivisions]);
    int numSamples = 0;
    CTrack::SampleControlPoints(points.get(), track.m_NumPoints, samples.get(), &numSamples);
    CTrackExtent extent;
    return CTrack::DivideIntoDivisions(samples.get(), numSamples, divisions.get(), kTrackDivisionSpacing, &extent);
}

// A ring whose loop ends at the division array's end: the largest radius that still fits, found by
// halving, then a few floats of it either side.
inline void MakeRingAtDivisionLimit(CTrack& track, std::mt19937& random)
{
    const int n = 6 + static_cast<int>(random() % 7);
    const double turn = std::uniform_real_distribution<double>(0.0, 6.283)(random);
    const std::mt19937 start = random;
    // Loops of about 51,500 and 54,700 ft (the last sample of the last span lies short of the first
    // point by a fortieth of a span, which no division covers); 26 halvings come below a float of the radius.
    double fits = 8200.0, overflows = 8700.0;
    for (int i = 0; i < 26; ++i) {
        const double middle = 0.5 * (fits + overflows);
        std::mt19937 same = start;
        MakeRing(track, same, n, middle, turn);
        (DivisionsOf(track) < 0 ? overflows : fits) = middle;
    }
    MakeRing(track, random, n, fits, turn);
    // The radius moves every point and scale: a float or two of each is a few thousandths of a foot of
    // loop, about what six decimals of the directions make of it.
    const int steps = static_cast<int>(random() % 5) - 2;
    for (int i = 0; i < n; ++i) {
        CControlPoint& p = track.m_Points[i];
        p.scaleForward = FloatsAway(p.scaleForward, steps);
        p.scaleReverse = FloatsAway(p.scaleReverse, steps);
    }
}

// Case `index` (0 .. kCaseCount - 1) into `track` (reset first), its divisions built; `what` names it.
inline void MakeLimitCase(int index, CTrack& track, std::string& what)
{
    std::mt19937 random(static_cast<uint32_t>(84001 + index));
    const int kind = index / kCasesPerKind;
    const int steps = static_cast<int>(random() % 7) - 3;  // floats off the limit
    const float sign = (random() % 2) ? 1.0f : -1.0f;
    std::uniform_real_distribution<double> turn(0.0, 6.283);
    track.Reset();
    char text[160];
    switch (kind) {
    case LIMIT_DIVISIONS:
        MakeRingAtDivisionLimit(track, random);
        std::snprintf(text, sizeof text, "a ring of %d points at the division limit", track.m_NumPoints);
        break;
    case LIMIT_POSITION: {
        // A ring of 500 ft with its first point a few floats either side of the farthest position; or
        // the ring inside and the start point there.
        const float edge = FloatsAway(sign * 1.0e6f, static_cast<int>(sign) * steps);
        const bool alongY = random() % 2;
        const bool start = index % 2;
        const double centre = sign * (start ? 1.0e6 - 2000.0 : 1.0e6 - 500.0);
        const double pi = 3.14159265358979323846;
        const double firstAngle = (alongY ? 0.5 * pi : 0.0) + (sign < 0 ? pi : 0.0);
        MakeRing(track, random, 5, 500.0, firstAngle, alongY ? 0.0 : centre, alongY ? centre : 0.0);
        float& at = start ? (alongY ? track.m_StartY : track.m_StartX)
                          : (alongY ? track.m_Points[0].y : track.m_Points[0].x);
        at = edge;
        std::snprintf(text, sizeof text, "%s %+d floats past %+g", start ? "the start point" : "a point", steps,
                      sign * 1.0e6);
        break;
    }
    case LIMIT_HEIGHT: {
        MakeRing(track, random, 5, 800.0, turn(random));
        const float edge = FloatsAway(sign * 1.0e5f, static_cast<int>(sign) * steps);
        CControlPoint& p = track.m_Points[random() % 5];
        (index % 2 ? p.dz : p.z) = edge;
        std::snprintf(text, sizeof text, "a height%s %+d floats past %+g", index % 2 ? " slope" : "", steps,
                      sign * 1.0e5);
        break;
    }
    case LIMIT_DIRECTION: {
        MakeRing(track, random, 6, 900.0, turn(random));
        const float edge = FloatsAway(sign * 1.001f, static_cast<int>(sign) * steps);
        CControlPoint& p = track.m_Points[random() % 6];
        (index % 2 ? p.dy : p.dx) = edge;
        std::snprintf(text, sizeof text, "a direction %+d floats past %+g", steps, sign * 1.001);
        break;
    }
    case LIMIT_SCALE: {
        MakeRing(track, random, 6, 900.0, turn(random));
        CControlPoint& p = track.m_Points[random() % 6];
        const bool largest = random() % 2;
        // At 0 a float off is a denormal: 1e-9 ft either side.
        const float edge = largest ? FloatsAway(10000.0f, steps) : steps * 1.0e-9f;
        (index % 2 ? p.scaleReverse : p.scaleForward) = edge;
        std::snprintf(text, sizeof text, "a tangent scale %+d steps past %s", steps, largest ? "10000" : "0");
        break;
    }
    case LIMIT_WIDTH: {
        MakeRing(track, random, 6, 700.0, turn(random));
        const bool widest = random() % 2;
        const float edge = FloatsAway(widest ? 1000.0f : 1.0f, widest ? steps : -steps);
        if (index % 2)
            track.m_Width = edge;
        else
            track.m_Points[random() % 6].width = edge;
        std::snprintf(text, sizeof text, "a %s width %+d floats past %s", index % 2 ? "default" : "point", steps,
                      widest ? "1000" : "1");
        break;
    }
    case LIMIT_START: {
        MakeRing(track, random, 7, 600.0, turn(random));
        break;
    }
    default: {
        // The fewest points a race line is laid on and one fewer, or the most a file holds.
        const int counts[] = {2, 3, 1000};
        const int n = counts[index % 3];
        MakeRing(track, random, n, n == 1000 ? 8000.0 : 600.0, turn(random));
        std::snprintf(text, sizeof text, "a ring of %d points", n);
        break;
    }
    }
    track.Refresh();
    if (kind == LIMIT_START) {
        const int divisions[] = {-2, -1, kTrackMaxDivisions - 1, kTrackMaxDivisions};
        track.m_StartDivision = divisions[index % 4];
        std::snprintf(text, sizeof text, "the start division at %d", track.m_StartDivision);
    }
    what = std::to_string(index) + ": " + text;
}

// The track as `format` writes each float (the form's text otherwise as the writer's): "%.9g" gives the
// floats themselves, "%f" what six decimals make of them.
inline std::string TextWithFloats(const CTrack& track, const char* format)
{
    std::string out;
    char number[64];
    auto floats = [&](std::initializer_list<float> values) {
        bool first = true;
        for (float v : values) {
            std::snprintf(number, sizeof number, format, v);
            out += (first ? "" : " ") + std::string(number);
            first = false;
        }
        out += "\n";
    };
    auto ints = [&](std::initializer_list<int> values) {
        bool first = true;
        for (int v : values) {
            out += (first ? "" : " ") + std::to_string(v);
            first = false;
        }
        out += "\n";
    };
    out += "405\nLimit\nA track at a limit\n";
    ints({track.m_NumPoints});
    floats({track.m_MinX, track.m_MinY});
    floats({track.m_MaxX, track.m_MaxY});
    floats({track.m_Width});
    floats({track.m_Length});
    floats({track.m_StartX, track.m_StartY});
    ints({track.m_StartDivision});
    for (int i = 0; i < track.m_NumPoints; ++i) {
        const CControlPoint& p = track.m_Points[i];
        floats({p.x, p.y, p.z});
        floats({p.dx, p.dy, p.dz});
        floats({p.scaleForward});
        floats({p.scaleReverse});
        ints({p.selected});
        ints({p.pixelX, p.pixelY});
        floats({p.width});
    }
    ints({track.m_NumSegments});
    for (int i = 0; i < track.m_NumSegments; ++i)
        ints({track.m_Segments[i].first, track.m_Segments[i].last, static_cast<int>(track.m_Segments[i].color)});
    return out;
}

inline bool SameFloats(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What a reader took back holds the very floats of the track written, and so the same loop.
inline ::testing::AssertionResult SameTrack(const CTrack& written, const CTrack& read)
{
    if (written.m_NumPoints != read.m_NumPoints)
        return ::testing::AssertionFailure() << "points " << written.m_NumPoints << " and " << read.m_NumPoints;
    if (!SameFloats(written.m_Width, read.m_Width) || !SameFloats(written.m_StartX, read.m_StartX) ||
        !SameFloats(written.m_StartY, read.m_StartY))
        return ::testing::AssertionFailure() << "width or start point";
    for (int i = 0; i < written.m_NumPoints; ++i) {
        const CControlPoint& a = written.m_Points[i];
        const CControlPoint& b = read.m_Points[i];
        const float as[] = {a.x, a.y, a.z, a.dx, a.dy, a.dz, a.scaleForward, a.scaleReverse, a.width};
        const float bs[] = {b.x, b.y, b.z, b.dx, b.dy, b.dz, b.scaleForward, b.scaleReverse, b.width};
        for (int k = 0; k < 9; ++k)
            if (!SameFloats(as[k], bs[k]))
                return ::testing::AssertionFailure() << "point " << i << " value " << k << ": " << as[k] << " and "
                                                     << bs[k];
    }
    if (written.m_NumDivisions != read.m_NumDivisions || !SameFloats(written.m_Length, read.m_Length))
        return ::testing::AssertionFailure() << "divisions " << written.m_NumDivisions << " and "
                                             << read.m_NumDivisions;
    return ::testing::AssertionSuccess();
}

}  // namespace track_limits
