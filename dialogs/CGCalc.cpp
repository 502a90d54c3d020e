// The centre of gravity from scale readings.
#include "CGCalc.h"

#include "Vehicle.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// NaN marks a value that cannot be computed; it passes through the arithmetic below unchanged, and
// FormatResultLine prints "***" for it.
const float kNoValue = std::numeric_limits<float>::quiet_NaN();
const float kPercent = 100.0f;

// Reads a copy converted to US units, so the parameter itself keeps the units it shows; a
// parameter that is not valid gives NaN.
float EnglishValue(const CSimSpecFloat& param)
{
    if (!param.IsValid())
        return kNoValue;
    CSimSpecFloat english(param);
    english.ToEnglish();
    return english.GetValue();
}

// The range is checked in US units because every value here is in US units; NaN and infinities
// never fit, since isfinite is tested before IsInRange.
bool FitsEnglish(const CSimSpecFloat& param, float value)
{
    CSimSpecFloat english(param);
    english.ToEnglish();
    return std::isfinite(value) && english.IsInRange(value);
}

// Notes whether the parameter shows US units, sets the value as a US-unit value, then puts the
// shown units back, so only the value changes.
void StoreEnglish(CSimSpecFloat& param, float value)
{
    const BOOL english = param.IsEnglish();
    param.SetValueInUnits(value, TRUE);
    param.SetUnits(english);
}

// sqrt(L^2 - J^2): the horizontal wheelbase of the tilted car, in; NaN unless 0 < J < L.
float TiltedWheelbase(float jackHeight, float wheelbase)
{
    // The negated comparisons also reject a NaN jack height or wheelbase. Example: J = 24, L = 100
    // gives sqrt(10000 - 576) = 97.08.
    if (!(jackHeight > 0.0f) || !(jackHeight < wheelbase))
        return kNoValue;
    return std::sqrt(wheelbase * wheelbase - jackHeight * jackHeight);
}

}  // namespace

// The same left percentage is applied to both axles, and each right corner is the remainder, so
// the corners add back up to the total. Example: 3000 lb, 50 % left, 52 % front gives front 1560,
// rear 1440, and corners 780, 780, 720, 720.
CornerWeights DistributeWeights(float total, float latPercent, float longPercent)
{
    const float front = total * longPercent * 0.01f;
    const float rear = total - front;
    CornerWeights corners;
    corners.lf = front * latPercent * 0.01f;
    corners.rf = front - corners.lf;
    corners.lr = rear * latPercent * 0.01f;
    corners.rr = rear - corners.lr;
    return corners;
}

void ComputeTotals(const CornerWeights& corners, CGResults* results)
{
    const float total = corners.lf + corners.rf + corners.lr + corners.rr;
    // A NaN corner makes the total NaN, which also fails this test.
    if (!(total > 0.0f)) {
        results->totalWeight = results->longPercent = results->latPercent = kNoValue;
        return;
    }
    results->totalWeight = total;
    // Example: corners 780, 780, 720, 720 give 3000 lb, 52 % front, 50 % left.
    results->longPercent = (corners.lf + corners.rf) / total * kPercent;
    results->latPercent = (corners.lf + corners.lr) / total * kPercent;
}

float ComputeCGHeight(float axleWeight, float jackedWeight, float jackHeight, float wheelbase, float totalWeight)
{
    // A jack height outside 0 < J < L makes `tilted` NaN, and the NaN carries into the result.
    // Example: static 1560, jacked 1600, J 24, L 100, W 3000 gives 40 x 97.08 x 100 / 72000 = 5.39
    // in.
    const float tilted = TiltedWheelbase(jackHeight, wheelbase);
    if (!(totalWeight > 0.0f))
        return kNoValue;
    return (jackedWeight - axleWeight) * tilted * wheelbase / (totalWeight * jackHeight);
}

JackedWeights ComputeJackedWeights(const CornerWeights& corners, float cgHeight, float wheelbase, float jackHeight)
{
    // Each returned weight belongs to a separate weighing, so the same transfer is added to both
    // axles. Example: h 5.39, W 3000, J 24, L 100 moves about 40 lb, giving 1600 and 1480.
    const float front = corners.lf + corners.rf;
    const float rear = corners.lr + corners.rr;
    // Weight moved onto the axle left on the scales: W x h x J / (sqrt(L^2 - J^2) x L), lb.
    const float moved = (front + rear) * cgHeight * jackHeight / (TiltedWheelbase(jackHeight, wheelbase) * wheelbase);
    return JackedWeights{front + moved, rear + moved};
}

// The initialiser order follows CGResults: total weight, front %, left %, height.
CGResults ReadVehicleCG(const CVehicle& vehicle)
{
    return CGResults{EnglishValue(vehicle.m_Weight), EnglishValue(vehicle.m_LongCG), EnglishValue(vehicle.m_LatCG),
                     EnglishValue(vehicle.m_CGHeight)};
}

float ReadWheelbase(const CVehicle& vehicle) { return EnglishValue(vehicle.m_Wheelbase); }

// All four values are checked before any is stored, so a failed store leaves the vehicle
// unchanged; the weight is checked first, so it gets 43 even when a CG value also fails.
bool StoreVehicleCG(CVehicle& vehicle, const CGResults& results, ErrorCode* code)
{
    if (!FitsEnglish(vehicle.m_Weight, results.totalWeight)) {
        *code = 43;
        return false;
    }
    if (!FitsEnglish(vehicle.m_LongCG, results.longPercent) || !FitsEnglish(vehicle.m_LatCG, results.latPercent) ||
        !FitsEnglish(vehicle.m_CGHeight, results.height)) {
        *code = 42;
        return false;
    }
    StoreEnglish(vehicle.m_Weight, results.totalWeight);
    StoreEnglish(vehicle.m_LongCG, results.longPercent);
    StoreEnglish(vehicle.m_LatCG, results.latPercent);
    StoreEnglish(vehicle.m_CGHeight, results.height);
    return true;
}

std::string FormatResultLine(const char* label, float value, const char* unit)
{
    // The buffer keeps "***" unless the value is finite; 5.393 becomes " 5.39".
    char number[32] = "***";
    if (std::isfinite(value))
        std::snprintf(number, sizeof number, "%5.2f", value);
    return std::string(label) + "  " + number + " " + unit;
}
