// The track editor's editing operations on a track.
#include "TrackEditing.h"

#include "shell/Assert.h"
#include "MYMATH.h"
#include "Units.h"

#include <algorithm>
#include <cmath>

namespace {

const float kFullCircle = 360.0f;
// An Insert press farther than this from every span (pixels) puts the new point first.
const float kInsertSearchStart = 10000.0f;
// Each ZoomIn or ZoomOut divides or multiplies the scale by this amount, kept between
// kTrackMinScale and kTrackMaxScale.
const float kZoomStep = 2.0f;
const float kDefaultGridSize = 100.0f;

float Clamp(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }

}  // namespace

// Gives the angle of a direction measured from +y towards +x: (0, 1) gives 0, (1, 0) gives 90, (0,
// -1) gives 180, and (-1, 0) gives -90 + 360 = 270.
float CompassAngle(float dirX, float dirY)
{
    float angle = std::atan2(dirX, dirY) * kRadiansToDegrees;
    if (angle < 0.0f)
        angle += kFullCircle;
    // This catches a result rounded up to 360 and a NaN, and both become 0.
    if (!(angle < kFullCircle))
        angle = 0.0f;
    return angle;
}

// The inverse of CompassAngle: 0 degrees gives (0, 1) and 90 gives (1, 0).
void DirectionFromCompass(float degrees, float* dirX, float* dirY)
{
    *dirX = std::sin(degrees * kDegreesToRadians);
    *dirY = std::cos(degrees * kDegreesToRadians);
}

// Writes the unit vector from a to b and returns true. When the points coincide or the length is
// not finite, it returns false and leaves the outputs untouched, and callers rely on this to keep
// an earlier direction.
bool UnitVectorBetween(float ax, float ay, float bx, float by, float* outX, float* outY)
{
    const float dx = bx - ax, dy = by - ay;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0f) || !std::isfinite(length))
        return false;
    *outX = dx / length;
    *outY = dy / length;
    return true;
}

// Rounds v by magnitude to a multiple of g and keeps its sign: v = -130, g = 100 gives k = 1 and
// bounds 100 and 200; 30 < 70, so the result is -100. A tie such as 150 goes to the upper bound,
// 200. A non-positive grid or a zero v returns v unchanged.
float SnapCoordinate(float v, float g)
{
    if (!(g > 0.0f) || v == 0.0f)
        return v;
    const float a = std::fabs(v);
    const float k = std::trunc(a / g);
    const float lower = g * k, upper = g * (k + 1.0f);
    const float nearer = (a - lower < upper - a) ? lower : upper;
    return v < 0.0f ? -nearer : nearer;
}

// Maps the centre's place in [minX, maxX] onto 0..areaWidth: centre 500 in 0..1000 over 400 pixels
// gives 200. An empty or inverted extent puts the thumb in the middle.
int HorizontalScrollPosition(float centerX, float minX, float maxX, int areaWidth)
{
    if (!(maxX > minX))
        return areaWidth / 2;
    return static_cast<int>(areaWidth * (centerX - minX) / (maxX - minX));
}

int VerticalScrollPosition(float centerY, float minY, float maxY, int areaHeight)
{
    if (!(maxY > minY))
        return areaHeight / 2;
    // Inverted because track y grows upwards: a centre at maxY gives 0, and one at minY gives
    // areaHeight.
    return static_cast<int>(areaHeight - areaHeight * (centerY - minY) / (maxY - minY));
}

CTrackEditing::CTrackEditing(CTrack& track)
    : m_Mode(TRACK_MODE_EDIT),
      m_Current(0),
      m_ClickCount(0),
      m_ReorderNext(-1),
      m_bClickBusy(false),
      m_Handle(0),
      m_DragPoint(-1),
      m_PressPixel{0, 0},
      m_PanStart{0, 0},
      m_RubberBand(false),
      m_BandStart{0, 0},
      m_BandEnd{0, 0},
      m_bChanged(false),
      m_bSegmentsChanged(false),
      m_Scale(track.GetScale()),
      m_bFillTrack(true),
      m_bDrawGrid(true),
      m_bSnapToGrid(false),
      m_GridSize(kDefaultGridSize),
      m_Track(track),
      m_Area(0, 0, 0, 0),
      m_UndoCount(0)
{
}

