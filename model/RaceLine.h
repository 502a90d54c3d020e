// CRaceLine: the path the driver follows and the speed it aims for. One point per track division, placed
// across the road at a lane fraction; a coarse-to-fine optimiser spreads the curvature out; a speed
// profile limited by grip, rollover, braking and power gives the estimated lap time and the apexes.
// Units: ft, s, ft/s, 1/ft. The line draws itself with its track's view mapping (RaceLineDraw_win.cpp).
#pragma once

#include "RaceLineCar.h"
#include "Track.h"
#include "Types.h"

#include <cmath>
#include <memory>

// Entries in each of the line's arrays; only the first Divs are in use.
const int kRaceLineMaxPoints = 40040;

const float kRaceLineSpeedCap = 300.0f;          // ft/s, a straight
const float kRaceLineInnerMargin = 4.0f;         // ft kept from the edge on the inside of a turn
const float kRaceLineOuterMargin = 4.0f;         // ft kept from the edge on the outside of a turn
const float kRaceLineGripFactor = 0.9f;          // share of the tires' peak grip the line plans on
const float kRaceLineRolloverFactor = 4.01867f;  // about sqrt(g / 2): v^2 kappa = g (track / 2) / cg height
// Speeds below this (ft/s) are taken as this in the time and acceleration of a step, so that a line
// with a zero speed limit somewhere still has a finite lap time.
const float kRaceLineMinSpeed = 1.0f;

// Signed curvature (1/ft, positive turning left) of the circle through A, B and C, from A - B and C - B;
// 0 when two of the points coincide.
inline float RaceLineCurvatureOf(float abx, float aby, float cbx, float cby)
{
    const float cax = cbx - abx, cay = cby - aby;
    const float lengths = (cax * cax + cay * cay) * (abx * abx + aby * aby) * (cbx * cbx + cby * cby);
    if (!(lengths > 0.0f))
        return 0.0f;
    return 2.0f * (aby * cbx - abx * cby) / std::sqrt(lengths);
}

inline float RaceLineCurvature(float ax, float ay, float bx, float by, float cx, float cy)
{
    return RaceLineCurvatureOf(ax - bx, ay - by, cx - bx, cy - by);
}

const COLORREF kRaceLineColor = RGB(0, 230, 0);

// The pen the line is drawn with: created once with the line and deleted with it (RaceLineDraw_win.cpp).
// The host build does not draw, so there it holds nothing.
class CRaceLinePen {
public:
#ifdef _WIN32
    CRaceLinePen();
    ~CRaceLinePen();
    CRaceLinePen(const CRaceLinePen&) = delete;
    CRaceLinePen& operator=(const CRaceLinePen&) = delete;
    HPEN m_Handle;
#endif
};

class CRaceLine {
public:
    CRaceLine();
    ~CRaceLine();
    CRaceLine(const CRaceLine&) = delete;
    CRaceLine& operator=(const CRaceLine&) = delete;

    // No points, recalculation due.
    void Invalidate();
    // The points, figures and apexes of `other`, bound to `track` (a copy of other's track): a line
    // calculated once serves another run of the same car.
    void CopyFrom(const CRaceLine& other, CTrack* track);
    // Nothing unless dirty. Binds the track; with more than 2 control points sets the car's constants,
    // places the lanes in the middle, measures the distances and optimises; then finds the apexes.
    void Calculate(CTrack* track, const CRaceLineCar& car);

    // The point i with tDistance[i] <= distance <= tDistance[i + 1], searched from `hint`; a distance
    // <= 0 (and a line without points) returns the hint.
    int FindPointByDistance(float distance, int hint) const;

    // The steps of Calculate, for the track editor and the tests.
    void SetConstants(const CRaceLineCar& car);
    void InitLanes();
    void CalcDistances();
    void Optimize();
    void FindApexes();

    // Curvature of the path through point i, (px, py) and point k.
    float CurvatureAt(int i, float px, float py, int k) const
    {
        return RaceLineCurvature(tx[i], ty[i], px, py, tx[k], ty[k]);
    }
    // The same with the middle point at point i moved by (ox, oy). Taken relative to point i, so that a
    // move far below the coordinates' precision still counts in full.
    float CurvatureMoved(int p, int i, float ox, float oy, int n) const
    {
        return RaceLineCurvatureOf(tx[p] - tx[i] - ox, ty[p] - ty[i] - oy, tx[n] - tx[i] - ox, ty[n] - ty[i] - oy);
    }
    // The passes of one step s of the optimiser; s divides the coarse points out of all of them.
    void CalcSpeedLimits(int s);
    void BrakingPass(int s);
    // Returns the merit: track length x 1.4666667 / estimated lap time.
    float AccelerationPass(int s);
    void OptimizePass(int s);
    void FillSpans(int s);
    void UpdateLane(int p, int i, int n, float targetCurvature, float margin);

#ifdef _WIN32
    // Drawing (RaceLineDraw_win.cpp), with the view mapping of the bound track; the pen and brush the
    // device context had are selected back. Draw binds the track and draws the line.
    void Draw(CTrack* track, HDC dc);
    // The track editor's two steps: binds and sets the car's constants, and with at least 3 control
    // points places the lanes in the middle, measures the distances and draws; then optimises, draws,
    // finds the apexes and marks the line calculated.
    void PrepareLanes(CTrack* track, const CRaceLineCar& car, HDC dc);
    void OptimizeAndDraw(HDC dc);
    // A closed polyline through the points.
    void DrawPath(HDC dc);
#endif

    // Length of the closed polyline through the points.
    float PathLength() const;
    // Writes the line to the debug log.
    void Dump() const;

    int Divs;
    float* tx;
    float* ty;
    float* tLane;           // 0 at the second edge, 1 at the first
    float* tDistance;       // from the start division along the first edge, [0, length)
    float* tMaxSpeed;       // cornering limit, ft/s
    float* tSpeed;          // target after braking, ft/s
    float* tCurvature;      // 1/ft, positive turning left
    float* tAchievedSpeed;  // reached by the acceleration pass, ft/s
    float* tTime;           // time at which the acceleration pass reached the previous point, s
    int* tLocked;           // a point with a non-zero flag is not moved
    int* m_Apex;
    int m_NumApexes;
    float m_MaxLatAccel;  // ft/s^2
    float m_Power;        // ft lb/s
    float m_RollRatio;    // mean track width / centre-of-gravity height
    float m_DragFactor;   // drag deceleration per (ft/s)^2
    float m_Mass;         // slug
    BYTE m_Dirty;
    float m_EstimatedTotalTime;  // s
    CTrack* m_pTrack;
    CRaceLinePen m_PathPen;

private:
    // L(s): the last multiple of s that the coarse passes visit.
    int LastCoarse(int s) const { return s * ((Divs - s) / s); }
    // The point from its lane across division i.
    void PlacePoint(int i)
    {
        const CTrackDivision& d = m_pTrack->m_Divisions[i];
        const float lane = tLane[i];
        tx[i] = (1.0f - lane) * d.x2 + lane * d.x1;
        ty[i] = (1.0f - lane) * d.y2 + lane * d.y1;
    }
    void FillSpan(int j, int k, int s);

    std::unique_ptr<float[]> m_FloatStore;
    std::unique_ptr<int[]> m_IntStore;
};
