// A run's copy of a track far from the origin, moved near it: the lap is driven where single-precision
// feet still resolve a step of the car, and the track's own coordinates are the move plus the run's.
#include "Track.h"

#include <cmath>

float TrackRunShift(float centre)
{
    if (!(std::fabs(centre) > kTrackRunGrain))
        return 0.0f;
    return std::nearbyint(centre / kTrackRunGrain) * kTrackRunGrain;
}

bool CTrack::MoveNearOrigin()
{
    if (m_NumDivisions <= 0)
        return false;
    const float shiftX = TrackRunShift(0.5f * (m_MinX + m_MaxX));
    const float shiftY = TrackRunShift(0.5f * (m_MinY + m_MaxY));
    if (shiftX == 0.0f && shiftY == 0.0f)
        return false;
    for (int i = 0; i < m_NumPoints; ++i) {
        m_Points[i].x -= shiftX;
        m_Points[i].y -= shiftY;
    }
    m_StartX -= shiftX;
    m_StartY -= shiftY;
    m_OriginX += shiftX;
    m_OriginY += shiftY;
    // The divisions are rebuilt, not moved: built out there they hold the rounding of far coordinates.
    Refresh();
    return true;
}
