// Arithmetic of the 3-D tab strip without windows: tab rectangles in the four orientations, the edge
// line, where icon and label go, which tab a click lands on, and label fitting with injected text widths.
#include "tabs/Tab3DGeometry.h"
#include "RectText.h"
#include "tabs/Tab3DLabelFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character 7 pixels wide.
int Width7(const CString& s)
{
    return 7 * s.GetLength();
}

int Width20(const CString& s)
{
    return 20 * s.GetLength();
}

std::vector<VX3DTabLabel> Labels(std::initializer_list<std::pair<const char*, const char*>> shownFull)
{
    std::vector<VX3DTabLabel> labels;
    for (const auto& p : shownFull)
        labels.push_back(VX3DTabLabel{p.first, p.second, false});
    return labels;
}

std::vector<std::string> Shown(const std::vector<VX3DTabLabel>& labels)
{
    std::vector<std::string> shown;
    for (const VX3DTabLabel& l : labels)
        shown.push_back((LPCTSTR)l.strShown);
    return shown;
}

}  // namespace

TEST(Tab3DGeometry, TheStyleNamesOneEdgeAndTheFontTurnsForTheSides)
{
    EXPECT_EQ(VX3DTabEdge(0x10), (DWORD)VX3DTCS_TOP);
    EXPECT_EQ(VX3DTabEdge(0x120), (DWORD)VX3DTCS_BOTTOM);
    EXPECT_EQ(VX3DTabEdge(0x40), (DWORD)VX3DTCS_RIGHT);
    EXPECT_EQ(VX3DTabEdge(0x80), (DWORD)VX3DTCS_LEFT);
    EXPECT_EQ(VX3DTabEdge(0), (DWORD)VX3DTCS_TOP);
    EXPECT_EQ(VX3DTabEscapement(0x10), 0);
    EXPECT_EQ(VX3DTabEscapement(0x20), 0);
    EXPECT_EQ(VX3DTabEscapement(0x40), 900);
    EXPECT_EQ(VX3DTabEscapement(0x80), -900);
    CRect client(0, 0, 300, 40);
    EXPECT_EQ(VX3DTabExtent(0x10, client), 300);
    EXPECT_EQ(VX3DTabExtent(0x20, client), 300);
    EXPECT_EQ(VX3DTabExtent(0x40, client), 40);
    EXPECT_EQ(VX3DTabExtent(0x80, client), 40);
}

TEST(Tab3DGeometry, ATabIsItsMarginsIconAndLabelLong)
{
    EXPECT_EQ(VX3DTabAlongSize(false, 40, true), 52);
    EXPECT_EQ(VX3DTabAlongSize(true, 40, true), 71);
    EXPECT_EQ(VX3DTabAlongSize(true, 40, false), 25);
    EXPECT_EQ(VX3DTabAlongSize(false, 40, false), 6);
}

