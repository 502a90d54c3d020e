// The track's geometry, start division, selection and assignment.
#include "Track.h"

#include "shell/Assert.h"
#include "TrackFixtures.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using namespace track_fixtures;

float PlaneDistance(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

TEST(TrackGeometry, CircleOfKnownRadiusGivesItsDivisionsLengthAndWidths)
{
    const float r = 1000.0f, width = 40.0f;
    auto track = NewTrack();
    MakeCircle(*track, r, width);
    ASSERT_TRUE(track->BuildDivisions());

    // 2 pi r = 6283.2 ft (the spline lies up to 0.3 ft outside the circle). The samples stop a sample
    // step (1/160 of the loop) short of point 0, at 6243.9 ft: divisions every 20 ft up to 6240 ft, so
    // 313 of them, and the closing step is the remaining 43.2 ft.
    EXPECT_EQ(313, track->m_NumDivisions);
    EXPECT_NEAR(2 * kPi * r, track->m_Length, 2.0f);
    EXPECT_NEAR(6240.0f, track->m_Divisions[312].distance, 0.05f);
    EXPECT_EQ(160, track->m_NumSamples);
    const float quarter = kPi * r / 2;
    for (int i = 0; i < track->m_NumDivisions; ++i) {
        const CTrackDivision& d = track->m_Divisions[i];
        EXPECT_NEAR(r, PlaneDistance(0, 0, d.x1, d.y1), 0.35f) << i;
        // Counter-clockwise, the second edge (to the left) is on the inside.
        EXPECT_NEAR(r - width, PlaneDistance(0, 0, d.x2, d.y2), 0.35f) << i;
        EXPECT_FLOAT_EQ(width, d.width);
        EXPECT_NEAR(1.0f, std::hypot(d.dirX, d.dirY), 1e-5f);
        // A quarter of the loop per span (away from the joins, where a division takes the span of the
        // sample before it).
        const float along = 20.0f * i;
        const float fromJoin = std::fabs(along - quarter * std::round(along / quarter));
        if (fromJoin > 40.0f) {
            EXPECT_EQ(static_cast<int>(along / quarter), d.span) << i;
        }
        if (i > 0) {
            EXPECT_NEAR(along, d.distance, 0.05f);
        }
    }
    // Mean of the two edges: 2 pi (r - width / 2).
    EXPECT_NEAR(2 * kPi * (r - width / 2), track->CalcLength(), 3.0f);
    EXPECT_NEAR(-r, track->m_MinX, 0.5f);
    EXPECT_NEAR(-r, track->m_MinY, 0.5f);
    EXPECT_NEAR(r, track->m_MaxX, 0.5f);
    EXPECT_NEAR(r, track->m_MaxY, 0.5f);
    // Each span's length is a quarter of the circumference, summed over its samples from the one before
    // it; span 0's first sample has none, so it has 39 of the 40 steps.
    // The missing step is the spline's speed at its ends, the tangent length, times 0.025.
    EXPECT_NEAR(quarter - 0.025f * track->m_Points[0].scaleForward, track->m_Points[0].spanLength, 1.0f);
    for (int k = 1; k < 4; ++k)
        EXPECT_NEAR(quarter, track->m_Points[k].spanLength, 1.0f);
}

TEST(TrackGeometry, StraightAndHairpinsTurnWithTheSignOfTheirDirection)
{
    for (bool mirror : {false, true}) {
        auto track = NewTrack();
        MakeStadium(*track, mirror);
        ASSERT_TRUE(track->BuildDivisions());
        const int n = track->m_NumDivisions;
        // 2 x 1000 ft straights + 2 half circles of 200 ft: 3256.6 ft (a single cubic is up to a few
        // per cent off a half circle).
        EXPECT_NEAR(2000.0f + 2 * kPi * 200.0f, track->m_Length, 20.0f);
        const float expectedSign = mirror ? -1.0f : 1.0f;
        float turning = 0.0f;
        for (int i = 0; i < n; ++i) {
            const CTrackDivision& before = track->m_Divisions[(i + n - 1) % n];
            const CTrackDivision& a = track->m_Divisions[i];
            const CTrackDivision& b = track->m_Divisions[(i + 1) % n];
            // Signed curvature: the cross product of consecutive directions, positive turning left.
            const float cross = a.dirX * b.dirY - a.dirY * b.dirX;
            turning += std::asin(cross);
            // Well inside a span: the two directions come from three divisions of that span.
            const bool inside = before.span == a.span && b.span == a.span && i > 0 && i + 1 < n;
            if (inside && a.span % 2 == 0) {
                EXPECT_NEAR(0.0f, cross, 1e-5f) << i;  // straight
            }
            if (inside && a.span % 2 == 1) {
                EXPECT_GT(cross * expectedSign, 0.02f) << i;  // hairpin: about 20 ft / 200 ft
            }
        }
        // One full turn over the loop, left or right.
        EXPECT_NEAR(expectedSign * 2 * kPi, turning, 0.01f);
    }
}

TEST(TrackGeometry, ConsecutiveDivisionsLieExactlyTheSpacingApart)
{
    auto track = NewTrack();
    track->m_Points[0] = MakePoint(0, 0, 1, 0, 900, 900, 50);
    track->m_Points[1] = MakePoint(600, 300, 0, 1, 900, 900, 50);
    track->m_Points[2] = MakePoint(-100, 500, -1, -0.2f, 900, 900, 50);
    track->m_Points[2].z = 30;  // a hill: the divisions lie on the flat ground, the spacing apart there
    track->m_NumPoints = 3;
    ASSERT_TRUE(track->BuildDivisions());
    EXPECT_EQ(120, track->m_NumSamples);
    const int n = track->m_NumDivisions;
    ASSERT_GT(n, 10);
    for (int i = 1; i < n; ++i) {
        const CTrackDivision& a = track->m_Divisions[i - 1];
        const CTrackDivision& b = track->m_Divisions[i];
        const float step = std::sqrt((b.x1 - a.x1) * (b.x1 - a.x1) + (b.y1 - a.y1) * (b.y1 - a.y1));
        EXPECT_NEAR(20.0f, step, 2e-3f) << i;
        EXPECT_EQ(0.0f, b.z1) << i;
    }
    const CTrackDivision& last = track->m_Divisions[n - 1];
    const float closing = std::sqrt((last.x1 - 0) * (last.x1 - 0) + last.y1 * last.y1);
    EXPECT_GT(closing, 0.0f);
    EXPECT_LT(closing, 20.0f + 50.0f);  // at most 20 ft plus one sample step
    EXPECT_NEAR(last.distance + closing, track->m_Length, 1e-2f);
}

TEST(TrackGeometry, FewerThanTwoPointsKeepThePreviousDivisions)
{
    auto track = NewTrack();
    MakeCircle(*track, 500, 30);
    ASSERT_TRUE(track->BuildDivisions());
    const int before = track->m_NumDivisions;
    track->m_NumPoints = 1;
    EXPECT_TRUE(track->BuildDivisions());
    EXPECT_EQ(before, track->m_NumDivisions);
}

TEST(TrackGeometry, LoopLongerThanTheDivisionArrayLeavesNoDivisions)
{
    auto track = NewTrack();
    MakeCircle(*track, 9000, 30);  // 56,549 ft > 2641 x 20 ft
    EXPECT_FALSE(track->BuildDivisions());
    EXPECT_EQ(0, track->m_NumDivisions);
    EXPECT_EQ(0.0f, track->m_Length);
    EXPECT_EQ(0.0f, track->CalcLength());

    MakeCircle(*track, 8000, 30);  // 50,265 ft still fits: about (50,265 - 314) / 20 + 1 = 2498
    EXPECT_TRUE(track->BuildDivisions());
    EXPECT_NEAR(2498, track->m_NumDivisions, 1);
}

int g_RebuildCount = 0;
void CountRebuild() { ++g_RebuildCount; }

TEST(TrackGeometry, EveryRebuildMarksTheRaceLineForRecalculation)
{
    g_RebuildCount = 0;
    CTrack::SetDivisionsRebuiltHook(&CountRebuild);
    auto track = NewTrack();
    MakeCircle(*track, 500, 30);
    track->BuildDivisions();
    EXPECT_EQ(1, g_RebuildCount);
    track->SelectPoint(2);
    EXPECT_EQ(0, track->SetSelectedWidth(45));
    EXPECT_EQ(2, g_RebuildCount);
    track->m_NumPoints = 1;
    track->BuildDivisions();
    EXPECT_EQ(2, g_RebuildCount);
    CTrack::SetDivisionsRebuiltHook(nullptr);
}

TEST(TrackStart, StartDivisionIsTheNearestWithin316Feet)
{
    auto track = NewTrack();
    MakeCircle(*track, 1000, 40);
    track->m_StartX = 0;
    track->m_StartY = 1003;  // a quarter of the loop: 1571 ft, between divisions 78 and 79 (1580 ft)
    track->Refresh();
    EXPECT_EQ(79, track->m_StartDivision);

    track->m_StartX = 0;
    track->m_StartY = 0;  // the centre: 1000 ft from every division
    track->FindStartDivision();
    EXPECT_EQ(-1, track->m_StartDivision);
    const float centre[2] = {0, 0};
    EXPECT_EQ(0, track->FindNearestDivision(centre));
    // 300 ft outside the circle at 1617 ft along it: division 81 (1620 ft) is the nearest, within 316 ft.
    const float outside[2] = {-60, 1300};
    EXPECT_EQ(81, track->FindNearestDivision(outside));
}

TEST(TrackStart, RefreshCentresTheViewOnTheBoundingBox)
{
    auto track = NewTrack();
    MakeStadium(*track, false);
    track->Refresh();
    // The stadium spans x -200..1200 and y 0..400 (its second edge lies inside).
    EXPECT_NEAR(500.0f, track->m_ViewCenterX, 1.0f);
    EXPECT_NEAR(200.0f, track->m_ViewCenterY, 1.0f);
    EXPECT_EQ(track->m_ViewCenterX, track->m_HomeCenterX);
    EXPECT_EQ(track->m_ViewCenterY, track->m_HomeCenterY);
}

TEST(TrackSelection, ToggleKeepsTheFirstRemainingPointCurrent)
{
    auto track = NewTrack();
    MakeCircle(*track, 500, 30);
    track->SelectPoint(1);
    track->SelectPoint(3);
    EXPECT_EQ(3, track->m_CurrentPoint);
    track->ToggleSelect(3);
    EXPECT_EQ(1, track->m_NumSelected);
    EXPECT_EQ(1, track->m_CurrentPoint);
    track->ToggleSelect(1);  // the only selected point
    EXPECT_EQ(0, track->m_NumSelected);
    EXPECT_EQ(1, track->m_CurrentPoint);
    track->ToggleSelect(2);
    EXPECT_EQ(1, track->m_NumSelected);
    EXPECT_EQ(2, track->m_CurrentPoint);
    EXPECT_EQ(1, track->m_Points[2].selected);
    track->ClearSelection();
    EXPECT_EQ(0, track->m_NumSelected);
    EXPECT_EQ(-1, track->m_CurrentPoint);
    EXPECT_EQ(0, track->m_Points[2].selected);
    EXPECT_EQ(-1, track->SetSelectedWidth(50));
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(TrackSelectionDeathTest, IndexAtOrAboveThePointCountEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto track = NewTrack();
    MakeCircle(*track, 500, 30);
    EXPECT_EXIT(track->SelectPoint(4), testing::ExitedWithCode(kAssertExitCode % 256), "Track.cpp");
    EXPECT_EXIT(track->ToggleSelect(-1), testing::ExitedWithCode(kAssertExitCode % 256), "Track.cpp");
}
#endif

TEST(TrackText, NameAndDescriptionAreCutToTheirArrays)
{
    auto track = NewTrack();
    track->SetName(CString('n', 60));
    EXPECT_EQ(39u, std::strlen(track->m_TrackName));
    track->SetDescription(CString('d', 300));
    EXPECT_EQ(199u, std::strlen(track->m_Description));
    track->SetName("Short");
    EXPECT_STREQ("Short", track->m_TrackName);
}

TEST(TrackAssignment, CopiesTheFileBlockPointsAndDivisionsWithTheirLength)
{
    auto source = NewTrack();
    MakeCircle(*source, 1000, 40);
    source->SetName("Circle");
    source->m_NumSegments = 2;
    source->m_Segments[1].color = 0x123456;
    source->BuildDivisions();
    auto target = NewTrack();
    MakeStadium(*target, false);
    target->BuildDivisions();
    ASSERT_NE(source->m_Length, target->m_Length);
    target->m_FilePath = "kept.tk";

    *target = *source;
    EXPECT_STREQ("Circle", target->m_TrackName);
    EXPECT_EQ(source->m_NumDivisions, target->m_NumDivisions);
    EXPECT_EQ(source->m_Divisions[100].x1, target->m_Divisions[100].x1);
    EXPECT_EQ(source->m_Points[3].y, target->m_Points[3].y);
    EXPECT_EQ(2, target->m_NumSegments);
    EXPECT_EQ(0x123456u, target->m_Segments[1].color);
    EXPECT_EQ(source->m_MaxX, target->m_MaxX);
    EXPECT_EQ(source->m_Length, target->m_Length);
    EXPECT_STREQ("kept.tk", target->m_FilePath);
}

TEST(TrackReset, ConstructionAndResetGiveTheDefaults)
{
    auto track = NewTrack();
    EXPECT_EQ(60.0f, track->m_Width);
    EXPECT_FLOAT_EQ(0.1f, track->m_LengthInFile);
    EXPECT_EQ(-1, track->m_StartDivision);
    EXPECT_EQ(10.0f, track->m_Scale);
    EXPECT_EQ(100.0f, track->m_GridSize);
    EXPECT_EQ(1, track->m_FillTrack);
    EXPECT_EQ(0, track->m_ShowGrid);
    EXPECT_EQ(1, track->m_ColorSegments);
    EXPECT_EQ(0, track->m_NumSegments);
    EXPECT_EQ(RGB(10, 10, 100), track->m_Segments[29].color);
    EXPECT_EQ(0.0f, track->GetGroundHeight(CVector3(10, 20, 30)));

    MakeCircle(*track, 500, 30);
    track->BuildDivisions();
    track->SetName("x");
    track->m_FilePath = "a.tk";
    track->m_Scale = 3;
    track->Reset();
    EXPECT_EQ(0, track->m_NumPoints);
    EXPECT_EQ(0, track->m_NumDivisions);
    EXPECT_STREQ("", track->m_TrackName);
    EXPECT_TRUE(track->m_FilePath.IsEmpty());
    EXPECT_EQ(10.0f, track->m_Scale);
}

}  // namespace
