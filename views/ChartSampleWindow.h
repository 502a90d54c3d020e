// The visible window of a chart view's samples and its cursor: zoom about the cursor, scrolling, cursor
// moves that drag the window along, the sample under an X value, and the window kept inside 0..N.
// Sample indices run 0..N, N = the document's sample count (its channels hold N + 1 values).
#pragma once

struct SampleWindow {
    int first;
    int last;
    bool operator==(const SampleWindow& o) const { return first == o.first && last == o.last; }
};

const float kChartZoomStep = 0.05f;  // "Zoom In" / "Zoom Out" step and the smallest zoom

// The window of zoom fraction f (0..1) about the cursor: w = f x N samples wide (truncated), centred on
// the cursor, pushed to [0, w] or [N - w, N] near the ends.
SampleWindow ZoomSampleWindow(float zoom, int sampleCount, int cursor);

// The window moved to start at `first` (>= 0) with its width kept, ending at N at most.
SampleWindow ScrollSampleWindow(SampleWindow window, int first, int sampleCount);

// A cursor move to `target`: the cursor clamped to 0..N, and the window, when the new cursor lies outside
// it, shifted by the cursor's step and kept inside 0..N.
struct CursorMove {
    int cursor;
    SampleWindow window;
    bool windowMoved;
};
CursorMove MoveCursorSample(SampleWindow window, int cursor, int target, int sampleCount);

// The window kept inside 0..N before it is drawn (a document may hold fewer samples than a window of an
// earlier run, or than the first window of a new view).
SampleWindow ClampSampleWindow(SampleWindow window, int sampleCount);

// The first i in 0..N - 2 with x[i] <= v < x[i + 1]; -1 when there is none (v outside, or not a number).
int FindChartSample(const float* x, int sampleCount, double v);

// The zoom commands' steps: in by 0.05 down to 0.05, out by 0.05 up to 1.0.
float ZoomInFraction(float zoom);
float ZoomOutFraction(float zoom);

// The X range commands take their range as a zoom of the samples: Auto 1.0, Low 0.25, Mid 0.5, Hi 0.75.
float ZoomForXRangeMode(int mode);
