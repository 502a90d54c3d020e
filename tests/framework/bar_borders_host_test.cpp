// Border lines, gripper band, gadget squares and gripper lines of control bars, as rectangles.
#include "classlib/win/ControlBar.h"
#include "docking/VXBarBorderGeometry.h"

#include <gtest/gtest.h>

namespace {

// The two sets differ only in their first and last values. With them the horizontal band comes out
// 17 wide and 11 wide.
const VXGripperMetrics kDefault = {{4, 3, 1, 3, 6}};
const VXGripperMetrics kThin = {{2, 3, 1, 3, 2}};

TEST(BarGripper, BandGadgetsAndLinesOfAHorizontalBar)
{
    CRect band = VXGripperBand(CRect(0, 0, 200, 30), TRUE, kDefault, 3);
    EXPECT_EQ(CRect(1, 4, 18, 26), band);
    CRect first, second;
    // Each line is 3 pixels wide, and the second starts one pixel after the first ends.
    VXGripperLines(band, TRUE, kDefault, first, second);
    EXPECT_EQ(CRect(5, 4, 8, 26), first);
    EXPECT_EQ(CRect(9, 4, 12, 26), second);

    // Each gadget is an 11-pixel square and leaves 2 pixels before what follows.
    EXPECT_EQ(CRect(3, 4, 14, 15), VXPlaceGadget(band, TRUE, kDefault));
    // VXPlaceGadget takes the band by reference and moves its top past the gadget and its gap: 4 +
    // 11 + 2 = 17, then 17 + 13 = 30.
    EXPECT_EQ(17, band.top);
    EXPECT_EQ(CRect(3, 17, 14, 28), VXPlaceGadget(band, TRUE, kDefault));
    EXPECT_EQ(30, band.top);
}

TEST(BarGripper, BandGadgetsAndLinesOfAVerticalBar)
{
    CRect band = VXGripperBand(CRect(0, 0, 30, 200), FALSE, kDefault, 3);
    EXPECT_EQ(CRect(4, 1, 26, 18), band);
    // On a vertical bar the gadget is placed from the right, and the band's right edge drops from
    // 26 to 15 - 2 = 13.
    EXPECT_EQ(CRect(15, 3, 26, 14), VXPlaceGadget(band, FALSE, kDefault));
    EXPECT_EQ(13, band.right);
    CRect first, second;
    VXGripperLines(band, FALSE, kDefault, first, second);
    EXPECT_EQ(CRect(4, 5, 13, 8), first);
    EXPECT_EQ(CRect(4, 9, 13, 12), second);
}

TEST(BarGripper, ThinMetricsWithoutInsetAndGadgetsClampedToTheBand)
{
    CRect band = VXGripperBand(CRect(0, 0, 100, 20), TRUE, kThin, 0);
    EXPECT_EQ(CRect(1, 1, 12, 19), band);
    // 2 - 2 from the band's left, up to 2 past the last gap but not beyond the band.
    EXPECT_EQ(CRect(1, 1, 12, 12), VXPlaceGadget(band, TRUE, kThin));
}

TEST(BarBorders, LinesPerAlignmentAndBorderSide)
{
    // An expected border line and whether it is drawn dark.
    struct Line {
        CRect rect;
        bool dark;
    };
    struct Case {
        DWORD style;
        CRect bar;
        std::vector<Line> lines;
    } cases[] = {
        {0, CRect(0, 0, 100, 30), {}},
        {CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM, CRect(0, 0, 100, 30), {{CRect(0, 29, 100, 30), true}}},
        {CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_BORDER_3D, CRect(0, 0, 100, 30),
         {{CRect(0, 28, 100, 29), true}, {CRect(0, 29, 100, 30), false}}},
        {CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP | CBRS_BORDER_LEFT, CRect(0, 0, 100, 30),
         {{CRect(0, 2, 1, 30), true}, {CRect(0, 0, 100, 1), true}}},
        {CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT | CBRS_BORDER_3D, CRect(0, 0, 30, 100),
         {{CRect(28, 0, 29, 100), true}, {CRect(29, 0, 30, 101), false}}},
        {CBRS_ALIGN_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_LEFT, CRect(0, 0, 30, 100),
         {{CRect(0, 0, 1, 104), true}, {CRect(2, 0, 29, 1), true}}},
    };
    // Each case uses a border thickness of 2. A count mismatch stops the test at ASSERT_EQ, so the
    // remaining cases are not checked.
    for (const Case& c : cases) {
        const std::vector<VXBorderLine> lines = VXBarBorderLines(c.bar, c.style, 2);
        ASSERT_EQ(c.lines.size(), lines.size()) << std::hex << c.style;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Lines are compared in order. With CBRS_BORDER_3D the dark line lies inside and the
            // light one on the outer edge.
            EXPECT_EQ(c.lines[i].rect, lines[i].rect) << std::hex << c.style << " line " << i;
            EXPECT_EQ(c.lines[i].dark, lines[i].bDark) << std::hex << c.style << " line " << i;
        }
    }
}

}  // namespace
