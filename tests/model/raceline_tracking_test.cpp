// Race-line tracking: the point the car is at, the curvature and the target speed there, to the bit as
// a plain search from the hint that works every dot product out afresh gives them, for cars on, beside
// and far off a hand-made line, hints near and far, and a line with coincident points.
#include "AI.h"
#include "RingIndex.h"
#include "RunDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct Tracked {
    int index;
    float speed, curvature;
};

float Dot(float ax, float ay, float bx, float by) { return ax * bx + ay * by; }

// The plain search: the bracket walked from the hint, then the car's place between its two points.
Tracked PlainTrack(const CRaceLine& line, const std::vector<float>& tanX, const std::vector<float>& tanY,
                   int hint, float px, float py, float vx, float vy, float dt)
{
    const int n = line.Divs;
    int f = Wrap(hint, n), moved = 0, a = f;
    for (int k = 0; k <= n; ++k) {
        const float c = Dot(px - line.tx[f], py - line.ty[f], tanX[f], tanY[f]);
        if (c >= 0.0f) {
            if (moved < 0) {
                a = f;
                break;
            }
            moved = 1;
            a = f;
            f = NextIndex(f, n);
        } else {
            if (moved > 0) {
                a = PrevIndex(f, n);
                break;
            }
            moved = -1;
            f = PrevIndex(f, n);
            a = f;
        }
    }
    const int b = NextIndex(a, n);
    const float g = Dot(px - line.tx[a], py - line.ty[a], tanX[a], tanY[a]);
    const float h = Dot(line.tx[b] - px, line.ty[b] - py, tanX[b], tanY[b]);
    const float span = g + h;
    const float w = span != 0.0f ? g / span : 0.0f;
    Tracked out;
    out.index = a;
    out.curvature = w * line.tCurvature[b] + (1.0f - w) * line.tCurvature[a];
    float tx = (1.0f - w) * tanX[a] + w * tanX[b], ty = (1.0f - w) * tanY[a] + w * tanY[b];
    const float len = std::sqrt(tx * tx + ty * ty);
    if (len > 0.0f) {
        tx /= len;
        ty /= len;
    }
    float v = span != 0.0f ? (g + Dot(vx, vy, tx, ty) * dt * 0.5f) / span : 0.0f;
    int i = a;
    for (int k = 0; v > 1.0f && k < n; ++k) {
        v -= 1.0f;
        i = NextIndex(i, n);
    }
    out.speed = (1.0f - v) * line.tSpeed[i] + v * line.tSpeed[NextIndex(i, n)];
    return out;
}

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

    // Tracks from every hint given and checks index, curvature and speed against the plain search.
    void ExpectPlain(float px, float py, float vx, float vy, std::initializer_list<int> hints)
    {
        const CRaceLine& line = doc_->m_RaceLine;
        Body.linPos = CVector3(px, py, 0.0f);
        Body.linVel = CVector3(vx, vy, 0.0f);
        for (int hint : hints) {
            const Tracked want = PlainTrack(line, g_AI.m_LineTangentX, g_AI.m_LineTangentY, hint, px, py, vx, vy,
                                            g_TimeStep);
            float speed = -1.0f, curvature = -1.0f;
            g_AI.TrackRaceLine(hint, &speed, &curvature);
            ASSERT_EQ(g_RaceLineIndex, want.index) << "at " << px << ", " << py << " from " << hint;
            ASSERT_EQ(Bits(curvature), Bits(want.curvature)) << "at " << px << ", " << py << " from " << hint;
            ASSERT_EQ(Bits(speed), Bits(want.speed)) << "at " << px << ", " << py << " from " << hint;
        }
    }

    std::unique_ptr<CRunDocument> doc_;
};

TEST_F(RaceLineTracking, CarsOnBesideAndFarOffTheLineFromNearAndFarHints)
{
    for (bool repeats : {false, true}) {
        CRaceLine& line = doc_->m_RaceLine;
        const int n = 40;
        MakeOval(line, n, repeats);
        g_AI.InitRaceLineTangents();
        for (int i = 0; i < n; ++i) {
            const int j = NextIndex(i, n);
            for (float along : {0.0f, 0.001f, 0.3f, 0.5f, 0.999f}) {
                for (float off : {0.0f, 3.0f, -7.5f, 120.0f}) {
                    // Beside the chord from i to j, `off` ft outwards from the oval's middle.
                    const float x = line.tx[i] + along * (line.tx[j] - line.tx[i]);
                    const float y = line.ty[i] + along * (line.ty[j] - line.ty[i]);
                    const float r = std::sqrt(x * x + y * y);
                    const float px = x + off * x / r, py = y + off * y / r;
                    ExpectPlain(px, py, -y * 0.3f, x * 0.3f, {i, i - 1, j, i + 5, i - 6, i + n / 2, i - 3 * n, i + 2 * n});
                }
            }
        }
        // A car exactly on points (coincident or not) and a fast one whose half-step runs past several.
        for (int i : {6, 7, 8, 18, 19, 20})
            ExpectPlain(line.tx[i], line.ty[i], 5.0f, -3.0f, {i, i - 1, i + 1});
        ExpectPlain(line.tx[3], line.ty[3] - 1.0f, 0.0f, 40000.0f, {3, 2, 30});
    }
}

TEST_F(RaceLineTracking, ACarAtNoNumberGetsThePlainSearchsBitsToo)
{
    MakeOval(doc_->m_RaceLine, 12, false);
    g_AI.InitRaceLineTangents();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    ExpectPlain(nan, 10.0f, 1.0f, 1.0f, {0, 5});
    ExpectPlain(-nan, 10.0f, 1.0f, 1.0f, {0, 5});
    ExpectPlain(10.0f, 10.0f, nan, 1.0f, {0, 5});
    ExpectPlain(inf, 10.0f, 1.0f, 1.0f, {0, 5});
    ExpectPlain(10.0f, -inf, 1.0f, 1.0f, {0, 5});
    // Points 6 and 8 coincide, so point 7 has no tangent: a car at infinity is at no number on its side
    // of point 7 alone, a bracket's end.
    CRaceLine& line = doc_->m_RaceLine;
    line.tx[8] = line.tx[6];
    line.ty[8] = line.ty[6];
    g_AI.InitRaceLineTangents();
    for (float px : {inf, -inf})
        for (float py : {inf, -inf, 0.0f, 100.0f})
            ExpectPlain(px, py, 1.0f, 1.0f, {5, 6, 7, 8, 9});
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
