// The ideal gears calculator's search without its window: the ranges around the document's ratios, what
// it reads from the document, the shift sweeps, the separation of equal gears, the final-drive score
// against the race line's speed histogram, and the chart's gear lines.
#include "AI.h"
#include "CorvaneDoc.h"
#include "app/DocumentFixtures.h"
#include "FourSpeedCar.h"
#include "GearSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using dialogs_test::SetFourSpeedCar;

namespace {

const float kP = 4500.0f;      // peak-torque rpm
const float kR = 6650.0f;      // 0.95 x a 7000 rpm redline
const float kTire = 25.0f;     // in

// A search on single-value ranges (start = end) unless a test widens them.
GearSearchSetup SearchOn(int gears, const std::vector<float>& ratios, float finalDrive)
{
    GearSearchSetup s = {};
    for (int i = 0; i < gears; ++i)
        s.start[i] = s.end[i] = ratios[i];
    s.start[kFinalDriveIndex] = s.end[kFinalDriveIndex] = finalDrive;
    s.step = 0.1f;
    s.gearCount = gears;
    s.peakTorqueRpm = kP;
    s.shiftRpm = kR;
    s.tireDiameter = kTire;
    return s;
}

SpeedHistogram EmptyHistogram()
{
    SpeedHistogram h;
    BuildSpeedHistogram(nullptr, 0, h);
    return h;
}

// The values a sweep from start to end visits, summed in single precision as the search sums them.
std::vector<float> Sweep(float start, float end, float step)
{
    std::vector<float> values;
    for (float v = start; v <= end; v += step)
        values.push_back(v);
    return values;
}

std::vector<float> Best(const CGearSearch& search)
{
    return std::vector<float>(search.GetBest(), search.GetBest() + kIdealRatios);
}

}  // namespace

TEST(GearSearch, RangesLieOneEitherSideOfTheRatioWithinTheFieldsLimits)
{
    const struct {
        float ratio, start, end;
    } cases[] = {
        {3.2f, 2.2f, 4.2f}, {1.3f, 0.5f, 2.3f}, {9.5f, 8.5f, 9.99f}, {1.5f, 0.5f, 2.5f}, {8.99f, 7.99f, 9.99f},
        {0.5f, 0.5f, 1.5f},
    };
    for (const auto& c : cases) {
        float start = 0.0f, end = 0.0f;
        RatioRangeAround(c.ratio, &start, &end);
        EXPECT_FLOAT_EQ(c.start, start) << c.ratio;
        EXPECT_FLOAT_EQ(c.end, end) << c.ratio;
    }
}

TEST(GearSearch, AFourSpeedDocumentLeavesTheFieldsOfGearsFiveAndSixEmpty)
{
    CCorvaneDoc doc;
    SetFourSpeedCar(doc);  // 3.0, 2.0, 1.5, 1.0 on 3.5
    CIdealGearFields fields;
    fields.Reset(doc);
    const float starts[] = {2.0f, 1.0f, 0.5f, 0.5f};
    const float ends[] = {4.0f, 3.0f, 2.5f, 2.0f};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(fields.m_Start[i].IsValid()) << i;
        EXPECT_FLOAT_EQ(starts[i], fields.m_Start[i].GetValue()) << i;
        EXPECT_FLOAT_EQ(ends[i], fields.m_End[i].GetValue()) << i;
    }
    for (int i = 4; i < kIdealGears; ++i) {
        EXPECT_FALSE(fields.m_Start[i].IsValid()) << i;
        EXPECT_FALSE(fields.m_End[i].IsValid()) << i;
    }
    EXPECT_FLOAT_EQ(2.5f, fields.m_Start[kFinalDriveIndex].GetValue());
    EXPECT_FLOAT_EQ(4.5f, fields.m_End[kFinalDriveIndex].GetValue());
    EXPECT_FLOAT_EQ(0.1f, fields.m_Step.GetValue());
    EXPECT_STREQ("Differential End Ratio", fields.m_End[kFinalDriveIndex].GetName());
    EXPECT_STREQ("Gear #5 Start Ratio", fields.m_Start[4].GetName());

    // The fields hold ratios from 0.5 to 9.99 and steps from 0.01 to 1.
    EXPECT_FALSE(fields.m_Start[0].SetFromText("0.4", FALSE));
    EXPECT_FALSE(fields.m_End[0].SetFromText("10", FALSE));
    EXPECT_FALSE(fields.m_Step.SetFromText("0", FALSE));
    EXPECT_FALSE(fields.m_Step.SetFromText("1.5", FALSE));
    EXPECT_TRUE(fields.m_Step.SetFromText("0.01", FALSE));
}

