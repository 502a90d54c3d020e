// The track's view mapping and the editor's hit tests, on pixels worked out without a device context.
#include "Track.h"

#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace track_fixtures;

void SetView(CTrack& track, const CRect& rect, float scale, float cx, float cy)
{
    track.SetViewRect(rect);
    track.SetScale(scale);
    track.SetViewCenterXY(cx, cy);
}

TEST(TrackView, MapsATrackPointToItsPixelAndBack)
{
    auto track = NewTrack();
    SetView(*track, CRect(0, 0, 400, 300), 10.0f, 0.0f, 0.0f);
    EXPECT_EQ(CRect(0, 0, 400, 300), track->m_ClientRect);
    EXPECT_EQ(400, track->m_ViewWidth);
    EXPECT_EQ(300, track->m_ViewHeight);

    const float point[2] = {100.0f, 100.0f};
    int pixel[2];
    track->WorldToScreen(point, pixel);
    EXPECT_EQ(210, pixel[0]);
    EXPECT_EQ(140, pixel[1]);

    float back[2];
    track->ScreenToWorld(pixel, back);
    EXPECT_FLOAT_EQ(100.0f, back[0]);
    EXPECT_FLOAT_EQ(100.0f, back[1]);

    // The other mapping shifts by the rectangle's corner instead of the screen offsets.
    SetView(*track, CRect(30, 50, 430, 350), 10.0f, 0.0f, 0.0f);
    track->m_ScreenOffsetX = 7;
    track->m_ScreenOffsetY = 10;
    track->WorldToScreen(point, pixel);
    EXPECT_EQ(217, pixel[0]);
    EXPECT_EQ(150, pixel[1]);
    track->WorldToRectPixel(point, pixel);
    EXPECT_EQ(240, pixel[0]);
    EXPECT_EQ(190, pixel[1]);
}

struct ViewCase {
    float scale;
    float cx, cy;
    CRect rect;
    int offsetX, offsetY;
};

// Window pixels to track points and back, and track points to pixels and back, stay within a pixel.
TEST(TrackView, RoundTripsStayWithinOnePixelForEveryZoomAndCentre)
{
    const ViewCase cases[] = {
        {10.0f, 0.0f, 0.0f, CRect(0, 0, 400, 300), 0, 0},
        {0.1f, 1234.5f, -987.25f, CRect(0, 0, 400, 300), 0, 0},
        {0.5f, -40000.0f, 25000.0f, CRect(13, 27, 654, 508), 0, 0},
        {1.0f, 500.0f, 500.0f, CRect(13, 27, 654, 508), 0, 10},
        {3.7f, -123.4f, 5678.9f, CRect(0, 0, 401, 301), 0, 0},
        {100.0f, 20000.0f, -20000.0f, CRect(100, 200, 355, 333), 5, 10},
        {0.25f, 0.0f, 0.0f, CRect(0, 0, 1, 1), 0, 0},
    };
    auto track = NewTrack();
    for (const ViewCase& c : cases) {
        SetView(*track, c.rect, c.scale, c.cx, c.cy);
        track->m_ScreenOffsetX = c.offsetX;
        track->m_ScreenOffsetY = c.offsetY;
        const int shiftX = c.offsetX - c.rect.left, shiftY = c.offsetY - c.rect.top;
        for (int x = c.rect.left - 20; x <= c.rect.right + 20; x += 7) {
            for (int y = c.rect.top - 20; y <= c.rect.bottom + 20; y += 5) {
                const int window[2] = {x, y};
                float world[2];
                track->ScreenToWorld(window, world);
                int surface[2];
                track->WorldToScreen(world, surface);
                EXPECT_LE(std::abs(surface[0] - (x + shiftX)), 1) << c.scale << " " << x << "," << y;
                EXPECT_LE(std::abs(surface[1] - (y + shiftY)), 1) << c.scale << " " << x << "," << y;

                // A track point a fraction of a pixel away from that one comes back within a pixel.
                const float point[2] = {world[0] + 0.37f * c.scale, world[1] - 0.61f * c.scale};
                track->WorldToScreen(point, surface);
                const int again[2] = {surface[0] - shiftX, surface[1] - shiftY};
                float back[2];
                track->ScreenToWorld(again, back);
                const float tolerance = c.scale * 1.001f + 0.01f;
                EXPECT_NEAR(point[0], back[0], tolerance) << c.scale << " " << x << "," << y;
                EXPECT_NEAR(point[1], back[1], tolerance) << c.scale << " " << x << "," << y;
            }
        }
    }
}

