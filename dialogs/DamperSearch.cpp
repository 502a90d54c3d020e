// The ideal damper calculator's step test and ranking.
#include "DamperSearch.h"

#include "Corners.h"
#include "Suspension.h"

#include <cmath>

namespace {

// A settled corner is this near its rest position and this slow.
const float kSettledPosition = 0.25f;  // in
const float kSettledVelocity = 1.0f;   // ft/s
// The maximum travel given to the test corner.
const float kTestTravel = 20.0f;       // in
// The time of an empty ranking place; any faster settle time ranks ahead of it.
const float kUnrankedTime = 1000.0f;   // s

bool IsSettled(const float* sample)
{
    return std::fabs(sample[0]) < kSettledPosition && std::fabs(sample[1]) < kSettledVelocity;
}

}  // namespace

// Only the LF corner of a default suspension is set up and run. The samples are read as
// interleaved position and velocity pairs, so the buffer must hold 2 x kDamperTestSamples floats.
int RunDamperStepTest(int row, float springRate, float* samples)
{
    CSuspension suspension;
    ApplyDamperCatalogEntry(suspension, LF, row);
    suspension.m_Spring[LF].m_Rate = springRate;
    CGeometry& geometry = suspension.m_Geometry[LF];
    geometry.m_SpringBellcrank = geometry.m_DamperBellcrank = 1.0f;
    geometry.m_SpringD1 = geometry.m_SpringD2 = 1.0f;
    geometry.m_DamperD1 = geometry.m_DamperD2 = 1.0f;
    geometry.m_MaxTravel = kTestTravel;
    suspension.RunStepResponse(LF, samples, kDamperTestSamples);

    // Sample 0 is never tested. The result is the first settled sample from 1 on, or
    // kDamperTestSamples when none settles.
    int i = 1;
    while (i < kDamperTestSamples && !IsSettled(samples + 2 * i))
        ++i;
    return i;
}

float SettleTime(int settledSample)
{
    return static_cast<float>(settledSample) * kDamperTestInterval;
}

int LastShownSample(int settledSample)
{
    // Clamps to 1 through kDamperTestSamples - 1, so an unsettled test shows its last sample.
    if (settledSample < 1)
        return 1;
    return settledSample < kDamperTestSamples ? settledSample : kDamperTestSamples - 1;
}

// All times start at 0, so Reset must run before Insert can rank any non-negative time.
CDamperRanking::CDamperRanking() : m_Time{}, m_Row{} {}

void CDamperRanking::Reset()
{
    for (int i = 0; i < kBestDampers; ++i) {
        m_Time[i] = kUnrankedTime;
        m_Row[i] = 0;
    }
}

void CDamperRanking::Insert(float time, int row)
{
    int place = 0;
    // The strict comparison puts a tie after the existing entries. Example: inserting 0.8 into
    // 0.5, 0.8, 1000 places it third; the entries below shift down, and the last one is dropped.
    while (place < kBestDampers && !(time < m_Time[place]))
        ++place;
    if (place == kBestDampers)
        return;
    for (int i = kBestDampers - 1; i > place; --i) {
        m_Time[i] = m_Time[i - 1];
        m_Row[i] = m_Row[i - 1];
    }
    m_Time[place] = time;
    m_Row[place] = row;
}
