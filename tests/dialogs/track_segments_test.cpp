// The track setup dialog's segment table: contiguous ranges, the count's steps and the visible rows.
#include "TrackSegments.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests the segment table behind the track setup dialog: Normalize and SetLast chain every
// segment's first point to the previous segment's last and pin the final segment's last to 0,
// while the free functions step the count and clamp the first visible row. TableOf sets only
// m_SegLast and m_SegCount, leaving m_SegFirst as the table's constructor gives it.
CTrackSegmentTable TableOf(const std::vector<int>& lasts)
{
    CTrackSegmentTable table;
    for (size_t i = 0; i < lasts.size(); ++i)
        table.m_SegLast[i] = lasts[i];
    table.m_SegCount = static_cast<int>(lasts.size());
    return table;
}

}  // namespace

TEST(TrackSegments, EachSegmentStartsWhereThePreviousEndsAndTheLastRunsBackToPointZero)
{
    CTrackSegmentTable table = TableOf({4, 9, 15, 99});
    table.m_SegFirst[0] = 2;
    table.Normalize();
    EXPECT_EQ(table.m_SegFirst[0], 2) << "never changed";
    EXPECT_EQ(table.m_SegFirst[1], 4);
    EXPECT_EQ(table.m_SegFirst[2], 9);
    EXPECT_EQ(table.m_SegFirst[3], 15);
    EXPECT_EQ(table.m_SegLast[2], 15);
    EXPECT_EQ(table.m_SegLast[3], 0);
}

TEST(TrackSegments, AMiddleSegmentEndingBeforeThePreviousIsRaisedOnePointBeyondIt)
{
    CTrackSegmentTable table = TableOf({10, 20, 30, 40});
    // 5 is below the previous end 10, so it becomes 11; the second call likewise turns 3 into 12,
    // one past 11, and segment 3 stays at 0 as the final one.
    table.SetLast(1, 5);
    EXPECT_EQ(table.m_SegLast[1], 11) << "raised to the previous one's end + 1";
    EXPECT_EQ(table.m_SegFirst[2], 11);
    EXPECT_EQ(table.m_SegLast[2], 30) << "later segments that end beyond it stay";
    table.SetLast(2, 3);
    EXPECT_EQ(table.m_SegLast[2], 12);
    EXPECT_EQ(table.m_SegFirst[3], 12);
    EXPECT_EQ(table.m_SegLast[3], 0);

    // An end equal to the previous one is not below it, so nothing is raised.
    CTrackSegmentTable equal = TableOf({10, 10, 30});
    equal.Normalize();
    EXPECT_EQ(equal.m_SegLast[1], 10) << "an empty segment is kept";
}

TEST(TrackSegments, RaisingTheCountFromZeroToOneGivesTheFirstSegmentAPoint)
{
    CTrackSegmentTable table;
    table.SetCount(1);
    EXPECT_EQ(table.m_SegLast[0], 1);
    CTrackSegmentTable kept = TableOf({7});
    // Lowering the count to zero does not erase the stored end, so raising it again finds 7 rather
    // than the 1 a fresh table gets.
    kept.SetCount(0);
    kept.SetCount(1);
    EXPECT_EQ(kept.m_SegLast[0], 7);
}

TEST(TrackSegments, TheCountStepsByOneWithinZeroThirtyAndThePointCount)
{
    struct Step {
        int count, delta, points, expected;
    };
    // The delta counts only by its sign (3 + 5 gives 4, 3 - 5 gives 2), and the result is held to
    // at most min(30, points), so even a zero delta on 8 with 5 points gives 5.
    const Step steps[] = {
        {0, 1, 100, 1}, {4, 1, 5, 5},   {5, 1, 5, 5},    {29, 1, 100, 30}, {30, 1, 100, 30}, {3, 5, 100, 4},
        {3, -5, 100, 2}, {0, -1, 5, 0}, {2, 1, 0, 0},    {8, 0, 5, 5},
    };
    for (const Step& s : steps)
        EXPECT_EQ(StepSegmentCount(s.count, s.delta, s.points), s.expected)
            << s.count << " + " << s.delta << " with " << s.points << " points";
}

TEST(TrackSegments, TheFirstVisibleRowStaysWithinTheSegmentsATrackCanHave)
{
    struct Row {
        int wanted, points, expected;
    };
    // Expected values follow min(points, 30) - 10, floored at 0: 14 points allow a top row of 4,
    // 100 allow 20, and 10 or fewer allow only 0.
    const Row rows[] = {{5, 100, 5}, {25, 100, 20}, {-3, 100, 0}, {4, 10, 0}, {4, 3, 0}, {9, 14, 4}, {1, 11, 1}};
    for (const Row& r : rows)
        EXPECT_EQ(ClampSegmentTopRow(r.wanted, r.points), r.expected) << r.wanted << " with " << r.points;
    EXPECT_EQ(MaxSegmentTopRow(0), 0);
    EXPECT_EQ(MaxSegmentTopRow(100), 20);
}

TEST(TrackSegments, LoadAndStoreCarryTheCountAndAllThirtySegments)
{
    CTrack track;
    track.m_NumSegments = 3;
    for (int i = 0; i < kTrackMaxSegments; ++i)
        track.m_Segments[i] = {i, i + 1, static_cast<COLORREF>(RGB(i, 2 * i, 3 * i))};
    CTrackSegmentTable table;
    table.Load(track);
    // Changed after Load so that Store must write the table's own values, not the track's.
    table.m_SegColor[29] = RGB(1, 2, 3);
    table.m_SegCount = 4;
    CTrack other;
    table.Store(other);
    EXPECT_EQ(other.m_NumSegments, 4);
    // Segment 12 lies beyond the count of 4 yet is still carried.
    EXPECT_EQ(other.m_Segments[12].first, 12);
    EXPECT_EQ(other.m_Segments[12].last, 13);
    EXPECT_EQ(other.m_Segments[29].color, static_cast<COLORREF>(RGB(1, 2, 3)));
}