TEST(Tab3DGeometry, TabsFollowEachOtherFromSevenPixelsInAndTheActiveOneIsEnlarged)
{
    const std::vector<int> along = {52, 52, 52};
    struct Case {
        const char* name;
        DWORD style;
        CRect client;
        int active;
        const char* t0;
        const char* t1;
        const char* t2;
    } cases[] = {
        {"top", 0x10, CRect(0, 0, 300, 30), 1, "7,2,59,24", "56,2,114,27", "111,2,163,24"},
        {"bottom", 0x20, CRect(0, 0, 300, 40), 1, "7,15,59,37", "56,12,114,37", "111,15,163,37"},
        {"right", 0x40, CRect(0, 0, 40, 300), 1, "15,7,37,59", "12,56,37,114", "15,111,37,163"},
        {"left", 0x80, CRect(0, 0, 40, 300), 1, "2,7,24,59", "2,56,27,114", "2,111,24,163"},
        {"top, flat active", 0x110, CRect(0, 0, 300, 30), 1, "7,2,59,24", "59,2,111,24", "111,2,163,24"},
        {"top, none active", 0x10, CRect(0, 0, 300, 30), -1, "7,2,59,24", "59,2,111,24", "111,2,163,24"},
        {"top, first active", 0x10, CRect(0, 0, 300, 30), 0, "4,2,62,27", "59,2,111,24", "111,2,163,24"},
        {"left, offset client", 0x80, CRect(10, 20, 50, 320), 2, "12,27,34,79", "12,79,34,131", "12,128,37,186"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CRect> rects = VX3DTabPlace(c.style, c.client, along, c.active);
        ASSERT_EQ(rects.size(), 3u);
        EXPECT_EQ(Str(rects[0]), c.t0);
        EXPECT_EQ(Str(rects[1]), c.t1);
        EXPECT_EQ(Str(rects[2]), c.t2);
    }
}

TEST(Tab3DGeometry, TheEdgeLineRunsFromTheOutsideIn)
{
    CRect client(0, 0, 100, 40), lines[4];
    VX3DTabEdgeLines(VX3DTCS_TOP, client, lines);
    EXPECT_EQ(Str(lines[0]), "0,0,100,1");
    EXPECT_EQ(Str(lines[3]), "0,3,100,4");
    VX3DTabEdgeLines(VX3DTCS_BOTTOM, client, lines);
    EXPECT_EQ(Str(lines[0]), "0,39,100,40");
    EXPECT_EQ(Str(lines[3]), "0,36,100,37");
    VX3DTabEdgeLines(VX3DTCS_RIGHT, client, lines);
    EXPECT_EQ(Str(lines[0]), "99,0,100,40");
    EXPECT_EQ(Str(lines[3]), "96,0,97,40");
    VX3DTabEdgeLines(VX3DTCS_LEFT, client, lines);
    EXPECT_EQ(Str(lines[0]), "0,0,1,40");
    EXPECT_EQ(Str(lines[3]), "3,0,4,40");
}

TEST(Tab3DGeometry, LabelsAndIconsSitAlongTheTabAndTurnWithIt)
{
    const CSize text(40, 14);  // as measured: 40 along the text, 14 high
    struct Case {
        const char* name;
        DWORD edge;
        CRect tab;
        bool icon;
        CPoint label, iconAt;
    } cases[] = {
        {"top", VX3DTCS_TOP, CRect(7, 2, 59, 24), false, CPoint(13, 6), CPoint(13, 5)},
        {"top with icon", VX3DTCS_TOP, CRect(7, 2, 78, 24), true, CPoint(32, 6), CPoint(13, 5)},
        {"bottom with icon", VX3DTCS_BOTTOM, CRect(7, 15, 78, 37), true, CPoint(32, 19), CPoint(13, 18)},
        // Reads upwards from 6 above the bottom, centred across the tab.
        {"right", VX3DTCS_RIGHT, CRect(15, 7, 37, 59), false, CPoint(19, 53), CPoint(18, 37)},
        {"right with icon", VX3DTCS_RIGHT, CRect(15, 7, 37, 78), true, CPoint(19, 53), CPoint(18, 56)},
        // Reads downwards from 6 below the top; the reference point is on the text's right.
        {"left", VX3DTCS_LEFT, CRect(2, 7, 24, 59), false, CPoint(20, 13), CPoint(5, 13)},
        {"left with icon", VX3DTCS_LEFT, CRect(2, 7, 24, 78), true, CPoint(20, 32), CPoint(5, 13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VX3DTabContentsPos pos = VX3DTabContents(c.edge, c.tab, text, c.icon);
        EXPECT_EQ(pos.ptLabel.x, c.label.x);
        EXPECT_EQ(pos.ptLabel.y, c.label.y);
        if (c.icon) {
            EXPECT_EQ(pos.ptIcon.x, c.iconAt.x);
            EXPECT_EQ(pos.ptIcon.y, c.iconAt.y);
        }
    }
    // A hidden label takes no room: the label point is where the text would start.
    VX3DTabContentsPos hidden = VX3DTabContents(VX3DTCS_RIGHT, CRect(15, 7, 37, 32), CSize(0, 0), true);
    EXPECT_EQ(hidden.ptIcon.x, 18);
    EXPECT_EQ(hidden.ptIcon.y, 10);
}

TEST(Tab3DGeometry, AClickLandsOnTheTabDrawnOnTopOnlyWhenItIsEnabled)
{
    // Tab 1 is active and enlarged over its neighbours' ends.
    std::vector<CRect> rects = VX3DTabPlace(0x10, CRect(0, 0, 300, 30), {52, 52, 52}, 1);
    std::vector<bool> enabled = {true, true, true};
    struct Case {
        const char* name;
        CPoint point;
        int expected;
    } cases[] = {
        {"inside the first tab", CPoint(20, 10), 0},
        {"on the active tab's overlap with the first", CPoint(57, 10), 1},
        {"on the active tab's overlap with the last", CPoint(112, 10), 1},
        {"the active tab's enlarged bottom", CPoint(80, 25), 1},
        {"below a plain tab", CPoint(20, 25), -1},
        {"a tab's right edge is outside it", CPoint(163, 10), -1},
        {"before the first tab", CPoint(6, 10), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VX3DTabFromPoint(rects, enabled, 1, c.point), c.expected);
    }
    enabled = {false, false, true};
    EXPECT_EQ(VX3DTabFromPoint(rects, enabled, 1, CPoint(20, 10)), -1);  // a disabled tab
    // The disabled active tab covers its neighbour's end: the click goes nowhere, not through it.
    EXPECT_EQ(VX3DTabFromPoint(rects, enabled, 1, CPoint(112, 10)), -1);
    EXPECT_EQ(VX3DTabFromPoint(rects, enabled, 1, CPoint(120, 10)), 2);
    EXPECT_EQ(VX3DTabFromPoint(rects, enabled, -1, CPoint(120, 10)), 2);
}

TEST(Tab3DGeometry, TheFrameIsOpenOnTheEdgeLinesSide)
{
    // Collect the pixels each frame touches (line ends excluded, as the platform draws them).
    auto touched = [](DWORD edge, const CRect& r) {
        std::vector<CPoint> pts;
        for (const VX3DTabPolyline& line : VX3DTabFrame(edge, r)) {
            for (size_t i = 1; i < line.points.size(); ++i) {
                CPoint a = line.points[i - 1], b = line.points[i];
                int n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
                for (int k = 0; k < n; ++k)
                    pts.push_back(CPoint(a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n));
            }
        }
        return pts;
    };
    struct Case {
        DWORD edge;
        const char* name;
    } cases[] = {{VX3DTCS_TOP, "top"}, {VX3DTCS_BOTTOM, "bottom"}, {VX3DTCS_RIGHT, "right"}, {VX3DTCS_LEFT, "left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRect r = VX3DTabIsVertical(c.edge) ? CRect(10, 10, 32, 60) : CRect(10, 10, 60, 32);
        int onEdgeSide = 0, onFarSide = 0;
        for (CPoint p : touched(c.edge, r)) {
            bool mid = c.edge == VX3DTCS_TOP || c.edge == VX3DTCS_BOTTOM ? (p.x > r.left + 3 && p.x < r.right - 3)
                                                                           : (p.y > r.top + 3 && p.y < r.bottom - 3);
            if (!mid)
                continue;
            int across = c.edge == VX3DTCS_TOP ? p.y - r.top : c.edge == VX3DTCS_BOTTOM ? r.bottom - 1 - p.y
                         : c.edge == VX3DTCS_RIGHT ? r.right - 1 - p.x : p.x - r.left;
            if (across <= 0)
                ++onEdgeSide;
            if (across >= 20)
                ++onFarSide;
        }
        EXPECT_EQ(onEdgeSide, 0);
        EXPECT_GT(onFarSide, 30);  // the far side is closed along its length
    }
}

TEST(Tab3DLabelFit, NarrowingShortensTheLongestLabelOneCharacterPerPassWithAnEllipsis)
{
    auto labels = Labels({{"Alpha", "Alpha"}, {"Bravo1234", "Bravo1234"}, {"Cd", "Cd"}});
    EXPECT_EQ(VX3DTabsTotal(labels, Width7), 47 + 75 + 26);
    VX3DFitState state;
    state.nLastExtent = 200;  // was wider: shrinking
    VX3DFitLabels(labels, 150, true, Width7, state);
    // One character gone from "Bravo1234"; one short of the full label, its last two become "...".
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"Alpha", "Bravo1...", "Cd"}));
    EXPECT_TRUE(state.bLabelsCut);
    EXPECT_TRUE(state.bShowLabels);
    VX3DFitLabels(labels, 150, true, Width7, state);
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"Alpha", "Bravo...", "Cd"}));
    // 141 + 9 still reaches 150: the longest is now "Alpha" (the first of two five-character labels).
    VX3DFitLabels(labels, 150, true, Width7, state);
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"Al...", "Bravo...", "Cd"}));
    VX3DFitLabels(labels, 150, true, Width7, state);
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"Al...", "Brav...", "Cd"}));
    EXPECT_LT(VX3DTabsTotal(labels, Width7) + 9, 150);
    // Fitting now changes nothing.
    VX3DFitLabels(labels, 150, true, Width7, state);
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"Al...", "Brav...", "Cd"}));
    EXPECT_TRUE(state.bLabelsCut);
}