TEST(TrackView, APointFarOutsideTheViewMapsToALimitedPixel)
{
    auto track = NewTrack();
    SetView(*track, CRect(0, 0, 400, 300), 0.1f, 0.0f, 0.0f);
    const float distant[2] = {1.0e9f, -1.0e9f};
    int pixel[2];
    track->WorldToScreen(distant, pixel);
    EXPECT_EQ(1 << 26, pixel[0]);
    EXPECT_EQ(1 << 26, pixel[1]);
    const float farOther[2] = {-1.0e9f, 1.0e9f};
    track->WorldToScreen(farOther, pixel);
    EXPECT_EQ(-(1 << 26), pixel[0]);
    EXPECT_EQ(-(1 << 26), pixel[1]);
}

TEST(TrackView, ScaleThatIsNotAPositiveNumberIsRefused)
{
    auto track = NewTrack();
    track->SetScale(2.5f);
    for (float bad : {0.0f, -1.0f, NAN, INFINITY}) {
        track->SetScale(bad);
        EXPECT_EQ(2.5f, track->GetScale()) << bad;
    }
}

struct FitCase {
    float width, height;  // of the bounding box, ft
    int viewWidth, viewHeight;
    float expected;
};

TEST(TrackView, FitScaleShowsTheWholeTrackWithinItsLimits)
{
    const FitCase cases[] = {
        {5000, 1000, 500, 500, 10.5f},      // the width decides
        {1000, 5000, 500, 500, 10.5f},      // the height decides
        {10, 10, 500, 500, 0.1f},           // held at the finest scale
        {100000, 100, 500, 500, 100.0f},    // held at the widest
        {1000, 1000, 0, 500, 100.0f},       // a view without width
        {0, 0, 0, 0, 100.0f},               // nor height
        {4000, 3000, 400, 300, 10.5f},
    };
    auto track = NewTrack();
    for (const FitCase& c : cases) {
        track->m_NumPoints = 3;
        track->m_MinX = -100.0f;
        track->m_MinY = 50.0f;
        track->m_MaxX = -100.0f + c.width;
        track->m_MaxY = 50.0f + c.height;
        track->SetViewRect(CRect(0, 0, c.viewWidth, c.viewHeight));
        EXPECT_NEAR(c.expected, track->GetFitScale(), 1e-4f) << c.width << "x" << c.height;
    }
    track->m_NumPoints = 0;
    EXPECT_EQ(10.0f, track->GetFitScale());
}

TEST(TrackView, BoundsAndDivisionsMapToTheirPixels)
{
    auto track = NewTrack();
    MakeCircle(*track, 1000.0f, 40.0f);
    track->Refresh();
    track->SetViewRect(CRect(0, 0, 500, 400));
    track->SetScale(track->GetFitScale());
    ASSERT_EQ(track->m_NumDivisions, track->MapDivisionsToScreen());
    for (int i = 0; i < track->m_NumDivisions; i += 17) {
        const CTrackDivision& d = track->m_Divisions[i];
        const float first[2] = {d.x1, d.y1}, second[2] = {d.x2, d.y2};
        int a[2], b[2];
        track->WorldToScreen(first, a);
        track->WorldToScreen(second, b);
        EXPECT_EQ(a[0], d.px1);
        EXPECT_EQ(a[1], d.py1);
        EXPECT_EQ(b[0], d.px2);
        EXPECT_EQ(b[1], d.py2);
    }
    track->MapBoundsToScreen();
    // The track fills the height: its top and bottom lie within the 5 % margin of the view's edges.
    EXPECT_GT(track->m_MaxPixel.x, track->m_MinPixel.x);
    EXPECT_LT(track->m_MaxPixel.y, track->m_MinPixel.y);  // y grows down the screen
    EXPECT_NEAR(10, track->m_MaxPixel.y, 2);
    EXPECT_NEAR(390, track->m_MinPixel.y, 2);
}

// Three control points on a 400 x 300 view at 10 ft per pixel, the first at the view's centre pointing
// east with tangents of 100 ft forward and 50 ft back.
std::unique_ptr<CTrack> PointsTrack()
{
    auto track = NewTrack();
    track->m_Points[0] = MakePoint(0, 0, 1, 0, 100, 50, 40);
    track->m_Points[1] = MakePoint(500, 500, 0, 1, 100, 100, 40);
    track->m_Points[2] = MakePoint(-500, 500, 0, -1, 100, 100, 40);
    track->m_NumPoints = 3;
    SetView(*track, CRect(0, 0, 400, 300), 10.0f, 0.0f, 0.0f);
    return track;
}

