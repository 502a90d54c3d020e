// The race line drawn into a device context with its track's view mapping, and the track editor's
// calculation in two steps that each draw the line.
#include "RaceLine.h"

#include <vector>

CRaceLinePen::CRaceLinePen() : m_Handle(CreatePen(PS_SOLID, 1, kRaceLineColor)) {}

CRaceLinePen::~CRaceLinePen() { DeleteObject(m_Handle); }

void CRaceLine::Draw(CTrack* track, HDC dc)
{
    m_pTrack = track;
    DrawPath(dc);
}

void CRaceLine::PrepareLanes(CTrack* track, const CRaceLineCar& car, HDC dc)
{
    m_pTrack = track;
    SetConstants(car);
    if (!track || track->m_NumPoints < kTrackMinPoints)
        return;
    InitLanes();
    CalcDistances();
    DrawPath(dc);
}

void CRaceLine::OptimizeAndDraw(HDC dc)
{
    if (!m_pTrack || m_pTrack->m_NumPoints < kTrackMinPoints)
        return;
    Optimize();
    DrawPath(dc);
    FindApexes();
    m_Dirty = 0;
}

void CRaceLine::DrawPath(HDC dc)
{
    if (!dc || !m_pTrack || Divs <= 0)
        return;
    std::vector<POINT> points(static_cast<size_t>(Divs) + 1);
    for (int i = 0; i < Divs; ++i) {
        const float at[2] = {tx[i], ty[i]};
        int pixel[2];
        m_pTrack->WorldToScreen(at, pixel);
        points[i] = {pixel[0], pixel[1]};
    }
    points[Divs] = points[0];
    HGDIOBJ oldPen = SelectObject(dc, m_PathPen.m_Handle);
    Polyline(dc, points.data(), Divs + 1);
    SelectObject(dc, oldPen);
}
