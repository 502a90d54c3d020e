// Series lines written straight into a DIB section's bits against GDI's own drawing: random polylines with
// a clip, every direction of a tie, and whole charts drawn both ways, with the cases that must fall back to
// GDI (a moved origin, a clip of several rectangles, a bitmap that is no DIB section).
#include "chart2d.h"
#include "chart_draw.h"
#include "chart_props.h"
#include "chart_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace cht;

// A 32-bit DIB section selected into a memory DC, stored top-down or bottom-up.
class Dib {
public:
    Dib(int w, int h, bool topDown) : m_W(w), m_H(h), m_TopDown(topDown)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = topDown ? -h : h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        m_DC = CreateCompatibleDC(nullptr);
        m_Bmp = CreateDIBSection(m_DC, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_Bits), nullptr, 0);
        m_Old = SelectObject(m_DC, m_Bmp);
        Clear(0x00123456);
    }
    ~Dib()
    {
        SelectObject(m_DC, m_Old);
        DeleteObject(m_Bmp);
        DeleteDC(m_DC);
    }
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;

    void Clear(uint32_t pixel)
    {
        GdiFlush();
        for (int i = 0; i < m_W * m_H; ++i)
            m_Bits[i] = pixel;
    }
    // Pixel (x, y) counted from the top, whatever the storage order.
    uint32_t At(int x, int y) const
    {
        GdiFlush();
        return m_Bits[(m_TopDown ? y : m_H - 1 - y) * m_W + x];
    }
    PixelRows Rows(const Rect& clip) const
    {
        PixelRows r;
        r.row0 = m_TopDown ? m_Bits : m_Bits + (m_H - 1) * m_W;
        r.pitch = m_TopDown ? m_W : -m_W;
        r.clip = clip;
        return r;
    }
    HDC dc() const { return m_DC; }
    int width() const { return m_W; }
    int height() const { return m_H; }

private:
    int m_W, m_H;
    bool m_TopDown;
    HDC m_DC;
    HBITMAP m_Bmp;
    HGDIOBJ m_Old;
    uint32_t* m_Bits = nullptr;
};

// Counts the pixels in which two bitmaps differ and reports the first.
int Differences(const Dib& a, const Dib& b, std::string* first)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.At(x, y) != b.At(x, y) && n++ == 0)
                *first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(a.At(x, y)) +
                         " against " + std::to_string(b.At(x, y));
    return n;
}

// The polyline as GDI draws it with a solid one-pixel pen, its last pixel set as the chart does.
void GdiPolyline(const Dib& dib, const Rect& clip, const std::vector<Point>& line, COLORREF colour)
{
    int saved = SaveDC(dib.dc());
    IntersectClipRect(dib.dc(), clip.left, clip.top, clip.right, clip.bottom);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dib.dc(), pen);
    std::vector<POINT> pts;
    for (const Point& p : line)
        pts.push_back(POINT{p.x, p.y});
    Polyline(dib.dc(), pts.data(), static_cast<int>(pts.size()));
    SetPixelV(dib.dc(), pts.back().x, pts.back().y, colour);
    SelectObject(dib.dc(), old);
    DeleteObject(pen);
    RestoreDC(dib.dc(), saved);
}

void RasterLine(const Dib& dib, const Rect& clip, const std::vector<Point>& line, COLORREF colour)
{
    // The clip within the bitmap, as GDI's is.
    PixelRows rows = dib.Rows(Rect{std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, dib.width()),
                                   std::min(clip.bottom, dib.height())});
    RasterPolyline(rows, line.data(), line.size(), PixelOf(colour));
    RasterPixel(rows, line.back(), PixelOf(colour));
}

