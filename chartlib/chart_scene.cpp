// Chart layout, map/unmap, series projection with per-column decimation, and the scene of one drawing.
#include "chart_scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cht {

namespace {

const int kTickLength = 4;      // pixels a tick mark reaches out of the data area
const int kLabelGap = 2;        // pixels between a tick mark and its label
const int kLegendPad = 4;
const int kMaxLabels = 64;      // entries read from a caller's NULL-terminated text array
// The most characters read from one entry of such an array; longer strings are cut at this length.
const size_t kMaxTextLength = 1000;
// The bound for margins, plot offsets and plot sizes, which keeps their sums far from int
// overflow.
const int kMaxMargin = 100000;

// A running minimum and maximum. lo and hi mean nothing until the first Add sets any.
struct Bounds {
    bool any = false;
    double lo = 0.0, hi = 0.0;
    void Add(double v)
    {
        if (!any) {
            lo = hi = v;
            any = true;
        } else {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
};

bool Shown(const DataSet& s)
{
    return s.display == CHT_DISPLAY_SHOWN;
}

// The drawn range of a set, clamped to its points; empty when last < first.
void DrawnRange(const DataSet& s, int* first, int* last)
{
    // Only indices where both x and y exist count. With 50 x values, 40 y values, first -3 and
    // last 99, the range is 0 to 39.
    int n = static_cast<int>(std::min(s.x.size(), s.y.size()));
    *first = std::max(0, s.first);
    *last = std::min(n - 1, s.last);
}

// Adds the extent of a data handle's shown values, from the chart's cache while the data is unchanged.
void AddBounds(CachedBounds& cache, const void* handle, const std::shared_ptr<DataObject>& d, Bounds* xb,
               Bounds* yb)
{
    if (!d)
        return;
    // The data's lock is held across both the version check and the scan, so the version and the
    // sets are read together.
    std::lock_guard<std::mutex> guard(d->lock);
    // The points are rescanned only when the handle or the data's version has changed since the
    // last scan of this cache slot; otherwise the stored extents are reused.
    if (cache.handle != handle || cache.version != d->version) {
        Bounds x, y;
        for (const DataSet& s : d->sets) {
            if (!Shown(s))
                continue;
            int first, last;
            DrawnRange(s, &first, &last);
            for (int i = first; i <= last; ++i) {
                double vx = s.x[i], vy = s.y[i];
                // A point with either coordinate non-finite is left out of both extents, so a
                // single NaN cannot stretch or poison an axis.
                if (std::isfinite(vx) && std::isfinite(vy)) {
                    x.Add(vx);
                    y.Add(vy);
                }
            }
        }
        cache.handle = handle;
        cache.version = d->version;
        cache.any = x.any;
        cache.xLo = x.lo;
        cache.xHi = x.hi;
        cache.yLo = y.lo;
        cache.yHi = y.hi;
    }
    // When no point was found, the caller's bounds are left as they were.
    if (cache.any) {
        xb->Add(cache.xLo);
        xb->Add(cache.xHi);
        yb->Add(cache.yLo);
        yb->Add(cache.yHi);
    }
}

int Clamp(int v, int lo, int hi)
{
    return std::max(lo, std::min(v, hi));
}

// A margin or limit is pinned when it was set and its automatic flag (if it has one) is off.
bool Pinned(const ChartObject& c, int32_t value, int32_t flag)
{
    // A missing flag reads as 1 (automatic), so a value set without clearing its flag stays
    // automatic. A flag of 0 means the property has no automatic flag.
    return c.props.Has(value) && (flag == 0 || c.props.GetInt(flag, 1) == 0);
}

AxisRequest Request(const ChartObject& c, int32_t minId, int32_t minFlag, int32_t maxId, int32_t maxFlag,
                    double step, const Bounds& b, int target)
{
    AxisRequest r;
    r.minPinned = Pinned(c, minId, minFlag);
    r.maxPinned = Pinned(c, maxId, maxFlag);
    // The limits are read as doubles, so a limit stored under the int kind reads as 0.
    r.min = c.props.GetDouble(minId, 0.0);
    r.max = c.props.GetDouble(maxId, 0.0);
    r.step = step;
    r.hasData = b.any;
    r.dataMin = b.lo;
    r.dataMax = b.hi;
    r.targetTicks = target;
    return r;
}

int TextWidth(void* font, const std::string& s)
{
    return Platform().textWidth(font, s.c_str(), s.size());
}

// The width of the widest tick label as FormatTick prints it at the scale's step; 0 when there are
// no ticks.
int MaxLabelWidth(void* font, const AxisScale& s)
{
    int w = 0;
    for (double v : TickValues(s))
        w = std::max(w, TextWidth(font, FormatTick(v, s.step)));
    return w;
}

// The strings of a caller's NULL-terminated array (copied: the caller may replace it at any time).
std::vector<std::string> ReadLabels(void* p)
{
    std::vector<std::string> out;
    const char* const* labels = static_cast<const char* const*>(p);
    if (!labels)
        return out;
    // Reading stops at the first NULL or after kMaxLabels entries, so an array without its
    // terminator is read for at most 64 pointers.
    for (int i = 0; i < kMaxLabels && labels[i]; ++i) {
        const char* s = labels[i];
        size_t n = 0;
        while (n < kMaxTextLength && s[n])
            ++n;
        out.emplace_back(s, n);
    }
    return out;
}

const ChtStyle& SeriesStyle(ChartObject& c, int which, int n)
{
    // Styles are created on demand with the default for their index. std::deque keeps references
    // to earlier styles valid as it grows. Series at or beyond kMaxSeriesStyles - 1 all share the
    // last style.
    std::deque<ChtStyle>& styles = c.styles[which];
    while (static_cast<int>(styles.size()) <= n && n < kMaxSeriesStyles)
        styles.push_back(DefaultSeriesStyle(static_cast<int>(styles.size())));
    return styles[std::min(n, kMaxSeriesStyles - 1)];
}

void BuildLegend(ChartObject& c, Layout& l, const std::shared_ptr<DataObject> data[2], int clientWidth)
{
    void* font = c.props.GetPointer(kPropLegendFont);
    if (!font)
        font = c.props.GetPointer(kPropFont);
    const int32_t labelIds[2] = {kPropYLabels, kPropY2Labels};
    bool samples = c.props.Flag(kPropLegendSamples, true);
    int th = l.legendTextHeight;
    // A line sample is twice the legend text height wide, or nothing when samples are off.
    int sampleWidth = samples ? 2 * th : 0;
    for (int which = 0; which < 2; ++which) {
        if (!data[which])
            continue;
        std::vector<std::string> labels = ReadLabels(c.props.GetPointer(labelIds[which]));
        std::vector<int> shown;
        {
            // Only the shown flags are read under the data lock, and the lock is dropped before
            // any text is measured.
            std::lock_guard<std::mutex> guard(data[which]->lock);
            // An entry is possible only for a set that has a label; labels past the last set are
            // ignored.
            for (size_t i = 0; i < data[which]->sets.size() && i < labels.size(); ++i)
                shown.push_back(Shown(data[which]->sets[i]) ? 1 : 0);
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            if (!shown[i] || labels[i].empty())
                continue;
            LegendEntry e;
            e.label = labels[i];
            e.style = SeriesStyle(c, which, static_cast<int>(i));
            l.legendEntries.push_back(e);
        }
    }
    if (l.legendEntries.empty())
        return;
    // Entries flow left to right and wrap at the window's width.
    int maxRow = std::max(1, clientWidth - 2 * kLegendPad);
    int x = 0, y = 0, widest = 0;
    // Entries are first placed relative to the legend's own top left, and the legend's offset is
    // added once its size is known. With th 10 and samples on, the sample is 20 wide, then a gap
    // of 4, then text of 30, so w is 54 and the next entry starts at 54 + 10 = 64.
    for (LegendEntry& e : l.legendEntries) {
        int w = sampleWidth + (samples ? kLegendPad : 0) + TextWidth(font, e.label);
        // The x > 0 test keeps an entry wider than a whole row on the current row, instead of
        // opening an empty row before it.
        if (x > 0 && x + w > maxRow) {
            x = 0;
            y += th + 2;
        }
        e.sample = Rect{x, y, x + sampleWidth, y + th};
        e.text = Point{x + sampleWidth + (samples ? kLegendPad : 0), y};
        x += w;
        // widest is taken before the gap is added, so a trailing gap does not widen the legend.
        widest = std::max(widest, x);
        x += th;
    }
    int width = widest + 2 * kLegendPad;
    int height = y + th + 2 * kLegendPad;
    // Unless the caller placed it, the legend is centred horizontally and rests on the client's
    // bottom edge. Both positions clamp at 0 when the legend is wider or taller than the window.
    int left = c.props.Has(kPropLegendLeft) ? c.props.GetInt(kPropLegendLeft, 0) : std::max(0, (clientWidth - width) / 2);
    int top = c.props.Has(kPropLegendTop) ? c.props.GetInt(kPropLegendTop, 0)
                                          : std::max(0, l.client.bottom - height);
    l.legend = Rect{left, top, left + width, top + height};
    for (LegendEntry& e : l.legendEntries) {
        int dx = left + kLegendPad, dy = top + kLegendPad;
        e.sample = Rect{e.sample.left + dx, e.sample.top + dy, e.sample.right + dx, e.sample.bottom + dy};
        e.text = Point{e.text.x + dx, e.text.y + dy};
    }
}

AxisMap MakeMap(double v0, double v1, int p0, int p1)
{
    AxisMap m;
    m.v0 = v0;
    m.v1 = v1;
    m.p0 = p0;
    m.p1 = p1;
    return m;
}

}  // namespace

// Uses a fallback colour per property when none is set. The high byte is masked off, so only the
// 0x00BBGGRR bits survive.
uint32_t ChartColor(const ChartObject& c, int32_t id)
{
    uint32_t fallback;
    switch (id) {
    case kPropBackColor: case kPropPlotBackColor: case kPropLegendBackColor: fallback = 0x00F0F0F0; break;
    case kPropDataAreaColor: fallback = 0x00FFFFFF; break;
    case kPropGridColor: fallback = 0x00DCDCDC; break;
    default: fallback = 0x00000000; break;
    }
    return static_cast<uint32_t>(c.props.GetInt(id, static_cast<int32_t>(fallback))) & 0x00FFFFFF;
}

bool AxisMap::Valid() const
{
    // v1 - v0 must be finite as well: v0 = -1e308 and v1 = 1e308 are each finite, but their
    // difference overflows.
    return std::isfinite(v0) && std::isfinite(v1) && v1 != v0 && p1 != p0 && std::isfinite(v1 - v0);
}

double AxisMap::ToPixel(double v) const
{
    // The mapping is linear, taking v0 to p0 and v1 to p1. With v0 0, v1 10, p0 50 and p1 149, v =
    // 5 maps to 99.5. p1 may be below p0, as on a Y axis.
    return p0 + (v - v0) / (v1 - v0) * (p1 - p0);
}

double AxisMap::ToValue(double pixel) const
{
    return v0 + (pixel - p0) / (p1 - p0) * (v1 - v0);
}

// The steps depend on each other in this order. The legend is built first because it can shrink
// the plot height. The Y scales come before the left margin, which needs their label widths. The
// right margin is set before the final X scale, the X scale before the left margin is widened for
// its first label, and the maps come last.
Layout ComputeLayout(ChartObject& c, int cw, int ch)
{
    Layout l;
    cw = std::max(0, cw);
    ch = std::max(0, ch);
    l.client = Rect{0, 0, cw, ch};
    void* font = c.props.GetPointer(kPropFont);
    void* legendFont = c.props.GetPointer(kPropLegendFont);
    int t = std::max(1, Platform().textHeight(font));
    l.textHeight = t;
    // The legend's text height falls back to the chart's text height.
    l.legendTextHeight = std::max(1, legendFont ? Platform().textHeight(legendFont) : t);

    std::shared_ptr<DataObject> data[2] = {FindData(c.props.GetPointer(kPropYData)),
                                           FindData(c.props.GetPointer(kPropY2Data))};
    BuildLegend(c, l, data, cw);

    int pl = Clamp(c.props.GetInt(kPropPlotLeft, 0), -kMaxMargin, kMaxMargin);
    int pt = Clamp(c.props.GetInt(kPropPlotTop, 0), -kMaxMargin, kMaxMargin);
    // An unset width or height runs from the plot's offset to the client's right or bottom edge.
    int pw = c.props.Has(kPropPlotWidth) ? c.props.GetInt(kPropPlotWidth, 0) : cw - pl;
    int ph = c.props.Has(kPropPlotHeight) ? c.props.GetInt(kPropPlotHeight, 0) : ch - pt;
    // With neither placed by the caller, the plotting area leaves the bottom to the legend.
    if (!c.props.Has(kPropPlotHeight) && !c.props.Has(kPropLegendTop) && !l.legend.Empty())
        ph = l.legend.top - 2 - pt;
    pw = Clamp(pw, 0, kMaxMargin);
    ph = Clamp(ph, 0, kMaxMargin);
    l.plot = Rect{pl, pt, pl + pw, pt + ph};

    Bounds xb, yb, y2b;
    // Both data handles feed the same X bounds, while Y and Y2 keep separate bounds.
    AddBounds(c.bounds[0], c.props.GetPointer(kPropYData), data[0], &xb, &yb);
    AddBounds(c.bounds[1], c.props.GetPointer(kPropY2Data), data[1], &xb, &y2b);

    l.showXAxis = c.props.Flag(kPropShowXAxis, true);
    l.showYAxis = c.props.Flag(kPropShowYAxis, true);
    l.showY2Axis = c.props.Flag(kPropShowY2Axis, false);

    // Room above for the axis titles, below for the X labels and the X title.
    l.marginTop = Pinned(c, kPropTopMargin, kPropTopMarginAuto) ? c.props.GetInt(kPropTopMargin, 0) : t + t / 2 + 2;
    l.marginBottom = c.props.Has(kPropBottomMargin) ? c.props.GetInt(kPropBottomMargin, 0)
                                                    : (l.showXAxis ? 2 * t + 8 : kTickLength);
    l.marginTop = Clamp(l.marginTop, 0, kMaxMargin);
    l.marginBottom = Clamp(l.marginBottom, 0, kMaxMargin);

    int dataHeight = std::max(0, ph - l.marginTop - l.marginBottom);
    // One Y tick interval per two and a half text heights: with t 16 and a data height of 300, 300
    // / 40 gives 7, clamped to 2..10.
    int yTarget = Clamp(dataHeight / std::max(1, t * 5 / 2), 2, 10);
    l.y = ChooseScale(Request(c, kPropYMin, kPropYMinAuto, kPropYMax, kPropYMaxAuto,
                              c.props.GetDouble(kPropYStep, 0.0), yb, yTarget));
    l.y2 = ChooseScale(Request(c, kPropY2Min, kPropY2MinAuto, kPropY2Max, kPropY2MaxAuto,
                               c.props.GetDouble(kPropY2Step, 0.0), y2b, yTarget));

    // The room beside the label text: 4 for the tick, 2 for the gap and 3 spare, 9 pixels in all.
    int labelRoom = kTickLength + kLabelGap + 3;
    if (c.props.Has(kPropLeftMargin))
        l.marginLeft = c.props.GetInt(kPropLeftMargin, 0);
    else
        l.marginLeft = l.showYAxis ? MaxLabelWidth(font, l.y) + labelRoom : kTickLength;
    l.marginLeft = Clamp(l.marginLeft, 0, kMaxMargin);

    double xStep = c.props.GetDouble(kPropXStep, 0.0);
    // The hint is used only when no positive step is set.
    if (!(xStep > 0.0))
        xStep = c.props.GetDouble(kPropXStepHint, 0.0);
    bool rightPinned = Pinned(c, kPropRightMargin, kPropRightMarginAuto);
    // Starts at one X interval per six text heights (width 600 with t 16 gives 6). It then lowers
    // the target while ticks times (widest label + t) exceeds the width. It stops at 2, so it
    // always returns.
    auto chooseX = [&](int width) {
        // Fewer ticks until their labels fit side by side.
        int target = Clamp(width / std::max(1, t * 6), 2, 10);
        AxisScale s;
        for (;;) {
            s = ChooseScale(Request(c, kPropXMin, kPropXMinAuto, kPropXMax, kPropXMaxAuto, xStep, xb, target));
            size_t n = TickValues(s).size();
            if (target <= 2 || n * static_cast<size_t>(MaxLabelWidth(font, s) + t) <= static_cast<size_t>(width))
                return s;
            --target;
        }
    };
    if (rightPinned) {
        l.marginRight = c.props.GetInt(kPropRightMargin, 0);
    } else if (l.showY2Axis) {
        l.marginRight = MaxLabelWidth(font, l.y2) + labelRoom;
    } else {
        // A provisional X scale, with 8 pixels held back on the right, estimates the label width.
        // The right margin is half the widest label plus 2, and at least 8. The X scale is then
        // chosen again with the final margin.
        AxisScale first = chooseX(std::max(0, pw - l.marginLeft - 8));
        l.marginRight = l.showXAxis ? std::max(8, MaxLabelWidth(font, first) / 2 + 2) : kTickLength;
    }
    l.marginRight = Clamp(l.marginRight, 0, kMaxMargin);
    // Room for half the first X label left of the data area.
    l.x = chooseX(std::max(0, pw - l.marginLeft - l.marginRight));
    // Only an automatic left margin is widened.
    if (!c.props.Has(kPropLeftMargin) && l.showXAxis) {
        std::vector<double> ticks = TickValues(l.x);
        if (!ticks.empty())
            l.marginLeft = std::max(l.marginLeft, TextWidth(font, FormatTick(ticks.front(), l.x.step)) / 2 + 2);
    }

    Rect d{pl + l.marginLeft, pt + l.marginTop, pl + pw - l.marginRight, pt + ph - l.marginBottom};
    // A data area under 2 pixels either way collapses to an empty rectangle at its top left, and
    // later Empty checks then skip the drawing.
    if (d.Width() < 2 || d.Height() < 2)
        d = Rect{d.left, d.top, d.left, d.top};
    l.data = d;
    // X spans d.left to d.right - 1 inclusive, so drawMax lands on the last column. The Y maps are
    // reversed, putting drawMin on the bottom row.
    l.mapX = MakeMap(l.x.drawMin, l.x.drawMax, d.left, d.right - 1);
    l.mapY = MakeMap(l.y.drawMin, l.y.drawMax, d.bottom - 1, d.top);
    l.mapY2 = MakeMap(l.y2.drawMin, l.y2.drawMax, d.bottom - 1, d.top);
    return l;
}

Layout ComputeLayout(ChartObject& c)
{
    int w = 0, h = 0;
    // With no window, or when the size query fails, the layout reaches the plotting area's right
    // and bottom edges.
    if (!c.window || !Platform().clientSize(c.window, &w, &h)) {
        w = std::max(0, c.props.GetInt(kPropPlotLeft, 0) + c.props.GetInt(kPropPlotWidth, 0));
        h = std::max(0, c.props.GetInt(kPropPlotTop, 0) + c.props.GetInt(kPropPlotHeight, 0));
    }
    return ComputeLayout(c, w, h);
}

// Only pixels inside the half-open data area map back. Either output pointer may be null and is
// then skipped.
bool MapPixel(const Layout& l, int axis, int px, int py, double* x, double* y)
{
    const AxisMap& my = axis == 2 ? l.mapY2 : l.mapY;
    if (l.data.Empty() || !l.mapX.Valid() || !my.Valid())
        return false;
    if (px < l.data.left || px >= l.data.right || py < l.data.top || py >= l.data.bottom)
        return false;
    if (x)
        *x = l.mapX.ToValue(px);
    if (y)
        *y = my.ToValue(py);
    return true;
}

bool UnmapValue(const Layout& l, int axis, double x, double y, Point* pixel)
{
    const AxisMap& my = axis == 2 ? l.mapY2 : l.mapY;
    if (l.data.Empty() || !l.mapX.Valid() || !my.Valid() || !std::isfinite(x) || !std::isfinite(y))
        return false;
    // Rounds to the nearest pixel: a value that maps to 99.5 lands on pixel 100.
    double px = std::floor(l.mapX.ToPixel(x) + 0.5);
    double py = std::floor(my.ToPixel(y) + 0.5);
    // The test is written as a negation, so NaN pixel positions are rejected too.
    if (!(px >= l.data.left && px < l.data.right && py >= l.data.top && py < l.data.bottom))
        return false;
    pixel->x = static_cast<int>(px);
    pixel->y = static_cast<int>(py);
    return true;
}

namespace {

// Liang-Barsky: clips the segment to the box; reports whether each end was moved.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top, double right,
                 double bottom, bool* startMoved, bool* endMoved)
{
    // t0 and t1 bound the part of the segment kept. Each pair p[i], q[i] tests one edge, in the
    // order left, right, top, bottom, and the box includes its right and bottom coordinates.
    double t0 = 0.0, t1 = 1.0;
    double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge and outside it has no part in the box.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        double r = q[i] / p[i];
        // Edges the segment enters raise t0 and edges it leaves lower t1. When they would cross,
        // nothing of the segment lies inside.
        if (p[i] < 0.0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
    }
    *startMoved = t0 > 0.0;
    *endMoved = t1 < 1.0;
    double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    double nx1 = x0 + t1 * dx, ny1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    x1 = nx1;
    y1 = ny1;
    return true;
}

// Nearest pixel, without a branch: the values are clipped to the data area already, which lies within
// +-kMaxMargin * 2, so shifting them positive makes truncation a floor.
int RoundPixel(double v)
{
    const int kShift = 1 << 20;
    // With v = -3.7: -3.2 + 1048576 = 1048572.8, which truncates to 1048572, and subtracting the
    // shift gives -4, the nearest pixel.
    return static_cast<int>(v + 0.5 + kShift) - kShift;
}

Point Round(double x, double y)
{
    return Point{RoundPixel(x), RoundPixel(y)};
}

// Builds polylines, keeping at most four points (entry, extremes, exit) per pixel column of a run. A line
// grows in a buffer the thread keeps from one drawing to the next and is copied out when it ends: growing
// fresh memory point by point every frame costs more than the decimation itself.
class PathBuilder {
public:
    // Finished lines are appended to lines. The point buffer belongs to the thread, so only one
    // builder may be in use per thread at a time, since two would share it.
    explicit PathBuilder(std::vector<std::vector<Point>>& lines) : m_Lines(lines), m_Line(&t_Line) {}

