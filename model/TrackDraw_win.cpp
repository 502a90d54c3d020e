// The track drawn into a device context: background, grid, surface or outline, control points and their
// handles, point numbers, start line and frame; the progress dialog's quick view; the car.
#include "Track.h"

#include "shell/Assert.h"

#include <cstdio>
#include <vector>

namespace {

const COLORREF kPointNumberColor = RGB(250, 250, 250);
const int kProgressCarRadius = 2;  // the progress view's car square, pixels
// Lines of the grid along one axis: one per pixel at most.
const int kMaxGridLines = 1 << 14;

// Selects back the pen and brush a device context had when a drawing began.
class KeepPenAndBrush {
public:
    // Records the pen and brush that are current when the guard is built, and the destructor
    // selects them back. Each drawing method can then select track pens and brushes freely, and
    // the caller's device context leaves the method with the pen and brush it came in with.
    explicit KeepPenAndBrush(HDC dc)
        : m_Dc(dc),
          m_Pen(GetCurrentObject(dc, OBJ_PEN)),
          m_Brush(GetCurrentObject(dc, OBJ_BRUSH))
    {
    }
    // Only the pen and brush are restored. DrawPointNumbers saves and restores its font, text
    // colour, background mode and map mode by hand.
    ~KeepPenAndBrush()
    {
        SelectObject(m_Dc, m_Pen);
        SelectObject(m_Dc, m_Brush);
    }
    KeepPenAndBrush(const KeepPenAndBrush&) = delete;
    KeepPenAndBrush& operator=(const KeepPenAndBrush&) = delete;

private:
    HDC m_Dc;
    HGDIOBJ m_Pen;
    HGDIOBJ m_Brush;
};

// A square of +-radius pixels around (x, y), both ends included.
void Square(HDC dc, int x, int y, int radius) { Rectangle(dc, x - radius, y - radius, x + radius + 1, y + radius + 1); }

// Leaves the current position at (x2, y2). LineTo does not paint its end pixel.
void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

}  // namespace

