// The ideal gears calculator's search.
#include "GearSearch.h"

#include "Corners.h"
#include "CorvaneDoc.h"
#include "RaceLineCar.h"

#include <cmath>

namespace {

// Ratio fields run from 0.5 to 9.99 and the step from 0.01 to 1; each start range is the current
// ratio plus or minus 1.
const float kLowestRatio = 0.5f;
const float kHighestRatio = 9.99f;
const float kRangeHalfWidth = 1.0f;
const float kSmallestStep = 0.01f;
const float kLargestStep = 1.0f;
const float kDefaultStep = 0.1f;

// The field names are indexed like m_Start and m_End: the six gears, then the differential.
const char* const kStartNames[kIdealRatios] = {
    "Gear #1 Start Ratio", "Gear #2 Start Ratio", "Gear #3 Start Ratio",     "Gear #4 Start Ratio",
    "Gear #5 Start Ratio", "Gear #6 Start Ratio", "Differential Start Ratio"};
const char* const kEndNames[kIdealRatios] = {
    "Gear #1 End Ratio", "Gear #2 End Ratio", "Gear #3 End Ratio",     "Gear #4 End Ratio",
    "Gear #5 End Ratio", "Gear #6 End Ratio", "Differential End Ratio"};

// The number of values a sweep from start while not above end takes, the value growing by single-precision
// additions of the step as the search's own loops do.
long SweepLength(float start, float end, float step)
{
    long n = 0;
    // Accumulated float rounding can carry a value just past end or keep it just under it, so the
    // count can differ from (end - start) / step + 1; a start above end gives 0.
    for (float value = start; value <= end; value += step)
        ++n;
    return n;
}

int ClampGearCount(int count)
{
    // For example 0 becomes 1, and any count above kIdealGears becomes kIdealGears.
    return count < 1 ? 1 : (count > kIdealGears ? kIdealGears : count);
}

}  // namespace

GearSearchDocument ReadGearSearchDocument(const CCorvaneDoc& doc)
{
    GearSearchDocument out = {};
    const CTransmission& transmission = doc.m_Transmission;
    out.gearCount = ClampGearCount(transmission.m_NumGears.IsValid() ? transmission.m_NumGears.GetValue() : 1);
    out.tireDiameter = doc.m_Suspension.m_Tires[LF].m_Diameter;
    // Shifts are taken at kSearchShiftShare of the redline; without a valid redline the shift
    // speed is 0.
    out.shiftRpm = doc.m_RedlineRPM.IsValid() ? kSearchShiftShare * doc.m_RedlineRPM.GetValue() : 0.0f;

    short code = 0;
    const bool curveValid = doc.m_PowerCurve.Validate(&code) != FALSE;
    float rpm = 0.0f, torque = 0.0f;
    if (curveValid) {
        // The top and peak speeds come only from a curve that validates; a failed peak search
        // leaves peakTorqueRpm at 0 from the zeroed struct, which makes the document unusable.
        out.topRpm = doc.m_PowerCurve.GetMaxRPM();
        if (doc.m_PowerCurve.FindPeakTorque(&rpm, &torque))
            out.peakTorqueRpm = rpm;
    }
    out.usable = curveValid && out.peakTorqueRpm > 0.0f && out.tireDiameter != 0.0f &&
                 std::isfinite(out.tireDiameter) && doc.m_RaceLine.Divs > 0;
    return out;
}

void ReadRaceLineHistogram(CCorvaneDoc& doc, SpeedHistogram& out)
{
    CRaceLine& line = doc.m_RaceLine;
    // The race line is recalculated only when dirty, with a car built from the document's parts,
    // so the histogram reads current speeds.
    if (line.m_Dirty)
        line.Calculate(&doc.m_Track,
                       RaceLineCarFromComponents(doc.m_Vehicle, doc.m_Suspension, doc.m_PowerCurve, doc.m_Weather));
    BuildSpeedHistogram(line.tAchievedSpeed, line.Divs, out);
}

