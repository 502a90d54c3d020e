// The sample a document's result views point at. The document's second chart view keeps it as its
// cursor; the track view and its replay move it through this interface, and find it through a lookup
// that the chart view installs. Without one the track view keeps the sample itself.
#pragma once

class CCorvaneDoc;

class CSampleCursor {
public:
    virtual ~CSampleCursor() = default;
    virtual int GetCursorSample() const = 0;
    // Moves the cursor to `sample`, limited to the run's samples 0..N.
    virtual void SetCursorSample(int sample) = 0;
    // Repaints the cursor's window in full (after a replay stopped).
    virtual void RepaintCursor() = 0;
};

// The chart cursor of a document, or null when it has none yet.
typedef CSampleCursor* (*ChartCursorLookup)(CCorvaneDoc* doc);
void SetChartCursorLookup(ChartCursorLookup lookup);
CSampleCursor* FindChartCursor(CCorvaneDoc* doc);
