// Solid one-pixel polylines drawn straight into 32-bit pixels, pixel for pixel as GDI draws them with a
// solid one-pixel pen: each segment from its start up to, not including, its end point.
#pragma once

#include "chart_scene.h"

#include <stddef.h>
#include <stdint.h>

namespace cht {

// 32-bit pixels of a bitmap: row y starts at row0 + y * pitch (pitch in pixels, negative for a bitmap stored
// bottom-up). Only pixels inside `clip` are written; the clip lies within the bitmap.
struct PixelRows {
    uint32_t* row0 = nullptr;
    ptrdiff_t pitch = 0;
    Rect clip;
};

// The pixel value of a COLORREF-style colour (0x00BBGGRR) in a 32-bit bitmap (0x00RRGGBB).
uint32_t PixelOf(uint32_t colour);
// Draws the polyline points[0..count) as a solid one-pixel pen would, leaving out its last pixel.
// Coordinates lie within +-2^24, as GDI's own do.
void RasterPolyline(const PixelRows& rows, const Point* points, size_t count, uint32_t pixel);
// Sets one pixel (when inside the clip).
void RasterPixel(const PixelRows& rows, Point p, uint32_t pixel);

}  // namespace cht