// Layers are painted in order, each over the ones before: background (skipped when printing or
// with kDrawNoBackground), grid, surface or striped outline, control points, point numbers, start
// line and frame.
void CTrack::Draw(int flags, HDC dc, BOOL printing)
{
    if (!dc)
        return;
    KeepPenAndBrush keep(dc);
    // PatBlt with PATCOPY fills with the selected brush, so brush 0 must be selected before the
    // background is painted.
    SelectObject(dc, m_DrawObjects.m_Brushes[0]);
    if (!printing && !(flags & kDrawNoBackground))
        PatBlt(dc, m_ClientRect.left, m_ClientRect.top, m_ClientRect.Width(), m_ClientRect.Height(), PATCOPY);
    DrawGrid(dc);
    if (m_NumDivisions > 0) {
        // Fills the divisions' px/py pixel fields. The surface, the outlines and the start line
        // below read those fields, so this call must come first.
        MapDivisionsToScreen();
        // A surface or outline is drawn only with at least three control points, even when
        // divisions exist.
        if (m_NumPoints > 2) {
            if (flags & kDrawOutlineOnly)
                DrawStripedOutline(dc);
            else
                DrawSurface(dc);
        }
    }
    if (m_NumPoints > 0) {
        if (!(flags & kDrawNoControlPoints))
            DrawControlPoints(dc);
        if (flags & kDrawPointNumbers)
            DrawPointNumbers(dc);
    }
    // The range test keeps the index inside m_Divisions. A start division of -1 means no start
    // line is drawn.
    if (!(flags & kDrawNoStartLine) && m_NumDivisions > 0 && m_StartDivision >= 0 && m_StartDivision < m_NumDivisions) {
        const CTrackDivision& start = m_Divisions[m_StartDivision];
        SelectObject(dc, m_DrawObjects.m_Pens[4]);
        Line(dc, start.px1, start.py1, start.px2, start.py2);
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // The frame follows the client rectangle shifted by the screen offsets. Right and bottom are
    // exclusive, so the lines sit one pixel inside. For a rectangle 0..100 with no offset, the
    // vertical lines fall at x 0 and x 99.
    const int left = m_ClientRect.left + m_ScreenOffsetX, top = m_ClientRect.top + m_ScreenOffsetY;
    const int right = m_ClientRect.right + m_ScreenOffsetX, bottom = m_ClientRect.bottom + m_ScreenOffsetY;
    MoveToEx(dc, left, top, nullptr);
    LineTo(dc, left, bottom - 1);
    LineTo(dc, right - 1, bottom - 1);
    LineTo(dc, right - 1, top);
    LineTo(dc, left, top);
    MapBoundsToScreen();
}

// For each span index, only the first contiguous run of divisions tagged with that span is found
// and filled.
void CTrack::DrawSurface(HDC dc)
{
    if (m_NumDivisions <= 0)
        return;
    KeepPenAndBrush keep(dc);
    SelectObject(dc, m_DrawObjects.m_Pens[1]);
    // Runs of divisions longer than one polygon holds are drawn as several polygons that share their
    // joining division.
    const int maxRun = (kTrackMaxPolygonPoints - 2) / 2;
    // Runs are split into pieces that share their joining division. If kTrackMaxPolygonPoints were
    // 100, maxRun would be 49, and a run of 120 divisions would be drawn as 0–49, 49–98 and
    // 98–120.
    std::vector<POINT> polygon(kTrackMaxPolygonPoints);
    std::vector<CTrackPixel> pixels(kTrackMaxPolygonPoints);
    for (int span = 0; span < m_NumPoints; ++span) {
        int first = 0;
        while (first < m_NumDivisions && m_Divisions[first].span != span)
            ++first;
        if (first == m_NumDivisions)
            continue;
        int end = first;
        while (end < m_NumDivisions && m_Divisions[end].span == span)
            ++end;
        const COLORREF color = SpanColor(span);
        // A brush is created only for a span whose colour differs from the surface colour. Other
        // spans use the shared m_SurfaceBrush.
        HBRUSH segmentBrush = color == kTrackSurfaceColor ? nullptr : CreateSolidBrush(color);
        SelectObject(dc, segmentBrush ? segmentBrush : m_DrawObjects.m_SurfaceBrush);
        for (int from = first; from < end; from += maxRun) {
            const int to = from + maxRun < end ? from + maxRun : end;
            const int n = SpanPolygon(from, to, pixels.data());
            for (int i = 0; i < n; ++i)
                polygon[i] = {pixels[i].x, pixels[i].y};
            Polygon(dc, polygon.data(), n);
        }
        // The shared brush is selected back before the span's own brush is deleted, so the brush
        // being deleted is no longer selected.
        SelectObject(dc, m_DrawObjects.m_SurfaceBrush);
        if (segmentBrush)
            DeleteObject(segmentBrush);
    }
}

// Traces both edges (px1/py1, then px2/py2) through every division and back to division 0. The pen
// alternates per segment, pen 1 toward odd divisions and pen 2 toward even ones, which gives the
// stripes. The closing segment keeps the last division's pen.
void CTrack::DrawStripedOutline(HDC dc)
{
    if (m_NumDivisions <= 0)
        return;
    KeepPenAndBrush keep(dc);
    for (int edge = 0; edge < 2; ++edge) {
        const CTrackDivision& d0 = m_Divisions[0];
        MoveToEx(dc, edge ? d0.px2 : d0.px1, edge ? d0.py2 : d0.py1, nullptr);
        for (int i = 1; i < m_NumDivisions; ++i) {
            const CTrackDivision& d = m_Divisions[i];
            SelectObject(dc, m_DrawObjects.m_Pens[i % 2 ? 1 : 2]);
            LineTo(dc, edge ? d.px2 : d.px1, edge ? d.py2 : d.py1);
        }
        LineTo(dc, edge ? d0.px2 : d0.px1, edge ? d0.py2 : d0.py1);
    }
}

// Uses a single pen. The loop runs to m_NumDivisions inclusive and wraps with the modulo, so the
// last segment ends at division 0.
void CTrack::DrawPlainOutline(HDC dc)
{
    if (m_NumDivisions <= 0)
        return;
    KeepPenAndBrush keep(dc);
    SelectObject(dc, m_DrawObjects.m_Pens[2]);
    for (int edge = 0; edge < 2; ++edge) {
        const CTrackDivision& d0 = m_Divisions[0];
        MoveToEx(dc, edge ? d0.px2 : d0.px1, edge ? d0.py2 : d0.py1, nullptr);
        for (int i = 1; i <= m_NumDivisions; ++i) {
            const CTrackDivision& d = m_Divisions[i % m_NumDivisions];
            LineTo(dc, edge ? d.px2 : d.px1, edge ? d.py2 : d.py1);
        }
    }
}

// The progress view always repaints its background, then joins only every third division (1, 4, 7,
// …) before closing at division 0.
void CTrack::DrawOutline(HDC dc, const float* car)
{
    KeepPenAndBrush keep(dc);
    SelectObject(dc, m_DrawObjects.m_Brushes[0]);
    PatBlt(dc, m_ClientRect.left, m_ClientRect.top, m_ClientRect.Width(), m_ClientRect.Height(), PATCOPY);
    if (m_NumDivisions > 0) {
        SelectObject(dc, m_DrawObjects.m_Pens[2]);
        for (int edge = 0; edge < 2; ++edge) {
            const CTrackDivision& d0 = m_Divisions[0];
            MoveToEx(dc, edge ? d0.px2 : d0.px1, edge ? d0.py2 : d0.py1, nullptr);
            for (int i = 1; i < m_NumDivisions; i += 3) {
                const CTrackDivision& d = m_Divisions[i];
                LineTo(dc, edge ? d.px2 : d.px1, edge ? d.py2 : d.py1);
            }
            LineTo(dc, edge ? d0.px2 : d0.px1, edge ? d0.py2 : d0.py1);
        }
    }
    // The car square is drawn only when car is given and both of its first two coordinates are
    // non-zero.
    if (car && car[0] != 0.0f && car[1] != 0.0f) {
        int pixel[2];
        WorldToScreen(car, pixel);
        SelectObject(dc, m_DrawObjects.m_Pens[6]);
        SelectObject(dc, m_DrawObjects.m_Brushes[3]);
        // A radius of 2 gives a 5×5 pixel square.
        Square(dc, pixel[0], pixel[1], kProgressCarRadius);
    }
}

void CTrack::DrawControlPoints(HDC dc)
{
    KeepPenAndBrush keep(dc);
    // Refreshes the pixelX/pixelY fields that the squares here and DrawPointNumbers read.
    MapControlPointsToScreen();
    SelectObject(dc, m_DrawObjects.m_Brushes[1]);
    for (int i = 0; i < m_NumPoints; ++i) {
        const CControlPoint& p = m_Points[i];
        // The right and bottom edges are exclusive, so each square is 2 × kTrackPointRadius + 1
        // pixels across.
        RECT square = {p.pixelX - kTrackPointRadius, p.pixelY - kTrackPointRadius, p.pixelX + kTrackPointRadius + 1,
                       p.pixelY + kTrackPointRadius + 1};
        if (p.selected)
            FillRect(dc, &square, m_DrawObjects.m_Brushes[1]);
        else
            FrameRect(dc, &square, m_DrawObjects.m_Brushes[2]);
    }
    // Handles are drawn only when SingleSelectedPoint returns an index. MapHandlesToScreen then
    // sets the start pixels and m_HandlePixel1/2.
    const int single = SingleSelectedPoint();
    if (single < 0)
        return;
    CTrackPixel start1, start2;
    MapHandlesToScreen(single, &start1, &start2);
    SelectObject(dc, m_DrawObjects.m_Pens[5]);
    Line(dc, start1.x, start1.y, m_HandlePixel1.x, m_HandlePixel1.y);
    Line(dc, start2.x, start2.y, m_HandlePixel2.x, m_HandlePixel2.y);
    SelectObject(dc, m_DrawObjects.m_Pens[6]);
    SelectObject(dc, m_DrawObjects.m_Brushes[3]);
    // The forward handle end uses brush 3 and the reverse end uses brush 4. Both are outlined with
    // pen 6.
    Square(dc, m_HandlePixel1.x, m_HandlePixel1.y, kTrackPointRadius);
    SelectObject(dc, m_DrawObjects.m_Brushes[4]);
    Square(dc, m_HandlePixel2.x, m_HandlePixel2.y, kTrackPointRadius);
}

void CTrack::DrawPointNumbers(HDC dc)
{
    KeepPenAndBrush keep(dc);
    // Each text setting is saved before it is changed and restored afterwards, because the guard
    // covers only pen and brush.
    const int oldMapMode = SetMapMode(dc, MM_TEXT);
    const int oldBackground = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, kPointNumberColor);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SelectObject(dc, GetStockObject(WHITE_PEN));
    for (int i = 0; i < m_NumPoints; ++i) {
        char text[16];
        // "%3d" pads to three characters, so point 7 prints as "  7". The text starts 3 pixels
        // right of and below the point's centre.
        const int length = std::snprintf(text, sizeof text, "%3d", i);
        TextOutA(dc, m_Points[i].pixelX + 3, m_Points[i].pixelY + 3, text, length);
    }
    SelectObject(dc, oldFont);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldBackground);
    SetMapMode(dc, oldMapMode);
}