// ---- the view ----

void CTrackEditing::SetArea(const CRect& area) { m_Area = area; }

void CTrackEditing::MapPixels()
{
    m_Track.SetViewRect(m_Area);
    m_Track.SetScale(m_Scale);
    // Refreshes the points' screen pixels for the current area and scale without drawing, so hit
    // tests match what is shown.
    m_Track.MapControlPointsToScreen();
}

void CTrackEditing::AreaPixelToTrack(int x, int y, float* out)
{
    m_Track.SetViewRect(m_Area);
    m_Track.SetScale(m_Scale);
    // x and y are area pixels, and the area's top left is added back because ScreenToWorld takes
    // client coordinates. The view rect and scale are set first, so the result matches the
    // drawing.
    const int client[2] = {x + m_Area.left, y + m_Area.top};
    m_Track.ScreenToWorld(client, out);
}

void CTrackEditing::ApplyScale() { m_Track.SetScale(m_Scale); }

void CTrackEditing::ZoomIn()
{
    m_Scale = std::max(m_Scale / kZoomStep, kTrackMinScale);
    ApplyScale();
}

void CTrackEditing::ZoomOut()
{
    m_Scale = std::min(m_Scale * kZoomStep, kTrackMaxScale);
    ApplyScale();
}

bool CTrackEditing::ZoomToRect(const int* a, const int* b)
{
    // A rectangle of zero width or height, such as a click without a drag, or an empty area is
    // refused, and Release then steps the zoom instead.
    if (a[0] == b[0] || a[1] == b[1] || m_Area.Width() <= 0 || m_Area.Height() <= 0)
        return false;
    float p[2], q[2];
    AreaPixelToTrack(a[0], a[1], p);
    AreaPixelToTrack(b[0], b[1], q);
    m_Track.SetViewCenterXY(0.5f * (p[0] + q[0]), 0.5f * (p[1] + q[1]));
    const float wide = std::fabs(q[0] - p[0]) / m_Area.Width();
    const float tall = std::fabs(q[1] - p[1]) / m_Area.Height();
    // The larger ratio makes both sides fit: 100 by 50 pixels at 2 ft/pix spans 200 by 100 ft, and
    // in a 400 by 200 area both ratios are 0.5, so the new scale is 0.5 ft/pix.
    m_Scale = Clamp(std::max(wide, tall), kTrackMinScale, kTrackMaxScale);
    ApplyScale();
    return true;
}

void CTrackEditing::FullView()
{
    // The area is set before CenterView and GetFitScale; the view then ends centred on the track's
    // home centre.
    m_Track.SetViewRect(m_Area);
    m_Track.CenterView();
    m_Scale = m_Track.GetFitScale();
    ApplyScale();
    m_Track.SetViewCenterXY(m_Track.m_HomeCenterX, m_Track.m_HomeCenterY);
}

void CTrackEditing::CenterAroundPoint()
{
    const int current = m_Track.m_CurrentPoint;
    // The view centres on the current point only while something is selected and the index is
    // valid; otherwise CenterView is used.
    if (m_Track.m_NumSelected > 0 && current >= 0 && current < m_Track.m_NumPoints)
        m_Track.SetViewCenterXY(m_Track.m_Points[current].x, m_Track.m_Points[current].y);
    else
        m_Track.CenterView();
}

