// The results store read from another thread while a run writes it, as the live run dialog reads it: the
// store grows and replays rewrite samples meanwhile, and the reader gets every sample whole. Built also
// under the thread sanitizer (results_reader_tsan), which finds any access the two threads race on.
#include "Results.h"
#include "StoreReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// Every value of the sample tells its tag, and its division the index it is stored at.
CResultSample TaggedSample(int index, int tag)
{
    const float t = float(tag);
    CResultSample sample{};
    sample.position = CVector3(t, t + 0.5f, t + 0.25f);
    sample.angles = CVector3(-t, -t - 0.5f, -t - 0.25f);
    sample.division = index;
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        sample.Channel(id) = 1000.0f * id + t;
    return sample;
}

bool IsWholeTaggedSample(int index, const CResultSample& sample)
{
    const int tag = int(sample.position.x);
    if (tag < 1 || index != sample.division)
        return false;
    const CResultSample expected = TaggedSample(index, tag);
    return std::memcmp(&expected, &sample, sizeof sample) == 0;
}

}  // namespace

// A reader that read the index and then the arrays once saw a sample that was not written yet (a position
// still zero); the thread sanitizer found the two threads racing on the index and the samples.
TEST(ResultsReader, ReadsEverySampleWholeWhileTheStoreGrowsAndReplaysRewriteIt)
{
    const int kSamples = 200000;
    const int kReplayEvery = 1000, kReplayBack = 600;
    CResults results;
    ASSERT_TRUE(results.Allocate(4));
    std::atomic<bool> started{false}, done{false};
    store_reader::Tally tally;
    std::thread reader = store_reader::Start(results, started, done, tally, IsWholeTaggedSample);
    store_reader::WaitUntil(started);
    int last = -1;  // the index of the sample stored last
    for (int tag = 1; tag <= kSamples; ++tag) {
        last = results.GetSampleIndex();
        results.StoreSample(TaggedSample(last, tag));
        if (tag % kReplayEvery == 0)
            results.SetSamplingState(CResultsSamplingState{results.GetSampleIndex() - kReplayBack, 0.0f, 0});
    }
    done.store(true);
    reader.join();

    EXPECT_GT(results.GetCapacity(), 1000 * 4) << "the store grew while it was read";
    EXPECT_GT(tally.reads, 0);
    EXPECT_EQ(0, tally.broken) << "of " << tally.reads << " samples read";
    int index = -1;
    CResultSample newest;
    ASSERT_TRUE(results.ReadNewestSample(index, newest));
    EXPECT_EQ(last, index);
    EXPECT_TRUE(IsWholeTaggedSample(index, newest));
}