TEST(DirectLines, TiesGoTheWayGdiTakesThemInEveryDirection)
{
    // Every slope of 1/2 and 2 both ways, the axis directions, the diagonals and a zero-length segment.
    const int steps[][2] = {{8, 4},  {4, 8},  {-4, 8},  {-8, 4},  {-8, -4}, {-4, -8}, {4, -8}, {8, -4},
                            {6, 0},  {0, 6},  {-6, 0},  {0, -6},  {5, 5},   {-5, 5},  {-5, -5}, {5, -5},
                            {0, 0},  {10, 3}, {-3, 10}, {7, -2},  {-10, -6}, {1, 0},  {0, -1}, {9, 6}};
    Dib gdi(40, 40, true), direct(40, 40, true);
    const Rect clip{0, 0, 40, 40};
    for (const auto& s : steps) {
        gdi.Clear(0);
        direct.Clear(0);
        std::vector<Point> line = {Point{20, 20}, Point{20 + s[0], 20 + s[1]}};
        GdiPolyline(gdi, clip, line, RGB(10, 200, 30));
        RasterLine(direct, clip, line, RGB(10, 200, 30));
        std::string first;
        EXPECT_EQ(Differences(gdi, direct, &first), 0) << "step " << s[0] << ", " << s[1] << " first at " << first;
    }
}

TEST(DirectLines, RandomPolylinesMatchGdiPixelForPixel)
{
    std::mt19937 random(20261212);
    struct Case {
        bool topDown;
        Rect clip;
        int spread;  // how far points may lie outside the bitmap
    };
    const Case cases[] = {{true, Rect{0, 0, 160, 120}, 0},
                          {false, Rect{0, 0, 160, 120}, 0},
                          {true, Rect{13, 9, 141, 97}, 40},
                          {false, Rect{30, 20, 31, 100}, 20},
                          {true, Rect{-50, -50, 400, 400}, 300}};
    for (const Case& c : cases) {
        Dib gdi(160, 120, c.topDown), direct(160, 120, c.topDown);
        std::uniform_int_distribution<int> px(-c.spread, 159 + c.spread), py(-c.spread, 119 + c.spread);
        std::uniform_int_distribution<int> count(2, 40);
        for (int round = 0; round < 60; ++round) {
            std::vector<Point> line(count(random));
            for (Point& p : line)
                p = Point{px(random), py(random)};
            COLORREF colour = RGB(round * 3, 255 - round, 77);
            GdiPolyline(gdi, c.clip, line, colour);
            RasterLine(direct, c.clip, line, colour);
        }
        std::string first;
        EXPECT_EQ(Differences(gdi, direct, &first), 0)
            << (c.topDown ? "top-down" : "bottom-up") << " clip " << c.clip.left << "," << c.clip.top << " first at "
            << first;
    }
}

// A chart like the program's lap comparison: dense series leaving the axis range and broken by non-finite
// values, a thick series, a dotted one, sparse zigzags on Y2 (whose slanted segments meet ties), point
// markers, a legend with line samples.
class ChartBothWays : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = ChtCreate();
        const int n = 9000;
        y = ChtDataCreate(2, 3, n);
        const int sparse = 70;
        y2 = ChtDataCreate(2, 2, sparse);
        for (int i = 0; i < n; ++i) {
            double x = i * 0.5;
            for (int s = 0; s < 3; ++s) {
                ChtDataSetXElement(y, s, i, x);
                double v = std::sin(x * 0.004 * (s + 1)) * 120.0 + std::sin(x * 2.9) * 9.0;
                ChtDataSetYElement(y, s, i, i % 2500 == 7 ? NAN : v);
            }
        }
        for (int i = 0; i < sparse; ++i)
            for (int s = 0; s < 2; ++s) {
                ChtDataSetXElement(y2, s, i, i * 65.0 + s * 13.0);
                ChtDataSetYElement(y2, s, i, std::cos(i * 1.9 + s) * (0.3 + 0.1 * (i % 7)));
            }
        static const char* labels[] = {"one", "two", "three", nullptr};
        ChtSetValues(chart, kPropYData, y, kPropY2Data, y2, kPropShowY2Axis, 1, kPropShowXMarker, 1, kPropXMarker,
                     1200.0, kPropYMax, 90.0, kPropYMin, -90.0, kPropYLabels, labels, 0);
        ChtStyle* style = ChtGetNthDataStyle(chart, 1);
        style->m_Width = 3;
        ChtSetNthDataStyle(chart, 1, style);
        style = ChtGetNthDataStyle(chart, 2);
        style->m_Pattern = CHT_PATTERN_DOT;
        ChtSetNthDataStyle(chart, 2, style);
        style = ChtGetNthDataStyle(chart, 3);
        style->m_MarkerStyle = CHT_MARKER_SQUARE;
        style->m_MarkerSize = 4;
        ChtSetNthDataStyle(chart, 3, style);
    }
    void TearDown() override
    {
        SetDirectLineDrawing(true);
        ChtDestroy(chart);
        ChtDataDestroy(y);
        ChtDataDestroy(y2);
    }
    // Draws the chart with and without direct lines after `prepare` set up each DC; the number of pixels
    // that differ.
    template <typename Prepare>
    int Compare(bool topDown, Prepare prepare, int* seriesPixels)
    {
        Dib gdi(640, 420, topDown), direct(640, 420, topDown);
        prepare(gdi.dc());
        prepare(direct.dc());
        SetDirectLineDrawing(false);
        EXPECT_EQ(ChtDrawToDC(chart, gdi.dc(), 640, 420), 1);
        SetDirectLineDrawing(true);
        EXPECT_EQ(ChtDrawToDC(chart, direct.dc(), 640, 420), 1);
        *seriesPixels = 0;
        const uint32_t first = PixelOf(ChtGetNthDataStyle(chart, 0)->m_Color);
        for (int py = 0; py < 420; ++py)
            for (int px = 0; px < 640; ++px)
                *seriesPixels += direct.At(px, py) == first;
        std::string where;
        int n = Differences(gdi, direct, &where);
        EXPECT_EQ(n, 0) << "first at " << where;
        return n;
    }

    CHT_CHART chart = nullptr;
    CHT_DATA y = nullptr, y2 = nullptr;
};

