// The zone chart on a real chart window: bands and label strip drawn over the chart when it has drawn,
// limits clipped to the axes, the incompatible warning without bands, and the margins the strip needs.
#include "ChartHandles.h"
#include "ChartOwnerWnd.h"
#include "ChartValues.h"
#include "Colours.h"
#include "ZoneChart2D_win.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
// The top and right margins are fixed at this width, with automatic margins turned off, so the
// label strip always has room.
const int kRoom = 60;  // margins round the data area, wide enough for any strip

// A zone chart 0..1000 across, 0..100 up, on a white data area, in an owner that draws its zones.
struct ZoneChartFixture : testing::Test {
    CChartOwnerWnd owner;
    CZoneChart2D chart;

    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateOwner());
        ASSERT_TRUE(chart.Create("", WS_VISIBLE, CRect(0, 0, 420, 320), &owner, 1));
        CHT_CHART h = chart.m_hChart;
        SetChartInt(h, cht::kPropDataAreaColor, kWhite);
        SetChartInt(h, cht::kPropTopMarginAuto, 0);
        SetChartInt(h, cht::kPropRightMarginAuto, 0);
        SetChartInt(h, cht::kPropTopMargin, kRoom);
        SetChartInt(h, cht::kPropRightMargin, kRoom);
        SetChartDouble(h, cht::kPropXMin, 0.0);
        SetChartDouble(h, cht::kPropXMax, 1000.0);
        SetChartDouble(h, cht::kPropYMin, 0.0);
        SetChartDouble(h, cht::kPropYMax, 100.0);
        owner.overlay = [this](HDC dc) {
            if (chart.AreZonesEnabled())
                chart.DrawZones(dc);
        };
    }
    void TearDown() override { owner.DestroyWindow(); }

    // Limits are read in pairs, lower then upper, one zone per pair, all in one colour. The list
    // must therefore have an even length. MatchAxis is called only after every zone is filled in.
    void Zones(int zoneType, int axis, int dataType, std::initializer_list<float> limits, COLORREF color)
    {
        CDataZoneSet set;
        set.m_ZoneType = zoneType;
        set.m_Enabled = true;
        for (auto it = limits.begin(); it != limits.end(); it += 2) {
            CDataZone& zone = set.m_Zones[set.m_Count++];
            zone.SetLower(it[0]);
            zone.SetUpper(it[1]);
            zone.SetColor(color);
        }
        set.MatchAxis(axis, dataType);
        chart.SetZoneSet(set);
    }

    CPoint Pixel(double x, double y) const
    {
        ChtUnmapResult r;
        // Converts data coordinates into window pixels, so the checks follow the chart's real
        // mapping.
        ChtUnmap(chart.m_hChart, 1, x, y, &r);
        return CPoint(r.m_PixelX, r.m_PixelY);
    }

    std::unique_ptr<harness::MemoryCanvas> Shot()
    {
        // Invalidating first makes the capture show a fresh paint, including the overlay.
        chart.Invalidate();
        return harness::CaptureWindow(chart.m_hWnd);
    }

    void StripMetrics(int* gap, int* width)
    {
        CClientDC dc(&chart);
        // The metrics are taken with the stock system font selected, and the old font is put back
        // afterwards.
        HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(SYSTEM_FONT));
        chart.GetStripMetrics(dc.GetSafeHdc(), gap, width);
        ::SelectObject(dc.GetSafeHdc(), old);
    }
};

}  // namespace

TEST_F(ZoneChartFixture, DistanceZonesColourTheirBandsAndTheirPartOfTheStrip)
{
    // The first zone, -100..60, starts left of the axis and is clipped to 0. The second zone,
    // 300..470, is recoloured blue on the next line so the two bands can be told apart.
    Zones(2, 0, 2, {-100, 60, 300, 470}, kRed);
    chart.m_ZoneSet.m_Zones[1].SetColor(kBlue);
    auto shot = Shot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(kRed, shot->Pixel(Pixel(30, 47).x, Pixel(30, 47).y));
    EXPECT_EQ(kRed, shot->Pixel(Pixel(0, 47).x, Pixel(0, 47).y)) << "the clipped zone starts at the axis";
    EXPECT_EQ(kWhite, shot->Pixel(Pixel(230, 47).x, Pixel(230, 47).y));
    EXPECT_EQ(kBlue, shot->Pixel(Pixel(430, 47).x, Pixel(430, 47).y));
    // The pixel at 470 must be blue while the pixel 2 to the right is white, so the band ends
    // exactly at its upper limit.
    EXPECT_EQ(kBlue, shot->Pixel(Pixel(470, 47).x, Pixel(470, 47).y)) << "the band includes its upper pixel";
    EXPECT_EQ(kWhite, shot->Pixel(Pixel(470, 47).x + 2, Pixel(470, 47).y));

    int gap = 0, width = 0;
    StripMetrics(&gap, &width);
    // The strip lies above the top of the data area (the y of data 100), a gap above it. Its
    // middle is half a strip width higher again.
    const int stripMiddle = Pixel(0, 100).y - gap - width / 2;
    EXPECT_EQ(kBlue, shot->Pixel(Pixel(400, 0).x, stripMiddle)) << "the zone's part of the strip";
    EXPECT_EQ(RGB(0, 0, 0), shot->Pixel(Pixel(200, 0).x, Pixel(0, 100).y - gap - width)) << "the strip's frame";
    EXPECT_EQ(kRed, shot->Pixel(Pixel(30, 0).x, stripMiddle));
    // 3 pixels left of the axis, the clipped red zone must leave the strip unfilled.
    EXPECT_NE(kRed, shot->Pixel(Pixel(0, 0).x - 3, stripMiddle)) << "nothing left of the clipped start";
}

