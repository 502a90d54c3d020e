// CTrackEditing: the track editor's editing state and operations on a track, without a window: the
// modes, the ring of point snapshots for Undo, adding, inserting, deleting and renumbering control
// points, the start/finish line, a point's direction and curvature scales, dragging points and curvature
// handles, snapping to the grid, and the view (zoom, pan, rubber band, scroll bars). Positions are in
// feet (track coordinates); pixels are relative to the drawing area's top-left corner.
#pragma once

#include "Track.h"

#include <vector>

enum TrackEditMode {
    TRACK_MODE_EDIT = 0,
    TRACK_MODE_ADD = 2,
    TRACK_MODE_INSERT = 3,
    TRACK_MODE_REORDER = 6,
    TRACK_MODE_START_FINISH = 7,
    TRACK_MODE_ZOOM = 8,
    TRACK_MODE_MOVE = 10,
};

// The editor holds at most this many control points (the track stores one more).
const int kTrackEditMaxPoints = 999;
// Snapshots kept for Undo: the ring has ten slots, of which at most nine stay filled.
const int kTrackUndoSlots = 10;
// Longest curvature handle a drag can make (ft).
const float kTrackMaxCurvatureScale = 10000.0f;

// The points of a track and its view at one moment; the width, start line, segments, name and settings
// are not part of it.
struct CTrackPointSnapshot {
    float centerX = 0, centerY = 0;
    float scale = 0;
    std::vector<CControlPoint> points;
    int selectedCount = 0;
    int currentPoint = -1;
};

// The compass angle of a direction in degrees, 0 along +y, 90 along +x, within 0 to 360.
float CompassAngle(float dirX, float dirY);
// The unit direction of a compass angle in degrees (x = sin, y = cos).
void DirectionFromCompass(float degrees, float* dirX, float* dirY);
// The unit vector from a to b in the plane; false (and the output untouched) when they coincide or the
// result is not a number.
bool UnitVectorBetween(float ax, float ay, float bx, float by, float* outX, float* outY);
// A coordinate moved to the nearer node of a grid of spacing g; a tie goes to the node farther from 0,
// and 0 stays 0. A spacing that is not positive leaves the value as it is.
float SnapCoordinate(float v, float g);

// Scroll bar positions of a view centre inside the bounding box (y grows upwards in the track); a box
// without extent on an axis gives the middle of that bar.
int HorizontalScrollPosition(float centerX, float minX, float maxX, int areaWidth);
int VerticalScrollPosition(float centerY, float minY, float maxY, int areaHeight);

enum TrackScrollCode {
    TRACK_SCROLL_LINE_BACK,   // line left / line up
    TRACK_SCROLL_LINE_AHEAD,  // line right / line down
    TRACK_SCROLL_PAGE_BACK,
    TRACK_SCROLL_PAGE_AHEAD,
    TRACK_SCROLL_THUMB,       // thumb position or thumb track, with the bar's track position
    TRACK_SCROLL_OTHER,
};

class CTrackEditing {
public:
    explicit CTrackEditing(CTrack& track);
    CTrackEditing(const CTrackEditing&) = delete;
    CTrackEditing& operator=(const CTrackEditing&) = delete;

    CTrack& Track() { return m_Track; }

    // ---- the drawing area and the view ----
    // The area in the coordinates of the window that holds it (the track's view rectangle).
    void SetArea(const CRect& area);
    const CRect& Area() const { return m_Area; }
    // View rectangle and scale to the track, then every point's pixel position and the handles' ends.
    void MapPixels();
    // Area pixel (relative to its top-left corner) to track coordinates under the current view.
    void AreaPixelToTrack(int x, int y, float* out);
    void ZoomIn();
    void ZoomOut();
    // The view fitted to the rectangle between two area pixels; false (nothing changed) when they do not
    // differ in both x and y.
    bool ZoomToRect(const int* a, const int* b);
    void FullView();
    void CenterAroundPoint();
    // One scroll bar's notification; true when the view centre moved.
    bool Scroll(bool horizontal, TrackScrollCode code, int trackPosition);
    // Scroll bar positions of the current view.
    int HorizontalPosition() const;
    int VerticalPosition() const;

