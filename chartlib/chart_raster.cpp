// Bresenham lines into 32-bit pixels. GDI steps one pixel along the major axis at a time and puts the
// minor coordinate on the pixel nearest the ideal line; a tie (exactly half way) goes to the smaller
// coordinate. In terms of the distance travelled along the minor axis, that rounds half down when the line
// goes towards larger coordinates and half up when it goes towards smaller ones.
#include "chart_raster.h"

#include <stdlib.h>

namespace cht {

namespace {

bool Inside(const Rect& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// One segment from (x0, y0) towards (x1, y1), end pixel left out. `clipped` says whether pixels may fall
// outside the clip and have to be checked one by one.
void Segment(const PixelRows& rows, int x0, int y0, int x1, int y1, uint32_t pixel, bool clipped)
{
    const int dx = abs(x1 - x0), dy = abs(y1 - y0);
    const int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
    const ptrdiff_t rowStep = sy * rows.pitch;
    uint32_t* const bits = rows.row0;
    ptrdiff_t at = y0 * rows.pitch + x0;
    int x = x0, y = y0;
    if (dx >= dy) {
        // Error term of the minor offset o after k steps: 2*k*dy + dx - tie - 2*dx*o; o grows at 2*dx.
        int e = dx - (sy > 0 ? 1 : 0);
        for (int k = 0; k < dx; ++k) {
            if (!clipped || Inside(rows.clip, x, y))
                bits[at] = pixel;
            at += sx;
            x += sx;
            e += 2 * dy;
            if (e >= 2 * dx) {
                e -= 2 * dx;
                at += rowStep;
                y += sy;
            }
        }
    } else {
        int e = dy - (sx > 0 ? 1 : 0);
        for (int k = 0; k < dy; ++k) {
            if (!clipped || Inside(rows.clip, x, y))
                bits[at] = pixel;
            at += rowStep;
            y += sy;
            e += 2 * dx;
            if (e >= 2 * dy) {
                e -= 2 * dy;
                at += sx;
                x += sx;
            }
        }
    }
}

}  // namespace

uint32_t PixelOf(uint32_t colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

void RasterPolyline(const PixelRows& rows, const Point* points, size_t count, uint32_t pixel)
{
    const Rect& c = rows.clip;
    if (c.Empty())
        return;
    for (size_t i = 0; i + 1 < count; ++i) {
        Point a = points[i], b = points[i + 1];
        bool inside = Inside(c, a.x, a.y) && Inside(c, b.x, b.y);
        if (!inside) {
            // Wholly to one side of the clip: nothing to draw.
            if ((a.x < c.left && b.x < c.left) || (a.x >= c.right && b.x >= c.right) ||
                (a.y < c.top && b.y < c.top) || (a.y >= c.bottom && b.y >= c.bottom))
                continue;
        }
        Segment(rows, a.x, a.y, b.x, b.y, pixel, !inside);
    }
}

void RasterPixel(const PixelRows& rows, Point p, uint32_t pixel)
{
    if (Inside(rows.clip, p.x, p.y))
        rows.row0[p.y * rows.pitch + p.x] = pixel;
}

}  // namespace cht
