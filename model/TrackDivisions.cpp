// The track's geometry: the closed Hermite spline through the control points, sampled 40 times a span,
// and the walk along the samples that places a division every 20 ft. The model's ground is flat: the
// heights of the control points stay in the track, but the span lengths, the divisions and the loop's
// length are measured in the plane the car drives on, so that a track with heights laps as its flat twin.
#include "Track.h"

#include "shell/Assert.h"
#include "MYMATH.h"

#include <cmath>
#include <memory>

namespace {

const float kSplineStep = 0.025f;  // 40 samples a span
const float kSplineEnd = 0.999999f;
const float kBoundsStart = 1000000.0f;

float Distance3(float ax, float ay, float az, float bx, float by, float bz)
{
    const float dx = bx - ax, dy = by - ay, dz = bz - az;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Where a sample lies on the ground.
CVector3 OnGround(const CTrackSample& s) { return CVector3(s.x, s.y, 0.0f); }

// Second edge point: `width` to the left of the direction of travel.
void SetSecondEdge(CTrackDivision& d)
{
    d.x2 = d.x1 - d.width * d.dirY;
    d.y2 = d.y1 + d.width * d.dirX;
    d.z2 = d.z1;
}

}  // namespace

void CTrack::SplinePoint(const CControlPoint* points, int numPoints, int index, float t, CTrackSample& out)
{
    const CControlPoint& p = points[index];
    const CControlPoint& q = points[(index + 1) % numPoints];
    // Cubic Hermite basis.
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h01 = 3.0f * t2 - 2.0f * t3;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h11 = t3 - t2;
    // Tangents: the plane direction times the leaving (arriving) scale; the height slope as it is.
    out.x = h00 * p.x + h01 * q.x + h10 * p.dx * p.scaleForward + h11 * q.dx * q.scaleReverse;
    out.y = h00 * p.y + h01 * q.y + h10 * p.dy * p.scaleForward + h11 * q.dy * q.scaleReverse;
    out.z = h00 * p.z + h01 * q.z + h10 * p.dz + h11 * q.dz;
    out.width = p.width + t * (q.width - p.width);
    out.span = index;
}

float CTrack::SampleControlPoints(CControlPoint* points, int numPoints, CTrackSample* samples, int* numSamples)
{
    FAIL_IF(!points || !samples || !numSamples);
    int count = 0;
    float spanLength = 0.0f;
    for (int k = 0; k < numPoints && count < kTrackMaxSamples; ++k) {
        spanLength = 0.0f;
        for (float t = 0.0f; t < kSplineEnd && count < kTrackMaxSamples; t += kSplineStep) {
            CTrackSample& s = samples[count];
            SplinePoint(points, numPoints, k, t, s);
            if (count > 0)
                spanLength += OnGround(samples[count - 1]).DistanceTo(OnGround(s));
            ++count;
        }
        points[k].spanLength = spanLength;
    }
    *numSamples = count;
    return spanLength;
}

float CTrack::SampleSpline(CControlPoint* points, CTrackSample* samples)
{
    return SampleControlPoints(points, m_NumPoints, samples, &m_NumSamples);
}

int CTrack::DivideIntoDivisions(const CTrackSample* samples, int numSamples, CTrackDivision* divisions, float spacing,
                                CTrackExtent* extent)
{
    FAIL_IF(!samples || !divisions || !extent || numSamples < 1);
    CTrackExtent& box = *extent;
    box.minX = box.minY = kBoundsStart;
    box.maxX = box.maxY = -kBoundsStart;
    box.length = 0.0f;

    CTrackDivision& first = divisions[0];
    first = CTrackDivision();
    first.x1 = samples[0].x;
    first.y1 = samples[0].y;
    first.z1 = 0.0f;
    first.width = samples[0].width;
    first.span = samples[0].span;
    first.distance = 0.0f;
    int count = 1;

    for (int i = 1; i < numSamples; ++i) {
        const CTrackSample& a = samples[i - 1];
        const CTrackSample& b = samples[i];
        const CVector3 sampleA = OnGround(a), sampleB = OnGround(b);
        const float sampleStep = sampleA.DistanceTo(sampleB);
        for (;;) {
            const CTrackDivision& last = divisions[count - 1];
            const CVector3 d(last.x1, last.y1, last.z1);
            // A NaN distance also ends the walk.
            if (!(d.DistanceTo(sampleB) > spacing))
                break;
            if (count == kTrackMaxDivisions)
                return -1;
            // The point of the line through the samples at `spacing` from the last division.
            CVector3 u(sampleB.x - sampleA.x, sampleB.y - sampleA.y, 0.0f);
            u.Normalize();
            CVector3 foot;
            ProjectOntoLine(foot, d, sampleB, u);
            const float offLine = foot.DistanceTo(d);
            CVector3 next;
            next.SetAddScaled(foot, u, std::sqrt(spacing * spacing - offLine * offLine));

            CTrackDivision& n = divisions[count];
            n = CTrackDivision();
            n.x1 = next.x;
            n.y1 = next.y;
            n.z1 = next.z;
            // The width follows the square root of the fraction of the sample step, not the fraction.
            const float fraction = sampleA.DistanceTo(next) / sampleStep;
            n.width = a.width + std::sqrt(fraction) * (b.width - a.width);
            const float step = next.DistanceTo(d);
            n.dirX = (next.x - d.x) / step;
            n.dirY = (next.y - d.y) / step;
            n.dirZ = (next.z - d.z) / step;
            n.distance = last.distance + step;
            SetSecondEdge(n);
            n.span = a.span;
            box.minX = MinF(box.minX, MinF(n.x1, n.x2));
            box.minY = MinF(box.minY, MinF(n.y1, n.y2));
            box.maxX = MaxF(box.maxX, MaxF(n.x1, n.x2));
            box.maxY = MaxF(box.maxY, MaxF(n.y1, n.y2));
            ++count;
        }
    }

    // Close the loop: division 0 points from the last division, whose distance plus that step is the
    // length. Division 0 stays out of the bounding box.
    const CTrackDivision& last = divisions[count - 1];
    CVector3 closing(first.x1 - last.x1, first.y1 - last.y1, first.z1 - last.z1);
    const float closingLength = closing.Length();
    closing.Normalize();
    first.dirX = closing.x;
    first.dirY = closing.y;
    first.dirZ = closing.z;
    SetSecondEdge(first);
    box.length = last.distance + closingLength;
    return count;
}

int CTrack::DivideSamples(const CTrackSample* samples, CTrackDivision* divisions, float spacing)
{
    CTrackExtent box;
    const int count = DivideIntoDivisions(samples, m_NumSamples, divisions, spacing, &box);
    m_MinX = box.minX;
    m_MinY = box.minY;
    m_MaxX = box.maxX;
    m_MaxY = box.maxY;
    m_Length = count < 0 ? 0.0f : box.length;
    return count;
}

bool CTrack::BuildDivisions()
{
    if (m_NumPoints < 2)
        return true;
    std::unique_ptr<CTrackSample[]> samples(new CTrackSample[kTrackMaxSamples]);
    SampleSpline(m_Points, samples.get());
    const int count = DivideSamples(samples.get(), m_Divisions, kTrackDivisionSpacing);
    m_NumDivisions = count < 0 ? 0 : count;
    NotifyDivisionsRebuilt();
    return count >= 0;
}

float CTrack::CalcLength() const
{
    if (m_NumDivisions <= 0)
        return 0.0f;
    float first = 0.0f, second = 0.0f;
    for (int i = 0; i < m_NumDivisions; ++i) {
        const CTrackDivision& a = m_Divisions[i];
        const CTrackDivision& b = m_Divisions[(i + 1) % m_NumDivisions];
        first += Distance3(a.x1, a.y1, a.z1, b.x1, b.y1, b.z1);
        second += Distance3(a.x2, a.y2, a.z2, b.x2, b.y2, b.z2);
    }
    return 0.5f * (first + second);
}
