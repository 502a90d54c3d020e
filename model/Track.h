// CTrack: the closed circuit of a document. Control points joined by cubic Hermite spans are turned into
// a chain of divisions every 20 ft, each with both road edges, its direction, width and distance; the
// track also holds colour segments, the start point and division, a name and a description, and reads
// and writes its text form (TrackFile.cpp). Lengths in feet; x east, y north, z height.
#pragma once

#include "CString.h"
#include "ErrorCode.h"
#include "Matrix.h"
#include "Types.h"

#include <cstdio>
#include <string>

// One control point of the spline.
struct CControlPoint {
    float x = 0, y = 0, z = 0;       // position (ft)
    float dx = 0, dy = 0, dz = 0;    // unit direction in the plane; slope term of the height curve
    float scaleForward = 0;          // tangent length leaving the point (ft)
    float scaleReverse = 0;          // tangent length arriving at the point (ft)
    int selected = 0;                // 1 when selected in the editor
    int pixelX = 0, pixelY = 0;      // last drawn position (pixels)
    float width = 0;                 // road width at the point (ft)
    float spanLength = 0;            // length of the span that starts here (computed)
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

const int kTrackMaxPoints = 1000;
const int kTrackMaxDivisions = 2641;  // a loop of at most 52,820 ft at 20 ft spacing
const int kTrackMaxSamples = 40040;
const int kTrackMaxSegments = 30;
const int kTrackNameSize = 40;          // 39 characters and the terminator
const int kTrackDescriptionSize = 200;  // 199 characters and the terminator
const int kTrackSamplesPerSpan = 40;
const float kTrackDivisionSpacing = 20.0f;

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

    void SetName(const CString& name);
    void SetDescription(const CString& description);
    void SetGrid(float size, BOOL show, BOOL snap);
    void SetFillTrack(BOOL fill) { m_FillTrack = fill ? 1 : 0; }
    void SetFileLength(float length) { m_LengthInFile = length; }
    // The ground is flat.
    float GetGroundHeight(const CVector3&) const { return 0.0f; }

    // View centre and home centre = the middle of the bounding box.
    void CenterView();

    // The track text form (TrackFile.cpp). Write throws 80; Read throws 81 and then leaves the track as
    // it was except m_Version, which records the version line it met.
    void Write(FILE* f);
    void Read(FILE* f);
    // Open, read, close, Refresh; shows a failure and returns its code (0 on success).
    ErrorCode ReadFile(const CString& path);
    // Writes a temporary file beside the path and puts it in place when complete; shows a failure and
    // returns FALSE.
    BOOL WriteFile(const CString& path);
    // The file dialogs (Windows only, TrackFile_win.cpp). OpenFile returns FALSE only when reading failed
    // (TRUE also on Cancel); both keep the chosen path in m_FilePath.
    BOOL OpenFile();
    void SaveFileAs();
    // What follows either dialog: `confirmed` is FALSE when the user cancelled.
    BOOL OpenChosenFile(BOOL confirmed, const CString& path);
    void SaveChosenFile(BOOL confirmed, const CString& path);
    // The dialogs start in the start-up directory + "\TrackFiles (.TK)"; the application sets it.
    static void SetStartupDirectory(const CString& directory);
    static CString GetTrackFolder();
    // The dialogs' filter with its parts separated by NULs and ended by two.
    static std::string GetDialogFilter();

    // Called after every rebuild of the divisions, so that the active document's race line is marked
    // for recalculation; the application installs it.
    typedef void (*DivisionsRebuiltHook)();
    static void SetDivisionsRebuiltHook(DivisionsRebuiltHook hook);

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

    // View members used by the track itself; the drawing adds its own.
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
    BYTE m_EditorFlag;
    CTrackSegment m_Segments[kTrackMaxSegments];
    int m_NumSegments;
    BYTE m_ColorSegments;
    int m_ScreenOffsetX, m_ScreenOffsetY;

private:
    static void NotifyDivisionsRebuilt();
    void CheckPointIndex(int i) const;
    int NearestDivision(float x, float y) const;
};
