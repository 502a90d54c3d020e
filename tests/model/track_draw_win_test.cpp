// The track drawn into a memory device context: each part lies where the view mapping puts it, in its
// colour, and every drawing leaves the device context's pen and brush as it found them.
#include "Track.h"
#include "Colours.h"

#include "DrawCanvas.h"
#include "TrackFixtures.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace track_fixtures;

const COLORREF kBackground = RGB(28, 113, 185);
const COLORREF kSurfaceOutline = RGB(100, 100, 100);
const COLORREF kPlainOutline = RGB(50, 50, 50);
const COLORREF kStartLine = RGB(200, 128, 128);
const COLORREF kHandleLine = RGB(0, 200, 200);
const COLORREF kHandleFrame = RGB(240, 240, 0);
const COLORREF kGrid = RGB(0, 74, 128);
const COLORREF kCarOutline = RGB(250, 250, 0);
const COLORREF kWheel = RGB(10, 10, 10);
const COLORREF kSelected = RGB(200, 200, 200);
const COLORREF kUnselectedFrame = RGB(180, 180, 180);
const COLORREF kForwardEnd = RGB(200, 120, 10);
const COLORREF kReverseEnd = RGB(10, 120, 200);
const COLORREF kCarBody = RGB(200, 0, 0);

// A circle of radius 200 ft and 40 ft of road on a 500 x 500 view at 1 ft per pixel, centred on the
// circle: the first edge runs 200 pixels from (250, 250), the second 160.
std::unique_ptr<CTrack> CircleOnView()
{
    std::unique_ptr<CTrack> track(new CTrack);
    MakeCircle(*track, 200.0f, 40.0f);
    track->Refresh();
    track->SetViewRect(CRect(0, 0, 500, 500));
    track->SetScale(1.0f);
    track->SetViewCenterXY(0.0f, 0.0f);
    return track;
}

// The pixel at the middle of division i's piece of road.
void MiddleOfPiece(const CTrack& track, int i, int* px)
{
    const CTrackDivision& a = track.m_Divisions[i];
    const CTrackDivision& b = track.m_Divisions[(i + 1) % track.m_NumDivisions];
    const float middle[2] = {(a.x1 + a.x2 + b.x1 + b.x2) / 4, (a.y1 + a.y2 + b.y1 + b.y2) / 4};
    track.WorldToScreen(middle, px);
}

TEST(TrackDraw, SurfaceLiesBetweenTheEdgesWhereTheMappingPutsThem)
{
    auto track = CircleOnView();
    DrawCanvas canvas(500, 500);
    track->Draw(kDrawNoStartLine | kDrawNoControlPoints, canvas.Dc());

    for (int i = 0; i < track->m_NumDivisions; i += 5) {
        int px[2];
        MiddleOfPiece(*track, i, px);
        EXPECT_EQ(kTrackSurfaceColor, canvas.At(px[0], px[1])) << i;
        const CTrackDivision& d = track->m_Divisions[i];
        EXPECT_EQ(kSurfaceOutline, canvas.At(d.px1, d.py1)) << i;
        EXPECT_EQ(kSurfaceOutline, canvas.At(d.px2, d.py2)) << i;
    }
    // The infield and the outside are background; the frame is black.
    EXPECT_EQ(kBackground, canvas.At(250, 250));
    EXPECT_EQ(kBackground, canvas.At(250 + 220, 250));
    EXPECT_EQ(kBackground, canvas.At(20, 20));
    EXPECT_EQ(kBlack, canvas.At(0, 100));
    EXPECT_EQ(kBlack, canvas.At(499, 100));
    EXPECT_EQ(kBlack, canvas.At(100, 0));
    EXPECT_EQ(kBlack, canvas.At(100, 499));
    // The bounding box's corners were mapped at the end.
    EXPECT_NEAR(450, track->m_MaxPixel.x, 1);
    EXPECT_NEAR(50, track->m_MaxPixel.y, 1);
}

