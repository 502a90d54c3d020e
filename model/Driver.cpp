// The driver model: steering and gear choice for one force evaluation.
#include "Driver.h"

#include "AI.h"
#include "MYMATH.h"
#include "Reciprocal.h"
#include "RingIndex.h"
#include "RunDocument.h"
#include "RunMath.h"
#include "Units.h"

#include <cmath>

namespace {

// The look-ahead is five steps of the standard 1 ms step: 5 ms ahead of the car at any step rate.
const float kStandardRate = 1000.0f;         // Hz
const float kStandardStep = 0.001f;          // s
const float kLookAheadSteps = 10.0f * 0.5f;  // standard steps ahead of the car
const float kCurvatureThreshold = 0.01f;     // 1/ft
const float kPathGainSpeed = 300.0f;         // ft/s
const float kLateralGain = 0.06666667f;
const float kSideslipClamp = 0.9f;
const float kPathSpeedGuard = 0.01f;     // ft/s
const float kSideslipSpeedGuard = 0.1f;  // ft/s
const float kUpshiftShare = 0.9f;
const float kDownshiftShare = 0.7f;
const float kPercentPerDraw = 0.00305185094f;       // 100 / 32767
const float kRadPerSecPerDraw = 0.00000319589094f;  // pi / 30 / 32767

const float kHalfPi = 1.5707963f;
const float kMinLimitSpeed = 1.0f;  // ft/s: below this the front axle has no direction of travel

// Keeps the front wheels within the slip angle at which the more loaded front tire's lateral force
// peaks, measured from the front axle's direction of travel. Steering further only lowers the front's
// grip: a car running wide would otherwise be steered to full lock with its front tires far past their
// peak, and run wider still.
void LimitSteerToFrontPeak(CAI& ai)
{
    const float vx = ai.m_BodyVel.x;
    if (!(vx > kMinLimitSpeed) || !(ai.m_MaxSteer > 0.0f))
        return;
    const CSuspension& susp = ai.m_pDoc->m_Suspension;
    const CTire& tire =
        susp.m_Tires[LF].m_IForce.z >= susp.m_Tires[RF].m_IForce.z ? susp.m_Tires[LF] : susp.m_Tires[RF];
    // The tire's normalised slip is sin(slip angle) x 57.3 x lateral slope / (load x lateral peak).
    const float sine = tire.m_LatSlope > 0.0f ? tire.GetPeakNormSlip() * tire.m_IForce.z * tire.m_LatPeak /
                                                    (tire.m_LatSlope * kRadiansToDegrees)
                                              : 0.0f;
    if (!(sine > 0.0f) || !std::isfinite(sine))
        return;  // an unloaded front has no peak to keep to
    const float across = ai.m_BodyVel.y + ai.Body.rotVel.z * susp.WpBodyDroop[LF].x;
    if (SteerClampCannotAct(ai.Control.Steer * ai.m_MaxSteer, across, vx, sine))
        return;
    const float peak = sine < 1.0f ? RunMath::Asin(sine) : kHalfPi;
    const float course = RunMath::Atan2(across, vx);
    const float low = DivideBy(course - peak, ai.m_PerMaxSteer), high = DivideBy(course + peak, ai.m_PerMaxSteer);
    if (ai.Control.Steer > high)
        ai.Control.Steer = high;
    if (ai.Control.Steer < low)
        ai.Control.Steer = low;
}

}  // namespace

bool SteerClampCannotAct(float angle, float across, float along, float sine)
{
    const float kMargin = 0.0001f;
    const float kSmallestSine = 1.0e-20f;
    const float lowPeak = (sine < 1.5f ? sine : 1.5f) * (1.0f - kMargin);
    return sine > kSmallestSine && along > 0.0f &&
           std::fabs(across) * (1.0f + kMargin) < (lowPeak - std::fabs(angle)) * along;
}

float ShiftAccuracyPerEvaluation(float accuracy, float rate)
{
    // The driver shifts correctly at that share of the standard rate's evaluations, one a millisecond: at
    // another rate a millisecond's evaluations all shift correctly as often as one did.
    if (rate == kStandardRate || !(rate > 0.0f) || !(accuracy > 0.0f))
        return accuracy;
    return 100.0f * RunMath::Pow(accuracy * 0.01f, kStandardRate / rate);
}

void DriverInit() {}

