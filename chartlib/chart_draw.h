// GDI drawing of a chart scene, and the Windows text measuring the layout uses.
#pragma once

#include <windows.h>

#include "chart_scene.h"

namespace cht {

// The font a scene's null font stands for.
HFONT DefaultChartFont();
// Draws the scene; every object selected is selected back out.
void DrawScene(HDC dc, const Scene& scene);
// Installs the Windows text measuring and window hooks (idempotent).
void EnsureWindowsPlatform();
// Builds the chart's scene for a client area of the given size; false for a bad handle, or while drawing is
// held back when `respectHold` is set (the hold is then remembered so that its release repaints).
bool SnapshotScene(CHT_CHART chart, int width, int height, bool respectHold, Scene* scene);

}  // namespace cht
