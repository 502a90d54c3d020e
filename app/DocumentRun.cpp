// The headless lap run of a vehicle document.
#include "DocumentRun.h"

#include "AI.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimTest.h"

#include <memory>

void FillRunDocument(const CCorvaneDoc& doc, CRunDocument& run)
{
    run.m_Vehicle = doc.m_Vehicle;
    run.m_Track = doc.m_Track;  // the file block, points, segments and divisions
    run.m_Track.m_Length = doc.m_Track.m_Length;
    run.m_RaceLine.Invalidate();
    run.m_Suspension = doc.m_Suspension;
    run.m_Steer = doc.m_Steer;
    run.m_PowerCurve = doc.m_PowerCurve;
    run.m_Transmission = doc.m_Transmission;
    run.m_Weather = doc.m_Weather;
    run.m_Results.Free();

    run.m_DriveType = doc.m_DriveType.GetIndex();
    run.m_CouplingType = doc.m_CouplingType.GetIndex();
    run.m_EngineDisplacement = doc.m_EngineDisplacement.GetValue();
    run.m_RedlineRPM = doc.m_RedlineRPM.GetValue();
    run.m_ShiftTime = doc.m_ShiftTime.GetValue();
    run.m_SteerTime = doc.m_SteerTime.GetValue();
    run.m_ShiftAccuracy = doc.m_ShiftAccuracy.GetValue();
    run.m_ShiftError = doc.m_ShiftError.GetValue();

    run.m_SaveByInterval = doc.m_SaveByInterval;
    run.m_SaveInterval = doc.m_SaveInterval;
    run.m_SaveByDistance = doc.m_SaveByDistance;
    run.m_SaveDistance = doc.m_SaveDistance;
    run.m_SimOptimization = doc.m_SimOptimization;
    run.m_UseRK4 = doc.m_UseRK4;
    run.m_MaxBodyRoll = doc.m_MaxBodyRoll;
    run.m_RearSlipLimit = doc.m_RearSlipLimit;
    run.m_YawLimit = doc.m_YawLimit;
    run.m_MaxOffLine = doc.m_MaxOffLine;
    run.m_YawTolerance = doc.m_YawTolerance;
    run.m_SimRate = doc.m_SimRate;
}

BOOL RunDocumentHeadless(CCorvaneDoc& doc, ErrorCode* code, int* status, long maxTransitions)
{
    if (!doc.ValidateDocument(code))
        return FALSE;
    const int units = doc.GetUnitSystem();
    doc.SetUnits(0);
    std::unique_ptr<CRunDocument> run(new CRunDocument);
    FillRunDocument(doc, *run);
    if (SimInit(run.get())) {
        SizeRunResults(run.get());
        for (long n = 0; maxTransitions < 0 || n < maxTransitions; ++n)
            if (!SimStep())
                break;
        // A run cut short keeps its results: the records the search left for later are written into them.
        SettleDeferredRecords();
    }
    // The run's document goes with this call: the simulator keeps its last state but no pointer into it.
    g_AI.m_pDoc = nullptr;
    g_AI.m_pTrack = nullptr;
    g_AI.m_pModelDoc = nullptr;
    doc.m_Results.Free();
    doc.m_Results.Swap(run->m_Results);
    if (status)
        *status = g_RunStatus;
    doc.SetModifiedFlag(TRUE);
    doc.SetUnits(units);
    return TRUE;
}
