// Redraw speed of a chart of 6 series x 60000 points, as one line of key=value figures.
//   chart_bench [points] [frames]
#ifdef CHART_BENCH_GDI
#include "chart2d.h"
#include "chart_draw.h"
#endif
#include "chart_props.h"
#include "chart_scene.h"
#include "cht_api.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace cht;

// Split into two data sets of three series each, one for the Y axis and one for the Y2 axis.
const int kSeries = 6;
const int kWidth = 1200;
const int kHeight = 800;

double Seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv)
{
    int points = argc > 1 ? std::atoi(argv[1]) : 60000;
    int frames = argc > 2 ? std::atoi(argv[2]) : 30;
    // Fewer than two points or no frames ends with code 2 before any chart is created.
    if (points < 2 || frames < 1)
        return 2;
    CHT_CHART chart = ChtCreate();
    double fillStart = Seconds();
    CHT_DATA y = ChtDataCreate(2, kSeries / 2, points);
    CHT_DATA y2 = ChtDataCreate(2, kSeries / 2, points);
    for (int s = 0; s < kSeries / 2; ++s)
        for (int i = 0; i < points; ++i) {
            // x steps by 0.1, so the default 60000 points span 0 to 5999.9 on each series.
            double x = i * 0.1;
            ChtDataSetXElement(y, s, i, x);
            ChtDataSetYElement(y, s, i, std::sin(x * 0.01 * (s + 1)) * 100.0 + std::sin(x * 3.7) * 5.0);
            ChtDataSetXElement(y2, s, i, x);
            ChtDataSetYElement(y2, s, i, std::cos(x * 0.013 * (s + 1)) + std::sin(x * 5.1) * 0.1);
        }
    double fillMs = (Seconds() - fillStart) * 1000.0;
    // Each ChtSetValues call takes property/value pairs and ends the list with 0.
    ChtSetValues(chart, kPropYData, y, kPropY2Data, y2, kPropShowY2Axis, 1, kPropShowXMarker, 1, 0);

    double start, elapsed;
#ifdef CHART_BENCH_GDI
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kWidth;
    // A negative height gives a top-down DIB at 32 bits per pixel.
    bi.bmiHeader.biHeight = -kHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    // This untimed first draw keeps first-use costs out of redraw_ms.
    ChtDrawToDC(chart, dc, kWidth, kHeight);  // warm-up
    start = Seconds();
    for (int f = 0; f < frames; ++f) {
        ChtSetValues(chart, kPropXMarker, f * 10.0, 0);
        ChtDrawToDC(chart, dc, kWidth, kHeight);
    }
    // GdiFlush makes batched GDI calls finish before the clock is read.
    GdiFlush();
    elapsed = Seconds() - start;
    // The part of a redraw that builds the scene (layout, clipping, decimation); the rest is drawing.
    double sceneStart = Seconds();
    for (int f = 0; f < frames; ++f) {
        Scene scene;
        SnapshotScene(chart, kWidth, kHeight, false, &scene, dc);
    }
    // For example, 0.3 s over 30 frames gives 10 ms per scene.
    double sceneMs = (Seconds() - sceneStart) / frames * 1000.0;
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    const char* build = "windows";

    // A window in fast-update mode: moving the marker repaints from the kept body.
    HWND window = CreateWindowExA(0, CHT_WINDOW_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    ChtAttachWindow(chart, window);
    ChtSetValues(chart, kPropFullRedraw, 0, 0);
    // The window is painted once before timing, so the timed loop measures marker moves alone.
    UpdateWindow(window);
    double markerStart = Seconds();
    for (int f = 0; f < frames; ++f) {
        ChtSetValues(chart, kPropXMarker, f * 10.0, 0);
        // UpdateWindow paints at once, so each frame's repaint falls inside the timing.
        UpdateWindow(window);
    }
    double markerMs = (Seconds() - markerStart) / frames * 1000.0;
    DestroyWindow(window);
#else
    std::shared_ptr<ChartObject> c = FindChart(chart);
    start = Seconds();
    size_t drawn = 0;
    for (int f = 0; f < frames; ++f) {
        ChtSetValues(chart, kPropXMarker, f * 10.0, 0);
        // Each scene is built under the chart's own lock, which the guard releases at the end of
        // every frame.
        std::lock_guard<std::mutex> guard(c->lock);
        Scene s = BuildScene(*c, kWidth, kHeight);
        // Adds up the points left in every series' lines after the scene is built; the total is
        // then discarded with (void).
        for (const SceneSeries& series : s.series)
            for (const auto& line : series.path.lines)
                drawn += line.size();
    }
    elapsed = Seconds() - start;
    // In this build a redraw is the scene build alone, so redraw_ms and scene_ms report the same
    // figure.
    double sceneMs = elapsed / frames * 1000.0;
    (void)drawn;
    const char* build = "host-scene";
    // Fast update: the layout and the marker lines alone.
    double markerStart = Seconds();
    for (int f = 0; f < frames; ++f) {
        ChtSetValues(chart, kPropXMarker, f * 10.0, 0);
        std::lock_guard<std::mutex> guard(c->lock);
        Scene s = BuildScene(*c, kWidth, kHeight, SceneParts::Markers);
        drawn += s.markers.size();
    }
    double markerMs = (Seconds() - markerStart) / frames * 1000.0;
#endif
    // For example, 0.3 s over 30 frames is 0.01 s per frame: 10 ms per redraw, 100 frames per
    // second, and 6 × 60000 / 0.01 = 3.6e7 points per second.
    double perFrame = elapsed / frames;
    std::printf("build=%s series=%d points=%d size=%dx%d frames=%d redraw_ms=%.3f frames_per_s=%.1f "
                "points_per_s=%.3g marker_ms=%.3f fill_ms=%.1f scene_ms=%.3f\n",
                build, kSeries, points, kWidth, kHeight, frames, perFrame * 1000.0, 1.0 / perFrame,
                static_cast<double>(kSeries) * points / perFrame, markerMs, fillMs, sceneMs);
    // The chart is destroyed before the two data sets it was given.
    ChtDestroy(chart);
    ChtDataDestroy(y);
    ChtDataDestroy(y2);
    return 0;
}