TEST_F(ZoneChartFixture, ZonesMaskTheChartSoDarkPixelsStayDark)
{
    SetChartInt(chart.m_hChart, cht::kPropDataAreaColor, RGB(0, 0, 0));
    Zones(2, 0, 2, {0, 1000}, kRed);
    auto shot = Shot();
    // Over a black data area the pixel stays black. An opaque red fill would have turned it red.
    EXPECT_EQ(RGB(0, 0, 0), shot->Pixel(Pixel(530, 47).x, Pixel(530, 47).y));
}

TEST_F(ZoneChartFixture, AnIncompatibleZoneTypeShowsTheStripButNoBands)
{
    // Speed zones on a chart of Time against Body Yaw and Lon. Acceleration.
    Zones(5, 0, 1, {0, 2000}, kRed);
    // Neither the Y axis with type 9 nor the Y2 axis with type 4 matches speed zones, so no band
    // may be drawn.
    EXPECT_FALSE(chart.m_ZoneSet.MatchAxis(1, 9));
    EXPECT_FALSE(chart.m_ZoneSet.MatchAxis(2, 4));
    auto shot = Shot();
    EXPECT_EQ(kWhite, shot->Pixel(Pixel(430, 47).x, Pixel(430, 47).y));
    int gap = 0, width = 0;
    StripMetrics(&gap, &width);
    EXPECT_EQ(RGB(0, 0, 0), shot->Pixel(Pixel(500, 0).x, Pixel(0, 100).y - gap - width)) << "the strip is drawn";
    EXPECT_EQ(0, chart.GetZoneAxis());
}

TEST_F(ZoneChartFixture, YZonesRunBesideThePlotClippedToTheAxis)
{
    Zones(3, 1, 3, {-10, 10}, kRed);  // Lat. Acceleration on Y, the axis from 0
    auto shot = Shot();
    // The zone -10..10 is clipped to the axis minimum of 0, so data 5 is red and 47 is white. The
    // strip lies a gap to the right of the data area's right edge (x of 1000).
    EXPECT_EQ(kRed, shot->Pixel(Pixel(530, 5).x, Pixel(530, 5).y));
    EXPECT_EQ(kWhite, shot->Pixel(Pixel(530, 47).x, Pixel(530, 47).y));
    int gap = 0, width = 0;
    StripMetrics(&gap, &width);
    const int stripMiddle = Pixel(1000, 0).x + gap + width / 2;
    EXPECT_EQ(kRed, shot->Pixel(stripMiddle, Pixel(0, 5).y));
    EXPECT_EQ(kWhite, shot->Pixel(stripMiddle, Pixel(0, 50).y));
}

TEST_F(ZoneChartFixture, WithY2ShownTheStripMovesRightByTheY2MaximumsText)
{
    Zones(3, 1, 3, {0, 1}, kRed);
    CClientDC dc(&chart);
    int top = -1, right = -1;
    // Y zones need no top margin. The right margin without Y2 data is the reference for the
    // comparisons below.
    chart.GetZoneMargins(&dc, &top, &right);
    EXPECT_EQ(0, top);
    const int withoutY2 = right;

    CChartData y2(1, 10);
    SetChartPointer(chart.m_hChart, cht::kPropY2Data, y2.GetHandle());
    SetChartDouble(chart.m_hChart, cht::kPropY2Max, 12345.0);
    chart.GetZoneMargins(&dc, &top, &right);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(SYSTEM_FONT));
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(dc.GetSafeHdc(), &tm);
    SIZE size = {};
    ::GetTextExtentPoint32A(dc.GetSafeHdc(), "12345", 5, &size);
    ::SelectObject(dc.GetSafeHdc(), old);
    // With Y2 data shown, the right margin grows by the width of "12345" and one widest character,
    // less a third of the text height, all measured in the system font.
    EXPECT_EQ(withoutY2 - tm.tmHeight / 3 + size.cx + tm.tmMaxCharWidth, right);

    ChtDataSetDisplay(y2.GetHandle(), 0, CHT_DISPLAY_HIDDEN);
    chart.GetZoneMargins(&dc, &top, &right);
    EXPECT_EQ(withoutY2, right) << "hidden Y2 data leave no labels to clear";
    SetChartPointer(chart.m_hChart, cht::kPropY2Data, nullptr);
}

TEST_F(ZoneChartFixture, XZonesAskForATopMargin)
{
    // X zones ask for a top margin and no right margin. The zone chart must also still be a kind
    // of CChart2D.
    Zones(2, 0, 2, {0, 60}, kRed);
    CClientDC dc(&chart);
    int top = -1, right = -1;
    chart.GetZoneMargins(&dc, &top, &right);
    EXPECT_GT(top, 0);
    EXPECT_EQ(0, right);
    EXPECT_TRUE(chart.IsKindOf(RUNTIME_CLASS(CChart2D)));
}
