// The track editor's editing operations without a window: the undo ring, adding, inserting, deleting and
// renumbering points, the point's direction and handles, grid snapping, the start line and the view.
#include "TrackEditing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A drawing area of 400 x 300 pixels whose top-left corner is at (10, 40) of its window.
const CRect kArea(10, 40, 410, 340);

// A track of n points on a circle of 1000 ft radius around the origin, counter-clockwise, shown in the
// area at 10 ft per pixel around the origin, so that point pixels are (200 + x / 10, 150 - y / 10).
struct EditorFixture {
    // The editor built on *track works on this same track, since edits made through edit are read
    // back from track here; track is declared first, so it is destroyed after edit.
    std::unique_ptr<CTrack> track{new CTrack};
    std::unique_ptr<CTrackEditing> edit;

    // Builds an n-point circle; n = 0 leaves Reset's empty track, to which tests add points. For n
    // = 4 the points are (1000, 0), (0, 1000), (-1000, 0) and (0, -1000).
    explicit EditorFixture(int n)
    {
        track->Reset();
        // Only the count and the point fields are set by hand; BuildDivisions below derives the
        // divisions from them.
        track->m_NumPoints = n;
        for (int i = 0; i < n; ++i) {
            // Angle of point i in radians, the fraction i / n of a full turn (6.2831853 is 2π):
            // for n = 4, point 1 sits at π/2.
            const float a = 6.2831853f * i / n;
            CControlPoint& p = track->m_Points[i];
            p.x = 1000.0f * std::cos(a);
            p.y = 1000.0f * std::sin(a);
            // Unit tangent pointing counter-clockwise, so the track runs in point order: point 0
            // at (1000, 0) faces (0, 1), which is north in the compass convention tested below.
            p.dx = -std::sin(a);
            p.dy = std::cos(a);
            // Each handle is half the arc between neighbours, 2π·1000 / n / 2: for n = 4 that is
            // about 785 ft, the length the handle test starts from.
            p.scaleForward = p.scaleReverse = 6.2831853f * 1000.0f / n * 0.5f;
            p.width = 40.0f;
        }
        // Divisions are rebuilt from the finished points, so the start-line and finiteness checks
        // see divisions that match them.
        track->BuildDivisions();
        track->SetViewCenterXY(0.0f, 0.0f);
        // The editor is made only after the track is complete, then given the 400 x 300 area and
        // 10 ft per pixel. MapPixels must run after the scale is set, because ClickPoint and the
        // handle test press the point and handle pixels it computes.
        edit.reset(new CTrackEditing(*track));
        edit->SetArea(kArea);
        edit->m_Scale = 10.0f;
        edit->MapPixels();
    }

    CControlPoint& Point(int i) { return track->m_Points[i]; }
    // Presses at the pixel of the area in the editor's current mode, the way the dialog dispatches them.
    void PixelOf(float x, float y, int* out) const
    {
        // Area-relative pixel of a track position under the fixture's view, truncated toward zero:
        // (700, 700) gives (270, 80), and the area's centre (200, 150) is the origin.
        out[0] = static_cast<int>(200.0f + x / 10.0f);
        out[1] = static_cast<int>(150.0f - y / 10.0f);
    }
    void Add(float x, float y)
    {
        // PressAdd takes track coordinates, not pixels. The release ends the press; without it the
        // next PressAdd would be ignored. MapPixels then gives the new point a pixel for later
        // clicks.
        const float at[2] = {x, y};
        edit->PressAdd(at);
        const int pixel[2] = {0, 0};
        edit->Release(pixel, false);
        edit->MapPixels();
    }
    void ClickPoint(int i, bool ctrl = false)
    {
        // Presses the point's own pixel, so that pixel must be current from MapPixels. With ctrl
        // the point joins the selection instead of replacing it.
        const int pixel[2] = {Point(i).pixelX, Point(i).pixelY};
        edit->PressEdit(pixel, ctrl);
        edit->Release(pixel, false);
        edit->MapPixels();
    }
    void Select(int i)
    {
        // Sets the selection directly and bypasses PressEdit, whose press records a snapshot, so
        // unlike ClickPoint this adds nothing to the undo ring. m_Current is kept in step by hand.
        track->ClearSelection();
        track->SelectPoint(i);
        edit->m_Current = i;
        edit->MapPixels();
    }
};

// A direction counts as usable when both parts are finite and its length is 1 within 1e-4. A NaN
// from normalising a zero vector fails the isfinite check.
bool IsUnit(float x, float y) { return std::isfinite(x) && std::isfinite(y) && std::fabs(std::hypot(x, y) - 1.0f) < 1e-4f; }

}  // namespace

TEST(TrackEditingSnap, MovesEachCoordinateToTheNearerNodeWithTiesGoingOutwards)
{
    // Each case is a value, a grid spacing and the node expected. Halves round away from zero: 150
    // on 100 is 1.5 nodes and goes to 200, -150 goes to -200, and 37.5 on 25 goes to 50. -49 is
    // -0.49 nodes and goes to 0.
    struct Case {
        float v, grid, snapped;
    } cases[] = {
        {149.9f, 100.0f, 100.0f}, {150.0f, 100.0f, 200.0f}, {-150.0f, 100.0f, -200.0f}, {50.0f, 100.0f, 100.0f},
        {-49.0f, 100.0f, 0.0f},   {0.0f, 100.0f, 0.0f},     {230.0f, 25.0f, 225.0f},    {37.5f, 25.0f, 50.0f},
        {123.0f, 0.0f, 123.0f},  // a grid without spacing leaves the value
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SnapCoordinate(c.v, c.grid), c.snapped) << c.v << " on " << c.grid;
}

