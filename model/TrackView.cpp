// The track's view mapping (a uniform scale in ft per pixel around the view centre, y up on the screen)
// and the editor's hit tests on the pixels of the last drawing.
#include "Track.h"

#include <cmath>
#include <cstdlib>

namespace {

// Pixels beyond this are clamped: far beyond any surface, yet safe for int and for GDI's coordinates.
const float kPixelLimit = 67108864.0f;  // 2^26

const float kFitMargin = 1.05f;

// Truncation toward zero, with a value out of range (or not a number) held to the limit (or 0).
int TruncatePixel(float v)
{
    if (v != v)
        return 0;
    if (v > kPixelLimit)
        v = kPixelLimit;
    else if (v < -kPixelLimit)
        v = -kPixelLimit;
    return static_cast<int>(v);
}

bool Near(int ax, int ay, int bx, int by)
{
    return std::abs(ax - bx) <= kTrackPointRadius && std::abs(ay - by) <= kTrackPointRadius;
}

// Crossing test of a pixel against a closed polygon of n corners.
bool Inside(const CTrackPixel* corners, int n, int x, int y)
{
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const CTrackPixel& a = corners[i];
        const CTrackPixel& b = corners[j];
        if ((a.y > y) != (b.y > y)) {
            const double crossX = a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x < crossX)
                inside = !inside;
        }
    }
    return inside;
}

}  // namespace

void CTrack::SetViewRect(const CRect& r)
{
    m_ViewRect = r;
    m_ViewWidth = r.Width();
    m_ViewHeight = r.Height();
    m_ClientRect = CRect(0, 0, m_ViewWidth, m_ViewHeight);
}

void CTrack::WorldToScreen(const float* p, int* out) const
{
    out[0] = TruncatePixel((p[0] - m_ViewCenterX) / m_Scale + m_ViewWidth / 2 + m_ScreenOffsetX);
    out[1] = TruncatePixel(m_ViewHeight - ((p[1] - m_ViewCenterY) / m_Scale + m_ViewHeight / 2) + m_ScreenOffsetY);
}

void CTrack::WorldToRectPixel(const float* p, int* out) const
{
    out[0] = TruncatePixel((p[0] - m_ViewCenterX) / m_Scale + m_ViewWidth / 2 + m_ViewRect.left);
    out[1] = TruncatePixel(m_ViewHeight - ((p[1] - m_ViewCenterY) / m_Scale + m_ViewHeight / 2) + m_ViewRect.top);
}

void CTrack::ScreenToWorld(const int* px, float* out) const
{
    out[0] = static_cast<float>(px[0] - m_ViewWidth / 2 - m_ViewRect.left) * m_Scale + m_ViewCenterX;
    out[1] = static_cast<float>(m_ViewHeight + (-m_ViewHeight / 2) + m_ViewRect.top - px[1]) * m_Scale + m_ViewCenterY;
}

float CTrack::GetFitScale() const
{
    if (m_NumPoints == 0)
        return 10.0f;
    // A view without width or height shows nothing; it gets the widest scale.
    if (m_ViewWidth <= 0 || m_ViewHeight <= 0)
        return kTrackMaxScale;
    const float tall = (m_MaxY - m_MinY) / m_ViewHeight;
    const float wide = (m_MaxX - m_MinX) / m_ViewWidth;
    float scale = (tall > wide ? tall : wide) * kFitMargin;
    if (!(scale >= kTrackMinScale))
        scale = kTrackMinScale;
    if (scale > kTrackMaxScale)
        scale = kTrackMaxScale;
    return scale;
}

void CTrack::SetScale(float scale)
{
    if (scale > 0.0f && std::isfinite(scale))
        m_Scale = scale;
}

void CTrack::SetViewCenterXY(float x, float y)
{
    m_ViewCenterX = x;
    m_ViewCenterY = y;
}

void CTrack::GetViewCenter(float* out) const
{
    out[0] = m_ViewCenterX;
    out[1] = m_ViewCenterY;
}

