// GDI drawing of a chart scene: backgrounds, grid, series with point markers, axes, marker lines, texts and
// the legend. Also the text measuring the layout uses, with the same fonts the drawing selects.
#include "chart_draw.h"

#include "chart2d.h"
#include "chart_raster.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

namespace cht {

namespace {

// The characters of one text that are measured and drawn.
const size_t kMaxDrawnText = 100000;

HFONT UsableFont(void* font)
{
    HGDIOBJ f = static_cast<HGDIOBJ>(font);
    return f && GetObjectType(f) == OBJ_FONT ? static_cast<HFONT>(f) : DefaultChartFont();
}

// A device context for measuring text, one per thread, kept with the font last selected into it.
class MeasureDC {
public:
    ~MeasureDC()
    {
        if (m_DC) {
            SelectObject(m_DC, m_Old);
            DeleteDC(m_DC);
        }
    }
    HDC With(void* font)
    {
        if (!m_DC) {
            m_DC = CreateCompatibleDC(nullptr);
            if (!m_DC)
                return nullptr;
            m_Old = GetCurrentObject(m_DC, OBJ_FONT);
        }
        HFONT f = UsableFont(font);
        if (f != m_Font) {
            SelectObject(m_DC, f);
            m_Font = f;
        }
        return m_DC;
    }

private:
    HDC m_DC = nullptr;
    HGDIOBJ m_Old = nullptr;
    HFONT m_Font = nullptr;
};

// While a chart is laid out for a caller's device context (a printer), text is measured in that context.
thread_local HDC t_TargetDC = nullptr;

// The font selected for measuring; a caller's device context gets its own font back afterwards.
class MeasuringDC {
public:
    explicit MeasuringDC(void* font)
    {
        static thread_local MeasureDC measure;
        if (t_TargetDC) {
            m_DC = t_TargetDC;
            m_Old = SelectObject(m_DC, UsableFont(font));
        } else {
            m_DC = measure.With(font);
        }
    }
    ~MeasuringDC()
    {
        if (m_Old)
            SelectObject(m_DC, m_Old);
    }
    HDC dc() const { return m_DC; }

private:
    HDC m_DC = nullptr;
    HGDIOBJ m_Old = nullptr;
};

int WinTextHeight(void* font)
{
    MeasuringDC m(font);
    TEXTMETRICA tm;
    if (!m.dc() || !GetTextMetricsA(m.dc(), &tm))
        return 13;
    return tm.tmHeight;
}

int WinTextWidth(void* font, const char* text, size_t length)
{
    MeasuringDC m(font);
    SIZE size = {0, 0};
    if (!m.dc() || !GetTextExtentPoint32A(m.dc(), text, static_cast<int>(std::min(length, kMaxDrawnText)), &size))
        return static_cast<int>(length) * 6;
    return size.cx;
}

bool WinClientSize(void* window, int* width, int* height)
{
    HWND hwnd = static_cast<HWND>(window);
    RECT rc;
    if (!IsWindow(hwnd) || !GetClientRect(hwnd, &rc))
        return false;
    *width = rc.right - rc.left;
    *height = rc.bottom - rc.top;
    return true;
}

void WinInvalidate(void* window)
{
    HWND hwnd = static_cast<HWND>(window);
    if (IsWindow(hwnd))
        InvalidateRect(hwnd, nullptr, FALSE);
}

COLORREF Colour(uint32_t c)
{
    return static_cast<COLORREF>(c & 0x00FFFFFF);
}

HPEN MakePen(int pattern, int width, uint32_t colour)
{
    width = std::max(1, std::min(width, 20));
    if (width == 1) {
        int style = pattern == CHT_PATTERN_DOT ? PS_DOT : pattern == CHT_PATTERN_DASH ? PS_DASH : PS_SOLID;
        return CreatePen(style, 1, Colour(colour));
    }
    LOGBRUSH lb = {BS_SOLID, Colour(colour), 0};
    DWORD style = pattern == CHT_PATTERN_DOT ? PS_DOT : pattern == CHT_PATTERN_DASH ? PS_DASH : PS_SOLID;
    return ExtCreatePen(PS_GEOMETRIC | style | PS_ENDCAP_FLAT | PS_JOIN_ROUND, width, &lb, 0, nullptr);
}

void FillBox(HDC dc, const Rect& r, uint32_t colour)
{
    if (r.Empty())
        return;
    RECT rc = {r.left, r.top, r.right, r.bottom};
    HBRUSH brush = CreateSolidBrush(Colour(colour));
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
}

bool Inside(const Rect& outer, const Rect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Fills the backgrounds in order. Where the next box lies inside a box, that part is left to the next box,
// which covers it straight away: each pixel is filled once (a full-window fill costs as much as the lines).
void FillBoxes(HDC dc, const std::vector<SceneBox>& boxes)
{
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Rect& r = boxes[i].rect;
        const uint32_t fill = boxes[i].fill;
        if (i + 1 == boxes.size() || boxes[i + 1].rect.Empty() || !Inside(r, boxes[i + 1].rect)) {
            FillBox(dc, r, fill);
            continue;
        }
        const Rect& in = boxes[i + 1].rect;
        FillBox(dc, Rect{r.left, r.top, r.right, in.top}, fill);
        FillBox(dc, Rect{r.left, in.bottom, r.right, r.bottom}, fill);
        FillBox(dc, Rect{r.left, in.top, in.left, in.bottom}, fill);
        FillBox(dc, Rect{in.right, in.top, r.right, in.bottom}, fill);
    }
}

// Draws a line including both end pixels (LineTo leaves out the last one).
void DrawLine(HDC dc, Point a, Point b)
{
    int dx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0;
    int dy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
    if (dx == 0 && dy == 0)
        dx = 1;
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x + dx, b.y + dy);
}

void DrawLines(HDC dc, const std::vector<SceneLine>& lines)
{
    for (const SceneLine& l : lines) {
        HPEN pen = l.width > 1 || l.pattern != CHT_PATTERN_SOLID ? MakePen(l.pattern, l.width, l.color)
                                                                 : CreatePen(PS_SOLID, 1, Colour(l.color));
        HGDIOBJ old = SelectObject(dc, pen);
        if (l.width > 1 && l.a.x == l.b.x) {
            // A wide vertical line is centred on its column, so that the column itself is covered.
            MoveToEx(dc, l.a.x, l.a.y, nullptr);
            LineTo(dc, l.b.x, l.b.y + 1);
        } else if (l.width > 1 && l.a.y == l.b.y) {
            MoveToEx(dc, l.a.x, l.a.y, nullptr);
            LineTo(dc, l.b.x + 1, l.b.y);
        } else {
            DrawLine(dc, l.a, l.b);
        }
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}

void DrawPointMarker(HDC dc, int style, Point p, int size)
{
    int h = std::max(1, size / 2);
    switch (style) {
    case CHT_MARKER_DOT:
        Rectangle(dc, p.x - 1, p.y - 1, p.x + 2, p.y + 2);
        break;
    case CHT_MARKER_SQUARE:
        Rectangle(dc, p.x - h, p.y - h, p.x + h + 1, p.y + h + 1);
        break;
    case CHT_MARKER_CIRCLE:
        Ellipse(dc, p.x - h, p.y - h, p.x + h + 1, p.y + h + 1);
        break;
    case CHT_MARKER_TRIANGLE: {
        POINT t[3] = {{p.x, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}};
        Polygon(dc, t, 3);
        break;
    }
    case CHT_MARKER_CROSS:
        MoveToEx(dc, p.x - h, p.y - h, nullptr);
        LineTo(dc, p.x + h + 1, p.y + h + 1);
        MoveToEx(dc, p.x + h, p.y - h, nullptr);
        LineTo(dc, p.x - h - 1, p.y + h + 1);
        break;
    default:  // plus, and styles this library does not know
        MoveToEx(dc, p.x - h, p.y, nullptr);
        LineTo(dc, p.x + h + 1, p.y);
        MoveToEx(dc, p.x, p.y - h, nullptr);
        LineTo(dc, p.x, p.y + h + 1);
        break;
    }
}

void DrawPoints(HDC dc, const ChtStyle& style, const std::vector<Point>& points)
{
    if (points.empty() || style.m_MarkerStyle <= CHT_MARKER_NONE)
        return;
    HPEN pen = CreatePen(PS_SOLID, 1, Colour(style.m_MarkerColor));
    HBRUSH brush = CreateSolidBrush(Colour(style.m_MarkerColor));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    int size = std::max(1, std::min(style.m_MarkerSize, 50));
    for (const Point& p : points)
        DrawPointMarker(dc, style.m_MarkerStyle, p, size);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

std::atomic<bool> g_DirectLines(true);

// Whether the bitmap selected into `dc` stores its top row first. The header a DIB section reports does not
// tell reliably, so one pixel inside the clip is set through GDI to see which row it lands in, and put back.
bool StoredTopDown(HDC dc, uint32_t* bits, ptrdiff_t pitch, int height, const Rect& clip, bool* topDown)
{
    int y = clip.top;
    if (2 * y == height - 1) {
        if (clip.Height() < 2)
            return true;  // only the middle row: the same either way
        ++y;
    }
    uint32_t* down = bits + y * pitch + clip.left;
    uint32_t* up = bits + (height - 1 - y) * pitch + clip.left;
    GdiFlush();
    const uint32_t oldDown = *down, oldUp = *up;
    uint32_t probe = 0;
    while ((probe == (oldDown & 0xFFFFFF) || probe == (oldUp & 0xFFFFFF)))
        probe += 0x10101;
    SetPixelV(dc, clip.left, y, RGB(probe >> 16, (probe >> 8) & 0xFF, probe & 0xFF));
    GdiFlush();
    const bool landedDown = *down != oldDown, landedUp = *up != oldUp;
    *down = oldDown;
    *up = oldUp;
    *topDown = landedDown;
    return landedDown != landedUp;
}

// The pixels of the 32-bit DIB section selected into a memory DC, when drawing there with a plain pen
// (copy mode, no transform, no mirroring, a rectangular clip) is the same as writing the bits.
bool DirectRows(HDC dc, PixelRows* rows)
{
    if (!g_DirectLines || GetObjectType(dc) != OBJ_MEMDC || GetROP2(dc) != R2_COPYPEN ||
        GetMapMode(dc) != MM_TEXT || GetGraphicsMode(dc) != GM_COMPATIBLE || GetLayout(dc) != 0)
        return false;
    POINT viewport, window;
    if (!GetViewportOrgEx(dc, &viewport) || !GetWindowOrgEx(dc, &window) || viewport.x || viewport.y ||
        window.x || window.y)
        return false;
    DIBSECTION ds;
    HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    if (!bitmap || GetObject(bitmap, sizeof ds, &ds) != sizeof ds || !ds.dsBm.bmBits ||
        ds.dsBm.bmBitsPixel != 32 || ds.dsBmih.biCompression != BI_RGB || ds.dsBm.bmWidthBytes % 4)
        return false;
    RECT box;
    int kind = GetClipBox(dc, &box);
    if (kind != SIMPLEREGION && kind != NULLREGION)
        return false;
    const int width = ds.dsBm.bmWidth, height = std::abs(ds.dsBm.bmHeight);
    const ptrdiff_t pitch = ds.dsBm.bmWidthBytes / 4;
    uint32_t* bits = static_cast<uint32_t*>(ds.dsBm.bmBits);
    rows->clip = Rect{};
    if (kind == SIMPLEREGION)
        rows->clip = Rect{std::max<int>(box.left, 0), std::max<int>(box.top, 0), std::min<int>(box.right, width),
                          std::min<int>(box.bottom, height)};
    bool topDown = true;
    if (!rows->clip.Empty() && !StoredTopDown(dc, bits, pitch, height, rows->clip, &topDown))
        return false;
    rows->row0 = topDown ? bits : bits + (height - 1) * pitch;
    rows->pitch = topDown ? pitch : -pitch;
    // GDI may still be holding drawing calls for these bits.
    GdiFlush();
    return true;
}

void DrawSeriesLines(HDC dc, const ChtStyle& style, const std::vector<std::vector<Point>>& lines)
{
    if (lines.empty())
        return;
    const bool solidHairline = style.m_Width <= 1 && style.m_Pattern != CHT_PATTERN_DOT &&
                               style.m_Pattern != CHT_PATTERN_DASH;
    PixelRows rows;
    if (solidHairline && DirectRows(dc, &rows)) {
        // Our own bitmap (the window's back buffer, an image): the lines go straight into its bits.
        const uint32_t pixel = PixelOf(style.m_Color);
        for (const std::vector<Point>& line : lines) {
            RasterPolyline(rows, line.data(), line.size(), pixel);
            RasterPixel(rows, line.back(), pixel);
        }
        return;
    }
    HPEN pen = MakePen(style.m_Pattern, style.m_Width, style.m_Color);
    HGDIOBJ old = SelectObject(dc, pen);
    std::vector<POINT> pts;
    for (const std::vector<Point>& line : lines) {
        pts.resize(line.size());
        for (size_t i = 0; i < line.size(); ++i)
            pts[i] = POINT{line[i].x, line[i].y};
        Polyline(dc, pts.data(), static_cast<int>(pts.size()));
        // Polyline leaves out the last pixel.
        if (style.m_Width <= 1)
            SetPixelV(dc, pts.back().x, pts.back().y, Colour(style.m_Color));
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Writes the text with each glyph advanced as this context measures it, which is what the layout measured.
// A recorded page (a print preview) then plays the text back exactly as wide as the layout made room for,
// whatever widths the recording would otherwise have worked out for itself.
void DrawMeasuredText(HDC dc, int x, int y, const std::string& text)
{
    const int n = static_cast<int>(std::min(text.size(), kMaxDrawnText));
    std::vector<INT> advances(static_cast<size_t>(n));
    SIZE size = {0, 0};
    if (n == 0 || !GetTextExtentExPointA(dc, text.c_str(), n, 0, nullptr, advances.data(), &size)) {
        TextOutA(dc, x, y, text.c_str(), n);
        return;
    }
    // The extents of the first 1, 2, ... characters become each character's advance.
    for (int i = n - 1; i > 0; --i)
        advances[static_cast<size_t>(i)] -= advances[static_cast<size_t>(i - 1)];
    ExtTextOutA(dc, x, y, 0, nullptr, text.c_str(), static_cast<UINT>(n), advances.data());
}

void DrawTexts(HDC dc, const std::vector<SceneText>& texts)
{
    int oldMode = SetBkMode(dc, TRANSPARENT);
    UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    COLORREF oldColour = GetTextColor(dc);
    HGDIOBJ oldFont = nullptr;
    void* current = reinterpret_cast<void*>(-1);
    int height = 0;
    for (const SceneText& t : texts) {
        if (t.font != current) {
            HGDIOBJ prev = SelectObject(dc, UsableFont(t.font));
            if (!oldFont)
                oldFont = prev;
            current = t.font;
            TEXTMETRICA tm;
            height = GetTextMetricsA(dc, &tm) ? tm.tmHeight : 13;
        }
        UINT align = TA_TOP | TA_NOUPDATECP;
        align |= (t.align & kAlignCenter) ? TA_CENTER : (t.align & kAlignRight) ? TA_RIGHT : TA_LEFT;
        SetTextAlign(dc, align);
        SetTextColor(dc, Colour(t.color));
        int y = t.y;
        if (t.align & kAlignMiddle)
            y -= height / 2;
        else if (t.align & kAlignBottom)
            y -= height;
        DrawMeasuredText(dc, t.x, y, t.text);
    }
    if (oldFont)
        SelectObject(dc, oldFont);
    SetTextColor(dc, oldColour);
    SetTextAlign(dc, oldAlign);
    SetBkMode(dc, oldMode);
}

}  // namespace

void SetDirectLineDrawing(bool on)
{
    g_DirectLines = on;
}

HFONT DefaultChartFont()
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void EnsureWindowsPlatform()
{
    static std::atomic<bool> done(false);
    if (done.exchange(true))
        return;
    PlatformHooks hooks = {WinTextHeight, WinTextWidth, WinClientSize, WinInvalidate};
    SetPlatformHooks(hooks);
}

bool SnapshotScene(CHT_CHART chart, int width, int height, bool respectHold, Scene* scene, HDC target)
{
    EnsureWindowsPlatform();
    std::shared_ptr<ChartObject> c = FindChart(chart);
    if (!c)
        return false;
    std::lock_guard<std::mutex> guard(c->lock);
    if (respectHold && !c->props.Flag(kPropRedraw, true)) {
        c->heldPaint = true;
        return false;
    }
    MeasureIn measure(target);
    *scene = BuildScene(*c, width, height, SceneParts::All, target != nullptr);
    return true;
}

bool SnapshotForPaint(CHT_CHART chart, int width, int height, const BodyKey* cached, PaintSnapshot* out)
{
    EnsureWindowsPlatform();
    std::shared_ptr<ChartObject> c = FindChart(chart);
    if (!c)
        return false;
    std::lock_guard<std::mutex> guard(c->lock);
    if (!c->props.Flag(kPropRedraw, true)) {
        c->heldPaint = true;
        return false;
    }
    out->fast = !c->props.Flag(kPropFullRedraw, true);
    if (out->fast) {
        out->key = ChartBodyKey(*c, width, height);
        out->bodyFromCache = cached && *cached == out->key;
    }
    out->scene = BuildScene(*c, width, height, out->bodyFromCache ? SceneParts::Markers : SceneParts::All);
    return true;
}

MeasureIn::MeasureIn(HDC dc) : m_Previous(t_TargetDC)
{
    t_TargetDC = dc;
}

MeasureIn::~MeasureIn()
{
    t_TargetDC = m_Previous;
}

void DrawMarkerLines(HDC dc, const Scene& scene)
{
    DrawLines(dc, scene.markers);
}

void DrawScene(HDC dc, const Scene& s)
{
    DrawSceneParts(dc, s, true);
}

void DrawSceneParts(HDC dc, const Scene& s, bool markers)
{
    int saved = SaveDC(dc);
    FillBoxes(dc, s.boxes);
    DrawLines(dc, s.grid);

    const Rect& d = s.layout.data;
    if (!d.Empty()) {
        int clip = SaveDC(dc);
        IntersectClipRect(dc, d.left, d.top, d.right, d.bottom);
        for (const SceneSeries& series : s.series)
            DrawSeriesLines(dc, series.style, series.path.lines);
        for (const SceneSeries& series : s.series)
            DrawPoints(dc, series.style, series.path.points);
        RestoreDC(dc, clip);
    }
    DrawLines(dc, s.axes);
    if (markers)
        DrawLines(dc, s.markers);
    for (const SceneBox& b : s.textBoxes)
        FillBox(dc, b.rect, b.fill);
    DrawTexts(dc, s.texts);

    if (s.hasLegend) {
        const Rect& r = s.legendBox.rect;
        FillBox(dc, r, s.legendBox.fill);
        HPEN pen = CreatePen(PS_SOLID, 1, Colour(s.legendBox.frame));
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(pen);
        for (const LegendEntry& e : s.layout.legendEntries) {
            if (e.sample.Empty())
                continue;
            int y = (e.sample.top + e.sample.bottom) / 2;
            if (e.style.m_Pattern != CHT_PATTERN_NONE)
                DrawSeriesLines(dc, e.style, {{Point{e.sample.left, y}, Point{e.sample.right - 1, y}}});
            DrawPoints(dc, e.style, {Point{(e.sample.left + e.sample.right) / 2, y}});
        }
        DrawTexts(dc, s.legendTexts);
    }
    RestoreDC(dc, saved);
}

}  // namespace cht
