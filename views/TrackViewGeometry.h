// The track view's arithmetic without a window: the layout of the control strip, the track diagram and
// the G-G diagram; where an acceleration lands on the G-G diagram and which rings it has; the zoom and
// G-G scale steps, the best-fit G-G scale; the position bar's moves (both builds).
#pragma once

#include "PointSizeRect.h"

// Height of the strip of controls above the diagrams, pixels.
const int kTrackViewStripHeight = 21;
// Share of the width that the track diagram takes, percent.
const int kTrackViewTrackPercent = 70;

// The G-G scale (g at the outer ring) stays within these.
const float kGGScaleMin = 1.0f;
const float kGGScaleMax = 10.0f;
const float kGGScaleStep = 0.75f;

// The G-G diagram's place: its rectangle, centre and diameter (pixels).
struct CGGFrame {
    CRect rect;
    int centerX = 0, centerY = 0;
    int diameter = 0;
};

struct CTrackViewLayout {
    CRect client;                  // the client area below the strip
    int clientWidth = 0, clientHeight = 0;
    CRect track;                   // the track diagram, in bitmap coordinates
    CGGFrame gg;
};

// The layout of a client area W x H: the strip on top, the track in the left 70 %, the G-G diagram in
// the rest (its height is the whole client height, so its bottom rows fall below the bitmap).
CTrackViewLayout LayoutTrackView(int width, int height);
// The screen G-G frame of a rectangle: centre in its middle, diameter the larger of width and height.
CGGFrame GGFrameOf(const CRect& rect);
// The frame of a G-G drawing at (x, y) of size width x height, shifted by an origin (ox, oy) (the
// printed page's or an image's): diameter = width.
CGGFrame GGFrameAt(int x, int y, int width, int height, int ox, int oy);

// The pixel of an acceleration pair (g): lateral to the right, longitudinal upward, `scale` g at the
// radius diameter / 2; truncated toward zero.
CPoint GGPoint(const CGGFrame& frame, float scale, float lateral, float longitudinal);
// The rings drawn: one per whole g from the outermost down to 1 with the grid, else one at the scale.
int GGRingCount(float scale, bool grid);
// Radius of ring `g` (g), truncated toward zero.
int GGRingRadius(const CGGFrame& frame, float scale, float g);
// The outer ring without the grid, truncated toward zero.
int GGOuterRadius(const CGGFrame& frame, float scale);

// The track zoom steps are the run dialog's (ZoomInScale, ZoomOutScale of RunDisplay.h).
// The G-G scale a drawing uses: within 1..10 g, and 1 g for one that is not a number (a document file can
// hold any value; a scale of 0 would put every sample at infinity).
float UsableGGScale(float scale);
// G-G zoom: 0.75 g less, not below 1; 0.75 g more, not above 10.
float GGZoomInScale(float scale);
float GGZoomOutScale(float scale);
// The smallest whole G-G scale above every sample's largest magnitude (samples 0 .. count - 1), within
// 1..10; values that are not numbers are passed over. `current` without samples.
float BestFitGGScale(const float* lateral, const float* longitudinal, int count, float current);

// A sample index kept within 0..count (count = the last sample; nothing below 0).
int ClampSample(int sample, int count);
// The cursor after a position-bar notification (SB_ codes) at cursor `cursor` with `count` the last
// sample: a line is 1, a page count / 10; the thumb goes to `thumb`. -1 for codes that move nothing.
// The result is limited to 0..count.
int PositionBarTarget(int code, int thumb, int cursor, int count);