TEST(TrackDraw, SegmentsColourTheirSpans)
{
    auto track = CircleOnView();
    track->m_NumSegments = 2;
    track->m_Segments[0] = {0, 2, RGB(0, 0, 250)};
    track->m_Segments[1] = {2, 0, RGB(250, 0, 0)};
    DrawCanvas canvas(500, 500);
    track->Draw(kDrawNoStartLine | kDrawNoControlPoints, canvas.Dc());
    for (int i = 2; i < track->m_NumDivisions - 2; i += 3) {
        int px[2];
        MiddleOfPiece(*track, i, px);
        const COLORREF expected = track->m_Divisions[i].span < 2 ? RGB(0, 0, 250) : RGB(250, 0, 0);
        EXPECT_EQ(expected, canvas.At(px[0], px[1])) << i;
    }
    track->m_ColorSegments = 0;
    track->Draw(kDrawNoStartLine | kDrawNoControlPoints, canvas.Dc());
    int px[2];
    MiddleOfPiece(*track, 5, px);
    EXPECT_EQ(kTrackSurfaceColor, canvas.At(px[0], px[1]));
}

TEST(TrackDraw, OutlineOnlyLeavesTheRoadUnfilled)
{
    auto track = CircleOnView();
    DrawCanvas canvas(500, 500);
    track->Draw(kDrawOutlineOnly | kDrawNoStartLine | kDrawNoControlPoints, canvas.Dc());
    for (int i = 2; i < track->m_NumDivisions; i += 5) {
        int px[2];
        MiddleOfPiece(*track, i, px);
        EXPECT_EQ(kBackground, canvas.At(px[0], px[1])) << i;
        const CTrackDivision& d = track->m_Divisions[i];
        const COLORREF stripe = canvas.At(d.px1, d.py1);
        EXPECT_TRUE(stripe == kSurfaceOutline || stripe == kPlainOutline) << i;
    }
}

TEST(TrackDraw, StartLineCrossesTheRoadAtTheStartDivision)
{
    auto track = CircleOnView();
    ASSERT_GE(track->m_StartDivision, 0);
    DrawCanvas canvas(500, 500);
    track->Draw(kDrawNoControlPoints, canvas.Dc());
    const CTrackDivision& d = track->m_Divisions[track->m_StartDivision];
    EXPECT_EQ(kStartLine, canvas.At((d.px1 + d.px2) / 2, (d.py1 + d.py2) / 2));

    track->Draw(kDrawNoControlPoints | kDrawNoStartLine, canvas.Dc());
    EXPECT_NE(kStartLine, canvas.At((d.px1 + d.px2) / 2, (d.py1 + d.py2) / 2));

    // A start division left over from a longer track is not drawn from stale pixels.
    track->m_Divisions[track->m_NumDivisions + 3] = d;
    track->m_StartDivision = track->m_NumDivisions + 3;
    track->Draw(kDrawNoControlPoints, canvas.Dc());
    EXPECT_EQ(0, canvas.Count(0, 0, 500, 500, kStartLine));
}

TEST(TrackDraw, WithoutBackgroundOrWhenPrintingTheExistingPixelsStay)
{
    auto track = CircleOnView();
    DrawCanvas canvas(500, 500);
    const COLORREF existing = RGB(1, 2, 3);
    canvas.Fill(existing);
    track->Draw(kDrawNoBackground, canvas.Dc());
    EXPECT_EQ(existing, canvas.At(250, 250));
    int px[2];
    MiddleOfPiece(*track, 7, px);
    EXPECT_EQ(kTrackSurfaceColor, canvas.At(px[0], px[1]));

    canvas.Fill(existing);
    track->Draw(0, canvas.Dc(), TRUE);
    EXPECT_EQ(existing, canvas.At(250, 250));

    track->Draw(0, canvas.Dc());
    EXPECT_EQ(kBackground, canvas.At(250, 250));
}