// For example 3.55 gives 2.55 to 4.55, and 0.8 gives 0.5 to 1.8.
void RatioRangeAround(float ratio, float* start, float* end)
{
    *start = ratio - kRangeHalfWidth > kLowestRatio ? ratio - kRangeHalfWidth : kLowestRatio;
    *end = ratio + kRangeHalfWidth < kHighestRatio ? ratio + kRangeHalfWidth : kHighestRatio;
}

CIdealGearFields::CIdealGearFields()
    : m_Step("Step increment", UNIT_RATIO, kSmallestStep, kLargestStep, UNIT_RATIO, 1.0f)
{
    for (int i = 0; i < kIdealRatios; ++i) {
        m_Start[i].SetUp(kStartNames[i], UNIT_RATIO, kLowestRatio, kHighestRatio, UNIT_RATIO, 1.0f);
        m_End[i].SetUp(kEndNames[i], UNIT_RATIO, kLowestRatio, kHighestRatio, UNIT_RATIO, 1.0f);
    }
}

void CIdealGearFields::Reset(const CCorvaneDoc& doc)
{
    // Everything is invalidated first, so fields for gears beyond the count stay empty after the
    // refill.
    for (int i = 0; i < kIdealRatios; ++i) {
        m_Start[i].Invalidate();
        m_End[i].Invalidate();
    }
    m_Step.Invalidate();

    const CTransmission& transmission = doc.m_Transmission;
    const int count = ClampGearCount(transmission.m_NumGears.IsValid() ? transmission.m_NumGears.GetValue() : 1);
    float start = 0.0f, end = 0.0f;
    for (int i = 0; i < kIdealRatios; ++i) {
        // Gears at or above the count are skipped, but the final drive is always filled in.
        if (i >= count && i != kFinalDriveIndex)
            continue;
        const CSimSpecFloat& ratio = i == kFinalDriveIndex ? transmission.m_AxleRatio : transmission.m_GearRatio[i];
        RatioRangeAround(ratio.GetValue(), &start, &end);
        m_Start[i].SetValue(start);
        m_End[i].SetValue(end);
    }
    m_Step.SetValue(kDefaultStep);
}

GearSearchSetup MakeGearSearchSetup(const CIdealGearFields& fields, const GearSearchDocument& doc)
{
    GearSearchSetup setup = {};
    for (int i = 0; i < kIdealRatios; ++i) {
        // An empty field becomes a 0 bound.
        setup.start[i] = fields.m_Start[i].IsValid() ? fields.m_Start[i].GetValue() : 0.0f;
        setup.end[i] = fields.m_End[i].IsValid() ? fields.m_End[i].GetValue() : 0.0f;
    }
    setup.step = fields.m_Step.IsValid() ? fields.m_Step.GetValue() : kDefaultStep;
    setup.gearCount = ClampGearCount(doc.gearCount);
    setup.peakTorqueRpm = doc.peakTorqueRpm;
    setup.shiftRpm = doc.shiftRpm;
    setup.tireDiameter = doc.tireDiameter;
    return setup;
}

CGearSearch::CGearSearch(const GearSearchSetup& setup, const SpeedHistogram& histogram)
    : m_Setup(setup), m_Histogram(histogram), m_Phase(PHASE_PAIRS), m_Gear(0), m_Outer(0.0f), m_Inner(0.0f),
      m_Tolerance(0.0f), m_BestScore(0), m_Best{}
{
    // A step the fields cannot hold would never end the sweeps.
    if (!(m_Setup.step >= kSmallestStep))
        m_Setup.step = kSmallestStep;
    m_Setup.gearCount = ClampGearCount(m_Setup.gearCount);
    // Every used gear's best starts at its start ratio, which stands whenever no candidate beats
    // the tolerance.
    for (int i = 0; i < m_Setup.gearCount; ++i)
        m_Best[i] = m_Setup.start[i];

    // One gear has no shift to place: the final drive alone is searched.
    if (m_Setup.gearCount < 2) {
        BeginFinal();
        return;
    }
    // A first and second gear pair is kept only when its shift error is below the peak-torque
    // engine speed.
    m_Tolerance = m_Setup.peakTorqueRpm;
    m_Outer = m_Setup.start[0];
    m_Inner = m_Setup.start[1];
    // An empty range for either gear skips the pair phase.
    if (!(m_Outer <= m_Setup.end[0] && m_Inner <= m_Setup.end[1]))
        BeginGear(2);
}