void CTrack::MapBoundsToScreen()
{
    const float maxCorner[2] = {m_MaxX, m_MaxY};
    const float minCorner[2] = {m_MinX, m_MinY};
    WorldToScreen(maxCorner, &m_MaxPixel.x);
    WorldToScreen(minCorner, &m_MinPixel.x);
}

int CTrack::MapDivisionsToScreen()
{
    for (int i = 0; i < m_NumDivisions; ++i) {
        CTrackDivision& d = m_Divisions[i];
        const float first[2] = {d.x1, d.y1};
        const float second[2] = {d.x2, d.y2};
        int pixel[2];
        WorldToScreen(first, pixel);
        d.px1 = pixel[0];
        d.py1 = pixel[1];
        WorldToScreen(second, pixel);
        d.px2 = pixel[0];
        d.py2 = pixel[1];
    }
    return m_NumDivisions;
}

int CTrack::SingleSelectedPoint() const
{
    if (m_NumSelected != 1)
        return -1;
    for (int i = 0; i < m_NumPoints; ++i)
        if (m_Points[i].selected)
            return i;
    return -1;
}

void CTrack::MapControlPointsToScreen()
{
    for (int i = 0; i < m_NumPoints; ++i) {
        CControlPoint& p = m_Points[i];
        const float at[2] = {p.x, p.y};
        int pixel[2];
        WorldToScreen(at, pixel);
        p.pixelX = pixel[0];
        p.pixelY = pixel[1];
    }
    const int single = SingleSelectedPoint();
    if (single >= 0) {
        CTrackPixel start1, start2;
        MapHandlesToScreen(single, &start1, &start2);
    }
}

void CTrack::MapHandlesToScreen(int i, CTrackPixel* start1, CTrackPixel* start2)
{
    const CControlPoint& p = m_Points[i];
    // The handles start 8 pixels out from the point along its direction, and end at the tangents' ends
    // moved the same way.
    const int f = static_cast<int>(p.dx * 8.0f);
    const int g = static_cast<int>(p.dy * 8.0f);
    start1->x = p.pixelX + f;
    start1->y = p.pixelY - g;
    start2->x = p.pixelX - f;
    start2->y = p.pixelY + g;
    const float forward[2] = {p.x + p.scaleForward * p.dx, p.y + p.scaleForward * p.dy};
    const float reverse[2] = {p.x - p.scaleReverse * p.dx, p.y - p.scaleReverse * p.dy};
    WorldToScreen(forward, &m_HandlePixel1.x);
    WorldToScreen(reverse, &m_HandlePixel2.x);
    m_HandlePixel1.x += f;
    m_HandlePixel1.y -= g;
    m_HandlePixel2.x -= f;
    m_HandlePixel2.y += g;
}

int CTrack::HitTestPoint(const int* px) const
{
    for (int i = 0; i < m_NumPoints; ++i)
        if (Near(m_Points[i].pixelX, m_Points[i].pixelY, px[0], px[1]))
            return i;
    return -1;
}

int CTrack::HitTestHandle(const int* px) const
{
    if (m_NumSelected != 1)
        return 0;
    if (Near(m_HandlePixel1.x, m_HandlePixel1.y, px[0], px[1]))
        return 1;
    if (Near(m_HandlePixel2.x, m_HandlePixel2.y, px[0], px[1]))
        return 2;
    return 0;
}

int CTrack::HitTestDivision(const int* px) const
{
    for (int i = 0; i < m_NumDivisions; ++i) {
        const CTrackDivision& a = m_Divisions[i];
        const CTrackDivision& b = m_Divisions[(i + 1) % m_NumDivisions];
        const CTrackPixel piece[4] = {{a.px1, a.py1}, {b.px1, b.py1}, {b.px2, b.py2}, {a.px2, a.py2}};
        if (Inside(piece, 4, px[0], px[1]))
            return i;
    }
    return -1;
}
