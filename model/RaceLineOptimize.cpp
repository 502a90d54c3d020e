// The race line's optimiser: speed limits, the braking and acceleration passes, the lane update and the
// coarse-to-fine passes over every s-th point. Works in place on the line's arrays; allocates nothing.
#include "RaceLine.h"

#include "RunMath.h"
#include "Track.h"
#include "shell/Assert.h"
#include "Units.h"

#include <cmath>

namespace {

const int kBrakingIterations = 10;
const float kLaneProbe = 0.0001f;  // share of the road a point is moved to probe the curvature
const float kMinProbeCurvature = 1e-9f;
const float kLaneFloor = -0.1f, kLaneCeiling = 1.1f;  // chord crossings beyond these snap to an edge
const float kSpeedMargin = 8.0f;  // ft/s below the grip limit at which neighbouring curvatures even out
const float kCurvatureBlend = 0.3f;
const float kMarginPerSpan = 1.0f / 1600.0f;  // extra margin (ft) per ft^2 of the two neighbouring steps
const int kPassesPerStep = 150;
const int kProfileEvery = 30;

inline float Distance(float ax, float ay, float bx, float by)
{
    const float dx = bx - ax, dy = by - ay;
    return std::sqrt(dx * dx + dy * dy);
}

inline float LineMin(float a, float b) { return b < a ? b : a; }
inline float LineMax(float a, float b) { return b > a ? b : a; }

}  // namespace

void CRaceLine::CalcSpeedLimits(int s)
{
    const int last = LastCoarse(s);
    for (int i = 0; i <= last; i += s) {
        const int p = i == 0 ? last : i - s;
        const int n = i == last ? 0 : i + s;
        const float k = CurvatureAt(p, tx[i], ty[i], n);
        tCurvature[i] = k;
        float v = kRaceLineSpeedCap;
        const float ak = std::fabs(k);
        if (ak > 0.0f) {
            // Grip: m v^2 |kappa| = lateral grip. Rollover: v^2 |kappa| = g (track / 2) / cg height.
            v = LineMin(v, std::sqrt(m_MaxLatAccel / ak));
            v = LineMin(v, kRaceLineRolloverFactor * std::sqrt(m_RollRatio / ak));
        }
        tMaxSpeed[i] = tSpeed[i] = v;
    }
}

void CRaceLine::BrakingPass(int s)
{
    if (Divs < 2)
        return;
    const int last = LastCoarse(s);
    // The walk goes backwards round the whole loop from the slowest point, which no braking can lower,
    // so that a braking zone reaching back over point 0 is braked too.
    int slowest = 0;
    for (int i = s; i <= last; i += s)
        if (tSpeed[i] < tSpeed[slowest])
            slowest = i;
    const int count = last / s + 1;
    const float grip2 = m_MaxLatAccel * m_MaxLatAccel;
    int j = slowest;
    for (int step = 1; step < count; ++step) {
        const int k = j == 0 ? last : j - s;
        const float d = Distance(tx[j], ty[j], tx[k], ty[k]);
        const float kappa = (tCurvature[k] + tCurvature[j]) * 0.5f;
        for (int it = 0; it < kBrakingIterations; ++it) {
            const float v = LineMax((tSpeed[j] + tSpeed[k]) * 0.5f, kRaceLineMinSpeed);
            const float lateral = kappa * v * v;
            const float rest = grip2 - lateral * lateral;
            // Friction circle: what the grip leaves for braking once the corner takes its share.
            const float braking = rest > 0.0f ? std::sqrt(rest) : 0.0f;
            const float m = tSpeed[j] + (braking + m_DragFactor * v * v) * d / v;
            if (m >= tMaxSpeed[k]) {
                tSpeed[k] = tMaxSpeed[k];
                break;
            }
            tSpeed[k] = m;
        }
        j = k;
    }
}

float CRaceLine::AccelerationPass(int s)
{
    if (Divs < 1)
        return 0.0f;
    const int last = LastCoarse(s);
    const float drive = m_Mass > 0.0f ? m_Power / m_Mass : 0.0f;
    tAchievedSpeed[last] = tSpeed[last];
    // The second walk starts from the speed the first reached at the end, so the lap closes on itself.
    for (int walk = 0; walk < 2; ++walk) {
        float total = 0.0f;
        int p = last;
        for (int i = 0; i < Divs; i += s) {
            const float v = LineMax(tAchievedSpeed[p], kRaceLineMinSpeed);
            const float d = Distance(tx[p], ty[p], tx[i], ty[i]);
            const float dt = d / v;
            // Heading change over the step; power P = F v gives the forward push F / m = P / (m v).
            const float theta = d * (tCurvature[p] + tCurvature[i]) * 0.5f;
            const float a = RunMath::Cos(theta) * drive / v - m_DragFactor * v * v;
            tTime[i] = total;
            total += dt;
            tAchievedSpeed[i] = LineMax(LineMin(tSpeed[i], v + a * dt), 0.0f);
            p = i;
        }
        m_EstimatedTotalTime = total;
    }
    return m_EstimatedTotalTime > 0.0f ? m_pTrack->m_Length * kFtPerSecPerMph / m_EstimatedTotalTime : 0.0f;
}

