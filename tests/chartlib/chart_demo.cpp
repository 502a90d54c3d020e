// A window showing one chart the way the program's chart view lays it out: two series on Y, one on Y2 with
// its axis, legend, vertical and horizontal markers and text areas. Used for the screenshot check.
//   chartlib_demo [--seconds N] [--ready FILE] [--jpeg FILE] [--stop FILE]
// --ready: written after the first drawing; --stop: the demo closes once this file exists.
#include "chart2d.h"
#include "chart_props.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace cht;

// Builds one lap-comparison chart in a Win32 window and keeps it on screen until a deadline or a
// stop file. main reads paired options, creates a frame with a chart child, then runs FillData,
// SetUpChart and Layout in that order: SetUpChart attaches the data handles FillData made, and
// Layout needs the font SetUpChart creates. The frame procedure lays the chart out again on each
// resize and, when a ready file is named, handles the first drawn notification once. All shared
// state lives in the single global Demo.
const int kPoints = 600;
// Timer ids that let WM_TIMER tell the fixed deadline from the stop-file poll.
const UINT_PTR kCloseTimer = 1;
const UINT_PTR kStopTimer = 2;

// Each label list ends with a null pointer; titleLines holds one single-line, null-terminated list
// for each of the four text areas.
struct Demo {
    HWND frame = nullptr;
    HWND chartWindow = nullptr;
    CHT_CHART chart = nullptr;
    CHT_DATA yData = nullptr;
    CHT_DATA y2Data = nullptr;
    CHT_TEXTAREA titles[4] = {};
    HFONT font = nullptr;
    const char* yLabels[3] = {"Speed (mph) - Lap 1", "Speed (mph) - Lap 2", nullptr};
    const char* y2Labels[2] = {"Lat. Acceleration (g's) - Lap 1", nullptr};
    const char* titleLines[4][2] = {{"Feet", nullptr}, {"MPH", nullptr}, {"g's", nullptr}, {"Turn 3", nullptr}};
    const char* readyFile = nullptr;
    const char* jpegFile = nullptr;
    const char* stopFile = nullptr;
    // Each paint sends a drawn notification, so this flag keeps the JPEG and ready file to the
    // first one.
    bool readyWritten = false;
};
Demo g_Demo;

void FillData()
{
    Demo& d = g_Demo;
    // yData gets two sets (laps 1 and 2) and y2Data one (lateral acceleration), kPoints points
    // each.
    d.yData = ChtDataCreate(2, 2, kPoints);
    d.y2Data = ChtDataCreate(2, 1, kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // X runs from 0 to 5990 feet (i = 599 gives 5990), the range Layout fixes for the X axis.
        double x = i * 10.0;  // distance in feet
        // Lap 1 stays within 95 ± 53, about 42 to 148 mph; lap 2 uses the same slow wave shifted
        // 60 feet, so the two curves nearly overlap.
        double lap1 = 95.0 + 45.0 * std::sin(x / 900.0) + 8.0 * std::sin(x / 170.0);
        double lap2 = 93.0 + 47.0 * std::sin((x - 60.0) / 900.0) + 6.0 * std::sin(x / 150.0);
        // Stays within ±1.6 g, since both trigonometric factors are at most 1 in size.
        double lat = 1.6 * std::cos(x / 900.0) * std::fabs(std::sin(x / 430.0));
        ChtDataSetXElement(d.yData, 0, i, x);
        ChtDataSetYElement(d.yData, 0, i, lap1);
        ChtDataSetXElement(d.yData, 1, i, x);
        ChtDataSetYElement(d.yData, 1, i, lap2);
        ChtDataSetXElement(d.y2Data, 0, i, x);
        ChtDataSetYElement(d.y2Data, 0, i, lat);
    }
}