    // ---- undo ----
    void PushUndo();
    // Restores the newest snapshot; false when there is none.
    bool PopUndo();
    int UndoCount() const { return m_UndoCount; }
    void ClearUndo() { m_UndoCount = 0; }

    // ---- points ----
    // Adds a point at the position (snapped) at the index; false at the point limit, when nothing
    // changed but the selection, which is cleared.
    bool AddPoint(const float* position, int index);
    void SnapToGrid(float* xy) const;
    // Removes every selected point (the colour segments follow) after recording a snapshot for Undo.
    // Nothing changes when no point is selected, or when fewer than the points a race line is built on
    // would be left (a run on such a track cannot work).
    enum DeleteResult { DELETE_NOTHING_SELECTED, DELETE_TOO_FEW_LEFT, DELETE_DONE };
    DeleteResult DeleteSelected();
    // Every colour segment's point indices within 0 .. the point count.
    void FitSegmentsToPoints();
    // The editor's mode, with its side effects (reorder starts numbering, start/finish clears the
    // selection).
    void SetMode(int mode);

    // ---- presses in the drawing area, by mode ----
    enum PressResult { PRESS_IGNORED, PRESS_DONE, PRESS_AT_LIMIT };
    PressResult PressAdd(const float* position);
    PressResult PressInsert(const int* pixel, const float* position);
    void PressReorder(const int* pixel);
    void PressStartFinish(const float* position);
    void PressEdit(const int* pixel, bool ctrl);
    void PressZoom(const int* pixel);
    void PressMove(const int* pixel, const float* position);
    // The moves; true when the track or the view changed.
    bool MoveEdit(const int* pixel, const float* position);
    bool MovePan(const int* pixel, const float* position);
    bool MoveZoom(const int* pixel);
    // The release; for zoom mode true when the view changed.
    bool Release(const int* pixel, bool ctrl);

    // ---- the single selected point ----
    // The one selected point, or -1.
    int SelectedPoint() const { return m_Track.SingleSelectedPoint(); }
    void SetCurvature(bool forward, float scale);
    void SetDirectionAngle(float degrees);
    void MatchForward();
    void MatchReverse();
    void Flip();

    // ---- the track as a whole ----
    void New();
    // After a track was read: full view, empty ring, no segments.
    void AfterOpen();
    // Places the start/finish line half way to the second point when there is none; true when it did
    // (the caller tells the user).
    bool EnsureStartLine();

    // ---- state, named as the dialog's members ----
    int m_Mode;
    int m_Current;       // the point the point fields show
    int m_ClickCount;    // presses on the same point since it was selected
    int m_ReorderNext;   // next index while reordering, -1 before the start point is chosen
    bool m_bClickBusy;   // an Add or Insert press waits for its release
    int m_Handle;        // curvature handle being dragged: 0 none, 1 forward, 2 reverse
    int m_DragPoint;     // point whose drag is armed (1 for a pan), -1 when none
    int m_PressPixel[2];
    float m_PanStart[2];
    bool m_RubberBand;
    int m_BandStart[2], m_BandEnd[2];
    bool m_bChanged;
    // Set whenever the colour segments' point indices were changed to fit the points; the dialog clears
    // the per-segment results then and resets the flag.
    bool m_bSegmentsChanged;
    float m_Scale;       // ft per pixel
    bool m_bFillTrack, m_bDrawGrid, m_bSnapToGrid;
    float m_GridSize;

private:
    void Snapshot(CTrackPointSnapshot& slot) const;
    void SetDirectionFrom(int point, float ax, float ay, float bx, float by);
    void ShiftPointsUp(int from);
    void AfterDirectionChange();
    void ApplyScale();

    CTrack& m_Track;
    CRect m_Area;
    CTrackPointSnapshot m_Undo[kTrackUndoSlots];
    int m_UndoCount;
};