TEST(GearSearch, ReadsTheDocumentsOwnRedlineAndTheTireItChecks)
{
    CCorvaneDoc doc;
    SetFourSpeedCar(doc);
    doc.m_Suspension.m_Tires[LF].m_Diameter = 24.0f;
    doc.m_RaceLine.Divs = 3;
    // The last run's engine revved elsewhere: the search does not look at it.
    g_AI.m_Engine.redline = 100.0f;
    GearSearchDocument read = ReadGearSearchDocument(doc);
    EXPECT_TRUE(read.usable);
    EXPECT_EQ(4, read.gearCount);
    EXPECT_FLOAT_EQ(6650.0f, read.shiftRpm);
    EXPECT_FLOAT_EQ(4500.0f, read.peakTorqueRpm);
    EXPECT_FLOAT_EQ(7500.0f, read.topRpm);
    EXPECT_FLOAT_EQ(24.0f, read.tireDiameter);

    // Each missing piece makes the search refuse to run.
    struct Case {
        const char* what;
        void (*spoil)(CCorvaneDoc&);
    } cases[] = {
        {"left-front tire without diameter", [](CCorvaneDoc& d) { d.m_Suspension.m_Tires[LF].m_Diameter = 0.0f; }},
        {"no race line", [](CCorvaneDoc& d) { d.m_RaceLine.Divs = 0; }},
        {"no power curve", [](CCorvaneDoc& d) { d.m_PowerCurve.Clear(); }},
    };
    for (const Case& c : cases) {
        CCorvaneDoc spoilt;
        SetFourSpeedCar(spoilt);
        spoilt.m_RaceLine.Divs = 3;
        c.spoil(spoilt);
        EXPECT_FALSE(ReadGearSearchDocument(spoilt).usable) << c.what;
    }
    CCorvaneDoc rearOnly;
    SetFourSpeedCar(rearOnly);
    rearOnly.m_RaceLine.Divs = 3;
    rearOnly.m_Suspension.m_Tires[LR].m_Diameter = 0.0f;
    EXPECT_TRUE(ReadGearSearchDocument(rearOnly).usable) << "the rear tire is not the one used";
}

TEST(GearSearch, TheRaceLineIsCalculatedWhenDueBeforeItsSpeedsAreCounted)
{
    CCorvaneDoc doc;
    ASSERT_TRUE(doc.ReadFile(FixturePath("crx84_loudon.cvn").c_str()));
    ASSERT_TRUE(doc.m_RaceLine.m_Dirty) << "an opened document's line is due";
    SpeedHistogram h;
    ReadRaceLineHistogram(doc, h);
    ASSERT_GT(doc.m_RaceLine.Divs, 0);
    EXPECT_FALSE(doc.m_RaceLine.m_Dirty);
    int counted = 0, below300 = 0;
    for (int c : h.counts)
        counted += c;
    for (int i = 0; i < doc.m_RaceLine.Divs; ++i)
        below300 += doc.m_RaceLine.tAchievedSpeed[i] < 300.0f ? 1 : 0;
    EXPECT_EQ(below300, counted);
    EXPECT_LT(h.first, h.last);
    GearSearchDocument read = ReadGearSearchDocument(doc);
    EXPECT_TRUE(read.usable);

    // The five-speed car's search on that line.
    CIdealGearFields fields;
    fields.Reset(doc);
    CGearSearch search(MakeGearSearchSetup(fields, read), h);
    search.Finish();
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(search.GetBest()[i], 0.0f) << i;
    EXPECT_EQ(0.0f, search.GetBest()[5]);
    EXPECT_GT(search.GetBest()[kFinalDriveIndex], 0.0f) << "the gears' speeds meet the line's speeds";

    // A line that is not due is taken as it is.
    doc.m_RaceLine.Divs = 2;
    doc.m_RaceLine.tAchievedSpeed[0] = doc.m_RaceLine.tAchievedSpeed[1] = 77.5f;
    ReadRaceLineHistogram(doc, h);
    EXPECT_EQ(2, h.counts[77]);
    EXPECT_EQ(77, h.first);
    EXPECT_EQ(77, h.last);
}

