// The chart view's sample window arithmetic.
#include "ChartSampleWindow.h"

#include "shell/Assert.h"

#include <algorithm>

SampleWindow ZoomSampleWindow(float zoom, int sampleCount, int cursor)
{
    FAIL_IF(!(zoom >= 0.0f && zoom <= 1.0f));
    // With N = 1000 and zoom 0.25 the width is 250 and half is 125.
    const int width = static_cast<int>(zoom * static_cast<float>(sampleCount));
    const int half = width / 2;
    // Cursor 50: 50 - 125 < 0, so the window is {0, 250}.
    if (cursor - half < 0)
        return {0, width};
    // Cursor 950: 950 + 125 > 999, so the window is {750, 1000}; cursor 500 gives {375, 625}. An
    // odd width leaves the centred window one sample narrower, because half is truncated.
    if (cursor + half > sampleCount - 1)
        return {sampleCount - width, sampleCount};
    return {cursor - half, cursor + half};
}

SampleWindow ScrollSampleWindow(SampleWindow window, int first, int sampleCount)
{
    FAIL_IF(first < 0);
    const int width = window.last - window.first;
    // A start that would run past N is pulled back so the window ends at N and keeps its width.
    if (first + width > sampleCount)
        return {sampleCount - width, sampleCount};
    return {first, first + width};
}

CursorMove MoveCursorSample(SampleWindow window, int cursor, int target, int sampleCount)
{
    // The target is clamped to 0..N before it is compared with the window.
    CursorMove move = {std::max(0, std::min(target, sampleCount)), window, false};
    if (move.cursor < window.first || move.cursor > window.last) {
        // The window moves by the cursor's step: window {100, 200}, with the cursor moving from
        // 200 to 210, becomes {110, 210}.
        const int step = move.cursor - cursor;
        const int width = window.last - window.first;
        SampleWindow shifted = {window.first + step, window.last + step};
        // Past either end the window is pinned there and keeps its width.
        if (shifted.first < 0)
            shifted = {0, width};
        else if (shifted.last > sampleCount)
            shifted = {sampleCount - width, sampleCount};
        move.window = shifted;
        move.windowMoved = true;
    }
    return move;
}

SampleWindow ClampSampleWindow(SampleWindow window, int sampleCount)
{
    // A negative count is treated as 0.
    const int n = std::max(0, sampleCount);
    SampleWindow out = {std::max(0, std::min(window.first, n)), std::max(0, std::min(window.last, n))};
    // Keeps the window from turning inside out when only last was clamped down.
    if (out.last < out.first)
        out.last = out.first;
    return out;
}

int FindChartSample(const float* x, int sampleCount, double v)
{
    if (!x)
        return -1;
    // A linear scan that returns the first bracketing pair; with fewer than two samples it returns
    // -1.
    for (int i = 0; i + 1 < sampleCount; ++i)
        if (x[i] <= v && v < x[i + 1])
            return i;
    return -1;
}

float ZoomInFraction(float zoom) { return std::max(kChartZoomStep, zoom - kChartZoomStep); }

float ZoomOutFraction(float zoom) { return std::min(1.0f, zoom + kChartZoomStep); }

float ZoomForXRangeMode(int mode)
{
    // Indexed by the range mode.
    static const float kZooms[] = {1.0f, 0.25f, 0.5f, 0.75f};
    FAIL_IF(mode < 0 || mode > 3);
    return kZooms[mode];
}
