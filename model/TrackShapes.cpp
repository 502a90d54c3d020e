// The shapes the track drawing is made of, worked out in pixels without a device context: grid lines,
// the surface's polygons and colours, and the car's outline and wheels.
#include "Track.h"

#include "Suspension.h"
#include "Units.h"

#include <cmath>

namespace {

// Corners of the car's outline around the wheels' attachment points (ft): 20, 5, 30 and 10 inches.
const float kNoseSide = 1.6666667f;
const float kNoseFront = 2.5f;
const float kSideInset = 0.4166667f;
const float kNoseInset = 0.8333334f;
const float kInchesToFeetHalf = 0.5f * kFeetPerInch;  // a diameter in inches to a radius in feet

}  // namespace

int TrackGridLines(int origin, float spacing, int low, int high, int* out, int maxLines)
{
    if (maxLines <= 0)
        return 0;
    int count = 0;
    out[count++] = origin;
    if (!std::isfinite(spacing) || !(spacing > 0.0f))
        return count;
    if (spacing < 1.0f)
        spacing = 1.0f;
    // Each way from the origin the lines start at the first one that can be seen: those beyond the
    // far edge would only be clipped.
    for (int side = -1; side <= 1; side += 2) {
        const double farEdge = side < 0 ? high : low;
        double k = std::floor((origin - farEdge) * -side / spacing) + 1.0;
        if (k < 1.0)
            k = 1.0;
        for (; count < maxLines; k += 1.0) {
            const double x = origin + side * k * spacing;
            if (side < 0 ? !(x > low) : !(x < high))
                break;
            out[count++] = static_cast<int>(x);
        }
    }
    return count;
}

COLORREF CTrack::SpanColor(int span) const
{
    if (!m_ColorSegments)
        return kTrackSurfaceColor;
    const int used = m_NumSegments < kTrackMaxSegments ? m_NumSegments : kTrackMaxSegments;
    for (int i = 0; i < used; ++i) {
        const CTrackSegment& segment = m_Segments[i];
        const bool last = i == used - 1;
        if (span >= segment.first && (last || span < segment.last))
            return segment.color;
    }
    return kTrackSurfaceColor;
}

int CTrack::SpanPolygon(int first, int last, CTrackPixel* out) const
{
    int n = 0;
    for (int i = first; i < last; ++i)
        out[n++] = {m_Divisions[i].px1, m_Divisions[i].py1};
    const CTrackDivision& closing = m_Divisions[last % m_NumDivisions];
    out[n++] = {closing.px1, closing.py1};
    out[n++] = {closing.px2, closing.py2};
    for (int i = last - 1; i >= first; --i)
        out[n++] = {m_Divisions[i].px2, m_Divisions[i].py2};
    return n;
}

void CTrack::UpdateCarOutline(const CVector3* wheelPoints, const float* tireDiameters)
{
    const CVector3& lf = wheelPoints[LF];
    const CVector3& rf = wheelPoints[RF];
    const CVector3& lr = wheelPoints[LR];
    const CVector3& rr = wheelPoints[RR];
    const CTrackCarPoint outline[kTrackCarOutlinePoints] = {
        {lf.x + kNoseSide, lf.y + kSideInset},  {lf.x + kNoseFront, lf.y - kNoseInset},
        {rf.x + kNoseFront, rf.y + kNoseInset}, {rf.x + kNoseSide, rf.y - kSideInset},
        {rr.x - kNoseSide, rr.y - kSideInset},  {lr.x - kNoseSide, lr.y + kSideInset},
    };
    for (int i = 0; i < kTrackCarOutlinePoints; ++i)
        m_CarOutline[i] = outline[i];
    for (int c = 0; c < NUM_CORNERS; ++c)
        m_WheelHalfLength[c] = tireDiameters[c] * kInchesToFeetHalf;
}

void CTrack::UpdateCarOutline(const CSuspension& suspension)
{
    float diameters[NUM_CORNERS];
    for (int c = 0; c < NUM_CORNERS; ++c)
        diameters[c] = suspension.m_Tires[c].m_Diameter;
    UpdateCarOutline(suspension.WpBody, diameters);
}

void CTrack::CarPointToScreen(float bodyX, float bodyY, float x, float y, float heading, int* out) const
{
    const float c = std::cos(heading), s = std::sin(heading);
    const float world[2] = {x + bodyX * c - bodyY * s, y + bodyY * c + bodyX * s};
    WorldToScreen(world, out);
}

void CTrack::WheelToScreen(int corner, const CVector3& wheelPoint, float x, float y, float heading, float steer,
                           CTrackPixel* out) const
{
    const float half = m_WheelHalfLength[corner];
    const float vx = std::cos(steer) * half, vy = std::sin(steer) * half;
    CarPointToScreen(wheelPoint.x + vx, wheelPoint.y + vy, x, y, heading, &out[0].x);
    CarPointToScreen(wheelPoint.x - vx, wheelPoint.y - vy, x, y, heading, &out[1].x);
}
