// The track view's layout, G-G mapping, zoom steps and position-bar moves (both builds).
#include "TrackViewGeometry.h"


#include <algorithm>
#include <cmath>

namespace {

// The position bar's notification codes (the platform's SB_ values), also in the host build.
const int kLineLeft = 0;
const int kLineRight = 1;
const int kPageLeft = 2;
const int kPageRight = 3;
const int kThumbPosition = 4;
const int kThumbTrack = 5;

}  // namespace

// Example for a client area of 1000 x 400: client = (0, 21, 1000, 400), clientHeight = 379, track
// = (0, 0, 700, 379), and the G-G frame comes from (700, 0, 1000, 400), giving centre (850, 200)
// and diameter 400.
CTrackViewLayout LayoutTrackView(int width, int height)
{
    CTrackViewLayout layout;
    layout.client = CRect(0, kTrackViewStripHeight, width, height);
    layout.clientWidth = width;
    layout.clientHeight = height - kTrackViewStripHeight;
    layout.track = CRect(0, 0, width * kTrackViewTrackPercent / 100, height - kTrackViewStripHeight);
    layout.gg = GGFrameOf(CRect(layout.track.right, 0, width, height));
    return layout;
}

CGGFrame GGFrameOf(const CRect& rect)
{
    CGGFrame frame;
    frame.rect = rect;
    frame.centerX = rect.left + rect.Width() / 2;
    frame.centerY = rect.top + rect.Height() / 2;
    // The larger side becomes the diameter, so the outer ring can reach past the narrower side;
    // the drawing clips to the rectangle.
    frame.diameter = std::max(rect.Width(), rect.Height());
    return frame;
}

CGGFrame GGFrameAt(int x, int y, int width, int height, int ox, int oy)
{
    CGGFrame frame;
    frame.rect = CRect(x + ox, y + oy, x + ox + width, y + oy + height);
    frame.diameter = width;
    // Unlike GGFrameOf, the centre here includes the origin offsets, and the diameter is the width
    // alone, whatever the height.
    frame.centerX = ox + width / 2 + x;
    frame.centerY = oy + height / 2 + y;
    return frame;
}

CPoint GGPoint(const CGGFrame& frame, float scale, float lateral, float longitudinal)
{
    // With diameter 400, r = 200. At scale 2, lateral 1 g and longitudinal -0.5 g give x = 850 +
    // 100 = 950 and y = 200 + 50 = 250. The longitudinal term is subtracted because screen y grows
    // downward.
    const int r = frame.diameter / 2;
    const float x = lateral / scale * r + frame.centerX;
    const float y = frame.centerY - longitudinal / scale * r;
    return CPoint(static_cast<int>(x), static_cast<int>(y));
}

int GGRingCount(float scale, bool grid)
{
    // With the grid on, the scale is truncated to a ring count, so 2.75 gives two rings; with the
    // grid off, there is always one.
    return grid ? static_cast<int>(scale) : 1;
}

int GGRingRadius(const CGGFrame& frame, float scale, float g)
{
    // Pixels per g: the radius over the scale.
    const float k = (frame.diameter / 2) / scale;
    return static_cast<int>(g * k);
}

int GGOuterRadius(const CGGFrame& frame, float scale)
{
    return GGRingRadius(frame, scale, scale);
}

float UsableGGScale(float scale)
{
    // The negated test also catches NaN, which fails every comparison, so NaN maps to the minimum
    // like a scale below 1 does.
    if (!(scale >= kGGScaleMin))
        return kGGScaleMin;
    return std::min(scale, kGGScaleMax);
}

float GGZoomInScale(float scale)
{
    // Example: 1.5 becomes 0.75, which is raised to 1.0. An unusable input is first brought into
    // 1..10.
    return std::max(UsableGGScale(scale) - kGGScaleStep, kGGScaleMin);
}

float GGZoomOutScale(float scale)
{
    return std::min(UsableGGScale(scale) + kGGScaleStep, kGGScaleMax);
}

float BestFitGGScale(const float* lateral, const float* longitudinal, int count, float current)
{
    if (count <= 0 || !lateral || !longitudinal)
        return current;
    // Magnitudes: hard braking and cornering either way must fit inside the outer ring as well.
    float largest = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float lat = std::fabs(lateral[i]), lon = std::fabs(longitudinal[i]);
        if (lat > largest && std::isfinite(lat))
            largest = lat;
        if (lon > largest && std::isfinite(lon))
            largest = lon;
    }
    // If the largest magnitude is 2.3, the fit is floor(2.3) + 1 = 3; a magnitude of exactly 3.0
    // gives 4; a magnitude of 12 is capped to 10, giving 11, then 10. If all samples are 0, the
    // fit is 1.
    const float fit = std::floor(std::min(largest, kGGScaleMax)) + 1.0f;
    return std::min(fit, kGGScaleMax);
}

int ClampSample(int sample, int count)
{
    // Here count is the last valid index, so count itself is allowed; only indices above it or
    // below 0 are changed.
    if (sample > count)
        sample = count;
    return sample < 0 ? 0 : sample;
}

int PositionBarTarget(int code, int thumb, int cursor, int count)
{
    // Example: count 250 gives a page of 25. Any count below 10 gives a page of 0, so page moves
    // then leave the cursor where it is.
    const int page = count / 10;
    int target;
    switch (code) {
    case kLineLeft:
        target = cursor - 1;
        break;
    case kLineRight:
        target = cursor + 1;
        break;
    case kPageLeft:
        target = cursor - page;
        break;
    case kPageRight:
        target = cursor + page;
        break;
    case kThumbPosition:
    case kThumbTrack:
        target = thumb;
        break;
    // For other codes, such as the end of a scroll, -1 tells the caller to leave the cursor alone.
    default:
        return -1;
    }
    return ClampSample(target, count);
}
