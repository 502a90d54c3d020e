// The ideal gears calculator's search, without a window. Each gear ratio is swept against the one before
// it so that a shift at 95 % of the redline drops the engine as near its peak-torque speed as the range
// allows; then the final drive is swept so that the road speeds of the gears at the peak-torque speed fall
// where the race line's speed histogram is fullest. The search runs one candidate at a time, so that a
// window can draw each candidate and answer its messages in between.
#pragma once

#include "SimSpec.h"
#include "SpeedHistogram.h"

class CCorvaneDoc;

// Gears 1 to 6, then the final drive.
const int kIdealRatios = 7;
const int kFinalDriveIndex = 6;
const int kIdealGears = 6;

// Shifts in the search happen at this share of the redline.
const float kSearchShiftShare = 0.95f;

// What the search and its chart take from the document.
struct GearSearchDocument {
    bool usable;          // the power curve validates, the tire has a diameter and the race line has points
    int gearCount;        // 1..6
    float peakTorqueRpm;  // the engine speed the shifts aim at
    float shiftRpm;       // 0.95 x the document's own redline
    float topRpm;         // the power curve's largest rpm; 0 when the curve does not validate
    float tireDiameter;   // the left-front tire's static diameter, in; the tire checked is the tire used
};

GearSearchDocument ReadGearSearchDocument(const CCorvaneDoc& doc);

// The histogram of the speeds along the document's race line. A line marked for recalculation is
// calculated first from the document's own car and track, as the track view does before drawing it, so
// that the histogram does not depend on which windows happen to be open.
void ReadRaceLineHistogram(CCorvaneDoc& doc, SpeedHistogram& out);

// The fifteen fields of the calculator: start and end ratio of each gear and of the final drive, and the
// step. Gears above the gearbox's count hold no value.
class CIdealGearFields {
public:
    CIdealGearFields();

    // Around the document's ratios: start r - 1 (at least 0.5), end r + 1 (at most 9.99), step 0.1.
    void Reset(const CCorvaneDoc& doc);

    CSimSpecFloat m_Start[kIdealRatios];
    CSimSpecFloat m_End[kIdealRatios];
    CSimSpecFloat m_Step;
};

// The start and end of a ratio range around r.
void RatioRangeAround(float ratio, float* start, float* end);

struct GearSearchSetup {
    float start[kIdealRatios];
    float end[kIdealRatios];
    float step;
    int gearCount;
    float peakTorqueRpm;
    float shiftRpm;
    float tireDiameter;
};

GearSearchSetup MakeGearSearchSetup(const CIdealGearFields& fields, const GearSearchDocument& doc);

class CGearSearch {
public:
    // The histogram is copied.
    CGearSearch(const GearSearchSetup& setup, const SpeedHistogram& histogram);

    bool IsDone() const { return m_Phase == PHASE_DONE; }
    // Tries the next candidate and gives the ratios it tried (gears 1 to 6 and the final drive, 0 for a
    // gear the gearbox does not have). Nothing happens once the search is done.
    void Step(float tried[kIdealRatios]);
    // Runs the search to its end.
    void Finish();
    // The ratios found so far: gears 1 to 6 (0 above the gear count) and the final drive (0 until a
    // final drive has put a gear's speed into a filled bin).
    const float* GetBest() const { return m_Best; }
    // The number of candidates the whole search tries.
    long CountCandidates() const;

private:
    enum Phase { PHASE_PAIRS, PHASE_GEAR, PHASE_FINAL, PHASE_DONE };

    // The starts of the gears from `gear` (0-based) on, or 0 above the count, and the final drive's start.
    void FillLaterStarts(float ratios[kIdealRatios], int gear) const;
    // Distance of the engine speed after a shift from `lower` to `higher` from the peak-torque speed.
    float ShiftError(float lower, float higher) const;
    // The sum of the histogram counts at the gears' speeds at the peak-torque rpm.
    int FinalDriveScore(float finalDrive) const;
    void StepPairs(float tried[kIdealRatios]);
    void StepGear(float tried[kIdealRatios]);
    void StepFinal(float tried[kIdealRatios]);
    void BeginGear(int gear);
    void BeginFinal();
    // After gear `gear` (0-based index 3..5) was swept: gears that came out equal are moved apart.
    void Separate(int gear);

    GearSearchSetup m_Setup;
    SpeedHistogram m_Histogram;
    Phase m_Phase;
    int m_Gear;         // 0-based gear being swept in PHASE_GEAR
    float m_Outer;      // first gear in PHASE_PAIRS
    float m_Inner;      // second gear in PHASE_PAIRS, the swept gear or the final drive otherwise
    float m_Tolerance;  // rpm
    int m_BestScore;
    float m_Best[kIdealRatios];
};

// The chart's gear lines: for each gear with a ratio, the road speed in ft/s at `rpm` on the final drive,
// as the point (speed, rpm) followed by the origin. `points` holds 2 x 6 (x, y) pairs, written from
// points[0] on; returns how many pairs were written. A gear whose speed is not finite (no final drive, no
// tire) draws no line.
int GearLinePoints(const float ratios[kIdealRatios], float rpm, float tireDiameter, float points[][2]);
