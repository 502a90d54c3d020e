// CTrack: the closed circuit of a document. Control points joined by cubic Hermite spans are turned into
// a chain of divisions every 20 ft, each with both road edges, its direction, width and distance; the
// track also holds colour segments, the start point and division, a name and a description, and reads
// and writes its text form (TrackFile.cpp). Lengths in feet; x east, y north, z height.
#pragma once

#include "CString.h"
#include "Corners.h"
#include "shell/ErrorCode.h"
#include "Matrix.h"
#include "PointSizeRect.h"
#include "TrackDrawObjects.h"
#include "Types.h"

#include <cstdio>
#include <string>

// One control point of the spline.
struct CControlPoint {
    float x = 0, y = 0, z = 0;     // position (ft)
    float dx = 0, dy = 0, dz = 0;  // unit direction in the plane; slope term of the height curve
    float scaleForward = 0;        // tangent length leaving the point (ft)
    float scaleReverse = 0;        // tangent length arriving at the point (ft)
    int selected = 0;              // 1 when selected in the editor
    int pixelX = 0, pixelY = 0;    // last drawn position (pixels)
    float width = 0;               // road width at the point (ft)
    float spanLength = 0;          // length of the span that starts here (computed)
};

// One division: the first edge point lies on the control-point curve, the second `width` to its left.
struct CTrackDivision {
    float x1 = 0, y1 = 0, z1 = 0;
    float x2 = 0, y2 = 0, z2 = 0;
    float dirX = 0, dirY = 0, dirZ = 0;  // unit vector from the previous division's first edge point
    float width = 0;
    float distance = 0;  // along the first edge from division 0 (ft)
    int span = 0;        // the control point whose span holds the division
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
};

// A colour segment covers spans `first` up to but excluding `last`; the last one in use covers every
// span from its `first` on.
struct CTrackSegment {
    int first = 0;
    int last = 0;
    COLORREF color = 0;
};

// One spline sample.
struct CTrackSample {
    float x, y, z, width;
    int span;
};

// Bounding box of the divisions and the length of the first edge over the loop (ft).
struct CTrackExtent {
    float minX, minY, maxX, maxY;
    float length;
};

struct CTrackPixel {
    int x = 0, y = 0;
};

// A point of the car's outline relative to its centre of gravity (ft, x forward, y to the left).
struct CTrackCarPoint {
    float x = 0, y = 0;
};

class CSuspension;

const int kTrackMaxPoints = 1000;
// The fewest control points a race line can be built on (a closed loop needs three).
const int kTrackMinPoints = 3;
const int kTrackMaxDivisions = 2641;  // a loop of at most 52,820 ft at 20 ft spacing
const int kTrackMaxSamples = 40040;
const int kTrackMaxSegments = 30;
const int kTrackNameSize = 40;          // 39 characters and the terminator
const int kTrackDescriptionSize = 200;  // 199 characters and the terminator
const int kTrackSamplesPerSpan = 40;
const float kTrackDivisionSpacing = 20.0f;
const int kTrackCarOutlinePoints = 6;
// Half the side of a control point's or handle end's square, and how near a click must come (pixels).
const int kTrackPointRadius = 4;
// Points of one filled polygon of the surface; a longer span is drawn as several.
const int kTrackMaxPolygonPoints = 2000;
const float kTrackMinScale = 0.1f;  // ft per pixel
const float kTrackMaxScale = 100.0f;
// A run is driven in single-precision feet: far from the origin a step of the car is more than the floats
// resolve. A track whose middle lies farther out than this along an axis is run moved towards the origin
// by whole multiples of it (ft), a power of two, so that the move itself rounds nothing away.
const float kTrackRunGrain = 4096.0f;

// The move along one axis that brings a track whose bounding box has its middle at `centre` near the
// origin: 0 within kTrackRunGrain of it, else the multiple of kTrackRunGrain nearest the middle.
float TrackRunShift(float centre);

