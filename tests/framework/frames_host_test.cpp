// The frames' docking arithmetic: where bars floated inside the main window go, the style of a new
// floating frame and the layout mode that commits a bar's length before it docks at a row and column.
#include "frames/FrameDockMath.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FrameDockMath, BarsFloatedWithoutAPlaceCascadeFromThirtyThirty)
{
    CPoint next(VXMDIFloatCascade::kStart, VXMDIFloatCascade::kStart);
    const CSize client(600, 400);
    const std::vector<CPoint> expected = {CPoint(30, 30), CPoint(50, 53), CPoint(70, 76)};
    for (const CPoint& want : expected) {
        const CPoint got = VXMDIFloatCascade::Next(next, client);
        EXPECT_EQ(want.x, got.x);
        EXPECT_EQ(want.y, got.y);
    }
    EXPECT_EQ(90, next.x);
    EXPECT_EQ(99, next.y);
}

TEST(FrameDockMath, TheCascadeStartsAgainOnEachAxisOnItsOwn)
{
    // A wide, low client: y passes height - 30 long before x passes width - 30.
    const CSize client(1000, 120);
    CPoint next(30, 30);
    VXMDIFloatCascade::Next(next, client);  // (30, 30) -> (50, 53)
    VXMDIFloatCascade::Next(next, client);  // -> (70, 76)
    VXMDIFloatCascade::Next(next, client);  // -> (90, 99): 99 > 90, so y starts again
    EXPECT_EQ(90, next.x);
    EXPECT_EQ(30, next.y);
    // Exactly at the limit is not past it.
    CPoint edge(60, 30);
    VXMDIFloatCascade::Next(edge, CSize(110, 400));  // x 80 == 110 - 30 stays
    EXPECT_EQ(80, edge.x);
    VXMDIFloatCascade::Next(edge, CSize(110, 400));  // x 100 > 80 starts again
    EXPECT_EQ(30, edge.x);
}

TEST(FrameDockMath, FloatPositionsAreKeptInsideTheClient)
{
    struct Case {
        CPoint in;
        CSize client;
        CPoint out;
    };
    const Case cases[] = {
        {CPoint(100, 100), CSize(600, 400), CPoint(100, 100)},
        {CPoint(-20, -5), CSize(600, 400), CPoint(0, 0)},
        {CPoint(700, 390), CSize(600, 400), CPoint(600, 370)},  // y stops 30 above the bottom
        {CPoint(10, 10), CSize(20, 20), CPoint(10, 0)},         // a client lower than 30: y is 0
    };
    for (const Case& c : cases) {
        const CPoint got = VXMDIFloatCascade::Clamp(c.in, c.client);
        EXPECT_EQ(c.out.x, got.x) << c.in.x << "," << c.in.y;
        EXPECT_EQ(c.out.y, got.y) << c.in.x << "," << c.in.y;
    }
}

TEST(FrameDockMath, FloatingFrameStyleOfFixedAndDynamicBars)
{
    struct Case {
        DWORD barStyle;
        DWORD requested;
        DWORD expected;
    };
    const Case cases[] = {
        // A fixed-size bar floats with the style asked for, vertical or not.
        {CBRS_ALIGN_TOP, CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT},
        {CBRS_ALIGN_TOP | CBRS_SIZE_FIXED, CBRS_ALIGN_TOP, CBRS_ALIGN_TOP},
        // A dynamic bar keeps being dynamic, and floats horizontally instead of standing up.
        {CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC, CBRS_ALIGN_TOP, CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC},
        {CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC, CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC},
        {CBRS_SIZE_DYNAMIC, CBRS_ALIGN_RIGHT | CBRS_FLOAT_MULTI, CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, VXFloatingFrameStyle(c.barStyle, c.requested)) << std::hex << c.barStyle << " " << c.requested;
}

TEST(FrameDockMath, CommitModeFollowsTheBarsFloatingAndSide)
{
    struct Case {
        DWORD barStyle;
        DWORD mode;
    };
    const Case cases[] = {
        {CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC | CBRS_FLOATING, LM_HORZ | LM_MRUWIDTH | LM_LENGTHY | LM_COMMIT},
        {CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC | CBRS_FLOATING, LM_HORZ | LM_MRUWIDTH | LM_LENGTHY | LM_COMMIT},
        {CBRS_ALIGN_TOP, LM_HORZ | LM_HORZDOCK | LM_LENGTHY | LM_COMMIT},
        {CBRS_ALIGN_BOTTOM | CBRS_SIZE_DYNAMIC, LM_HORZ | LM_HORZDOCK | LM_LENGTHY | LM_COMMIT},
        {CBRS_ALIGN_TOP | CBRS_FLOATING, LM_HORZ | LM_HORZDOCK | LM_LENGTHY | LM_COMMIT},  // fixed, floating
        {CBRS_ALIGN_LEFT, LM_VERTDOCK | LM_COMMIT},
        {CBRS_ALIGN_RIGHT | CBRS_SIZE_DYNAMIC, LM_VERTDOCK | LM_COMMIT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.mode, VXDockCommitMode(c.barStyle)) << std::hex << c.barStyle;
}

TEST(FrameDockMath, TheFramesOwnBarsAreLaidOutBeforeItsDockBars)
{
    const VXLayoutChildKind O = VXLAYOUT_OTHER, D = VXLAYOUT_DOCK_BAR, S = VXLAYOUT_OWN_BAR;
    struct Case {
        const char* name;
        std::vector<VXLayoutChildKind> children;
        std::vector<int> expected;
    } cases[] = {
        {"a status bar made after the dock bars", {O, D, D, D, D, S}, {5}},
        {"a status bar made before them", {O, S, D, D, D, D}, {}},
        {"two bars after the dock bars, in their order", {D, S, D, O, S}, {1, 4}},
        {"no dock bars", {O, S, S}, {}},
        {"no bars at all", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, VXOwnBarsToLayOutFirst(c.children)) << c.name;
}
