// Where the car stands in its track division: distances to the right and left edges and from the
// division's start to its end, on a straight hand-made track; a new run sees a division changed in place.
#include "AI.h"
#include "RunDocument.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Division i starts at x = 10 i ft on a 20 ft wide straight along +x; its first edge point is on the
// right (y = 0), the second on the left (y = 20).
void MakeStraight(CTrack& track, int n)
{
    track.m_NumDivisions = n;
    for (int i = 0; i < n; ++i) {
        CTrackDivision& d = track.m_Divisions[i];
        d.x1 = d.x2 = 10.0f * i;
        d.y1 = 0.0f;
        d.y2 = 20.0f;
        d.dirX = 1.0f;
        d.dirY = 0.0f;
        d.width = 20.0f;
        d.distance = 10.0f * i;
    }
}

struct Place {
    int division;
    float x, y;
    float right, left, fromStart, toEnd;
};

void ExpectPlace(const Place& p)
{
    g_AI.s.seg_ID = p.division;
    Body.linPos = CVector3(p.x, p.y, 0.0f);
    g_AI.UpdateDivisionPosition();
    EXPECT_FLOAT_EQ(p.right, g_AI.s.to_right) << "division " << p.division << " at " << p.x << ", " << p.y;
    EXPECT_FLOAT_EQ(p.left, g_AI.s.to_left) << "division " << p.division << " at " << p.x << ", " << p.y;
    EXPECT_NEAR(p.fromStart, g_AI.s.from_start, 1e-5f) << "division " << p.division << " at " << p.x;
    EXPECT_NEAR(p.toEnd, g_AI.s.to_end, 1e-5f) << "division " << p.division << " at " << p.x;
}

TEST(DivisionPosition, DistancesFollowTheCarFromDivisionToDivisionAndBack)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    MakeStraight(doc->m_Track, 8);
    g_AI.Init(doc.get());
    const Place places[] = {
        {2, 23.0f, 5.0f, 5.0f, 15.0f, 3.0f, 7.0f},
        {2, 29.0f, 18.0f, 18.0f, 2.0f, 9.0f, 1.0f},
        {3, 31.0f, 10.0f, 10.0f, 10.0f, 1.0f, 9.0f},
        {2, 21.0f, 1.0f, 1.0f, 19.0f, 1.0f, 9.0f},   // back into a division left before
        {7, 72.5f, 4.0f, 4.0f, 16.0f, 2.5f, -72.5f},  // the last division: its next is the first, 70 ft back
    };
    for (const Place& p : places)
        ExpectPlace(p);
}

TEST(DivisionPosition, ANewRunSeesADivisionChangedInPlace)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    MakeStraight(doc->m_Track, 8);
    g_AI.Init(doc.get());
    ExpectPlace({2, 23.0f, 5.0f, 5.0f, 15.0f, 3.0f, 7.0f});
    // Division 2 narrowed to 12 ft and its start moved 2 ft on: the next run measures from there.
    CTrackDivision& d = doc->m_Track.m_Divisions[2];
    d.x1 = d.x2 = 22.0f;
    d.width = 12.0f;
    d.y2 = 12.0f;
    g_AI.Init(doc.get());
    ExpectPlace({2, 23.0f, 5.0f, 5.0f, 7.0f, 1.0f, 7.0f});
}

}  // namespace
