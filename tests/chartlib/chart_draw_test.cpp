// The charting library's window side under Wine: drawing into memory bitmaps, the redraw hold, the drawn
// notification, painting while a worker moves the marker, texts on a recorded page, and JPEG export.
#include "app/MetafileText.h"
#include "chart2d.h"
#include "chart_props.h"

#include <gtest/gtest.h>

#include <ole2.h>
#include <wincodec.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace cht;

// Drives the chart window through real GDI and checks the pixels it produces. The fixture gives
// each test a visible parent, whose procedure records every drawn notification in g_Log, a 400×300
// chart child and two two-point data sets. A test paints either into a MemoryBitmap, by sending
// WM_PAINT with the bitmap's device context as wParam, or on screen through InvalidateRect and
// UpdateWindow, then reads pixels at places found with Unmap, so expectations follow the chart's
// own data-to-pixel mapping. Later tests record a scaled metafile page and export JPEGs checked by
// decoding them with WIC.
const int kWidth = 400;
const int kHeight = 300;
// Every fresh bitmap is filled with this colour, so a pixel still holding it was never painted.
const COLORREF kSentinel = RGB(1, 2, 3);

// Written only by ParentProc and reset by SetUp, so counts start at zero in each test.
struct ParentLog {
    int drawn = 0;
    HDC lastDC = nullptr;
    HWND lastChart = nullptr;
    bool overlay = false;       // draw over the chart as the zone chart does
    COLORREF underPoint = 0;    // the chart's pixel at (3.3, 5.0), read in the handler
    POINT point = {-1, -1};
};
ParentLog g_Log;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // wParam carries the chart window and lParam a ChtDrawnInfo pointer, which may be null.
    if (msg == WM_CHART_DRAWN) {
        const ChtDrawnInfo* info = reinterpret_cast<const ChtDrawnInfo*>(lp);
        ++g_Log.drawn;
        g_Log.lastDC = info ? info->m_hDC : nullptr;
        g_Log.lastChart = reinterpret_cast<HWND>(wp);
        if (g_Log.overlay && info) {
            // The chart's state is free again: map a point and mark it.
            ChtUnmapResult r;
            // (3.3, 5.0) lies on set 0's flat red line, so the pixel read before marking is the
            // chart's own line colour.
            ChtUnmap(info->m_Chart, 1, 3.3, 5.0, &r);
            g_Log.point = POINT{r.m_PixelX, r.m_PixelY};
            g_Log.underPoint = GetPixel(info->m_hDC, r.m_PixelX, r.m_PixelY);
            // The mark goes 3 pixels above the point so the line pixel read just before stays
            // intact for later checks.
            SetPixelV(info->m_hDC, r.m_PixelX, r.m_PixelY - 3, RGB(255, 0, 255));
        }
        return 1;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// An absolute path such as "/tmp/out" becomes "Z:\tmp\out" through Wine's Z: drive; a relative one
// only has its slashes turned.
std::string WindowsPath(const std::string& unixPath)
{
    std::string p = unixPath;
    if (!p.empty() && p[0] == '/')
        p = "Z:" + p;
    for (char& c : p)
        if (c == '/')
            c = '\\';
    return p;
}

// Without the environment variable, files go to the current directory.
std::string OutputDir()
{
    const char* bin = std::getenv("CORVANE_BINARY_DIR");
    return bin ? WindowsPath(bin) : std::string(".");
}

// A 32-bit top-down memory bitmap that a chart paints into.
class MemoryBitmap {
public:
    // The negative height makes the bitmap top-down, so row y starts at m_Bits[y * m_W].
    MemoryBitmap(int w, int h) : m_W(w), m_H(h)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        m_DC = CreateCompatibleDC(nullptr);
        m_Bmp = CreateDIBSection(m_DC, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_Bits), nullptr, 0);
        // The previous object is kept so the destructor can select it back before deleting the
        // bitmap.
        m_Old = SelectObject(m_DC, m_Bmp);
        Fill(kSentinel);
    }
    ~MemoryBitmap()
    {
        SelectObject(m_DC, m_Old);
        DeleteObject(m_Bmp);
        DeleteDC(m_DC);
    }
    void Fill(COLORREF c)
    {
        RECT rc = {0, 0, m_W, m_H};
        HBRUSH b = CreateSolidBrush(c);
        FillRect(m_DC, &rc, b);
        DeleteObject(b);
        // GDI may batch drawing; flushing before the bits are read directly makes them current.
        GdiFlush();
    }
    COLORREF Pixel(int x, int y) const
    {
        GdiFlush();
        // Out-of-range reads return CLR_INVALID, which never equals an RGB expectation.
        if (x < 0 || y < 0 || x >= m_W || y >= m_H)
            return CLR_INVALID;
        // A 32-bit DIB pixel holds red in bits 16–23 and blue in the low byte, the reverse of
        // COLORREF: 0x00C80000 becomes RGB(200, 0, 0).
        uint32_t v = m_Bits[y * m_W + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    bool AllPixels(COLORREF c) const
    {
        for (int y = 0; y < m_H; ++y)
            for (int x = 0; x < m_W; ++x)
                if (Pixel(x, y) != c)
                    return false;
        return true;
    }
    HDC dc() const { return m_DC; }

private:
    int m_W, m_H;
    HDC m_DC;
    HBITMAP m_Bmp;
    HGDIOBJ m_Old;
    uint32_t* m_Bits = nullptr;
};

// Reads the window's own pixels after an on-screen paint.
COLORREF ScreenPixel(HWND hwnd, POINT p)
{
    HDC dc = GetDC(hwnd);
    COLORREF c = GetPixel(dc, p.x, p.y);
    ReleaseDC(hwnd, dc);
    return c;
}

class ChartWindowTest : public ::testing::Test {
protected:
    // Runs once for the suite; both window classes must be registered before SetUp creates
    // windows.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(ChtRegisterWindowClass());
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ChartTestParent";
        RegisterClassA(&wc);
    }

    void SetUp() override
    {
        g_Log = ParentLog();
        parent = CreateWindowExA(0, "ChartTestParent", "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 500,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(parent, nullptr);
        window = CreateWindowExA(0, CHT_WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, kWidth, kHeight, parent,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
        chart = ChtCreate();
        ASSERT_EQ(ChtAttachWindow(chart, window), 1);
        ChtSetValues(chart, kPropPlotBackColor, RGB(230, 230, 240), 0);
        ChtSetValues(chart, kPropDataAreaColor, RGB(250, 255, 250), 0);
        ChtSetValues(chart, kPropShowGrid, 0, 0);
        // Two sets of two points; only set 0 is given the red 1-pixel style that tests look for.
        data = ChtDataCreate(2, 2, 2);
        // Set 0: a flat line at y 5 from x 0 to 10; set 1: a line from (0, 0) to (10, 10).
        double sets[2][2][2] = {{{0.0, 5.0}, {10.0, 5.0}}, {{0.0, 0.0}, {10.0, 10.0}}};
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 2; ++i) {
                ChtDataSetXElement(data, s, i, sets[s][i][0]);
                ChtDataSetYElement(data, s, i, sets[s][i][1]);
            }
        ChtStyle* style = ChtGetNthDataStyle(chart, 0);
        style->m_Color = RGB(200, 0, 0);
        style->m_Width = 1;
        ChtSetNthDataStyle(chart, 0, style);
        ChtSetValues(chart, kPropYData, data, 0);
    }

    // The child goes before its chart and data, and the parent last.
    void TearDown() override
    {
        DestroyWindow(window);
        ChtDestroy(chart);
        ChtDataDestroy(data);
        DestroyWindow(parent);
    }

    // The chart paints into the device context passed in wParam instead of beginning a normal
    // on-screen paint.
    void PaintInto(const MemoryBitmap& bmp) { SendMessageA(window, WM_PAINT, reinterpret_cast<WPARAM>(bmp.dc()), 0); }

    // Tests treat an x of -1 as a failed mapping and stop there.
    POINT Unmap(int axis, double x, double y)
    {
        ChtUnmapResult r;
        ChtUnmap(chart, axis, x, y, &r);
        return POINT{r.m_PixelX, r.m_PixelY};
    }

    HWND parent = nullptr;
    HWND window = nullptr;
    CHT_CHART chart = nullptr;
    CHT_DATA data = nullptr;
};

TEST_F(ChartWindowTest, DataAreaIsFilledWithItsColour)
{
    ChtSetValues(chart, kPropDataAreaColor, RGB(10, 200, 30), kPropBackColor, RGB(90, 90, 90), 0);
    ChtSetValues(chart, kPropPlotLeft, 20, kPropPlotTop, 10, kPropPlotWidth, 360, kPropPlotHeight, 280, 0);
    MemoryBitmap bmp(kWidth, kHeight);
    PaintInto(bmp);
    // At x = 2 set 0 lies at 5 and set 1 at 2, so y 8 is data-area background.
    POINT p = Unmap(1, 2.0, 8.0);  // above both lines
    ASSERT_NE(p.x, -1);
    EXPECT_EQ(bmp.Pixel(p.x, p.y), RGB(10, 200, 30));
    EXPECT_EQ(bmp.Pixel(5, 5), kSentinel) << "a caller's device context keeps its own background";
    EXPECT_EQ(bmp.Pixel(25, 15), RGB(230, 230, 240)) << "plotting area outside the data area";
}

TEST_F(ChartWindowTest, BackgroundsLeaveNoPixelOfThePlottingAreaUnpainted)
{
    // Each background is filled only where the box inside it does not cover it: all four margins of the
    // plotting area around the data area, and the data area itself, must still be painted.
    ChtSetValues(chart, kPropPlotLeft, 20, kPropPlotTop, 10, kPropPlotWidth, 360, kPropPlotHeight, 280, 0);
    MemoryBitmap bmp(kWidth, kHeight);
    PaintInto(bmp);
    int unpainted = 0;
    // Covers exactly the plotting rectangle: x 20 to 379 and y 10 to 289.
    for (int y = 10; y < 290; ++y)
        for (int x = 20; x < 380; ++x)
            unpainted += bmp.Pixel(x, y) == kSentinel;
    EXPECT_EQ(unpainted, 0);
    // One pixel inside each corner of the plotting rectangle, where the margins meet.
    const POINT corners[] = {{21, 11}, {378, 11}, {21, 288}, {378, 288}};
    for (const POINT& c : corners)
        EXPECT_EQ(bmp.Pixel(c.x, c.y), RGB(230, 230, 240)) << c.x << ", " << c.y;
}

TEST_F(ChartWindowTest, SeriesPixelLiesWhereUnmapPlacesThePoint)
{
    MemoryBitmap bmp(kWidth, kHeight);
    PaintInto(bmp);
    // Points along set 0's flat line at y 5, away from its ends.
    for (double x : {1.0, 3.3, 7.5, 9.9}) {
        POINT p = Unmap(1, x, 5.0);
        ASSERT_NE(p.x, -1) << x;
        EXPECT_EQ(bmp.Pixel(p.x, p.y), RGB(200, 0, 0)) << x;
    }
    // Only the drawn range appears: from point 1 on, set 0 is a single point and draws no line.
    ChtDataSetFirstPoint(data, 0, 1);
    // The data is handed to the chart again after its range changed.
    ChtSetValues(chart, kPropYData, data, 0);
    bmp.Fill(kSentinel);
    PaintInto(bmp);
    POINT p = Unmap(1, 5.0, 5.0);
    EXPECT_NE(bmp.Pixel(p.x, p.y), RGB(200, 0, 0));
}

TEST_F(ChartWindowTest, HiddenSetIsNotDrawn)
{
    ChtDataSetDisplay(data, 0, CHT_DISPLAY_HIDDEN);
    ChtSetValues(chart, kPropYData, data, 0);
    MemoryBitmap bmp(kWidth, kHeight);
    PaintInto(bmp);
    // Set 1 passes (3.3, 3.3), so with set 0 hidden nothing covers (3.3, 5.0).
    POINT p = Unmap(1, 3.3, 5.0);
    ASSERT_NE(p.x, -1);
    EXPECT_EQ(bmp.Pixel(p.x, p.y), RGB(250, 255, 250));
}

TEST_F(ChartWindowTest, MarkerLineCoversItsColumn)
{
    void* record = nullptr;
    ChtGetValues(chart, kPropMarkerStyle, &record, 0);
    int32_t* f = static_cast<int32_t*>(record);
    f[0] = 3;
    f[2] = RGB(16, 16, 16);
    f[3] = 2;
    ChtSetValues(chart, kPropMarkerStyle, record, 0);
    ChtSetValues(chart, kPropXMarker, 6.0, kPropShowXMarker, 1, 0);
    MemoryBitmap bmp(kWidth, kHeight);
    PaintInto(bmp);
    // The column is sampled every 9 pixels from y 9 down to y 1.
    POINT top = Unmap(1, 6.0, 9.0), bottom = Unmap(1, 6.0, 1.0);
    ASSERT_NE(top.x, -1);
    for (int y = top.y; y <= bottom.y; y += 9)
        EXPECT_EQ(bmp.Pixel(top.x, y), RGB(16, 16, 16)) << y;
    // Eight pixels to the left must not have the marker colour, so the line is narrow.
    EXPECT_NE(bmp.Pixel(top.x - 8, top.y), RGB(16, 16, 16));
    // Switched off, the column shows the data area again.
    ChtSetValues(chart, kPropShowXMarker, 0, 0);
    // Painted without refilling: the marker's earlier pixels must be overdrawn by the data area.
    PaintInto(bmp);
    EXPECT_EQ(bmp.Pixel(top.x, top.y), RGB(250, 255, 250));
}

TEST_F(ChartWindowTest, HorizontalMarkerCoversItsRow)
{
    ChtSetValues(chart, kPropYMarker, 7.0, kPropShowYMarker, 1, 0);
    MemoryBitmap bmp(kWidth, kHeight);
    PaintInto(bmp);
    POINT left = Unmap(1, 0.5, 7.0), right = Unmap(1, 9.5, 7.0);
    ASSERT_NE(left.x, -1);
    // Samples every 13 pixels; the row is expected in black, the colour this test never sets.
    for (int x = left.x; x <= right.x; x += 13)
        EXPECT_EQ(bmp.Pixel(x, left.y), RGB(0, 0, 0)) << x;
    EXPECT_EQ(bmp.Pixel(left.x, left.y - 8), RGB(250, 255, 250));
    // A marker value outside the Y axis draws nothing.
    ChtSetValues(chart, kPropYMarker, 1e308, 0);
    bmp.Fill(kSentinel);
    PaintInto(bmp);
    EXPECT_EQ(bmp.Pixel(left.x, left.y), RGB(250, 255, 250));
}

TEST_F(ChartWindowTest, SeriesStyleGivesPointMarkersLineWidthAndNoLine)
{
    // Only set 0 (the flat line at y 5), its two points inside the data area.
    ChtDataSetDisplay(data, 1, CHT_DISPLAY_HIDDEN);
    ChtSetValues(chart, kPropXMin, -1.0, kPropXMax, 11.0, kPropYData, data, 0);
    const COLORREF kMarkerBlue = RGB(0, 0, 220), kLineRed = RGB(200, 0, 0), kArea = RGB(250, 255, 250);
    struct StyleCase {
        const char* name;
        int pattern, width, marker, markerSize;
        COLORREF atPoint, besidePoint, onLine, aboveLine;  // besidePoint: 2 pixels right of the first point
    };
    // With marker size 5, two pixels right of the point lies inside the square and four pixels up
    // lies outside it; a 5-pixel line covers two pixels either side of its centre, but not four.
    const StyleCase cases[] = {
        {"squares without a line", CHT_PATTERN_NONE, 1, CHT_MARKER_SQUARE, 5, kMarkerBlue, kMarkerBlue, kArea, kArea},
        {"marker style 1 is none", CHT_PATTERN_SOLID, 1, CHT_MARKER_NONE, 5, kLineRed, kLineRed, kLineRed, kArea},
        {"wide line", CHT_PATTERN_SOLID, 5, CHT_MARKER_NONE, 5, kLineRed, kLineRed, kLineRed, kLineRed},
        {"line under squares", CHT_PATTERN_SOLID, 1, CHT_MARKER_SQUARE, 5, kMarkerBlue, kMarkerBlue, kLineRed, kArea},
    };
    for (const StyleCase& c : cases) {
        ChtStyle* s = ChtGetNthDataStyle(chart, 0);
        s->m_Pattern = c.pattern;
        s->m_Width = c.width;
        s->m_MarkerStyle = c.marker;
        s->m_MarkerSize = c.markerSize;
        s->m_MarkerColor = kMarkerBlue;
        ASSERT_EQ(ChtSetNthDataStyle(chart, 0, s), 1);
        MemoryBitmap bmp(kWidth, kHeight);
        PaintInto(bmp);
        POINT point = Unmap(1, 0.0, 5.0), middle = Unmap(1, 5.0, 5.0);
        ASSERT_NE(point.x, -1) << c.name;
        EXPECT_EQ(bmp.Pixel(point.x, point.y), c.atPoint) << c.name;
        EXPECT_EQ(bmp.Pixel(point.x + 2, point.y), c.besidePoint) << c.name;
        EXPECT_NE(bmp.Pixel(point.x + 2, point.y - 4), kMarkerBlue) << c.name << ": marker larger than its size";
        EXPECT_EQ(bmp.Pixel(middle.x, middle.y), c.onLine) << c.name;
        EXPECT_EQ(bmp.Pixel(middle.x, middle.y - 2), c.aboveLine) << c.name;
        EXPECT_EQ(bmp.Pixel(middle.x, middle.y - 4), kArea) << c.name << ": line wider than its width";
    }
}

TEST_F(ChartWindowTest, Y2AxisIsDrawnOnlyWhenSwitchedOn)
{
    // What lies right of the data area: only plotting-area colour without the Y2 axis.
    auto rightOfData = [&](const MemoryBitmap& bmp) {
        // (10, 0) is the bottom right of the data area; only pixels from 3 columns to its right
        // and above its bottom are counted.
        POINT corner = Unmap(1, 10.0, 0.0);
        int marks = 0;
        for (int x = corner.x + 3; x < kWidth; ++x)
            for (int y = 0; y < corner.y; ++y)
                if (bmp.Pixel(x, y) != RGB(230, 230, 240))
                    ++marks;
        return marks;
    };
    // Y2 data alone, with its axis not switched on, must add nothing to the right.
    ChtSetValues(chart, kPropY2Data, data, 0);
    MemoryBitmap bmp(kWidth, kHeight);
    PaintInto(bmp);
    EXPECT_EQ(rightOfData(bmp), 0);
    ChtSetValues(chart, kPropShowY2Axis, 1, 0);
    bmp.Fill(kSentinel);
    PaintInto(bmp);
    EXPECT_GT(rightOfData(bmp), 20);
}

TEST_F(ChartWindowTest, NothingIsPaintedWhileRedrawIsHeld)
{
    ChtSetValues(chart, kPropRedraw, 0, 0);
    MemoryBitmap bmp(kWidth, kHeight);
    PaintInto(bmp);
    EXPECT_TRUE(bmp.AllPixels(kSentinel));
    EXPECT_EQ(g_Log.drawn, 0);
    // An on-screen paint under the hold draws nothing either, and the release brings the paint back.
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(g_Log.drawn, 0);
    ChtSetValues(chart, kPropRedraw, 1, 0);
    RECT update;
    // The release leaves the window invalid, so the next UpdateWindow paints exactly once.
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
    UpdateWindow(window);
    EXPECT_EQ(g_Log.drawn, 1);
    PaintInto(bmp);
    EXPECT_FALSE(bmp.AllPixels(kSentinel));
}

TEST_F(ChartWindowTest, ParentIsToldAfterEveryPaintWithTheDeviceContext)
{
    MemoryBitmap bmp(kWidth, kHeight);
    PaintInto(bmp);
    EXPECT_EQ(g_Log.drawn, 1);
    EXPECT_EQ(g_Log.lastDC, bmp.dc());
    EXPECT_EQ(g_Log.lastChart, window);
    // WM_PRINTCLIENT paints into the given context and counts as a paint too.
    SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bmp.dc()), PRF_CLIENT);
    EXPECT_EQ(g_Log.drawn, 2);
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(g_Log.drawn, 3);
    // An on-screen paint reports the window's own context, not the bitmap's.
    EXPECT_NE(g_Log.lastDC, nullptr);
}

