// The track's state: construction, reset, assignment, selection, the start division and the setters.
#include "Track.h"

#include "shell/Assert.h"

#include <cstring>

namespace {

// Null until SetDivisionsRebuiltHook installs a function; NotifyDivisionsRebuilt calls it only
// when it is set.
CTrack::DivisionsRebuiltHook g_DivisionsRebuiltHook = nullptr;

// Only a point within this squared plane distance (ft^2, about 316 ft) of a division is near it.
const float kNearDivisionSquared = 100000.0f;

// Reset restores the width, the length in the file and the scale from these defaults; only the
// constructor sets the grid size.
const float kDefaultWidth = 60.0f;
const float kDefaultLengthInFile = 0.1f;
const float kDefaultScale = 10.0f;  // ft per pixel
const float kDefaultGridSize = 100.0f;

// Keeps the text up to its first line feed, without carriage returns, cut to size - 1 characters.
// For example, a 50-character name in a 40-byte field keeps 39 characters. strncpy writes no
// terminator when it cuts, so the last byte is set by hand.
void CopyText(char* target, int size, const CString& text)
{
    std::strncpy(target, CTrack::TextLine(text.GetString()).c_str(), size - 1);
    target[size - 1] = '\0';
}

}  // namespace

void CTrack::SetDivisionsRebuiltHook(DivisionsRebuiltHook hook) { g_DivisionsRebuiltHook = hook; }

CTrack::CTrack()
{
    // Reset comes first and clears the selection; the lines after it set the fields Reset leaves
    // alone.
    Reset();
    m_MinX = m_MinY = m_MaxX = m_MaxY = 0.0f;
    m_HomeCenterX = m_HomeCenterY = 0.0f;
    m_Length = 0.0f;
    m_NumSamples = 0;
    m_GridSize = kDefaultGridSize;
    m_ShowGrid = 0;
    m_SnapToGrid = 0;
    m_FillTrack = 1;
    m_ShowPointNumbers = 0;
    m_EditorFlag = 0;
    for (CTrackSegment& segment : m_Segments) {
        segment.first = 0;
        segment.last = 0;
        segment.color = RGB(10, 10, 100);
    }
    m_NumSegments = 0;
    m_ColorSegments = 1;
    m_ScreenOffsetX = m_ScreenOffsetY = 0;
    m_ViewWidth = m_ViewHeight = 0;
    for (float& half : m_WheelHalfLength)
        half = 0.0f;
}

// Clears the file block, the point and division counts, the selection and the path. The bounding
// box, m_Length, the segments, the grid and the view size keep their values.
void CTrack::Reset()
{
    m_Version = 0;
    m_TrackName[0] = '\0';
    m_Description[0] = '\0';
    m_Width = kDefaultWidth;
    m_LengthInFile = kDefaultLengthInFile;
    m_StartDivision = -1;
    m_StartX = m_StartY = 0.0f;
    m_OriginX = m_OriginY = 0.0f;
    m_ViewCenterX = m_ViewCenterY = 0.0f;
    m_Scale = kDefaultScale;
    m_NumPoints = 0;
    ClearSelection();
    m_NumDivisions = 0;
    m_FilePath.Empty();
}

CTrack& CTrack::operator=(const CTrack& other)
{
    // On self-assignment nothing is copied.
    if (this == &other)
        return *this;
    m_Version = other.m_Version;
    std::memcpy(m_TrackName, other.m_TrackName, sizeof m_TrackName);
    std::memcpy(m_Description, other.m_Description, sizeof m_Description);
    m_NumPoints = other.m_NumPoints;
    m_MinX = other.m_MinX;
    m_MinY = other.m_MinY;
    m_MaxX = other.m_MaxX;
    m_MaxY = other.m_MaxY;
    m_Width = other.m_Width;
    m_LengthInFile = other.m_LengthInFile;
    m_StartX = other.m_StartX;
    m_StartY = other.m_StartY;
    m_StartDivision = other.m_StartDivision;
    m_OriginX = other.m_OriginX;
    m_OriginY = other.m_OriginY;
    for (int i = 0; i < kTrackMaxPoints; ++i)
        m_Points[i] = other.m_Points[i];
    m_NumSegments = other.m_NumSegments;
    for (int i = 0; i < kTrackMaxSegments; ++i)
        m_Segments[i] = other.m_Segments[i];
    m_NumDivisions = other.m_NumDivisions;
    for (int i = 0; i < kTrackMaxDivisions; ++i)
        m_Divisions[i] = other.m_Divisions[i];
    // The length is the divisions' own sum: a copy of the divisions without it would measure laps and
    // distances on the old track.
    m_Length = other.m_Length;
    return *this;
}