TEST(TrackDraw, ControlPointsAreFramedOrFilledAndTheSelectedOneShowsItsHandles)
{
    auto track = CircleOnView();
    track->SetScale(2.0f);
    track->SelectPoint(1);
    DrawCanvas canvas(500, 500);
    track->Draw(kDrawNoStartLine, canvas.Dc());

    // At 2 ft per pixel point 1 at (0, 200) is at pixel (250, 150), filled; the others framed.
    const CControlPoint& selected = track->m_Points[1];
    EXPECT_EQ(250, selected.pixelX);
    EXPECT_EQ(150, selected.pixelY);
    EXPECT_EQ(kSelected, canvas.At(250 - 4, 150 + 4));
    EXPECT_EQ(kSelected, canvas.At(250 + 3, 150 - 2));
    const CControlPoint& other = track->m_Points[2];  // (-200, 0): pixel (150, 250)
    EXPECT_EQ(kUnselectedFrame, canvas.At(other.pixelX - 4, other.pixelY - 4));
    EXPECT_EQ(kUnselectedFrame, canvas.At(other.pixelX + 4, other.pixelY + 2));
    EXPECT_NE(kUnselectedFrame, canvas.At(other.pixelX + 2, other.pixelY + 2));

    // Point 1 points west with tangents of 331 ft: the forward handle ends left of it, the reverse one
    // right, 8 pixels further out than the tangents' ends.
    const CTrackPixel forward = track->m_HandlePixel1, reverse = track->m_HandlePixel2;
    EXPECT_NEAR(250 - 331 / 2 - 8, forward.x, 1);
    EXPECT_NEAR(250 + 331 / 2 + 8, reverse.x, 1);
    EXPECT_EQ(150, forward.y);
    EXPECT_EQ(kForwardEnd, canvas.At(forward.x, forward.y));
    EXPECT_EQ(kHandleFrame, canvas.At(forward.x - 4, forward.y));
    EXPECT_EQ(kReverseEnd, canvas.At(reverse.x, reverse.y));
    EXPECT_EQ(kHandleFrame, canvas.At(reverse.x + 4, reverse.y + 1));
    EXPECT_EQ(kHandleLine, canvas.At((250 - 8 + forward.x) / 2, 150));

    // With two points selected there are no handles.
    track->SelectPoint(2);
    track->Draw(kDrawNoStartLine, canvas.Dc());
    EXPECT_NE(kForwardEnd, canvas.At(forward.x, forward.y));
    EXPECT_NE(kReverseEnd, canvas.At(reverse.x, reverse.y));
    EXPECT_NE(kHandleLine, canvas.At((250 - 8 + forward.x) / 2, 150));
    EXPECT_EQ(kSelected, canvas.At(other.pixelX, other.pixelY));
}

TEST(TrackDraw, PointNumbersAreWrittenBesideThePointsAndTheTextSettingsComeBack)
{
    auto track = CircleOnView();
    DrawCanvas canvas(500, 500);
    const COLORREF textColor = RGB(9, 8, 7);
    SetTextColor(canvas.Dc(), textColor);
    SetBkMode(canvas.Dc(), OPAQUE);
    HGDIOBJ font = GetCurrentObject(canvas.Dc(), OBJ_FONT);
    track->Draw(kDrawNoStartLine | kDrawPointNumbers, canvas.Dc());
    const COLORREF white = RGB(250, 250, 250);
    for (int i = 0; i < track->m_NumPoints; ++i) {
        const CControlPoint& p = track->m_Points[i];
        EXPECT_GT(canvas.Count(p.pixelX + 3, p.pixelY + 3, p.pixelX + 40, p.pixelY + 25, white), 5) << i;
    }
    EXPECT_EQ(textColor, GetTextColor(canvas.Dc()));
    EXPECT_EQ(OPAQUE, GetBkMode(canvas.Dc()));
    EXPECT_EQ(font, GetCurrentObject(canvas.Dc(), OBJ_FONT));
}

TEST(TrackDraw, GridLinesRunThroughTheOriginAtTheGridSpacing)
{
    auto track = CircleOnView();
    track->SetGrid(100.0f, TRUE, FALSE);
    DrawCanvas canvas(500, 500);
    track->Draw(kDrawNoStartLine | kDrawNoControlPoints, canvas.Dc());
    // Vertical lines at x = 250 + 100 k, horizontal at y = 250 + 100 k; off the road, grid colour.
    for (int x : {50, 150, 250, 350, 450})
        EXPECT_EQ(kGrid, canvas.At(x, 10)) << x;
    for (int y : {50, 150, 250, 350, 450})
        EXPECT_EQ(kGrid, canvas.At(10, y)) << y;
    EXPECT_EQ(kBackground, canvas.At(351, 10));
    EXPECT_EQ(kBackground, canvas.At(10, 349));
    // The road is drawn over the grid.
    int px[2];
    MiddleOfPiece(*track, 0, px);
    EXPECT_EQ(kTrackSurfaceColor, canvas.At(px[0], px[1]));

    track->SetGrid(100.0f, FALSE, FALSE);
    track->Draw(kDrawNoStartLine | kDrawNoControlPoints, canvas.Dc());
    EXPECT_EQ(kBackground, canvas.At(350, 10));
}

