// The race line drawn into a memory device context with its track's view mapping, and the track
// editor's two-step calculation.
#include "RaceLine.h"

#include "DrawCanvas.h"
#include "RaceLineFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using namespace raceline_fixtures;

// Checks that a calculated race line is drawn into an 800 x 400 memory device context at the
// pixels the track's world-to-screen mapping gives. It also checks that drawing puts the selected
// pen back, that the line follows whichever track it is drawn with, and that the editor's
// PrepareLanes then OptimizeAndDraw first paints the middle of the road and then ends with the
// same points, lanes and apex count as Calculate. StadiumOnView fixes the view, scale and centre
// so pixel positions repeat from run to run.
const COLORREF kGreen = RGB(0, 230, 0);

// The stadium on an 800 x 400 view at 2 ft per pixel, centred on it.
std::unique_ptr<CTrack> StadiumOnView()
{
    auto track = MakeStadiumTrack(false);
    track->SetViewRect(CRect(0, 0, 800, 400));
    track->SetScale(2.0f);
    // Centring on the home centre keeps the line's points inside the 800 x 400 canvas, so every
    // sampled pixel can be read.
    track->SetViewCenterXY(track->m_HomeCenterX, track->m_HomeCenterY);
    return track;
}

void ExpectLineDrawn(const CRaceLine& line, const CTrack& track, const DrawCanvas& canvas)
{
    ASSERT_GT(line.Divs, 0);
    // Every seventh point is sampled (0, 7, 14, ...), and each must land on a green pixel.
    for (int i = 0; i < line.Divs; i += 7) {
        const float at[2] = {line.tx[i], line.ty[i]};
        int px[2];
        track.WorldToScreen(at, px);
        EXPECT_EQ(kGreen, canvas.At(px[0], px[1])) << i;
    }
}

TEST(RaceLineDraw, PointsAreDrawnWhereTheTracksMappingPutsThem)
{
    auto track = StadiumOnView();
    auto line = Calculated(*track, MakeCar());
    DrawCanvas canvas(800, 400);
    track->Draw(kDrawNoControlPoints | kDrawNoStartLine, canvas.Dc());
    // The pen is read before drawing so the check after Draw shows the line's pen was deselected
    // again.
    HGDIOBJ pen = GetCurrentObject(canvas.Dc(), OBJ_PEN);
    line->Draw(track.get(), canvas.Dc());
    EXPECT_EQ(pen, GetCurrentObject(canvas.Dc(), OBJ_PEN));
    ExpectLineDrawn(*line, *track, canvas);
    // Nothing green off the road: the infield and the far corner.
    EXPECT_EQ(0, canvas.Count(300, 190, 500, 210, kGreen));
    EXPECT_EQ(0, canvas.Count(0, 0, 40, 40, kGreen));

    // Drawn with another track's mapping, the line moves with it.
    auto shifted = StadiumOnView();
    shifted->SetViewCenterXY(shifted->m_HomeCenterX + 100.0f, shifted->m_HomeCenterY);
    DrawCanvas other(800, 400);
    line->Draw(shifted.get(), other.Dc());
    // Draw binds the line to the track it is handed, so its mapping replaces the one used before.
    EXPECT_EQ(shifted.get(), line->m_pTrack);
    ExpectLineDrawn(*line, *shifted, other);
}

TEST(RaceLineDraw, EditorStepsDrawTheMiddleOfTheRoadThenTheSameLineAsCalculate)
{
    auto track = StadiumOnView();
    const CRaceLineCar car = MakeCar();
    CRaceLine line;
    DrawCanvas canvas(800, 400);
    // PrepareLanes leaves the line dirty with each checked lane at 0.5, halfway between the two
    // edges of its division.
    line.PrepareLanes(track.get(), car, canvas.Dc());
    ASSERT_EQ(track->m_NumDivisions, line.Divs);
    EXPECT_EQ(1, line.m_Dirty);
    for (int i = 0; i < line.Divs; i += 11) {
        EXPECT_EQ(0.5f, line.tLane[i]);
        const CTrackDivision& d = track->m_Divisions[i];
        const float middle[2] = {(d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2};
        int px[2];
        track->WorldToScreen(middle, px);
        EXPECT_EQ(kGreen, canvas.At(px[0], px[1])) << i;
    }

    DrawCanvas optimised(800, 400);
    // OptimizeAndDraw is given only a device context and works from what PrepareLanes stored; it
    // clears the dirty flag.
    line.OptimizeAndDraw(optimised.Dc());
    EXPECT_EQ(0, line.m_Dirty);
    ExpectLineDrawn(line, *track, optimised);

    auto reference = Calculated(*track, car);
    ASSERT_EQ(reference->Divs, line.Divs);
    // memcmp requires bit-identical floats, so the two-step path must repeat Calculate's
    // arithmetic exactly.
    EXPECT_EQ(0, std::memcmp(reference->tx, line.tx, sizeof(float) * line.Divs));
    EXPECT_EQ(0, std::memcmp(reference->tLane, line.tLane, sizeof(float) * line.Divs));
    EXPECT_EQ(reference->m_NumApexes, line.m_NumApexes);
    EXPECT_GT(line.m_NumApexes, 0);
}

TEST(RaceLineDraw, TrackWithTwoControlPointsGivesNoLaneStepsAndNoDrawing)
{
    auto track = StadiumOnView();
    track->m_NumPoints = 2;
    CRaceLine line;
    DrawCanvas canvas(800, 400);
    // The black fill means any green counted later can only come from the race line.
    canvas.Fill(RGB(0, 0, 0));
    line.PrepareLanes(track.get(), MakeCar(), canvas.Dc());
    line.OptimizeAndDraw(canvas.Dc());
    EXPECT_EQ(0, line.Divs);
    EXPECT_EQ(1, line.m_Dirty);
    EXPECT_EQ(0, canvas.Count(0, 0, 800, 400, kGreen));

    // Without a device context, a track or points nothing is drawn and nothing fails.
    CRaceLine unbound;
    unbound.DrawPath(canvas.Dc());
    unbound.OptimizeAndDraw(canvas.Dc());
    unbound.Draw(track.get(), canvas.Dc());
    auto stadium = StadiumOnView();
    auto calculated = Calculated(*stadium, MakeCar());
    // A null device context is passed on purpose; the call must draw nothing and not fail.
    calculated->DrawPath(nullptr);
    EXPECT_EQ(0, canvas.Count(0, 0, 800, 400, kGreen));
}

}  // namespace