TEST(TrackEditingSnap, NewPointsLandOnTheGridOnlyWithSnappingOn)
{
    // The fixture never sets m_GridSize. The second Add's expected (100, -200) matches a 100 ft
    // spacing, on which 149 and -151 are 1.49 and -1.51 nodes.
    EditorFixture f(0);
    f.Add(149.0f, -151.0f);
    EXPECT_FLOAT_EQ(f.Point(0).x, 149.0f);
    f.edit->m_bSnapToGrid = true;
    f.Add(149.0f, -151.0f);
    EXPECT_FLOAT_EQ(f.Point(1).x, 100.0f);
    EXPECT_FLOAT_EQ(f.Point(1).y, -200.0f);
}

TEST(TrackEditingDirection, CompassAnglesAndDirectionsAgree)
{
    struct Case {
        // Compass degrees run clockwise from north: 0 is (0, 1) and 90 is east, (1, 0). So x is
        // the sine of the angle and y its cosine, and CompassAngle is checked as the inverse of
        // DirectionFromCompass.
        float degrees, x, y;
    } cases[] = {{0.0f, 0.0f, 1.0f}, {90.0f, 1.0f, 0.0f}, {180.0f, 0.0f, -1.0f}, {270.0f, -1.0f, 0.0f}};
    for (const Case& c : cases) {
        float x = 0, y = 0;
        DirectionFromCompass(c.degrees, &x, &y);
        EXPECT_NEAR(x, c.x, 1e-6f) << c.degrees;
        EXPECT_NEAR(y, c.y, 1e-6f) << c.degrees;
        EXPECT_NEAR(CompassAngle(c.x, c.y), c.degrees, 1e-4f);
    }
    // Results are folded into [0, 360); without that, the tiny negative x would give an angle just
    // under 360.
    EXPECT_FLOAT_EQ(CompassAngle(-1e-9f, 1.0f), 0.0f) << "a hair left of north is 0, not 360";
}

TEST(TrackEditingDirection, TypedAngleSetsTheSelectedPointsDirection)
{
    // Point 2 of the circle faces south, (0, -1); the typed 90 must replace that with east, (1,
    // 0).
    EditorFixture f(4);
    f.Select(2);
    f.edit->SetDirectionAngle(90.0f);
    EXPECT_NEAR(f.Point(2).dx, 1.0f, 1e-6f);
    EXPECT_NEAR(f.Point(2).dy, 0.0f, 1e-6f);
}

TEST(TrackEditingDirection, MatchAndFlipUseTheNeighboursAndKeepTheirDirectionWhenTheyCoincide)
{
    EditorFixture f(4);  // points at (1000, 0), (0, 1000), (-1000, 0), (0, -1000)
    f.Select(0);
    // MatchForward aims the point at its successor: from (1000, 0) to (0, 1000) is (-1, 1), which
    // normalises to (-0.7071, 0.7071).
    f.edit->MatchForward();
    EXPECT_NEAR(f.Point(0).dx, -0.70710678f, 1e-5f);
    EXPECT_NEAR(f.Point(0).dy, 0.70710678f, 1e-5f);
    // From (0, -1000) to (1000, 0) is (1, 1), which normalises to (0.7071, 0.7071).
    f.edit->MatchReverse();  // from point 3 to point 0
    EXPECT_NEAR(f.Point(0).dx, 0.70710678f, 1e-5f);
    EXPECT_NEAR(f.Point(0).dy, 0.70710678f, 1e-5f);

    // Unequal handle lengths show that Flip swaps them as well as reversing the direction, which
    // goes from (0.7071, 0.7071) to its negative.
    f.Point(0).scaleForward = 10.0f;
    f.Point(0).scaleReverse = 30.0f;
    f.edit->Flip();
    EXPECT_NEAR(f.Point(0).dx, -0.70710678f, 1e-5f);
    EXPECT_NEAR(f.Point(0).dy, -0.70710678f, 1e-5f);
    EXPECT_FLOAT_EQ(f.Point(0).scaleForward, 30.0f);
    EXPECT_FLOAT_EQ(f.Point(0).scaleReverse, 10.0f);

    // The next point on top of this one: no direction can be made, the old one stays.
    f.Point(1).x = f.Point(0).x;
    f.Point(1).y = f.Point(0).y;
    // The values checked are those Flip left, so any change made from the zero forward vector
    // would show.
    f.edit->MatchForward();
    EXPECT_NEAR(f.Point(0).dx, -0.70710678f, 1e-5f);
    EXPECT_NEAR(f.Point(0).dy, -0.70710678f, 1e-5f);

    // Without exactly one point selected nothing happens.
    f.track->SelectPoint(2);
    // Point 0 is still selected from Select(0), so two points are now selected and Flip must leave
    // point 0's direction as it was.
    f.edit->Flip();
    EXPECT_NEAR(f.Point(0).dx, -0.70710678f, 1e-5f);
}

TEST(TrackEditingDirection, OnePointTrackMatchesWithoutANumber)
{
    // With one point, both its successor and its predecessor are the point itself, a zero vector
    // each time; the direction must still be a finite unit vector.
    EditorFixture f(0);
    f.Add(50.0f, 50.0f);
    f.edit->MatchForward();
    f.edit->MatchReverse();
    EXPECT_TRUE(IsUnit(f.Point(0).dx, f.Point(0).dy));
}