void CTrack::DrawGrid(HDC dc)
{
    FAIL_IF(!dc);
    if (!m_ShowGrid)
        return;
    KeepPenAndBrush keep(dc);
    SelectObject(dc, m_DrawObjects.m_Pens[7]);
    // Spacing is in pixels: a grid size of 50 at a scale of 2 gives a line every 25 pixels.
    const float spacing = m_GridSize / m_Scale;
    const float zero[2] = {0.0f, 0.0f};
    int origin[2];
    WorldToScreen(zero, origin);
    // One buffer serves both axes. TrackGridLines returns how many positions it wrote, up to
    // kMaxGridLines.
    std::vector<int> lines(kMaxGridLines);
    const CRect& r = m_ClientRect;
    const int ox = m_ScreenOffsetX, oy = m_ScreenOffsetY;
    // The origin pixel already carries the offsets; the edges are shifted to match.
    int n = TrackGridLines(origin[0], spacing, r.left + ox, r.right + ox, lines.data(), kMaxGridLines);
    // Vertical lines span the full shifted height of the client rectangle.
    for (int i = 0; i < n; ++i)
        Line(dc, lines[i], r.top + oy, lines[i], r.bottom + oy);
    n = TrackGridLines(origin[1], spacing, r.top + oy, r.bottom + oy, lines.data(), kMaxGridLines);
    for (int i = 0; i < n; ++i)
        Line(dc, r.left + ox, lines[i], r.right + ox, lines[i]);
}

