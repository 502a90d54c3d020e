// The run's values that its dialog shows, taken on the worker.
#include "RunSnapshot.h"

#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <cmath>

RunSnapshot TakeRunSnapshot(const CRunDocument& doc)
{
    RunSnapshot run;
    // The run drives the run document's track, moved near the origin when it lay far from it, and the
    // dialogs draw that same track.
    const CVector3& position = g_AI.Body.linPos;
    if (std::isfinite(position.x) && std::isfinite(position.y)) {
        run.car[0] = position.x;
        run.car[1] = position.y;
        run.hasCar = 1;
    }
    run.values =
        ProgressValues{g_AI.s.distance, g_AI.m_BodyVel.x, g_AI.m_Engine.rads, doc.m_Transmission.m_Gearbox.m_Gear};
    run.laps = g_AI.s.Laps;
    run.runStatus = g_RunStatus;
    run.maxSpeed = g_AI.s.MaxSpeed;
    run.maxRpm = g_AI.s.MaxRPM;
    return run;
}