TEST(TrackEditingAdd, NewPointFacesAwayFromItsPredecessorAndOnTopOfItKeepsItsDirection)
{
    // The track is empty, so the first Add has no predecessor and gets (1, 0). The second, 500 ft
    // north of it, gets (0, 1). The third lies on the second, has a zero vector and keeps (0, 1).
    EditorFixture f(0);
    f.Add(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(f.Point(0).dx, 1.0f);
    EXPECT_FLOAT_EQ(f.Point(0).dy, 0.0f);
    f.Add(0.0f, 500.0f);
    EXPECT_FLOAT_EQ(f.Point(1).dx, 0.0f);
    EXPECT_FLOAT_EQ(f.Point(1).dy, 1.0f);
    f.Add(0.0f, 500.0f);  // on its predecessor
    EXPECT_FLOAT_EQ(f.Point(2).dx, 0.0f);
    EXPECT_FLOAT_EQ(f.Point(2).dy, 1.0f);
    // Each Add selects its new point and gives it the track's width. The loop checks every
    // division for finite values, including those of the zero-length span between the coincident
    // points.
    EXPECT_EQ(f.track->m_NumPoints, 3);
    EXPECT_EQ(f.track->SingleSelectedPoint(), 2);
    EXPECT_FLOAT_EQ(f.Point(2).width, f.track->m_Width);
    for (int i = 0; i < f.track->m_NumDivisions; ++i)
        ASSERT_TRUE(std::isfinite(f.track->m_Divisions[i].x1) && std::isfinite(f.track->m_Divisions[i].dirX)) << i;
}

TEST(TrackEditingAdd, APressIsIgnoredUntilTheButtonIsReleased)
{
    // A second press with no release in between returns PRESS_IGNORED and adds nothing, leaving
    // one point.
    EditorFixture f(0);
    const float at[2] = {1.0f, 2.0f};
    EXPECT_EQ(f.edit->PressAdd(at), CTrackEditing::PRESS_DONE);
    EXPECT_EQ(f.edit->PressAdd(at), CTrackEditing::PRESS_IGNORED);
    EXPECT_EQ(f.track->m_NumPoints, 1);
}

TEST(TrackEditingAdd, AtTheLimitAddAndInsertChangeNoPointAndClearTheSelection)
{
    // Fills the track to kTrackEditMaxPoints with x equal to the index, so the loop below would
    // show any shifted or overwritten point.
    EditorFixture f(0);
    f.track->m_NumPoints = kTrackEditMaxPoints;
    for (int i = 0; i < kTrackEditMaxPoints; ++i) {
        f.Point(i).x = static_cast<float>(i);
        f.Point(i).dx = 1.0f;
    }
    f.Select(5);
    const float at[2] = {-300.0f, -300.0f};
    const int pixel[2] = {20, 20};
    // At the limit PressAdd adds nothing, and after the release point 5 is no longer selected.
    EXPECT_EQ(f.edit->PressAdd(at), CTrackEditing::PRESS_AT_LIMIT);
    f.edit->Release(pixel, false);
    EXPECT_EQ(f.track->m_NumSelected, 0);
    // PressInsert, tried in insert mode, also refuses and drops back to edit mode. AddPoint,
    // called directly, returns false.
    f.edit->m_Mode = TRACK_MODE_INSERT;
    EXPECT_EQ(f.edit->PressInsert(pixel, at), CTrackEditing::PRESS_AT_LIMIT);
    EXPECT_EQ(f.edit->m_Mode, TRACK_MODE_EDIT);
    EXPECT_EQ(f.track->m_NumPoints, kTrackEditMaxPoints);
    for (int i = 0; i < kTrackEditMaxPoints; ++i)
        ASSERT_FLOAT_EQ(f.Point(i).x, static_cast<float>(i)) << i;
    EXPECT_FALSE(f.edit->AddPoint(at, kTrackEditMaxPoints));
}

TEST(TrackEditingInsert, GoesIntoTheNearestSpan)
{
    // Each press lies about 990 ft from the centre, near the middle of a span's arc. The new point
    // takes the index after the span's first point, and the closing span from point 3 to point 0
    // appends at index 4.
    struct Case {
        float x, y;    // press position (ft)
        int index;     // where the new point lands
    } cases[] = {
        {700.0f, 700.0f, 1},     // between points 0 and 1
        {-700.0f, -700.0f, 3},   // between points 2 and 3
        {700.0f, -700.0f, 4},    // the span from the last point back to point 0: appended
    };
    for (const Case& c : cases) {
        EditorFixture f(4);
        // A successful insert selects the new point, returns to edit mode and records one
        // snapshot.
        f.edit->SetMode(TRACK_MODE_INSERT);
        int pixel[2];
        f.PixelOf(c.x, c.y, pixel);
        // PressInsert takes both the area pixel and the track position of the same press.
        const float at[2] = {c.x, c.y};
        EXPECT_EQ(f.edit->PressInsert(pixel, at), CTrackEditing::PRESS_DONE);
        ASSERT_EQ(f.track->m_NumPoints, 5);
        EXPECT_FLOAT_EQ(f.Point(c.index).x, c.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(f.Point(c.index).y, c.y);
        EXPECT_EQ(f.track->SingleSelectedPoint(), c.index);
        EXPECT_EQ(f.edit->m_Mode, TRACK_MODE_EDIT);
        EXPECT_EQ(f.edit->UndoCount(), 1);
    }
}

TEST(TrackEditingInsert, FarFromEverySpanTheNewPointComesFirstWithAUnitDirection)
{
    // The pixel and the position lie far outside the view, near no span. The point is put first,
    // and the old points move up one index.
    EditorFixture f(3);
    const int farAway[2] = {20000, 20000};
    const float at[2] = {5.0e6f, -5.0e6f};
    f.edit->PressInsert(farAway, at);
    ASSERT_EQ(f.track->m_NumPoints, 4);
    EXPECT_FLOAT_EQ(f.Point(0).x, 5.0e6f);
    EXPECT_FLOAT_EQ(f.Point(1).x, 1000.0f) << "the old first point moved up";
    EXPECT_TRUE(IsUnit(f.Point(0).dx, f.Point(0).dy));
}

TEST(TrackEditingDelete, RemovesTheSelectedPointsInOrderAndMovesTheSegments)
{
    // Three segments cover the eight points, with boundaries at 3 and 6 and the last wrapping to
    // 0. Deleting 1, 4 and 7 keeps old 0, 2, 3, 5 and 6 as new 0 to 4, so boundary 3 becomes 2 and
    // boundary 6 becomes 4.
    EditorFixture f(8);
    f.track->m_NumSegments = 3;
    f.track->m_Segments[0] = {0, 3, RGB(255, 0, 0)};
    f.track->m_Segments[1] = {3, 6, RGB(0, 255, 0)};
    f.track->m_Segments[2] = {6, 0, RGB(0, 0, 255)};
    f.track->SelectPoint(1);
    f.track->SelectPoint(4);
    f.track->SelectPoint(7);
    const float x2 = f.Point(2).x, x5 = f.Point(5).x, x6 = f.Point(6).x;
    EXPECT_EQ(CTrackEditing::DELETE_DONE, f.edit->DeleteSelected());
    ASSERT_EQ(f.track->m_NumPoints, 5);
    EXPECT_FLOAT_EQ(f.Point(1).x, x2);
    EXPECT_FLOAT_EQ(f.Point(3).x, x5);
    EXPECT_FLOAT_EQ(f.Point(4).x, x6);
    EXPECT_EQ(f.track->m_NumSelected, 0);
    EXPECT_EQ(f.track->m_Segments[0].first, 0);
    EXPECT_EQ(f.track->m_Segments[0].last, 2);
    EXPECT_EQ(f.track->m_Segments[1].first, 2);
    EXPECT_EQ(f.track->m_Segments[1].last, 4);
    EXPECT_EQ(f.track->m_Segments[2].first, 4);
    EXPECT_TRUE(f.edit->m_bSegmentsChanged);
    // The loop covers the whole segment array, not just the first m_NumSegments entries, so no
    // entry may point past the shortened track.
    for (const CTrackSegment& s : f.track->m_Segments) {
        EXPECT_LE(s.first, f.track->m_NumPoints);
        EXPECT_LE(s.last, f.track->m_NumPoints);
    }
    // The deletion cleared the selection, so a second call finds nothing selected and changes no
    // point.
    EXPECT_EQ(CTrackEditing::DELETE_NOTHING_SELECTED, f.edit->DeleteSelected());
    EXPECT_EQ(f.track->m_NumPoints, 5);
}

TEST(TrackEditingDelete, CanBeUndoneWithoutAnEarlierPressHavingRecordedASnapshot)
{
    // Add records a snapshot and Select records none, so the deletion must record its own for the
    // undo to bring point 2 back.
    EditorFixture f(6);
    f.edit->SetMode(TRACK_MODE_ADD);
    f.Add(0.0f, 0.0f);
    ASSERT_EQ(7, f.track->m_NumPoints);
    ASSERT_EQ(1, f.edit->UndoCount());
    f.edit->SetMode(TRACK_MODE_EDIT);
    f.Select(2);
    const float x3 = f.Point(3).x;
    const float x2 = f.Point(2).x;
    ASSERT_EQ(CTrackEditing::DELETE_DONE, f.edit->DeleteSelected());
    ASSERT_EQ(6, f.track->m_NumPoints);
    EXPECT_FLOAT_EQ(x3, f.Point(2).x);
    // The first undo restores the track just before the deletion and the second the one before the
    // addition; the ring is then empty.
    ASSERT_TRUE(f.edit->PopUndo());
    ASSERT_EQ(7, f.track->m_NumPoints) << "the point deleted is back";
    EXPECT_FLOAT_EQ(x2, f.Point(2).x);
    EXPECT_FLOAT_EQ(x3, f.Point(3).x);
    ASSERT_TRUE(f.edit->PopUndo());
    EXPECT_EQ(6, f.track->m_NumPoints) << "the track before the addition";
    EXPECT_FALSE(f.edit->PopUndo());
}

TEST(TrackEditingDelete, KeepsTheLeastPointsATrackNeedsAndRemovesNothingOtherwise)
{
    // With three points as the minimum, a deletion is refused when fewer than three would remain:
    // 4 less 2 leaves 2, and 5 less 5 leaves 0.
    ASSERT_EQ(3, kTrackMinPoints);
    const struct {
        int points;
        std::vector<int> selected;
        CTrackEditing::DeleteResult result;
    } cases[] = {
        {4, {0}, CTrackEditing::DELETE_DONE},            // three are left
        {4, {1, 3}, CTrackEditing::DELETE_TOO_FEW_LEFT},  // two would be left
        {3, {2}, CTrackEditing::DELETE_TOO_FEW_LEFT},
        {5, {0, 1, 2, 3, 4}, CTrackEditing::DELETE_TOO_FEW_LEFT},
        {6, {0, 2, 4}, CTrackEditing::DELETE_DONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.selected.size()) + " selected");
        // One segment spans the whole track, so a last index still equal to points - 1 shows that
        // a refused deletion left the segments alone.
        EditorFixture f(c.points);
        f.track->m_NumSegments = 1;
        f.track->m_Segments[0] = {0, c.points - 1, RGB(255, 0, 0)};
        for (int i : c.selected)
            f.track->SelectPoint(i);
        const float x0 = f.Point(0).x;
        EXPECT_EQ(c.result, f.edit->DeleteSelected());
        // Successful cases stop here. The rest check that a refusal changed nothing: the points,
        // the selection, the segments, the undo ring and the changed flag.
        if (c.result == CTrackEditing::DELETE_DONE) {
            EXPECT_EQ(c.points - static_cast<int>(c.selected.size()), f.track->m_NumPoints);
            EXPECT_EQ(1, f.edit->UndoCount());
            continue;
        }
        EXPECT_EQ(c.points, f.track->m_NumPoints);
        EXPECT_FLOAT_EQ(x0, f.Point(0).x);
        EXPECT_EQ(static_cast<int>(c.selected.size()), f.track->m_NumSelected) << "the selection stays";
        EXPECT_EQ(c.points - 1, f.track->m_Segments[0].last);
        EXPECT_EQ(0, f.edit->UndoCount()) << "no snapshot of a refused deletion";
        EXPECT_FALSE(f.edit->m_bChanged);
    }
}

TEST(TrackEditingUndo, TenEditsLeaveNineLevels)
{
    EditorFixture f(4);
    // The ring keeps nine states: ten pushes leave nine levels, and the ninth pop is the last one
    // that succeeds.
    for (int i = 0; i < 10; ++i)
        f.edit->PushUndo();
    EXPECT_EQ(f.edit->UndoCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(f.edit->PopUndo());
    EXPECT_FALSE(f.edit->PopUndo());
}

TEST(TrackEditingUndo, StepsBackThroughNineEarlierTracksExactly)
{
    EditorFixture f(0);
    // Each Add records the track before it, so twelve adds leave nine states in the ring, with 11
    // down to 3 points. Point k is (100k, 37k²) in each of them, so every pop can be checked
    // exactly.
    for (int i = 0; i < 12; ++i)
        f.Add(100.0f * i, 37.0f * i * i);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(f.edit->PopUndo());
        const int expected = 11 - i;
        ASSERT_EQ(f.track->m_NumPoints, expected);
        for (int k = 0; k < expected; ++k) {
            EXPECT_FLOAT_EQ(f.Point(k).x, 100.0f * k);
            EXPECT_FLOAT_EQ(f.Point(k).y, 37.0f * k * k);
        }
    }
    // After nine pops the track has 3 points; a tenth pop fails and leaves it that way.
    EXPECT_EQ(f.track->m_NumPoints, 3);
    EXPECT_FALSE(f.edit->PopUndo());
    EXPECT_EQ(f.track->m_NumPoints, 3);
}

TEST(TrackEditingUndo, RestoresViewAndSelectionAndClampsTheSegments)
{
    EditorFixture f(6);
    // The two segments meet at point 3, which a two-point track does not have.
    f.track->m_NumSegments = 2;
    f.track->m_Segments[0] = {0, 3, RGB(255, 0, 0)};
    f.track->m_Segments[1] = {3, 0, RGB(0, 255, 0)};
    f.edit->PushUndo();  // view at 10 ft per pixel, nothing selected
    // The view and the selection change after the first snapshot, so its restoration can be seen.
    f.edit->ZoomIn();
    f.track->SetViewCenterXY(5.0f, 6.0f);
    f.Select(4);
    // A state with only two points, then undo into a state with six and back.
    f.track->m_NumPoints = 2;
    // This snapshot holds only two points while the segments still name point 3. The count then
    // goes back to 6 without a snapshot.
    f.edit->PushUndo();
    f.track->m_NumPoints = 6;
    // PopUndo restores the latest snapshot, clamps the segment ends to its two points and flags
    // the segments as changed.
    ASSERT_TRUE(f.edit->PopUndo());
    EXPECT_EQ(f.track->m_NumPoints, 2);
    EXPECT_LE(f.track->m_Segments[0].last, 2);
    EXPECT_LE(f.track->m_Segments[1].first, 2);
    EXPECT_TRUE(f.edit->m_bSegmentsChanged);
    // The second pop restores the first snapshot: six points, 10 ft per pixel, the centre at the
    // origin and no selection.
    ASSERT_TRUE(f.edit->PopUndo());
    EXPECT_EQ(f.track->m_NumPoints, 6);
    EXPECT_FLOAT_EQ(f.edit->m_Scale, 10.0f);
    EXPECT_FLOAT_EQ(f.track->m_ViewCenterX, 0.0f);
    EXPECT_EQ(f.track->m_NumSelected, 0);
}

TEST(TrackEditingUndo, NewCannotBeUndone)
{
    // A snapshot exists before New, which clears the points, the segments and the start division
    // and leaves nothing to pop.
    EditorFixture f(5);
    f.edit->PushUndo();
    f.track->m_NumSegments = 4;
    f.edit->New();
    EXPECT_EQ(f.track->m_NumPoints, 0);
    EXPECT_EQ(f.track->m_NumSegments, 0);
    EXPECT_EQ(f.track->m_StartDivision, -1);
    EXPECT_TRUE(f.edit->m_bChanged);
    EXPECT_FALSE(f.edit->PopUndo());
    EXPECT_EQ(f.track->m_NumPoints, 0);
}

TEST(TrackEditingReorder, ClickedPointsTakeTheIndicesAfterTheStartInClickOrder)
{
    EditorFixture f(6);
    // On a six-point circle, points 1 and 5 share x = 500 and points 2 and 4 share x = -500. Each
    // x is offset by 0.25 i so a point can be found by x alone.
    float x[6];
    for (int i = 0; i < 6; ++i)
        x[i] = f.Point(i).x + 0.25f * i;  // tell the points apart
    for (int i = 0; i < 6; ++i)
        f.Point(i).x = x[i];
    // Pixels are remapped after the positions change, since the presses are made at them.
    f.edit->MapPixels();
    f.edit->SetMode(TRACK_MODE_REORDER);
    // Entering reorder mode turns the point numbers on.
    EXPECT_EQ(f.track->m_ShowPointNumbers, 1);
    // Finds the point by its x, wherever earlier renumbering has moved it, and presses its pixel.
    auto press = [&](float px) {
        for (int i = 0; i < 6; ++i)
            if (f.Point(i).x == px) {
                const int pixel[2] = {f.Point(i).pixelX, f.Point(i).pixelY};
                f.edit->PressReorder(pixel);
                f.edit->MapPixels();
                return;
            }
        FAIL() << "no point at " << px;
    };
    press(x[2]);  // start: keeps index 2
    // The start keeps its index, and renumbering continues from the index after it.
    EXPECT_EQ(f.edit->m_ReorderNext, 3);
    press(x[0]);  // becomes 3, old 3 goes to 0
    EXPECT_FLOAT_EQ(f.Point(3).x, x[0]);
    EXPECT_FLOAT_EQ(f.Point(0).x, x[3]);
    press(x[5]);  // becomes 4
    EXPECT_FLOAT_EQ(f.Point(4).x, x[5]);
    EXPECT_EQ(f.edit->m_Mode, TRACK_MODE_REORDER);
    press(x[1]);  // becomes 5: the last index is filled
    EXPECT_FLOAT_EQ(f.Point(5).x, x[1]);
    // The start point itself never moved. With index 5 filled the mode returns to edit and
    // m_ReorderNext is reset, after three snapshots for the four presses.
    EXPECT_FLOAT_EQ(f.Point(2).x, x[2]);
    EXPECT_EQ(f.edit->m_Mode, TRACK_MODE_EDIT);
    EXPECT_EQ(f.edit->m_ReorderNext, -1);
    EXPECT_EQ(f.edit->UndoCount(), 3);
}

TEST(TrackEditingReorder, StartingAtTheLastPointEndsAtOnceAndAMissDoesNothing)
{
    // Before a start is chosen, a press on no point leaves m_ReorderNext at -1.
    EditorFixture f(4);
    f.edit->SetMode(TRACK_MODE_REORDER);
    const int miss[2] = {1, 1};
    f.edit->PressReorder(miss);
    EXPECT_EQ(f.edit->m_ReorderNext, -1);
    const int last[2] = {f.Point(3).pixelX, f.Point(3).pixelY};
    // Point 3 has the last index, so no index follows it: the mode returns to edit at once, with
    // no snapshot.
    f.edit->PressReorder(last);
    EXPECT_EQ(f.edit->m_Mode, TRACK_MODE_EDIT);
    EXPECT_EQ(f.edit->UndoCount(), 0);
}

TEST(TrackEditingPoints, SecondPressOnASelectedPointDragsAllSelectedPointsByOneOffset)
{
    EditorFixture f(4);
    // A plain click and then a ctrl click select points 0 and 1.
    f.ClickPoint(0);
    f.ClickPoint(1, true);
    ASSERT_EQ(f.track->m_NumSelected, 2);
    const float x1 = f.Point(1).x, y1 = f.Point(1).y;
    // Press point 0 again: its drag is armed.
    const int press[2] = {f.Point(0).pixelX, f.Point(0).pixelY};
    // Two ctrl presses on point 0: the first removes it from the selection, and the second adds it
    // back and arms its drag.
    f.edit->PressEdit(press, true);
    f.edit->PressEdit(press, true);  // ctrl toggled it off and on again; still two selected
    ASSERT_EQ(f.track->m_NumSelected, 2);
    ASSERT_EQ(f.edit->m_DragPoint, 0);
    const int to[2] = {press[0] + 5, press[1]};
    // The mouse position is in track feet. Point 0 moves onto it from (1000, 0), an offset of (30,
    // 20), and point 1 gets the same offset.
    const float mouse[2] = {1030.0f, 20.0f};
    EXPECT_TRUE(f.edit->MoveEdit(to, mouse));
    EXPECT_FLOAT_EQ(f.Point(0).x, 1030.0f);
    EXPECT_FLOAT_EQ(f.Point(0).y, 20.0f);
    EXPECT_NEAR(f.Point(1).x, x1 + 30.0f, 1e-3f);
    EXPECT_NEAR(f.Point(1).y, y1 + 20.0f, 1e-3f);
    // The release ends the drag.
    f.edit->Release(to, false);
    EXPECT_EQ(f.edit->m_DragPoint, -1);
}

TEST(TrackEditingPoints, DraggedPointsEachLandOnTheirNearestNodeWithSnapping)
{
    EditorFixture f(4);
    // Point 2 is at (-1000, 0). With 100 ft nodes, -850 is -8.5 nodes and rounds outward to -900,
    // while 149 is 1.49 nodes and goes to 100.
    f.edit->m_bSnapToGrid = true;
    f.edit->m_GridSize = 100.0f;
    f.ClickPoint(2);
    const int press[2] = {f.Point(2).pixelX, f.Point(2).pixelY};
    f.edit->PressEdit(press, false);
    ASSERT_EQ(f.edit->m_DragPoint, 2);
    const int to[2] = {0, 0};
    const float mouse[2] = {-850.0f, 149.0f};  // half-way in x goes to the farther node
    f.edit->MoveEdit(to, mouse);
    EXPECT_FLOAT_EQ(f.Point(2).x, -900.0f);
    EXPECT_FLOAT_EQ(f.Point(2).y, 100.0f);
}

TEST(TrackEditingPoints, APressInEditModeRecordsASnapshotAndAMissClearsTheSelection)
{
    EditorFixture f(4);
    // A click on a point records a snapshot and marks the track changed. A press that hits nothing
    // clears the selection and still records one.
    f.ClickPoint(1);
    EXPECT_EQ(f.edit->UndoCount(), 1);
    EXPECT_TRUE(f.edit->m_bChanged);
    const int empty[2] = {3, 3};
    f.edit->PressEdit(empty, false);
    EXPECT_EQ(f.track->m_NumSelected, 0);
    EXPECT_EQ(f.edit->UndoCount(), 2);
}

TEST(TrackEditingPoints, DraggedHandleSetsScaleAndDirectionCappedAtTenThousandFeet)
{
    EditorFixture f(4);
    f.Select(0);  // at (1000, 0) facing north, handles 785 ft each way
    // Select ran MapPixels, which placed the forward handle's pixel; pressing there picks up
    // handle 1.
    const int handle[2] = {f.track->m_HandlePixel1.x, f.track->m_HandlePixel1.y};
    f.edit->PressEdit(handle, false);
    ASSERT_EQ(f.edit->m_Handle, 1);
    const int pixel[2] = {0, 0};
    // The mouse is (300, 400) away from (1000, 0): the length, 500, becomes the forward scale, and
    // (0.6, 0.8) becomes the direction.
    const float closeBy[2] = {1300.0f, 400.0f};
    f.edit->MoveEdit(pixel, closeBy);
    EXPECT_NEAR(f.Point(0).scaleForward, 500.0f, 1e-3f);
    EXPECT_NEAR(f.Point(0).dx, 0.6f, 1e-5f);
    EXPECT_NEAR(f.Point(0).dy, 0.8f, 1e-5f);
    // This offset is (30000, 40000), 50000 ft long: the scale stops at 10000 while the direction
    // stays (0.6, 0.8).
    const float wayOff[2] = {1000.0f + 30000.0f, 40000.0f};
    f.edit->MoveEdit(pixel, wayOff);
    EXPECT_FLOAT_EQ(f.Point(0).scaleForward, 10000.0f);
    EXPECT_NEAR(f.Point(0).dx, 0.6f, 1e-5f);
    EXPECT_NEAR(f.Point(0).dy, 0.8f, 1e-5f);
    // A zero offset gives scale 0 and no direction, so the previous direction stays.
    const float onPoint[2] = {1000.0f, 0.0f};
    f.edit->MoveEdit(pixel, onPoint);
    EXPECT_FLOAT_EQ(f.Point(0).scaleForward, 0.0f);
    EXPECT_TRUE(IsUnit(f.Point(0).dx, f.Point(0).dy)) << "a handle dropped on its point keeps the direction";
    f.edit->Release(pixel, false);

    // The reverse handle points the other way.
    f.edit->MapPixels();
    // Handle 2 is set directly rather than found by a press.
    f.edit->m_Handle = 2;
    // The reverse handle sits behind the point: an offset of (0, -200) gives scale 200 and the
    // opposite direction, (0, 1).
    const float behind[2] = {1000.0f, -200.0f};
    f.edit->MoveEdit(pixel, behind);
    EXPECT_NEAR(f.Point(0).scaleReverse, 200.0f, 1e-3f);
    EXPECT_NEAR(f.Point(0).dy, 1.0f, 1e-5f);
}

TEST(TrackEditingStartLine, IsPlacedHalfWayToTheSecondPointOnceAndAtThePressedDivision)
{
    EditorFixture f(4);
    // With no start line, EnsureStartLine places one and returns true; a second call finds it and
    // returns false.
    f.track->m_StartDivision = -1;
    EXPECT_TRUE(f.edit->EnsureStartLine());
    // first becomes the index of the first division of span 1, which equals the number of
    // divisions in span 0. The start goes to half of that: 10 divisions in span 0 would put it at
    // division 5.
    int first = 0;
    while (f.track->m_Divisions[first].span != 1)
        ++first;
    EXPECT_EQ(f.track->m_StartDivision, first / 2);
    EXPECT_FLOAT_EQ(f.track->m_StartX, f.track->m_Divisions[first / 2].x1);
    EXPECT_FALSE(f.edit->EnsureStartLine());

    f.edit->SetMode(TRACK_MODE_START_FINISH);
    const float at[2] = {-1000.0f, 10.0f};
    // A press near point 2 at (-1000, 0) moves the start to a division within 20 ft of it and
    // returns to edit mode.
    f.edit->PressStartFinish(at);
    const CTrackDivision& d = f.track->m_Divisions[f.track->m_StartDivision];
    EXPECT_LT(std::hypot(d.x1 + 1000.0f, d.y1 - 10.0f), 20.0f);
    EXPECT_EQ(f.edit->m_Mode, TRACK_MODE_EDIT);

    // On a one-point track the press must leave both the start division and the stored start
    // position as they were.
    EditorFixture bare(1);
    bare.track->m_StartX = 7.0f;
    bare.edit->PressStartFinish(at);
    EXPECT_EQ(bare.track->m_StartDivision, -1);
    EXPECT_FLOAT_EQ(bare.track->m_StartX, 7.0f);
}

TEST(TrackEditingView, ZoomStaysWithinItsLimitsAndAFlatRubberBandIsAClick)
{
    EditorFixture f(4);
    // 0.1 and 100 ft per pixel are the zoom limits; zooming further in or out leaves the scale
    // unchanged.
    f.edit->m_Scale = 0.1f;
    f.edit->ZoomIn();
    EXPECT_FLOAT_EQ(f.edit->m_Scale, 0.1f);
    f.edit->m_Scale = 100.0f;
    f.edit->ZoomOut();
    EXPECT_FLOAT_EQ(f.edit->m_Scale, 100.0f);

    f.edit->m_Scale = 10.0f;
    f.edit->SetMode(TRACK_MODE_ZOOM);
    // The band from (100, 100) to (250, 100) has no height, so its release counts as a click and
    // zooms in from 10 to 5 ft per pixel. A ctrl click then zooms back out to 10.
    const int start[2] = {100, 100}, flat[2] = {250, 100};
    f.edit->PressZoom(start);
    EXPECT_TRUE(f.edit->MoveZoom(flat));
    EXPECT_TRUE(f.edit->Release(flat, false));
    EXPECT_FLOAT_EQ(f.edit->m_Scale, 5.0f);
    EXPECT_FALSE(f.edit->m_RubberBand);
    f.edit->PressZoom(start);
    f.edit->Release(start, true);  // a click with Ctrl zooms out
    EXPECT_FLOAT_EQ(f.edit->m_Scale, 10.0f);
}

TEST(TrackEditingView, RubberBandCentresOnTheRectangleAndFitsItsLongerSide)
{
    EditorFixture f(4);
    f.edit->SetMode(TRACK_MODE_ZOOM);
    const int a[2] = {200, 150}, b[2] = {240, 130};  // 400 ft by 200 ft, right of and above the centre
    // (200, 150) is the area's centre, the origin, and (240, 130) is (400, 200) ft. The view
    // centres on (200, 100). 400 ft over 400 pixels gives 1 ft per pixel, a larger scale than 200
    // ft over 300 pixels would, so the whole rectangle fits.
    f.edit->PressZoom(a);
    f.edit->Release(b, false);
    EXPECT_NEAR(f.track->m_ViewCenterX, 200.0f, 1e-3f);
    EXPECT_NEAR(f.track->m_ViewCenterY, 100.0f, 1e-3f);
    EXPECT_NEAR(f.edit->m_Scale, 1.0f, 1e-5f);  // 400 ft over 400 pixels
}

TEST(TrackEditingView, PanKeepsTheGrabbedPointUnderTheMouse)
{
    EditorFixture f(4);
    f.edit->SetMode(TRACK_MODE_MOVE);
    float grabbed[2];
    // The grab and the later position are both read through AreaPixelToTrack, so the check does
    // not depend on how the editor maps pixels.
    f.edit->AreaPixelToTrack(100, 100, grabbed);
    const int press[2] = {100, 100};
    f.edit->PressMove(press, grabbed);
    float now[2];
    f.edit->AreaPixelToTrack(130, 80, now);
    const int to[2] = {130, 80};
    // After the pan, the pixel (130, 80) must map back to the grabbed position.
    EXPECT_TRUE(f.edit->MovePan(to, now));
    float under[2];
    f.edit->AreaPixelToTrack(130, 80, under);
    EXPECT_NEAR(under[0], grabbed[0], 1e-3f);
    EXPECT_NEAR(under[1], grabbed[1], 1e-3f);
    f.edit->Release(to, false);
    EXPECT_FALSE(f.edit->MovePan(to, now)) << "no pan after the release";
}

TEST(TrackEditingView, ScrollBarsFollowTheCentreAndMoveIt)
{
    // The horizontal position is the centre's fraction of the extent times the range: 0 in
    // -1000..1000 is half of 400, which is 200. Vertical positions run from the top: 500 is a
    // quarter of the way down from 1000, which is 75 of 300.
    EXPECT_EQ(HorizontalScrollPosition(0.0f, -1000.0f, 1000.0f, 400), 200);
    EXPECT_EQ(VerticalScrollPosition(500.0f, -1000.0f, 1000.0f, 300), 75);
    EXPECT_EQ(HorizontalScrollPosition(5.0f, 5.0f, 5.0f, 400), 200) << "no extent: the middle";
    EXPECT_EQ(VerticalScrollPosition(5.0f, 5.0f, 5.0f, 300), 150);

    EditorFixture f(4);
    // The extents are read from the track rather than assumed, for the thumb cases below.
    const float minX = f.track->m_MinX, maxX = f.track->m_MaxX, maxY = f.track->m_MaxY, minY = f.track->m_MinY;
    struct Case {
        bool horizontal;
        TrackScrollCode code;
        int position;
        float x, y;
    } cases[] = {
        {true, TRACK_SCROLL_LINE_AHEAD, 0, 200.0f, 0.0f},  // 400 / 20 pixels of 10 ft
        {true, TRACK_SCROLL_PAGE_BACK, 0, -2000.0f, 0.0f},
        {false, TRACK_SCROLL_LINE_BACK, 0, 0.0f, 150.0f},  // up moves the view north
        {false, TRACK_SCROLL_PAGE_AHEAD, 0, 0.0f, -1500.0f},
        {true, TRACK_SCROLL_THUMB, 100, minX + (maxX - minX) * 0.25f, 0.0f},
        {false, TRACK_SCROLL_THUMB, 75, 0.0f, maxY - (maxY - minY) * 0.25f},
    };
    // Each case starts from the origin. A line is 20 pixels across (200 ft) or 15 pixels down (150
    // ft), and a page is half the area, 2000 or 1500 ft. The thumb cases mirror the scroll
    // positions checked above.
    for (const Case& c : cases) {
        f.track->SetViewCenterXY(0.0f, 0.0f);
        EXPECT_TRUE(f.edit->Scroll(c.horizontal, c.code, c.position));
        EXPECT_NEAR(f.track->m_ViewCenterX, c.x, 1e-2f) << c.code;
        EXPECT_NEAR(f.track->m_ViewCenterY, c.y, 1e-2f) << c.code;
    }
    // Any other scroll code moves nothing and returns false.
    EXPECT_FALSE(f.edit->Scroll(true, TRACK_SCROLL_OTHER, 0));
}