TEST(TrackDraw, QuickOutlineShowsBothEdgesAndTheCar)
{
    auto track = CircleOnView();
    track->MapDivisionsToScreen();
    DrawCanvas canvas(500, 500);
    const float car[2] = {100.0f, 100.0f};
    track->DrawOutline(canvas.Dc(), car);
    const CTrackDivision& d = track->m_Divisions[4];
    EXPECT_EQ(kPlainOutline, canvas.At(d.px1, d.py1));
    EXPECT_EQ(kPlainOutline, canvas.At(d.px2, d.py2));
    int px[2];
    MiddleOfPiece(*track, 4, px);
    EXPECT_EQ(kBackground, canvas.At(px[0], px[1]));
    // The car: a 5 x 5 square at (350, 150).
    EXPECT_EQ(kForwardEnd, canvas.At(350, 150));
    EXPECT_EQ(kHandleFrame, canvas.At(348, 150));
    EXPECT_EQ(kHandleFrame, canvas.At(352, 152));
    EXPECT_EQ(kBackground, canvas.At(353, 150));

    // A car on an axis is not drawn.
    const float onAxis[2] = {100.0f, 0.0f};
    track->DrawOutline(canvas.Dc(), onAxis);
    EXPECT_EQ(kBackground, canvas.At(350, 250));
    EXPECT_EQ(kBackground, canvas.At(350, 150));
}

// A car with wheels 5 ft ahead of and 4 ft behind its centre, 2.5 ft to each side, and 24 in tires.
const CVector3 kWheelPoints[NUM_CORNERS] = {{5, 2.5f, 0}, {5, -2.5f, 0}, {-4, 2.5f, 0}, {-4, -2.5f, 0}};

TEST(TrackDraw, CarIsDrawnAtItsPositionAndItsWheelsOnlyBelowOneFootPerPixel)
{
    auto track = CircleOnView();
    const float diameters[NUM_CORNERS] = {24, 24, 24, 24};
    track->UpdateCarOutline(kWheelPoints, diameters);
    DrawCanvas canvas(500, 500);

    struct Case {
        float scale;
        bool wheels;
    };
    for (const Case& c : {Case{1.0f, false}, Case{0.9f, true}, Case{0.25f, true}}) {
        track->SetScale(c.scale);
        track->SetViewCenterXY(100.0f, 100.0f);
        canvas.Fill(kBackground);
        // Facing north at (100, 100): the car's nose points up the screen.
        track->DrawCar(canvas.Dc(), CVector3(100.0f, 100.0f, 7.0f), kPi / 2, 0, 0, 0, 0, kWheelPoints);
        EXPECT_EQ(kCarBody, canvas.At(250, 250)) << c.scale;
        // Up the screen from the centre the body ends in the outline, 7.5 ft + 10 in ahead.
        int y = 250;
        while (y > 0 && canvas.At(250, y - 1) != kBackground)
            --y;
        EXPECT_EQ(kCarOutline, canvas.At(250, y)) << c.scale;
        EXPECT_NEAR((5.0f + 2.5f) / c.scale, 250 - y, 1.5f) << c.scale;
        if (c.wheels) {
            // The left front wheel's attachment point: 5 ft north and 2.5 ft west of the centre.
            const float wheel[2] = {100.0f - 2.5f, 100.0f + 5.0f};
            int px[2];
            track->WorldToScreen(wheel, px);
            EXPECT_EQ(kWheel, canvas.At(px[0], px[1])) << c.scale;
        } else {
            EXPECT_EQ(0, canvas.Count(0, 0, 500, 500, kWheel));
        }
    }
}

