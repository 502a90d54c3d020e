// A value one thread publishes while others read it: the last one published comes back bit for bit, and
// a reader on another thread never gets a mix of two publications. Built also under the thread sanitizer
// (results_reader_tsan), which finds any access the two threads race on.
#include "shell/PublishedValue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <limits>
#include <thread>

namespace {

// Larger than a word and than the processor's wider moves, so that a torn copy can show.
struct Tagged {
    int32_t tag;
    float values[18];
};

Tagged MakeTagged(int tag)
{
    Tagged t;
    t.tag = tag;
    for (int k = 0; k < 18; ++k)
        t.values[k] = static_cast<float>(tag) + 0.5f * k;
    return t;
}

bool IsWhole(const Tagged& t)
{
    const Tagged expected = MakeTagged(t.tag);
    return std::memcmp(&t, &expected, sizeof t) == 0;
}

}  // namespace

TEST(PublishedValue, ReadsTheLastValuePublishedAndNoneBeforeOrAfterAClear)
{
    CPublishedValue<Tagged> published;
    Tagged read = MakeTagged(7);
    EXPECT_FALSE(published.Read(read));
    EXPECT_EQ(7, read.tag) << "nothing published leaves the reader's value alone";

    for (int tag : {1, -3, 0, 123456789}) {
        published.Publish(MakeTagged(tag));
        ASSERT_TRUE(published.Read(read));
        EXPECT_TRUE(IsWhole(read));
        EXPECT_EQ(tag, read.tag);
    }
    published.Clear();
    EXPECT_FALSE(published.Read(read));
    published.Publish(MakeTagged(5));
    ASSERT_TRUE(published.Read(read));
    EXPECT_EQ(5, read.tag);
}

TEST(PublishedValue, EveryBitComesBack)
{
    struct Pair {
        float x, y;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Pair pairs[] = {{1984.5f, -144.25f}, {-600000.0f, 250000.0f}, {0.0f, -0.0f}, {1e-38f, nan}};
    CPublishedValue<Pair> published;
    for (const Pair& p : pairs) {
        published.Publish(p);
        Pair read{};
        ASSERT_TRUE(published.Read(read));
        EXPECT_EQ(0, std::memcmp(&p, &read, sizeof p)) << p.x << ", " << p.y;
    }
}

// The reader gets values the writer published, never part of one with part of another, and sees them
// move on.
TEST(PublishedValue, AReaderOnAnotherThreadSeesWholeValuesOnly)
{
    CPublishedValue<Tagged> published;
    const int kLast = 200000;
    std::atomic<bool> reading{false};
    std::thread writer([&] {
        while (!reading.load())
            std::this_thread::yield();
        for (int tag = 1; tag <= kLast; ++tag)
            published.Publish(MakeTagged(tag));
    });
    int broken = 0, seen = 0, backwards = 0, last = 0;
    Tagged read = MakeTagged(0);
    reading.store(true);
    while (read.tag != kLast) {
        if (!published.Read(read))
            continue;
        ++seen;
        if (!IsWhole(read))
            ++broken;
        if (read.tag < last)
            ++backwards;
        last = read.tag;
    }
    writer.join();
    EXPECT_GT(seen, 0);
    EXPECT_EQ(0, broken) << "of " << seen << " values read";
    EXPECT_EQ(0, backwards);
}