// Flags of CTrack::Draw.
const int kDrawOutlineOnly = 0x01;
const int kDrawNoStartLine = 0x04;
const int kDrawNoControlPoints = 0x08;
const int kDrawPointNumbers = 0x10;
const int kDrawNoBackground = 0x20;

// Surface colour of a span that no segment colours.
const COLORREF kTrackSurfaceColor = RGB(40, 40, 50);

// Pixel positions of the grid lines along one axis: the origin first, then origin - d, origin - 2d, ...
// while right of (below) `low`, then origin + d, ... while left of `high`. Returns the count (at most
// maxLines). A spacing below one pixel is drawn as one pixel; one that is not a number gives the origin
// only.
int TrackGridLines(int origin, float spacing, int low, int high, int* out, int maxLines);

class CTrack {
public:
    CTrack();
    // Copies the file block (version to start division), the control points, the segments and the
    // divisions; not the view, the path, the length, the selection, the grid or the offsets.
    CTrack& operator=(const CTrack& other);
    CTrack(const CTrack&) = delete;

    void Reset();
    // BuildDivisions, FindStartDivision, CenterView: after a file is read.
    void Refresh();

    // Rebuilds the divisions from the control points; nothing with fewer than 2 points. A loop longer
    // than the division array holds leaves the track without divisions and returns false.
    bool BuildDivisions();
    // Fills `samples` (kTrackMaxSamples) from the control points, sets each point's span length and
    // m_NumSamples; returns the last span's length.
    float SampleSpline(CControlPoint* points, CTrackSample* samples);
    static void SplinePoint(const CControlPoint* points, int numPoints, int index, float t, CTrackSample& out);
    // The same on any array of points and samples: returns the last span's length and the sample count.
    static float SampleControlPoints(CControlPoint* points, int numPoints, CTrackSample* samples, int* numSamples);
    // The walk of `spacing` along the samples into `divisions` (kTrackMaxDivisions); returns the division
    // count, or -1 as soon as the array would overflow.
    static int DivideIntoDivisions(const CTrackSample* samples, int numSamples, CTrackDivision* divisions,
                                   float spacing, CTrackExtent* extent);
    // The walk of `spacing` along m_NumSamples samples into `divisions` (kTrackMaxDivisions); sets
    // m_Length and the bounding box. Returns the division count, or -1 when the array would overflow.
    int DivideSamples(const CTrackSample* samples, CTrackDivision* divisions, float spacing);
    // Mean length of the two edges over the closed loop; 0 without divisions.
    float CalcLength() const;

    void FindStartDivision();
    // The division whose first edge point is nearest `point` (x, y) within 316 ft; 0 when none is.
    int FindNearestDivision(const float* point) const;

    void SelectPoint(int i);
    void DeselectPoint(int i);
    void ToggleSelect(int i);
    void ClearSelection();
    // Width of the current point, then BuildDivisions; -1 without a current point.
    int SetSelectedWidth(float width);

    // The name and description are kept as their lines in the track form hold them (TextLine), cut to fit.
    void SetName(const CString& name);
    void SetDescription(const CString& description);
    // A text as its line in the track form holds it: up to its first line feed, without carriage returns.
    static std::string TextLine(const char* text);
    void SetGrid(float size, BOOL show, BOOL snap);
    void SetFillTrack(BOOL fill) { m_FillTrack = fill ? 1 : 0; }
    void SetFileLength(float length) { m_LengthInFile = length; }
    // The ground is flat, whatever heights the control points hold: a run drives on it.
    float GetGroundHeight(const CVector3&) const { return 0.0f; }

    // View centre and home centre = the middle of the bounding box.
    void CenterView();

    // Moves a track whose middle lies far from the origin near it (TrackRunShift on both axes): the
    // control points and the start point, then the divisions rebuilt from them; the shift is added to
    // m_OriginX/Y. False, with nothing touched, for a track near the origin already.
    bool MoveNearOrigin();