void CRaceLine::UpdateLane(int p, int i, int n, float targetCurvature, float margin)
{
    const CTrackDivision& div = m_pTrack->m_Divisions[i];
    const float old = tLane[i];
    // Where the chord from p to n crosses the division: (D x Q) / (S x D).
    const float dx = tx[n] - tx[p], dy = ty[n] - ty[p];
    const float sx = div.x1 - div.x2, sy = div.y1 - div.y2;
    const float qx = div.x2 - tx[p], qy = div.y2 - ty[p];
    const float across = sx * dy - sy * dx;
    float lane = across != 0.0f ? (dx * qy - dy * qx) / across : old;
    if (lane < kLaneFloor)
        lane = 0.0f;
    else if (lane > kLaneCeiling)
        lane = 1.0f;
    tLane[i] = lane;
    PlacePoint(i);

    // A Newton step from the straight chord towards the target curvature. The chord point's own
    // curvature (0 but for rounding of its position) is taken out of both, so that the step's size does
    // not carry the rounding.
    const float onChord = CurvatureAt(p, tx[i], ty[i], n);
    const float probe = CurvatureMoved(p, i, kLaneProbe * sx, kLaneProbe * sy, n) - onChord;
    if (probe > kMinProbeCurvature) {
        lane += kLaneProbe * (targetCurvature - onChord) / probe;
        const float width = m_pTrack->m_Width;
        const float mIn = width > 0.0f ? LineMin((kRaceLineInnerMargin + margin) / width, 0.5f) : 0.5f;
        const float mOut = width > 0.0f ? LineMin((kRaceLineOuterMargin + margin) / width, 0.5f) : 0.5f;
        // The inside margin is never crossed; a point already nearer the outside edge than its margin
        // may stay there but not move further out.
        if (targetCurvature >= 0.0f) {
            if (lane < mIn)
                lane = mIn;
            if (1.0f - lane < mOut)
                lane = 1.0f - old >= mOut ? 1.0f - mOut : LineMin(old, lane);
        } else {
            if (lane < mOut)
                lane = old >= mOut ? mOut : LineMax(old, lane);
            if (1.0f - lane < mIn)
                lane = 1.0f - mIn;
        }
        tLane[i] = lane;
        PlacePoint(i);
    }
}

void CRaceLine::OptimizePass(int s)
{
    const int last = LastCoarse(s);
    FAIL_IF(!(3 * s < last - 2 * s));
    const float grip2 = 2.0f * m_MaxLatAccel;
    for (int i = 0; i <= last; i += s) {
        if (tLocked[i])
            continue;
        const int p = i == 0 ? last : i - s;
        const int n = i == last ? 0 : i + s;
        const int pp = p == 0 ? last : p - s;
        const int nn = n == last ? 0 : n + s;
        float kp = CurvatureAt(pp, tx[p], ty[p], i);
        float kn = CurvatureAt(i, tx[n], ty[n], nn);
        const float dp = Distance(tx[i], ty[i], tx[p], ty[p]);
        const float dn = Distance(tx[i], ty[i], tx[n], ty[n]);
        // Well below the grip limit in a turn one way, the gentler neighbour tightens towards the other.
        if (((kp > 0.0f && kn > 0.0f) || (kp < 0.0f && kn < 0.0f)) &&
            tAchievedSpeed[i] + kSpeedMargin < std::sqrt(grip2 / (std::fabs(kp) + std::fabs(kn)))) {
            if (std::fabs(kp) < std::fabs(kn))
                kp += kCurvatureBlend * (kn - kp);
            else if (std::fabs(kn) < std::fabs(kp))
                kn += kCurvatureBlend * (kp - kn);
        }
        const float span = dp + dn;
        const float target = span > 0.0f ? (kn * dp + kp * dn) / span : (kn + kp) * 0.5f;
        UpdateLane(p, i, n, target, dp * dn * kMarginPerSpan);
    }
}

void CRaceLine::FillSpan(int j, int k, int s)
{
    const int last = LastCoarse(s);
    const int kk = k == Divs ? 0 : k;
    const float kj = CurvatureAt(j == 0 ? last : j - s, tx[j], ty[j], j == last ? 0 : j + s);
    const float kk2 = CurvatureAt(kk == 0 ? last : kk - s, tx[kk], ty[kk], kk == last ? 0 : kk + s);
    const float span = static_cast<float>(k - j);
    for (int i = k - 1; i > j; --i) {
        if (tLocked[i])
            continue;
        const float h = static_cast<float>(i - j) / span;
        UpdateLane(j, i, kk, (1.0f - h) * kj + h * kk2, 0.0f);
        tAchievedSpeed[i] = (1.0f - h) * tAchievedSpeed[j] + h * tAchievedSpeed[kk];
    }
}

void CRaceLine::FillSpans(int s)
{
    if (s < 2)
        return;
    const int last = LastCoarse(s);
    for (int j = s; j <= last; j += s)
        FillSpan(j - s, j, s);
    FillSpan(last, Divs, s);
}

void CRaceLine::Optimize()
{
    // The coarsest step: the largest power of two not above trunc(trunc(Divs / 20) / 2).
    const int top = Divs / 20 / 2;
    int s = 0;
    if (top > 0)
        for (s = 1; s * 2 <= top; s *= 2) {
        }
    const bool coarse = s > 0;
    for (; s > 0; s /= 2) {
        int root = 1;
        while ((root + 1) * (root + 1) <= s)
            ++root;
        for (int r = root * kPassesPerStep - 1; r >= 0; --r) {
            OptimizePass(s);
            if (r % kProfileEvery == 0) {
                CalcSpeedLimits(s);
                BrakingPass(s);
                AccelerationPass(s);
            }
        }
        FillSpans(s);
    }
    CalcSpeedLimits(1);
    BrakingPass(1);
    // Without a coarse stage no acceleration pass ran: the estimate and achieved speeds of this line.
    if (!coarse)
        AccelerationPass(1);
}