TEST(Tab3DLabelFit, WhenEvenEllipsesDoNotFitEveryLabelIsHidden)
{
    auto labels = Labels({{"Alpha", "Alpha"}, {"Bravo", "Bravo"}});
    VX3DFitState state;
    // Two tabs of "..." need 2 x (6 + 21 + 6) = 66; 66 + 9 reaches 75.
    VX3DFitLabels(labels, 75, true, Width7, state);
    EXPECT_EQ(state.nMinExtent, 66);
    EXPECT_EQ(state.nMeasuredCount, 2);
    EXPECT_FALSE(state.bShowLabels);
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"...", "..."}));
    // One pixel more and labels are shown again, lengthened as the strip grows.
    state.nLastExtent = 75;
    VX3DFitLabels(labels, 76, true, Width7, state);
    EXPECT_TRUE(state.bShowLabels);
}

TEST(Tab3DLabelFit, AnInvisibleStripDoesNotMeasureItsEllipsisLength)
{
    auto labels = Labels({{"Alpha", "Alpha"}, {"Bravo", "Bravo"}});
    VX3DFitState state;
    VX3DFitLabels(labels, 75, false, Width7, state);
    EXPECT_EQ(state.nMeasuredCount, 0);
    EXPECT_TRUE(state.bShowLabels);
    // Once visible, the count differs from the measured one and the length is measured.
    VX3DFitLabels(labels, 75, true, Width7, state);
    EXPECT_EQ(state.nMeasuredCount, 2);
    EXPECT_FALSE(state.bShowLabels);
}