TEST_F(ChartWindowTest, ParentDrawsOverTheChartWithItsMapping)
{
    g_Log.overlay = true;
    MemoryBitmap bmp(kWidth, kHeight);
    PaintInto(bmp);
    EXPECT_EQ(g_Log.underPoint, RGB(200, 0, 0));
    EXPECT_EQ(bmp.Pixel(g_Log.point.x, g_Log.point.y - 3), RGB(255, 0, 255));
    // On screen the overlay goes into the buffer and reaches the window with the chart.
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(g_Log.underPoint, RGB(200, 0, 0));
    EXPECT_EQ(ScreenPixel(window, POINT{g_Log.point.x, g_Log.point.y - 3}), RGB(255, 0, 255));
    // Also when the body comes from the fast-update bitmap.
    ChtSetValues(chart, kPropFullRedraw, 0, 0);
    UpdateWindow(window);
    ChtSetValues(chart, kPropXMarker, 8.0, kPropShowXMarker, 1, 0);
    UpdateWindow(window);
    EXPECT_EQ(ScreenPixel(window, POINT{g_Log.point.x, g_Log.point.y - 3}), RGB(255, 0, 255));
}

TEST_F(ChartWindowTest, SettersOnlyInvalidate)
{
    UpdateWindow(window);
    int before = g_Log.drawn;
    // The setter must not paint at once; it only leaves an update region behind.
    ChtSetValues(chart, kPropXMarker, 3.0, 0);
    EXPECT_EQ(g_Log.drawn, before);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
}

