// The car position a run's worker publishes for the window that draws it.
#include "PublishedPosition.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

TEST(PublishedPosition, ReadsTheLastPairPublishedAndNoneBefore)
{
    CPublishedPosition position;
    float xy[2] = {7.0f, 7.0f};
    EXPECT_FALSE(position.Read(xy));
    EXPECT_EQ(7.0f, xy[0]) << "nothing published leaves the reader's values alone";

    // Far from the origin, on an axis, and the smallest magnitudes: every pair comes back bit for bit.
    const float pairs[][2] = {{1984.5f, -144.25f}, {-600000.0f, 250000.0f}, {0.0f, -0.0f}, {1e-38f, -3.5f}};
    for (const auto& p : pairs) {
        position.Publish(p[0], p[1]);
        ASSERT_TRUE(position.Read(xy));
        EXPECT_EQ(p[0], xy[0]);
        EXPECT_EQ(p[1], xy[1]);
        EXPECT_EQ(std::signbit(p[1]), std::signbit(xy[1]));
    }
}

TEST(PublishedPosition, APositionThatIsNotFiniteIsPublishedAsNone)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float pairs[][2] = {{nan, 1.0f}, {1.0f, nan}, {inf, 1.0f}, {1.0f, -inf}};
    for (const auto& p : pairs) {
        CPublishedPosition position;
        position.Publish(10.0f, 20.0f);
        position.Publish(p[0], p[1]);
        float xy[2];
        EXPECT_FALSE(position.Read(xy)) << p[0] << ", " << p[1];
    }
}

// The reader gets pairs the writer published, never the x of one with the y of another.
TEST(PublishedPosition, AReaderOnAnotherThreadSeesWholePairsOnly)
{
    CPublishedPosition position;
    const int kLast = 200000;
    std::thread writer([&] {
        for (int i = 1; i <= kLast; ++i)
            position.Publish(static_cast<float>(i), static_cast<float>(-i));
    });
    int mixed = 0, seen = 0;
    float xy[2] = {0.0f, 0.0f};
    while (xy[0] != kLast) {
        if (!position.Read(xy))
            continue;
        ++seen;
        if (xy[1] != -xy[0])
            ++mixed;
    }
    writer.join();
    EXPECT_GT(seen, 0);
    EXPECT_EQ(0, mixed);
}
