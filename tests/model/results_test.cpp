// The results store: its arrays and channel ids, when a sample is recorded during a run, replays that
// rewrite samples, and the closing of the timed lap.
#include "Results.h"

#include "shell/Assert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const CResultsSampling kEvery10ms{1, 0.01f, 0, 1.0f};
const CResultsSampling kEveryFoot{0, 0.01f, 1, 1.0f};
const CResultsSampling kBothModes{1, 0.01f, 1, 1.0f};
const float kStep1000Hz = 1.0f / 1000.0f;

// A sample whose every value tells which sample it is: channel id k holds 1000 x k + tag.
CResultSample TaggedSample(float tag)
{
    CResultSample sample{};
    sample.position = CVector3(tag, tag + 0.5f, tag + 0.25f);
    sample.angles = CVector3(-tag, -tag - 0.5f, -tag - 0.25f);
    sample.division = int(tag);
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        sample.Channel(id) = 1000.0f * id + tag;
    return sample;
}

// Runs `steps` physics steps of `timeStep`, each driving `stride` ft further, and returns the step
// numbers (from 1) at which a sample was recorded; sample values are tagged with tagOffset + the step.
std::vector<int> RecordedSteps(CResults& results, const CResultsSampling& options, int steps, float timeStep,
                               float stride, float tagOffset = 0.0f)
{
    std::vector<int> recorded;
    float distance = 0.0f;
    for (int step = 1; step <= steps; ++step) {
        distance += stride;
        results.AddSample(options, timeStep, distance, [&](CResultSample& sample) {
            sample = TaggedSample(tagOffset + float(step));
            recorded.push_back(step);
        });
    }
    return recorded;
}

std::vector<float> Channel(const CResults& results, int id, int n)
{
    const float* values = results.GetChannel(id);
    return std::vector<float>(values, values + n);
}

void ExpectEmpty(const CResults& results)
{
    EXPECT_FALSE(results.IsAllocated());
    EXPECT_EQ(0, results.GetCapacity());
    EXPECT_EQ(0, results.count);
    EXPECT_EQ(0, results.RunTime);
    EXPECT_EQ(0.0f, results.LapSummary.lapTime);
    EXPECT_EQ(0.0f, results.LapSummary.topEngineSpeed);
    for (float time : results.TimeInGear)
        EXPECT_EQ(0.0f, time);
    for (const CSegmentData& segment : results.SegmentData) {
        EXPECT_EQ(0.0f, segment.time);
        EXPECT_EQ(0, segment.exitRPM);
    }
    EXPECT_EQ(nullptr, results.GetChannel(CHANNEL_SPEED));
    EXPECT_EQ(nullptr, results.GetPositions());
}

}  // namespace

TEST(Results, NewStoreIsEmptyAndRecordsNothing)
{
    CResults results;
    ExpectEmpty(results);
    EXPECT_TRUE(RecordedSteps(results, kEvery10ms, 100, kStep1000Hz, 0.1f).empty());
    EXPECT_EQ(0, results.GetSampleIndex());
}