TEST_F(ChartWindowTest, WorkerMovesTheMarkerWhileTheWindowPaints)
{
    ChtSetValues(chart, kPropShowXMarker, 1, 0);
    std::atomic<bool> stop(false);
    std::thread worker([&]() {
        // The marker cycles through 0.0 to 9.9 while the main thread paints.
        for (int i = 0; !stop; i = (i + 1) % 100)
            ChtSetValues(chart, kPropXMarker, i * 0.1, 0);
    });
    MemoryBitmap bmp(kWidth, kHeight);
    for (int i = 0; i < 40; ++i) {
        PaintInto(bmp);
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
    stop = true;
    worker.join();
    // Forty loops of one bitmap paint and one on-screen paint give 80 notifications; none may be
    // lost.
    EXPECT_EQ(g_Log.drawn, 80);
}

TEST_F(ChartWindowTest, OnScreenPaintFillsTheWindowBackground)
{
    ChtSetValues(chart, kPropBackColor, RGB(90, 90, 90), kPropPlotLeft, 20, kPropPlotTop, 10, 0);
    ChtSetValues(chart, kPropPlotWidth, 360, kPropPlotHeight, 280, 0);
    UpdateWindow(window);
    // On screen the chart fills its window background, unlike a paint into a caller's context.
    EXPECT_EQ(ScreenPixel(window, POINT{5, 5}), RGB(90, 90, 90));
    EXPECT_EQ(ScreenPixel(window, Unmap(1, 2.0, 8.0)), RGB(250, 255, 250));
}

TEST_F(ChartWindowTest, FastUpdateRedrawsTheMarkerOverTheKeptBody)
{
    ChtSetValues(chart, kPropFullRedraw, 0, kPropShowXMarker, 1, kPropXMarker, 3.0, 0);
    UpdateWindow(window);
    // At x 3 set 1 lies at 3 and set 0 at 5, so (3, 8) is empty background apart from the marker.
    POINT at3 = Unmap(1, 3.0, 8.0), at6 = Unmap(1, 6.0, 8.0);
    EXPECT_EQ(ScreenPixel(window, at3), RGB(0, 0, 0));
    ChtSetValues(chart, kPropXMarker, 6.0, 0);
    UpdateWindow(window);
    EXPECT_EQ(ScreenPixel(window, at3), RGB(250, 255, 250)) << "the old marker is gone";
    EXPECT_EQ(ScreenPixel(window, at6), RGB(0, 0, 0));
    // Data changed behind the chart's back still reaches the screen.
    ChtDataSetYElement(data, 0, 0, 8.0);
    ChtDataSetYElement(data, 0, 1, 8.0);
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    POINT onLine = Unmap(1, 1.5, 8.0);
    EXPECT_EQ(ScreenPixel(window, onLine), RGB(200, 0, 0));
    // So does a colour change.
    ChtSetValues(chart, kPropDataAreaColor, RGB(255, 250, 250), 0);
    UpdateWindow(window);
    EXPECT_EQ(ScreenPixel(window, Unmap(1, 4.0, 2.0)), RGB(255, 250, 250));
    // Four on-screen paints: the initial one, the marker move, the data change and the colour
    // change.
    EXPECT_EQ(g_Log.drawn, 4);
}

TEST_F(ChartWindowTest, AttachRefusesOtherWindowsAndStaleCharts)
{
    // The parent is not a chart window, and a destroyed chart handle is refused as well.
    EXPECT_EQ(ChtAttachWindow(chart, parent), 0);
    CHT_CHART gone = ChtCreate();
    ChtDestroy(gone);
    EXPECT_EQ(ChtAttachWindow(gone, window), 0);
    // A window whose chart is destroyed still paints without failing.
    CHT_CHART other = ChtCreate();
    HWND w = CreateWindowExA(0, CHT_WINDOW_CLASS, "", WS_CHILD, 0, 0, 50, 50, parent, nullptr, nullptr, nullptr);
    ASSERT_EQ(ChtAttachWindow(other, w), 1);
    ChtDestroy(other);
    MemoryBitmap bmp(50, 50);
    // No expectations follow: the check is that this paint of a window with a destroyed chart
    // returns.
    SendMessageA(w, WM_PAINT, reinterpret_cast<WPARAM>(bmp.dc()), 0);
    DestroyWindow(w);
}

// Decodes a JPEG file and returns its size.
// A page recorded on a scaled mapping (as a print preview records one: 96 device pixels to 64 logical units)
// with a font sized in the page's units: the legend's texts advance no further than the room the layout
// measured for them, so that played back at any zoom each stays inside the legend box.
TEST_F(ChartWindowTest, LegendTextsRecordedOnAScaledPageEndInsideTheLegendBox)
{
    const char* labels[3] = {"Lat. Acceleration (g's)", "Engine Speed (RPM/10)", nullptr};
    HFONT font = CreateFontA(-9, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    ASSERT_NE(font, nullptr);
    ChtSetValues(chart, kPropFont, font, kPropLegendFont, font, kPropYLabels, labels, 0);
    HDC screen = GetDC(nullptr);
    // A memory metafile, with no file name, referenced to the screen.
    HDC page = CreateEnhMetaFileA(screen, nullptr, nullptr, nullptr);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(page, nullptr);
    // The viewport-to-window ratio of 96 to 64 makes each logical unit 1.5 device pixels.
    SetMapMode(page, MM_ANISOTROPIC);
    SetViewportExtEx(page, 96, 96, nullptr);
    SetWindowExtEx(page, 64, 64, nullptr);
    HGDIOBJ old = SelectObject(page, font);
    // ChtDrawToDC returns 1 when it has drawn into the context.
    EXPECT_EQ(ChtDrawToDC(chart, page, kWidth, kHeight), 1);
    SelectObject(page, old);
    HENHMETAFILE recorded = CloseEnhMetaFile(page);
    const std::vector<metafile::BoxedText> boxed = metafile::BoxedTexts(metafile::Read(recorded));
    DeleteEnhMetaFile(recorded);
    DeleteObject(font);
    // Exactly two texts must be paired with a box, one for each label.
    ASSERT_EQ(boxed.size(), 2u) << "both labels in the legend box";
    for (const metafile::BoxedText& b : boxed) {
        EXPECT_GT(b.text.advance, 0) << b.text.text;
        EXPECT_LT(b.text.at.x + b.text.advance, b.box.right)
            << "\"" << b.text.text << "\" from " << b.text.at.x << " runs to the box's edge at " << b.box.right;
    }
}

// Fails unless every WIC step succeeds and the container is JPEG; w and h are written only by the
// last step.
bool DecodedSize(const std::string& path, UINT* w, UINT* h)
{
    // CoUninitialize runs only when this call succeeded, which keeps the two balanced.
    HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* factory = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    std::wstring wide(path.begin(), path.end());
    HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(&factory));
    if (SUCCEEDED(hr))
        hr = factory->CreateDecoderFromFilename(wide.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                &decoder);
    GUID format = {};
    if (SUCCEEDED(hr))
        hr = decoder->GetContainerFormat(&format);
    if (SUCCEEDED(hr) && !IsEqualGUID(format, GUID_ContainerFormatJpeg))
        hr = E_FAIL;
    if (SUCCEEDED(hr))
        hr = decoder->GetFrame(0, &frame);
    if (SUCCEEDED(hr))
        hr = frame->GetSize(w, h);
    if (frame)
        frame->Release();
    if (decoder)
        decoder->Release();
    if (factory)
        factory->Release();
    if (SUCCEEDED(init))
        CoUninitialize();
    return SUCCEEDED(hr);
}

TEST_F(ChartWindowTest, JpegOfAHiddenChartDecodesToItsSize)
{
    HWND hidden = CreateWindowExA(0, CHT_WINDOW_CLASS, "", WS_CHILD, 0, 0, 200, 90, parent, nullptr, nullptr, nullptr);
    ASSERT_NE(hidden, nullptr);
    // The window was created without WS_VISIBLE, so the export must render without an on-screen
    // paint.
    ASSERT_FALSE(IsWindowVisible(hidden));
    CHT_CHART small = ChtCreate();
    ASSERT_EQ(ChtAttachWindow(small, hidden), 1);
    ChtSetValues(small, kPropPlotLeft, 0, kPropPlotTop, 0, kPropPlotWidth, 200, kPropPlotHeight, 90, 0);
    ChtSetValues(small, kPropYData, data, 0);
    std::string path = OutputDir() + "\\chart_export_test.jpg";
    // A file left from an earlier run is removed so it cannot satisfy the checks.
    DeleteFileA(path.c_str());
    ASSERT_EQ(ChtSaveImageAsJpeg(small, path.c_str(), 100, 0, 0, 0), 1);
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char magic[2] = {};
    EXPECT_EQ(fread(magic, 1, 2, f), 2u);
    fclose(f);
    // JPEG files begin with the start-of-image marker FF D8.
    EXPECT_EQ(magic[0], 0xFF);
    EXPECT_EQ(magic[1], 0xD8);
    UINT w = 0, h = 0;
    ASSERT_TRUE(DecodedSize(path, &w, &h));
    EXPECT_EQ(w, 200u);
    EXPECT_EQ(h, 90u);
    DeleteFileA(path.c_str());
    DestroyWindow(hidden);
    ChtDestroy(small);
}

TEST_F(ChartWindowTest, JpegFailuresAreReported)
{
    // A path in a folder that does not exist must fail and leave no file behind.
    std::string missingDir = OutputDir() + "\\no-such-folder\\chart.jpg";
    EXPECT_EQ(ChtSaveImageAsJpeg(chart, missingDir.c_str(), 100, 0, 0, 0), 0);
    EXPECT_EQ(GetFileAttributesA(missingDir.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(ChtSaveImageAsJpeg(chart, nullptr, 100, 0, 0, 0), 0);
    CHT_CHART gone = ChtCreate();
    ChtDestroy(gone);
    std::string path = OutputDir() + "\\chart_gone.jpg";
    // A destroyed chart must also fail without creating the file.
    EXPECT_EQ(ChtSaveImageAsJpeg(gone, path.c_str(), 100, 0, 0, 0), 0);
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
