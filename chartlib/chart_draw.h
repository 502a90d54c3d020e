// GDI drawing of a chart scene, and the Windows text measuring the layout uses.
#pragma once

#include <windows.h>

#include "chart_scene.h"

namespace cht {

// The font a scene's null font stands for.
HFONT DefaultChartFont();
// Draws the scene; every object selected is selected back out.
void DrawScene(HDC dc, const Scene& scene);
// Draws the scene with or without its marker lines.
void DrawSceneParts(HDC dc, const Scene& scene, bool markers);
// Draws the scene's marker lines alone (over a body drawn before).
void DrawMarkerLines(HDC dc, const Scene& scene);
// Whether solid one-pixel series lines drawn into a 32-bit DIB section go straight into its bits (the
// default; the pixels are GDI's own) or through GDI, for tests and benchmarks that compare the two.
void SetDirectLineDrawing(bool on);
// Installs the Windows text measuring and window hooks (idempotent).
void EnsureWindowsPlatform();
// Builds the chart's scene for a client area of the given size; false for a bad handle, or while drawing is
// held back when `respectHold` is set (the hold is then remembered so that its release repaints). With a
// `target` (a caller's device context) text is measured there and only the chart's own area is filled.
bool SnapshotScene(CHT_CHART chart, int width, int height, bool respectHold, Scene* scene, HDC target = nullptr);

// While one exists, the calling thread measures chart text in `dc` (null: a screen-compatible context), so
// that a chart laid out for a printer, and the map/unmap calls its parent makes while drawing over it, agree.
class MeasureIn {
public:
    explicit MeasureIn(HDC dc);
    ~MeasureIn();
    MeasureIn(const MeasureIn&) = delete;
    MeasureIn& operator=(const MeasureIn&) = delete;

private:
    HDC m_Previous;
};

// What a window paint needs. In fast-update mode (256 = 0) a window keeps its chart's body in a bitmap:
// when `cached` matches the body's key, the scene holds the marker lines alone.
struct PaintSnapshot {
    Scene scene;
    bool fast = false;           // the window keeps the body
    bool bodyFromCache = false;  // the scene holds the marker lines only; the body is the cached one
    BodyKey key;
};
bool SnapshotForPaint(CHT_CHART chart, int width, int height, const BodyKey* cached, PaintSnapshot* out);

}  // namespace cht