TEST(Tab3DLabelFit, GrowingLengthensTheShortestCutLabelUntilAllAreWhole)
{
    auto labels = Labels({{"Al...", "Alpha"}, {"Brav...", "Bravo1234"}, {"Cd", "Cd"}});
    VX3DFitState state;
    state.nLastExtent = 150;
    // The first tab's label is the shortest cut one: it gains a character and, two short, is shown whole.
    VX3DFitLabels(labels, 400, true, Width7, state);
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"Alpha", "Brav...", "Cd"}));
    EXPECT_TRUE(state.bLabelsCut);
    for (int i = 0; i < 10 && state.bLabelsCut; ++i)
        VX3DFitLabels(labels, 400, true, Width7, state);
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"Alpha", "Bravo1234", "Cd"}));
    EXPECT_FALSE(state.bLabelsCut);
}

TEST(Tab3DLabelFit, GrowingPassesOverAWholeShortLabelToTheFirstCutOne)
{
    // "Cd" is the shortest but whole; "Brav..." is cut and gains the character.
    auto labels = Labels({{"Alpha", "Alpha"}, {"Brav...", "Bravo1234"}, {"Cd", "Cd"}});
    VX3DFitState state;
    state.nLastExtent = 150;
    VX3DFitLabels(labels, 400, true, Width7, state);
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"Alpha", "Bravo...", "Cd"}));
    // Not growing (the strip was wider before): nothing changes even with room to spare.
    state.nLastExtent = 500;
    VX3DFitLabels(labels, 400, true, Width7, state);
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"Alpha", "Bravo...", "Cd"}));
}