    // The view mapping (TrackView.cpp): a uniform scale in ft per pixel around the view centre, y up.
    void SetViewRect(const CRect& r);
    // Track point (x, y) to pixels of the drawing surface, shifted by the screen offsets.
    void WorldToScreen(const float* p, int* out) const;
    // The same shifted by the view rectangle's left and top instead.
    void WorldToRectPixel(const float* p, int* out) const;
    // A position in the coordinates of the window that holds the view rectangle to a track point.
    void ScreenToWorld(const int* px, float* out) const;
    // The scale that shows the whole bounding box with 5 % to spare, within 0.1 to 100 ft per pixel.
    float GetFitScale() const;
    // A scale that is not a positive number is refused (the old one stays).
    void SetScale(float scale);
    float GetScale() const { return m_Scale; }
    void SetViewCenter(const float* xy) { SetViewCenterXY(xy[0], xy[1]); }
    void SetViewCenterXY(float x, float y);
    void GetViewCenter(float* out) const;
    void MapBoundsToScreen();
    // Both edge pixels of every division; returns the division count.
    int MapDivisionsToScreen();
    // Every control point's pixel position and, with exactly one point selected, its handles' ends.
    void MapControlPointsToScreen();
    // The one selected point, or -1 unless exactly one is selected.
    int SingleSelectedPoint() const;
    // Where the handle lines of point i start, and (stored in m_HandlePixel1/2) where they end.
    void MapHandlesToScreen(int i, CTrackPixel* start1, CTrackPixel* start2);

    // Hit tests on the pixels of the last drawing (TrackView.cpp).
    // The first control point within kTrackPointRadius pixels in x and y, else -1.
    int HitTestPoint(const int* px) const;
    // With exactly one point selected: 1 on the forward handle's end, 2 on the reverse one's, else 0.
    int HitTestHandle(const int* px) const;
    // The division whose piece of road (up to the next division) holds the pixel, else -1.
    int HitTestDivision(const int* px) const;

    // The surface (TrackShapes.cpp): the colour of span k, and the polygon of divisions first .. last - 1
    // closed by division `last` (wrapping to 0); returns its point count.
    COLORREF SpanColor(int span) const;
    int SpanPolygon(int first, int last, CTrackPixel* out) const;
    // The car (TrackShapes.cpp): its outline from the wheels' attachment points (ft, x forward, y to the
    // left) and tire diameters (in), in corner order; or from a suspension after its InitRun.
    void UpdateCarOutline(const CVector3* wheelPoints, const float* tireDiameters);
    void UpdateCarOutline(const CSuspension& suspension);
    // A point of the car's body (ft, x forward, y left) turned by the heading (rad), moved to (x, y)
    // and mapped to pixels.
    void CarPointToScreen(float bodyX, float bodyY, float x, float y, float heading, int* out) const;
    // The ends of wheel `corner`'s line at steer angle `steer` (rad) about its attachment point.
    void WheelToScreen(int corner, const CVector3& wheelPoint, float x, float y, float heading, float steer,
                       CTrackPixel* out) const;

#ifdef _WIN32
    // Drawing into a device context (TrackDraw_win.cpp); each selects back the pen and brush it found.
    // `printing` is the device context's printing state: a printed track has no background.
    void Draw(int flags, HDC dc, BOOL printing = FALSE);
    void DrawSurface(HDC dc);
    void DrawStripedOutline(HDC dc);
    void DrawPlainOutline(HDC dc);
    // The progress dialog's quick view, on the division pixels of the last MapDivisionsToScreen.
    void DrawOutline(HDC dc, const float* car);
    void DrawControlPoints(HDC dc);
    void DrawPointNumbers(HDC dc);
    void DrawGrid(HDC dc);
    // The car at a position (z unused) and heading (rad); the wheels at their steer angles (rad) about
    // their attachment points (ft, corner order) when the scale is below 1 ft per pixel.
    void DrawCar(HDC dc, CVector3 position, float heading, float steerLF, float steerRF, float steerLR, float steerRR,
                 const CVector3* wheelPoints);
#endif

