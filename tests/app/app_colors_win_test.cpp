// The colour schemes against the real display and GDI: the display's colour depth, the screen context
// given back after each query, and the horizontal gradient drawn into a memory bitmap.
#include "AppColors.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

const COLORREF kPaper = RGB(255, 255, 255);

int ChannelDistance(COLORREF a, COLORREF b)
{
    int red = std::abs(GetRValue(a) - GetRValue(b));
    int green = std::abs(GetGValue(a) - GetGValue(b));
    int blue = std::abs(GetBValue(a) - GetBValue(b));
    return std::max(red, std::max(green, blue));
}

}  // namespace

TEST(AppColorsDisplay, ADisplayOfMoreThan8BitsPerPixelIsNotLowColour)
{
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    int bitsPerPixel = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(CAppColors::IsLowColorDisplay(), bitsPerPixel <= 8) << bitsPerPixel << " bits per pixel";
}

TEST(AppColorsDisplay, ManyDisplayQueriesLeaveNoDeviceContextInUse)
{
    // Where the system counts GDI objects, the count stays; where it does not (Wine reports 0), the
    // screen's cached context is handed out again only when nobody kept it.
    DWORD objectsBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    HDC screenBefore = GetDC(nullptr);
    ASSERT_NE(screenBefore, nullptr);
    ReleaseDC(nullptr, screenBefore);

    bool first = CAppColors::IsLowColorDisplay();
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(CAppColors::IsLowColorDisplay(), first) << "query " << i;

    HDC screenAfter = GetDC(nullptr);
    ReleaseDC(nullptr, screenAfter);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), objectsBefore);
    EXPECT_EQ(screenAfter, screenBefore);
}

TEST(AppColorsGradient, FillsTheRectangleFromTheFirstColourAtTheLeftToTheSecondAtTheRight)
{
    ASSERT_TRUE(CAppColors::HasGradientFill());
    const COLORREF from = RGB(0, 40, 200);
    const COLORREF to = RGB(240, 120, 16);
    const CRect rect(8, 4, 72, 12);
    harness::MemoryCanvas canvas(80, 16, kPaper);
    CAppColors::FillGradientHorz(&canvas.dc(), rect, from, to);
    GdiFlush();

    // One column of the 64 is 240 / 64 < 4 steps of red: the edges lie within a column's step.
    const int kTolerance = 6;
    for (int y = rect.top; y < rect.bottom; ++y) {
        EXPECT_LE(ChannelDistance(canvas.Pixel(rect.left, y), from), kTolerance) << "row " << y;
        EXPECT_LE(ChannelDistance(canvas.Pixel(rect.right - 1, y), to), kTolerance) << "row " << y;
        EXPECT_LE(ChannelDistance(canvas.Pixel((rect.left + rect.right) / 2, y), RGB(120, 80, 108)), kTolerance)
            << "the middle is half way, row " << y;
        for (int x = rect.left + 1; x < rect.right; ++x) {
            COLORREF left = canvas.Pixel(x - 1, y);
            COLORREF here = canvas.Pixel(x, y);
            EXPECT_GE(GetRValue(here), GetRValue(left)) << "x " << x << " y " << y;
            EXPECT_GE(GetGValue(here), GetGValue(left)) << "x " << x << " y " << y;
            EXPECT_LE(GetBValue(here), GetBValue(left)) << "x " << x << " y " << y;
        }
        EXPECT_EQ(canvas.Pixel(rect.left - 1, y), kPaper) << "left of the rectangle, row " << y;
        EXPECT_EQ(canvas.Pixel(rect.right, y), kPaper) << "right of the rectangle, row " << y;
    }
    EXPECT_EQ(canvas.Pixel(rect.left, rect.top - 1), kPaper) << "above the rectangle";
    EXPECT_EQ(canvas.Pixel(rect.right - 1, rect.bottom), kPaper) << "below the rectangle";
    EXPECT_NE(canvas.Pixel(rect.left, rect.top), canvas.Pixel(rect.right - 1, rect.top));
}