// Each outline point is turned by heading and moved to position before the body is filled with
// brush 5 and outlined with pen 8.
void CTrack::DrawCar(HDC dc, CVector3 position, float heading, float steerLF, float steerRF, float steerLR,
                     float steerRR, const CVector3* wheelPoints)
{
    KeepPenAndBrush keep(dc);
    POINT outline[kTrackCarOutlinePoints];
    for (int i = 0; i < kTrackCarOutlinePoints; ++i) {
        int pixel[2];
        CarPointToScreen(m_CarOutline[i].x, m_CarOutline[i].y, position.x, position.y, heading, pixel);
        outline[i] = {pixel[0], pixel[1]};
    }
    SelectObject(dc, m_DrawObjects.m_Brushes[5]);
    SelectObject(dc, m_DrawObjects.m_Pens[8]);
    Polygon(dc, outline, kTrackCarOutlinePoints);
    // Wheels are drawn only when m_Scale is below 1 and wheelPoints is given. A NaN scale also
    // fails the test and returns here.
    if (!(m_Scale < 1.0f) || !wheelPoints)
        return;
    // Corner order LF, RF, LR, RR pairs each steer angle with wheelPoints[c] for c = 0 to 3.
    const float steer[NUM_CORNERS] = {steerLF, steerRF, steerLR, steerRR};
    SelectObject(dc, m_DrawObjects.m_Pens[9]);
    for (int c = 0; c < NUM_CORNERS; ++c) {
        CTrackPixel ends[2];
        WheelToScreen(c, wheelPoints[c], position.x, position.y, heading, steer[c], ends);
        Line(dc, ends[0].x, ends[0].y, ends[1].x, ends[1].y);
    }
}