    // The track text form (TrackFile.cpp). Write throws 80; it writes each float with six decimals, or
    // with more where six would not read back as the same float: a track reads back as it was written.
    // Read throws 81 (83 for a value out of range,
    // 114 for one or two control points) and then leaves the track as it was except m_Version, which
    // records the version line it met.
    void Write(FILE* f);
    void Read(FILE* f);
    // The file routines show nothing: each returns its failure's code, 0 on success, for the caller to
    // show (ShowIfFailed).
    // Open, read, close, Refresh.
    ErrorCode ReadFile(const CString& path);
    // Writes a temporary file beside the path and puts it in place when complete. A track that ReadFile
    // would refuse is not written: 114 (CheckTrackData), and no file is made or replaced.
    ErrorCode WriteFile(const CString& path);
    // 0 when the reader would take the track back from what Write writes, else 114 (error in track data).
    ErrorCode CheckTrackData() const;
    // The file dialogs (Windows only, TrackFile_win.cpp): the reader's or writer's code, 0 also on
    // Cancel; both keep the chosen path in m_FilePath.
    ErrorCode OpenFile();
    ErrorCode SaveFileAs();
    // The Open or Save As dialog alone: true with the chosen path when the user confirms.
    static bool RunFileDialog(bool open, CString& path);
    // What follows either dialog: `confirmed` is FALSE when the user cancelled (0 is returned).
    ErrorCode OpenChosenFile(BOOL confirmed, const CString& path);
    ErrorCode SaveChosenFile(BOOL confirmed, const CString& path);
    // The dialogs start in the start-up directory + "\TrackFiles (.TK)"; the application sets it.
    static void SetStartupDirectory(const CString& directory);
    static CString GetTrackFolder();
    // The dialogs' filter with its parts separated by NULs and ended by two.
    static std::string GetDialogFilter();

    // Called after every rebuild of the divisions, so that the active document's race line is marked
    // for recalculation; the application installs it.
    typedef void (*DivisionsRebuiltHook)();
    static void SetDivisionsRebuiltHook(DivisionsRebuiltHook hook);

    CTrackDrawObjects m_DrawObjects;
    CRect m_ClientRect;  // (0, 0, width, height) of the drawing

    CString m_FilePath;
    int m_Version;
    char m_TrackName[kTrackNameSize];
    char m_Description[kTrackDescriptionSize];
    int m_NumPoints;
    float m_MinX, m_MinY, m_MaxX, m_MaxY;
    float m_Width;
    float m_LengthInFile;
    float m_StartX, m_StartY;
    int m_StartDivision;
    // Where this track's (0, 0) lies in the plane it was drawn in (ft): (0, 0) but for a run's copy of a
    // track far from the origin (MoveNearOrigin). Copied by assignment.
    float m_OriginX, m_OriginY;

    CRect m_ViewRect;
    int m_ViewWidth, m_ViewHeight;
    CTrackPixel m_MaxPixel, m_MinPixel;  // the bounding box's corners at the end of the last Draw
    float m_ViewCenterX, m_ViewCenterY;
    float m_Scale;  // ft per pixel
    float m_HomeCenterX, m_HomeCenterY;

    CTrackDivision m_Divisions[kTrackMaxDivisions];
    int m_NumDivisions;
    float m_Length;
    CControlPoint m_Points[kTrackMaxPoints];
    int m_NumSamples;
    int m_NumSelected;
    int m_CurrentPoint;
    CTrackPixel m_HandlePixel1, m_HandlePixel2;
    float m_GridSize;
    BYTE m_ShowGrid, m_SnapToGrid, m_FillTrack;
    BYTE m_ShowPointNumbers;  // the editor numbers the control points
    BYTE m_EditorFlag;
    CTrackSegment m_Segments[kTrackMaxSegments];
    int m_NumSegments;
    BYTE m_ColorSegments;
    CTrackCarPoint m_CarOutline[kTrackCarOutlinePoints];
    float m_WheelHalfLength[NUM_CORNERS];  // ft
    int m_ScreenOffsetX, m_ScreenOffsetY;

private:
    static void NotifyDivisionsRebuilt();
    void CheckPointIndex(int i) const;
    int NearestDivision(float x, float y) const;
};
