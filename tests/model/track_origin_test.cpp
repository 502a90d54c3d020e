// A run's copy of a track far from the origin, moved near it: the shift along each axis, the moved
// track's geometry, and tracks near the origin left untouched.
#include "Track.h"

#include "NonFinite.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using namespace track_fixtures;

TEST(TrackRunShift, NearTheOriginNothingFartherOutWholeGrainsTowardsIt)
{
    struct Case {
        float centre, shift;
    } cases[] = {
        {0.0f, 0.0f},          {2400.0f, 0.0f},           {-4096.0f, 0.0f},     {4096.0f, 0.0f},
        {4097.0f, 4096.0f},    {-4097.0f, -4096.0f},      {6143.0f, 4096.0f},   {6145.0f, 8192.0f},
        {100000.0f, 98304.0f}, {-600000.0f, -598016.0f}, {1.0e6f, 999424.0f}, {kNaN, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shift, TrackRunShift(c.centre)) << c.centre;
}

// The same circle drawn far out, by a whole number of grains, and at the origin.
struct FarAndNear {
    std::unique_ptr<CTrack> distant = NewTrack();
    std::unique_ptr<CTrack> home = NewTrack();
    FarAndNear(float cx, float cy)
    {
        MakeCircleCourse(*distant, 300.0f, cx, cy);
        MakeCircleCourse(*home, 300.0f);
    }
};

TEST(TrackMoveNearOrigin, AFarTrackIsRebuiltWhereTheSameTrackNearTheOriginLies)
{
    FarAndNear t(598016.0f, -98304.0f);
    // Built out there, its divisions hold the rounding of far coordinates (0.06 ft steps at 600,000 ft).
    ASSERT_GT(t.home->m_NumDivisions, 0);
    ASSERT_TRUE(t.distant->MoveNearOrigin());
    EXPECT_EQ(598016.0f, t.distant->m_OriginX);
    EXPECT_EQ(-98304.0f, t.distant->m_OriginY);
    EXPECT_EQ(t.home->m_NumDivisions, t.distant->m_NumDivisions);
    EXPECT_EQ(0, std::memcmp(t.home->m_Divisions, t.distant->m_Divisions, sizeof(CTrackDivision) * t.home->m_NumDivisions));
    EXPECT_EQ(0, std::memcmp(t.home->m_Points, t.distant->m_Points, sizeof(CControlPoint) * t.home->m_NumPoints));
    EXPECT_EQ(t.home->m_Length, t.distant->m_Length);
    EXPECT_EQ(t.home->m_StartX, t.distant->m_StartX);
    EXPECT_EQ(t.home->m_StartDivision, t.distant->m_StartDivision);
    EXPECT_EQ(t.home->m_MinX, t.distant->m_MinX);
    EXPECT_EQ(t.home->m_MaxY, t.distant->m_MaxY);

    // Moved once: a second call finds it near the origin, and a copy carries where it came from.
    EXPECT_FALSE(t.distant->MoveNearOrigin());
    EXPECT_EQ(598016.0f, t.distant->m_OriginX);
    auto copy = NewTrack();
    *copy = *t.distant;
    EXPECT_EQ(598016.0f, copy->m_OriginX);
    EXPECT_EQ(-98304.0f, copy->m_OriginY);
    // A copy of a track that was never moved lies where it was drawn.
    *copy = *t.home;
    EXPECT_EQ(0.0f, copy->m_OriginX);
}

TEST(TrackMoveNearOrigin, ATrackNearTheOriginOrWithoutDivisionsIsLeftAsItIs)
{
    struct Case {
        const char* what;
        float cx, cy;
    } cases[] = {
        {"at the origin", 0.0f, 0.0f},
        {"its middle within a grain of it", 4000.0f, -4000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto track = NewTrack();
        MakeCircleCourse(*track, 300.0f, c.cx, c.cy);
        auto before = NewTrack();
        *before = *track;
        EXPECT_FALSE(track->MoveNearOrigin());
        EXPECT_EQ(0, std::memcmp(before->m_Divisions, track->m_Divisions, sizeof track->m_Divisions));
        EXPECT_EQ(0, std::memcmp(before->m_Points, track->m_Points, sizeof track->m_Points));
        EXPECT_EQ(0.0f, track->m_OriginX);
        EXPECT_EQ(0.0f, track->m_OriginY);
    }
    // Points far out but no divisions built from them: nothing to drive, nothing moved.
    auto bare = NewTrack();
    MakeCircle(*bare, 300.0f, 40.0f, 600000.0f, 0.0f);
    bare->m_MinX = bare->m_MaxX = 600000.0f;
    EXPECT_FALSE(bare->MoveNearOrigin());
    EXPECT_EQ(600300.0f, bare->m_Points[0].x);
}

}  // namespace