TEST(Results, EveryChannelIdReachesItsOwnArray)
{
    CResults results;
    ASSERT_TRUE(results.Allocate(3));
    for (int i = 0; i < 3; ++i)
        results.StoreSample(TaggedSample(float(i)));
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(1000.0f * id + i, results.GetChannel(id)[i]) << "channel " << id << " sample " << i;
    EXPECT_EQ(CVector3(2.0f, 2.5f, 2.25f), results.GetPositions()[2]);
    EXPECT_EQ(CVector3(-1.0f, -1.5f, -1.25f), results.GetAngles()[1]);
    EXPECT_EQ(2, results.GetDivisions()[2]);
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(ResultsDeathTest, ChannelIdOutsideOneToSixtyEightIsAnInternalError)
{
    CResults results;
    results.Allocate(2);
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    EXPECT_EXIT(results.GetChannel(0), assertExit, "Results.cpp");
    EXPECT_EXIT(results.GetChannel(RESULTS_NUM_CHANNELS + 1), assertExit, "Results.cpp");
}
#endif

TEST(Results, AllocateRefusesANegativeCountAndFreeEmptiesTheStore)
{
    CResults results;
    EXPECT_FALSE(results.Allocate(-1));
    ExpectEmpty(results);

    ASSERT_TRUE(results.Allocate(4));
    results.StoreSample(TaggedSample(1.0f));
    results.FinishLap(CLapSummary{60.0f, 150.0f, 200.0f, 9000.0f});
    results.TimeInGear[2] = 3.5f;
    results.SegmentData[29].exitRPM = 7000;
    results.RunTime = 1234;
    results.Free();
    ExpectEmpty(results);
    EXPECT_EQ(0, results.GetSampleIndex());
}

TEST(Results, EveryTenthStepIsRecordedAtTenMillisecondsAndOneKilohertz)
{
    CResults results;
    ASSERT_TRUE(results.Allocate(ResultsCapacity(kEvery10ms, 60.0f, 0.0f)));
    // A whole minute, so that rounding in the accumulated time would show as a missed or extra step.
    const std::vector<int> recorded = RecordedSteps(results, kEvery10ms, 60000, kStep1000Hz, 0.15f);
    ASSERT_EQ(6000u, recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i)
        ASSERT_EQ(10 * int(i + 1), recorded[i]) << "sample " << i;
    EXPECT_EQ(6000, results.GetSampleIndex());
}

TEST(Results, DistanceModeRecordsEachNewFoot)
{
    CResults results;
    ASSERT_TRUE(results.Allocate(100));
    // 0.375 ft per step: the distance passes 1, 2 and 3 ft at steps 3 (1.125), 6 (2.25) and 8 (exactly 3).
    const std::vector<int> recorded = RecordedSteps(results, kEveryFoot, 10, 0.01f, 0.375f);
    EXPECT_EQ((std::vector<int>{3, 6, 8}), recorded);
}

TEST(Results, WithBothModesEitherOneMakesASampleDue)
{
    CResults results;
    ASSERT_TRUE(results.Allocate(100));
    // 0.375 ft per 1 ms step: a new foot at steps 3, 6, 8, 11, 14, 16, 19; the interval at 10 and 20,
    // undisturbed by the distance samples between.
    const std::vector<int> recorded = RecordedSteps(results, kBothModes, 20, kStep1000Hz, 0.375f);
    EXPECT_EQ((std::vector<int>{3, 6, 8, 10, 11, 14, 16, 19, 20}), recorded);
}

// A lap longer than the store was sized for: the store grows and keeps the samples it held before.
TEST(Results, AStoreThatIsFullGrowsAndKeepsEverySample)
{
    CResults results;
    ASSERT_TRUE(results.Allocate(5));
    const std::vector<int> recorded = RecordedSteps(results, kEvery10ms, 2000, kStep1000Hz, 0.1f);
    ASSERT_EQ(200u, recorded.size());
    EXPECT_EQ(200, results.GetSampleIndex());
    ASSERT_GE(results.GetCapacity(), 200);
    for (int i = 0; i < 200; ++i) {
        const float tag = float(10 * (i + 1));
        ASSERT_EQ(1000.0f * CHANNEL_SPEED + tag, results.GetChannel(CHANNEL_SPEED)[i]) << "sample " << i;
        ASSERT_EQ(1000.0f * CHANNEL_LONG_ACC + tag, results.GetChannel(CHANNEL_LONG_ACC)[i]) << "sample " << i;
        ASSERT_EQ(tag, results.GetPositions()[i].x) << "sample " << i;
        ASSERT_EQ(-tag, results.GetAngles()[i].x) << "sample " << i;
        ASSERT_EQ(int(tag), results.GetDivisions()[i]) << "sample " << i;
    }
    results.FinishLap(CLapSummary{});
    EXPECT_EQ(199, results.count);
    EXPECT_TRUE(results.HoldsWholeLap());
    // Arrays it outgrew are given back once nothing reads them; the samples stay.
    results.ReleaseOutgrownArrays();
    EXPECT_EQ(1000.0f * CHANNEL_SPEED + 2000.0f, results.GetChannel(CHANNEL_SPEED)[199]);
}

// Past the most samples a store holds a sample is lost, and the lap that lost it is no finished lap: the
// lap once kept its first samples with the whole lap's summary, and the document showed and saved them.
TEST(Results, ALapThatLostSamplesEndsWithoutALapToShow)
{
    CResults results;
    ASSERT_TRUE(results.Allocate(5));
    RecordedSteps(results, kEvery10ms, 30, kStep1000Hz, 0.1f);
    results.SetSamplingState(CResultsSamplingState{RESULTS_MAX_CAPACITY, 0.0f, 0});
    RecordedSteps(results, kEvery10ms, 20, kStep1000Hz, 0.1f);
    EXPECT_EQ(RESULTS_MAX_CAPACITY + 2, results.GetSampleIndex());
    EXPECT_EQ(5, results.GetCapacity());
    results.FinishLap(CLapSummary{5352.663f, 9.4f, 12.0f, 9000.0f});
    EXPECT_FALSE(results.HoldsWholeLap());
    EXPECT_FALSE(results.IsLapFinished());
    EXPECT_EQ(0, results.count);
    EXPECT_EQ(0.0f, results.LapSummary.lapTime);
    EXPECT_EQ(0.0f, results.LapSummary.topEngineSpeed);
    // The run is over: nothing more is recorded.
    results.RestartSamples(0.0f);
    EXPECT_TRUE(RecordedSteps(results, kEvery10ms, 30, kStep1000Hz, 0.1f).empty());
    // Allocated again, the store records and grows as before.
    ASSERT_TRUE(results.Allocate(1));
    RecordedSteps(results, kEvery10ms, 30, kStep1000Hz, 0.1f);
    results.FinishLap(CLapSummary{});
    EXPECT_TRUE(results.HoldsWholeLap());
    EXPECT_TRUE(results.IsLapFinished());
    EXPECT_EQ(2, results.count);
}

// A lower limit is reached as the real one is: the store grows up to it and no further, a larger size is
// refused, and the limit stays with the store through Free, Allocate and Swap.
TEST(Results, AStoreGrowsUpToItsLimitAndKeepsIt)
{
    CResults results;
    EXPECT_EQ(RESULTS_MAX_CAPACITY, results.GetCapacityLimit());
    results.SetCapacityLimit(50);
    EXPECT_FALSE(results.Allocate(51));
    EXPECT_FALSE(results.IsAllocated());
    ASSERT_TRUE(results.Allocate(5));
    RecordedSteps(results, kEvery10ms, 600, kStep1000Hz, 0.1f);
    EXPECT_EQ(60, results.GetSampleIndex());
    EXPECT_EQ(50, results.GetCapacity());
    EXPECT_EQ(1000.0f * CHANNEL_SPEED + 500.0f, results.GetChannel(CHANNEL_SPEED)[49]);
    results.FinishLap(CLapSummary{});
    EXPECT_FALSE(results.HoldsWholeLap());

    CResults other;
    ASSERT_TRUE(other.Allocate(80));
    results.Swap(other);
    EXPECT_EQ(80, results.GetCapacity());
    EXPECT_EQ(50, results.GetCapacityLimit());
    EXPECT_EQ(RESULTS_MAX_CAPACITY, other.GetCapacityLimit());
    results.Free();
    EXPECT_EQ(50, results.GetCapacityLimit());
}

// What a reader on another thread gets: the newest sample the store took, whole, with its index; none
// before the first, the rewritten one as a replay rewrites, none once the store is emptied or allocated
// afresh.
TEST(Results, TheNewestSampleIsTheLastOneStoredWithItsIndex)
{
    CResults results;
    int index = -1;
    CResultSample newest;
    EXPECT_FALSE(results.ReadNewestSample(index, newest));
    ASSERT_TRUE(results.Allocate(2));
    EXPECT_FALSE(results.ReadNewestSample(index, newest));
    RecordedSteps(results, kEvery10ms, 45, kStep1000Hz, 0.1f);
    ASSERT_TRUE(results.ReadNewestSample(index, newest));
    EXPECT_EQ(3, index);
    const CResultSample last = TaggedSample(40.0f);
    EXPECT_EQ(0, std::memcmp(&newest, &last, sizeof newest));

    results.SetSamplingState(CResultsSamplingState{1, 0.0f, 0});
    RecordedSteps(results, kEvery10ms, 10, kStep1000Hz, 0.1f, 700.0f);
    ASSERT_TRUE(results.ReadNewestSample(index, newest));
    EXPECT_EQ(1, index);
    EXPECT_EQ(710.0f, newest.position.x);

    CResults other;
    results.Swap(other);
    EXPECT_FALSE(results.ReadNewestSample(index, newest));
    ASSERT_TRUE(other.ReadNewestSample(index, newest));
    EXPECT_EQ(710.0f, newest.position.x);
    other.Free();
    EXPECT_FALSE(other.ReadNewestSample(index, newest));
    ASSERT_TRUE(results.Allocate(4));
    results.StoreSample(TaggedSample(3.0f));
    ASSERT_TRUE(results.Allocate(4));
    EXPECT_FALSE(results.ReadNewestSample(index, newest));
}

TEST(Results, ARestoredSamplingStateRewritesTheSamplesOfTheReplayedSteps)
{
    CResults results;
    ASSERT_TRUE(results.Allocate(100));
    RecordedSteps(results, kEvery10ms, 25, kStep1000Hz, 0.1f);
    const CResultsSamplingState snapshot = results.GetSamplingState();
    ASSERT_EQ(2, snapshot.sampleIndex);
    RecordedSteps(results, kEvery10ms, 20, kStep1000Hz, 0.1f);
    ASSERT_EQ(4, results.GetSampleIndex());

    // The replay of the same 20 steps with other values: the same slots, the new values.
    results.SetSamplingState(snapshot);
    const std::vector<int> replayed = RecordedSteps(results, kEvery10ms, 20, kStep1000Hz, 0.1f, 500.0f);
    EXPECT_EQ((std::vector<int>{5, 15}), replayed);
    EXPECT_EQ(4, results.GetSampleIndex());
    EXPECT_EQ((std::vector<float>{1000.0f * CHANNEL_SPEED + 505.0f, 1000.0f * CHANNEL_SPEED + 515.0f}),
              std::vector<float>(results.GetChannel(CHANNEL_SPEED) + 2, results.GetChannel(CHANNEL_SPEED) + 4));
}

TEST(Results, TheStartLineRestartsSamplesWithTheOvershoot)
{
    CResults results;
    ASSERT_TRUE(results.Allocate(100));
    RecordedSteps(results, kEvery10ms, 35, kStep1000Hz, 0.1f);
    ASSERT_EQ(3, results.GetSampleIndex());
    // The car crossed the line 4 ms before the end of the step: the first lap sample is 6 steps later.
    results.RestartSamples(0.004f);
    EXPECT_EQ(0, results.GetSampleIndex());
    const std::vector<int> recorded = RecordedSteps(results, kEvery10ms, 16, kStep1000Hz, 0.1f);
    EXPECT_EQ((std::vector<int>{6, 16}), recorded);
}

TEST(Results, FinishLapSetsTheCountAndTheSummary)
{
    CResults results;
    ASSERT_TRUE(results.Allocate(10));
    for (int i = 0; i < 4; ++i)
        results.StoreSample(TaggedSample(float(i)));
    results.FinishLap(CLapSummary{92.5f, 130.0f, 210.0f, 8800.0f});
    EXPECT_EQ(3, results.count);
    EXPECT_EQ(92.5f, results.LapSummary.lapTime);
    EXPECT_EQ(130.0f, results.LapSummary.averageSpeed);
    EXPECT_EQ(210.0f, results.LapSummary.topSpeed);
    EXPECT_EQ(8800.0f, results.LapSummary.topEngineSpeed);
}

TEST(Results, TheCrossingStepAfterFinishLapDoesNotOverwriteTheLap)
{
    CResults results;
    ASSERT_TRUE(results.Allocate(10));
    RecordedSteps(results, kEvery10ms, 30, kStep1000Hz, 0.1f);
    results.FinishLap(CLapSummary{});
    ASSERT_EQ(2, results.count);
    // The crossing restarts the samples; the same step then comes due.
    results.RestartSamples(0.0099f);
    EXPECT_TRUE(RecordedSteps(results, kEvery10ms, 20, kStep1000Hz, 0.1f, 900.0f).empty());
    EXPECT_EQ(1000.0f * CHANNEL_SPEED + 10.0f, results.GetChannel(CHANNEL_SPEED)[0]);
    EXPECT_EQ(2, results.count);
    // A new run records again.
    ASSERT_TRUE(results.Allocate(10));
    EXPECT_EQ((std::vector<int>{10}), RecordedSteps(results, kEvery10ms, 10, kStep1000Hz, 0.1f));
}

// A count of -1 made the document write a side file that its writer refused: a lap without a sample has
// the empty store's count, for which the document writes none.
TEST(Results, ALapWithoutASampleHasTheEmptyStoresCount)
{
    for (int capacity : {0, 10}) {
        CResults results;
        ASSERT_TRUE(results.Allocate(capacity));
        results.FinishLap(CLapSummary{1.0f, 2.0f, 3.0f, 4.0f});
        EXPECT_EQ(0, results.count) << capacity;
        EXPECT_TRUE(results.HoldsWholeLap()) << capacity;
        EXPECT_EQ(1.0f, results.LapSummary.lapTime) << capacity;
    }
}

namespace {

// Stores samples whose `id` channel holds `values` and closes the lap; returns that channel.
std::vector<float> AfterFinishLap(int id, const std::vector<float>& values)
{
    CResults results;
    results.Allocate(int(values.size()));
    for (float value : values) {
        CResultSample sample = TaggedSample(0.0f);
        sample.Channel(id) = value;
        results.StoreSample(sample);
    }
    results.FinishLap(CLapSummary{});
    return Channel(results, id, int(values.size()));
}

}  // namespace

TEST(Results, FinishLapHalvesThrottleJumpsFromTheSoftenedValue)
{
    struct Case {
        const char* what;
        std::vector<float> before, after;
    } cases[] = {
        {"the jump of 100 halved, the next 50 kept", {0, 100, 100, 100}, {0, 50, 100, 100}},
        {"a lift halved too", {100, 0, 0, 0}, {100, 50, 0, 0}},
        {"a jump of 60 halved, then 30 kept", {0, 60, 60, 60}, {0, 30, 60, 60}},
        {"steps of 50 kept", {0, 50, 100, 50}, {0, 50, 100, 50}},
        {"the last sample is never changed", {0, 0, 0, 100}, {0, 0, 0, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.after, AfterFinishLap(CHANNEL_THROTTLE, c.before)) << c.what;
}

TEST(Results, FinishLapScalesBrakeToTheStrongestBraking)
{
    struct Case {
        const char* what;
        std::vector<float> before, after;
    } cases[] = {
        {"strongest becomes 100", {0, 20, 40, 10}, {0, 50, 100, 25}},
        {"the last sample is not searched but is scaled", {0, 10, 20, 40}, {0, 50, 100, 200}},
        {"no braking stays 0", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"one sample only: nothing to close", {30}, {30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.after, AfterFinishLap(CHANNEL_BRAKE, c.before)) << c.what;
}

TEST(Results, FinishLapZeroesAFirstDistanceLeftFromTheLastLap)
{
    EXPECT_EQ((std::vector<float>{0, 3, 6}), AfterFinishLap(CHANNEL_DISTANCE, {12030, 3, 6}));
    EXPECT_EQ((std::vector<float>{1, 3, 6}), AfterFinishLap(CHANNEL_DISTANCE, {1, 3, 6}));
    EXPECT_EQ((std::vector<float>{12030}), AfterFinishLap(CHANNEL_DISTANCE, {12030}));
}

TEST(Results, CopySummaryTakesTheCountOnlyWhereItsSamplesFit)
{
    CResults source;
    ASSERT_TRUE(source.Allocate(10));
    for (int i = 0; i < 6; ++i)
        source.StoreSample(TaggedSample(float(i)));
    source.FinishLap(CLapSummary{});
    source.TimeInGear[3] = 12.5f;

    CResults roomy;
    ASSERT_TRUE(roomy.Allocate(6));
    roomy.CopySummary(source);
    EXPECT_EQ(5, roomy.count);
    EXPECT_EQ(12.5f, roomy.TimeInGear[3]);

    CResults empty;
    empty.CopySummary(source);
    EXPECT_EQ(0, empty.count);
    EXPECT_EQ(12.5f, empty.TimeInGear[3]);
}

// A replay run on another store hands its samples over: read back as stored, written at their own index
// without moving the store's next sample, and refused where the store takes none.
TEST(Results, SamplesHandedOverFromAnotherStoreLandWhereTheyWereTaken)
{
    CResults worker, run;
    ASSERT_TRUE(worker.Allocate(8));
    run.RecordLike(8, true, false);
    ASSERT_EQ(8, run.GetCapacity());
    for (int i = 0; i < 3; ++i)
        worker.StoreSample(TaggedSample(float(i)));
    CResultSample sample;
    worker.GetSample(2, sample);
    run.PutSample(5, sample);
    EXPECT_EQ(0, run.GetSampleIndex());
    EXPECT_EQ(1000.0f * CHANNEL_SPEED + 2.0f, run.GetChannel(CHANNEL_SPEED)[5]);
    EXPECT_EQ(2, run.GetDivisions()[5]);
    EXPECT_EQ(0.0f, run.GetChannel(CHANNEL_SPEED)[4]);
    // Past the capacity the store grows to take it; once the timed lap is finished nothing is written.
    run.PutSample(8, sample);
    ASSERT_GT(run.GetCapacity(), 8);
    EXPECT_EQ(1000.0f * CHANNEL_SPEED + 2.0f, run.GetChannel(CHANNEL_SPEED)[8]);
    EXPECT_EQ(1000.0f * CHANNEL_SPEED + 2.0f, run.GetChannel(CHANNEL_SPEED)[5]);
    EXPECT_EQ(0, run.GetSampleIndex());
    CResults finished;
    finished.RecordLike(8, true, true);
    EXPECT_TRUE(finished.IsLapFinished());
    finished.PutSample(1, sample);
    EXPECT_EQ(0.0f, finished.GetChannel(CHANNEL_SPEED)[1]);
    // A store recording like an unallocated one holds nothing.
    finished.RecordLike(8, false, true);
    EXPECT_FALSE(finished.IsAllocated());
    EXPECT_FALSE(finished.IsLapFinished());
}