TEST(GearSearch, SecondGearLandsTheShiftNearestThePeakTorqueSpeed)
{
    // First gear 3.0: after a shift at 6650 rpm, second gear b gives 6650 b / 3; 2.0 gives 4433 (67 off).
    GearSearchSetup s = SearchOn(2, {3.0f, 1.5f}, 3.5f);
    s.end[1] = 2.5f;
    CGearSearch search(s, EmptyHistogram());
    search.Finish();
    EXPECT_FLOAT_EQ(3.0f, search.GetBest()[0]);
    EXPECT_NEAR(2.0f, search.GetBest()[1], 1e-5);
    EXPECT_EQ(0.0f, search.GetBest()[2]);
}

TEST(GearSearch, AGearWithNoCandidateWithinThePeakTorqueSpeedKeepsItsStart)
{
    // The target is 1000 rpm; every second gear leaves the engine above 3300 rpm, more than 1000 off.
    GearSearchSetup s = SearchOn(3, {3.0f, 1.5f, 1.0f}, 3.5f);
    s.end[1] = 2.5f;
    s.peakTorqueRpm = 1000.0f;
    CGearSearch search(s, EmptyHistogram());
    search.Finish();
    EXPECT_FLOAT_EQ(1.5f, search.GetBest()[1]);
    EXPECT_FLOAT_EQ(1.0f, search.GetBest()[2]);
}

TEST(GearSearch, FirstAndSecondGearAreSweptTogether)
{
    // A pair whose ratio b / a is 4500 / 6650 = 0.677 is ideal: 2.0 / 3.0 misses by 67 rpm, 2.7 / 4.0 by 11.
    GearSearchSetup s = SearchOn(2, {3.0f, 2.0f}, 3.5f);
    s.end[0] = 4.0f;
    s.end[1] = 2.7f;
    CGearSearch search(s, EmptyHistogram());
    search.Finish();
    const float a = search.GetBest()[0], b = search.GetBest()[1];
    EXPECT_LT(std::fabs(kR * b / a - kP), 12.0f) << a << " " << b;
}

TEST(GearSearch, HigherGearsAreSweptAgainstTheBestGearBelow)
{
    // Third and fourth gears each drop the engine from 6650 to nearest 4500 rpm after the gear below.
    GearSearchSetup s = SearchOn(4, {3.0f, 2.0f, 0.5f, 0.5f}, 3.5f);
    s.end[2] = 2.0f;
    s.end[3] = 2.0f;
    CGearSearch search(s, EmptyHistogram());
    search.Finish();
    const float* best = search.GetBest();
    EXPECT_NEAR(1.4f, best[2], 1e-5);  // 2.0 x 0.677 = 1.35: 1.4 gives 4655 rpm, 1.3 gives 4322
    EXPECT_NEAR(0.9f, best[3], 1e-5);  // 1.4 x 0.677 = 0.95: 0.9 gives 4275 (225 off), 1.0 4750 (250 off)
    EXPECT_EQ(0.0f, best[4]);
    EXPECT_EQ(0.0f, best[5]);
}

TEST(GearSearch, EqualGearsAreMovedApartAfterTheFourthGearAndAbove)
{
    const struct {
        const char* what;
        int gears;
        std::vector<float> ratios;
        std::vector<float> best;
    } cases[] = {
        // Third equal to second: no separation after third gear.
        {"third gear", 3, {3.0f, 2.0f, 2.0f}, {3.0f, 2.0f, 2.0f}},
        // Fourth equal to third: third goes up a step; being now at or below second, second goes up too.
        {"fourth gear", 4, {3.0f, 2.0f, 1.5f, 1.5f}, {3.0f, 2.1f, 1.6f, 1.5f}},
        // Third is then above second: the chain stops there.
        {"fourth gear above", 4, {3.0f, 1.5f, 1.5f, 1.5f}, {3.0f, 1.5f, 1.6f, 1.5f}},
        // Sixth equal to fifth: the chain runs down to second gear, never to first.
        {"sixth gear", 6, {3.0f, 2.5f, 2.0f, 1.5f, 1.0f, 1.0f}, {3.0f, 2.6f, 2.1f, 1.6f, 1.1f, 1.0f}},
        {"different gears", 4, {3.0f, 2.0f, 1.5f, 1.0f}, {3.0f, 2.0f, 1.5f, 1.0f}},
    };
    for (const auto& c : cases) {
        CGearSearch search(SearchOn(c.gears, c.ratios, 3.5f), EmptyHistogram());
        search.Finish();
        for (int i = 0; i < c.gears; ++i)
            EXPECT_NEAR(c.best[i], search.GetBest()[i], 1e-5) << c.what << " gear " << i + 1;
    }
}