    // Flushes and hands over any open line before starting a new one at p.
    void MoveTo(Point p)
    {
        Flush();
        if (m_Open)
            Commit();
        m_Line->clear();
        m_Open = true;
        StartColumn(p);
    }

    void LineTo(Point p)
    {
        // The entry point of a column has count 0, and each later point gets the next count. MinAt
        // and MaxAt record which extreme came first.
        if (m_Line && p.x == m_Column) {
            // Most points of a dense series stay in the current column: branch-free extremes.
            ++m_Count;
            // The strict comparisons keep the earliest of several equal extremes.
            bool lower = p.y < m_Min.y, higher = p.y > m_Max.y;
            m_Min.y = lower ? p.y : m_Min.y;
            m_MinAt = lower ? m_Count : m_MinAt;
            m_Max.y = higher ? p.y : m_Max.y;
            m_MaxAt = higher ? m_Count : m_MaxAt;
            m_Last = p;
            return;
        }
        NewColumn(p);
    }

    // Takes points x[i], y[i] on while they lie inside the box, as LineTo would, with the column state in
    // registers. Returns the index of the first point not taken (outside, or not a number) and leaves the
    // pixel position of the last point taken in *lastX, *lastY. The pen must be down.
    int AppendRun(const double* x, const double* y, int i, int last, const AxisMap& mx, double sx, const AxisMap& my,
                  double sy, double left, double top, double right, double bottom, double* lastX, double* lastY)
    {
        const double px0 = mx.p0, vx0 = mx.v0, py0 = my.p0, vy0 = my.v0;
        const int start = i;
        // Plain integers in the loop: within a column every point has the column's x, so only y is tracked.
        int column = m_Column, count = m_Count, minAt = m_MinAt, maxAt = m_MaxAt;
        int minY = m_Min.y, maxY = m_Max.y, lastRowY = m_Last.y;
        for (; i <= last; ++i) {
            const double px = px0 + (x[i] - vx0) * sx;
            const double py = py0 + (y[i] - vy0) * sy;
            // NaN fails every comparison, so a point that cannot be placed also ends the run.
            if (!(px >= left && px <= right && py >= top && py <= bottom))
                break;
            const int ix = RoundPixel(px), iy = RoundPixel(py);
            if (ix == column) {
                ++count;
                minAt = iy < minY ? count : minAt;
                minY = iy < minY ? iy : minY;
                maxAt = iy > maxY ? count : maxAt;
                maxY = iy > maxY ? iy : maxY;
                lastRowY = iy;
                continue;
            }
            // The locals are written back before NewColumn, because its Flush reads the column
            // from the members.
            Store(count, minAt, maxAt, minY, maxY, lastRowY);
            NewColumn(Point{ix, iy});
            column = m_Column;
            count = m_Count;
            minAt = m_MinAt;
            maxAt = m_MaxAt;
            minY = m_Min.y;
            maxY = m_Max.y;
            lastRowY = m_Last.y;
        }
        Store(count, minAt, maxAt, minY, maxY, lastRowY);
        // The last position is reported only when at least one point was taken; otherwise the
        // caller's previous position stays valid.
        if (i > start) {
            *lastX = px0 + (x[i - 1] - vx0) * sx;
            *lastY = py0 + (y[i - 1] - vy0) * sy;
        }
        return i;
    }

