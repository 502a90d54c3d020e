// Layout of a chart (plotting area, data area, margins, legend, axis scales) and the scene it draws: every
// line, point and text in pixels, built from the chart's state with no drawing calls, so that it is tested
// on the host and drawn by the window side.
#pragma once

#include "chart_scale.h"
#include "chart_state.h"

#include <stdint.h>

#include <string>
#include <vector>

namespace cht {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

// Linear map between data values and pixel centres: v0 -> p0, v1 -> p1.
struct AxisMap {
    double v0 = 0.0, v1 = 1.0;
    int p0 = 0, p1 = 1;
    bool Valid() const;
    double ToPixel(double v) const;
    double ToValue(double pixel) const;
};

struct LegendEntry {
    std::string label;
    ChtStyle style;
    Rect sample;       // where the line sample goes
    Point text;        // top left of the label
};

struct Layout {
    Rect client;
    Rect plot;                 // plotting area: the data area with its axes, labels and margins
    Rect data;                 // data area; empty when the plotting area is too small
    int textHeight = 0;        // chart font
    int legendTextHeight = 0;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    AxisScale x, y, y2;
    AxisMap mapX, mapY, mapY2;
    bool showXAxis = true, showYAxis = true, showY2Axis = false;
    Rect legend;               // empty when no shown set has a label
    std::vector<LegendEntry> legendEntries;
};

// Lays the chart out for a client area of the given size (caller holds the chart's lock).
Layout ComputeLayout(ChartObject& chart, int clientWidth, int clientHeight);
// The same for the bound window's client size (or the plotting area alone when there is no window).
Layout ComputeLayout(ChartObject& chart);

// Pixel -> data (x and the y of the axis); false outside the data area.
bool MapPixel(const Layout& layout, int axis, int px, int py, double* x, double* y);
// Data -> pixel; false when the point cannot be placed in the data area.
bool UnmapValue(const Layout& layout, int axis, double x, double y, Point* pixel);

// Clipped, per-column decimated polylines of one series (points first..last, non-finite ones skipped).
struct SeriesPath {
    std::vector<std::vector<Point>> lines;
    std::vector<Point> points;  // point marker positions (only when the style asks for markers)
};
SeriesPath ProjectSeries(const double* x, const double* y, int first, int last, const AxisMap& mx,
                         const AxisMap& my, const Rect& clip, bool wantPoints);

struct SceneText {
    std::string text;
    int x = 0, y = 0;
    int align = 0;             // kAlign... bits
    uint32_t color = 0;
    void* font = nullptr;
};
enum { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2, kAlignTop = 0, kAlignMiddle = 4, kAlignBottom = 8 };

struct SceneBox {
    Rect rect;
    uint32_t fill = 0;
    bool filled = true;
    bool framed = false;
    uint32_t frame = 0;
};

struct SceneLine {
    Point a, b;
    uint32_t color = 0;
    int width = 1;
    int pattern = CHT_PATTERN_SOLID;
};

struct SceneSeries {
    ChtStyle style;
    SeriesPath path;
};

struct Scene {
    Layout layout;
    std::vector<SceneBox> boxes;        // backgrounds, in drawing order
    std::vector<SceneLine> grid;
    std::vector<SceneSeries> series;
    std::vector<SceneLine> axes;        // frame and ticks, drawn over the series
    std::vector<SceneLine> markers;     // marker lines
    std::vector<SceneBox> textBoxes;
    std::vector<SceneText> texts;       // tick labels, text areas, legend labels
    SceneBox legendBox;
    std::vector<SceneText> legendTexts;
    bool hasLegend = false;
    void* font = nullptr;
    void* legendFont = nullptr;
};

// Which parts of a drawing a scene holds: all of it, all but the marker lines (the body a window keeps for
// fast updates), or the layout and the marker lines alone.
enum class SceneParts { All, Body, Markers };

// Builds the scene for a client area of the given size (caller holds the chart's lock). With `fitContent`
// the background covers the plotting area and the legend only, not the whole client area (drawing into a
// caller's device context: a printed page, an image).
Scene BuildScene(ChartObject& chart, int clientWidth, int clientHeight, SceneParts parts = SceneParts::All,
                 bool fitContent = false);

// Identifies everything a chart's body depends on; equal keys draw equal bodies.
struct BodyKey {
    uint64_t values[7] = {};
    bool operator==(const BodyKey& o) const;
};
BodyKey ChartBodyKey(ChartObject& chart, int clientWidth, int clientHeight);

// Colour defaults of a chart that never set them.
uint32_t ChartColor(const ChartObject& chart, int32_t id);

}  // namespace cht