bool CTrackEditing::Scroll(bool horizontal, TrackScrollCode code, int trackPosition)
{
    const int w = m_Area.Width(), h = m_Area.Height();
    float cx = m_Track.m_ViewCenterX, cy = m_Track.m_ViewCenterY;
    // Screen y grows downwards, track y upwards: the vertical bar moves the centre the other way.
    const float lineX = static_cast<float>(w / 20) * m_Scale, lineY = static_cast<float>(h / 20) * m_Scale;
    const float pageX = m_Scale * static_cast<float>(w / 2), pageY = m_Scale * static_cast<float>(h / 2);
    switch (code) {
    case TRACK_SCROLL_LINE_BACK:
        horizontal ? cx -= lineX : cy += lineY;
        break;
    case TRACK_SCROLL_LINE_AHEAD:
        horizontal ? cx += lineX : cy -= lineY;
        break;
    case TRACK_SCROLL_PAGE_BACK:
        horizontal ? cx -= pageX : cy += pageY;
        break;
    case TRACK_SCROLL_PAGE_AHEAD:
        horizontal ? cx += pageX : cy -= pageY;
        break;
    case TRACK_SCROLL_THUMB:
        // This is the inverse of the position mapping: with extent 0..1000 and w = 500, position
        // 250 puts the centre at 500. Vertically, position 0 gives maxY.
        if (horizontal && w > 0)
            cx = m_Track.m_MinX + (m_Track.m_MaxX - m_Track.m_MinX) * trackPosition / w;
        else if (!horizontal && h > 0)
            cy = m_Track.m_MaxY - (m_Track.m_MaxY - m_Track.m_MinY) * trackPosition / h;
        break;
    default:
        return false;
    }
    // An unchanged centre returns false, so the caller skips the redraw.
    if (cx == m_Track.m_ViewCenterX && cy == m_Track.m_ViewCenterY)
        return false;
    m_Track.SetViewCenterXY(cx, cy);
    return true;
}

int CTrackEditing::HorizontalPosition() const
{
    return HorizontalScrollPosition(m_Track.m_ViewCenterX, m_Track.m_MinX, m_Track.m_MaxX, m_Area.Width());
}

int CTrackEditing::VerticalPosition() const
{
    return VerticalScrollPosition(m_Track.m_ViewCenterY, m_Track.m_MinY, m_Track.m_MaxY, m_Area.Height());
}

// ---- undo ----

void CTrackEditing::Snapshot(CTrackPointSnapshot& slot) const
{
    // A snapshot holds the view, the scale, a copy of the points and the selection state. Segments
    // are not stored; PopUndo refits them to the restored points.
    slot.centerX = m_Track.m_ViewCenterX;
    slot.centerY = m_Track.m_ViewCenterY;
    slot.scale = m_Scale;
    slot.points.assign(m_Track.m_Points, m_Track.m_Points + m_Track.m_NumPoints);
    slot.selectedCount = m_Track.m_NumSelected;
    slot.currentPoint = m_Track.m_CurrentPoint;
}

void CTrackEditing::PushUndo()
{
    // With N = kTrackUndoSlots: once the count reaches N, the swaps rotate the array left by one.
    // The oldest snapshot then lands in slot N - 1, where the next push overwrites it, so at most
    // N - 1 steps are kept.
    Snapshot(m_Undo[m_UndoCount]);
    ++m_UndoCount;
    if (m_UndoCount == kTrackUndoSlots) {
        // The oldest snapshot is dropped; the rest move down whole.
        for (int i = 1; i < kTrackUndoSlots; ++i)
            std::swap(m_Undo[i - 1], m_Undo[i]);
        m_UndoCount = kTrackUndoSlots - 1;
    }
    m_bChanged = true;
}

bool CTrackEditing::PopUndo()
{
    // With no snapshot left, nothing changes and the result is false.
    if (m_UndoCount <= 0)
        return false;
    --m_UndoCount;
    const CTrackPointSnapshot& slot = m_Undo[m_UndoCount];
    m_Track.SetViewCenterXY(slot.centerX, slot.centerY);
    m_Scale = slot.scale;
    ApplyScale();
    // The restored count can be lower than segment indices now point at, which is why
    // FitSegmentsToPoints runs below.
    m_Track.m_NumPoints = static_cast<int>(slot.points.size());
    std::copy(slot.points.begin(), slot.points.end(), m_Track.m_Points);
    m_Track.m_NumSelected = slot.selectedCount;
    m_Track.m_CurrentPoint = slot.currentPoint;
    // m_Current follows the restore only when exactly one point is selected.
    const int single = m_Track.SingleSelectedPoint();
    if (single >= 0)
        m_Current = single;
    FitSegmentsToPoints();
    m_bChanged = true;
    return true;
}

