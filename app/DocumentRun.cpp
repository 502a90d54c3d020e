// The headless lap run of a vehicle document.
#include "DocumentRun.h"

#include "RunContext.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimTest.h"

#include <memory>

BOOL OpenDocumentHeadless(CCorvaneDoc& doc, const char* path, ErrorCode* code)
{
    *code = 0;
    return doc.OnOpenDocument(path) && doc.ValidateDocument(code);
}

void FillRunDocument(const CCorvaneDoc& doc, CRunDocument& run)
{
    static_cast<CCarData&>(run) = doc;
    // A far track is moved now, before a run dialog starts the run's thread and draws the track: the
    // dialog then draws the track the run drives (SimInit finds it moved already).
    run.m_Track.MoveNearOrigin();
    run.ReadSpecs(doc, doc.m_RedlineRPM.GetValue());
    run.m_RaceLine.Invalidate();
    run.m_Results.Free();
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
        // Its replay workers go with it.
        EndSpeculation(DefaultRun());
        SettleDeferredRecords();
    }
    run->HandResultsTo(doc.m_Results);
    if (status)
        *status = g_RunStatus;
    doc.SetModifiedFlag(TRUE);
    doc.SetUnits(units);
    return TRUE;
}