// Every drawing selects back the pen and brush the device context had.
TEST(TrackDraw, EveryDrawingLeavesThePenAndBrushItFound)
{
    auto track = CircleOnView();
    track->SetGrid(50.0f, TRUE, FALSE);
    track->SelectPoint(0);
    const float diameters[NUM_CORNERS] = {24, 24, 24, 24};
    track->UpdateCarOutline(kWheelPoints, diameters);
    track->SetScale(0.5f);
    DrawCanvas canvas(500, 500);
    HPEN pen = CreatePen(PS_DASH, 1, RGB(1, 1, 1));
    HBRUSH brush = CreateSolidBrush(RGB(2, 2, 2));
    SelectObject(canvas.Dc(), pen);
    SelectObject(canvas.Dc(), brush);
    const float car[2] = {10.0f, 10.0f};
    const std::pair<std::string, std::function<void(HDC)>> drawings[] = {
        {"Draw", [&](HDC dc) { track->Draw(kDrawPointNumbers, dc); }},
        {"Draw outline", [&](HDC dc) { track->Draw(kDrawOutlineOnly, dc); }},
        {"DrawSurface", [&](HDC dc) { track->DrawSurface(dc); }},
        {"DrawStripedOutline", [&](HDC dc) { track->DrawStripedOutline(dc); }},
        {"DrawPlainOutline", [&](HDC dc) { track->DrawPlainOutline(dc); }},
        {"DrawOutline", [&](HDC dc) { track->DrawOutline(dc, car); }},
        {"DrawControlPoints", [&](HDC dc) { track->DrawControlPoints(dc); }},
        {"DrawPointNumbers", [&](HDC dc) { track->DrawPointNumbers(dc); }},
        {"DrawGrid", [&](HDC dc) { track->DrawGrid(dc); }},
        {"DrawCar", [&](HDC dc) { track->DrawCar(dc, CVector3(0, 0, 0), 1.0f, 0.1f, 0.1f, 0, 0, kWheelPoints); }},
    };
    for (const auto& drawing : drawings) {
        drawing.second(canvas.Dc());
        EXPECT_EQ(pen, GetCurrentObject(canvas.Dc(), OBJ_PEN)) << drawing.first;
        EXPECT_EQ(brush, GetCurrentObject(canvas.Dc(), OBJ_BRUSH)) << drawing.first;
    }
    SelectObject(canvas.Dc(), GetStockObject(BLACK_PEN));
    SelectObject(canvas.Dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST(TrackDraw, NoDeviceContextDrawsNothing)
{
    auto track = CircleOnView();
    track->Draw(0, nullptr);
    EXPECT_EQ(0, track->m_Divisions[3].px1);
}

// A span longer than one polygon holds (a 20500 x 2000 ft rectangle of four points) is drawn in pieces
// instead of ending the program; the road is filled on both sides of the joint.
TEST(TrackDraw, ASpanLongerThanOnePolygonIsDrawnInPieces)
{
    std::unique_ptr<CTrack> track(new CTrack);
    track->m_Points[0] = MakePoint(0, 0, 1, 0, 20500, 2000, 40);
    track->m_Points[1] = MakePoint(20500, 0, 0, 1, 2000, 2000, 40);
    track->m_Points[2] = MakePoint(20500, 2000, -1, 0, 20500, 2000, 40);
    track->m_Points[3] = MakePoint(0, 2000, 0, -1, 2000, 2000, 40);
    track->m_NumPoints = 4;
    track->Refresh();
    ASSERT_GT(track->m_NumDivisions, 0);
    int longest = 0;
    for (int i = 0; i < track->m_NumDivisions; ++i)
        longest += track->m_Divisions[i].span == 0;
    ASSERT_GT(2 * longest + 2, kTrackMaxPolygonPoints);

    // The first piece ends at division 999: look there at 1 ft per pixel.
    const int joint = (kTrackMaxPolygonPoints - 2) / 2;
    const CTrackDivision& at = track->m_Divisions[joint];
    track->SetViewRect(CRect(0, 0, 400, 400));
    track->SetScale(1.0f);
    track->SetViewCenterXY(at.x1, at.y1);
    DrawCanvas canvas(400, 400);
    track->Draw(kDrawNoStartLine | kDrawNoControlPoints, canvas.Dc());
    for (int i = joint - 6; i <= joint + 6; ++i) {
        int px[2];
        MiddleOfPiece(*track, i, px);
        EXPECT_EQ(kTrackSurfaceColor, canvas.At(px[0], px[1])) << i;
    }
}

}  // namespace