// ---- points ----

void CTrackEditing::SnapToGrid(float* xy) const
{
    // Coordinates pass through unchanged unless snapping is on.
    if (!m_bSnapToGrid)
        return;
    xy[0] = SnapCoordinate(xy[0], m_GridSize);
    xy[1] = SnapCoordinate(xy[1], m_GridSize);
}

// index must be in 0..count, and for an insert the caller must already have shifted the points
// from index up. At the limit, nothing is added, the selection is cleared and the result is false.
// Otherwise the new point is selected alone and becomes current.
bool CTrackEditing::AddPoint(const float* position, int index)
{
    const int count = m_Track.m_NumPoints;
    FAIL_IF(index < 0 || index > count);
    if (count >= kTrackEditMaxPoints) {
        m_Track.ClearSelection();
        return false;
    }
    CControlPoint point;
    float at[2] = {position[0], position[1]};
    SnapToGrid(at);
    point.x = at[0];
    point.y = at[1];
    point.z = 0.0f;
    // A new point faces away from its predecessor; on top of it, it takes the predecessor's direction.
    point.dx = 1.0f;
    point.dy = 0.0f;
    // The predecessor's direction is copied first, so when UnitVectorBetween fails on coincident
    // points the new point keeps it.
    if (count > 0 && index > 0) {
        const CControlPoint& previous = m_Track.m_Points[index - 1];
        point.dx = previous.dx;
        point.dy = previous.dy;
        UnitVectorBetween(previous.x, previous.y, point.x, point.y, &point.dx, &point.dy);
    } else if (count > 0 && index == 0) {
        // First of an existing track: towards the point that was first.
        const CControlPoint& next = m_Track.m_Points[1];
        UnitVectorBetween(point.x, point.y, next.x, next.y, &point.dx, &point.dy);
    }
    point.dz = 0.0f;
    point.scaleForward = point.scaleReverse = 0.0f;
    // A new point starts with zero curvature scales and the track's width.
    point.width = m_Track.m_Width;
    m_Track.m_Points[index] = point;
    ++m_Track.m_NumPoints;
    m_Track.ClearSelection();
    m_Track.SelectPoint(index);
    m_Current = index;
    m_ClickCount = 0;
    return true;
}

void CTrackEditing::ShiftPointsUp(int from)
{
    // Moves points from..count-1 up one slot to free slot `from` for AddPoint. At the limit it
    // does nothing, and AddPoint then refuses the point.
    if (m_Track.m_NumPoints >= kTrackEditMaxPoints)
        return;
    for (int i = m_Track.m_NumPoints; i > from; --i)
        m_Track.m_Points[i] = m_Track.m_Points[i - 1];
}

CTrackEditing::DeleteResult CTrackEditing::DeleteSelected()
{
    // The delete is refused when nothing is selected, or when fewer than kTrackMinPoints would
    // remain. Otherwise an undo snapshot is taken and the kept points are compacted in order.
    if (m_Track.m_NumSelected <= 0)
        return DELETE_NOTHING_SELECTED;
    const int count = m_Track.m_NumPoints;
    int selected = 0;
    // The count comes from the points' own flags, not from m_NumSelected.
    for (int i = 0; i < count; ++i)
        selected += m_Track.m_Points[i].selected ? 1 : 0;
    if (count - selected < kTrackMinPoints)
        return DELETE_TOO_FEW_LEFT;
    PushUndo();
    // removedBefore[k]: selected points below index k, so that a kept point k moves to k - removedBefore[k].
    std::vector<int> removedBefore(static_cast<size_t>(count) + 1, 0);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        // Five points with 1 and 3 selected give removedBefore = {0, 0, 1, 1, 2, 2}, so a segment
        // 2..5 becomes 1..3, where 3 is the new count.
        removedBefore[i + 1] = removedBefore[i] + (m_Track.m_Points[i].selected ? 1 : 0);
        if (!m_Track.m_Points[i].selected)
            m_Track.m_Points[kept++] = m_Track.m_Points[i];
    }
    m_Track.m_NumPoints = kept;
    for (CTrackSegment& segment : m_Track.m_Segments) {
        // Indices are clamped to 0..count first, so they stay inside removedBefore.
        const int first = std::min(std::max(segment.first, 0), count);
        const int last = std::min(std::max(segment.last, 0), count);
        const int newFirst = first - removedBefore[first];
        const int newLast = last - removedBefore[last];
        if (newFirst != segment.first || newLast != segment.last)
            m_bSegmentsChanged = true;
        segment.first = newFirst;
        segment.last = newLast;
    }
    m_Track.ClearSelection();
    m_Current = 0;
    m_bChanged = true;
    m_Track.BuildDivisions();
    return DELETE_DONE;
}