void DriverSteer(CAI& ai)
{
    const CRigidBody& body = ai.Body;
    const CRaceLine& line = ai.m_pDoc->m_RaceLine;
    const int n = line.Divs;
    ai.m_RaceLineHint = line.FindPointByDistance(ai.s.distance, ai.m_RaceLineHint);
    float kappa;
    ai.TrackRaceLine(ai.m_RaceLineHint, &ai.s.TargetSpeed, &kappa);
    ai.s.Curvature = kappa;
    ai.m_RaceLineHint = ai.m_RaceLineIndex;
    const int a = ai.m_RaceLineIndex;

    // Steer for the path of the front axle's middle: the radius moved in by half the front track.
    float k = kappa;
    if (std::fabs(kappa) > kCurvatureThreshold) {
        const float r = 1.0f / kappa;
        k = 1.0f / (r > 0.0f ? r - ai.m_FrontTrack * 0.5f : r + ai.m_FrontTrack * 0.5f);
    }
    const float vx = body.linVel.x, vy = body.linVel.y;
    const float qx = body.linPos.x + vx * kStandardStep * kLookAheadSteps;
    const float qy = body.linPos.y + vy * kStandardStep * kLookAheadSteps;
    const int b = NextIndex(a, n), p = PrevIndex(a, n), c = NextIndex(b, n);
    const float dx = line.tx[b] - line.tx[a], dy = line.ty[b] - line.ty[a];
    const float ahead = (line.tx[b] - qx) * dx + (line.ty[b] - qy) * dy;
    const float behind = (qx - line.tx[a]) * dx + (qy - line.ty[a]) * dy;
    const float w = ahead + behind != 0.0f ? ahead / (ahead + behind) : 0.0f;

    const float dlen = ai.m_LineChordLength[a];  // the length of (dx, dy), kept from run start
    const float e = dlen > 0.0f ? (dx * (qy - line.ty[a]) - dy * (qx - line.tx[a])) / dlen : 0.0f;
    float tx = w * (line.tx[b] - line.tx[p]) + (1.0f - w) * (line.tx[c] - line.tx[a]);
    float ty = w * (line.ty[b] - line.ty[p]) + (1.0f - w) * (line.ty[c] - line.ty[a]);
    const float tlen = std::sqrt(tx * tx + ty * ty);
    if (tlen > 0.0f) {
        tx /= tlen;
        ty /= tlen;
    }
    const float speed = std::sqrt(vx * vx + vy * vy);
    float alpha = RunMath::Asin((vy * tx - vx * ty) / (speed + kPathSpeedGuard));
    // Heading against the path: the quotient's sign, as the quotient rounds (one that underflows to -0
    // is not below 0), without dividing unless the dividend is negative.
    const float forward = vy * ty + vx * tx;
    if (forward < 0.0f && forward / (speed + kPathSpeedGuard) < 0.0f)
        alpha = kPi - alpha;
    // The path's steering angle less the correction for the lateral error, as one difference of arc tangents.
    const float correction = kPathGainSpeed / (kPathGainSpeed + speed) * e * kLateralGain;
    ai.Control.Steer = DivideBy(RunMath::AtanDifference(ai.m_Wheelbase * k, correction) - alpha, ai.m_PerMaxSteer);

    // The body's sideslip: its velocity across its heading.
    float beta = (ai.m_HeadingCosine * vy - ai.m_HeadingSine * vx) / (speed + kSideslipSpeedGuard);
    if (beta > kSideslipClamp)
        beta = kSideslipClamp;
    if (beta < -kSideslipClamp)
        beta = -kSideslipClamp;
    ai.Control.Steer += DivideBy(RunMath::Asin(beta), ai.m_PerMaxSteer);
    LimitSteerToFrontPeak(ai);

    DriverChooseGear(ai);
}

void DriverChooseGear(CAI& ai)
{
    const CRunDocument& doc = *ai.m_pDoc;
    const CTransmission& trans = doc.m_Transmission;
    const int g = trans.m_Gearbox.m_Gear;
    const int lo = trans.m_Gearbox.m_LowestGear;
    const int n = trans.m_Gearbox.m_NumGears;
    const float w = DivideBy(ai.m_BodyVel.x * trans.m_OverallRatio[g], trans.m_Layout.perShiftRadius);
    float limit = ai.m_Engine.redline;
    if (doc.m_CouplingType == 1) {
        const int r = NextRandom(ai.m_Random);
        if (ShiftAccuracyPerEvaluation(doc.m_ShiftAccuracy, ai.m_SimRate) < r * kPercentPerDraw) {
            const int r2 = NextRandom(ai.m_Random);
            limit += doc.m_ShiftError * (r2 * kRadPerSecPerDraw - kRadPerSecPerRpm);
        }
    }
    int next = g;
    if (g < n && kUpshiftShare * limit < w) {
        next = g + 1;
        if (g + 1 == n)
            next = n - 1;
    }
    if (g > lo && kDownshiftShare * limit > w / trans.m_OverallRatio[g] * trans.m_OverallRatio[g - 1])
        ai.Control.Gear = next - 1 > lo ? next - 1 : lo;
    else
        ai.Control.Gear = next;
}
