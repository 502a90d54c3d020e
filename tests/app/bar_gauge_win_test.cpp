// The bar gauge drawn into a memory bitmap: background, bar and the zero marker.
#include "BarGauge_win.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

namespace {

// The gauge is only given the background and bar colours, so any pixel in this marker colour must
// be drawn by the gauge itself.
const COLORREF kBack = RGB(250, 250, 250);
const COLORREF kBar = RGB(0, 0, 250);
const COLORREF kMarker = RGB(10, 10, 10);
// The canvas starts filled with this paper colour, so a pixel still in it is one the gauge never
// painted.
const COLORREF kGaugePaper = RGB(255, 255, 255);

}  // namespace

TEST(BarGauge, ValuesMapToPixelsFromTheLeftEdge)
{
    CBarGauge gauge;
    // The rectangle is 180 pixels wide and the range spans 90, so each unit is 2 pixels, counted
    // from the rectangle's left edge rather than the canvas: -10 gives (-10 + 45) * 2 = 70.
    gauge.SetRange(CRect(10, 0, 190, 10), -45.0f, 45.0f);
    EXPECT_EQ(0, gauge.ValueToPixel(-45.0f));
    EXPECT_EQ(90, gauge.ValueToPixel(0.0f));
    EXPECT_EQ(180, gauge.ValueToPixel(45.0f));
    EXPECT_EQ(70, gauge.ValueToPixel(-10.0f));
    gauge.SetRange(CRect(0, 0, 180, 10), 0.0f, 100.0f);
    // Over 0 to 100 the 180 pixels give 1.8 per unit, so 25 maps to 45.
    EXPECT_EQ(45, gauge.ValueToPixel(25.0f));
}

TEST(BarGauge, ANegativeValueDrawsTheBarLeftOfTheZeroMarker)
{
    harness::MemoryCanvas canvas(200, 30, kGaugePaper);
    CBarGauge gauge;
    gauge.SetColors(kBack, kBar);
    gauge.SetRange(CRect(10, 10, 190, 20), -45.0f, 45.0f);
    gauge.SetValues(0.0f, -10.0f);
    gauge.Draw(&canvas.dc());
    // The canvas column of the zero marker is the rectangle's left edge 10 plus
    // ValueToPixel(0.0f), which is 90.
    const int zero = 10 + 90;
    // The marker is checked at columns 99 and 100, on row 9 just above the rectangle's top and on
    // row 20, the rectangle's exclusive bottom.
    EXPECT_EQ(kMarker, canvas.Pixel(zero - 1, 9)) << "the marker reaches one pixel above the gauge";
    EXPECT_EQ(kMarker, canvas.Pixel(zero, 20)) << "and one below";
    EXPECT_EQ(kBar, canvas.Pixel(zero - 10, 15)) << "the bar lies left of zero";
    EXPECT_EQ(kBack, canvas.Pixel(zero - 10, 10)) << "one pixel inside the top edge";
    EXPECT_EQ(kBack, canvas.Pixel(zero + 10, 15)) << "nothing right of zero";
    EXPECT_EQ(kBack, canvas.Pixel(12, 15));
    EXPECT_EQ(kGaugePaper, canvas.Pixel(5, 15)) << "nothing outside the rectangle";
}

TEST(BarGauge, AFullBrakeFillsTheGaugeFromTheMarker)
{
    harness::MemoryCanvas canvas(200, 30, kGaugePaper);
    CBarGauge gauge;
    gauge.SetColors(kBack, RGB(250, 0, 0));
    gauge.SetRange(CRect(10, 10, 190, 20), 0.0f, 100.0f);
    gauge.SetValues(0.0f, 100.0f);
    gauge.Draw(&canvas.dc());
    // With a 0 to 100 range, zero lies at the left edge, and the marker is found in column 9, one
    // column left of the rectangle.
    EXPECT_EQ(kMarker, canvas.Pixel(9, 15));
    EXPECT_EQ(RGB(250, 0, 0), canvas.Pixel(12, 15));
    // 100 maps to pixel 180, the right edge at 190, so the bar runs to the last columns inside the
    // rectangle.
    EXPECT_EQ(RGB(250, 0, 0), canvas.Pixel(188, 15));
}