void SetUpChart()
{
    Demo& d = g_Demo;
    CHT_CHART h = d.chart;
    HDC screen = GetDC(nullptr);
    // A negative height asks GDI for character height: 8 points at 96 dpi gives -MulDiv(8, 96, 72)
    // = -11 pixels.
    d.font = CreateFontA(-MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                         ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    ReleaseDC(nullptr, screen);
    ChtSetValues(h, kPropRedraw, 0, 0);
    ChtSetValues(h, kPropShowGrid, 1, kPropLegendSamples, 1, 17668, 0, kPropShowFrame, 1, 0);
    ChtSetValues(h, kPropYLabels, d.yLabels, kPropY2Labels, d.y2Labels, 0);
    ChtSetValues(h, kPropFont, d.font, kPropLegendFont, d.font, 0);
    const int align[4] = {16, 33, 34, 17};
    const int placement[4] = {1, 3, 3, 0};
    // The first three text areas are transparent; only the fourth, "Turn 3", shows its light
    // yellow background.
    for (int i = 0; i < 4; ++i) {
        d.titles[i] = ChtTextAreaCreate(h);
        ChtTextAreaSetValues(d.titles[i], kAreaTransparent, i < 3 ? 1 : 0, kAreaAlign, align[i], kAreaFont, d.font,
                             kAreaPadding, 4, 1553, 1, kAreaPlacement, placement[i], kAreaLines, d.titleLines[i],
                             kAreaVisible, 1, kAreaTextColor, RGB(0, 0, 0), kAreaBackColor, RGB(255, 255, 200), 0);
    }
    // Series styles as the chart view sets them; the Y2 series is wider.
    const COLORREF colours[3] = {RGB(0, 0, 192), RGB(0, 128, 0), RGB(192, 0, 0)};
    // Both Y series get a 1-pixel line and no markers; series 1 is changed again below.
    for (int n = 0; n < 2; ++n) {
        ChtStyle* s = ChtGetNthDataStyle(h, n);
        s->m_Color = s->m_MarkerColor = colours[n];
        s->m_Width = 1;
        s->m_MarkerStyle = CHT_MARKER_NONE;
        s->m_MarkerSize = 5;
        ChtSetNthDataStyle(h, n, s);
    }
    // The single Y2 series takes the red colour and the 2-pixel line.
    ChtStyle* s2 = ChtGetNthDataStyle2(h, 0);
    s2->m_Color = s2->m_MarkerColor = colours[2];
    s2->m_Width = 2;
    s2->m_MarkerStyle = CHT_MARKER_NONE;
    ChtSetNthDataStyle2(h, 0, s2);
    // A few point markers on the second lap.
    ChtStyle* s1 = ChtGetNthDataStyle(h, 1);
    s1->m_MarkerStyle = CHT_MARKER_SQUARE;
    s1->m_MarkerSize = 3;
    ChtSetNthDataStyle(h, 1, s1);
    ChtDataSetLastPoint(d.yData, 1, kPoints);  // one past the end: clamped

    // The marker style comes back as a pointer to the chart's record and is changed in place
    // before being set again; f[2] is the marker colour, as the draw tests confirm by finding that
    // colour in the marker column.
    void* record = nullptr;
    ChtGetValues(h, kPropMarkerStyle, &record, 0);
    int32_t* f = static_cast<int32_t*>(record);
    f[0] = 3;
    f[2] = RGB(16, 16, 16);
    f[3] = 2;
    ChtSetValues(h, kPropMarkerStyle, record, 0);
    // Vertical marker at 2400 feet and horizontal marker at 100 mph, both inside the data's range.
    ChtSetValues(h, kPropXMarker, 2400.0, kPropShowXMarker, 1, 0);
    ChtSetValues(h, kPropYMarker, 100.0, kPropShowYMarker, 1, 0);
    // Data is attached only after all styles are set, while redraw is still held.
    ChtSetValues(h, kPropYData, d.yData, kPropY2Data, d.y2Data, 0);
    ChtSetValues(h, kPropRedraw, 1, 0);
}

// The chart view's layout: legend centred below the plotting area, titles at the axis ends.
void Layout(int w, int h)
{
    Demo& d = g_Demo;
    CHT_CHART c = d.chart;
    ChtSetValues(c, kPropRedraw, 0, 0);
    HDC dc = GetDC(d.chartWindow);
    HGDIOBJ old = SelectObject(dc, d.font);
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(d.chartWindow, dc);
    // t is the font's line height, used as the gap below the legend.
    int t = tm.tmHeight;
    int lw = 0, lh = 0;
    // The legend size as the chart measures it for the labels and font already set.
    ChtGetValues(c, kPropLegendWidth, &lw, kPropLegendHeight, &lh, 0);
    // Puts the legend t/2 above the bottom edge: h = 560, t = 13, lh = 40 gives 560 - 6 - 40 =
    // 514; a legend taller than the window clamps to 0.
    int legendTop = std::max(0, h - t / 2 - lh);
    // Centres the legend: w = 884 and lw = 300 give a left edge of 292.
    ChtSetValues(c, kPropLegendLeft, std::max(0, (w - lw) / 2), kPropLegendTop, legendTop, 0);
    // The plotting area is inset 2 pixels and ends 4 pixels above the legend, so with legendTop
    // 514 its height is 510.
    ChtSetValues(c, kPropPlotLeft, 2, kPropPlotTop, 2, kPropPlotWidth, std::max(0, w - 4), kPropPlotHeight,
                 std::max(0, legendTop - 4), 0);
    ChtSetValues(c, kPropRightMarginAuto, 1, kPropTopMarginAuto, 1, kPropShowXAxis, 1, 0);
    ChtSetValues(c, kPropXMin, 0.0, kPropXMax, 5990.0, kPropShowYAxis, 1, 0);
    ChtSetValues(c, kPropYMinAuto, 1, kPropYMaxAuto, 1, kPropShowY2Axis, 1, kPropY2MinAuto, 1, kPropY2MaxAuto, 1, 0);
    // The Y limits are read back after auto-scaling so the title anchors follow the data's actual
    // range.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    ChtGetValues(c, kPropXMin, &xMin, kPropXMax, &xMax, kPropYMin, &yMin, kPropYMax, &yMax, 0);
    // Title 0 sits at 55% of the X range on the bottom edge; titles 1 and 2 at the top of the left
    // and right ends.
    ChtTextAreaSetValues(d.titles[0], kAreaAnchorX, 0.55 * xMax, kAreaAnchorY, yMin, 0);
    ChtTextAreaSetValues(d.titles[1], kAreaAnchorX, xMin, kAreaAnchorY, yMax, 0);
    ChtTextAreaSetValues(d.titles[2], kAreaAnchorX, xMax, kAreaAnchorY, yMax, 0);
    // With yMin 40 and yMax 150 the "Turn 3" label is anchored at y 56.5, near the bottom at x
    // 3300.
    ChtTextAreaSetValues(d.titles[3], kAreaAnchorX, 3300.0, kAreaAnchorY, yMin + 0.15 * (yMax - yMin), 0);
    ChtSetValues(c, kPropRedraw, 1, 0);
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    Demo& d = g_Demo;
    switch (msg) {
    case WM_SIZE:
        // WM_SIZE can arrive while the frame is still being created, before the chart child
        // exists; main calls Layout itself for that first size.
        if (d.chartWindow) {
            MoveWindow(d.chartWindow, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
            Layout(LOWORD(lp), HIWORD(lp));
        }
        return 0;
    case WM_CHART_DRAWN:
        if (!d.readyWritten && d.readyFile) {
            d.readyWritten = true;
            if (d.jpegFile)
                ChtSaveImageAsJpeg(d.chart, d.jpegFile, 100, 0, 0, 0);
            if (FILE* f = std::fopen(d.readyFile, "w")) {
                std::fputs("drawn\n", f);
                std::fclose(f);
            }
        }
        return 1;
    case WM_TIMER:
        if (wp == kCloseTimer)
            DestroyWindow(hwnd);
        // The stop file is polled every 200 ms; opening it for reading is the existence test.
        if (wp == kStopTimer && d.stopFile) {
            if (FILE* f = std::fopen(d.stopFile, "r")) {
                std::fclose(f);
                DestroyWindow(hwnd);
            }
        }
        return 0;
    case WM_DESTROY:
        // Posts the quit message that ends the GetMessageA loop in main.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 0;
    // Options are read in pairs, so a trailing option without a value is ignored and an unknown
    // option skips the word after it.
    for (int i = 1; i + 1 < argc; i += 2) {
        // atoi yields 0 for a non-number, which sets no close timer.
        if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--ready"))
            g_Demo.readyFile = argv[i + 1];
        else if (!std::strcmp(argv[i], "--jpeg"))
            g_Demo.jpegFile = argv[i + 1];
        else if (!std::strcmp(argv[i], "--stop"))
            g_Demo.stopFile = argv[i + 1];
    }
    HINSTANCE inst = GetModuleHandleA(nullptr);
    ChtRegisterWindowClass();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // The system-colour brush convention: colour index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "ChartDemoFrame";
    RegisterClassA(&wc);
    Demo& d = g_Demo;
    d.frame = CreateWindowExA(0, "ChartDemoFrame", "Chart - Lap comparison", WS_OVERLAPPEDWINDOW, 60, 40, 900, 600,
                              nullptr, nullptr, inst, nullptr);
    RECT rc;
    GetClientRect(d.frame, &rc);
    d.chartWindow = CreateWindowExA(0, CHT_WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, rc.right, rc.bottom,
                                    d.frame, nullptr, inst, nullptr);
    d.chart = ChtCreate();
    ChtAttachWindow(d.chart, d.chartWindow);
    FillData();
    SetUpChart();
    // Called directly because the WM_SIZE sent during frame creation came before the chart window
    // existed.
    Layout(rc.right, rc.bottom);
    ShowWindow(d.frame, SW_SHOW);
    UpdateWindow(d.frame);
    if (seconds > 0)
        SetTimer(d.frame, kCloseTimer, static_cast<UINT>(seconds) * 1000, nullptr);
    if (d.stopFile)
        SetTimer(d.frame, kStopTimer, 200, nullptr);
    MSG m;
    // A result of 0 (quit) or -1 (error) ends the loop.
    while (GetMessageA(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    // Cleanup runs after the window is destroyed: text areas, then the chart, then its data and
    // the font.
    for (CHT_TEXTAREA a : d.titles)
        ChtTextAreaDestroy(a);
    ChtDestroy(d.chart);
    ChtDataDestroy(d.yData);
    ChtDataDestroy(d.y2Data);
    DeleteObject(d.font);
    return 0;
}
