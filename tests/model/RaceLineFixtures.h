// Cars and tracks shared by the race-line tests.
#pragma once

#include "RaceLine.h"
#include "Track.h"
#include "TrackFixtures.h"
#include "Units.h"

#include <memory>

namespace raceline_fixtures {

// 2500 lb, tires of peak 1.0, 60 in tracks; cgHeight picks grip (15 in) or rollover (60 in) as the limit.
inline CRaceLineCar MakeCar(float cgHeight = 15.0f, float latPeak = 1.0f, float hp = 1000.0f)
{
    CRaceLineCar car;
    car.maxLatPeak = latPeak;
    car.peakPowerHp = hp;
    car.mass = 2500.0f / kGravity;
    car.frontTrack = 60.0f;
    car.rearTrack = 60.0f;
    car.cgHeight = cgHeight;
    car.dragFactor = 0.5f * 0.00237f * 0.35f * 20.0f;
    return car;
}

inline std::unique_ptr<CTrack> MakeCircleTrack(float r, float width)
{
    std::unique_ptr<CTrack> track(new CTrack);
    track_fixtures::MakeCircle(*track, r, width);
    track->m_Width = width;
    track->Refresh();
    return track;
}

inline std::unique_ptr<CTrack> MakeStadiumTrack(bool mirror)
{
    std::unique_ptr<CTrack> track(new CTrack);
    track_fixtures::MakeStadium(*track, mirror);
    track->m_Width = 40.0f;
    track->Refresh();
    return track;
}

inline std::unique_ptr<CRaceLine> Calculated(CTrack& track, const CRaceLineCar& car)
{
    std::unique_ptr<CRaceLine> line(new CRaceLine);
    line->Calculate(&track, car);
    return line;
}

// Every number of every point in use is finite.
inline bool AllFinite(const CRaceLine& line)
{
    for (int i = 0; i < line.Divs; ++i) {
        const float values[] = {line.tx[i],        line.ty[i],     line.tLane[i],      line.tDistance[i],
                                line.tMaxSpeed[i], line.tSpeed[i], line.tCurvature[i], line.tAchievedSpeed[i],
                                line.tTime[i]};
        for (float v : values)
            if (!std::isfinite(v))
                return false;
    }
    return std::isfinite(line.m_EstimatedTotalTime);
}

}  // namespace raceline_fixtures