    void Finish()
    {
        Flush();
        if (m_Open)
            Commit();
        m_Open = false;
    }

private:
    void Store(int count, int minAt, int maxAt, int minY, int maxY, int lastY)
    {
        m_Count = count;
        m_MinAt = minAt;
        m_MaxAt = maxAt;
        m_Min = Point{m_Column, minY};
        m_Max = Point{m_Column, maxY};
        m_Last = Point{m_Column, lastY};
    }

    // Hands the line built so far to the path (a single point draws nothing).
    void Commit()
    {
        if (m_Line->size() >= 2)
            m_Lines.emplace_back(m_Line->begin(), m_Line->end());
    }

    // Without an open line, a new column starts a line at p.
    void NewColumn(Point p)
    {
        if (!m_Open) {
            MoveTo(p);
            return;
        }
        Flush();
        StartColumn(p);
    }

    void Emit(Point p)
    {
        // A point equal to the one just emitted is skipped.
        if (m_Line->empty() || !(m_Line->back() == p))
            m_Line->push_back(p);
    }

    void StartColumn(Point p)
    {
        Emit(p);
        m_Column = p.x;
        // The entry point is emitted at once and becomes the column's first min, max and last.
        m_Min = m_Max = m_Last = p;
        m_Count = m_MinAt = m_MaxAt = 0;
        m_ColumnOpen = true;
    }

