// Where the track editor's drawing area and its point group's controls go for a client rectangle, in
// pixels.
#pragma once

#include "PointSizeRect.h"
#include "TrackEditorIds.h"

struct TrackEditorMetrics {
    int vscrollWidth;     // the vertical scroll bar beside the area
    int hscrollHeight;    // the horizontal one below it
    int toolbarHeight;
    int groupHeight;      // the point group box
    int helpHeight;       // the help line
};

// The drawing area: 5 pixels in from the sides, below the toolbar, above the scroll bar, the point group
// and the help line. A client too small for it gives an empty rectangle.
CRect TrackEditorArea(const CRect& client, const TrackEditorMetrics& metrics);

// A control of the point group, placed at a fixed offset from the group's top-left corner, or (for the
// curvature edits and sliders) against the group's right edge.
struct TrackEditorGroupItem {
    int id;
    enum Anchor { FIXED, EDIT_RIGHT, SLIDER } anchor;
    int x, y;  // offset from the group's left and top (for EDIT_RIGHT and SLIDER only y counts)
};

extern const TrackEditorGroupItem kTrackEditorGroupItems[21];

// The control's rectangle in the group: its own width and height at its place, a slider stretched from
// 346 pixels in to 61 pixels short of the group's right edge.
CRect TrackEditorGroupItemRect(const TrackEditorGroupItem& item, const CRect& group, int width, int height);
