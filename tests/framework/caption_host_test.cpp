// Arithmetic of the drawn frame caption without windows: gradient bands, the caption text rectangle, the
// title split and the text start for the three alignments.
#include "frames/CaptionGradient.h"
#include "Colours.h"
#include "frames/CaptionLayout.h"
#include "RectText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Str(const VXGradientBand& b)
{
    char text[48];
    std::snprintf(text, sizeof(text), "%d-%d:%d,%d,%d", b.left, b.right, GetRValue(b.color), GetGValue(b.color),
                  GetBValue(b.color));
    return text;
}

const COLORREF kBlue = RGB(0, 0, 255);

}  // namespace

TEST(CaptionGradient, NoBandsForAnEmptyWidthOrNoSteps)
{
    struct Case {
        int left, right, steps;
    } cases[] = {{0, 0, 60}, {10, 5, 60}, {0, 100, 0}, {0, 100, -1}, {0, 100, -60}, {0, -1, -1}};
    for (const Case& c : cases)
        EXPECT_TRUE(VXGradientBands(c.left, c.right, c.steps, kBlack, kBlue).empty())
            << c.left << ".." << c.right << " steps " << c.steps;
}

TEST(CaptionGradient, SmallGradientsBandByBand)
{
    struct Case {
        int left, right, steps;
        COLORREF from, to;
        std::vector<std::string> bands;
    } cases[] = {
        // Equal widths, offset rectangle.
        {10, 16, 3, kBlack, kBlue, {"10-12:0,0,0", "12-14:0,0,85", "14-16:0,0,170"}},
        // The last band takes the remainder of the division.
        {0, 7, 3, kBlack, kBlue, {"0-2:0,0,0", "2-4:0,0,85", "4-7:0,0,170"}},
        // More steps than pixels: one band per pixel, the step computed for the pixel count.
        {0, 4, 60, kBlack, kBlue, {"0-1:0,0,0", "1-2:0,0,63", "2-3:0,0,127", "3-4:0,0,191"}},
        // Channels run independently, up and down.
        {0, 2, 2, RGB(10, 200, 7), RGB(250, 100, 7), {"0-1:10,200,7", "1-2:130,150,7"}},
        // A falling channel keeps falling (it is not held at its target from the first band).
        {0, 4, 4, kWhite, kBlack, {"0-1:255,255,255", "1-2:191,191,191", "2-3:127,127,127", "3-4:63,63,63"}},
        {0, 1, 1, kBlack, kBlue, {"0-1:0,0,0"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const VXGradientBand& b : VXGradientBands(c.left, c.right, c.steps, c.from, c.to))
            got.push_back(Str(b));
        EXPECT_EQ(got, c.bands) << c.left << ".." << c.right << " steps " << c.steps;
    }
}

TEST(CaptionGradient, CaptionWidthsWithSixtySteps)
{
    struct Case {
        int width;
        size_t count;
        std::string first, second, last;
    } cases[] = {
        // 255 * 256 / 60 = 1088 per band.
        {120, 60, "0-2:0,0,0", "2-4:0,0,4", "118-120:0,0,250"},
        {131, 60, "0-2:0,0,0", "2-4:0,0,4", "118-131:0,0,250"},
        // Narrower than 60 pixels: one band per pixel, 255 * 256 / 40 = 1632 per band.
        {40, 40, "0-1:0,0,0", "1-2:0,0,6", "39-40:0,0,248"},
        {60, 60, "0-1:0,0,0", "1-2:0,0,4", "59-60:0,0,250"},
    };
    for (const Case& c : cases) {
        const std::vector<VXGradientBand> bands = VXGradientBands(0, c.width, 60, kBlack, kBlue);
        ASSERT_EQ(bands.size(), c.count) << c.width;
        EXPECT_EQ(Str(bands[0]), c.first) << c.width;
        EXPECT_EQ(Str(bands[1]), c.second) << c.width;
        EXPECT_EQ(Str(bands.back()), c.last) << c.width;
        for (size_t i = 1; i < bands.size(); ++i)
            EXPECT_EQ(bands[i].left, bands[i - 1].right) << c.width << " band " << i;
    }
}

TEST(CaptionLayout, TextRectangleLeavesRoomForTheButtons)
{
    const VXCaptionMetrics m{4, 4, 1, 1, 18, 18};
    struct Case {
        DWORD style;
        BOOL close;
        const char* rect;
    } cases[] = {
        // 300 - 18 - 1 = 281, then one gap and min, max and close.
        {WS_OVERLAPPEDWINDOW, TRUE, "4,4,226,22"},
        {WS_OVERLAPPEDWINDOW, FALSE, "4,4,244,22"},
        {WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, TRUE, "4,3,244,21"},
        {WS_CAPTION | WS_SYSMENU, TRUE, "4,3,263,21"},
        {WS_CAPTION, FALSE, "4,3,281,21"},
        {WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX, FALSE, "4,4,262,22"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Str(VXCaptionTextRect(m, c.style, 300, c.close)), c.rect) << std::hex << c.style << " " << c.close;
}

TEST(CaptionLayout, TitleSplitsAtTheFirstHyphen)
{
    struct Case {
        const char* title;
        const char* app;
        const char* doc;
    } cases[] = {
        {"Corvane - Vehicle1", "Corvane ", "- Vehicle1"},
        {"Corvane", "Corvane", ""},
        {"A-B-C", "A", "-B-C"},
        {"-Vehicle1", "", "-Vehicle1"},
        {"Corvane-", "Corvane", "-"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const VXCaptionTitle parts = VXSplitCaptionTitle(c.title);
        EXPECT_STREQ((LPCTSTR)parts.appName, c.app) << c.title;
        EXPECT_STREQ((LPCTSTR)parts.docName, c.doc) << c.title;
    }
}

TEST(CaptionLayout, TextStartForEachAlignment)
{
    struct Case {
        int align, left, right, width, start;
    } cases[] = {
        {0, 10, 110, 50, 13},   {0, 10, 110, 500, 13},  // left: 3 pixels in, whatever the width
        {1, 10, 110, 50, 38},   {1, 10, 110, 200, 10},  // centred; too wide starts at the left edge
        {2, 10, 110, 50, 60},   {-1, 10, 110, 50, 60},  // any other value: right-aligned
        {7, 10, 110, 200, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VXCaptionTextStart(c.align, c.left, c.right, c.width), c.start)
            << "align " << c.align << " width " << c.width;
}