void CTrackEditing::FitSegmentsToPoints()
{
    const int count = m_Track.m_NumPoints;
    for (CTrackSegment& segment : m_Track.m_Segments) {
        // Segment bounds are clamped to 0..count, and any change raises m_bSegmentsChanged.
        const int first = std::min(std::max(segment.first, 0), count);
        const int last = std::min(std::max(segment.last, 0), count);
        if (first != segment.first || last != segment.last)
            m_bSegmentsChanged = true;
        segment.first = first;
        segment.last = last;
    }
}

void CTrackEditing::SetMode(int mode)
{
    // Any mode change drops a pending zoom band. Start/finish and reorder both clear the
    // selection, and reorder also turns point numbers on and restarts the numbering.
    m_RubberBand = false;
    m_Mode = mode;
    if (mode == TRACK_MODE_START_FINISH)
        m_Track.ClearSelection();
    if (mode == TRACK_MODE_REORDER) {
        m_Track.m_ShowPointNumbers = 1;
        m_ReorderNext = -1;
        m_Track.ClearSelection();
        m_ClickCount = 0;
    }
}

// ---- presses ----

CTrackEditing::PressResult CTrackEditing::PressAdd(const float* position)
{
    // m_bClickBusy stays set until Release, so repeated presses before the button comes up are
    // ignored.
    if (m_bClickBusy)
        return PRESS_IGNORED;
    m_ReorderNext = -1;
    PushUndo();
    m_bClickBusy = true;
    const bool added = AddPoint(position, m_Track.m_NumPoints);
    m_ClickCount = 1;
    m_Track.BuildDivisions();
    return added ? PRESS_DONE : PRESS_AT_LIMIT;
}

CTrackEditing::PressResult CTrackEditing::PressInsert(const int* pixel, const float* position)
{
    if (m_bClickBusy)
        return PRESS_IGNORED;
    m_ReorderNext = -1;
    m_bClickBusy = true;
    PushUndo();
    const int count = m_Track.m_NumPoints;
    int index = count;
    if (count > 1) {
        // The nearest span is found in screen pixels and includes the closing span from the last
        // point to the first; the new point goes right after it. With one point or none, it is
        // appended instead.
        float best = kInsertSearchStart;
        int span = -1;
        for (int i = 0; i < count; ++i) {
            const CControlPoint& a = m_Track.m_Points[i];
            const CControlPoint& b = m_Track.m_Points[(i + 1) % count];
            const float d = DistanceToSegment(pixel[0], pixel[1], a.pixelX, a.pixelY, b.pixelX, b.pixelY);
            if (d < best) {
                best = d;
                span = i;
            }
        }
        index = span + 1;
        ShiftPointsUp(index);
    }
    const bool added = AddPoint(position, index);
    m_Track.BuildDivisions();
    // Each insert returns to edit mode. With m_ClickCount at 1, a next press on the new point
    // counts as its second click and can arm a drag at once.
    m_Mode = TRACK_MODE_EDIT;
    m_ClickCount = 1;
    return added ? PRESS_DONE : PRESS_AT_LIMIT;
}

