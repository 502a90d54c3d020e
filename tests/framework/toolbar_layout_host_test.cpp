// Toolbar wrapping and sizing on button records, and the status bar's pane edges with stretch sharing.
#include "toolbars/VXStatusPaneLayout.h"
#include "toolbars/VXToolBarLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const VXToolLayoutMetrics kSmall = {23, 22, false, 0};  // 16 x 15 images
const VXToolLayoutMetrics kLarge = {27, 27, false, 0};  // 20 x 20 images

// 'b' a button, 's' a separator of width 8, 'c' a placed control (separator with an id) 100 wide,
// 'h' a hidden button.
std::vector<VXToolButtonRecord> Buttons(const std::string& layout)
{
    std::vector<VXToolButtonRecord> buttons;
    int image = 0;
    for (char c : layout) {
        switch (c) {
        case 'b': buttons.push_back({image++, 100 + image, 0}); break;
        case 'h': buttons.push_back({image++, 100 + image, VXTB_HIDDEN}); break;
        case 's': buttons.push_back({8, 0, VXTB_SEPARATOR}); break;
        case 'c': buttons.push_back({100, 5, VXTB_SEPARATOR}); break;
        }
    }
    return buttons;
}

// Indices of the records that carry the wrap bit, as a string of digits.
std::string Wraps(const std::vector<VXToolButtonRecord>& buttons)
{
    std::string s;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].style & VXTB_WRAP)
            s += std::to_string(i) + " ";
    return s;
}

TEST(ToolBarLayout, OneRowSizesOfTheApplicationsToolbars)
{
    // Main toolbar: 15 buttons and 3 separators; the G-G toolbar: 5 buttons and 1 separator.
    auto main = Buttons("bbbbsbbbbsbbbbbbsb");
    EXPECT_EQ(1, VXToolBarWrap(main, kSmall, 32767));
    VXToolSize s = VXToolBarCalcSize(main, kSmall);
    EXPECT_EQ(15 * 23 + 3 * 8, s.cx);
    EXPECT_EQ(22, s.cy);
    auto gg = Buttons("bbbsbb");
    EXPECT_EQ(1, VXToolBarWrap(gg, kLarge, 32767));
    s = VXToolBarCalcSize(gg, kLarge);
    EXPECT_EQ(5 * 27 + 8, s.cx);
    EXPECT_EQ(27, s.cy);
}

TEST(ToolBarLayout, WrapPrefersSeparatorsThenButtonsAndSkipsPlacedControls)
{
    struct Case {
        const char* layout;
        int width;
        int rows;
        const char* wraps;
        int cx, cy;  // size afterwards, separator gap two thirds of 8
    } cases[] = {
        {"bbbb", 50, 2, "1 ", 46, 44},
        {"bbsbb", 60, 2, "2 ", 46, 49},
        {"bbbb", 0, 4, "0 1 2 ", 23, 88},
        {"bcb", 60, 2, "0 ", 123, 44},  // the control is never wrapped after; the row overflows
        {"bhbb", 50, 2, "2 ", 46, 44},  // hidden records take no room and are never wrapped
        {"bbbb", 92, 1, "", 92, 22},
    };
    for (const Case& c : cases) {
        auto buttons = Buttons(c.layout);
        EXPECT_EQ(c.rows, VXToolBarWrap(buttons, kSmall, c.width)) << c.layout << " at " << c.width;
        EXPECT_EQ(c.wraps, Wraps(buttons)) << c.layout << " at " << c.width;
        const VXToolSize s = VXToolBarCalcSize(buttons, kSmall);
        EXPECT_EQ(c.cx, s.cx) << c.layout << " at " << c.width;
        EXPECT_EQ(c.cy, s.cy) << c.layout << " at " << c.width;
    }
}

TEST(ToolBarLayout, FullSeparatorGapWithFlatStyleAndDropDownAllowance)
{
    auto buttons = Buttons("bbsbb");
    VXToolLayoutMetrics flat = kSmall;
    flat.bFullSeparatorGap = true;
    VXToolBarWrap(buttons, flat, 60);
    EXPECT_EQ(22 + 8 + 22, VXToolBarCalcSize(buttons, flat).cy);

    auto drop = Buttons("bb");
    drop[1].style |= VXTB_DROPDOWN;
    VXToolLayoutMetrics arrows = kSmall;
    arrows.cxDropDown = 13;
    VXToolBarWrap(drop, arrows, 32767);
    EXPECT_EQ(23 + 23 + 13, VXToolBarCalcSize(drop, arrows).cx);
}

TEST(ToolBarLayout, HorizontalSizingEvensTheRows)
{
    // Wrapping at 80 alone gives rows of 3 and 1; sizing keeps two rows at the narrowest width.
    auto buttons = Buttons("bbbb");
    VXToolBarSize(buttons, kSmall, 80, false);
    EXPECT_EQ("1 ", Wraps(buttons));
    const VXToolSize s = VXToolBarCalcSize(buttons, kSmall);
    EXPECT_EQ(46, s.cx);
    EXPECT_EQ(44, s.cy);
}

TEST(ToolBarLayout, VerticalSizingFitsTheHeight)
{
    struct Case {
        int height;
        int cx, cy;
    } cases[] = {
        {44, 46, 44},   // exactly two rows
        {88, 23, 88},   // one button a row
        {22, 92, 22},   // one row
        {10, 92, 22},   // no width fits: the widest layout
    };
    for (const Case& c : cases) {
        auto buttons = Buttons("bbbb");
        VXToolBarSize(buttons, kSmall, c.height, true);
        const VXToolSize s = VXToolBarCalcSize(buttons, kSmall);
        EXPECT_EQ(c.cx, s.cx) << "height " << c.height;
        EXPECT_EQ(c.cy, s.cy) << "height " << c.height;
    }
}

TEST(StatusPaneLayout, SpareWidthIsSharedAmongStretchingPanesInOrder)
{
    // Two stretching panes of text width 10 and one fixed pane of 20, border 0, spacing 2:
    // used = 3 * 6 + 40 + 3 * 2 - 2 = 62, so an inside width of 163 leaves 101 spare pixels.
    const std::vector<VXStatusPaneSpan> panes = {{10, true}, {10, true}, {20, false}};
    const std::vector<int> edges = VXStatusPaneRightEdges(panes, 163, 0, 2);
    ASSERT_EQ(3u, edges.size());
    EXPECT_EQ(16 + 50, edges[0]);
    EXPECT_EQ(edges[0] + 2 + 16 + 51, edges[1]);
    EXPECT_EQ(edges[1] + 2 + 26, edges[2]);
    EXPECT_EQ(163, edges[2]);
}

TEST(StatusPaneLayout, NoSpareWidthLeavesPanesAtTheirTextWidthAfterTheBorder)
{
    const std::vector<VXStatusPaneSpan> panes = {{100, true}, {30, false}};
    const std::vector<int> edges = VXStatusPaneRightEdges(panes, 50, 3, 2);
    ASSERT_EQ(2u, edges.size());
    EXPECT_EQ(3 + 106, edges[0]);
    EXPECT_EQ(3 + 106 + 2 + 36, edges[1]);
}

}  // namespace