    void Flush()
    {
        if (!m_ColumnOpen)
            return;
        // Extremes are emitted in the order they occurred, then the last point, with repeats
        // merged. y values 5, 9, 2, 7 emit 5, 9, 2, 7; y values 5, 6, 7 emit only 5 and 7.
        if (m_MinAt < m_MaxAt) {
            Emit(m_Min);
            Emit(m_Max);
        } else {
            Emit(m_Max);
            Emit(m_Min);
        }
        Emit(m_Last);
        m_ColumnOpen = false;
    }

    static thread_local std::vector<Point> t_Line;
    std::vector<std::vector<Point>>& m_Lines;
    std::vector<Point>* m_Line;
    bool m_Open = false;        // a line is being built
    bool m_ColumnOpen = false;  // its last column is not flushed yet
    int m_Column = 0;
    Point m_Min, m_Max, m_Last;
    int m_Count = 0, m_MinAt = 0, m_MaxAt = 0;
};

thread_local std::vector<Point> PathBuilder::t_Line;

}  // namespace

SeriesPath ProjectSeries(const double* x, const double* y, int first, int last, const AxisMap& mx,
                         const AxisMap& my, const Rect& clip, bool wantPoints)
{
    SeriesPath path;
    if (clip.Empty() || !mx.Valid() || !my.Valid() || first > last)
        return path;
    // right and bottom are the last pixel row and column, which the clipping box includes.
    const double left = clip.left, top = clip.top, right = clip.right - 1, bottom = clip.bottom - 1;
    PathBuilder builder(path.lines);
    bool havePrev = false, penDown = false;
    double prevX = 0.0, prevY = 0.0;
    // The scale factors are computed once, so each point costs one multiply per axis, giving the
    // same result as ToPixel.
    const double sx = (mx.p1 - mx.p0) / (mx.v1 - mx.v0), sy = (my.p1 - my.p0) / (my.v1 - my.v0);
    for (int i = first; i <= last; ++i) {
        // The fast run is used only while the pen is down and no marker points are wanted.
        if (penDown && !wantPoints) {
            // The common case of a dense series: a run of points inside the area, one column at a time.
            i = builder.AppendRun(x, y, i, last, mx, sx, my, sy, left, top, right, bottom, &prevX, &prevY);
            if (i > last)
                break;
        }
        double px = mx.p0 + (x[i] - mx.v0) * sx;
        double py = my.p0 + (y[i] - my.v0) * sy;
        if (!std::isfinite(px) || !std::isfinite(py)) {
            // A value that cannot be placed breaks the line.
            havePrev = false;
            penDown = false;
            continue;
        }
        // Marker points are kept when they lie within half a pixel of the area, so points that
        // round onto edge pixels survive; consecutive duplicates are merged.
        if (wantPoints && px >= left - 0.5 && px < right + 0.5 && py >= top - 0.5 && py < bottom + 0.5) {
            Point p = Round(px, py);
            if (path.points.empty() || !(path.points.back() == p))
                path.points.push_back(p);
        }
        bool inside = px >= left && px <= right && py >= top && py <= bottom;
        if (havePrev && inside && penDown) {
            // The common case: both ends inside, no clipping needed.
            builder.LineTo(Round(px, py));
        } else if (havePrev) {
            double x0 = prevX, y0 = prevY, x1 = px, y1 = py;
            bool startMoved = false, endMoved = false;
            // The start is moved again when the pen was up or clipping moved it. The pen stays
            // down only when the end was not clipped, that is, when the end point lies inside.
            if (ClipSegment(x0, y0, x1, y1, left, top, right, bottom, &startMoved, &endMoved)) {
                if (!penDown || startMoved)
                    builder.MoveTo(Round(x0, y0));
                builder.LineTo(Round(x1, y1));
                penDown = !endMoved;
            } else {
                penDown = false;
            }
        } else if (inside) {
            // A first point, or the first after a gap, starts a line only when it is inside. A
            // point outside is only remembered, so the next segment can be clipped from it.
            builder.MoveTo(Round(px, py));
            penDown = true;
        }
        // The previous position is kept even when it is outside, so the next segment is clipped
        // from the true point.
        prevX = px;
        prevY = py;
        havePrev = true;
    }
    builder.Finish();
    return path;
}

namespace {

void AddTick(Scene& s, std::vector<SceneText>& texts, const std::string& label, Point a, Point b, Point at,
             int align, uint32_t axisColor, uint32_t textColor, void* font)
{
    SceneLine line;
    line.a = a;
    line.b = b;
    line.color = axisColor;
    s.axes.push_back(line);
    SceneText text;
    text.text = label;
    text.x = at.x;
    text.y = at.y;
    text.align = align;
    text.color = textColor;
    text.font = font;
    texts.push_back(text);
}

SceneLine Line(int x0, int y0, int x1, int y1, uint32_t color)
{
    SceneLine l;
    l.a = Point{x0, y0};
    l.b = Point{x1, y1};
    l.color = color;
    return l;
}

void AddSeries(Scene& s, ChartObject& c, int which, const std::shared_ptr<DataObject>& d, const AxisMap& my)
{
    if (!d)
        return;
    // The data's lock is held while every shown set is projected.
    std::lock_guard<std::mutex> guard(d->lock);
    for (size_t i = 0; i < d->sets.size(); ++i) {
        const DataSet& set = d->sets[i];
        if (!Shown(set))
            continue;
        SceneSeries series;
        series.style = SeriesStyle(c, which, static_cast<int>(i));
        int first, last;
        DrawnRange(set, &first, &last);
        bool points = series.style.m_MarkerStyle > CHT_MARKER_NONE && series.style.m_MarkerSize > 0;
        series.path = ProjectSeries(set.x.data(), set.y.data(), first, last, s.layout.mapX, my, s.layout.data, points);
        // With no line pattern, the lines are dropped but any marker points stay.
        if (series.style.m_Pattern == CHT_PATTERN_NONE)
            series.path.lines.clear();
        s.series.push_back(std::move(series));
    }
}

void AddTextArea(Scene& s, const TextArea& a, void* chartFont)
{
    const Layout& l = s.layout;
    if (!a.props.Flag(kAreaVisible, true))
        return;
    std::vector<std::string> lines = ReadLabels(a.props.GetPointer(kAreaLines));
    if (lines.empty())
        return;
    // The anchor maps through the X axis and the left Y axis, never through Y2.
    double ax = l.mapX.ToPixel(a.props.GetDouble(kAreaAnchorX, 0.0));
    double ay = l.mapY.ToPixel(a.props.GetDouble(kAreaAnchorY, 0.0));
    if (!l.mapX.Valid() || !l.mapY.Valid() || !std::isfinite(ax) || !std::isfinite(ay))
        return;
    // Positions are clamped to plus or minus 1e6 before the cast to int.
    int x = static_cast<int>(std::max(-1e6, std::min(1e6, std::floor(ax + 0.5))));
    int y = static_cast<int>(std::max(-1e6, std::min(1e6, std::floor(ay + 0.5))));
    void* font = a.props.GetPointer(kAreaFont);
    if (!font)
        font = chartFont;
    int th = std::max(1, Platform().textHeight(font));
    int pad = Clamp(a.props.GetInt(kAreaPadding, 2), 0, 50);
    int width = 0;
    for (const std::string& line : lines)
        width = std::max(width, TextWidth(font, line));
    // The box has width + 2 * pad and one text height per line plus pad: two lines at th 14 with
    // pad 2 and width 60 give 64 by 30.
    int boxW = width + 2 * pad, boxH = static_cast<int>(lines.size()) * th + pad;
    int align = a.props.GetInt(kAreaAlign, 16);
    // Bit 1 puts the box's left edge at the anchor and bit 2 its right edge; the default 16 has
    // neither bit, so the box is centred. With x 300 and boxW 80 these give 300, 220 and 260.
    int left = (align & 1) ? x : (align & 2) ? x - boxW : x - boxW / 2;
    int top;
    switch (a.props.GetInt(kAreaPlacement, 0)) {
    case 1: top = y + kTickLength + kLabelGap + l.textHeight; break;  // below the X labels
    case 3: top = y - boxH - 1; break;                                // above the anchor
    default: top = y - boxH / 2; break;
    }
    if (!a.props.Flag(kAreaTransparent, false)) {
        SceneBox box;
        box.rect = Rect{left, top, left + boxW, top + boxH};
        box.fill = static_cast<uint32_t>(a.props.GetInt(kAreaBackColor, 0x00FFFFFF)) & 0x00FFFFFF;
        s.textBoxes.push_back(box);
    }
    uint32_t color = static_cast<uint32_t>(a.props.GetInt(kAreaTextColor, 0)) & 0x00FFFFFF;
    for (size_t i = 0; i < lines.size(); ++i) {
        SceneText text;
        text.text = lines[i];
        text.x = left + pad;
        // Line i starts pad / 2 below the box top plus i text heights.
        text.y = top + pad / 2 + static_cast<int>(i) * th;
        text.color = color;
        text.font = font;
        s.texts.push_back(text);
    }
}

}  // namespace

bool BodyKey::operator==(const BodyKey& o) const
{
    // Keys are equal only when every element matches.
    for (size_t i = 0; i < sizeof values / sizeof values[0]; ++i)
        if (values[i] != o.values[i])
            return false;
    return true;
}

BodyKey ChartBodyKey(ChartObject& c, int cw, int ch)
{
    BodyKey k;
    k.values[0] = c.bodyVersion;
    // Width goes in the high 32 bits and height in the low 32: 640 by 480 gives
    // 0x00000280000001E0. The cast through uint32_t keeps a negative int from sign-extending into
    // the other half.
    k.values[1] = static_cast<uint64_t>(static_cast<uint32_t>(cw)) << 32 | static_cast<uint32_t>(ch);
    const int32_t ids[2] = {kPropYData, kPropY2Data};
    for (int i = 0; i < 2; ++i) {
        void* handle = c.props.GetPointer(ids[i]);
        k.values[2 + 2 * i] = reinterpret_cast<uintptr_t>(handle);
        if (std::shared_ptr<DataObject> d = FindData(handle)) {
            std::lock_guard<std::mutex> guard(d->lock);
            k.values[3 + 2 * i] = d->version;
        } else {
            // ~0 marks a handle that resolves to no data.
            k.values[3 + 2 * i] = ~0ULL;
        }
    }
    k.values[6] = reinterpret_cast<uintptr_t>(c.window);
    return k;
}

namespace {

void AddMarkerLines(Scene& s, const ChartObject& c)
{
    const Layout& l = s.layout;
    const Rect& d = l.data;
    if (d.Empty())
        return;
    const ChtStyle& ms = c.markerStyle;
    auto markerLine = [&](int x0, int y0, int x1, int y1) {
        SceneLine m = Line(x0, y0, x1, y1, ms.m_Color & 0x00FFFFFF);
        // Marker lines are 1 to 20 pixels wide, whatever width the style holds.
        m.width = Clamp(ms.m_Width, 1, 20);
        m.pattern = ms.m_Pattern;
        s.markers.push_back(m);
    };
    if (c.props.Flag(kPropShowXMarker, false)) {
        double v = c.props.GetDouble(kPropXMarker, 0.0);
        // A marker is drawn only when its value is finite and rounds to a pixel inside the data
        // area.
        double px = std::floor(l.mapX.ToPixel(v) + 0.5);
        if (std::isfinite(v) && px >= d.left && px < d.right)
            markerLine(static_cast<int>(px), d.top, static_cast<int>(px), d.bottom - 1);
    }
    if (c.props.Flag(kPropShowYMarker, false)) {
        double v = c.props.GetDouble(kPropYMarker, 0.0);
        double py = std::floor(l.mapY.ToPixel(v) + 0.5);
        if (std::isfinite(v) && py >= d.top && py < d.bottom)
            markerLine(d.left, static_cast<int>(py), d.right - 1, static_cast<int>(py));
    }
}

}  // namespace

Scene BuildScene(ChartObject& c, int cw, int ch, SceneParts parts, bool fitContent)
{
    Scene s;
    s.layout = ComputeLayout(c, cw, ch);
    const Layout& l = s.layout;
    // For the Markers part the scene holds only the layout and the marker lines.
    if (parts == SceneParts::Markers) {
        AddMarkerLines(s, c);
        return s;
    }
    s.font = c.props.GetPointer(kPropFont);
    s.legendFont = c.props.GetPointer(kPropLegendFont);
    if (!s.legendFont)
        s.legendFont = s.font;
    uint32_t textColor = ChartColor(c, kPropTextColor);
    uint32_t axisColor = ChartColor(c, kPropAxisColor);
    uint32_t gridColor = ChartColor(c, kPropGridColor);

    SceneBox back;
    back.rect = l.client;
    // The background covers the plotting area plus the legend's rectangle, not the whole client.
    if (fitContent) {
        // Only what the chart covers: the plotting area, with the legend when there is one.
        back.rect = l.plot;
        if (!l.legend.Empty()) {
            back.rect.left = std::min(back.rect.left, l.legend.left);
            back.rect.top = std::min(back.rect.top, l.legend.top);
            back.rect.right = std::max(back.rect.right, l.legend.right);
            back.rect.bottom = std::max(back.rect.bottom, l.legend.bottom);
        }
    }
    back.fill = ChartColor(c, kPropBackColor);
    s.boxes.push_back(back);
    SceneBox plot;
    plot.rect = l.plot;
    plot.fill = ChartColor(c, kPropPlotBackColor);
    s.boxes.push_back(plot);
    // With an empty data area, the scene holds just the background and plot boxes.
    if (l.data.Empty())
        return s;
    SceneBox data;
    data.rect = l.data;
    data.fill = ChartColor(c, kPropDataAreaColor);
    s.boxes.push_back(data);

    const Rect& d = l.data;
    bool grid = c.props.Flag(kPropShowGrid, true);
    if (l.showXAxis) {
        for (double v : TickValues(l.x)) {
            int px = static_cast<int>(std::floor(l.mapX.ToPixel(v) + 0.5));
            if (px < d.left || px >= d.right)
                continue;
            // No grid line is put on the first or last column or row of the data area.
            if (grid && px > d.left && px < d.right - 1)
                s.grid.push_back(Line(px, d.top, px, d.bottom - 1, gridColor));
            AddTick(s, s.texts, FormatTick(v, l.x.step), Point{px, d.bottom}, Point{px, d.bottom + kTickLength},
                    Point{px, d.bottom + kTickLength + kLabelGap}, kAlignCenter | kAlignTop, axisColor, textColor,
                    s.font);
        }
    }
    if (l.showYAxis) {
        for (double v : TickValues(l.y)) {
            int py = static_cast<int>(std::floor(l.mapY.ToPixel(v) + 0.5));
            if (py < d.top || py >= d.bottom)
                continue;
            if (grid && py > d.top && py < d.bottom - 1)
                s.grid.push_back(Line(d.left, py, d.right - 1, py, gridColor));
            // Y ticks reach left from the column just outside the data area, and their labels are
            // right-aligned a gap further left.
            AddTick(s, s.texts, FormatTick(v, l.y.step), Point{d.left - 1 - kTickLength, py}, Point{d.left - 1, py},
                    Point{d.left - 1 - kTickLength - kLabelGap, py}, kAlignRight | kAlignMiddle, axisColor,
                    textColor, s.font);
        }
    }
    if (l.showY2Axis) {
        for (double v : TickValues(l.y2)) {
            int py = static_cast<int>(std::floor(l.mapY2.ToPixel(v) + 0.5));
            if (py < d.top || py >= d.bottom)
                continue;
            AddTick(s, s.texts, FormatTick(v, l.y2.step), Point{d.right, py}, Point{d.right + kTickLength, py},
                    Point{d.right + kTickLength + kLabelGap, py}, kAlignLeft | kAlignMiddle, axisColor, textColor,
                    s.font);
        }
    }
    // The frame sits just outside the data area, so that no series pixel is covered by it.
    if (c.props.Flag(kPropShowFrame, true)) {
        s.axes.push_back(Line(d.left - 1, d.top - 1, d.right, d.top - 1, axisColor));
        s.axes.push_back(Line(d.right, d.top - 1, d.right, d.bottom, axisColor));
        s.axes.push_back(Line(d.left - 1, d.bottom, d.right, d.bottom, axisColor));
        s.axes.push_back(Line(d.left - 1, d.top - 1, d.left - 1, d.bottom, axisColor));
    } else {
        if (l.showXAxis)
            s.axes.push_back(Line(d.left - 1, d.bottom, d.right, d.bottom, axisColor));
        if (l.showYAxis)
            s.axes.push_back(Line(d.left - 1, d.top - 1, d.left - 1, d.bottom, axisColor));
        if (l.showY2Axis)
            s.axes.push_back(Line(d.right, d.top - 1, d.right, d.bottom, axisColor));
    }

    // Y2 series project through the Y2 map, on the same X map as the Y series.
    AddSeries(s, c, 0, FindData(c.props.GetPointer(kPropYData)), l.mapY);
    AddSeries(s, c, 1, FindData(c.props.GetPointer(kPropY2Data)), l.mapY2);

    // Marker lines are added only for SceneParts::All.
    if (parts == SceneParts::All)
        AddMarkerLines(s, c);

    for (const TextArea& a : c.areas)
        AddTextArea(s, a, s.font);

    if (!l.legendEntries.empty()) {
        s.hasLegend = true;
        s.legendBox.rect = l.legend;
        s.legendBox.fill = ChartColor(c, kPropLegendBackColor);
        s.legendBox.framed = true;
        s.legendBox.frame = axisColor;
        for (const LegendEntry& e : l.legendEntries) {
            SceneText text;
            text.text = e.label;
            text.x = e.text.x;
            text.y = e.text.y;
            text.color = textColor;
            text.font = s.legendFont;
            s.legendTexts.push_back(text);
        }
    }
    return s;
}

}  // namespace cht