TEST(Tab3DLabelFit, AFarOffLayoutStopsShorteningOnceTheTabsFit)
{
    // 20 pixels a character: "ABCDEF..." and three one-letter tabs need 192 + 3 x 32 = 288 along 270.
    auto labels = Labels({{"ABCDEF...", "ABCDEFGHIJ"}, {"A", "A"}, {"B", "B"}, {"C", "C"}});
    VX3DFitState state;
    state.nLastExtent = 300;
    state.nMeasuredCount = 4;
    ASSERT_EQ(VX3DTabsTotal(labels, Width20), 288);
    VX3DFitToExtent(labels, 270, true, Width20, state);
    // Two characters bring it to 248 + 9 < 270; the other two runs of this layout leave it.
    EXPECT_EQ(Shown(labels)[0], "ABCD...");
}

TEST(Tab3DLabelFit, AFullLabelEndingInAnEllipsisIsCutLikeAnyOther)
{
    auto labels = Labels({{"Save as...", "Save as..."}, {"Cd", "Cd"}});
    VX3DFitState state;
    state.nLastExtent = 200;
    // 82 + 26 = 108 reaches 110 with the margin: the long label is cut below its own dots.
    VX3DFitLabels(labels, 110, true, Width7, state);
    EXPECT_EQ(Shown(labels)[0], "Save a...");
    EXPECT_TRUE(state.bLabelsCut);
}

TEST(Tab3DLabelFit, WithoutShorteningLabelsAreShownOnlyWhenAllFit)
{
    auto labels = Labels({{"Alpha", "Alpha"}, {"Bravo", "Bravo"}});
    VX3DFitState state;
    state.bShortenLabels = FALSE;
    VX3DFitToExtent(labels, 94, true, Width7, state);  // needs 94
    EXPECT_FALSE(state.bShowLabels);
    VX3DFitToExtent(labels, 95, true, Width7, state);
    EXPECT_TRUE(state.bShowLabels);
    EXPECT_EQ(Shown(labels), (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_EQ(state.nLastExtent, 0);
}

TEST(Tab3DLabelFit, EmptyLabelsAndNoTabsAreLeftAlone)
{
    std::vector<VX3DTabLabel> none;
    VX3DFitState state;
    VX3DFitToExtent(none, 100, true, Width7, state);
    EXPECT_TRUE(state.bShowLabels);
    auto labels = Labels({{"", ""}, {"", ""}});
    state.nLastExtent = 50;
    // 2 x 12 = 24; 24 + 9 reaches 30 while the ellipses (2 x 33) do not fit either: all hidden.
    VX3DFitLabels(labels, 30, true, Width7, state);
    EXPECT_FALSE(state.bShowLabels);
    // Shrinking with only empty labels cuts nothing and does not fail.
    auto empty = Labels({{"", ""}});
    VX3DFitState s2;
    s2.nLastExtent = 100;
    s2.nMeasuredCount = 1;
    s2.nMinExtent = 0;
    VX3DFitLabels(empty, 12, true, Width7, s2);
    EXPECT_EQ(Shown(empty)[0], "");
    EXPECT_FALSE(s2.bLabelsCut);
}