TEST_F(ChartBothWays, WholeChartIsTheSameInTopDownAndBottomUpBitmaps)
{
    int drawn = 0;
    Compare(true, [](HDC) {}, &drawn);
    EXPECT_GT(drawn, 1000) << "the first series is drawn";
    Compare(false, [](HDC) {}, &drawn);
    EXPECT_GT(drawn, 1000);
}

TEST_F(ChartBothWays, MovedOriginsAndClipsOfSeveralRectanglesFallBackToGdi)
{
    int drawn = 0;
    Compare(true, [](HDC dc) { SetViewportOrgEx(dc, 17, -9, nullptr); }, &drawn);
    EXPECT_GT(drawn, 1000);
    Compare(true, [](HDC dc) { SetWindowOrgEx(dc, -5, 12, nullptr); }, &drawn);
    EXPECT_GT(drawn, 1000);
    Compare(false, [](HDC dc) {
        HRGN a = CreateRectRgn(0, 0, 300, 200);
        HRGN b = CreateRectRgn(250, 150, 640, 420);
        CombineRgn(a, a, b, RGN_OR);
        SelectClipRgn(dc, a);
        DeleteObject(a);
        DeleteObject(b);
    }, &drawn);
    EXPECT_GT(drawn, 100);
    Compare(true, [](HDC dc) { IntersectClipRect(dc, 100, 60, 420, 300); }, &drawn);
    EXPECT_GT(drawn, 100);
}

TEST_F(ChartBothWays, ABitmapThatIsNoDibSectionIsDrawnThroughGdi)
{
    // A device-dependent bitmap of the screen's format: its bits are not ours to write.
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP ddb = CreateCompatibleBitmap(screen, 640, 420);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(mem, ddb);
    ASSERT_EQ(ChtDrawToDC(chart, mem, 640, 420), 1);
    Dib copy(640, 420, true), gdi(640, 420, true);
    BitBlt(copy.dc(), 0, 0, 640, 420, mem, 0, 0, SRCCOPY);
    SetDirectLineDrawing(false);
    ASSERT_EQ(ChtDrawToDC(chart, gdi.dc(), 640, 420), 1);
    std::string where;
    EXPECT_EQ(Differences(gdi, copy, &where), 0) << "first at " << where;
    SelectObject(mem, old);
    DeleteObject(ddb);
    DeleteDC(mem);
}

}  // namespace