long CGearSearch::CountCandidates() const
{
    const GearSearchSetup& s = m_Setup;
    // The count follows the phases: the final-drive sweep, plus the product of the first two
    // gears' sweeps, plus one sweep for each later gear.
    long total = SweepLength(s.start[kFinalDriveIndex], s.end[kFinalDriveIndex], s.step);
    if (s.gearCount < 2)
        return total;
    total += SweepLength(s.start[0], s.end[0], s.step) * SweepLength(s.start[1], s.end[1], s.step);
    for (int gear = 2; gear < s.gearCount; ++gear)
        total += SweepLength(s.start[gear], s.end[gear], s.step);
    return total;
}

void CGearSearch::Step(float tried[kIdealRatios])
{
    switch (m_Phase) {
    case PHASE_PAIRS:
        StepPairs(tried);
        break;
    case PHASE_GEAR:
        StepGear(tried);
        break;
    case PHASE_FINAL:
        StepFinal(tried);
        break;
    case PHASE_DONE:
        break;
    }
}

void CGearSearch::Finish()
{
    // Finish discards each tried set and keeps only the best values.
    float tried[kIdealRatios];
    while (!IsDone())
        Step(tried);
}

void CGearSearch::FillLaterStarts(float ratios[kIdealRatios], int gear) const
{
    for (int i = gear; i < kIdealGears; ++i)
        ratios[i] = i < m_Setup.gearCount ? m_Setup.start[i] : 0.0f;
    ratios[kFinalDriveIndex] = m_Setup.start[kFinalDriveIndex];
}

// Worked example: shifting at 5400 rpm from 2.0 to 1.5 lands at 5400 × 1.5 / 2.0 = 4050 rpm; with
// the peak at 4200 rpm the error is 150.
float CGearSearch::ShiftError(float lower, float higher) const
{
    // A zero, negative or NaN lower ratio scores infinity, which never beats the tolerance.
    if (!(lower > 0.0f))
        return INFINITY;
    // Engine speed after shifting at R from the lower gear to the higher: R x higher / lower, rpm.
    return std::fabs(m_Setup.shiftRpm * higher / lower - m_Setup.peakTorqueRpm);
}

int CGearSearch::FinalDriveScore(float finalDrive) const
{
    int score = 0;
    for (int i = 0; i < kIdealGears; ++i) {
        if (m_Best[i] == 0.0f)
            continue;
        const float speed = CalcRoadSpeed(m_Best[i], finalDrive, m_Setup.peakTorqueRpm, m_Setup.tireDiameter);
        // Each used gear adds the histogram count at its road speed at peak torque, truncated to a
        // whole number; gears with a best of 0 add nothing.
        score += CountAtSpeed(m_Histogram, std::trunc(speed));
    }
    return score;
}

void CGearSearch::StepPairs(float tried[kIdealRatios])
{
    const float a = m_Outer, b = m_Inner;
    tried[0] = a;
    tried[1] = b;
    FillLaterStarts(tried, 2);
    const float error = ShiftError(a, b);
    // The comparison is strict, so among pairs with equal error the first one tried is kept.
    if (error < m_Tolerance) {
        m_Tolerance = error;
        m_Best[0] = a;
        m_Best[1] = b;
    }
    m_Inner += m_Setup.step;
    // The second gear sweeps fastest; when it passes its end it wraps to its start and the first
    // gear advances one step.
    if (m_Inner > m_Setup.end[1]) {
        m_Inner = m_Setup.start[1];
        m_Outer += m_Setup.step;
        if (m_Outer > m_Setup.end[0])
            BeginGear(2);
    }
}