void CTrackEditing::PressReorder(const int* pixel)
{
    // A miss resets only the click count. The first hit picks the start, so the point after it is
    // numbered next. From then on, each hit swaps the clicked point into that slot: a start at 3
    // sets next to 4, and clicking point 7 swaps 7 with 4 and moves next to 5.
    const int hit = m_Track.HitTestPoint(pixel);
    if (hit < 0) {
        m_ClickCount = 0;
        return;
    }
    if (m_ReorderNext < 0) {
        m_ReorderNext = hit + 1;
    } else {
        PushUndo();
        std::swap(m_Track.m_Points[hit], m_Track.m_Points[m_ReorderNext]);
        ++m_ReorderNext;
        m_Track.BuildDivisions();
    }
    // A start at the last point leaves nothing to number.
    if (m_ReorderNext >= m_Track.m_NumPoints) {
        m_Mode = TRACK_MODE_EDIT;
        m_ReorderNext = -1;
    }
    m_ClickCount = 0;
}

void CTrackEditing::PressStartFinish(const float* position)
{
    m_ReorderNext = -1;
    // Without divisions the start is cleared. Otherwise the nearest division becomes the start, at
    // its (x1, y1). Either way the mode goes back to edit.
    if (m_Track.m_NumDivisions <= 0) {
        m_Track.m_StartDivision = -1;
    } else {
        const int division = m_Track.FindNearestDivision(position);
        m_Track.m_StartDivision = division;
        m_Track.m_StartX = m_Track.m_Divisions[division].x1;
        m_Track.m_StartY = m_Track.m_Divisions[division].y1;
    }
    m_Mode = TRACK_MODE_EDIT;
}

void CTrackEditing::PressEdit(const int* pixel, bool ctrl)
{
    m_ReorderNext = -1;
    const int hit = m_Track.HitTestPoint(pixel);
    // A press off every point tests the handles; missing those as well clears the selection and
    // the click count.
    if (hit < 0) {
        m_Handle = m_Track.HitTestHandle(pixel);
        if (m_Handle == 0) {
            m_Track.ClearSelection();
            m_ClickCount = 0;
        }
    } else {
        ++m_ClickCount;
        if (ctrl) {
            m_Track.ToggleSelect(hit);
        } else {
            m_Track.ClearSelection();
            m_Track.SelectPoint(hit);
            // A plain press on a different point restarts the count at 1, so two presses on the
            // same point are needed to arm a drag.
            if (hit != m_Current)
                m_ClickCount = 1;
        }
        const int single = m_Track.SingleSelectedPoint();
        if (single >= 0)
            m_Current = single;
    }
    // Each press outside a drag takes an undo snapshot, even a miss. A drag is armed only on a
    // selected point at its second press: the first press on point 4 selects it (count 1), and the
    // second (count 2) arms a drag from that pixel.
    if (m_DragPoint == -1) {
        PushUndo();
        if (hit >= 0 && m_Track.m_Points[hit].selected && m_ClickCount >= 2) {
            m_PressPixel[0] = pixel[0];
            m_PressPixel[1] = pixel[1];
            m_DragPoint = hit;
        }
    }
}

void CTrackEditing::PressZoom(const int* pixel)
{
    if (!m_RubberBand) {
        m_BandStart[0] = m_BandEnd[0] = pixel[0];
        m_BandStart[1] = m_BandEnd[1] = pixel[1];
        m_RubberBand = true;
    }
    m_ClickCount = 0;
}

void CTrackEditing::PressMove(const int* pixel, const float* position)
{
    m_PanStart[0] = position[0];
    m_PanStart[1] = position[1];
    m_PressPixel[0] = pixel[0];
    m_PressPixel[1] = pixel[1];
    // Here m_DragPoint = 1 only marks a pan in progress for MovePan; it is not a point index.
    m_DragPoint = 1;
}

// ---- moves and the release ----