TEST(TrackHitTest, AClickWithinFourPixelsOfAControlPointHitsIt)
{
    auto track = PointsTrack();
    track->MapControlPointsToScreen();
    EXPECT_EQ(200, track->m_Points[0].pixelX);
    EXPECT_EQ(150, track->m_Points[0].pixelY);
    EXPECT_EQ(250, track->m_Points[1].pixelX);
    EXPECT_EQ(100, track->m_Points[1].pixelY);

    struct Click {
        int x, y, expected;
    };
    const Click clicks[] = {
        {200, 150, 0}, {204, 150, 0}, {205, 150, -1}, {196, 146, 0}, {195, 150, -1},
        {200, 154, 0}, {200, 155, -1}, {254, 96, 1}, {150, 100, 2}, {0, 0, -1},
    };
    for (const Click& c : clicks) {
        const int px[2] = {c.x, c.y};
        EXPECT_EQ(c.expected, track->HitTestPoint(px)) << c.x << "," << c.y;
    }

    // Where two squares overlap the lower index wins.
    track->m_Points[1].pixelX = 203;
    track->m_Points[1].pixelY = 150;
    const int between[2] = {206, 150};
    EXPECT_EQ(1, track->HitTestPoint(between));
    const int both[2] = {202, 150};
    EXPECT_EQ(0, track->HitTestPoint(both));

    track->m_NumPoints = 0;
    EXPECT_EQ(-1, track->HitTestPoint(both));
}

TEST(TrackHitTest, HandlesOfTheOneSelectedPointAreHitAtTheirEnds)
{
    auto track = PointsTrack();
    track->SelectPoint(0);
    track->MapControlPointsToScreen();
    // Forward: the pixel of (100, 0) moved 8 pixels along the direction; reverse: of (-50, 0) moved back.
    EXPECT_EQ(218, track->m_HandlePixel1.x);
    EXPECT_EQ(150, track->m_HandlePixel1.y);
    EXPECT_EQ(187, track->m_HandlePixel2.x);
    EXPECT_EQ(150, track->m_HandlePixel2.y);

    struct Click {
        int x, y, expected;
    };
    const Click clicks[] = {
        {218, 150, 1}, {222, 154, 1}, {223, 150, 0}, {187, 150, 2}, {183, 146, 2}, {182, 150, 0}, {200, 150, 0},
    };
    for (const Click& c : clicks) {
        const int px[2] = {c.x, c.y};
        EXPECT_EQ(c.expected, track->HitTestHandle(px)) << c.x << "," << c.y;
    }

    // A point pointing north: its handles go up and down the screen.
    track->ClearSelection();
    track->SelectPoint(1);
    track->MapControlPointsToScreen();
    EXPECT_EQ(250, track->m_HandlePixel1.x);
    EXPECT_EQ(100 - 10 - 8, track->m_HandlePixel1.y);
    EXPECT_EQ(250, track->m_HandlePixel2.x);
    EXPECT_EQ(100 + 10 + 8, track->m_HandlePixel2.y);

    // With two points selected there are no handles to hit.
    track->SelectPoint(0);
    const int onHandle[2] = {250, 82};
    EXPECT_EQ(0, track->HitTestHandle(onHandle));
    track->ClearSelection();
    EXPECT_EQ(0, track->HitTestHandle(onHandle));
}

TEST(TrackHitTest, APixelOnTheRoadHitsTheDivisionWhosePieceHoldsIt)
{
    auto track = NewTrack();
    MakeCircle(*track, 1000.0f, 40.0f);
    track->Refresh();
    for (float scale : {1.0f, 2.0f}) {
        SetView(*track, CRect(0, 0, 2400, 2400), scale, 0.0f, 0.0f);
        track->MapDivisionsToScreen();
        const int n = track->m_NumDivisions;
        for (int i = 0; i < n; i += 13) {
            const CTrackDivision& a = track->m_Divisions[i];
            const CTrackDivision& b = track->m_Divisions[(i + 1) % n];
            const float middle[2] = {(a.x1 + a.x2 + b.x1 + b.x2) / 4, (a.y1 + a.y2 + b.y1 + b.y2) / 4};
            int px[2];
            track->WorldToScreen(middle, px);
            EXPECT_EQ(i, track->HitTestDivision(px)) << scale << " " << i;
        }
        // The infield, the outside and the pixel just beyond the outer edge hit nothing.
        const float points[][2] = {{0, 0}, {1100, 0}, {0, -1100}, {1006, 0}};
        for (const auto& point : points) {
            int px[2];
            track->WorldToScreen(point, px);
            EXPECT_EQ(-1, track->HitTestDivision(px)) << scale << " " << point[0] << "," << point[1];
        }
    }
    track->m_NumDivisions = 0;
    const int px[2] = {1200, 200};
    EXPECT_EQ(-1, track->HitTestDivision(px));
}

}  // namespace
