// Race-line tracking on a hand-made oval: the car is bracketed by the point it is at and the next, its
// curvature and target speed lie between theirs, a hint outside the line's indices tracks as the hint
// wrapped into them, to the bit; and the chord lengths the driver reads.
#include "AI.h"
#include "RingIndex.h"
#include "RunDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace {

struct Tracked {
    int index;
    float speed, curvature;
};

uint32_t Bits(float x)
{
    uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// An oval of n points, 400 by 250 ft, its speeds and curvatures varying from point to point; with
// `repeats`, points 7 and 19 are placed again onto the points before them.
void MakeOval(CRaceLine& line, int n, bool repeats)
{
    line.Divs = n;
    for (int i = 0; i < n; ++i) {
        const float t = 6.2831853f * i / n;
        line.tx[i] = 400.0f * std::cos(t);
        line.ty[i] = 250.0f * std::sin(t);
        line.tSpeed[i] = 80.0f + 3.0f * (i % 7);
        line.tCurvature[i] = 0.002f + 0.0005f * (i % 5);
    }
    if (repeats)
        for (int i : {7, 19}) {
            line.tx[i] = line.tx[i - 1];
            line.ty[i] = line.ty[i - 1];
        }
}

class RaceLineTracking : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc_.reset(new CRunDocument);
        g_AI.Init(doc_.get());
        g_TimeStep = 0.004f;
    }

    Tracked Track(float px, float py, float vx, float vy, int hint)
    {
        Body.linPos = CVector3(px, py, 0.0f);
        Body.linVel = CVector3(vx, vy, 0.0f);
        Tracked out;
        g_AI.TrackRaceLine(hint, &out.speed, &out.curvature);
        out.index = g_RaceLineIndex;
        return out;
    }

    std::unique_ptr<CRunDocument> doc_;
};

TEST_F(RaceLineTracking, TheCarLiesBetweenThePointItIsAtAndTheNext)
{
    CRaceLine& line = doc_->m_RaceLine;
    const int n = 40;
    MakeOval(line, n, false);
    g_AI.InitRaceLineTangents();
    for (int i = 0; i < n; ++i) {
        const int j = NextIndex(i, n);
        for (float along : {0.1f, 0.5f, 0.9f}) {
            for (float off : {0.0f, 1.5f, -1.5f}) {
                // Beside the chord from i to j, `off` ft outwards from the oval's middle, slowly along it.
                const float x = line.tx[i] + along * (line.tx[j] - line.tx[i]);
                const float y = line.ty[i] + along * (line.ty[j] - line.ty[i]);
                const float r = std::sqrt(x * x + y * y);
                for (int hint : {i, i - 1, j, i + 5, i - 6}) {
                    const Tracked t = Track(x + off * x / r, y + off * y / r, -y * 0.01f, x * 0.01f, Wrap(hint, n));
                    ASSERT_EQ(t.index, i) << "along " << along << " off " << off << " from " << hint;
                    EXPECT_GE(t.curvature, std::min(line.tCurvature[i], line.tCurvature[j]));
                    EXPECT_LE(t.curvature, std::max(line.tCurvature[i], line.tCurvature[j]));
                    EXPECT_GE(t.speed, std::min(line.tSpeed[i], line.tSpeed[j]));
                    EXPECT_LE(t.speed, std::max(line.tSpeed[i], line.tSpeed[j]));
                }
            }
        }
    }
}

TEST_F(RaceLineTracking, AHintOutsideTheIndicesTracksAsTheHintWrappedIntoThem)
{
    for (bool repeats : {false, true}) {
        CRaceLine& line = doc_->m_RaceLine;
        const int n = 40;
        MakeOval(line, n, repeats);
        g_AI.InitRaceLineTangents();
        for (int i = 0; i < n; ++i) {
            for (float off : {0.0f, 3.0f, 120.0f}) {
                const float x = line.tx[i] * 0.7f + line.tx[NextIndex(i, n)] * 0.3f;
                const float y = line.ty[i] * 0.7f + line.ty[NextIndex(i, n)] * 0.3f;
                const float r = std::sqrt(x * x + y * y);
                const float px = x + off * x / r, py = y + off * y / r;
                for (int hint : {i, Wrap(i + 5, n), Wrap(i - 9, n)}) {
                    const Tracked want = Track(px, py, -y, x, hint);
                    for (int away : {hint + n, hint - n, hint + 3 * n, hint - 2 * n}) {
                        const Tracked got = Track(px, py, -y, x, away);
                        ASSERT_EQ(got.index, want.index) << "point " << i << " from " << away;
                        ASSERT_EQ(Bits(got.curvature), Bits(want.curvature)) << "point " << i << " from " << away;
                        ASSERT_EQ(Bits(got.speed), Bits(want.speed)) << "point " << i << " from " << away;
                    }
                }
            }
            // Inside the oval the car's side changes at several points: where the search ends depends on
            // where it starts.
            for (float px : {0.0f, 30.0f})
                for (int away : {i + n, i - n, i - 2 * n}) {
                    const Tracked want = Track(px, -20.0f, 1.0f, 2.0f, i);
                    const Tracked got = Track(px, -20.0f, 1.0f, 2.0f, away);
                    ASSERT_EQ(got.index, want.index) << "inside, from " << away;
                    ASSERT_EQ(Bits(got.curvature), Bits(want.curvature)) << "inside, from " << away;
                    ASSERT_EQ(Bits(got.speed), Bits(want.speed)) << "inside, from " << away;
                }
        }
    }
}

TEST_F(RaceLineTracking, ChordLengthsAreTheDistancesToTheNextPoint)
{
    CRaceLine& line = doc_->m_RaceLine;
    MakeOval(line, 9, true);
    line.tx[8] = line.tx[0] + 3.0f;  // the last chord closes the loop: 3 by 4 ft
    line.ty[8] = line.ty[0] + 4.0f;
    g_AI.InitRaceLineTangents();
    ASSERT_EQ(g_AI.m_LineChordLength.size(), 9u);
    EXPECT_EQ(g_AI.m_LineChordLength[6], 0.0f);  // point 7 lies on point 6
    EXPECT_EQ(g_AI.m_LineChordLength[8], 5.0f);
    EXPECT_NEAR(g_AI.m_LineChordLength[0], std::hypot(line.tx[1] - line.tx[0], line.ty[1] - line.ty[0]), 1e-4);
}

}  // namespace