bool CTrackEditing::MoveEdit(const int* pixel, const float* position)
{
    bool changed = false;
    const int current = m_Track.m_CurrentPoint;
    if ((m_Handle == 1 || m_Handle == 2) && current >= 0 && current < m_Track.m_NumPoints) {
        CControlPoint& point = m_Track.m_Points[current];
        // The handle takes the vector from the point to the mouse, or its opposite for handle 2:
        // point (0, 0) and mouse (30, 40) give scale 50 and direction (0.6, 0.8), or (-0.6, -0.8)
        // for handle 2.
        float vx = position[0] - point.x, vy = position[1] - point.y;
        if (m_Handle == 2) {
            vx = -vx;
            vy = -vy;
        }
        float length = std::sqrt(vx * vx + vy * vy);
        // Longer pulls are clamped to kTrackMaxCurvatureScale, and the direction is kept.
        if (length > kTrackMaxCurvatureScale) {
            vx *= kTrackMaxCurvatureScale / length;
            vy *= kTrackMaxCurvatureScale / length;
            length = kTrackMaxCurvatureScale;
        }
        (m_Handle == 1 ? point.scaleForward : point.scaleReverse) = length;
        // A handle dropped on its point keeps the point's direction.
        UnitVectorBetween(0.0f, 0.0f, vx, vy, &point.dx, &point.dy);
        m_Track.BuildDivisions();
        changed = true;
    }
    const bool dragging = m_DragPoint >= 0 && m_DragPoint < m_Track.m_NumPoints;
    // Nothing moves while the mouse is still on the press pixel. Otherwise all selected points
    // shift by one offset: grabbed at (100, 50) with the mouse at (110, 45) gives dx = -10 and dy
    // = 5, so each moves by +10 in x and -5 in y, and the grabbed point lands on the mouse before
    // snapping.
    if (dragging && (pixel[0] != m_PressPixel[0] || pixel[1] != m_PressPixel[1])) {
        const CControlPoint& grabbed = m_Track.m_Points[m_DragPoint];
        const float dx = grabbed.x - position[0], dy = grabbed.y - position[1];
        for (int i = 0; i < m_Track.m_NumPoints; ++i) {
            CControlPoint& point = m_Track.m_Points[i];
            if (!point.selected)
                continue;
            float at[2] = {point.x - dx, point.y - dy};
            SnapToGrid(at);
            point.x = at[0];
            point.y = at[1];
        }
        m_Track.BuildDivisions();
        changed = true;
    }
    return changed;
}

bool CTrackEditing::MovePan(const int* pixel, const float* position)
{
    // The centre moves by the difference between the track spot pressed and the spot now under the
    // mouse, which pulls the pressed spot back under the cursor. Moves with no pan in progress, or
    // without leaving the press pixel, return false.
    if (m_DragPoint == -1 || (pixel[0] == m_PressPixel[0] && pixel[1] == m_PressPixel[1]))
        return false;
    m_Track.SetViewCenterXY(m_Track.m_ViewCenterX + m_PanStart[0] - position[0],
                            m_Track.m_ViewCenterY + m_PanStart[1] - position[1]);
    return true;
}

bool CTrackEditing::MoveZoom(const int* pixel)
{
    // True only while a band is active and its corner has moved.
    if (!m_RubberBand || (pixel[0] == m_BandEnd[0] && pixel[1] == m_BandEnd[1]))
        return false;
    m_BandEnd[0] = pixel[0];
    m_BandEnd[1] = pixel[1];
    return true;
}

bool CTrackEditing::Release(const int* pixel, bool ctrl)
{
    // The busy flag clears in every mode. Edit ends handle and point drags, and move ends the pan,
    // both returning false. Zoom fits the band from its start to the release pixel; if that is
    // refused it steps in, or out with Ctrl; either way it returns true.
    m_bClickBusy = false;
    switch (m_Mode) {
    case TRACK_MODE_EDIT:
        m_Handle = 0;
        m_DragPoint = -1;
        return false;
    case TRACK_MODE_MOVE:
        m_DragPoint = -1;
        return false;
    case TRACK_MODE_ZOOM: {
        if (!m_RubberBand)
            return false;
        m_RubberBand = false;
        if (ZoomToRect(m_BandStart, pixel))
            return true;
        ctrl ? ZoomOut() : ZoomIn();
        return true;
    }
    default:
        return false;
    }
}

// ---- the single selected point ----

void CTrackEditing::AfterDirectionChange() { m_Track.BuildDivisions(); }