void CGearSearch::BeginGear(int gear)
{
    // Once the gear count is reached, control goes on to the final-drive sweep.
    if (gear >= m_Setup.gearCount) {
        BeginFinal();
        return;
    }
    m_Phase = PHASE_GEAR;
    m_Gear = gear;
    m_Tolerance = m_Setup.peakTorqueRpm;
    m_Inner = m_Setup.start[gear];
    // A gear with an empty range keeps its start ratio and passes at once to the next gear,
    // recursively.
    if (!(m_Inner <= m_Setup.end[gear])) {
        Separate(gear);
        BeginGear(gear + 1);
    }
}

void CGearSearch::StepGear(float tried[kIdealRatios])
{
    const int gear = m_Gear;
    const float c = m_Inner;
    for (int i = 0; i < gear; ++i)
        tried[i] = m_Best[i];
    tried[gear] = c;
    FillLaterStarts(tried, gear + 1);
    // Each later gear is matched against the best ratio already chosen for the gear below it.
    const float error = ShiftError(m_Best[gear - 1], c);
    if (error < m_Tolerance) {
        m_Tolerance = error;
        m_Best[gear] = c;
    }
    m_Inner += m_Setup.step;
    if (m_Inner > m_Setup.end[gear]) {
        Separate(gear);
        BeginGear(gear + 1);
    }
}

void CGearSearch::Separate(int gear)
{
    // Fourth gear and above only; the chain reaches down to second gear.
    if (gear < 3)
        return;
    if (m_Best[gear] != m_Best[gear - 1])
        return;
    // Example with step 0.1: fourth and third gear both best at 1.2 makes third 1.3; if second is
    // 1.3, it becomes 1.4; first gear is never moved.
    m_Best[gear - 1] += m_Setup.step;
    for (int k = gear - 1; k - 1 >= 1; --k) {
        if (!(m_Best[k] <= m_Best[k - 1]))
            return;
        m_Best[k - 1] += m_Setup.step;
    }
}

void CGearSearch::BeginFinal()
{
    m_Phase = PHASE_FINAL;
    // Best score 0 and best final drive 0 mean a ratio is kept only when it scores above 0;
    // otherwise the final drive stays 0.
    m_BestScore = 0;
    m_Best[kFinalDriveIndex] = 0.0f;
    m_Inner = m_Setup.start[kFinalDriveIndex];
    if (!(m_Inner <= m_Setup.end[kFinalDriveIndex]))
        m_Phase = PHASE_DONE;
}

void CGearSearch::StepFinal(float tried[kIdealRatios])
{
    const float f = m_Inner;
    for (int i = 0; i < kIdealGears; ++i)
        tried[i] = m_Best[i];
    tried[kFinalDriveIndex] = f;
    const int score = FinalDriveScore(f);
    // The comparison is strict, so a tie keeps the lower ratio that was tried first.
    if (score > m_BestScore) {
        m_BestScore = score;
        m_Best[kFinalDriveIndex] = f;
    }
    m_Inner += m_Setup.step;
    if (m_Inner > m_Setup.end[kFinalDriveIndex])
        m_Phase = PHASE_DONE;
}

int GearLinePoints(const float ratios[kIdealRatios], float rpm, float tireDiameter, float points[][2])
{
    int count = 0;
    for (int i = 0; i < kIdealGears; ++i) {
        // Gears with ratio 0 and speeds that are not finite add no points.
        if (ratios[i] == 0.0f)
            continue;
        const float speed = CalcRoadSpeed(ratios[i], ratios[kFinalDriveIndex], rpm, tireDiameter);
        if (!std::isfinite(speed))
            continue;
        points[count][0] = speed;
        points[count][1] = rpm;
        // Each gear adds its (speed, rpm) point followed by a (0, 0) point, so `points` needs two
        // rows per gear; four usable gears return 8.
        points[count + 1][0] = points[count + 1][1] = 0.0f;
        count += 2;
    }
    return count;
}
