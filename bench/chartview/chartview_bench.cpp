// A chart view on a long run, as one line of key=value figures:
//   chartview_bench [samples] [frames]
// build_ms: the view's data built from the results stores of three overlaid documents, Y and Y2 (six
// channels); the view does this at an update, never for a key. key_ms: what a key costs, the window moved
// by one sample (its X limits read from the distance channel) and, in the Windows build, the chart redrawn
// into a memory bitmap. budget_ratio: key_ms / 16 ms (below 1 keeps up with a 60 Hz display).
#ifdef CHARTVIEW_BENCH_GDI
#include "chart2d.h"
#endif
#include "ChartSampleWindow.h"
#include "ChartViewData.h"
#include "ResultSample.h"
#include "chart_props.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const int kDocuments = 3;
const int kWidth = 1200;
const int kHeight = 800;
const double kFrameBudgetMs = 16.0;

double Seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<CResults> MakeRun(int samples, int variant)
{
    std::unique_ptr<CResults> r(new CResults);
    if (!r->Allocate(samples + 1))
        return nullptr;
    for (int c = 1; c <= RESULTS_NUM_CHANNELS; ++c) {
        float* v = r->GetChannel(c);
        for (int i = 0; i <= samples; ++i)
            v[i] = c == CHANNEL_DISTANCE ? 2.5f * i
                                         : static_cast<float>(std::sin(i * 0.001 * (c + variant)) * 50.0 + c);
    }
    r->count = samples;
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    const int samples = argc > 1 ? std::atoi(argv[1]) : 60000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 30;
    if (samples < 2 || frames < 1)
        return 2;
    std::unique_ptr<CResults> runs[kDocuments];
    ChartDataSource sources[kDocuments];
    for (int d = 0; d < kDocuments; ++d) {
        runs[d] = MakeRun(samples, d);
        if (!runs[d])
            return 1;
        sources[d] = {runs[d].get(), "Run"};
    }
    CChartAxis x, y, y2;
    x.Set(2, 0);
    y.Set(5, 0);
    y2.Set(3, 0);

    ChartDataBuild build;
    const double buildStart = Seconds();
    BuildMultiDocumentChartData(sources, kDocuments, samples, x, y, y2, &build);
    const double buildMs = (Seconds() - buildStart) * 1000.0;

    CHT_CHART chart = ChtCreate();
    ChtSetValues(chart, cht::kPropYData, build.yData->GetHandle(), 0);
    ChtSetValues(chart, cht::kPropY2Data, build.y2Data->GetHandle(), 0);
    ChtSetValues(chart, cht::kPropShowY2Axis, 1, 0);
    ChtSetValues(chart, cht::kPropShowXMarker, 1, 0);

#ifdef CHARTVIEW_BENCH_GDI
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kWidth;
    bi.bmiHeader.biHeight = -kHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    ChtDrawToDC(chart, dc, kWidth, kHeight);  // warm-up
    const char* target = "windows_gdi";
#else
    const char* target = "host_no_drawing";
#endif

    // A key moves the cursor past the window's end: the window follows by one sample and the chart takes
    // its new X limits from the distance channel; the data stay as they are.
    const float* distance = runs[0]->GetChannel(CHANNEL_DISTANCE);
    SampleWindow window = ZoomSampleWindow(0.5f, samples, 0);
    int cursor = window.last;
    const double keyStart = Seconds();
    for (int f = 0; f < frames; ++f) {
        const CursorMove move = MoveCursorSample(window, cursor, cursor + 1, samples);
        window = ClampSampleWindow(move.window, samples);
        cursor = move.cursor;
        ChtSetValues(chart, cht::kPropXMin, static_cast<double>(distance[window.first]), 0);
        ChtSetValues(chart, cht::kPropXMax, static_cast<double>(distance[window.last]), 0);
        ChtSetValues(chart, cht::kPropXMarker, static_cast<double>(distance[cursor]), 0);
#ifdef CHARTVIEW_BENCH_GDI
        ChtDrawToDC(chart, dc, kWidth, kHeight);
#endif
    }
#ifdef CHARTVIEW_BENCH_GDI
    GdiFlush();
#endif
    const double keyMs = (Seconds() - keyStart) / frames * 1000.0;
#ifdef CHARTVIEW_BENCH_GDI
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
#endif
    std::printf("build=%s channels=%d samples=%d size=%dx%d frames=%d build_ms=%.1f key_ms=%.3f budget_ratio=%.3f "
                "keys_per_s=%.1f\n",
                target, 2 * kDocuments, samples, kWidth, kHeight, frames, buildMs, keyMs, keyMs / kFrameBudgetMs,
                1000.0 / keyMs);
    ChtDestroy(chart);
    return 0;
}