TEST(GearSearch, TheFinalDriveScoresTheHistogramCountsAtEachGearsSpeed)
{
    // Gears 2.0 and 1.0; the histogram is filled where both gears run at the peak-torque speed on the
    // final drive that the sweep reaches as its sixth value.
    GearSearchSetup s = SearchOn(2, {2.0f, 1.0f}, 2.5f);
    s.end[kFinalDriveIndex] = 4.0f;
    const std::vector<float> finals = Sweep(2.5f, 4.0f, 0.1f);
    const float target = finals[5];
    std::vector<float> speeds;
    for (float gear : {2.0f, 1.0f})
        for (int n = 0; n < 3; ++n)
            speeds.push_back(std::trunc(CalcRoadSpeed(gear, target, kP, kTire)) + 0.5f);
    // A lone point elsewhere that a single gear hits on another final drive scores less.
    speeds.push_back(std::trunc(CalcRoadSpeed(2.0f, finals[1], kP, kTire)) + 0.5f);
    SpeedHistogram h;
    BuildSpeedHistogram(speeds.data(), static_cast<int>(speeds.size()), h);

    CGearSearch search(s, h);
    search.Finish();
    EXPECT_EQ(target, search.GetBest()[kFinalDriveIndex]);
}

TEST(GearSearch, TheFinalDriveStaysZeroWhenNoCandidateScores)
{
    GearSearchSetup s = SearchOn(4, {3.0f, 2.0f, 1.5f, 1.0f}, 2.5f);
    s.end[kFinalDriveIndex] = 4.5f;
    CGearSearch search(s, EmptyHistogram());
    search.Finish();
    EXPECT_EQ(0.0f, search.GetBest()[kFinalDriveIndex]);
    float points[12][2];
    EXPECT_EQ(0, GearLinePoints(search.GetBest(), 7500.0f, kTire, points)) << "no lines without a final drive";

    // Speeds of 300 ft/s and more have no bin: a histogram filled everywhere scores nothing for them.
    std::vector<float> everywhere;
    for (int v = 0; v < kSpeedBins; ++v)
        everywhere.push_back(static_cast<float>(v) + 0.5f);
    SpeedHistogram full;
    BuildSpeedHistogram(everywhere.data(), kSpeedBins, full);
    GearSearchSetup fast = SearchOn(2, {0.5f, 0.5f}, 0.5f);  // about 1960 ft/s at the peak-torque speed
    fast.end[kFinalDriveIndex] = 0.8f;
    CGearSearch fastSearch(fast, full);
    fastSearch.Finish();
    EXPECT_EQ(0.0f, fastSearch.GetBest()[kFinalDriveIndex]);
}