void CTrack::Refresh()
{
    // The divisions come first: the start-division search reads them, and the view centre reads
    // the bounding box they set.
    BuildDivisions();
    FindStartDivision();
    CenterView();
}

void CTrack::CenterView()
{
    m_ViewCenterX = m_HomeCenterX = 0.5f * (m_MinX + m_MaxX);
    m_ViewCenterY = m_HomeCenterY = 0.5f * (m_MinY + m_MaxY);
}

// A linear scan over the first edge points. The strict < keeps the lower index on a tie, and -1
// means no division is in range. For example, 300 ft off gives 90000, which is near; 320 ft gives
// 102400, which is not.
int CTrack::NearestDivision(float x, float y) const
{
    int nearest = -1;
    float best = kNearDivisionSquared;
    for (int i = 0; i < m_NumDivisions; ++i) {
        const float dx = m_Divisions[i].x1 - x, dy = m_Divisions[i].y1 - y;
        const float squared = dx * dx + dy * dy;
        if (squared < best) {
            best = squared;
            nearest = i;
        }
    }
    return nearest;
}

// -1 when the start point lies beyond the near distance of every division.
void CTrack::FindStartDivision() { m_StartDivision = NearestDivision(m_StartX, m_StartY); }

int CTrack::FindNearestDivision(const float* point) const
{
    FAIL_IF(!point);
    const int nearest = NearestDivision(point[0], point[1]);
    // No near division maps to division 0.
    return nearest < 0 ? 0 : nearest;
}

// The precondition of the selection calls: 0 <= i < m_NumPoints.
void CTrack::CheckPointIndex(int i) const { FAIL_IF(i < 0 || i >= m_NumPoints); }

void CTrack::SelectPoint(int i)
{
    CheckPointIndex(i);
    m_Points[i].selected = 1;
    ++m_NumSelected;
    m_CurrentPoint = i;
}

void CTrack::DeselectPoint(int i)
{
    CheckPointIndex(i);
    m_Points[i].selected = 0;
    --m_NumSelected;
}

// Deselecting keeps the current point unless exactly one selected point remains, which then
// becomes current. For example, with points 2 and 5 selected, toggling 5 makes 2 current.
void CTrack::ToggleSelect(int i)
{
    CheckPointIndex(i);
    if (!m_Points[i].selected) {
        SelectPoint(i);
        return;
    }
    m_Points[i].selected = 0;
    --m_NumSelected;
    if (m_NumSelected == 1) {
        for (int k = 0; k < m_NumPoints; ++k) {
            if (m_Points[k].selected) {
                m_CurrentPoint = k;
                break;
            }
        }
    }
}

void CTrack::ClearSelection()
{
    // Every array slot is cleared, not only the slots in use.
    for (CControlPoint& point : m_Points)
        point.selected = 0;
    m_NumSelected = 0;
    m_CurrentPoint = -1;
}

// The divisions are rebuilt so that the new width reaches them.
int CTrack::SetSelectedWidth(float width)
{
    if (m_CurrentPoint < 0)
        return -1;
    m_Points[m_CurrentPoint].width = width;
    BuildDivisions();
    return 0;
}

// For example, "Oval\r\nTrack" gives "Oval".
std::string CTrack::TextLine(const char* text)
{
    std::string line;
    for (const char* c = text; *c && *c != '\n'; ++c)
        if (*c != '\r')
            line.push_back(*c);
    return line;
}

void CTrack::SetName(const CString& name) { CopyText(m_TrackName, kTrackNameSize, name); }

void CTrack::SetDescription(const CString& description) { CopyText(m_Description, kTrackDescriptionSize, description); }

void CTrack::SetGrid(float size, BOOL show, BOOL snap)
{
    m_GridSize = size;
    // Any nonzero BOOL is stored as 1.
    m_ShowGrid = show ? 1 : 0;
    m_SnapToGrid = snap ? 1 : 0;
}

// Called by BuildDivisions after each rebuild, including one that overflowed and left no
// divisions.
void CTrack::NotifyDivisionsRebuilt()
{
    if (g_DivisionsRebuiltHook)
        g_DivisionsRebuiltHook();
}