void CTrackEditing::SetCurvature(bool forward, float scale)
{
    // Curvature, direction and flip changes act only on the point SelectedPoint gives, and rebuild
    // the divisions afterwards.
    const int i = SelectedPoint();
    if (i < 0)
        return;
    (forward ? m_Track.m_Points[i].scaleForward : m_Track.m_Points[i].scaleReverse) = scale;
    m_Track.BuildDivisions();
}

void CTrackEditing::SetDirectionAngle(float degrees)
{
    const int i = SelectedPoint();
    if (i < 0)
        return;
    DirectionFromCompass(degrees, &m_Track.m_Points[i].dx, &m_Track.m_Points[i].dy);
    AfterDirectionChange();
}

void CTrackEditing::SetDirectionFrom(int point, float ax, float ay, float bx, float by)
{
    // Two points at one place give no direction: the point keeps its own.
    UnitVectorBetween(ax, ay, bx, by, &m_Track.m_Points[point].dx, &m_Track.m_Points[point].dy);
    AfterDirectionChange();
}

void CTrackEditing::MatchForward()
{
    // Points the selected point at its successor, wrapping from the last point to point 0.
    const int i = SelectedPoint();
    if (i < 0)
        return;
    const int count = m_Track.m_NumPoints;
    const CControlPoint& a = m_Track.m_Points[i];
    const CControlPoint& b = m_Track.m_Points[(i + 1) % count];
    SetDirectionFrom(i, a.x, a.y, b.x, b.y);
}

void CTrackEditing::MatchReverse()
{
    // Takes the direction from the predecessor to the selected point, wrapping from point 0 to the
    // last.
    const int i = SelectedPoint();
    if (i < 0)
        return;
    const int count = m_Track.m_NumPoints;
    const CControlPoint& a = m_Track.m_Points[(i + count - 1) % count];
    const CControlPoint& b = m_Track.m_Points[i];
    SetDirectionFrom(i, a.x, a.y, b.x, b.y);
}

void CTrackEditing::Flip()
{
    const int i = SelectedPoint();
    if (i < 0)
        return;
    CControlPoint& point = m_Track.m_Points[i];
    // Reversing the direction turns the forward handle into the reverse one, so the two scales
    // swap to keep each handle's length on the same side of the point.
    point.dx = -point.dx;
    point.dy = -point.dy;
    std::swap(point.scaleForward, point.scaleReverse);
    AfterDirectionChange();
}

// ---- the track as a whole ----

void CTrackEditing::New()
{
    PushUndo();
    m_Track.Reset();
    // After the reset the undo history is emptied, the segments are dropped and the start line is
    // cleared.
    m_UndoCount = 0;
    m_Track.m_NumSegments = 0;
    m_bSegmentsChanged = true;
    m_bChanged = true;
    m_Track.m_StartDivision = -1;
    m_Current = 0;
}

void CTrackEditing::AfterOpen()
{
    // The view is fitted to the opened track, then the undo history, segments and selection are
    // all reset.
    FullView();
    m_Scale = m_Track.GetScale();
    m_UndoCount = 0;
    m_bChanged = true;
    m_Track.m_NumSegments = 0;
    m_bSegmentsChanged = true;
    m_Track.ClearSelection();
    m_Current = 0;
}

bool CTrackEditing::EnsureStartLine()
{
    // Runs only while no start is set. The start goes halfway to the first division whose span is
    // 1: if that is division 10, the start is 5. With no such division it uses half the division
    // count, and with no divisions it sets 0 without coordinates.
    if (m_Track.m_StartDivision != -1)
        return false;
    int first = m_Track.m_NumDivisions;
    for (int i = 0; i < m_Track.m_NumDivisions; ++i) {
        if (m_Track.m_Divisions[i].span == 1) {
            first = i;
            break;
        }
    }
    m_Track.m_StartDivision = first / 2;
    if (m_Track.m_StartDivision < m_Track.m_NumDivisions) {
        m_Track.m_StartX = m_Track.m_Divisions[m_Track.m_StartDivision].x1;
        m_Track.m_StartY = m_Track.m_Divisions[m_Track.m_StartDivision].y1;
    }
    return true;
}