TEST(GearSearch, ThePlottedCandidatesFollowTheSearchAndItsLengthIsKnownBeforehand)
{
    GearSearchSetup s = SearchOn(4, {3.0f, 2.0f, 1.5f, 1.0f}, 3.5f);
    s.end[0] = 3.2f;
    s.end[1] = 2.3f;
    s.end[2] = 1.9f;
    s.end[3] = 1.15f;
    s.end[kFinalDriveIndex] = 3.75f;
    const size_t n1 = Sweep(3.0f, 3.2f, 0.1f).size(), n2 = Sweep(2.0f, 2.3f, 0.1f).size();
    const size_t n3 = Sweep(1.5f, 1.9f, 0.1f).size(), n4 = Sweep(1.0f, 1.15f, 0.1f).size();
    const size_t nf = Sweep(3.5f, 3.75f, 0.1f).size();
    ASSERT_EQ(3u, n1);
    ASSERT_EQ(2u, n4);
    CGearSearch search(s, EmptyHistogram());
    EXPECT_EQ(static_cast<long>(n1 * n2 + n3 + n4 + nf), search.CountCandidates());

    std::vector<std::vector<float>> tried;
    while (!search.IsDone()) {
        float ratios[kIdealRatios] = {-1, -1, -1, -1, -1, -1, -1};
        search.Step(ratios);
        tried.emplace_back(ratios, ratios + kIdealRatios);
    }
    ASSERT_EQ(static_cast<size_t>(search.CountCandidates()), tried.size());
    // The first pair comes with the starts of the later gears and of the final drive; no fifth or sixth.
    EXPECT_EQ((std::vector<float>{3.0f, 2.0f, 1.5f, 1.0f, 0.0f, 0.0f, 3.5f}), tried[0]);
    EXPECT_FLOAT_EQ(2.1f, tried[1][1]);
    EXPECT_FLOAT_EQ(3.0f, tried[1][0]);
    EXPECT_FLOAT_EQ(3.1f, tried[n2][0]);
    EXPECT_FLOAT_EQ(2.0f, tried[n2][1]);
    // Third gear's sweep carries the best pair.
    const std::vector<float> best = Best(search);
    const size_t third = n1 * n2;
    EXPECT_EQ(best[0], tried[third][0]);
    EXPECT_EQ(best[1], tried[third][1]);
    EXPECT_FLOAT_EQ(1.5f, tried[third][2]);
    EXPECT_FLOAT_EQ(1.0f, tried[third][3]);
    // The final drive's sweep carries all the best gears.
    for (int i = 0; i < kIdealGears; ++i)
        EXPECT_EQ(best[i], tried.back()[i]) << i;
    EXPECT_FLOAT_EQ(3.7f, tried.back()[kFinalDriveIndex]);

    float ignored[kIdealRatios] = {};
    search.Step(ignored);
    EXPECT_EQ(best, Best(search)) << "a finished search stays as it is";
}

TEST(GearSearch, ASingleGearSearchesOnlyTheFinalDrive)
{
    GearSearchSetup s = SearchOn(1, {3.0f}, 3.0f);
    s.end[0] = 4.0f;
    s.end[kFinalDriveIndex] = 3.5f;
    CGearSearch search(s, EmptyHistogram());
    EXPECT_EQ(static_cast<long>(Sweep(3.0f, 3.5f, 0.1f).size()), search.CountCandidates());
    search.Finish();
    EXPECT_FLOAT_EQ(3.0f, search.GetBest()[0]);
    EXPECT_EQ(0.0f, search.GetBest()[1]);
}

TEST(GearSearch, EmptyRangesAreSkipped)
{
    GearSearchSetup s = SearchOn(3, {3.0f, 2.0f, 1.5f}, 3.5f);
    s.end[1] = 1.0f;  // start above end: no pair at all
    s.end[2] = 1.0f;
    CGearSearch search(s, EmptyHistogram());
    EXPECT_EQ(1, search.CountCandidates());
    search.Finish();
    EXPECT_EQ((std::vector<float>{3.0f, 2.0f, 1.5f, 0.0f, 0.0f, 0.0f, 0.0f}), Best(search));
}

TEST(GearSearch, GearLinesRunFromTheOriginToEachGearsSpeed)
{
    const float ratios[kIdealRatios] = {3.0f, 2.0f, 1.0f, 0.0f, 0.0f, 0.0f, 3.5f};
    float points[12][2];
    ASSERT_EQ(6, GearLinePoints(ratios, 7500.0f, kTire, points));
    for (int gear = 0; gear < 3; ++gear) {
        EXPECT_FLOAT_EQ(CalcRoadSpeed(ratios[gear], 3.5f, 7500.0f, kTire), points[2 * gear][0]) << gear;
        EXPECT_FLOAT_EQ(7500.0f, points[2 * gear][1]);
        EXPECT_EQ(0.0f, points[2 * gear + 1][0]);
        EXPECT_EQ(0.0f, points[2 * gear + 1][1]);
    }
    // First gear at 7500 rpm on 25 in tires: 7500 x 2 pi / 60 x 25 / 24 / 10.5 = 77.9 ft/s.
    EXPECT_NEAR(77.9, points[0][0], 0.05);

    const float noTire[kIdealRatios] = {3.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.5f};
    EXPECT_EQ(4, GearLinePoints(noTire, 7500.0f, 0.0f, points)) << "a zero tire gives speeds of 0";
    const float sixGears[kIdealRatios] = {3.0f, 2.5f, 2.0f, 1.5f, 1.2f, 1.0f, 3.5f};
    EXPECT_EQ(12, GearLinePoints(sixGears, 7500.0f, kTire, points));
}
